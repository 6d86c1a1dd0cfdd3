#pragma once

// Runs independent jobs on a fixed number of threads; each job reports its
// own failure as text.

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Job {
  std::string name;
  int weight = 1;  // heavier jobs start first
  std::function<bool(std::string& error)> run;
};

struct JobFailure {
  std::string name;
  std::string error;
};

// Runs every job; returns the failures, in job order.
std::vector<JobFailure> runJobs(std::vector<Job> jobs, int threads);

}  // namespace assetgen

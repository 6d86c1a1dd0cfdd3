/*
 * Sorts the jobs heaviest first, lets a pool of threads draw them one by one from a shared atomic
 * counter, and collects the failures after joining the pool.
 */
#include "assetgen/jobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace assetgen {

std::vector<JobFailure> runJobs(std::vector<Job> jobs, int threads) {
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.weight > b.weight; });
  std::vector<std::string> errors(jobs.size());
  std::vector<bool> failed(jobs.size(), false);
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      std::string err;
      bool ok = false;
      try {
        ok = jobs[i].run(err);
      } catch (const std::exception& e) {
        err = std::string("exception: ") + e.what();
      }
      if (!ok) {
        failed[i] = true;
        errors[i] = err.empty() ? "failed" : err;
      }
    }
  };
  // At least one thread, even when threads is zero or negative, and no more than there are jobs: 8
  // threads for 3 jobs gives 3.
  int n = std::max(1, std::min<int>(threads, static_cast<int>(jobs.size())));
  std::vector<std::thread> pool;
  for (int t = 0; t < n; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  std::vector<JobFailure> out;
  for (size_t i = 0; i < jobs.size(); ++i)
    if (failed[i]) out.push_back({jobs[i].name, errors[i]});
  return out;
}

}  // namespace assetgen

/*
 * Pairs touches into swaps and tests the resulting row.
 */
#include "act1/portrait_puzzle.h"

#include <utility>

namespace act1::portraits {

bool solved(const Row& row) {
  // Exact comparison of doubles works because swapped only exchanges values and kTarget reorders
  // those of kStart.
  for (int i = 0; i < kCount; ++i)
    if (row[i] != kTarget[i]) return false;
  return true;
}

Pick Picking::touch(Portrait p, bool moving, bool done) {
  if (moving || done) return {Pick::Kind::Ignored};
  if (!first_) {
    first_ = p;
    return {Pick::Kind::First, p, p};
  }
  Portrait a = *first_;
  // Cleared before either result, so the next touch begins a new pair.
  first_.reset();
  if (a == p) return {Pick::Kind::Cancel, a, a};
  return {Pick::Kind::Swap, a, p};
}

Row swapped(Row row, Portrait a, Portrait b) {
  std::swap(row[a], row[b]);
  return row;
}

}  // namespace act1::portraits

// The guard's diary, close up: six dated entries that open the days'
// pages, and on the first visit the game's first clue photo.

#include "act1/act1.h"
#include "core/patterns/diary.h"

namespace act1 {

std::shared_ptr<eng::Group> E04DIARIO() { return patterns::diaryScreen(patterns::kGuardDiary); }

}  // namespace act1

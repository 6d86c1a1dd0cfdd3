// The janitor's diary, close up: six dated entries that open the days'
// pages over it.

#include "act3/act3.h"

namespace act3 {

using namespace patterns;

void E67DIARIOC(Scene& s) { diaryPage(s, kJanitorDiary); }

}  // namespace act3

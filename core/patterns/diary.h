#pragma once

// The diary page: the close-up of a diary's two facing pages with six dated
// entries. Touching an entry plays the paper sound and opens that day's
// document page over the diary; the back arrow returns to the room where
// the diary lies. Each diary gives only its data.

#include <array>
#include <memory>
#include <string>

#include "core/fields.h"
#include "core/patterns/box.h"
#include "core/patterns/scene.h"

namespace patterns {

struct BalloonSpec;
class Scene;

struct DiaryEntry {
  Box box;
  const char* page;  // the document page it opens
};

struct Diary {
  const char* backgroundEs;
  const char* backgroundEn;
  std::array<DiaryEntry, 6> entries;  // down the left page, then down the right page
  const char* parent;
  Field clueField = Field::none();       // the guard's diary takes the first clue photo ...
  const BalloonSpec* balloon = nullptr;  // ... and fades in the balloon with it
  BackArrowOptions backArrow{};          // the janitor's plays its own click
};

// The janitor's diary, until its scene is written (the guard's and the
// storehouse's diaries belong to their scenes).
extern const Diary kJanitorDiary;  // E67DIARIOC

// Builds a diary's screen into the scene.
void diaryPage(Scene& s, const Diary& diary);

// The name of an entry's hotspot, 1 to 6: "entry-1".
std::string diaryEntryNode(int n);

}  // namespace patterns

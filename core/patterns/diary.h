#pragma once

// The diary page: the close-up of a diary's two facing pages with six dated
// entries. Touching an entry plays the paper sound and opens that day's
// document page over the diary; the back arrow returns to the room where
// the diary lies. Each diary gives only its data.

#include <array>
#include <memory>
#include <string>

#include "core/patterns/box.h"
#include "engine/node.h"

namespace patterns {

struct BalloonSpec;

struct DiaryEntry {
  Box box;
  const char* page;  // the document page it opens
};

struct Diary {
  const char* scene;
  const char* backgroundEs;
  const char* backgroundEn;
  std::array<DiaryEntry, 6> entries;  // down the left page, then down the right page
  const char* parent;
  const char* clueField = nullptr;    // the guard's diary takes the first clue photo ...
  const BalloonSpec* balloon = nullptr;  // ... and fades in the balloon with it
};

extern const Diary kGuardDiary;       // E04DIARIO
extern const Diary kStorehouseDiary;  // E55DIARIOB
extern const Diary kJanitorDiary;     // E67DIARIOC

// Builds the diary's screen (its `new`).
std::shared_ptr<eng::Group> diaryScreen(const Diary& diary);

}  // namespace patterns

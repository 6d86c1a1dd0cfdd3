#include "core/patterns/diary.h"

#include "core/patterns/clue_photo.h"
#include "core/patterns/items.h"
#include "core/patterns/scene.h"
#include "engine/engine.h"

namespace patterns {

namespace {

// The janitor's diary: four entries down the left page and two at the top
// of the right page.
constexpr Box kLeft1{82, 69, 152, 53}, kLeft2{82, 125, 152, 53}, kLeft3{82, 178, 152, 53}, kLeft4{83, 231, 152, 53},
    kRight1{272, 14, 156, 53}, kRight2{272, 69, 156, 53};

}  // namespace

const Diary kJanitorDiary{
    .backgroundEs = "Graficos/E67DIARIOCBGe.jpg",
    .backgroundEn = "Graficos/E67DIARIOCBGi.jpg",
    .entries = {{{kLeft1, "epdia1"},
                 {kLeft2, "epdia2"},
                 {kLeft3, "epdia3"},
                 {kLeft4, "epdia4"},
                 {kRight1, "epdia5"},
                 {kRight2, "epdia6"}}},
    .parent = "E67CONSERJE",
    .backArrow = {.ownClick = true},
};

void diaryPage(Scene& s, const Diary& diary) {
  // The background in the player's language.
  s.background(pictureInLanguage(diary.backgroundEs, diary.backgroundEn));
  // The balloon (the guard's diary), then the paper sound.
  Balloon* balloon = diary.balloon ? &s.balloon(*diary.balloon) : nullptr;
  s.paperSound();
  // The clue photo, which on the first visit also fades in the balloon.
  if (!diary.clueField.empty()) {
    CluePhoto& photo = s.cluePhoto(diary.clueField);
    if (photo.take() && balloon) balloon->show();
  }
  // The six entries, in the order of the table.
  int n = 0;
  for (const DiaryEntry& e : diary.entries) s.document(diaryEntryNode(++n), e.box, e.page);
  s.backArrow(diary.parent, diary.backArrow);
}

std::string diaryEntryNode(int n) { return "entry-" + std::to_string(n); }

}  // namespace patterns

#include "core/patterns/diary.h"

#include "core/patterns/clue_photo.h"
#include "core/patterns/items.h"
#include "core/patterns/scene.h"
#include "engine/engine.h"

namespace patterns {

namespace {

// The storehouse's and the janitor's diaries share their entries' places:
// four down the left page and two at the top of the right page.
constexpr Box kLeft1{82, 69, 152, 53}, kLeft2{82, 125, 152, 53}, kLeft3{82, 178, 152, 53},
    kLeft4{83, 231, 152, 53}, kRight1{272, 14, 156, 53}, kRight2{272, 69, 156, 53};

}  // namespace

const Diary kGuardDiary{
    .scene = "E04DIARIO",
    .backgroundEs = "Graficos/E04DiarioBG.jpg",
    .backgroundEn = "Graficos/E04DiarioBGi.jpg",
    .entries = {{{{92, 96, 152, 53}, "EP01LUNES"},
                 {{92, 150, 152, 53}, "EP02MARTES"},
                 {{92, 205, 152, 53}, "EP03MIERCOLES"},
                 {{268, 16, 152, 53}, "EP04JUEVES"},
                 {{268, 70, 152, 53}, "EP05VIERNES"},
                 {{268, 125, 152, 53}, "EP06SABADO"}}},
    .parent = "E03INTCASETA",
    .clueField = "pista1a",
    .balloon = &kDiaryBalloon,
};

const Diary kStorehouseDiary{
    .scene = "E55DIARIOB",
    .backgroundEs = "Graficos/E55DIARIOBBGe.jpg",
    .backgroundEn = "Graficos/E55DIARIOBBGi.jpg",
    .entries = {{{kLeft1, "epnoviembre3"},
                 {kLeft2, "epnoviembre6"},
                 {kLeft3, "epnoviembre8"},
                 {kLeft4, "epnoviembre13"},
                 {kRight1, "epnoviembre16"},
                 {kRight2, "epnoviembre17"}}},
    .parent = "E55INTBODEGA",
};

const Diary kJanitorDiary{
    .scene = "E67DIARIOC",
    .backgroundEs = "Graficos/E67DIARIOCBGe.jpg",
    .backgroundEn = "Graficos/E67DIARIOCBGi.jpg",
    .entries = {{{kLeft1, "epdia1"},
                 {kLeft2, "epdia2"},
                 {kLeft3, "epdia3"},
                 {kLeft4, "epdia4"},
                 {kRight1, "epdia5"},
                 {kRight2, "epdia6"}}},
    .parent = "E67CONSERJE",
};

std::shared_ptr<eng::Group> diaryScreen(const Diary& diary) {
  // 1. Entry routine: overlay, `escena`, the visited field where there is one.
  auto scene = Scene::enter(diary.scene);
  Scene* s = scene.get();
  // 2. The background in the player's language.
  s->background(pictureInLanguage(diary.backgroundEs, diary.backgroundEn));
  // 3. The balloon (the guard's diary), then the paper sound.
  Balloon* balloon = diary.balloon ? &s->balloon(*diary.balloon) : nullptr;
  s->paperSound();
  // 4. The clue photo, which on the first visit also fades in the balloon.
  if (diary.clueField) {
    CluePhoto& photo = s->cluePhoto(diary.clueField);
    if (photo.take() && balloon) balloon->show();
  }
  // 5. The six entries, in the order of the table.
  int n = 0;
  for (const DiaryEntry& e : diary.entries) s->document("dia " + std::to_string(++n), e.box, e.page);
  // 6. The back arrow.
  s->backArrow(diary.parent);
  return scene;
}

}  // namespace patterns

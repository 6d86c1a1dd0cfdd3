// The content folders' screen lists, in the whole game: every listed screen
// is registered under its own name, a scene records exactly that name, and
// a page records nothing.

#include <string>
#include <vector>

#include "act1/act1.h"
#include "core/screens.h"
#include "frontend/frontend.h"
#include "notebook/notebook.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;

namespace {

struct ScreenLists : PatternsTest {};

#define MANOR_TEST_NAME(name, form, gloss) #name,

}  // namespace

TEST_F(ScreenLists, EveryListedSceneRecordsTheNameItIsRegisteredUnder) {
  for (const char* name : {ACT1_SCREENS(MANOR_TEST_NAME)}) {
    ASSERT_TRUE(g.engine().scenes().has(name)) << name;
    enter(name);
    EXPECT_EQ(shown(), name);
    EXPECT_EQ(game::text("escena"), name);
    EXPECT_TRUE(game::isResumableScene(name)) << name;
  }
}

TEST_F(ScreenLists, FrontEndAndNotebookPagesRecordNothingAndHideTheOverlay) {
  enter("E02CASETA");
  for (const char* name : {FRONTEND_SCREENS(MANOR_TEST_NAME) NOTEBOOK_SCREENS(MANOR_TEST_NAME)}) {
    ASSERT_TRUE(g.engine().scenes().has(name)) << name;
    g.inv().mostrari();
    enter(name);
    EXPECT_EQ(shown(), name);
    EXPECT_EQ(game::text("escena"), "E02CASETA") << name;
    EXPECT_FALSE(g.inv().isShown()) << name;
    EXPECT_FALSE(game::isResumableScene(name)) << name;
  }
}

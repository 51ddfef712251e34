// The screen table as a whole: a row for every screen state and no other, each screen opened
// one way, help items that open a dialog, and the window each row makes being the row's.
#include "shell/screen_table.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "app/screens.h"
#include "resources/screen_state.h"
#include "support/app_fixture.h"
#include "support/screen_cases.h"

namespace tw {
namespace {

const ScreenTable& Screens() { return ProgramScreens(); }

TEST(ScreenTable, HasOneRowForEveryScreenState) {
  std::map<int, int> rows;
  for (const ScreenDef& def : Screens().Rows()) ++rows[def.state];
  for (int state = 1; state < screen::kStateCount; ++state) EXPECT_EQ(rows[state], 1) << "state " << state;
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(screen::kStateCount - 1)) << "a row for a state out of range";
}

// Each first-level screen has an opener of its own; each follow-on screen has exactly one
// picker, and is opened by nothing else.
TEST(ScreenTable, OpensEveryScreenOneWay) {
  std::set<int> openers;
  std::map<int, int> pickers;
  for (const ScreenDef& def : Screens().Rows()) {
    SCOPED_TRACE(def.caption);
    if (def.followOn != 0) ++pickers[def.followOn];
    if (def.opener.kind == ScreenOpener::FollowOn) continue;
    EXPECT_NE(def.opener.id, 0);
    EXPECT_TRUE(def.opener.text && *def.opener.text);
    EXPECT_TRUE(openers.insert(def.opener.id).second) << "opener " << def.opener.id << " opens two screens";
  }
  for (const ScreenDef& def : Screens().Rows()) {
    SCOPED_TRACE(def.caption);
    const bool followOn = def.opener.kind == ScreenOpener::FollowOn;
    EXPECT_EQ(pickers[def.state], followOn ? 1 : 0);
    EXPECT_EQ(Screens().IsFollowOn(def.state), followOn);
    EXPECT_EQ(Screens().IsFirstLevel(def.state), !followOn);
    if (followOn) {
      EXPECT_EQ(def.mainHelp.command, 0) << "a follow-on screen in the main window's Help popup";
    }
  }
}

// A help item that names a dialog the program lacks would open nothing; one command stands
// for one dialog wherever its item is.
TEST(ScreenTable, EveryHelpItemOpensItsDialog) {
  std::map<int, const platform::DialogTemplate*> dialogs;
  for (const ScreenDef& def : Screens().Rows())
    for (const HelpItem* h : {&def.help, &def.mainHelp}) {
      if (h->command == 0) continue;
      SCOPED_TRACE(::testing::Message() << def.caption << ", help " << h->command);
      EXPECT_TRUE(h->text && *h->text);
      ASSERT_NE(h->dialog, nullptr);
      EXPECT_EQ(Screens().DialogFor(h->command), h->dialog);
      auto [at, fresh] = dialogs.emplace(h->command, h->dialog);
      if (!fresh) {
        EXPECT_EQ(at->second, h->dialog);
      }
    }
  for (const ScreenDef& def : Screens().Rows()) EXPECT_NE(def.help.command, 0) << def.caption << " has no help";
}

// The window a row makes is the row's screen: a wrong factory would open another screen
// under this one's caption.
TEST(ScreenTable, EveryRowMakesItsOwnScreen) {
  for (const testing::ScreenCase& c : testing::EveryScreen()) {
    SCOPED_TRACE(c.name);
    testing::AppFixture f;
    for (int id : c.presses) ASSERT_TRUE(f.Press(id) || f.Choose(id)) << id;
    EXPECT_EQ(f.Top().OwnState(), c.state);
    EXPECT_EQ(f.state.ScreenState, c.state);
    EXPECT_EQ(f.Top().Caption(), Screens().Find(c.state)->caption);
  }
}

}  // namespace
}  // namespace tw

// The date pickers and their follow-on screens, driven through real buttons and
// menu items of the running program.
#include <gtest/gtest.h>

#include <string>

#include "data/history_csv.h"
#include "dated/calendar_page.h"
#include "dated/surface_checks.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/shared_values.h"

namespace tw {
namespace {

using testing::AppFixture;
using testing::RedCells;
using testing::ShowsText;

using Cells = std::vector<std::pair<int, int>>;

constexpr int kOpenFrequencyPicker = 1004;
constexpr int kOpenEntryPicker = 1006;
constexpr int kOpenTrendPicker = 1007;

// The picked date as the date line shows it: centred to 50 characters.
std::string Centred(const std::string& date) {
  return std::string(static_cast<std::size_t>((51 - date.size()) / 2), ' ') + date;
}

// The page a picker of `kind` must show for the current pick, painted away from any window.
QImage ExpectedPage(PickerKind kind, const SharedState& s) {
  QImage surface = NewSurface();
  RasterCanvas dc(surface);
  PaintCalendarPage(dc, kind);
  DrawCalendarView(dc, ComputeCalendarView(kind, s.CalendarCursor, s.EntrySlot, s.store));
  return surface;
}

bool ShowsPick(const AnalyzerWindow& picker, const std::string& date, Cells framed) {
  return ShowsText(picker.Surface(), 320, 96, Centred(date), Yellow) && RedCells(picker.Surface()) == framed;
}

// Go Back 100, 200, 500, 1000 and Go Forward the same.
std::vector<int> StepItems() { return {301, 302, 303, 304, 401, 402, 403, 404}; }

struct Step {
  bool menu;  // a menu item, else a button
  int id;
  int cursor;
  const char* date;
  int row, column;
};

TEST(DatePickerGui, FrequencyPickerMovesByButtonsAndMenus) {
  AppFixture f;
  ASSERT_TRUE(f.Press(kOpenFrequencyPicker));
  AnalyzerWindow& picker = f.Top();
  ASSERT_EQ(picker.OwnState(), 5);
  EXPECT_EQ(f.state.CalendarLimit, 513);
  EXPECT_EQ(f.state.CalendarCursor, 512);
  EXPECT_TRUE(ShowsPick(picker, "Wednesday December 25, 1996", {{4, 4}}));

  const Step steps[] = {
      {false, cmd::OneDrawBack, 511, "Saturday December 21, 1996", 3, 7},
      {true, cmd::GoBackFirst, 411, "Saturday January  6, 1996", 1, 7},
      {true, cmd::GoForwardLast, 512, "Wednesday December 25, 1996", 4, 4},
      {false, cmd::OneDrawAhead, 512, "Wednesday December 25, 1996", 4, 4},
      {false, cmd::FirstEnteredDraw, 0, "Wednesday January 29, 1992", 5, 4},
      {false, cmd::EightDrawsAhead, 8, "Wednesday February 26, 1992", 5, 4},
      {false, cmd::LastEnteredDraw, 512, "Wednesday December 25, 1996", 4, 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << (s.menu ? "menu " : "button ") << s.id);
    ASSERT_TRUE(s.menu ? f.Choose(s.id) : f.Press(s.id));
    EXPECT_EQ(f.state.CalendarCursor, s.cursor);
    EXPECT_EQ(f.state.PickedDateText, s.date);
    EXPECT_TRUE(ShowsPick(picker, s.date, {{s.row, s.column}}));
    // The refresh over the old pick leaves the page a paint of the new pick would.
    EXPECT_TRUE(picker.Surface() == ExpectedPage(PickerKind::FrequencyChart, f.state));
  }
}

// A move sets the pick and the texts the follow-on screens show as it is made, before any
// paint; the screen opened next shows them.
TEST(DatePickerGui, AMoveSetsThePickedTextsTheFollowOnScreenShows) {
  AppFixture f;
  ASSERT_TRUE(f.Press(kOpenTrendPicker));  // on Day One, Wednesday January 29, 1992
  AnalyzerWindow& picker = f.Top();
  ASSERT_TRUE(picker.ClickButton(cmd::OneDrawAhead));
  EXPECT_EQ(f.state.CalendarCursor, 1);
  EXPECT_EQ(f.state.PickedDateText, "Saturday February  1, 1992");
  EXPECT_EQ(f.state.PickedSpanText, "Saturday February  1, 1992    (2 Draws)");
  EXPECT_FALSE(picker.HasPendingPaint());  // redrawn at once
  EXPECT_TRUE(ShowsPick(picker, "Saturday February  1, 1992", {{1, 7}}));
  ASSERT_TRUE(f.Press(cmd::Proceed));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 140, 5, "Saturday February  1, 1992", Purple, 15));
}

// A command that cannot move the pick at its bound still refreshes the page and
// the date texts the follow-on screens read.
TEST(DatePickerGui, UnmovedPickIsStillRefreshed) {
  struct Case {
    const char* what;
    int openButton;
    bool menu;  // a menu item, else a button
    int command;
    const char* date;
  };
  const Case cases[] = {
      {"trend picker at Day One", kOpenTrendPicker, false, cmd::OneDrawBack, "Wednesday January 29, 1992"},
      {"frequency picker at the newest draw", kOpenFrequencyPicker, true, cmd::GoForwardFirst,
       "Wednesday December 25, 1996"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture f;
    ASSERT_TRUE(f.Press(c.openButton));
    const std::int16_t cursor = f.state.CalendarCursor;
    const std::string span = f.state.PickedSpanText;
    f.state.PickedDateText.clear();
    f.state.PickedSpanText.clear();
    ASSERT_TRUE(c.menu ? f.Choose(c.command) : f.Press(c.command));
    EXPECT_EQ(f.state.CalendarCursor, cursor);
    EXPECT_EQ(f.state.PickedDateText, c.date);
    EXPECT_EQ(f.state.PickedSpanText, span);
  }
}

// A draw entered after the embedded ones can be picked and charted.
TEST(DatePickerGui, PickersReachDrawsEnteredAfterTheEmbeddedOnes) {
  DrawStore store = EmbeddedStore();
  DrawRecord next;
  next.bytes = {1, 2, 3, 4, 5, 6, 7};
  store.AppendDraw(next);
  AppFixture f(std::move(store));

  ASSERT_TRUE(f.Press(kOpenFrequencyPicker));
  EXPECT_EQ(f.state.CalendarLimit, 514);
  EXPECT_EQ(f.state.CalendarCursor, 513);
  EXPECT_TRUE(ShowsPick(f.Top(), "Saturday December 28, 1996", {{4, 7}}));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 40 * 1 + 296, 168, "  1 ", Blue));
  ASSERT_TRUE(f.Press(cmd::Exit));

  ASSERT_TRUE(f.Press(kOpenTrendPicker));
  ASSERT_TRUE(f.Press(cmd::LastEnteredDraw));
  EXPECT_EQ(f.state.CalendarCursor, 513);
  ASSERT_TRUE(f.Press(cmd::Proceed));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 10, 5, "1 Draw", Purple));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 140, 20, "Saturday  December 28, 1996", Purple, 15));
}

TEST(DatePickerGui, EntryPickerReachesTheNextDrawOnlyByMovingAhead) {
  AppFixture f;
  ASSERT_TRUE(f.Press(kOpenEntryPicker));
  AnalyzerWindow& picker = f.Top();
  ASSERT_EQ(picker.OwnState(), 7);
  EXPECT_EQ(f.state.EntrySlot, 208);
  EXPECT_EQ(f.state.CalendarCursor, 512);
  EXPECT_FALSE(picker.HasMenuItem(cmd::GoBackFirst));
  EXPECT_FALSE(picker.ButtonRect(cmd::FirstEnteredDraw).has_value());

  ASSERT_TRUE(f.Press(cmd::OneDrawAhead));
  EXPECT_EQ(f.state.EntrySlot, 209);
  EXPECT_EQ(f.state.CalendarCursor, 513);
  EXPECT_TRUE(ShowsPick(picker, "Saturday December 28, 1996", {{4, 7}}));
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(ShowsText(picker.Surface(), 40 * k + 296, 168, "  0 ", Blue)) << k;
  EXPECT_TRUE(ShowsText(picker.Surface(), 586, 168, "  0 ", Yellow));

  ASSERT_TRUE(f.Press(cmd::LastEnteredDraw));
  EXPECT_EQ(f.state.EntrySlot, 208);
  EXPECT_TRUE(ShowsText(picker.Surface(), 40 * 1 + 296, 168, "  9 ", Blue));
  EXPECT_TRUE(ShowsText(picker.Surface(), 586, 168, " 41 ", Yellow));

  for (int i = 0; i < 30; ++i) ASSERT_TRUE(f.Press(cmd::EightDrawsBack));
  EXPECT_EQ(f.state.EntrySlot, 1);
  EXPECT_EQ(f.state.CalendarCursor, 305);
  EXPECT_TRUE(ShowsPick(picker, "Saturday December 31, 1994", {{5, 7}}));
  EXPECT_TRUE(ShowsText(picker.Surface(), 40 * 1 + 296, 168, " 17 ", Blue));
  EXPECT_TRUE(picker.Surface() == ExpectedPage(PickerKind::DataEntry, f.state));
}

struct FollowOnCase {
  const char* what;
  int openButton;
  PickerKind kind;
  int pickerState, followState;
  int help;
  bool steps;  // has the Go Back / Go Forward menus
  int move;    // takes the pick away from where the picker opened
};

// While a follow-on screen is open its picker takes no navigation and its menu
// items are greyed; after the follow-on screen exits, all comes back and the page
// shows the unchanged pick.
TEST(DatePickerGui, FollowOnScreenLocksThePickerUntilItExits) {
  const FollowOnCase cases[] = {
      {"frequency chart", kOpenFrequencyPicker, PickerKind::FrequencyChart, 5, 11, cmd::HelpFrequencyPicker, true,
       cmd::OneDrawBack},
      {"trend graph", kOpenTrendPicker, PickerKind::TrendGraph, 8, 12, cmd::HelpTrendPicker, true,
       cmd::EightDrawsAhead},
      {"data entry", kOpenEntryPicker, PickerKind::DataEntry, 7, 13, cmd::HelpEntryPicker, false, cmd::OneDrawBack},
  };
  for (const FollowOnCase& c : cases) {
    SCOPED_TRACE(c.what);
    AppFixture f;
    ASSERT_TRUE(f.Press(c.openButton));
    AnalyzerWindow& picker = f.Top();
    ASSERT_TRUE(f.Press(c.move));
    const std::int16_t cursor = f.state.CalendarCursor;
    const std::int16_t slot = f.state.EntrySlot;

    ASSERT_TRUE(f.Press(cmd::Proceed));
    ASSERT_NE(&f.Top(), &picker);
    EXPECT_EQ(f.Top().OwnState(), c.followState);
    EXPECT_EQ(f.state.ScreenState, c.followState);
    EXPECT_FALSE(picker.IsMenuItemEnabled(c.help));
    for (int id : StepItems()) EXPECT_EQ(picker.HasMenuItem(id) && picker.IsMenuItemEnabled(id), false) << id;

    // The picker dragged aside: its buttons and commands do nothing now.
    const QImage before = picker.Surface().copy();
    const std::size_t windows = f.app->OpenWindows().size();
    for (int id : {cmd::OneDrawBack, cmd::OneDrawAhead, cmd::EightDrawsBack, cmd::EightDrawsAhead, cmd::LastEnteredDraw,
                   cmd::Proceed}) {
      picker.ClickButton(id);
      f.Settle();
    }
    if (c.steps) {
      EXPECT_FALSE(picker.ChooseMenuItem(cmd::GoBackFirst));
      picker.Dispatch(cmd::GoForwardLast);  // even if it arrived, the guard holds
      picker.Dispatch(cmd::GoBackLast);
    }
    f.Settle();
    EXPECT_EQ(f.state.CalendarCursor, cursor);
    EXPECT_EQ(f.state.EntrySlot, slot);
    EXPECT_EQ(f.app->OpenWindows().size(), windows);
    EXPECT_EQ(f.state.ScreenState, c.followState);
    EXPECT_TRUE(picker.Surface() == before);

    ASSERT_TRUE(f.Top().ClickButton(cmd::ExitSecondLevel));
    EXPECT_TRUE(picker.HasPendingPaint());  // uncovered
    f.Settle();
    EXPECT_EQ(&f.Top(), &picker);
    EXPECT_EQ(f.state.ScreenState, c.pickerState);
    EXPECT_EQ(f.state.CalendarCursor, cursor);
    EXPECT_TRUE(picker.IsMenuItemEnabled(c.help));
    for (int id : StepItems()) EXPECT_EQ(picker.IsMenuItemEnabled(id), c.steps) << id;
    EXPECT_TRUE(picker.Surface() == ExpectedPage(c.kind, f.state));

    // And the picker moves again.
    ASSERT_TRUE(f.Press(cmd::OneDrawBack));
    EXPECT_EQ(f.state.CalendarCursor, cursor - 1);
  }
}

TEST(DatePickerGui, FrequencyChartToTheFirstDraw) {
  AppFixture f;
  ASSERT_TRUE(f.Press(kOpenFrequencyPicker));
  ASSERT_TRUE(f.Press(cmd::FirstEnteredDraw));
  ASSERT_TRUE(f.Press(cmd::Proceed));
  const AnalyzerWindow& chart = f.Top();
  ASSERT_EQ(chart.OwnState(), 11);
  EXPECT_EQ(chart.Caption(), "Frequency Chart");
  EXPECT_TRUE(ShowsText(chart.Surface(), 3, 16, "   1", Purple));
  EXPECT_TRUE(ShowsText(chart.Surface(), 51, 415, "Wednesday January 29, 1992    (1 Draw)", Blue));
  EXPECT_TRUE(ShowsText(chart.Surface(), 440, 5, "Included", Blue));
  const int x35 = 12 * 35 + 39;  // the bonus of draw 1
  EXPECT_EQ(PixelOf(chart.Surface(), x35, 100), Purple);

  ASSERT_TRUE(f.Press(cmd::BonusExcluded));
  EXPECT_EQ(f.state.bonusMode, BonusMode::Excluded);
  EXPECT_TRUE(ShowsText(chart.Surface(), 440, 5, "Excluded", Blue));
  EXPECT_EQ(PixelOf(chart.Surface(), x35, 100), LightGrey);
}

TEST(DatePickerGui, TrendGraphFollowsTheTestedNumber) {
  AppFixture f;
  ASSERT_TRUE(f.Press(kOpenTrendPicker));
  EXPECT_EQ(f.state.CalendarCursor, 0);
  ASSERT_TRUE(f.Press(cmd::Proceed));
  const AnalyzerWindow& graph = f.Top();
  ASSERT_EQ(graph.OwnState(), 12);
  EXPECT_EQ(graph.Caption(), "Trend Graph");
  EXPECT_TRUE(ShowsText(graph.Surface(), 10, 5, "513  Draws", Purple));
  EXPECT_TRUE(ShowsText(graph.Surface(), 140, 5, "Wednesday January 29, 1992", Purple, 15));
  EXPECT_TRUE(ShowsText(graph.Surface(), 610, 5, " 1", Blue));

  ASSERT_TRUE(f.Press(cmd::NumberUp));
  EXPECT_EQ(f.state.TestedNumber, 2);
  EXPECT_TRUE(ShowsText(graph.Surface(), 610, 5, " 2", Blue));
  ASSERT_TRUE(f.Choose(cmd::NumberFirst + 8));
  EXPECT_EQ(f.state.TestedNumber, 9);
  EXPECT_TRUE(ShowsText(graph.Surface(), 610, 5, " 9", Blue));
  EXPECT_TRUE(ShowsText(graph.Surface(), 140, 5, "Wednesday January 29, 1992", Purple, 15));
}

}  // namespace
}  // namespace tw

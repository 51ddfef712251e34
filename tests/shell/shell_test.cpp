// The main window, the screen states and the shared command table, driven through
// real buttons and menu items.
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QWidget>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "shell/state_changes.h"
#include "support/app_fixture.h"
#include "support/screen_cases.h"
#include "support/shared_values.h"

namespace tw {
namespace {

using testing::AppFixture;

// Each test starts a fresh AppFixture, opens screens from the main window and checks the result in
// the shared state, the list of open windows and the enabled menu items. Press and Choose act on
// the topmost window and then settle, so closed windows are gone and paints are done before the
// next check. To reach a window underneath, or to look before pending paints run, a test calls
// ClickButton, ChooseMenuItem or Dispatch itself and settles when it needs to. The ids returned
// here are the main menu commands that must be greyed while a screen is open and enabled again
// once it closes.
std::vector<int> MainMenuCommands() {
  std::vector<int> ids = {cmd::About, cmd::OpenRandomnessCheck, cmd::OpenTicketCheck};
  for (int id = 109; id <= 123; ++id) ids.push_back(id);
  return ids;
}

TEST(MainWindow, StartsWithItsButtonsMenuAndStartupValues) {
  AppFixture f;
  AnalyzerWindow& w = f.Main();
  EXPECT_EQ(w.Caption(), "Tidewell 'Lotto 6/49' Analyzer");
  EXPECT_EQ(w.ButtonIds(), (std::vector<int>{1000, 1001, 1002, 1003, 1004, 1005, 1008, 1007, 1006, 1009, 1010}));
  EXPECT_EQ(*w.ButtonRect(1010), (Rect{259, 260, 379, 330}));
  EXPECT_EQ(*w.ButtonRect(1009), (Rect{319, 400, 548, 435}));
  EXPECT_EQ(w.ButtonText(1006), "Enter New or Change Old Data");
  for (int id : MainMenuCommands()) EXPECT_TRUE(w.IsMenuItemEnabled(id)) << id;

  EXPECT_EQ(f.state.ScreenState, 0);
  EXPECT_EQ(f.state.TestedNumber, 1);
  EXPECT_EQ(f.state.bonusMode, BonusMode::Included);
  EXPECT_EQ(f.state.timePeriod, TimePeriod::None);
  std::set<int> distinct(f.state.randomSet.begin(), f.state.randomSet.end());
  EXPECT_EQ(distinct.size(), 6u);
  EXPECT_GE(*distinct.begin(), 1);
  EXPECT_LE(*distinct.rbegin(), 49);

  // Fixed size, and no button is a default button (Enter presses none).
  EXPECT_EQ(w.ClientWidget()->size(), QSize(638, 440));
  for (QPushButton* b : w.ClientWidget()->findChildren<QPushButton*>()) {
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
  }
  // The menu bar stays in the window, with "Help" at its right end.
  ASSERT_NE(w.MenuBar(), nullptr);
  EXPECT_FALSE(w.MenuBar()->isNativeMenuBar());
  auto* corner = qobject_cast<QMenuBar*>(w.MenuBar()->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  ASSERT_EQ(corner->actions().size(), 1);
  EXPECT_EQ(corner->actions()[0]->text(), "Help");
}

TEST(MainWindow, PaintsTheEmblemCentredUnderTheCaption) {
  AppFixture f;
  const QImage& s = f.Main().Surface();
  const QRgb grey = qRgb(192, 192, 192);
  // Left edge at 218, right edge at 421: outside those columns the background stays.
  int leftmost = 638, rightmost = -1;
  // The scan covers rows 50 to 166 and widens the range with each pixel that is not background
  // grey. The start values 638 and -1 lie outside the columns, so the first such pixel sets both
  // ends.
  for (int x = 0; x < 638; ++x)
    for (int y = 50; y < 167; ++y)
      if (s.pixel(x, y) != grey) {
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
  EXPECT_GE(leftmost, 218);
  EXPECT_LE(rightmost, 421);
  // This check also catches a missing picture: with nothing painted, the two edge checks above
  // still pass (638 >= 218, -1 <= 421), but the difference is -639.
  EXPECT_GT(rightmost - leftmost, 150);  // the picture spans most of its width
  // Row 49 is the last one above the scanned area, so a picture painted one row too high shows up
  // here.
  for (int x = 0; x < 638; ++x) EXPECT_EQ(s.pixel(x, 49), grey);
}

struct OpenCase {
  int button;
  int state;
  const char* caption;
  int timePeriodAfter;       // -1: unchanged
  std::vector<int> buttons;  // in creation order
};

TEST(ScreenStates, EveryMainButtonAndAnalysesItemOpensItsScreenAndExitReturns) {
  const OpenCase cases[] = {
      {1000, 1, "Frequency Analyzer", 1, {1011, 1012, 1013}},
      {1001, 2, "Regression Analyzer", 1, {1011, 1012, 1015, 1016, 1013}},
      {1002, 3, "Conjunction Analyzer", 1, {1011, 1012, 1013}},
      {1003, 4, "'OVERDUE' Chart", 1, {1011, 1012, 1013}},
      {1004, 5, "Frequency Chart - Select Date", -1, {1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026}},
      {1005, 6, "Patterns", 1, {1011, 1012, 1013}},
      {1006, 7, "Enter New or Change Old Data - Select Date", -1, {1020, 1013, 1021, 1023, 1022, 1024, 1026}},
      {1007, 8, "Archives - Trend Graph Select Date", -1, {1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026}},
      {1008, 9, "Skipping Habit Table", 1, {1011, 1012, 1015, 1016, 1013}},
      {1009, 10, "Random Numbers Generator", -1, {1019, 1013}},
      // The items of the main window's Analyses popup.
      {1171, 14, "Randomness Check", 6, {1011, 1012, 1013}},
      {1172, 15, "Ticket Check", 6, {1027, 1028, 1013}},
  };
  AppFixture f;
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.caption);
    f.state.timePeriod = TimePeriod::PastThreeMonths;
    ASSERT_TRUE(f.Press(c.button) || f.Choose(c.button));
    EXPECT_EQ(f.state.ScreenState, c.state);
    ASSERT_EQ(f.app->OpenWindows().size(), 2u);
    EXPECT_EQ(f.Top().Caption(), c.caption);
    EXPECT_EQ(f.Top().Parent(), &f.Main());
    EXPECT_EQ(f.state.timePeriod, testing::PeriodNumber(c.timePeriodAfter < 0 ? 4 : c.timePeriodAfter));
    for (int id : MainMenuCommands()) EXPECT_FALSE(f.Main().IsMenuItemEnabled(id)) << id;
    EXPECT_EQ(f.Top().ButtonIds(), c.buttons);

    ASSERT_TRUE(f.Press(cmd::Exit));
    EXPECT_EQ(f.state.ScreenState, 0);
    EXPECT_EQ(f.app->OpenWindows().size(), 1u);
    for (int id : MainMenuCommands()) EXPECT_TRUE(f.Main().IsMenuItemEnabled(id)) << id;
  }
}

TEST(ScreenStates, MainButtonsDoNothingWhileAScreenIsOpen) {
  AppFixture f;
  bool quit = false;
  f.app->onQuit = [&] { quit = true; };
  ASSERT_TRUE(f.Press(1000));
  // The user drags the screen aside and clicks the main window underneath.
  for (int id = 1001; id <= 1010; ++id) {
    // Press would go to the open screen, since that is the topmost window, so the click is sent to
    // the main window directly.
    f.Main().ClickButton(id);
    f.Settle();
  }
  EXPECT_EQ(f.state.ScreenState, 1);
  EXPECT_EQ(f.app->OpenWindows().size(), 2u);
  EXPECT_FALSE(quit);
  EXPECT_FALSE(f.Main().ChooseMenuItem(cmd::About));  // greyed
}

TEST(ScreenStates, FollowOnScreensOpenOverTheirPickersAndReturn) {
  struct Case {
    int button, picker, followOn, help;
    const char* caption;
    bool steps;
  };
  // For the first row the state goes 0, 5 (picker), 11 (chart), back to 5, then 0.
  const Case cases[] = {{1004, 5, 11, 1131, "Frequency Chart", true},
                        {1007, 8, 12, 1161, "Trend Graph", true},
                        {1006, 7, 13, 1151, "Enter New Data", false}};
  AppFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ASSERT_TRUE(f.Press(c.button));
    // The reference is kept because Top() means the follow-on screen after Proceed. It must stay
    // valid until the picker's own Exit, as the later checks use it.
    AnalyzerWindow& picker = f.Top();
    ASSERT_TRUE(f.Press(cmd::Proceed));
    EXPECT_EQ(f.state.ScreenState, c.followOn);
    ASSERT_EQ(f.app->OpenWindows().size(), 3u);
    EXPECT_EQ(f.Top().Caption(), c.caption);
    EXPECT_EQ(f.Top().Parent(), &picker);
    EXPECT_FALSE(picker.IsMenuItemEnabled(c.help));
    if (c.steps) {
      // 301 and 404 are the first and last of the picker's step items (301 to 304, 401 to 404) and
      // stand for the whole group. The data entry picker has none, hence the steps flag.
      EXPECT_FALSE(picker.IsMenuItemEnabled(301));
      EXPECT_FALSE(picker.IsMenuItemEnabled(404));
    }
    // The picker's Exit does nothing while its follow-on screen is open.
    picker.ClickButton(cmd::Exit);
    f.Settle();
    EXPECT_EQ(f.state.ScreenState, c.followOn);
    EXPECT_EQ(f.app->OpenWindows().size(), 3u);

    ASSERT_TRUE(f.Press(cmd::ExitSecondLevel));
    EXPECT_EQ(f.state.ScreenState, c.picker);
    // Comparing addresses shows that the same picker window is back, not a new one with the same
    // caption.
    EXPECT_EQ(&f.Top(), &picker);
    EXPECT_TRUE(picker.IsMenuItemEnabled(c.help));
    if (c.steps) {
      EXPECT_TRUE(picker.IsMenuItemEnabled(301));
      EXPECT_TRUE(picker.IsMenuItemEnabled(404));
    }
    ASSERT_TRUE(f.Press(cmd::Exit));
    EXPECT_EQ(f.state.ScreenState, 0);
  }
}

TEST(SharedCommands, NumberButtonsWrapAndMenuItemsSetTheNumber) {
  AppFixture f;
  ASSERT_TRUE(f.Press(1001));  // regression analyzer
  f.state.TestedNumber = 1;
  f.Press(cmd::NumberDown);
  EXPECT_EQ(f.state.TestedNumber, 49);
  f.Press(cmd::NumberUp);
  EXPECT_EQ(f.state.TestedNumber, 1);
  f.state.TestedNumber = 49;
  f.Press(cmd::NumberUp);
  EXPECT_EQ(f.state.TestedNumber, 1);
  ASSERT_TRUE(f.Choose(600 + 37));
  EXPECT_EQ(f.state.TestedNumber, 37);
  // A period item invalidates the chart area only: the button row is not repainted.
  ASSERT_TRUE(f.Press(cmd::Exit));
  ASSERT_TRUE(f.Press(1000));
  f.Top().ChooseMenuItem(103);
  EXPECT_EQ(f.state.timePeriod, TimePeriod::PastSixMonths);
  EXPECT_TRUE(f.Top().HasPendingPaint());
  f.Settle();
  EXPECT_FALSE(f.Top().HasPendingPaint());
}

TEST(SharedCommands, BonusModeAndTestedNumberCarryOverToTheNextScreen) {
  AppFixture f;
  ASSERT_TRUE(f.Press(1000));
  f.Press(cmd::BonusExcluded);
  EXPECT_EQ(f.state.bonusMode, BonusMode::Excluded);
  f.Press(cmd::Exit);
  ASSERT_TRUE(f.Press(1001));
  EXPECT_EQ(f.state.bonusMode, BonusMode::Excluded);
  f.Choose(612);
  f.Press(cmd::BonusIncluded);
  f.Press(cmd::Exit);
  ASSERT_TRUE(f.Press(1008));
  EXPECT_EQ(f.state.TestedNumber, 12);
  EXPECT_EQ(f.state.bonusMode, BonusMode::Included);
}

TEST(SharedCommands, ExitCommandsOnlyActOnTheirOwnKindOfScreen) {
  AppFixture f;
  bool quit = false;
  f.app->onQuit = [&] { quit = true; };
  // The main window has no Exit: neither exit closes it.
  f.Main().Dispatch(cmd::Exit);
  // Dispatch hands the command straight to the window, so it can deliver one for which the window
  // has no button.
  f.Main().Dispatch(cmd::ExitSecondLevel);
  f.Settle();
  EXPECT_FALSE(quit);
  EXPECT_EQ(f.app->OpenWindows().size(), 1u);
  // A first-level screen ignores the second-level exit.
  ASSERT_TRUE(f.Press(1000));
  f.Top().Dispatch(cmd::ExitSecondLevel);
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 1);
  EXPECT_EQ(f.app->OpenWindows().size(), 2u);
  // A follow-on screen ignores the first-level exit.
  ASSERT_TRUE(f.Press(cmd::Exit));
  ASSERT_TRUE(f.Press(1004));
  ASSERT_TRUE(f.Press(cmd::Proceed));
  f.Top().Dispatch(cmd::Exit);
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 11);
  EXPECT_EQ(f.app->OpenWindows().size(), 3u);
  // The refused Exit must not do half its work either, such as enabling the main menu while two
  // screens are still open.
  for (int id : MainMenuCommands()) EXPECT_FALSE(f.Main().IsMenuItemEnabled(id)) << id;
}

TEST(WindowManager, CloseRequestsTakeTheScreensExit) {
  AppFixture f;
  bool quit = false;
  f.app->onQuit = [&] { quit = true; };
  ASSERT_TRUE(f.Press(1007));  // trend picker
  ASSERT_TRUE(f.Press(cmd::Proceed));
  // Closing the picker while its follow-on screen is open changes nothing.
  f.app->OpenWindows()[1]->Widget()->close();
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 12);
  // Each close goes back one level, as the exit buttons do: 12 to 8 here, then 8 to 0.
  f.Top().Widget()->close();
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 8);
  f.Top().Widget()->close();
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 0);
  for (int id : MainMenuCommands()) EXPECT_TRUE(f.Main().IsMenuItemEnabled(id));
  EXPECT_FALSE(quit);
  f.Main().Widget()->close();
  // There is no Settle before this check, so the quit callback has to run inside close() itself.
  EXPECT_TRUE(quit);
}

// A maximise or full-screen request, which a frame may still offer (Qt's own decorations on
// Wayland draw a maximise box on every window), leaves each window at its one size.
TEST(WindowManager, MaximiseAndFullScreenRequestsLeaveEveryWindowAtItsSize) {
  for (Qt::WindowState asked : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    AppFixture f;
    ASSERT_TRUE(f.Press(1004));
    ASSERT_TRUE(f.Press(cmd::Proceed));
    for (AnalyzerWindow* w : f.app->OpenWindows()) {
      QWidget* top = w->Widget();
      const QSize size = top->size();
      top->setWindowState(asked);
      f.Settle();
      QCoreApplication::processEvents();
      EXPECT_FALSE(top->windowState() & asked) << w->Caption() << " " << asked;
      EXPECT_EQ(top->size(), size) << w->Caption();
    }
  }
}

TEST(MainWindow, ExitProgramEndsTheProgramOnlyFromTheMainMenu) {
  AppFixture f;
  bool quit = false;
  f.app->onQuit = [&] { quit = true; };
  // No screen is open, so the topmost window that Press uses is the main one.
  f.Press(cmd::ExitProgram);
  EXPECT_TRUE(quit);
}

TEST(Menus, ScreenMenusCarryTheirItems) {
  struct Case {
    int button;
    std::vector<int> items;
  };
  const Case cases[] = {
      {1000, {101, 102, 103, 104, 105, 109}},
      {1002, {101, 102, 103, 104, 105, 111}},
      {1003, {112}},
      {1004, {301, 302, 303, 304, 401, 402, 403, 404, 1131}},
      {1005, {114}},
      {1006, {1151}},
      {1009, {118}},
  };
  AppFixture f;
  for (const Case& c : cases) {
    ASSERT_TRUE(f.Press(c.button));
    // The ids are compared as one flat list in menu order, with items of nested popups included.
    EXPECT_EQ(f.Top().MenuItemIds(), c.items) << c.button;
    f.Press(cmd::Exit);
  }
  // "Number to Test": seven sub-popups of seven numbers, ids 601..649, then time periods.
  ASSERT_TRUE(f.Press(1008));
  // The list holds 49 numbers, six periods and item 117, so 56 ids in all.
  std::vector<int> expected;
  for (int id = 601; id <= 649; ++id) expected.push_back(id);
  for (int id = 101; id <= 106; ++id) expected.push_back(id);
  expected.push_back(117);
  EXPECT_EQ(f.Top().MenuItemIds(), expected);
  const QList<QAction*> popups = f.Top().MenuBar()->actions();
  ASSERT_GE(popups.size(), 2);
  EXPECT_EQ(popups[0]->text(), "Number to Test");
  const QList<QAction*> subs = popups[0]->menu()->actions();
  ASSERT_EQ(subs.size(), 7);
  // Sub-popup k, counted from 0, holds the numbers 7k + 1 to 7k + 7, so index 1 covers 8 to 14 and
  // its third item is 10.
  EXPECT_EQ(subs[1]->text(), "   8    9  10  11  12  13  14");
  const QList<QAction*> second = subs[1]->menu()->actions();
  ASSERT_EQ(second.size(), 7);
  EXPECT_EQ(second[0]->text(), "  8");
  EXPECT_EQ(second[2]->text(), "10");
}

// A change of a shared value redraws the screens that show it, the way each says, and no
// other: wherever the change comes from, here the main window under the screen.
TEST(StateChanges, RedrawTheScreensThatShowTheValueTheirOwnWay) {
  enum class Redraw { None, Paint, AtOnce };
  struct Change {
    const char* name;
    int command;  // sent to the main window under the screen
  };
  const Change bonus{"bonus", cmd::BonusExcluded}, number{"number", cmd::NumberItem(30)},
      period{"period", cmd::TimePeriodItem(TimePeriod::PastSixWeeks)}, random{"random", cmd::NewRandomNumbers};
  struct Case {
    int opens;
    Change change;
    Redraw redraw;
  };
  const Case cases[] = {
      {cmd::OpenFrequencyAnalyzer, bonus, Redraw::Paint},  {cmd::OpenFrequencyAnalyzer, period, Redraw::Paint},
      {cmd::OpenFrequencyAnalyzer, number, Redraw::None},  {cmd::OpenRegressionAnalyzer, number, Redraw::Paint},
      {cmd::OpenRegressionAnalyzer, period, Redraw::None}, {cmd::OpenConjunctionAnalyzer, period, Redraw::Paint},
      {cmd::OpenOverdueChart, bonus, Redraw::Paint},       {cmd::OpenOverdueChart, number, Redraw::None},
      {cmd::OpenPatterns, bonus, Redraw::AtOnce},          {cmd::OpenPatterns, number, Redraw::AtOnce},
      {cmd::OpenPatterns, period, Redraw::None},           {cmd::OpenSkippingTable, period, Redraw::AtOnce},
      {cmd::OpenSkippingTable, number, Redraw::AtOnce},    {cmd::OpenRandomGenerator, random, Redraw::Paint},
      {cmd::OpenRandomGenerator, bonus, Redraw::None},     {cmd::OpenTrendPicker, number, Redraw::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "screen " << c.opens << ", " << c.change.name);
    AppFixture f;
    f.state.clock = [] { return TimeOfDay{1, 2, 3, 4}; };  // another set than the one at start-up
    ASSERT_TRUE(f.Press(c.opens));
    AnalyzerWindow& screen = f.Top();
    const QImage before = screen.Surface().copy();
    f.Main().Dispatch(c.change.command);
    EXPECT_EQ(screen.HasPendingPaint(), c.redraw == Redraw::Paint);
    EXPECT_EQ(screen.Surface() != before, c.redraw == Redraw::AtOnce);
  }
}

// Every shared value a window can show.
auto ShownValues(const SharedState& s) {
  return std::tuple(s.ScreenState, s.TestedNumber, s.heldTestedNumber, s.bonusMode, s.timePeriod, s.CalendarCursor,
                    s.CalendarLimit, s.EntrySlot, s.PickedDateText, s.PickedSpanText, s.randomSet,
                    s.store.DrawHistory(), s.store.DrawDays());
}

// Only the operations write the shared state: whatever a screen redraws after a change, and
// whatever the paints that follow draw, every value stays as it was, even one that no
// operation would leave (a tested number other than the one a pending click holds).
TEST(StateChanges, RedrawsAndPaintsLeaveTheSharedStateAsTheyFindIt) {
  for (const testing::ScreenCase& c : testing::EveryScreen()) {
    SCOPED_TRACE(c.name);
    AppFixture f;
    for (int id : c.presses) ASSERT_TRUE(f.Press(id) || f.Choose(id)) << id;
    ASSERT_EQ(f.state.ScreenState, c.state);
    // A click on the chart, which leaves a conjunction click pending.
    f.Top().LeftButtonDown(57, 200);
    f.Settle();
    f.state.TestedNumber = 40;
    const auto before = ShownValues(f.state);
    for (SharedField field : kSharedFields) {
      for (AnalyzerWindow* w : f.app->OpenWindows()) w->Redraw(field);
      f.Settle();
      EXPECT_TRUE(ShownValues(f.state) == before) << "after a redraw of field " << static_cast<int>(field);
    }
  }
}

// What a window hands to Qt to show again is what it invalidated, not its whole client
// area with the buttons: the display receives the chart area only.
class PaintRegions final : public QObject {
 public:
  explicit PaintRegions(QWidget* w) { w->installEventFilter(this); }
  QRegion all;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) all += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

TEST(Painting, TheDisplayIsAskedForTheInvalidatedRectanglesOnly) {
  const QRegion chartArea(QRect(QPoint(3, 3), QPoint(636, 393)));  // (3, 3) to (637, 394), exclusive
  const struct {
    int opens;
    int command;
    QRegion shown;
  } cases[] = {
      {cmd::OpenFrequencyAnalyzer, cmd::BonusExcluded, chartArea},
      {cmd::OpenRegressionAnalyzer, cmd::NumberUp, chartArea},
      {cmd::OpenFrequencyAnalyzer, cmd::TimePeriodItem(TimePeriod::PastSixWeeks), chartArea},
  };
  for (const auto& c : cases) {
    AppFixture f;
    ASSERT_TRUE(f.Press(c.opens));
    AnalyzerWindow& screen = f.Top();
    PaintRegions seen(screen.ClientWidget());
    const QImage before = screen.Surface().copy();
    screen.Dispatch(c.command);
    f.Settle();
    QCoreApplication::processEvents();  // the update Qt was asked for
    const QRect box = seen.all.boundingRect();
    EXPECT_EQ(seen.all, c.shown) << c.opens << ", " << c.command << ": shown " << box.x() << "," << box.y() << " "
                                 << box.width() << "x" << box.height();
    EXPECT_NE(screen.Surface(), before) << "nothing was drawn";
  }
}

}  // namespace
}  // namespace tw

// What every window opens with, read from the real widgets: its push buttons (id,
// text, rectangle, creation order), its menu bar (popups, items with ids and exact
// texts, "Help" at the right end, the bundled font on every popup) and its window frame.
#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/system_font.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"

namespace tw {
namespace {

using testing::AppFixture;

// One expected push button. x and y are relative to the client area, because they are compared
// with the geometry of a direct child of ClientWidget(). The text is a bare pointer, so it must
// outlive the tables, as a string literal does.
struct Button {
  int id;
  const char* text;
  int x, y, width, height;
};

// One window and the way to it. The state is the ScreenState expected once the presses are done
// and also names the test, so it must not repeat within a table. The order of the buttons is
// checked as well as their contents.
struct ScreenCase {
  int state;
  std::vector<int> presses;  // from the main window
  std::vector<Button> buttons;
};

// The three rectangles meet edge to edge: 7 + 250 = 257, 257 + 250 = 507, and Exit ends at 507 +
// 125 = 632. kScreens copies this list while it is initialised, so the list has to be defined
// above it.
const std::vector<Button> kWideBonus = {{1011, "Bonus  Numbers  INCLUDED", 7, 395, 250, 40},
                                        {1012, "Bonus  Numbers  EXCLUDED", 257, 395, 250, 40},
                                        {1013, "Exit", 507, 395, 125, 40}};
// Same row height and same ends as the wide row, but split 223, 223 and 179: 7 + 223 = 230, 230 +
// 223 = 453, 453 + 179 = 632.
const std::vector<Button> kMidBonus = {{1011, "Bonus # INCLUDED", 7, 395, 223, 40},
                                       {1012, "Bonus # EXCLUDED", 230, 395, 223, 40},
                                       {1013, "Exit", 453, 395, 179, 40}};
// The exit id is a parameter because it depends on the level: screens opened straight from the
// main window leave with 1013, while the trend graph, reached through a picker's 1020, leaves with
// 1017.
std::vector<Button> NumberRow(int exitId) {
  return {{1011, "Bonus # INCLUDED", 7, 395, 153, 40},
          {1012, "Bonus # EXCLUDED", 160, 395, 153, 40},
          {1015, "Number DN", 313, 395, 106, 40},
          {1016, "Number UP", 419, 395, 106, 40},
          {exitId, "Exit", 525, 395, 107, 40}};
}
// The two pickers that use this differ only in the text of button 1020. The order is that of
// creation, not of rows: the whole left column (1021, 1023, 1025) comes before the right one
// (1022, 1024, 1026). State 7 is spelled out in the table because it lacks 1025 and stretches 1026
// over both columns.
std::vector<Button> PickerButtons(const char* proceed) {
  return {{1020, proceed, 318, 310, 310, 60},
          {1013, "Exit", 318, 370, 310, 60},
          {1021, "1 Draw Back", 10, 310, 150, 40},
          {1023, "8 Draws Back", 10, 350, 150, 40},
          {1025, "First Entered Draw", 10, 390, 150, 40},
          {1022, "1 Draw Ahead", 160, 310, 150, 40},
          {1024, "8 Draws Ahead", 160, 350, 150, 40},
          {1026, "Last Entered Draw", 160, 390, 150, 40}};
}

// An id has a meaning only within its window: 1000 is "Frequency Analyses" on the main window and
// "Save New Data and Exit" in state 13. Entries follow creation order, which is not id order; on
// the main window 1008 comes before 1007 and 1006.
const ScreenCase kScreens[] = {
    {0,
     {},
     {{1000, "Frequency Analyses", 10, 260, 229, 35},
      {1001, "Regression Analyses", 30, 295, 229, 35},
      {1002, "Conjunction Analyses", 50, 330, 229, 35},
      {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
      {1004, "Frequency Chart", 90, 400, 229, 35},
      {1005, "Patterns", 399, 260, 229, 35},
      {1008, "Skipping Habit Table", 379, 295, 229, 35},
      {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
      {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
      {1009, "Random Generator", 319, 400, 229, 35},
      {1010, "Exit Program", 259, 260, 120, 70}}},
    {1, {1000}, kWideBonus},
    {2, {1001}, NumberRow(1013)},
    {3, {1002}, kMidBonus},
    {4, {1003}, kWideBonus},
    {5, {1004}, PickerButtons("View Chart")},
    {6, {1005}, kMidBonus},
    {7,
     {1006},
     {{1020, "Enter/Change Data", 318, 310, 310, 60},
      {1013, "Exit", 318, 370, 310, 60},
      {1021, "1 Draw Back", 10, 310, 150, 40},
      {1023, "8 Draws Back", 10, 350, 150, 40},
      {1022, "1 Draw Ahead", 160, 310, 150, 40},
      {1024, "8 Draws Ahead", 160, 350, 150, 40},
      {1026, "Last Entered Draw", 10, 390, 300, 40}}},
    {8, {1007}, PickerButtons("View Graph")},
    {9, {1008}, NumberRow(1013)},
    {10, {1009}, {{1019, "Generate New Random Numbers", 7, 386, 410, 50}, {1013, "Exit", 417, 386, 215, 50}}},
    {11,
     {1004, 1020},
     {{1011, "Bonus INCL", 373, 396, 95, 40},
      {1012, "Bonus EXCL", 468, 396, 95, 40},
      {1017, "Exit", 563, 396, 70, 40}}},
    {12, {1007, 1020}, NumberRow(1017)},
    {13,
     {1006, 1020},
     {{1000, "Save New Data and Exit", 353, 67, 279, 80}, {1017, "Exit without Saving", 353, 356, 279, 80}}},
    {14, {1171}, kMidBonus},
    {15,
     {1172},
     {{1027, "Random Ticket", 7, 395, 223, 40},
      {1028, "Clear Ticket", 230, 395, 223, 40},
      {1013, "Exit", 453, 395, 179, 40}}},
    {16, {1173}, kMidBonus},
    {17, {1174}, {{1013, "Exit", 453, 395, 179, 40}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << "state " << c.state; }

// Carries the parameter only. Each test body builds its own AppFixture, so no case starts from a
// screen that another one opened.
class ScreenButtons : public ::testing::TestWithParam<ScreenCase> {};

// Checks the buttons from two sides, the ids and texts the window reports and the Qt widgets
// themselves, and pairs the two by position in creation order.
TEST_P(ScreenButtons, AreTheScreensOwnInCreationOrderAtTheirRectangles) {
  const ScreenCase& c = GetParam();
  AppFixture f;
  // An id is tried as a button first and as a menu item only if that fails. State 14, for
  // instance, is reached by 1171, which is no button of the main window but an item of its
  // "Analyses" popup.
  for (int id : c.presses) ASSERT_TRUE(f.Press(id) || f.Choose(id)) << id;
  // Stops here on the wrong screen, since every comparison below would then be made against
  // another window's buttons.
  ASSERT_EQ(f.state.ScreenState, c.state);
  AnalyzerWindow& w = f.Top();

  std::vector<int> ids;
  for (const Button& b : c.buttons) ids.push_back(b.id);
  EXPECT_EQ(w.ButtonIds(), ids);
  // The widgets themselves, children of the client area in creation order.
  const QList<QPushButton*> widgets = w.ClientWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  // Has to be an ASSERT: the loop below indexes the widgets by the number of expected buttons and
  // would run past the end of a shorter list.
  ASSERT_EQ(static_cast<std::size_t>(widgets.size()), c.buttons.size());
  for (std::size_t i = 0; i < c.buttons.size(); ++i) {
    const Button& b = c.buttons[i];
    SCOPED_TRACE(b.id);
    EXPECT_EQ(w.ButtonText(b.id), b.text);
    EXPECT_EQ(widgets[static_cast<qsizetype>(i)]->text().toStdString(), b.text);
    EXPECT_EQ(widgets[static_cast<qsizetype>(i)]->geometry(), QRect(b.x, b.y, b.width, b.height));
    EXPECT_FALSE(widgets[static_cast<qsizetype>(i)]->isDefault());
  }
}

// GoogleTest needs a distinct name for each case, which the state number gives as long as no state
// is listed twice.
INSTANTIATE_TEST_SUITE_P(EveryState, ScreenButtons, ::testing::ValuesIn(kScreens),
                         [](const auto& tested) { return "State" + std::to_string(tested.param.state); });

// The menu bar as shown: left popups in order, then the right-hand ones after ">";
// a popup as "title{...}", an item as "id text", entries separated by "|".
std::string Render(QMenu* menu, const std::vector<int>& ids, std::size_t& next) {
  // The ids form one flat list in depth-first order, and `next` is the position in it, passed by
  // reference so that it runs on through nested popups and from one popup to the next. On the main
  // window "History" uses positions 0 to 2 (13, 14, 15), so "Analyses" starts at position 3 with
  // 1171.
  std::string out = menu->title().toStdString() + "{";
  bool first = true;
  for (QAction* a : menu->actions()) {
    if (!first) out += "|";
    first = false;
    if (a->menu()) {
      // A popup takes no id of its own; only the items inside it advance `next`.
      out += Render(a->menu(), ids, next);
    } else {
      // If the window reports fewer ids than it shows items, the rest are rendered as "?", so the
      // mismatch appears in the compared text instead of reading past the end of the list.
      out += (next < ids.size() ? std::to_string(ids[next]) : "?") + " " + a->text().toStdString();
      ++next;
    }
  }
  return out + "}";
}

// One counter serves both bars, so the ids of the right-hand popups must follow those of the left.
// The menu bar must not be null; callers assert that first.
std::string RenderBar(const AnalyzerWindow& w) {
  const std::vector<int> ids = w.MenuItemIds();
  std::size_t next = 0;
  std::string out;
  auto addBar = [&](const QMenuBar* bar) {
    for (QAction* a : bar->actions()) {
      if (!a->menu()) continue;
      out += Render(a->menu(), ids, next);
    }
  };
  addBar(w.MenuBar());
  // The cast gives null if there is no corner widget or it is not a menu bar. The ">" is then left
  // out and the comparison fails, since every expected bar contains ">Help".
  if (auto* right = qobject_cast<QMenuBar*>(w.MenuBar()->cornerWidget(Qt::TopRightCorner))) {
    out += ">";
    addBar(right);
  }
  return out;
}

// Seven popups of seven numbers, each item with the id 600 + number. For s = 2 the numbers run
// from 15 to 21 and the ids from 615 to 621. The padding in the titles is part of the exact text.
std::string NumberToTest() {
  const char* const titles[] = {"   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
                                " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
                                " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
                                " 43  44  45  46  47  48  49"};
  std::string out = "Number to Test{";
  for (int s = 0; s < 7; ++s) {
    if (s) out += "|";
    out += std::string(titles[s]) + "{";
    for (int n = 7 * s + 1; n <= 7 * s + 7; ++n) {
      if (n != 7 * s + 1) out += "|";
      // Only 8 and 9 carry two leading spaces in their item text; 1 to 7 have none, although the
      // popup titles pad them as well.
      out += std::to_string(600 + n) + " " + (n == 8 ? "  8" : n == 9 ? "  9" : std::to_string(n));
    }
    out += "}";
  }
  return out + "}";
}

// The bar is written in the format RenderBar produces, so a change to that format has to be made
// in every entry of kMenus too.
struct MenuCase {
  int state;
  std::vector<int> presses;
  std::string bar;
};

// One space separates id and text, and further spaces belong to the text: "301   100 Draws" is
// item 301 with the text "  100 Draws", while "304 1000 Draws" has no padding. It must be defined
// above kMenus, which uses it during initialisation.
const std::string kSteps =
    "Go Back{301   100 Draws|302   200 Draws|303   500 Draws|304 1000 Draws}"
    "Go Forward{401   100 Draws|402   200 Draws|403   500 Draws|404 1000 Draws}";

// Similar texts are not shared because they differ between windows: item 102 reads "Past 1 Year"
// in state 1 but "Past Year" elsewhere, and the main window's "'Patterns' Help" has quotes that
// state 6 lacks.
const MenuCase kMenus[] = {
    {0,
     {},
     "History{13 Import Draw History...|14 Export Draw History...|15 Use Built-in History}"
     "Analyses{1171 Randomness Check...|1172 Ticket Check...|1173 Pairs...|1174 Draw Shapes...}About{12 About Tidewell "
     "'Lotto 6/49' Analyzer}>Help{109 Frequency Analyzer Help|110 Regression Analyzer "
     "Help|111 Conjunction Analyzer Help|112 'OVERDUE' Chart Help|113 Frequency Chart Help|114 'Patterns' "
     "Help|117 Skipping Habit Table Help|116 Archives and Trend Graph Help|115 Enter New or Change Old Data "
     "Help|118 Random Generator Help|119 Randomness Check Help|123 Ticket Check Help|121 Pairs Help|122 Draw Shapes "
     "Help|120 Keyboard Help}"},
    {1,
     {1000},
     "Time Period{101 Past 2 Years|102 Past 1 Year|103 Past 6 Months|104 Past 3 Months|105 Past 6 Weeks}"
     ">Help{109 Frequency Analyzer Help}"},
    {2, {1001}, NumberToTest() + ">Help{110 Regression Analyzer Help}"},
    {3,
     {1002},
     "Time Period{101 Past 2 Years|102 Past Year|103 Past 6 Months|104 Past 3 Months|105 Past 6 Weeks}"
     ">Help{111 Conjunction Analyzer Help}"},
    {4, {1003}, ">Help{112 'OVERDUE' Chart Help}"},
    {5, {1004}, kSteps + ">Help{1131 Frequency Chart - Select Date Help}"},
    {6, {1005}, ">Help{114 Patterns Help}"},
    {7, {1006}, ">Help{1151 Entering New or Changing Old Data Help}"},
    {8, {1007}, kSteps + ">Help{1161 Archives and Trend Graph - Select Date Help}"},
    {9,
     {1008},
     NumberToTest() +
         "Time Period{101 Past 2 Years|102 Past Year|103 Past 6 Months|104 Past 3 Months|105 Past 6 Weeks|106 "
         "Since Day One}>Help{117 Skipping Habit Table Help}"},
    {10, {1009}, ">Help{118 Random Number Generator Help}"},
    {11, {1004, 1020}, ">Help{1132 Frequency Chart Help}"},
    {12, {1007, 1020}, NumberToTest() + ">Help{1162 Trend Graph Help}"},
    {13, {1006, 1020}, ">Help{1152 Enter New or Change Old Data Help}"},
    {14,
     {1171},
     "Time Period{101 Past 2 Years|102 Past Year|103 Past 6 Months|104 Past 3 Months|105 Past 6 Weeks|106 "
     "Since Day One}>Help{119 Randomness Check Help}"},
    {15,
     {1172},
     "Time Period{101 Past 2 Years|102 Past Year|103 Past 6 Months|104 Past 3 Months|105 Past 6 Weeks|106 "
     "Since Day One}>Help{123 Ticket Check Help}"},
    {16,
     {1173},
     "Time Period{101 Past 2 Years|102 Past Year|103 Past 6 Months|104 Past 3 Months|105 Past 6 Weeks|106 "
     "Since Day One}>Help{121 Pairs Help}"},
    {17,
     {1174},
     "Time Period{101 Past 2 Years|102 Past Year|103 Past 6 Months|104 Past 3 Months|105 Past 6 Weeks|106 "
     "Since Day One}>Help{122 Draw Shapes Help}"},
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << "state " << c.state; }

class ScreenMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ScreenMenus, CarryEveryItemWithItsIdAndExactText) {
  const MenuCase& c = GetParam();
  AppFixture f;
  for (int id : c.presses) ASSERT_TRUE(f.Press(id) || f.Choose(id)) << id;
  ASSERT_EQ(f.state.ScreenState, c.state);
  AnalyzerWindow& w = f.Top();
  ASSERT_NE(w.MenuBar(), nullptr);
  // Comparing the whole bar as one string checks order, nesting, ids and texts together, and a
  // failure shows both bars in full.
  EXPECT_EQ(RenderBar(w), c.bar);
  // No item can be checked.
  for (QAction* a : w.MenuBar()->findChildren<QAction*>()) EXPECT_FALSE(a->isCheckable()) << a->text().toStdString();
}

// Popups are windows of their own, so each must be given the bundled font; the machine's
// default font (often DejaVu Sans too) differs in size, weight or width.
TEST_P(ScreenMenus, EveryBarPopupAndSubPopupIsInTheBundledFont) {
  // Walks from each bar down through all nested popups and checks the font at every level,
  // counting the popups so that a walk that found none cannot pass.
  const MenuCase& c = GetParam();
  AppFixture f;
  for (int id : c.presses) ASSERT_TRUE(f.Press(id) || f.Choose(id)) << id;
  AnalyzerWindow& w = f.Top();
  ASSERT_NE(w.MenuBar(), nullptr);
  const std::string bundled = SystemFont().toString().toStdString();
  // A QFont holds what was asked for and a QFontInfo what the system matched to it. Both are
  // compared, as an equal request alone would not show which font is really used.
  const QFontInfo want(SystemFont());
  int popups = 0;
  // A std::function rather than auto, because the lambda calls itself for sub-popups.
  std::function<void(const QWidget*, const std::string&)> check = [&](const QWidget* menu, const std::string& path) {
    SCOPED_TRACE(path);
    EXPECT_EQ(menu->font().toString().toStdString(), bundled);
    const QFontInfo got = menu->fontInfo();
    EXPECT_EQ(got.family().toStdString(), want.family().toStdString());
    EXPECT_EQ(got.pixelSize(), want.pixelSize());
    EXPECT_EQ(got.weight(), want.weight());
    EXPECT_EQ(got.style(), want.style());
    for (QAction* a : menu->actions())
      if (a->menu()) {
        ++popups;
        check(a->menu(), path + " > " + a->text().toStdString());
      }
  };
  check(w.MenuBar(), "bar");
  // The right-hand bar is a corner widget and not an action of the main bar, so the walk above
  // does not reach it.
  if (auto* right = qobject_cast<QMenuBar*>(w.MenuBar()->cornerWidget(Qt::TopRightCorner))) check(right, "right bar");
  // Every window has at least its Help popup; "Number to Test" adds its seven sub-popups.
  EXPECT_GE(popups, 1);
  if (c.bar.find("Number to Test") != std::string::npos) {
    // Nine is "Number to Test" itself, its seven sub-popups and "Help". State 9 also has "Time
    // Period" and reaches ten, hence a lower bound.
    EXPECT_GE(popups, 9);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryState, ScreenMenus, ::testing::ValuesIn(kMenus),
                         [](const auto& tested) { return "State" + std::to_string(tested.param.state); });

TEST(WindowFrames, MainHasSystemMenuAndMinimiseBoxScreensACaptionOnly) {
  AppFixture f;
  const Qt::WindowFlags main = f.Main().Widget()->windowFlags();
  EXPECT_TRUE(main.testFlag(Qt::WindowTitleHint));
  EXPECT_TRUE(main.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(main.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(main.testFlag(Qt::WindowMaximizeButtonHint));
  // One analysis screen and one picker stand for the screens.
  for (int button : {1000, 1004}) {
    ASSERT_TRUE(f.Press(button));
    const QWidget* top = f.Top().Widget();
    const Qt::WindowFlags screen = top->windowFlags();
    EXPECT_TRUE(screen.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(screen.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(screen.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(screen.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(screen.testFlag(Qt::WindowCloseButtonHint));
    // Same fixed size as the window it covers.
    EXPECT_EQ(top->size(), f.Main().Widget()->size());
    // Equal minimum and maximum sizes are what keep the user from resizing a window in Qt.
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    // The rectangles in kScreens lie within this area; the bonus rows, for example, end at x = 632
    // and y = 435.
    EXPECT_EQ(f.Top().ClientWidget()->size(), QSize(638, 440));
    // The next button in the loop belongs to the main window, so this screen has to be closed
    // first.
    ASSERT_TRUE(f.Press(cmd::Exit));
  }
  EXPECT_EQ(f.Main().Widget()->minimumSize(), f.Main().Widget()->maximumSize());
}

}  // namespace
}  // namespace tw

// The data-entry screen opened from the main window through its picker and driven by
// mouse and keys, saving and leaving.
//
// The ring's `slots` shares its name with a Qt keyword macro: the store's header
// comes before any Qt header, and the macro is dropped after them.
#include "data/draw_store.h"
#include "data/history_fixtures.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyses/frequency_analyzer.h"
#include "analyses/skipping_table.h"
#include "data_entry_cases.h"
#include "dated/data_entry_window.h"
#include "dated/surface_checks.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/keys.h"
#include "support/shared_values.h"
#include "support/text_checks.h"

#undef slots

namespace tw {
namespace {

using namespace testing::entry;

using testing::AnyPixel;
using testing::AppFixture;
using testing::ShowsText;

// ---------------------------------------------------------------- the screen

enum class Button { Left, Right };

void ClickAt(AnalyzerWindow& w, int x, int y, Button b) {
  const Qt::MouseButton qb = b == Button::Left ? Qt::LeftButton : Qt::RightButton;
  QWidget* client = w.ClientWidget();
  const QPointF local(x, y);
  QMouseEvent press(QEvent::MouseButtonPress, local, client->mapToGlobal(local), qb, qb, Qt::NoModifier);
  QApplication::sendEvent(client, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, client->mapToGlobal(local), qb, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(client, &release);
}

void ClickNumber(AnalyzerWindow& w, int n, Button b) {
  const ClickPoint p = CentreOf(n);
  ClickAt(w, p.x, p.y, b);
}

// Colour of the left side of number n's selection frame.
Color SelectionColour(const QImage& s, int n) {
  const int c = (n - 1) / 7, r = (n - 1) % 7;
  return PixelOf(s, 41 * c + 47, 39 * r + 159);
}

// A number of a box as the screens write it: right-aligned in three characters and a blank.
std::string BoxText(int n) { return (n < 10 ? "  " : " ") + std::to_string(n) + " "; }

// What a user reads off the screen: the seven boxes, the frames, the validity line.
void ExpectShows(const AnalyzerWindow& w, const DrawRecord& r, const char* what) {
  const QImage& s = w.Surface();
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(ShowsText(s, 41 * k + 6, 77, BoxText(r[k]), Blue)) << what << k;
  EXPECT_TRUE(ShowsText(s, 293, 77, BoxText(r[7]), Yellow)) << what;
  for (int n = 1; n <= 49; ++n) {
    const Color expected = n == r[7] ? Magenta : r.Contains(n, BonusMode::Excluded) ? Red : LightGrey;
    EXPECT_EQ(SelectionColour(s, n), expected) << what << " number " << n;
  }
  const bool valid = EntryInvalidOf(r) == 0;
  if (valid) {
    EXPECT_TRUE(ShowsText(s, 62, 114, "    Data is VALID and CAN be Saved   ", Blue)) << what;
    EXPECT_FALSE(AnyPixel(s, 41, 110, 350, 134, Red)) << what << ": invalid text left behind";
  } else {
    EXPECT_TRUE(ShowsText(s, 65, 114, "Data is INVALID and CAN'T be Saved", Red)) << what;
    EXPECT_FALSE(AnyPixel(s, 41, 110, 350, 134, Blue)) << what << ": valid text left behind";
  }
}

// The main window, the data-entry picker and, over it, the data-entry screen.
struct EntryScreen : AppFixture {
  // `aheadSteps` presses of "1 Draw Ahead" move the pick before proceeding (1: slot 209).
  explicit EntryScreen(int aheadSteps = 0, DrawStore store = EmbeddedStore()) : AppFixture(std::move(store)) {
    EXPECT_TRUE(Press(1006));
    for (int i = 0; i < aheadSteps; ++i) EXPECT_TRUE(Press(cmd::OneDrawAhead));
    EXPECT_TRUE(Press(cmd::Proceed));
  }
  DataEntryWindow& Entry() const {
    auto* w = dynamic_cast<DataEntryWindow*>(&Top());
    EXPECT_NE(w, nullptr);
    return *w;
  }
  void Click(int n, Button b) const {
    ClickNumber(Top(), n, b);
    Settle();
  }
};

QMessageBox* OpenWarning() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

TEST(DataEntryScreen, OpensOnTheNewestDrawAsAValidDraw) {
  EntryScreen f;
  EXPECT_EQ(f.state.ScreenState, 13);
  EXPECT_EQ(f.Entry().Caption(), "Enter New Data");
  EXPECT_EQ(f.Entry().ButtonText(1000), "Save New Data and Exit");
  EXPECT_EQ(f.Entry().ButtonText(1017), "Exit without Saving");
  EXPECT_EQ(f.Entry().Edit().EntryBuffer, kNewest);
  ExpectShows(f.Top(), kNewest, "newest");
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 80, 33, "Wednesday December 25, 1996", Yellow));
}

// The fixed page as the layout places it, read off the opened screen: only pixels the
// refresh never draws over.
TEST(DataEntryScreen, PageShowsFrameInstructionsBoxesAndGrid) {
  EntryScreen f;
  const QImage& s = f.Top().Surface();
  struct Pixel {
    const char* what;
    int x, y;
    Color colour;
  } pixels[] = {
      {"red frame, left", 0, 200, Red},
      {"red frame, left inner edge", 2, 200, Red},
      {"inside the frame", 3, 200, LightGrey},
      {"red frame, right", 637, 200, Red},
      {"red frame, right inner edge", 635, 200, Red},
      {"red frame, top", 300, 2, Red},
      {"red frame, bottom", 300, 437, Red},
      // Instruction boxes: outlines 5 wide centred on columns 355 and 629.
      {"left of the red box", 352, 200, LightGrey},
      {"red box, left", 353, 200, Red},
      {"red box, left inner", 357, 200, Red},
      {"inside the red box", 358, 200, LightGrey},
      {"red box, right", 631, 200, Red},
      {"right of the red box", 632, 200, LightGrey},
      {"red box, top", 500, 156, Red},
      {"red box, bottom", 500, 247, Red},
      {"between the boxes", 500, 251, LightGrey},
      {"magenta box, left", 355, 300, Magenta},
      {"magenta box, top", 500, 255, Magenta},
      {"magenta box, bottom", 500, 346, Magenta},
      // Number boxes: outlines 3 wide on columns 41k and 41k + 37.
      {"first number box, left", 40, 85, Red},
      {"first number box, right", 79, 85, Red},
      {"between number boxes", 80, 85, LightGrey},
      {"sixth number box, right", 284, 85, Red},
      {"bonus box, left", 286, 85, Magenta},
      {"bonus box, right", 325, 85, Magenta},
      {"bonus box, top", 300, 66, Magenta},
      {"bonus box, bottom", 300, 103, Magenta},
      {"right of the bonus box", 327, 85, LightGrey},
      // Grid frames: number 1 from (41, 141) to (78, 176), number 49 six cells on.
      {"frame of 1, left", 40, 158, Navy},
      {"frame of 1, left inner", 42, 158, Navy},
      {"inside the frame of 1", 43, 158, LightGrey},
      {"frame of 1, top", 59, 140, Navy},
      {"frame of 1, right", 79, 158, Navy},
      {"between the frames of 1 and 8", 80, 158, LightGrey},
      {"frame of 7, bottom", 59, 411, Navy},
      {"below the grid", 59, 412, LightGrey},
      {"frame of 49, right", 325, 392, Navy},
      {"right of the grid", 326, 392, LightGrey},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(PixelOf(s, p.x, p.y), p.colour) << p.what;

  struct Line {
    int x, y;
    const char* text;
    Color colour;
  } lines[] = {
      {373, 174, "Use  Left Mouse Button  to  Select  or", Navy},
      {373, 194, "Deselect  Numbers.    Unwanted  Old", Navy},
      {373, 214, "Numbers Should be First Deselected.", Navy},
      {373, 273, "Use  Right  Mouse  Button  to  Select", Navy},
      {373, 293, "New  Bonus  Number.    Deselecting", Navy},
      {373, 313, "Old Bonus Number is  Unnecessary.", Navy},
      {41, 7, "Enter New Data for:", Navy},
  };
  for (const Line& l : lines) EXPECT_TRUE(ShowsText(s, l.x, l.y, l.text, l.colour)) << l.text;
  for (int n = 1; n <= 49; ++n) {
    const int c = (n - 1) / 7, r = (n - 1) % 7;
    EXPECT_TRUE(ShowsText(s, 41 * c + 52, 39 * r + 151, n < 10 ? " " + std::to_string(n) : std::to_string(n), Navy))
        << "number " << n;
  }
}

TEST(DataEntryScreen, OpensOnTheNextDrawAsSevenZeros) {
  EntryScreen f(1);
  EXPECT_EQ(f.state.EntrySlot, 209);
  EXPECT_EQ(f.Entry().Edit().EntryBuffer, kEmpty);
  ExpectShows(f.Top(), kEmpty, "next");
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 80, 33, "Saturday December 28, 1996", Yellow));
}

TEST(DataEntryScreen, DeselectAndSelectThroughTheMouse) {
  EntryScreen f;
  f.Click(13, Button::Left);
  ExpectShows(f.Top(), Rec({0, 9, 11, 34, 38, 42, 41}), "after 13");
  EXPECT_EQ(f.Entry().Edit().EntryInvalid, 1);
  f.Click(20, Button::Left);
  ExpectShows(f.Top(), Rec({9, 11, 20, 34, 38, 42, 41}), "after 20");
  EXPECT_EQ(f.Entry().Edit().EntryInvalid, 0);
}

TEST(DataEntryScreen, ARepaintDoesNotRepeatTheLastClick) {
  EntryScreen f;
  f.Click(13, Button::Left);
  f.Top().Invalidate(Rect{0, 0, 638, 440});
  f.Settle();
  ExpectShows(f.Top(), Rec({0, 9, 11, 34, 38, 42, 41}), "repainted");
}

TEST(DataEntryScreen, RefusedClicksChangeNothingOnScreen) {
  const struct {
    const char* name;
    int deselected;  // a regular number deselected first (0: none), so there is room for another
    int number;
    Button button;
    DrawRecord kept;
  } cases[] = {
      {"seventh selection", 0, 1, Button::Left, kNewest},
      {"left on the bonus", 0, 41, Button::Left, kNewest},
      {"left on the bonus, five picked", 13, 41, Button::Left, Rec({0, 9, 11, 34, 38, 42, 41})},
      {"right on a regular number", 0, 13, Button::Right, kNewest},
      {"right on the bonus", 0, 41, Button::Right, kNewest},
  };
  for (const auto& c : cases) {
    EntryScreen f;
    if (c.deselected) f.Click(c.deselected, Button::Left);
    const QImage before = f.Top().Surface().copy();
    f.Click(c.number, c.button);
    EXPECT_EQ(f.Entry().Edit().EntryBuffer, c.kept) << c.name;
    EXPECT_TRUE(f.Top().Surface() == before) << c.name;
  }
}

TEST(DataEntryScreen, ARightClickMovesTheMagentaFrame) {
  EntryScreen f;
  f.Click(1, Button::Right);
  EXPECT_EQ(SelectionColour(f.Top().Surface(), 41), LightGrey);
  EXPECT_EQ(SelectionColour(f.Top().Surface(), 1), Magenta);
  ExpectShows(f.Top(), Rec({9, 11, 13, 34, 38, 42, 1}), "bonus 1");
  // The moved-away bonus can now be chosen as a regular number.
  f.Click(13, Button::Left);
  f.Click(41, Button::Left);
  ExpectShows(f.Top(), Rec({9, 11, 34, 38, 41, 42, 1}), "41 regular");
}

TEST(DataEntryScreen, ClicksOnTheGuardEdges) {
  const struct {
    int x, y;
    int selected;  // 0: the click is ignored
  } cases[] = {
      {43, 143, 1}, {323, 410, 49}, {42, 200, 0}, {324, 200, 0}, {100, 142, 0}, {100, 411, 0},
  };
  for (const auto& c : cases) {
    EntryScreen f(1);
    const QImage before = f.Top().Surface().copy();
    ClickAt(f.Top(), c.x, c.y, Button::Left);
    ClickAt(f.Top(), c.x, c.y, Button::Right);  // ignored too, or refused as a regular number
    f.Settle();
    const DrawRecord expected = c.selected ? Rec({0, 0, 0, 0, 0, c.selected, 0}) : kEmpty;
    EXPECT_EQ(f.Entry().Edit().EntryBuffer, expected) << c.x << "," << c.y;
    if (!c.selected) EXPECT_TRUE(f.Top().Surface() == before) << c.x << "," << c.y;
    else EXPECT_EQ(SelectionColour(f.Top().Surface(), c.selected), Red);
  }
}

TEST(DataEntryScreen, SaveIsRefusedWhileInvalid) {
  EntryScreen f(1);
  bool hookCalled = false;
  f.app->saveHistory = [&](const DrawStore&) -> std::optional<std::string> {
    hookCalled = true;
    return std::nullopt;
  };
  for (int n : {1, 2, 3, 4, 5, 6}) f.Click(n, Button::Left);  // no bonus yet
  ASSERT_TRUE(f.Press(cmd::SaveAndExit));
  EXPECT_EQ(f.state.ScreenState, 13);
  EXPECT_NE(dynamic_cast<DataEntryWindow*>(&f.Top()), nullptr);
  EXPECT_FALSE(hookCalled);
  EXPECT_EQ(f.state.store.TotalDraws(), 513);
}

TEST(DataEntryScreen, AFullHistorySaysSoAndKeepsTheEdit) {
  EntryScreen f(1, DrawStore(testing::DistinctHistory(32767)));
  bool hookCalled = false;
  f.app->saveHistory = [&](const DrawStore&) -> std::optional<std::string> {
    hookCalled = true;
    return std::nullopt;
  };
  f.Click(45, Button::Right);
  for (int n : {1, 2, 3, 4, 5, 6}) f.Click(n, Button::Left);
  ASSERT_TRUE(f.Press(cmd::SaveAndExit));
  EXPECT_FALSE(hookCalled);
  EXPECT_EQ(f.state.ScreenState, 13);
  ASSERT_NE(dynamic_cast<DataEntryWindow*>(&f.Top()), nullptr);
  EXPECT_EQ(f.Entry().Edit().EntryBuffer, Rec({1, 2, 3, 4, 5, 6, 45}));
  EXPECT_EQ(f.state.store.TotalDraws(), 32767);
  QMessageBox* box = OpenWarning();
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->text().indexOf("32767"), -1) << box->text().toStdString();
  box->close();
  f.Settle();
}

TEST(DataEntryScreen, ExitWithoutSavingDropsTheEdit) {
  EntryScreen f;
  f.Click(13, Button::Left);
  ASSERT_TRUE(f.Press(cmd::ExitSecondLevel));
  EXPECT_EQ(f.state.ScreenState, 7);
  EXPECT_EQ(f.state.store.DrawHistory()[512], kNewest);
  ASSERT_TRUE(f.Press(cmd::Proceed));
  EXPECT_EQ(f.Entry().Edit().EntryBuffer, kNewest);
}

// The seven number boxes of the picker's page.
void ExpectPickerShows(const AnalyzerWindow& picker, const DrawRecord& r) {
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(ShowsText(picker.Surface(), 40 * k + 296, 168, BoxText(r[k]), Blue)) << k;
  EXPECT_TRUE(ShowsText(picker.Surface(), 586, 168, BoxText(r[7]), Yellow));
}

// The index just after n's last appearance up to `lastIndex`, bonus included; 0 when none.
int NextAfterHit(const DrawStore& store, int n, int lastIndex) {
  for (int i = lastIndex; i >= 0; --i)
    if (store.DrawHistory()[static_cast<std::size_t>(i)].Contains(n, BonusMode::Included)) return i + 1;
  return 0;
}

// The skip cell a skip of `s` draws is counted in.
std::size_t SkipCell(int s) { return static_cast<std::size_t>(std::min(s, kSkipCells - 1)); }

// Changes of n's skipping table since Day One between two stores, cell by cell, against `delta`.
void ExpectSkipChange(const DrawStore& before, const DrawStore& after, int n,
                      const std::array<int, kSkipCells>& delta) {
  const SkippingTable was = ComputeSkippingTable(before, n, BonusMode::Included, TimePeriod::SinceDayOne),
                      now = ComputeSkippingTable(after, n, BonusMode::Included, TimePeriod::SinceDayOne);
  EXPECT_EQ(now.SkipScanEnd, after.TotalDraws() - 1);
  for (std::size_t c = 0; c < kSkipCells; ++c)
    EXPECT_EQ(now.SkipCount[c] - was.SkipCount[c], delta[c]) << "number " << n << " skip " << c;
}

TEST(DataEntryScreen, SavingACorrectionUpdatesEveryTableAndScreen) {
  EntryScreen f;
  const DrawStore before = f.state.store;
  std::vector<std::vector<DrawRecord>> written;
  f.app->saveHistory = [&](const DrawStore& saved) -> std::optional<std::string> {
    const std::vector<DrawRecord>& draws = saved.DrawHistory();
    written.push_back(draws);
    return std::nullopt;
  };
  // 9 11 13 34 38 42 / 41 becomes 1 11 13 34 38 42 / 40.
  f.Click(9, Button::Left);
  f.Click(1, Button::Left);
  f.Click(40, Button::Right);
  const DrawRecord corrected = Rec({1, 11, 13, 34, 38, 42, 40});
  ASSERT_TRUE(f.Press(cmd::SaveAndExit));

  // Back on the picker, as "Exit without Saving" leaves.
  EXPECT_EQ(f.state.ScreenState, 7);
  EXPECT_EQ(f.Top().OwnState(), 7);
  EXPECT_TRUE(f.Top().IsMenuItemEnabled(cmd::HelpEntryPicker));
  EXPECT_EQ(f.state.EntrySlot, 208);
  EXPECT_EQ(f.state.CalendarCursor, 512);
  ExpectPickerShows(f.Top(), corrected);

  const DrawStore& s = f.state.store;
  EXPECT_EQ(s.TotalDraws(), 513);
  EXPECT_EQ(s.DrawHistory()[512], corrected);
  EXPECT_EQ(s.RecentDraws(208), corrected);
  EXPECT_EQ(s.Ring().slots[97], corrected);
  EXPECT_TRUE(s.IsConsistent());
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], s.DrawHistory());

  // The frequency counts follow: 9 and 41 lost a draw, 1 and 40 gained one.
  for (int period = 1; period <= 5; ++period) {
    const NumberCounts was = FrequencyHitCount(before, testing::PeriodNumber(period), BonusMode::Included),
                       now = FrequencyHitCount(s, testing::PeriodNumber(period), BonusMode::Included);
    for (int n = 1; n <= 49; ++n) {
      const int delta = (n == 1 || n == 40) - (n == 9 || n == 41);
      EXPECT_EQ(now[n] - was[n], delta) << "period " << period << " number " << n;
    }
  }

  // The skipping table reads the corrected draw: for 1 and 40 the open skip up to the
  // newest draw is closed there, one draw shorter; for 9 and 41 the reverse.
  for (int n : {1, 40, 9, 41, 11}) {
    std::array<int, kSkipCells> delta{};
    const int next = NextAfterHit(before, n, 511);
    if (n == 1 || n == 40) {
      --delta[SkipCell(513 - next)];
      ++delta[SkipCell(512 - next)];
    } else if (n == 9 || n == 41) {
      --delta[SkipCell(512 - next)];
      ++delta[SkipCell(513 - next)];
    }
    ExpectSkipChange(before, s, n, delta);
  }

  // Opened again, the screen starts from the stored draw.
  ASSERT_TRUE(f.Press(cmd::Proceed));
  EXPECT_EQ(f.Entry().Edit().EntryBuffer, corrected);
  ExpectShows(f.Top(), corrected, "reopened");
}

TEST(DataEntryScreen, SavingANewDrawAppendsItEverywhere) {
  EntryScreen f(1);
  const DrawStore before = f.state.store;
  f.Click(45, Button::Right);
  for (int n : {30, 2, 17, 8, 49, 23}) f.Click(n, Button::Left);
  const DrawRecord added = Rec({2, 8, 17, 23, 30, 49, 45});
  EXPECT_EQ(f.Entry().Edit().EntryBuffer, added);
  ASSERT_TRUE(f.Press(cmd::SaveAndExit));

  EXPECT_EQ(f.state.ScreenState, 7);
  EXPECT_EQ(f.Top().OwnState(), 7);
  // The pick stays on the same draw, now the newest one.
  EXPECT_EQ(f.state.EntrySlot, 208);
  EXPECT_EQ(f.state.CalendarCursor, 513);
  EXPECT_EQ(f.state.PickedDateText, "Saturday December 28, 1996");
  ExpectPickerShows(f.Top(), added);

  const DrawStore& s = f.state.store;
  EXPECT_EQ(s.TotalDraws(), 514);
  ASSERT_EQ(s.DrawHistory().size(), 514u);
  EXPECT_EQ(s.DrawHistory()[513], added);
  EXPECT_EQ(s.RecentDraws(208), added);
  EXPECT_EQ(s.RecentDraws(207), kNewest);
  EXPECT_EQ(s.RecentDraws(209), kEmpty);
  EXPECT_EQ(s.RingPosition(), 98);
  EXPECT_EQ(s.Ring().slots[98], added);
  EXPECT_TRUE(s.IsConsistent());

  // Past 2 years now ends with the new draw and no longer holds draw 306.
  const DrawRecord dropped = before.DrawHistory()[305];
  const NumberCounts was = FrequencyHitCount(before, TimePeriod::PastTwoYears, BonusMode::Included),
                     now = FrequencyHitCount(s, TimePeriod::PastTwoYears, BonusMode::Included);
  for (int n = 1; n <= 49; ++n)
    EXPECT_EQ(now[n] - was[n],
              int(added.Contains(n, BonusMode::Included)) - int(dropped.Contains(n, BonusMode::Included)))
        << n;

  // The skipping table reaches the new draw: a number drawn in it closes its open skip
  // there; any other number's open skip grows by one draw.
  for (int n = 1; n <= 49; ++n) {
    std::array<int, kSkipCells> delta{};
    const int next = NextAfterHit(before, n, 512);
    if (next < 513) --delta[SkipCell(513 - next)];
    ++delta[SkipCell(added.Contains(n, BonusMode::Included) ? 513 - next : 514 - next)];
    ExpectSkipChange(before, s, n, delta);
  }

  // "1 Draw Ahead" reaches the empty next slot again, one draw later.
  ASSERT_TRUE(f.Press(cmd::OneDrawAhead));
  EXPECT_EQ(f.state.EntrySlot, 209);
  EXPECT_EQ(f.state.PickedDateText, "Wednesday January  1, 1997");

  // The frequency-chart picker starts at the new newest draw.
  ASSERT_TRUE(f.Press(cmd::Exit));
  ASSERT_TRUE(f.Press(1004));
  EXPECT_EQ(f.state.CalendarCursor, 513);
  ExpectPickerShows(f.Top(), added);
}

// A draw entered on the built-in history: the main window and the About box say that
// most of the draws are still the samples. The main window says so at once, under the
// picker (which a user may have dragged aside), not only once it is uncovered.
TEST(DataEntryScreen, ANewDrawOnTheBuiltInHistoryIsCountedApartFromTheSamples) {
  EntryScreen f(1);
  f.Click(45, Button::Right);
  for (int n : {30, 2, 17, 8, 49, 23}) f.Click(n, Button::Left);
  ASSERT_TRUE(f.Press(cmd::SaveAndExit));
  const std::string line = "513 built-in sample draws and 1 of your own";
  QImage probe = NewSurface();
  RasterCanvas dc(probe);
  const int x = 320 - dc.TextWidth(line.data(), static_cast<int>(line.size())) / 2;
  ASSERT_EQ(f.state.ScreenState, 7);
  EXPECT_TRUE(testing::ShowsText(f.Main().Surface(), x, 176, line, Navy));

  ASSERT_TRUE(f.Press(cmd::Exit));
  ASSERT_EQ(f.state.ScreenState, 0);
  EXPECT_TRUE(testing::ShowsText(f.Main().Surface(), x, 176, line, Navy));

  ASSERT_TRUE(f.Choose(cmd::About));
  QDialog* about = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) about = d;
  ASSERT_NE(about, nullptr);
  bool said = false;
  for (const QLabel* l : about->findChildren<QLabel*>())
    said = said || QString(l->text()).replace('\n', ' ').toStdString() == line;
  EXPECT_TRUE(said);
  about->close();
  f.Settle();
}

TEST(DataEntryScreen, AFailedSaveKeepsTheEditAndChangesNothing) {
  EntryScreen f(1);
  const DrawStore before = f.state.store;
  int calls = 0;
  f.app->saveHistory = [&](const DrawStore& saved) -> std::optional<std::string> {
    const std::vector<DrawRecord>& draws = saved.DrawHistory();
    ++calls;
    EXPECT_EQ(draws.size(), 514u);
    return std::string("/nowhere/draws.csv: No space left on device");
  };
  f.Click(45, Button::Right);
  for (int n : {1, 2, 3, 4, 5, 6}) f.Click(n, Button::Left);
  const DrawRecord edit = Rec({1, 2, 3, 4, 5, 6, 45});
  ASSERT_TRUE(f.Press(cmd::SaveAndExit));

  EXPECT_EQ(calls, 1);
  EXPECT_EQ(f.state.ScreenState, 13);
  ASSERT_NE(dynamic_cast<DataEntryWindow*>(&f.Top()), nullptr);
  EXPECT_EQ(f.Entry().Edit().EntryBuffer, edit);
  ExpectShows(f.Top(), edit, "after the failure");
  EXPECT_EQ(f.state.EntrySlot, 209);
  EXPECT_EQ(f.state.store.DrawHistory(), before.DrawHistory());
  EXPECT_EQ(f.state.store.TotalDraws(), 513);
  EXPECT_EQ(f.state.store.RecentDraws(209), kEmpty);

  QMessageBox* box = OpenWarning();
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->text().indexOf("No space left on device"), -1);
  box->close();
  f.Settle();

  // Once the write works, the same edit is saved.
  f.app->saveHistory = [](const DrawStore&) -> std::optional<std::string> { return std::nullopt; };
  ASSERT_TRUE(f.Press(cmd::SaveAndExit));
  EXPECT_EQ(f.state.ScreenState, 7);
  EXPECT_EQ(f.state.store.DrawHistory().back(), edit);
}

}  // namespace
}  // namespace tw

// ---------------------------------------------------------------- keyboard

namespace tw {
namespace {

void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { ASSERT_TRUE(testing::PressFocused(key, mods)); }

// Number n's grid frame (3 pixels wide, centred on 41c + 41 .. 41c + 78 and
// 39r + 141 .. 39r + 176): one pixel in the middle of each of its four sides.
std::vector<std::pair<int, int>> GridFrameSides(int n) {
  const int c = (n - 1) / 7, r = (n - 1) % 7;
  return {{41 * c + 41, 39 * r + 158},
          {41 * c + 78, 39 * r + 158},
          {41 * c + 59, 39 * r + 141},
          {41 * c + 59, 39 * r + 176}};
}
bool FrameIs(const QImage& s, int n, Color c) {
  for (auto [x, y] : GridFrameSides(n))
    if (s.pixel(x, y) != qRgb(c.r, c.g, c.b)) return false;
  return true;
}

TEST(DataEntryKeyboard, TheGridHasTheFocusAndNoCursorUntilAKeyIsPressed) {
  EntryScreen f(1);
  EXPECT_EQ(QApplication::focusWidget(), f.Entry().ClientWidget());
  EXPECT_FALSE(f.Entry().Cursor().shown);
  // Mouse use alone never shows it: every grid frame stays Navy.
  f.Click(20, Button::Left);
  f.Click(30, Button::Right);
  for (int n = 1; n <= 49; ++n) EXPECT_TRUE(FrameIs(f.Top().Surface(), n, Navy)) << n;
  EXPECT_FALSE(AnyPixel(f.Top().Surface(), 0, 0, 638, 440, Green));
}

struct CursorCase {
  std::vector<Qt::Key> keys;
  int number;  // under the cursor afterwards
};

TEST(DataEntryKeyboard, ArrowsMoveTheCursorCellByCellAndStopAtTheEdges) {
  const std::vector<CursorCase> cases = {
      {{Qt::Key_Right}, 1},  // the first key only shows the cursor where it stands
      {{Qt::Key_Right, Qt::Key_Right}, 8},
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 3},
      {{Qt::Key_Left, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up}, 1},
      {std::vector<Qt::Key>(9, Qt::Key_Down), 7},
      {std::vector<Qt::Key>(9, Qt::Key_Right), 43},
      {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}, 8},
  };
  for (const CursorCase& c : cases) {
    EntryScreen f(1);
    for (Qt::Key k : c.keys) Key(k);
    const GridCursor& cur = f.Entry().Cursor();
    EXPECT_TRUE(cur.shown);
    EXPECT_EQ(7 * cur.cell.column + cur.cell.row + 1, c.number);
    // Drawn in Green on that cell's grid frame only; every other frame stays Navy.
    for (int n = 1; n <= 49; ++n) EXPECT_TRUE(FrameIs(f.Top().Surface(), n, n == c.number ? Green : Navy)) << n;
  }
}

TEST(DataEntryKeyboard, SpaceAndShiftSpaceActAsLeftAndRightClicksOnTheCursorsCell) {
  const DrawRecord expected = Rec({0, 0, 0, 0, 1, 9, 16});
  DrawRecord byMouse;
  {
    // 1, 2 and 9 selected, 2 deselected again; bonus 16.
    EntryScreen mouse(1);
    for (auto [n, b] : std::vector<std::pair<int, Button>>{
             {1, Button::Left}, {2, Button::Left}, {9, Button::Left}, {2, Button::Left}, {16, Button::Right}})
      mouse.Click(n, b);
    byMouse = mouse.Entry().Edit().EntryBuffer;
  }
  EntryScreen keys(1);
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left,
                    Qt::Key_Space, Qt::Key_Right, Qt::Key_Right})
    Key(k);
  Key(Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(byMouse, expected);
  EXPECT_EQ(keys.Entry().Edit().EntryBuffer, expected);
  ExpectShows(keys.Top(), expected, "by keyboard");
  // The cursor stays drawn through a repaint of the whole screen.
  keys.Top().Invalidate(Rect{0, 0, 638, 440});
  keys.Top().PaintNow();
  EXPECT_TRUE(FrameIs(keys.Top().Surface(), 16, Green));
}

}  // namespace
}  // namespace tw

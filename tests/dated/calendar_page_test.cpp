#include "dated/calendar_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "data/history_csv.h"
#include "dated/surface_checks.h"
#include "draw/raster_canvas.h"

namespace tw {
namespace {

using testing::CellFramedRed;
using testing::RedCells;
using testing::SameRegion;
using testing::ShowsText;

const DrawStore& Store() {
  static const DrawStore store = EmbeddedStore();
  return store;
}

constexpr PickerKind kFrequency = PickerKind::FrequencyChart;
constexpr PickerKind kEntry = PickerKind::DataEntry;
constexpr PickerKind kTrend = PickerKind::TrendGraph;

QImage PaintedPage(PickerKind kind, int cursor, int slot) {
  QImage surface = NewSurface();
  RasterCanvas dc(surface);
  PaintCalendarPage(dc, kind);
  DrawCalendarView(dc, ComputeCalendarView(kind, cursor, slot, Store()));
  return surface;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct PageCase {
  const char* what;
  PickerKind kind;
  int cursor, slot;
  const char* date;
  std::array<int, 7> numbers;
  int row, column;  // the framed cell
  int promptX;
  const char* prompt;
};

const PageCase kPages[] = {
    {"frequency picker opens on the newest draw",
     kFrequency,
     512,
     0,
     "Wednesday December 25, 1996",
     {9, 11, 13, 34, 38, 42, 41},
     4,
     4,
     330,
     "Select End-Date for the Chart using Calendar"},
    {"trend picker opens on Day One",
     kTrend,
     0,
     0,
     "Wednesday January 29, 1992",
     {3, 4, 18, 41, 42, 45, 35},
     5,
     4,
     324,
     "Select Start-Date for the Graph using Calendar"},
    {"entry picker on the next draw shows zeros",
     kEntry,
     513,
     209,
     "Saturday December 28, 1996",
     {0, 0, 0, 0, 0, 0, 0},
     4,
     7,
     350,
     "Please use Calendar to Select the Date"},
    {"entry picker on the oldest recent slot reads that slot",
     kEntry,
     305,
     1,
     "Saturday December 31, 1994",
     {17, 30, 33, 35, 37, 45, 47},
     5,
     7,
     350,
     "Please use Calendar to Select the Date"},
    {"frequency picker one draw back",
     kFrequency,
     511,
     0,
     "Saturday December 21, 1996",
     {2, 10, 12, 13, 40, 48, 36},
     3,
     7,
     330,
     "Select End-Date for the Chart using Calendar"},
    {"trend picker on the newest draw",
     kTrend,
     512,
     0,
     "Wednesday December 25, 1996",
     {9, 11, 13, 34, 38, 42, 41},
     4,
     4,
     324,
     "Select Start-Date for the Graph using Calendar"},
};

TEST(CalendarPage, ShowsThePickedDrawDateAndNumbers) {
  for (const PageCase& p : kPages) {
    SCOPED_TRACE(p.what);
    const CalendarView view = ComputeCalendarView(p.kind, p.cursor, p.slot, Store());
    EXPECT_EQ(view.PickedDateText, p.date);

    const QImage page = PaintedPage(p.kind, p.cursor, p.slot);
    const std::string date = p.date;
    const int pad = (51 - static_cast<int>(date.size())) / 2;  // centred to 50: 50 or 51 long
    EXPECT_TRUE(ShowsText(page, 320, 96, Blanks(pad) + date, Yellow));
    for (int y = 96; y < 112; ++y) EXPECT_EQ(PixelOf(page, 631, y), Magenta) << "date line over the frame";
    EXPECT_TRUE(ShowsText(page, p.promptX, 276, p.prompt, Navy));
    EXPECT_TRUE(ShowsText(page, 360, 60, "Tidewell 'Lotto 6/49' Numbers Drawn on:", Navy));

    for (int k = 1; k <= 6; ++k) {
      const int n = p.numbers[static_cast<std::size_t>(k - 1)];
      const std::string shown = n < 10 ? "  " + std::to_string(n) + " " : " " + std::to_string(n) + " ";
      EXPECT_TRUE(ShowsText(page, 40 * k + 296, 168, shown, Blue)) << "number " << k;
    }
    const int bonus = p.numbers[6];
    EXPECT_TRUE(ShowsText(page, 586, 168,
                          bonus < 10 ? "  " + std::to_string(bonus) + " " : " " + std::to_string(bonus) + " ", Yellow));

    EXPECT_TRUE(CellFramedRed(page, p.row, p.column));
    EXPECT_EQ(RedCells(page), (std::vector<std::pair<int, int>>{{p.row, p.column}}));
  }
}

TEST(CalendarPage, SpanTextCountsTheDrawsUpToThePick) {
  EXPECT_EQ(ComputeCalendarView(kFrequency, 512, 0, Store()).PickedSpanText,
            "Wednesday December 25, 1996   (513 Draws)");
  EXPECT_EQ(ComputeCalendarView(kTrend, 0, 0, Store()).PickedSpanText, "Wednesday January 29, 1992    (1 Draw)");
}

TEST(CalendarPage, DecemberNinetySixGrid) {
  const QImage page = PaintedPage(kFrequency, 512, 0);
  EXPECT_TRUE(ShowsText(page, 82, 24, Blanks(8) + "December  1996" + Blanks(8), Black));
  // Day numbers inside their frames; blank cells cover as much as a day does.
  EXPECT_TRUE(ShowsText(page, 40 * 4 - 12, 36 * 4 + 60, " 25", Black));
  EXPECT_TRUE(ShowsText(page, 40 * 1 - 12, 36 * 1 + 60, "  1", Black));  // a Sunday
  EXPECT_TRUE(ShowsText(page, 40 * 3 - 12, 36 * 5 + 60, " 31", Black));
  EXPECT_TRUE(ShowsText(page, 40 * 4 - 12, 36 * 5 + 60, Blanks(3), Black));
  // Blue grid lines run unbroken past the blank cells of rows 5 and 6.
  for (int k = 1; k <= 6; ++k)
    for (int y = 51; y < 300; ++y) ASSERT_EQ(PixelOf(page, 40 * k + 20, y), Blue) << "line " << k << " y " << y;
  const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int k = 0; k <= 6; ++k) EXPECT_TRUE(ShowsText(page, 40 * k + 27, 60, days[k], Yellow)) << days[k];
}

// A refresh over an earlier pick must leave the page exactly as a fresh paint of
// the new pick: no day number, frame or digit of the old one may survive.
TEST(CalendarPage, RefreshOverAnOldPickLeavesNothingOfIt) {
  struct Step {
    int cursor;
    const char* why;
  };
  const Step steps[] = {
      {508, "same month, another day"},
      {0, "January 1992: five rows"},
      {9, "February 1992: row 6 blank"},
      {305, "December 1994: 31 days over six rows"},
      {97, "January 1993"},
      {512, "back to December 1996"},
  };
  QImage surface = PaintedPage(kFrequency, 512, 0);
  RasterCanvas dc(surface);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.why);
    DrawCalendarView(dc, ComputeCalendarView(kFrequency, s.cursor, 0, Store()));
    EXPECT_TRUE(SameRegion(surface, PaintedPage(kFrequency, s.cursor, 0), 0, 0, kClientWidth, kClientHeight));
    EXPECT_EQ(RedCells(surface).size(), 1u);
  }
}

// Where a refreshed text shows: `band` rows of the page painted on a white surface,
// so the opaque cells that wipe what was there show as well as the glyphs.
struct Extent {
  int coverRight = -1;  // last column the text's cells paint
  int inkRight = -1;    // last column with a glyph pixel
};

Extent TextExtent(const QImage& onWhite, int top, int bottom, int left, int right) {
  Extent e;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const Color c = PixelOf(onWhite, x, y);
      if (c != White) e.coverRight = std::max(e.coverRight, x);
      if (c != White && c != LightGrey) e.inkRight = std::max(e.inkRight, x);
    }
  return e;
}

// The date line and the month heading differ in length from pick to pick; a refresh
// must wipe the longest one left by any earlier pick, wherever the user jumps from.
TEST(CalendarPage, EveryDateAndHeadingWipesAnyEarlierOne) {
  struct Band {
    const char* what;
    int top, bottom, left, right;
  };
  const Band bands[] = {
      {"date line", 96, 112, 320, 631},
      {"month heading", 24, 40, 82, 299},
  };
  for (const Band& b : bands) {
    SCOPED_TRACE(b.what);
    int widestInk = -1, narrowestCover = kClientWidth;
    for (int cursor = 0; cursor <= Store().TotalDraws(); ++cursor) {
      QImage surface = NewSurface();
      surface.fill(QColor(255, 255, 255));
      RasterCanvas dc(surface);
      DrawCalendarView(dc, ComputeCalendarView(kFrequency, cursor, 0, Store()));
      const Extent e = TextExtent(surface, b.top, b.bottom, b.left, b.right);
      widestInk = std::max(widestInk, e.inkRight);
      narrowestCover = std::min(narrowestCover, e.coverRight);
    }
    EXPECT_LE(widestInk, narrowestCover) << "ink up to " << widestInk << ", some text covers only to "
                                         << narrowestCover;
  }
}

}  // namespace
}  // namespace tw

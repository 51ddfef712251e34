#include "analyses/skipping_table.h"

#include "data/bonus_mode.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {
constexpr int kNumberX = 610;
constexpr int kBorderInsideRight = 635;  // the 3-pixel border covers columns 635..637

void CountSkip(std::array<std::int16_t, kSkipCells>& count, int s) {
  ++count[static_cast<std::size_t>(s < kSkipCells - 1 ? s : kSkipCells - 1)];
}
}  // namespace

int SkipPeriodLength(TimePeriod timePeriod, int skipScanEnd) {
  if (IsRecentPeriod(timePeriod)) return PeriodDrawCount[static_cast<std::size_t>(PeriodIndex(timePeriod))];
  if (timePeriod == TimePeriod::SinceDayOne) return skipScanEnd;
  return 0;
}

SkippingTable ComputeSkippingTable(const DrawStore& store, int testedNumber, BonusMode bonusMode,
                                   TimePeriod timePeriod) {
  SkippingTable t;
  t.TestedNumber = static_cast<std::int16_t>(testedNumber);
  t.bonusMode = bonusMode;
  t.timePeriod = timePeriod;

  const std::vector<DrawRecord>& history = store.DrawHistory();
  t.FirstDate = store.DateOfDraw(0);
  // The scan ends at the newest draw held, so draws entered later are counted too.
  t.SkipScanEnd = static_cast<int>(history.size()) - 1;
  t.PeriodLength = SkipPeriodLength(timePeriod, t.SkipScanEnd);
  const int mode = CountedNumbers(bonusMode);

  int nextAfterHit = 0;
  for (int i = 0; i <= t.SkipScanEnd; ++i) {
    const DrawRecord& r = history[static_cast<std::size_t>(i)];
    for (int k = 1; k <= mode; ++k) {
      if (r[k] != testedNumber) continue;
      const int s = i - nextAfterHit;
      nextAfterHit = i + 1;
      // A skip counts when it closes inside the period, at its full length.
      if (i > t.SkipScanEnd - t.PeriodLength) CountSkip(t.SkipCount, s);
    }
  }
  // The draws since the last appearance, counted in every period.
  if (nextAfterHit < t.SkipScanEnd + 1) CountSkip(t.SkipCount, t.SkipScanEnd + 1 - nextAfterHit);
  return t;
}

std::string SkippingPeriodCaption(TimePeriod timePeriod, const DrawDate& firstDate) {
  switch (timePeriod) {
    case TimePeriod::PastTwoYears: return "  Past 2 Years - 208 draws        ";
    case TimePeriod::PastYear: return "     Past Year - 104 draws          ";
    case TimePeriod::PastSixMonths: return "  Past 6 Months - 52 draws        ";
    case TimePeriod::PastThreeMonths: return "  Past 3 Months - 26 draws        ";
    case TimePeriod::PastSixWeeks: return "  Past 6 Weeks - 12 draws         ";
    case TimePeriod::SinceDayOne: return "  Draws since " + MonthDayYearText(firstDate);
    default: return {};
  }
}

std::string SkippingNumberText(int number) { return RightAligned(number, 2) + "  "; }

void PaintSkippingFixed(Canvas& dc) {
  dc.SetBkColor(LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Red);
  // Headings in Black, the colour a fresh context writes in; set here so the table
  // looks the same on a context that has already been written on.
  dc.SetTextColor(Black);
  for (int i = 0; i <= 9; ++i) {
    Text(dc, 40 * i + 156, 40, std::to_string(i));
    if (i == 0) continue;
    Text(dc, 111, 30 * i + 70, RightAligned(10 * i, 2));
    DrawLine(dc, 102, 30 * i + 63, 536, 30 * i + 63, PenStyle::Solid, 2, Blue);
    DrawLine(dc, 40 * i + 139, 36, 40 * i + 139, 360, PenStyle::Solid, 2, Blue);
  }
  DrawLine(dc, 98, 32, 539, 32, PenStyle::Solid, 5, Red);
  DrawLine(dc, 98, 62, 539, 62, PenStyle::Solid, 5, Red);
  DrawLine(dc, 98, 363, 539, 363, PenStyle::Solid, 5, Red);
  DrawLine(dc, 98, 35, 98, 363, PenStyle::Solid, 5, Red);
  DrawLine(dc, 138, 35, 138, 363, PenStyle::Solid, 5, Red);
  DrawLine(dc, 539, 35, 539, 363, PenStyle::Solid, 5, Red);
  dc.SetTextColor(Navy);
  Text(dc, 500, 7, "Tested Number:");
  Text(dc, 235, 372, "Bonus Numbers:");
}

void PaintSkippingState(Canvas& dc, const SkippingTable& t) {
  dc.SetBkColor(LightGrey);
  dc.SetTextColor(Yellow);
  // The trailing blanks only wipe; where the font's blanks are wide they would cut
  // into the border on the right, so only those that fit inside it are written.
  std::string number = SkippingNumberText(t.TestedNumber);
  while (number.size() > 2 && number.back() == ' ' &&
         kNumberX + dc.TextWidth(number.data(), static_cast<int>(number.size())) > kBorderInsideRight)
    number.pop_back();
  Text(dc, kNumberX, 7, number);
  Text(dc, 350, 372, BonusModeText(t.bonusMode));
  dc.SetTextColor(Purple);
  for (int r = 0; r <= 9; ++r) {
    for (int c = 0; c <= 9; ++c) {
      const Rect wipe = SkipCellWipe(r, c);
      DrawFilledBox(dc, wipe.left, wipe.top, wipe.right, wipe.bottom, 1, LightGrey);
      const int count = t.SkipCount[static_cast<std::size_t>(10 * r + c)];
      if (count > 0) Text(dc, SkipCellTextX(c), SkipCellTextY(r), RightAligned(count, 3));
    }
  }
  dc.SetTextColor(Blue);
  Text(dc, 200, 7, std::string(10, ' '));  // wipes a draw count an earlier refresh left
  std::string caption = SkippingPeriodCaption(t.timePeriod, t.FirstDate);
  if (t.timePeriod == TimePeriod::SinceDayOne) {
    // A first date written shorter than Day One's still covers what an earlier caption left.
    const std::string dayOne = SkippingPeriodCaption(TimePeriod::SinceDayOne, DrawDateOf(0));
    while (dc.TextWidth(caption.data(), static_cast<int>(caption.size())) <
           dc.TextWidth(dayOne.data(), static_cast<int>(dayOne.size())))
      caption.push_back(' ');
  }
  Text(dc, 240, 7, caption);
  if (t.timePeriod == TimePeriod::SinceDayOne) {
    dc.SetTextColor(Yellow);
    Text(dc, 200, 7, std::to_string(t.SkipScanEnd + 1));
  }
}

FigureTable SkippingFigures(const SkippingTable& t) {
  FigureTable f{{"figure", "skipped", "times"}, {}};
  f.Add("draws", {std::to_string(t.PeriodLength)});
  f.Add("number", {std::to_string(t.TestedNumber)});
  for (int s = 0; s < kSkipCells; ++s)
    f.Add("skip", {std::to_string(s), std::to_string(t.SkipCount[static_cast<std::size_t>(s)])});
  return f;
}

}  // namespace tw

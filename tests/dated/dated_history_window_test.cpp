// A history with dates of its own: every date a screen shows is the draw's own,
// driven through the real buttons and menus of the running program.
#include <gtest/gtest.h>

#include <QDate>
#include <string>

#include "resources/command_ids.h"
#include "data/history_fixtures.h"
#include "dated/data_entry.h"
#include "dated/surface_checks.h"
#include "support/app_fixture.h"

namespace tw {
namespace {

using testing::AppFixture;
using testing::RedCells;
using testing::ShowsText;

using Cells = std::vector<std::pair<int, int>>;

constexpr int kOpenFrequencyPicker = 1004;
constexpr int kOpenEntryPicker = 1006;
constexpr int kOpenTrendPicker = 1007;
constexpr int kOpenSkippingTable = 1008;
constexpr int kSinceDayOne = 106;

// 300 weekly draws from Saturday June 12, 1982 (the last on Saturday March 5, 1988).
DrawStore Weekly() {
  // Day numbers count from January 1, 1970, which is day 0.
  std::vector<DayNumber> days;
  // The last draw lies 299 * 7 = 2093 days after the first.
  for (int i = 0; i < 300; ++i)
    days.push_back(static_cast<DayNumber>(QDate(1970, 1, 1).daysTo(QDate(1982, 6, 12).addDays(7 * i))));
  return DrawStore(testing::DistinctHistory(300), days);
}

// Adds a space on both sides at a time, so the result can be one over the width: the 11 characters
// of "March  1988" come out as 31, not 30.
std::string Centred(const std::string& s, std::size_t width) {
  std::string out = s;
  while (out.size() < width) out = " " + out + " ";
  return out;
}

// Compares the first 30 characters of the centred date, for the first draw 14 spaces and "Saturday
// June 12"; the year is checked through the month heading. The red cells must match exactly, so an
// extra one fails too.
bool ShowsPick(const AnalyzerWindow& picker, const std::string& date, const std::string& month, Cells framed) {
  const QImage& s = picker.Surface();
  return ShowsText(s, 320, 96, Centred(date, 50).substr(0, 30), Yellow) &&
         ShowsText(s, 82, 24, Centred(month, 30), Black) && RedCells(s) == framed;
}

TEST(DatedHistory, PickersShowEachDrawsOwnDateAndMonth) {
  AppFixture f(Weekly());
  ASSERT_TRUE(f.Press(kOpenTrendPicker));
  // June 1, 1982 was a Tuesday: the 12th is in the second week's Saturday column.
  EXPECT_EQ(f.state.PickedDateText, "Saturday June 12, 1982");
  // The count starts after 30 characters: the 22 of this date are followed by 8 spaces.
  EXPECT_EQ(f.state.PickedSpanText, "Saturday June 12, 1982        (1 Draw)");
  EXPECT_TRUE(ShowsPick(f.Top(), "Saturday June 12, 1982", "June  1982", {{2, 7}}));
  ASSERT_TRUE(f.Press(cmd::OneDrawAhead));
  EXPECT_TRUE(ShowsPick(f.Top(), "Saturday June 19, 1982", "June  1982", {{3, 7}}));
  // From index 1 to 101, which is 700 days later.
  ASSERT_TRUE(f.Choose(cmd::GoForwardFirst));  // 100 draws on
  EXPECT_TRUE(ShowsPick(f.Top(), "Saturday May 19, 1984", "May  1984", {{3, 7}}));
  ASSERT_TRUE(f.Press(cmd::Exit));

  ASSERT_TRUE(f.Press(kOpenFrequencyPicker));
  // March 1, 1988 was a Tuesday.
  EXPECT_TRUE(ShowsPick(f.Top(), "Saturday March  5, 1988", "March  1988", {{1, 7}}));
  EXPECT_EQ(f.state.PickedSpanText, "Saturday March  5, 1988       (300 Draws)");
}

TEST(DatedHistory, ChartsNameTheFirstAndPickedDrawsDates) {
  AppFixture f(Weekly());
  ASSERT_TRUE(f.Press(kOpenFrequencyPicker));
  ASSERT_TRUE(f.Press(cmd::Proceed));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 51, 395, "Saturday June 12, 1982", Blue));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 51, 415, "Saturday March  5, 1988       (300 Draws)", Blue));
  // The chart closes first and then its picker, before another picker is opened.
  ASSERT_TRUE(f.Press(cmd::ExitSecondLevel));
  ASSERT_TRUE(f.Press(cmd::Exit));

  ASSERT_TRUE(f.Press(kOpenTrendPicker));
  // Off the first draw, the picked date differs from the first draw's, so a graph showing the
  // wrong one would fail.
  ASSERT_TRUE(f.Press(cmd::OneDrawAhead));
  ASSERT_TRUE(f.Press(cmd::Proceed));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 140, 5, "Saturday June 19, 1982", Purple, 15));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 140, 20, "Saturday  March  5, 1988", Purple, 15));
  ASSERT_TRUE(f.Press(cmd::ExitSecondLevel));
  ASSERT_TRUE(f.Press(cmd::Exit));

  ASSERT_TRUE(f.Press(kOpenSkippingTable));
  ASSERT_TRUE(f.Choose(kSinceDayOne));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 240, 7, "  Draws since June 12, 1982", Blue));
}

// The 300 dates end on March 5, so the later dates wanted here must follow from the weekly
// spacing.
TEST(DatedHistory, TheNextDrawKeepsTheWeeklyRhythm) {
  AppFixture f(Weekly());
  ASSERT_TRUE(f.Press(kOpenEntryPicker));
  ASSERT_TRUE(f.Press(cmd::OneDrawAhead));
  EXPECT_EQ(f.state.EntrySlot, kNextSlot);
  EXPECT_TRUE(ShowsPick(f.Top(), "Saturday March 12, 1988", "March  1988", {{2, 7}}));
  ASSERT_TRUE(f.Press(cmd::Proceed));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 80, 33, "Saturday March 12, 1988", Yellow));

  // Saved, the draw keeps that date and the next one is a week later again.
  const std::optional<DrawStore> saved = StoreWithEntry(f.state.store, kNextSlot, testing::Record(1, 2, 3, 4, 5, 6, 7));
  // Ends the test on an empty result, since the lines below read through the optional.
  ASSERT_TRUE(saved.has_value());
  // Indexes count from 0: 300 is the saved draw, the 301st, and 301 is one past the end of the new
  // store.
  EXPECT_EQ(LongDateText(saved->DateOfDraw(300)), "Saturday March 12, 1988");
  EXPECT_EQ(LongDateText(saved->DateOfDraw(301)), "Saturday March 19, 1988");
}

}  // namespace
}  // namespace tw

// Histories of a real lottery's length (3,828 draws, June 12, 1982 to September 26,
// 2020) and of the most draws a history holds (32,767), on every screen: the pickers
// to both ends, the 600-draw trend window, "Since Day One", data entry at the end.
// Expected dates come from Qt's calendar, not from the program's.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <string>

#include "data/history_fixtures.h"
#include "resources/command_ids.h"
#include "resources/screen_state.h"
#include "support/app_fixture.h"
#include "support/text_checks.h"
#include "support/shared_values.h"

namespace tw {
namespace {

using testing::AppFixture;
using testing::ShowsText;

// Weekly on Saturdays for `weekly` draws from `first`, then Wednesdays and Saturdays.
std::vector<QDate> Schedule(int count, QDate first, int weekly) {
  std::vector<QDate> dates;
  QDate d = first;
  for (int i = 0; i < count; ++i) {
    dates.push_back(d);
    d = d.addDays(i + 1 < weekly ? 7 : (d.dayOfWeek() == 6 ? 4 : 3));
  }
  return dates;
}

struct Size {
  const char* name;
  int draws;
  int weekly;        // draws before the second weekly draw began
  const char* span;  // the line under the emblem
};

const Size kSizes[] = {
    {"Real", 3828, 170, "3828 draws, June 12, 1982 to September 26, 2020"},
    {"Largest", 32767, 170, "32767 draws, June 12, 1982 to January 19, 2298"},
};

// "Saturday June 12, 1982": the day right-aligned in two characters.
std::string Long(const QDate& d, bool wide = false) {
  const std::string day = d.day() < 10 ? " " + std::to_string(d.day()) : std::to_string(d.day());
  return QLocale::c().toString(d, "dddd").toStdString() + (wide ? "  " : " ") +
         QLocale::c().toString(d, "MMMM").toStdString() + " " + day + ", " + std::to_string(d.year());
}

std::string Centred(const std::string& date) {
  return std::string(static_cast<std::size_t>((51 - date.size()) / 2), ' ') + date;
}

class LargeHistory : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    dates_ = Schedule(GetParam().draws, QDate(1982, 6, 12), GetParam().weekly);
    std::vector<DayNumber> days;
    for (const QDate& d : dates_) days.push_back(static_cast<DayNumber>(QDate(1970, 1, 1).daysTo(d)));
    f_ = std::make_unique<AppFixture>(DrawStore(testing::DistinctHistory(GetParam().draws), days));
  }
  AppFixture& F() { return *f_; }
  const QDate& DateOf(int index) const { return dates_[static_cast<std::size_t>(index)]; }
  int Last() const { return GetParam().draws - 1; }
  bool PickerShows(int index) {
    return F().state.CalendarCursor == index && F().state.PickedDateText == Long(DateOf(index)) &&
           ShowsText(F().Top().Surface(), 320, 96, Centred(Long(DateOf(index))).substr(0, 30), Yellow);
  }

  std::vector<QDate> dates_;
  std::unique_ptr<AppFixture> f_;
};

TEST_P(LargeHistory, TheMainWindowGivesTheSpan) { EXPECT_EQ(HistoryInUseText(F().state.store), GetParam().span); }

TEST_P(LargeHistory, PickersReachBothEnds) {
  ASSERT_TRUE(F().Press(cmd::OpenFrequencyPicker));
  EXPECT_TRUE(PickerShows(Last()));
  ASSERT_TRUE(F().Press(cmd::FirstEnteredDraw));
  EXPECT_TRUE(PickerShows(0));
  ASSERT_TRUE(F().Choose(cmd::GoForwardFirst + 3));  // 1000 draws on
  EXPECT_TRUE(PickerShows(1000));
  ASSERT_TRUE(F().Press(cmd::EightDrawsBack));
  EXPECT_TRUE(PickerShows(992));
  ASSERT_TRUE(F().Press(cmd::LastEnteredDraw));
  EXPECT_TRUE(PickerShows(Last()));
  ASSERT_TRUE(F().Press(cmd::OneDrawAhead));
  EXPECT_TRUE(PickerShows(Last())) << "no draw beyond the last";

  // The chart to the last draw counts every draw since the first one's date.
  ASSERT_TRUE(F().Press(cmd::Proceed));
  EXPECT_TRUE(ShowsText(F().Top().Surface(), 51, 395, Long(DateOf(0)), Blue));
  std::string span = Long(DateOf(Last()));
  span.append(29 - span.size(), ' ');
  span += " (" + std::to_string(GetParam().draws) + " Draws)";
  EXPECT_TRUE(ShowsText(F().Top().Surface(), 51, 415, span, Blue));
}

TEST_P(LargeHistory, TheTrendGraphCoversSixHundredDraws) {
  ASSERT_TRUE(F().Press(cmd::OpenTrendPicker));
  EXPECT_TRUE(PickerShows(0));
  ASSERT_TRUE(F().Choose(cmd::GoForwardFirst + 1));  // 200 draws on
  ASSERT_TRUE(F().Press(cmd::Proceed));
  const QImage& graph = F().Top().Surface();
  EXPECT_TRUE(ShowsText(graph, 10, 5, "600  Draws", Purple, 15));
  EXPECT_TRUE(ShowsText(graph, 140, 5, Long(DateOf(200)), Purple, 15));
  EXPECT_TRUE(ShowsText(graph, 140, 20, Long(DateOf(799), true), Purple, 15));
  ASSERT_TRUE(F().Press(cmd::ExitSecondLevel));

  // From 100 before the end the window holds what is left.
  ASSERT_TRUE(F().Press(cmd::LastEnteredDraw));
  ASSERT_TRUE(F().Choose(cmd::GoBackFirst));
  ASSERT_TRUE(F().Press(cmd::Proceed));
  EXPECT_TRUE(ShowsText(F().Top().Surface(), 10, 5, "101  Draws", Purple, 15));
  EXPECT_TRUE(ShowsText(F().Top().Surface(), 140, 20, Long(DateOf(Last()), true), Purple, 15));
}

TEST_P(LargeHistory, SinceDayOneCountsEveryDraw) {
  ASSERT_TRUE(F().Press(cmd::OpenSkippingTable));
  ASSERT_TRUE(F().Choose(cmd::TimePeriodItem(TimePeriod::SinceDayOne)));
  EXPECT_TRUE(ShowsText(F().Top().Surface(), 200, 7, std::to_string(GetParam().draws), Yellow));
  EXPECT_TRUE(ShowsText(F().Top().Surface(), 240, 7, "  Draws since June 12, 1982", Blue));
}

TEST_P(LargeHistory, DataEntryAtTheEnd) {
  ASSERT_TRUE(F().Press(cmd::OpenEntryPicker));
  EXPECT_TRUE(PickerShows(Last()));
  ASSERT_TRUE(F().Press(cmd::OneDrawAhead));
  // The next draw keeps the Wednesday and Saturday rhythm of the last ones.
  const QDate next = DateOf(Last()).addDays(DateOf(Last()).dayOfWeek() == 6 ? 4 : 3);
  EXPECT_EQ(F().state.PickedDateText, Long(next));
  ASSERT_TRUE(F().Press(cmd::Proceed));
  EXPECT_EQ(F().state.ScreenState, screen::DataEntry);
  EXPECT_TRUE(ShowsText(F().Top().Surface(), 80, 33, Long(next), Yellow));
}

TEST_P(LargeHistory, EveryScreenOpensAndCloses) {
  for (int id = cmd::OpenFrequencyAnalyzer; id <= cmd::OpenRandomGenerator; ++id) {
    ASSERT_TRUE(F().Press(id)) << id;
    EXPECT_NE(F().state.ScreenState, screen::MainMenu) << id;
    ASSERT_TRUE(F().Press(cmd::Exit)) << id;
    EXPECT_EQ(F().state.ScreenState, screen::MainMenu) << id;
  }
  ASSERT_TRUE(F().Choose(cmd::OpenRandomnessCheck));
  EXPECT_NE(F().state.ScreenState, screen::MainMenu);
  ASSERT_TRUE(F().Press(cmd::Exit));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeHistory, ::testing::ValuesIn(kSizes),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace tw

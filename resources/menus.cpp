#include "resources/menus.h"

#include <map>
#include <string>

#include "resources/command_ids.h"

namespace tw {

namespace {

MenuItem Popup(std::string text, std::vector<MenuItem> items) {
  return MenuItem{0, std::move(text), std::move(items), false};
}
MenuItem Help(std::vector<MenuItem> items) { return MenuItem{0, "Help", std::move(items), true}; }
MenuItem Item(int id, std::string text) { return MenuItem{id, std::move(text), {}, false}; }

// Seven sub-popups of seven numbers.
MenuItem NumberToTest() {
  static const char* const titles[7] = {"   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
                                        " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
                                        " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
                                        " 43  44  45  46  47  48  49"};
  std::vector<MenuItem> subs;
  for (int s = 0; s < 7; ++s) {
    std::vector<MenuItem> items;
    for (int n = 7 * s + 1; n <= 7 * s + 7; ++n)
      items.push_back(Item(cmd::NumberItem(n), n == 8 || n == 9 ? "  " + std::to_string(n) : std::to_string(n)));
    subs.push_back(Popup(titles[s], std::move(items)));
  }
  return Popup("Number to Test", std::move(subs));
}

MenuItem TimePeriodMenu(const char* secondText, bool sinceDayOne) {
  using cmd::TimePeriodItem;
  std::vector<MenuItem> items = {Item(TimePeriodItem(TimePeriod::PastTwoYears), "Past 2 Years"),
                                 Item(TimePeriodItem(TimePeriod::PastYear), secondText),
                                 Item(TimePeriodItem(TimePeriod::PastSixMonths), "Past 6 Months"),
                                 Item(TimePeriodItem(TimePeriod::PastThreeMonths), "Past 3 Months"),
                                 Item(TimePeriodItem(TimePeriod::PastSixWeeks), "Past 6 Weeks")};
  if (sinceDayOne) items.push_back(Item(TimePeriodItem(TimePeriod::SinceDayOne), "Since Day One"));
  return Popup("Time Period", std::move(items));
}

std::vector<MenuItem> Steps(int first) {
  return {Item(first, "  100 Draws"), Item(first + 1, "  200 Draws"), Item(first + 2, "  500 Draws"),
          Item(first + 3, "1000 Draws")};
}

std::map<std::string, MenuTable, std::less<>> BuildMenus() {
  std::map<std::string, MenuTable, std::less<>> m;
  m["menum"] = {
      Popup("History",
            {Item(cmd::ImportHistory, "Import Draw History..."), Item(cmd::ExportHistory, "Export Draw History..."),
             Item(cmd::UseBuiltInHistory, "Use Built-in History")}),
      // One item for each screen of the popup.
      Popup("Analyses",
            {Item(cmd::OpenRandomnessCheck, "Randomness Check..."), Item(cmd::OpenTicketCheck, "Ticket Check..."),
             Item(cmd::OpenPairs, "Pairs..."), Item(cmd::OpenDrawShapes, "Draw Shapes...")}),
      Popup("About", {Item(cmd::About, "About Tidewell 'Lotto 6/49' Analyzer")}),
      Help({Item(cmd::HelpFrequencyAnalyzer, "Frequency Analyzer Help"),
            Item(cmd::HelpRegressionAnalyzer, "Regression Analyzer Help"),
            Item(cmd::HelpConjunctionAnalyzer, "Conjunction Analyzer Help"),
            Item(cmd::HelpOverdueChart, "'OVERDUE' Chart Help"),
            Item(cmd::HelpFrequencyOverview, "Frequency Chart Help"), Item(cmd::HelpPatterns, "'Patterns' Help"),
            Item(cmd::HelpSkippingTable, "Skipping Habit Table Help"),
            Item(cmd::HelpTrendOverview, "Archives and Trend Graph Help"),
            Item(cmd::HelpEntryOverview, "Enter New or Change Old Data Help"),
            Item(cmd::HelpRandomGenerator, "Random Generator Help"),
            Item(cmd::HelpRandomnessCheck, "Randomness Check Help"), Item(cmd::HelpTicketCheck, "Ticket Check Help"),
            Item(cmd::HelpPairs, "Pairs Help"), Item(cmd::HelpDrawShapes, "Draw Shapes Help"),
            Item(cmd::HelpKeyboard, "Keyboard Help")})};
  m["menu1"] = {TimePeriodMenu("Past 1 Year", false),
                Help({Item(cmd::HelpFrequencyAnalyzer, "Frequency Analyzer Help")})};
  m["menu2"] = {NumberToTest(), Help({Item(cmd::HelpRegressionAnalyzer, "Regression Analyzer Help")})};
  m["menu3"] = {TimePeriodMenu("Past Year", false),
                Help({Item(cmd::HelpConjunctionAnalyzer, "Conjunction Analyzer Help")})};
  m["menu4"] = {Help({Item(cmd::HelpOverdueChart, "'OVERDUE' Chart Help")})};
  m["menu5"] = {Popup("Go Back", Steps(cmd::GoBackFirst)), Popup("Go Forward", Steps(cmd::GoForwardFirst)),
                Help({Item(cmd::HelpFrequencyPicker, "Frequency Chart - Select Date Help")})};
  m["menu6"] = {Help({Item(cmd::HelpPatterns, "Patterns Help")})};
  m["menu7"] = {Help({Item(cmd::HelpEntryPicker, "Entering New or Changing Old Data Help")})};
  m["menu8"] = {Popup("Go Back", Steps(cmd::GoBackFirst)), Popup("Go Forward", Steps(cmd::GoForwardFirst)),
                Help({Item(cmd::HelpTrendPicker, "Archives and Trend Graph - Select Date Help")})};
  m["menu9"] = {NumberToTest(), TimePeriodMenu("Past Year", true),
                Help({Item(cmd::HelpSkippingTable, "Skipping Habit Table Help")})};
  m["menu0"] = {Help({Item(cmd::HelpRandomGenerator, "Random Number Generator Help")})};
  m["menu_1"] = {Help({Item(cmd::HelpFrequencyChart, "Frequency Chart Help")})};
  m["menu_2"] = {NumberToTest(), Help({Item(cmd::HelpTrendGraph, "Trend Graph Help")})};
  m["menur"] = {TimePeriodMenu("Past Year", true), Help({Item(cmd::HelpRandomnessCheck, "Randomness Check Help")})};
  m["menut"] = {TimePeriodMenu("Past Year", true), Help({Item(cmd::HelpTicketCheck, "Ticket Check Help")})};
  m["menup"] = {TimePeriodMenu("Past Year", true), Help({Item(cmd::HelpPairs, "Pairs Help")})};
  m["menus"] = {TimePeriodMenu("Past Year", true), Help({Item(cmd::HelpDrawShapes, "Draw Shapes Help")})};
  m["menu_3"] = {Help({Item(cmd::HelpDataEntry, "Enter New or Change Old Data Help")})};
  return m;
}

}  // namespace

const MenuTable& LoadMenu(std::string_view name) {
  static const auto menus = BuildMenus();
  static const MenuTable empty;
  auto it = menus.find(name);
  return it == menus.end() ? empty : it->second;
}

}  // namespace tw

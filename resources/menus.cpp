/*
 * Turns fixed texts and command ids into MenuItem trees, the data a window's menu bar is built
 * from. Leaves carry the id to dispatch; popups carry id 0 and own their children by value.
 * Numbers, periods and steps take consecutive ids, so an item's label and its id must stay in
 * step.
 */
#include "resources/menus.h"

#include <string>

#include "resources/command_ids.h"

namespace tw {

// `items` must not be empty: AddItems tells a popup from a command by its children, so an empty
// one would become a plain item dispatching id 0.
MenuItem Popup(std::string text, std::vector<MenuItem> items) {
  return MenuItem{0, std::move(text), std::move(items), false};
}
MenuItem HelpPopup(std::vector<MenuItem> items) { return MenuItem{0, "Help", std::move(items), true}; }
MenuItem Item(int id, std::string text) { return MenuItem{id, std::move(text), {}, false}; }

MenuItem NumberToTestPopup() {
  static const char* const titles[7] = {"   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
                                        " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
                                        " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
                                        " 43  44  45  46  47  48  49"};
  std::vector<MenuItem> subs;
  for (int s = 0; s < 7; ++s) {
    std::vector<MenuItem> items;
    // Row s holds 7s + 1 to 7s + 7 and must match titles[s]: s = 1 gives 8 to 14, ids 608 to 614.
    // Only 8 and 9 are padded, as they share a popup with two-digit numbers.
    for (int n = 7 * s + 1; n <= 7 * s + 7; ++n)
      items.push_back(Item(cmd::NumberItem(n), n == 8 || n == 9 ? "  " + std::to_string(n) : std::to_string(n)));
    subs.push_back(Popup(titles[s], std::move(items)));
  }
  return Popup("Number to Test", std::move(subs));
}

MenuItem TimePeriodPopup(const char* secondText, bool sinceDayOne) {
  using cmd::TimePeriodItem;
  // `secondText` changes the label alone; the id stays that of PastYear.
  std::vector<MenuItem> items = {Item(TimePeriodItem(TimePeriod::PastTwoYears), "Past 2 Years"),
                                 Item(TimePeriodItem(TimePeriod::PastYear), secondText),
                                 Item(TimePeriodItem(TimePeriod::PastSixMonths), "Past 6 Months"),
                                 Item(TimePeriodItem(TimePeriod::PastThreeMonths), "Past 3 Months"),
                                 Item(TimePeriodItem(TimePeriod::PastSixWeeks), "Past 6 Weeks")};
  if (sinceDayOne) items.push_back(Item(TimePeriodItem(TimePeriod::SinceDayOne), "Since Day One"));
  return Popup("Time Period", std::move(items));
}

namespace {
std::vector<MenuItem> Steps(int first) {
  // Ids follow the order of the steps: from 301, the 500-draw item gets 303.
  return {Item(first, "  100 Draws"), Item(first + 1, "  200 Draws"), Item(first + 2, "  500 Draws"),
          Item(first + 3, "1000 Draws")};
}
}  // namespace

MenuItem GoBackPopup() { return Popup("Go Back", Steps(cmd::GoBackFirst)); }
MenuItem GoForwardPopup() { return Popup("Go Forward", Steps(cmd::GoForwardFirst)); }

MenuTable MainWindowPopups() {
  return {Popup("History",
                {Item(cmd::ImportHistory, "Import Draw History..."), Item(cmd::ExportHistory, "Export Draw History..."),
                 Item(cmd::UseBuiltInHistory, "Use Built-in History")}),
          Popup("About", {Item(cmd::About, "About Tidewell 'Lotto 6/49' Analyzer")})};
}

}  // namespace tw

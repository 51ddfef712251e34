#include "resources/menus.h"

#include <map>
#include <string>

namespace tw {

namespace {

using platform::MenuItem;
using platform::MenuTable;

MenuItem Popup(std::string text, std::vector<MenuItem> items) { return MenuItem{0, std::move(text), std::move(items), false}; }
MenuItem Help(std::vector<MenuItem> items) { return MenuItem{0, "Help", std::move(items), true}; }
MenuItem Item(int id, std::string text) { return MenuItem{id, std::move(text), {}, false}; }

// Seven sub-popups of seven numbers; item n has id 600 + n.
MenuItem NumberToTest() {
  static const char* const titles[7] = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21",        " 22  23  24  25  26  27  28",
      " 29  30  31  32  33  34  35",        " 36  37  38  39  40  41  42",
      " 43  44  45  46  47  48  49"};
  std::vector<MenuItem> subs;
  for (int s = 0; s < 7; ++s) {
    std::vector<MenuItem> items;
    for (int n = 7 * s + 1; n <= 7 * s + 7; ++n)
      items.push_back(Item(600 + n, n == 8 || n == 9 ? "  " + std::to_string(n) : std::to_string(n)));
    subs.push_back(Popup(titles[s], std::move(items)));
  }
  return Popup("Number to Test", std::move(subs));
}

MenuItem TimePeriod(const char* secondText, bool sinceDayOne) {
  std::vector<MenuItem> items = {Item(101, "Past 2 Years"), Item(102, secondText), Item(103, "Past 6 Months"),
                                 Item(104, "Past 3 Months"), Item(105, "Past 6 Weeks")};
  if (sinceDayOne) items.push_back(Item(106, "Since Day One"));
  return Popup("Time Period", std::move(items));
}

std::vector<MenuItem> Steps(int first) {
  return {Item(first, "  100 Draws"), Item(first + 1, "  200 Draws"), Item(first + 2, "  500 Draws"),
          Item(first + 3, "1000 Draws")};
}

std::map<std::string, MenuTable, std::less<>> BuildMenus() {
  std::map<std::string, MenuTable, std::less<>> m;
  m["menum"] = {Popup("About", {Item(12, "About Tidewell 'Lotto 6/49' Analyzer")}),
                Help({Item(109, "Frequency Analyzer Help"), Item(110, "Regression Analyzer Help"),
                      Item(111, "Conjunction Analyzer Help"), Item(112, "'OVERDUE' Chart Help"),
                      Item(113, "Frequency Chart Help"), Item(114, "'Patterns' Help"),
                      Item(117, "Skipping Habit Table Help"), Item(116, "Archives and Trend Graph Help"),
                      Item(115, "Enter New or Change Old Data Help"), Item(118, "Random Generator Help")})};
  m["menu1"] = {TimePeriod("Past 1 Year", false), Help({Item(109, "Frequency Analyzer Help")})};
  m["menu2"] = {NumberToTest(), Help({Item(110, "Regression Analyzer Help")})};
  m["menu3"] = {TimePeriod("Past Year", false), Help({Item(111, "Conjunction Analyzer Help")})};
  m["menu4"] = {Help({Item(112, "'OVERDUE' Chart Help")})};
  m["menu5"] = {Popup("Go Back", Steps(301)), Popup("Go Forward", Steps(401)),
                Help({Item(1131, "Frequency Chart - Select Date Help")})};
  m["menu6"] = {Help({Item(114, "Patterns Help")})};
  m["menu7"] = {Help({Item(1151, "Entering New or Changing Old Data Help")})};
  m["menu8"] = {Popup("Go Back", Steps(301)), Popup("Go Forward", Steps(401)),
                Help({Item(1161, "Archives and Trend Graph - Select Date Help")})};
  m["menu9"] = {NumberToTest(), TimePeriod("Past Year", true), Help({Item(117, "Skipping Habit Table Help")})};
  m["menu0"] = {Help({Item(118, "Random Number Generator Help")})};
  m["menu_1"] = {Help({Item(1132, "Frequency Chart Help")})};
  m["menu_2"] = {NumberToTest(), Help({Item(1162, "Trend Graph Help")})};
  m["menu_3"] = {Help({Item(1152, "Enter New or Change Old Data Help")})};
  return m;
}

}  // namespace

const platform::MenuTable& LoadMenu(std::string_view name) {
  static const auto menus = BuildMenus();
  static const MenuTable empty;
  auto it = menus.find(name);
  return it == menus.end() ? empty : it->second;
}

}  // namespace tw

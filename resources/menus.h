#pragma once
// The menus' popups, built from their texts and command ids. A screen's menu is its
// popups in the screen table, with its Help popup after them.
#include <vector>

#include "resources/menu_table.h"

namespace tw {

// The main window's own popups: "History" and "About".
MenuTable MainWindowPopups();

// "Time Period": the five recent periods ("Past 2 Years", `secondText`, "Past 6 Months",
// "Past 3 Months", "Past 6 Weeks") and, with `sinceDayOne`, "Since Day One".
MenuItem TimePeriodPopup(const char* secondText, bool sinceDayOne);
// "Number to Test": seven sub-popups of seven numbers.
MenuItem NumberToTestPopup();
// "Go Back" and "Go Forward": 100, 200, 500 and 1000 draws.
MenuItem GoBackPopup();
MenuItem GoForwardPopup();
// A popup of `items` and the right-justified "Help" popup.
MenuItem Popup(std::string text, std::vector<MenuItem> items);
MenuItem HelpPopup(std::vector<MenuItem> items);
MenuItem Item(int id, std::string text);

}  // namespace tw

#pragma once
// Menus as data: a bar of popups, each popup a list of items or sub-popups.
#include <string>
#include <vector>

namespace tw {

struct MenuItem {
  int id = 0;                   // command id of an item; 0 for a popup
  std::string text;
  std::vector<MenuItem> items;  // non-empty for a popup
  bool rightJustified = false;  // the "Help" popup sits at the right end of the bar
};

using MenuTable = std::vector<MenuItem>;  // the popups of one menu bar

}  // namespace tw

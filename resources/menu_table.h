#pragma once
// Menus and buttons as data: a bar of popups, each popup a list of items or sub-popups;
// push buttons at pixel rectangles.
#include <string>
#include <vector>

namespace tw {

struct MenuItem {
  int id = 0;  // command id of an item; 0 for a popup
  std::string text;
  std::vector<MenuItem> items;  // non-empty for a popup
  bool rightJustified = false;  // the "Help" popup sits at the right end of the bar
};

using MenuTable = std::vector<MenuItem>;  // the popups of one menu bar

// A push button at client coordinates; its text is a table's, alive as long as the program.
struct ButtonDef {
  int id;
  const char* text;
  int x, y, width, height;
};

}  // namespace tw

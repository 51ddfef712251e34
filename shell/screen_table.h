#pragma once
// What every screen state opens with: caption, menu, buttons and starting values.
#include <string>
#include <vector>

#include "data/time_period.h"
#include "resources/menu_table.h"

namespace tw {

struct ScreenDef {
  int state;     // a screen::State
  int openedBy;  // the main-window button or menu item that opens it; 0 for a follow-on screen
  const char* caption;
  const char* menu;  // lower-case load name
  std::vector<ButtonDef> buttons;
  TimePeriod openingPeriod;  // the TimePeriod the screen opens on; None keeps the one in force
  // A date picker's follow-on screen (0 for none), the picker's own help item and
  // whether its Go Back / Go Forward items are greyed while that screen is open.
  int followOn = 0;
  int followOnGreysHelp = 0;
  bool followOnGreysSteps = false;
};

// States 1 to screen::kStateCount - 1; nullptr for any other.
const ScreenDef* FindScreen(int state);
// The picker that `followOn` is opened from; nullptr for a state no picker leads to.
const ScreenDef* FindPickerOf(int followOn);
// The main window's eleven buttons in creation order.
const std::vector<ButtonDef>& MainButtons();
// State opened by main-window button or menu item `id`; 0 for any other id.
int StateForButton(int id);

}  // namespace tw

/*
 * Holds the button layouts of the main window and of the screens numbered 1 to 13. Screens with
 * the same button row get it from a shared helper. The tables are built on first use and handed
 * out by reference or pointer, so what callers receive stays good for the rest of the run. A main
 * window button's id becomes a screen number in StateForButton, and FindScreen turns such a number
 * into the table entry.
 */
#include "app/screen_table.h"

#include <array>

#include "app/command_ids.h"

namespace tw {

namespace {

using namespace cmd;

// The four numbers are left, top, width and height. The buttons touch: 7 + 250 = 257, 257 + 250 =
// 507, and the row ends at 507 + 125 = 632.
std::vector<ButtonDef> WideBonus() {
  return {{BonusIncluded, "Bonus  Numbers  INCLUDED", 7, 395, 250, 40},
          {BonusExcluded, "Bonus  Numbers  EXCLUDED", 257, 395, 250, 40},
          {Exit, "Exit", 507, 395, 125, 40}};
}

// The exit id is a parameter because screens 2 and 9 leave with Exit, while screen 12 uses
// ExitSecondLevel with the same layout.
std::vector<ButtonDef> NarrowBonusWithNumbers(int exitId) {
  return {{BonusIncluded, "Bonus # INCLUDED", 7, 395, 153, 40},
          {BonusExcluded, "Bonus # EXCLUDED", 160, 395, 153, 40},
          {NumberDown, "Number DN", 313, 395, 106, 40},
          {NumberUp, "Number UP", 419, 395, 106, 40},
          {exitId, "Exit", 525, 395, 107, 40}};
}

std::vector<ButtonDef> MidBonus() {
  return {{BonusIncluded, "Bonus # INCLUDED", 7, 395, 223, 40},
          {BonusExcluded, "Bonus # EXCLUDED", 230, 395, 223, 40},
          {Exit, "Exit", 453, 395, 179, 40}};
}

std::vector<ButtonDef> Picker(const char* proceed, bool withFirst) {
  std::vector<ButtonDef> b = {{Proceed, proceed, 318, 310, 310, 60},
                              {Exit, "Exit", 318, 370, 310, 60},
                              {OneDrawBack, "1 Draw Back", 10, 310, 150, 40},
                              {EightDrawsBack, "8 Draws Back", 10, 350, 150, 40}};
  // Added between the two columns' buttons, so the list runs down the left column and then the
  // right.
  if (withFirst) b.push_back({FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40});
  b.push_back({OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40});
  b.push_back({EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40});
  // Without the first-draw button the last-draw one fills both columns: 10 + 300 reaches 310, the
  // same right edge as 160 + 150.
  if (withFirst) b.push_back({LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40});
  else b.push_back({LastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40});
  return b;
}

// FindScreen goes by position and does not look at the number stored in an entry, so screen N must
// stay at index N - 1. Adding a screen means changing the array size and FindScreen's upper limit
// too.
const std::array<ScreenDef, 13>& Screens() {
  static const std::array<ScreenDef, 13> screens = {{
      {1, "Frequency Analyzer", "menu1", WideBonus(), true},
      {2, "Regression Analyzer", "menu2", NarrowBonusWithNumbers(Exit), true},
      {3, "Conjunction Analyzer", "menu3", MidBonus(), true},
      {4, "'OVERDUE' Chart", "menu4", WideBonus(), true},
      {5, "Frequency Chart - Select Date", "menu5", Picker("View Chart", true), false},
      {6, "Patterns", "menu6", MidBonus(), true},
      {7, "Enter New or Change Old Data - Select Date", "menu7", Picker("Enter/Change Data", false), false},
      {8, "Archives - Trend Graph Select Date", "menu8", Picker("View Graph", true), false},
      {9, "Skipping Habit Table", "menu9", NarrowBonusWithNumbers(Exit), true},
      {10, "Random Numbers Generator", "menu0",
       {{NewRandomNumbers, "Generate New Random Numbers", 7, 386, 410, 50}, {Exit, "Exit", 417, 386, 215, 50}},
       false},
      {11, "Frequency Chart", "menu_1",
       {{BonusIncluded, "Bonus INCL", 373, 396, 95, 40},
        {BonusExcluded, "Bonus EXCL", 468, 396, 95, 40},
        {ExitSecondLevel, "Exit", 563, 396, 70, 40}},
       false},
      {12, "Trend Graph", "menu_2", NarrowBonusWithNumbers(ExitSecondLevel), false},
      {13, "Enter New Data", "menu_3",
       {{SaveAndExit, "Save New Data and Exit", 353, 67, 279, 80},
        {ExitSecondLevel, "Exit without Saving", 353, 356, 279, 80}},
       false},
  }};
  return screens;
}

}  // namespace

const ScreenDef* FindScreen(int state) {
  // StateForButton's 0 for an id that opens nothing ends here as null, so callers must test the
  // result.
  if (state < 1 || state > 13) return nullptr;
  return &Screens()[static_cast<std::size_t>(state - 1)];
}

// Listed in the order of the layout, not of the ids: 1008 stands before 1007. Going down, the left
// column shifts 20 to the right per row and the right column 20 to the left.
const std::vector<ButtonDef>& MainButtons() {
  static const std::vector<ButtonDef> buttons = {
      {1000, "Frequency Analyses", 10, 260, 229, 35},
      {1001, "Regression Analyses", 30, 295, 229, 35},
      {1002, "Conjunction Analyses", 50, 330, 229, 35},
      {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
      {1004, "Frequency Chart", 90, 400, 229, 35},
      {1005, "Patterns", 399, 260, 229, 35},
      {1008, "Skipping Habit Table", 379, 295, 229, 35},
      {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
      {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
      {1009, "Random Generator", 319, 400, 229, 35},
      {ExitProgram, "Exit Program", 259, 260, 120, 70},
  };
  return buttons;
}

// For example 1008 gives 1008 - 1000 + 1 = 9, the Skipping Habit Table above; an id outside the
// range gives 0.
int StateForButton(int id) {
  // Buttons 1000..1009 open screens 1..10 in id order.
  return id >= OpenFirst && id <= OpenLast ? id - OpenFirst + 1 : 0;
}

}  // namespace tw

#include "shell/screen_table.h"

#include "resources/command_ids.h"
#include "resources/screen_state.h"

namespace tw {

namespace {

using namespace cmd;

// The opening periods.
constexpr TimePeriod kKeep = TimePeriod::None;
constexpr TimePeriod kTwoYears = TimePeriod::PastTwoYears;
constexpr TimePeriod kEveryDraw = TimePeriod::SinceDayOne;

std::vector<ButtonDef> WideBonus() {
  return {{BonusIncluded, "Bonus  Numbers  INCLUDED", 7, 395, 250, 40},
          {BonusExcluded, "Bonus  Numbers  EXCLUDED", 257, 395, 250, 40},
          {Exit, "Exit", 507, 395, 125, 40}};
}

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
  if (withFirst) b.push_back({FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40});
  b.push_back({OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40});
  b.push_back({EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40});
  if (withFirst) b.push_back({LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40});
  else b.push_back({LastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40});
  return b;
}

const std::vector<ScreenDef>& Screens() {
  static const std::vector<ScreenDef> screens = {
      {screen::FrequencyAnalyzer, OpenFrequencyAnalyzer, "Frequency Analyzer", "menu1", WideBonus(), kTwoYears},
      {screen::RegressionAnalyzer, OpenRegressionAnalyzer, "Regression Analyzer", "menu2", NarrowBonusWithNumbers(Exit),
       kTwoYears},
      {screen::ConjunctionAnalyzer, OpenConjunctionAnalyzer, "Conjunction Analyzer", "menu3", MidBonus(), kTwoYears},
      {screen::OverdueChart, OpenOverdueChart, "'OVERDUE' Chart", "menu4", WideBonus(), kTwoYears},
      {screen::FrequencyPicker, OpenFrequencyPicker, "Frequency Chart - Select Date", "menu5",
       Picker("View Chart", true), kKeep, screen::FrequencyChart, HelpFrequencyPicker, true},
      {screen::Patterns, OpenPatterns, "Patterns", "menu6", MidBonus(), kTwoYears},
      {screen::EntryPicker, OpenEntryPicker, "Enter New or Change Old Data - Select Date", "menu7",
       Picker("Enter/Change Data", false), kKeep, screen::DataEntry, HelpEntryPicker, false},
      {screen::TrendPicker, OpenTrendPicker, "Archives - Trend Graph Select Date", "menu8", Picker("View Graph", true),
       kKeep, screen::TrendGraph, HelpTrendPicker, true},
      {screen::SkippingTable, OpenSkippingTable, "Skipping Habit Table", "menu9", NarrowBonusWithNumbers(Exit),
       kTwoYears},
      {screen::RandomGenerator,
       OpenRandomGenerator,
       "Random Numbers Generator",
       "menu0",
       {{NewRandomNumbers, "Generate New Random Numbers", 7, 386, 410, 50}, {Exit, "Exit", 417, 386, 215, 50}},
       kKeep},
      {screen::FrequencyChart,
       0,
       "Frequency Chart",
       "menu_1",
       {{BonusIncluded, "Bonus INCL", 373, 396, 95, 40},
        {BonusExcluded, "Bonus EXCL", 468, 396, 95, 40},
        {ExitSecondLevel, "Exit", 563, 396, 70, 40}},
       kKeep},
      {screen::TrendGraph, 0, "Trend Graph", "menu_2", NarrowBonusWithNumbers(ExitSecondLevel), kKeep},
      {screen::DataEntry,
       0,
       "Enter New Data",
       "menu_3",
       {{SaveAndExit, "Save New Data and Exit", 353, 67, 279, 80},
        {ExitSecondLevel, "Exit without Saving", 353, 356, 279, 80}},
       kKeep},
      // These four open on the whole history, which answers their questions best (pairs are
      // rare, a ticket is judged best over every draw, the shapes of a few draws say little);
      // the shorter periods are a menu away.
      {screen::RandomnessCheck, OpenRandomnessCheck, "Randomness Check", "menur", MidBonus(), kEveryDraw},
      {screen::TicketCheck,
       OpenTicketCheck,
       "Ticket Check",
       "menut",
       {{RandomTicket, "Random Ticket", 7, 395, 223, 40},
        {ClearTicket, "Clear Ticket", 230, 395, 223, 40},
        {Exit, "Exit", 453, 395, 179, 40}},
       kEveryDraw},
      {screen::Pairs, OpenPairs, "Pairs", "menup", MidBonus(), kEveryDraw},
      {screen::DrawShapes, OpenDrawShapes, "Draw Shapes", "menus", {{Exit, "Exit", 453, 395, 179, 40}}, kEveryDraw},
  };
  return screens;
}

}  // namespace

const ScreenDef* FindScreen(int state) {
  for (const ScreenDef& def : Screens())
    if (def.state == state) return &def;
  return nullptr;
}

const ScreenDef* FindPickerOf(int followOn) {
  for (const ScreenDef& def : Screens())
    if (def.followOn != 0 && def.followOn == followOn) return &def;
  return nullptr;
}

const std::vector<ButtonDef>& MainButtons() {
  static const std::vector<ButtonDef> buttons = {
      {OpenFrequencyAnalyzer, "Frequency Analyses", 10, 260, 229, 35},
      {OpenRegressionAnalyzer, "Regression Analyses", 30, 295, 229, 35},
      {OpenConjunctionAnalyzer, "Conjunction Analyses", 50, 330, 229, 35},
      {OpenOverdueChart, "'OVERDUE' Chart", 70, 365, 229, 35},
      {OpenFrequencyPicker, "Frequency Chart", 90, 400, 229, 35},
      {OpenPatterns, "Patterns", 399, 260, 229, 35},
      {OpenSkippingTable, "Skipping Habit Table", 379, 295, 229, 35},
      {OpenTrendPicker, "Archives and Trend Analyses", 359, 330, 229, 35},
      {OpenEntryPicker, "Enter New or Change Old Data", 339, 365, 229, 35},
      {OpenRandomGenerator, "Random Generator", 319, 400, 229, 35},
      {ExitProgram, "Exit Program", 259, 260, 120, 70},
  };
  return buttons;
}

int StateForButton(int id) {
  for (const ScreenDef& def : Screens())
    if (def.openedBy != 0 && def.openedBy == id) return def.state;
  return 0;
}

}  // namespace tw

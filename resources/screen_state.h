#pragma once
// The values of ScreenState: which screen is on top. 0 is the main window, 1..10 the
// screens its buttons open, 11..13 the screens the three date pickers lead on to, 14 on the
// screens its Analyses popup opens (the screen table in shell/screen_table.h says which).
#include <cstdint>

namespace tw::screen {

enum State : std::int16_t {
  MainMenu = 0,
  FrequencyAnalyzer = 1,
  RegressionAnalyzer = 2,
  ConjunctionAnalyzer = 3,
  OverdueChart = 4,
  FrequencyPicker = 5,
  Patterns = 6,
  EntryPicker = 7,
  TrendPicker = 8,
  SkippingTable = 9,
  RandomGenerator = 10,
  FrequencyChart = 11,
  TrendGraph = 12,
  DataEntry = 13,
  RandomnessCheck = 14,
  TicketCheck = 15,
  Pairs = 16,
  DrawShapes = 17,
  // A new screen's state goes here; the screen table says what opens it.
  StateEnd
};

inline constexpr int kStateCount = StateEnd;

}  // namespace tw::screen

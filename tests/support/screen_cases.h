#pragma once
// Every screen, reached from the main window by the buttons a user presses or the menu items
// a user chooses (a picker's follow-on screen through its first button), for suites that run
// each of them.
#include <ostream>
#include <vector>

namespace tw::testing {

struct ScreenCase {
  const char* name;
  std::vector<int> presses;
};

inline const ScreenCase kEveryScreen[] = {
    {"FrequencyAnalyzer", {1000}}, {"RegressionAnalyzer", {1001}}, {"ConjunctionAnalyzer", {1002}},
    {"OverdueChart", {1003}},      {"FrequencyPicker", {1004}},    {"FrequencyChart", {1004, 1020}},
    {"Patterns", {1005}},          {"DataEntryPicker", {1006}},    {"DataEntry", {1006, 1020}},
    {"TrendPicker", {1007}},       {"TrendGraph", {1007, 1020}},   {"SkippingTable", {1008}},
    {"RandomNumbers", {1009}},     {"RandomnessCheck", {1171}},    {"TicketCheck", {1172}},
};

inline void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

}  // namespace tw::testing

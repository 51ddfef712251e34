#pragma once
// Command ids, grouped by range: buttons 1000..1028, menu items 12..15, 101..123 and
// 1131..1174, date navigation 301..404, numbers 601..649.
// Every id has its name here, and only here.
#include "data/time_period.h"

namespace tw::cmd {

// Main-window buttons; the screen table says which screen each one opens.
inline constexpr int OpenFrequencyAnalyzer = 1000;
inline constexpr int OpenRegressionAnalyzer = 1001;
inline constexpr int OpenConjunctionAnalyzer = 1002;
inline constexpr int OpenOverdueChart = 1003;
inline constexpr int OpenFrequencyPicker = 1004;
inline constexpr int OpenPatterns = 1005;
inline constexpr int OpenEntryPicker = 1006;
inline constexpr int OpenTrendPicker = 1007;
inline constexpr int OpenSkippingTable = 1008;
inline constexpr int OpenRandomGenerator = 1009;
inline constexpr int ExitProgram = 1010;

// Shared screen buttons.
inline constexpr int BonusIncluded = 1011;
inline constexpr int BonusExcluded = 1012;
inline constexpr int Exit = 1013;
inline constexpr int NumberDown = 1015;
inline constexpr int NumberUp = 1016;
inline constexpr int ExitSecondLevel = 1017;
inline constexpr int NewRandomNumbers = 1019;
inline constexpr int Proceed = 1020;
inline constexpr int OneDrawBack = 1021;
inline constexpr int OneDrawAhead = 1022;
inline constexpr int EightDrawsBack = 1023;
inline constexpr int EightDrawsAhead = 1024;
inline constexpr int FirstEnteredDraw = 1025;
inline constexpr int LastEnteredDraw = 1026;
inline constexpr int RandomTicket = 1027;
inline constexpr int ClearTicket = 1028;
// The data-entry screen's own button shares the id of the first main-window button.
inline constexpr int SaveAndExit = 1000;

// Menu items: the About box and the help dialogs.
inline constexpr int About = 12;
// The main window's History popup: the draw history in use.
inline constexpr int ImportHistory = 13;
inline constexpr int ExportHistory = 14;
inline constexpr int UseBuiltInHistory = 15;
inline constexpr int HelpFrequencyAnalyzer = 109;
inline constexpr int HelpRegressionAnalyzer = 110;
inline constexpr int HelpConjunctionAnalyzer = 111;
inline constexpr int HelpOverdueChart = 112;
inline constexpr int HelpFrequencyOverview = 113;  // main menu only; the screens have their own
inline constexpr int HelpPatterns = 114;
inline constexpr int HelpEntryOverview = 115;  // main menu only
inline constexpr int HelpTrendOverview = 116;  // main menu only
inline constexpr int HelpSkippingTable = 117;
inline constexpr int HelpRandomGenerator = 118;
inline constexpr int HelpRandomnessCheck = 119;
inline constexpr int HelpKeyboard = 120;  // main menu only: every key the program answers
inline constexpr int HelpPairs = 121;
inline constexpr int HelpDrawShapes = 122;
inline constexpr int HelpTicketCheck = 123;
inline constexpr int HelpFrequencyPicker = 1131;
inline constexpr int HelpFrequencyChart = 1132;
inline constexpr int HelpEntryPicker = 1151;
inline constexpr int HelpDataEntry = 1152;
inline constexpr int HelpTrendPicker = 1161;
inline constexpr int HelpTrendGraph = 1162;

// The main window's Analyses popup: the screens it opens.
inline constexpr int OpenRandomnessCheck = 1171;
inline constexpr int OpenTicketCheck = 1172;
inline constexpr int OpenPairs = 1173;
inline constexpr int OpenDrawShapes = 1174;

// Menu items in families: the item for TimePeriod p is TimePeriodFirst - 1 + p,
// the item for TestedNumber n is NumberFirst - 1 + n, the steps of Go Back and
// Go Forward are 100, 200, 500 and 1000 draws.
inline constexpr int TimePeriodFirst = 101;  // 101..106 -> PastTwoYears..SinceDayOne
inline constexpr int TimePeriodLast = 106;
inline constexpr int GoBackFirst = 301;  // 301..304
inline constexpr int GoBackLast = 304;
inline constexpr int GoForwardFirst = 401;  // 401..404
inline constexpr int GoForwardLast = 404;
inline constexpr int NumberFirst = 601;  // 601..649 -> TestedNumber 1..49
inline constexpr int NumberLast = 649;

constexpr int TimePeriodItem(TimePeriod timePeriod) { return TimePeriodFirst - 1 + PeriodIndex(timePeriod); }
constexpr int NumberItem(int number) { return NumberFirst - 1 + number; }
// The period and the number of an item of those families.
constexpr TimePeriod TimePeriodOfItem(int id) { return static_cast<TimePeriod>(id - TimePeriodFirst + 1); }
constexpr int NumberOfItem(int id) { return id - NumberFirst + 1; }

}  // namespace tw::cmd

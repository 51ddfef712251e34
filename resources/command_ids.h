#pragma once
// Command ids, grouped by range: buttons 1000..1026, menu items 12, 101..118 and
// 1131..1162, date navigation 301..404, numbers 601..649, internal 11115..11118.
namespace tw::cmd {

// Main-window buttons.
inline constexpr int OpenFirst = 1000;  // 1000..1009 open screens 1..10 (see screen table)
inline constexpr int OpenLast = 1009;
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
// The data-entry screen's own button shares the id of the first main-window button.
inline constexpr int SaveAndExit = 1000;

// Menu items.
inline constexpr int About = 12;
inline constexpr int TimePeriodFirst = 101;  // 101..106 -> TimePeriod 1..6
inline constexpr int TimePeriodLast = 106;
inline constexpr int HelpFirst = 109;  // 109..118 on the main menu
inline constexpr int HelpLast = 118;
inline constexpr int HelpFrequencyPicker = 1131;
inline constexpr int HelpFrequencyChart = 1132;
inline constexpr int HelpEntryPicker = 1151;
inline constexpr int HelpDataEntry = 1152;
inline constexpr int HelpTrendPicker = 1161;
inline constexpr int HelpTrendGraph = 1162;
inline constexpr int GoBackFirst = 301;  // 301..304: 100, 200, 500, 1000 draws
inline constexpr int GoBackLast = 304;
inline constexpr int GoForwardFirst = 401;
inline constexpr int GoForwardLast = 404;
inline constexpr int NumberFirst = 601;  // 601..649 -> TestedNumber 1..49
inline constexpr int NumberLast = 649;

// Internal refresh commands, delivered at once to the topmost open screen.
inline constexpr int CalendarRefresh = 11115;
inline constexpr int PatternsRefresh = 11116;
inline constexpr int SkippingRefresh = 11117;
inline constexpr int EntryRefresh = 11118;

}  // namespace tw::cmd

/*
 * Describes the program's screens as data: how each window is made and opened, its caption, menus,
 * buttons, opening period and help. Small helpers produce the button sets and help entries that
 * several screens share, the rows put them together, and the finished table is built once and
 * handed out by reference. A date picker names the screen behind it in followOn, and that
 * second-level screen has no opener or main-window help of its own.
 */
#include "app/screens.h"

#include "analyses/conjunction_analyzer_window.h"
#include "analyses/draw_shapes_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/overdue_chart_window.h"
#include "analyses/pairs_window.h"
#include "analyses/patterns_window.h"
#include "analyses/random_numbers_window.h"
#include "analyses/randomness_check_window.h"
#include "analyses/regression_analyzer_window.h"
#include "analyses/skipping_table_window.h"
#include "analyses/ticket_check_window.h"
#include "dated/data_entry_window.h"
#include "dated/date_picker_window.h"
#include "dated/frequency_chart_window.h"
#include "dated/trend_graph_window.h"
#include "dialogs/help_dialogs.h"
#include "resources/command_ids.h"
#include "resources/menus.h"
#include "resources/screen_state.h"

namespace tw {

namespace {

using namespace cmd;

// Each Make<W> is a plain function with one common signature, so the rows can store a factory
// without knowing the window's type. W must derive from AnalyzerWindow and have a constructor
// taking exactly these three arguments, or its row does not compile.
template <class W>
std::unique_ptr<AnalyzerWindow> Make(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption) {
  return std::make_unique<W>(app, parent, caption);
}

// The main window's screen buttons are all of one size.
constexpr ScreenOpener MainButton(int id, const char* text, int x, int y) {
  // The callers place ten of these in two slanting columns, each button 35 below the last so that
  // they touch. The left column steps 20 right each time (x 10 to 90) and the right one 20 left
  // (399 to 319). In the last row, at y 400, the left button ends at 90 + 229 = 319, exactly where
  // the right one begins, so a wider button would overlap there.
  return OpenedByButton(id, text, x, y, 229, 35);
}

// The dialog is looked up at this call, so all the help templates are found while the table is
// being built and not when the user asks for help. A row passes one entry for the screen itself
// and, if the main window lists it too, a second one, which may differ in command, text or dialog:
// the frequency picker uses DIALOG_5A for itself and DIALOG_5 for the main window.
HelpItem Help(int command, const char* text, const char* dialog) { return {command, text, FindDialogTemplate(dialog)}; }

// The opening periods.
constexpr TimePeriod kTwoYears = TimePeriod::PastTwoYears;
// Rows that name neither period leave openingPeriod at its default: the date pickers, the screens
// behind them and the random generator.
constexpr TimePeriod kEveryDraw = TimePeriod::SinceDayOne;

// The button rows along the bottom run from x 7 to x 632 without gaps, each button starting where
// the one before it ends. Here that is 7 + 250 = 257, 257 + 250 = 507 and 507 + 125 = 632, so
// changing one width means moving every button after it.
std::vector<ButtonDef> WideBonus() {
  return {{BonusIncluded, "Bonus  Numbers  INCLUDED", 7, 395, 250, 40},
          {BonusExcluded, "Bonus  Numbers  EXCLUDED", 257, 395, 250, 40},
          {Exit, "Exit", 507, 395, 125, 40}};
}

// The exit command is a parameter because this row serves both levels: the regression and skipping
// screens pass Exit, while the trend graph, reached through its picker, passes ExitSecondLevel.
// The widths again add up to the same right edge: 7 + 153 + 153 + 106 + 106 + 107 = 632.
std::vector<ButtonDef> NarrowBonusWithNumbers(int exitId) {
  return {{BonusIncluded, "Bonus # INCLUDED", 7, 395, 153, 40},
          {BonusExcluded, "Bonus # EXCLUDED", 160, 395, 153, 40},
          {NumberDown, "Number DN", 313, 395, 106, 40},
          {NumberUp, "Number UP", 419, 395, 106, 40},
          {exitId, "Exit", 525, 395, 107, 40}};
}

// The ticket check and the draw shapes screen write their own buttons but reuse these positions,
// with Exit at 453 and 179 wide, so a change of layout here has to be repeated in those rows to
// keep Exit in the same place.
std::vector<ButtonDef> MidBonus() {
  return {{BonusIncluded, "Bonus # INCLUDED", 7, 395, 223, 40},
          {BonusExcluded, "Bonus # EXCLUDED", 230, 395, 223, 40},
          {Exit, "Exit", 453, 395, 179, 40}};
}

// Lays out a date picker's buttons as two blocks, both from y 310 to y 430: the wide proceed and
// exit buttons at the right, and the date steps in two columns of 150 at the left. Only the data
// entry picker passes false for `withFirst`, which drops the jump to the first entered draw.
std::vector<ButtonDef> Picker(const char* proceed, bool withFirst) {
  std::vector<ButtonDef> b = {{Proceed, proceed, 318, 310, 310, 60},
                              {Exit, "Exit", 318, 370, 310, 60},
                              {OneDrawBack, "1 Draw Back", 10, 310, 150, 40},
                              {EightDrawsBack, "8 Draws Back", 10, 350, 150, 40}};
  // The list goes down the left column before the right one, so this button is added between the
  // backward and the forward steps and not at the end.
  if (withFirst) b.push_back({FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40});
  b.push_back({OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40});
  b.push_back({EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40});
  // Without the first-draw button its place would stay empty, so the last-draw button takes both
  // columns: x 10, width 150 + 150 = 300. Either way the bottom line of the block, y 390 to 430,
  // is filled.
  if (withFirst) b.push_back({LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40});
  else b.push_back({LastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40});
  return b;
}

// Designated initializers must follow the order in which ScreenDef declares its fields, and a
// field left out takes its default, so an absent opener, menu or mainHelp means the screen has
// none set here. A button's command must be one its window handles: RandomTicket and ClearTicket
// in the ticket check's row, for example, are the ids its constructor registers with OwnCommand.
std::vector<ScreenDef> Rows() {
  // A vector built from a braced list copies its elements, so ScreenDef has to stay copyable; a
  // move-only field would stop this from compiling.
  return {
      {.state = screen::FrequencyAnalyzer,
       .make = Make<FrequencyAnalyzerWindow>,
       .caption = "Frequency Analyzer",
       .opener = MainButton(OpenFrequencyAnalyzer, "Frequency Analyses", 10, 260),
       .menu = {TimePeriodPopup("Past 1 Year", false)},
       .buttons = WideBonus(),
       .openingPeriod = kTwoYears,
       .help = Help(HelpFrequencyAnalyzer, "Frequency Analyzer Help", "DIALOG_1"),
       .mainHelp = Help(HelpFrequencyAnalyzer, "Frequency Analyzer Help", "DIALOG_1")},
      {.state = screen::RegressionAnalyzer,
       .make = Make<RegressionAnalyzerWindow>,
       .caption = "Regression Analyzer",
       .opener = MainButton(OpenRegressionAnalyzer, "Regression Analyses", 30, 295),
       .menu = {NumberToTestPopup()},
       .buttons = NarrowBonusWithNumbers(Exit),
       .openingPeriod = kTwoYears,
       .help = Help(HelpRegressionAnalyzer, "Regression Analyzer Help", "DIALOG_2"),
       .mainHelp = Help(HelpRegressionAnalyzer, "Regression Analyzer Help", "DIALOG_2")},
      {.state = screen::ConjunctionAnalyzer,
       .make = Make<ConjunctionAnalyzerWindow>,
       .caption = "Conjunction Analyzer",
       .opener = MainButton(OpenConjunctionAnalyzer, "Conjunction Analyses", 50, 330),
       .menu = {TimePeriodPopup("Past Year", false)},
       .buttons = MidBonus(),
       .openingPeriod = kTwoYears,
       .help = Help(HelpConjunctionAnalyzer, "Conjunction Analyzer Help", "DIALOG_3"),
       .mainHelp = Help(HelpConjunctionAnalyzer, "Conjunction Analyzer Help", "DIALOG_3")},
      {.state = screen::OverdueChart,
       .make = Make<OverdueChartWindow>,
       .caption = "'OVERDUE' Chart",
       .opener = MainButton(OpenOverdueChart, "'OVERDUE' Chart", 70, 365),
       .buttons = WideBonus(),
       .openingPeriod = kTwoYears,
       .help = Help(HelpOverdueChart, "'OVERDUE' Chart Help", "DIALOG_4"),
       .mainHelp = Help(HelpOverdueChart, "'OVERDUE' Chart Help", "DIALOG_4")},
      {.state = screen::FrequencyPicker,
       .make = Make<FrequencyDatePicker>,
       .caption = "Frequency Chart - Select Date",
       .opener = MainButton(OpenFrequencyPicker, "Frequency Chart", 90, 400),
       .followOn = screen::FrequencyChart,
       .menu = {GoBackPopup(), GoForwardPopup()},
       .buttons = Picker("View Chart", true),
       .help = Help(HelpFrequencyPicker, "Frequency Chart - Select Date Help", "DIALOG_5A"),
       .mainHelp = Help(HelpFrequencyOverview, "Frequency Chart Help", "DIALOG_5")},
      {.state = screen::FrequencyChart,
       .make = Make<FrequencyChartWindow>,
       .caption = "Frequency Chart",
       .buttons = {{BonusIncluded, "Bonus INCL", 373, 396, 95, 40},
                   {BonusExcluded, "Bonus EXCL", 468, 396, 95, 40},
                   {ExitSecondLevel, "Exit", 563, 396, 70, 40}},
       .help = Help(HelpFrequencyChart, "Frequency Chart Help", "DIALOG_5B")},
      {.state = screen::Patterns,
       .make = Make<PatternsWindow>,
       .caption = "Patterns",
       .opener = MainButton(OpenPatterns, "Patterns", 399, 260),
       .buttons = MidBonus(),
       .openingPeriod = kTwoYears,
       .help = Help(HelpPatterns, "Patterns Help", "DIALOG_6"),
       .mainHelp = Help(HelpPatterns, "'Patterns' Help", "DIALOG_6")},
      {.state = screen::SkippingTable,
       .make = Make<SkippingTableWindow>,
       .caption = "Skipping Habit Table",
       .opener = MainButton(OpenSkippingTable, "Skipping Habit Table", 379, 295),
       .menu = {NumberToTestPopup(), TimePeriodPopup("Past Year", true)},
       .buttons = NarrowBonusWithNumbers(Exit),
       .openingPeriod = kTwoYears,
       .help = Help(HelpSkippingTable, "Skipping Habit Table Help", "DIALOG_9"),
       .mainHelp = Help(HelpSkippingTable, "Skipping Habit Table Help", "DIALOG_9")},
      {.state = screen::TrendPicker,
       .make = Make<TrendDatePicker>,
       .caption = "Archives - Trend Graph Select Date",
       .opener = MainButton(OpenTrendPicker, "Archives and Trend Analyses", 359, 330),
       .followOn = screen::TrendGraph,
       .menu = {GoBackPopup(), GoForwardPopup()},
       .buttons = Picker("View Graph", true),
       .help = Help(HelpTrendPicker, "Archives and Trend Graph - Select Date Help", "DIALOG_8A"),
       .mainHelp = Help(HelpTrendOverview, "Archives and Trend Graph Help", "DIALOG_8")},
      {.state = screen::TrendGraph,
       .make = Make<TrendGraphWindow>,
       .caption = "Trend Graph",
       .menu = {NumberToTestPopup()},
       .buttons = NarrowBonusWithNumbers(ExitSecondLevel),
       .help = Help(HelpTrendGraph, "Trend Graph Help", "DIALOG_8B")},
      {.state = screen::EntryPicker,
       .make = Make<EntryDatePicker>,
       .caption = "Enter New or Change Old Data - Select Date",
       .opener = MainButton(OpenEntryPicker, "Enter New or Change Old Data", 339, 365),
       .followOn = screen::DataEntry,
       .buttons = Picker("Enter/Change Data", false),
       .help = Help(HelpEntryPicker, "Entering New or Changing Old Data Help", "DIALOG_7A"),
       .mainHelp = Help(HelpEntryOverview, "Enter New or Change Old Data Help", "DIALOG_7")},
      {.state = screen::DataEntry,
       .make = Make<DataEntryWindow>,
       .caption = "Enter New Data",
       .buttons = {{SaveAndExit, "Save New Data and Exit", 353, 67, 279, 80},
                   {ExitSecondLevel, "Exit without Saving", 353, 356, 279, 80}},
       .help = Help(HelpDataEntry, "Enter New or Change Old Data Help", "DIALOG_7B")},
      {.state = screen::RandomGenerator,
       .make = Make<RandomNumbersWindow>,
       .caption = "Random Numbers Generator",
       .opener = MainButton(OpenRandomGenerator, "Random Generator", 319, 400),
       .buttons = {{NewRandomNumbers, "Generate New Random Numbers", 7, 386, 410, 50},
                   {Exit, "Exit", 417, 386, 215, 50}},
       .help = Help(HelpRandomGenerator, "Random Number Generator Help", "DIALOG_0"),
       .mainHelp = Help(HelpRandomGenerator, "Random Generator Help", "DIALOG_0")},
      // The Analyses popup's screens open on the whole history, which answers their questions
      // best (pairs are rare, a ticket is judged best over every draw, the shapes of a few draws
      // say little); the shorter periods are a menu away.
      {.state = screen::RandomnessCheck,
       .make = Make<RandomnessCheckWindow>,
       .caption = "Randomness Check",
       .opener = OpenedByAnalysesItem(OpenRandomnessCheck, "Randomness Check..."),
       .menu = {TimePeriodPopup("Past Year", true)},
       .buttons = MidBonus(),
       .openingPeriod = kEveryDraw,
       .help = Help(HelpRandomnessCheck, "Randomness Check Help", "DIALOG_R"),
       .mainHelp = Help(HelpRandomnessCheck, "Randomness Check Help", "DIALOG_R")},
      {.state = screen::TicketCheck,
       .make = Make<TicketCheckWindow>,
       .caption = "Ticket Check",
       .opener = OpenedByAnalysesItem(OpenTicketCheck, "Ticket Check..."),
       .menu = {TimePeriodPopup("Past Year", true)},
       .buttons = {{RandomTicket, "Random Ticket", 7, 395, 223, 40},
                   {ClearTicket, "Clear Ticket", 230, 395, 223, 40},
                   {Exit, "Exit", 453, 395, 179, 40}},
       .openingPeriod = kEveryDraw,
       .help = Help(HelpTicketCheck, "Ticket Check Help", "DIALOG_T"),
       .mainHelp = Help(HelpTicketCheck, "Ticket Check Help", "DIALOG_T")},
      {.state = screen::Pairs,
       .make = Make<PairsWindow>,
       .caption = "Pairs",
       .opener = OpenedByAnalysesItem(OpenPairs, "Pairs..."),
       .menu = {TimePeriodPopup("Past Year", true)},
       .buttons = MidBonus(),
       .openingPeriod = kEveryDraw,
       .help = Help(HelpPairs, "Pairs Help", "DIALOG_P"),
       .mainHelp = Help(HelpPairs, "Pairs Help", "DIALOG_P")},
      {.state = screen::DrawShapes,
       .make = Make<DrawShapesWindow>,
       .caption = "Draw Shapes",
       .opener = OpenedByAnalysesItem(OpenDrawShapes, "Draw Shapes..."),
       .menu = {TimePeriodPopup("Past Year", true)},
       .buttons = {{Exit, "Exit", 453, 395, 179, 40}},
       .openingPeriod = kEveryDraw,
       .help = Help(HelpDrawShapes, "Draw Shapes Help", "DIALOG_S"),
       .mainHelp = Help(HelpDrawShapes, "Draw Shapes Help", "DIALOG_S")},
  };
}

}  // namespace

const ScreenTable& ProgramScreens() {
  // Built on the first call and kept until the program ends, so references to the table stay valid
  // and later calls cost no rebuilding. Nothing that runs while the rows are being built may call
  // ProgramScreens, because it would enter this initialization again before it has finished.
  static const ScreenTable table(Rows());
  return table;
}

}  // namespace tw

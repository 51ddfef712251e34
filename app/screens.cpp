/*
 * Ties the screen constants to the window classes that show them. Registering builds no window:
 * the application receives a factory for each constant and gets a window when it calls that
 * factory. Program's constructor does this before it creates the main window.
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
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/analyzer_window.h"

namespace tw {

namespace {
// W must derive from AnalyzerWindow and have a constructor taking these three arguments. The
// caller owns the new window through a base pointer, so the base class needs a virtual destructor.
template <class W>
ScreenFactory Make() {
  return [](AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption) {
    return std::unique_ptr<AnalyzerWindow>(new W(app, parent, caption));
  };
}
}  // namespace

// A new screen needs its line here. The factories share one type, so a constant paired with the
// wrong window class still compiles and shows up only when that screen is opened.
void RegisterAllScreens(AnalyzerApp& app) {
  app.RegisterScreen(screen::FrequencyAnalyzer, Make<FrequencyAnalyzerWindow>());
  app.RegisterScreen(screen::RegressionAnalyzer, Make<RegressionAnalyzerWindow>());
  app.RegisterScreen(screen::ConjunctionAnalyzer, Make<ConjunctionAnalyzerWindow>());
  app.RegisterScreen(screen::OverdueChart, Make<OverdueChartWindow>());
  app.RegisterScreen(screen::FrequencyPicker, Make<FrequencyDatePicker>());
  app.RegisterScreen(screen::Patterns, Make<PatternsWindow>());
  app.RegisterScreen(screen::EntryPicker, Make<EntryDatePicker>());
  app.RegisterScreen(screen::TrendPicker, Make<TrendDatePicker>());
  app.RegisterScreen(screen::SkippingTable, Make<SkippingTableWindow>());
  app.RegisterScreen(screen::RandomGenerator, Make<RandomNumbersWindow>());
  app.RegisterScreen(screen::FrequencyChart, Make<FrequencyChartWindow>());
  app.RegisterScreen(screen::TrendGraph, Make<TrendGraphWindow>());
  app.RegisterScreen(screen::DataEntry, Make<DataEntryWindow>());
  app.RegisterScreen(screen::RandomnessCheck, Make<RandomnessCheckWindow>());
  app.RegisterScreen(screen::TicketCheck, Make<TicketCheckWindow>());
  app.RegisterScreen(screen::Pairs, Make<PairsWindow>());
  app.RegisterScreen(screen::DrawShapes, Make<DrawShapesWindow>());
}

}  // namespace tw

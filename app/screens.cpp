#include "app/screens.h"

#include "app/analyzer_app.h"
#include "app/analyzer_window.h"
#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "analyses/patterns.h"
#include "analyses/random_numbers.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_table.h"
#include "dated/data_entry.h"
#include "dated/date_picker.h"
#include "dated/frequency_chart_window.h"
#include "dated/trend_graph_window.h"

namespace tw {

namespace {
template <class W>
ScreenFactory Make() {
  return [](AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption) {
    return std::unique_ptr<AnalyzerWindow>(new W(app, parent, caption));
  };
}
}  // namespace

void RegisterAllScreens(AnalyzerApp& app) {
  (void)app;
  // Each screen window type registers here: app.RegisterScreen(state, Make<Type>());
  // SCREEN REGISTRATIONS
  app.RegisterScreen(4, Make<OverdueChartWindow>());
  app.RegisterScreen(6, Make<PatternsWindow>());
  app.RegisterScreen(9, Make<SkippingTableWindow>());
  app.RegisterScreen(1, Make<FrequencyAnalyzerWindow>());
  app.RegisterScreen(2, Make<RegressionAnalyzerWindow>());
  app.RegisterScreen(3, Make<ConjunctionAnalyzerWindow>());
  app.RegisterScreen(10, Make<RandomNumbersWindow>());
  app.RegisterScreen(5, Make<FrequencyDatePicker>());
  app.RegisterScreen(7, Make<EntryDatePicker>());
  app.RegisterScreen(8, Make<TrendDatePicker>());
  app.RegisterScreen(11, Make<FrequencyChartWindow>());
  app.RegisterScreen(12, Make<TrendGraphWindow>());
  app.RegisterScreen(13, Make<DataEntryWindow>());
}

}  // namespace tw

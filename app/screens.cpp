#include "app/screens.h"

#include "app/analyzer_app.h"
#include "app/analyzer_window.h"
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
  app.RegisterScreen(5, Make<FrequencyDatePicker>());
  app.RegisterScreen(7, Make<EntryDatePicker>());
  app.RegisterScreen(8, Make<TrendDatePicker>());
  app.RegisterScreen(11, Make<FrequencyChartWindow>());
  app.RegisterScreen(12, Make<TrendGraphWindow>());
}

}  // namespace tw

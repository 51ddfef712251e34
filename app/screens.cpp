#include "app/screens.h"

#include "app/analyzer_app.h"
#include "app/analyzer_window.h"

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
}

}  // namespace tw

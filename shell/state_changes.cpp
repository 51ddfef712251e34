#include "shell/state_changes.h"

#include "shell/analyzer_app.h"
#include "shell/analyzer_window.h"

namespace tw {

void RedrawWindowsShowing(AnalyzerApp& app, SharedField field) {
  for (AnalyzerWindow* w : app.OpenWindows()) w->Redraw(field);
}

void SetBonusMode(AnalyzerApp& app, BonusMode mode) {
  app.State().bonusMode = mode;
  RedrawWindowsShowing(app, SharedField::Bonus);
}

void SetTestedNumber(AnalyzerApp& app, int number) {
  app.State().TestedNumber = static_cast<std::int16_t>(number);
  RedrawWindowsShowing(app, SharedField::TestedNumber);
}

void StepTestedNumber(AnalyzerApp& app, int step) {
  const int n = app.State().TestedNumber;
  if (step < 0) SetTestedNumber(app, n < 2 ? 49 : n - 1);
  else SetTestedNumber(app, n > 48 ? 1 : n + 1);
}

void SetTimePeriod(AnalyzerApp& app, TimePeriod period) {
  app.State().timePeriod = period;
  RedrawWindowsShowing(app, SharedField::Period);
}

void NewRandomNumbers(AnalyzerApp& app) {
  SharedState& s = app.State();
  NewRandomSet(s.randomSet, s.clock());
  SortRandomSet(s.randomSet);
  RedrawWindowsShowing(app, SharedField::RandomNumbers);
}

}  // namespace tw

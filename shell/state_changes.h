#pragma once
// The operations that change what the screens show of the shared state. Each sets its
// value and then redraws every open window that shows it, as the window declared with
// AnalyzerWindow::RedrawOn; no screen changes these values in any other way.
#include "shell/shared_state.h"

namespace tw {

class AnalyzerApp;

void SetBonusMode(AnalyzerApp& app, BonusMode mode);
// `number` 1..49.
void SetTestedNumber(AnalyzerApp& app, int number);
// Number UP (+1) and Number DN (-1): the next number, 49 and 1 wrapping round to each other.
void StepTestedNumber(AnalyzerApp& app, int step);
void SetTimePeriod(AnalyzerApp& app, TimePeriod period);
// A new ticket suggestion from the clock, kept in the ascending order it is shown in.
void NewRandomNumbers(AnalyzerApp& app);

// The redraw half alone, for an operation of a screen's own that changed `field`.
void RedrawWindowsShowing(AnalyzerApp& app, SharedField field);

}  // namespace tw

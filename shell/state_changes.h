#pragma once
// The operations that change the shared state. Each sets its values and then redraws
// every open window that shows them, as the window declared with AnalyzerWindow::RedrawOn;
// nothing else writes the shared state: windows read it through a const reference.
#include <cstdint>
#include <string>

#include "shell/shared_state.h"

namespace tw {

class AnalyzerApp;

// The values every run starts with, and its first random set.
void SetStartingValues(AnalyzerApp& app);

// A screen opens: ScreenState becomes `state`, and TimePeriod `openingPeriod` unless that
// is None. Set before the screen shows anything, so nothing is redrawn.
void EnterScreen(AnalyzerApp& app, int state, TimePeriod openingPeriod);
// A screen closes: ScreenState goes back to `below`, the state of the window it covered,
// and the tested number it held (if any) is free again.
void LeaveScreen(AnalyzerApp& app, int below);

void SetBonusMode(AnalyzerApp& app, BonusMode mode);
// `number` 1..49; while a number is held, the held one stays (and the screens still redraw).
void SetTestedNumber(AnalyzerApp& app, int number);
// Number UP (+1) and Number DN (-1): the next number, 49 and 1 wrapping round to each other.
void StepTestedNumber(AnalyzerApp& app, int step);
// Sets `number` (1..49) and holds it until ReleaseTestedNumber or the screen closes: a
// pending click on a chart keeps its number whatever else asks for another.
void HoldTestedNumber(AnalyzerApp& app, int number);
// Frees a held number; the tested number stays as it is, so nothing is redrawn.
void ReleaseTestedNumber(AnalyzerApp& app);
void SetTimePeriod(AnalyzerApp& app, TimePeriod period);
// A new ticket suggestion from the clock, kept in the ascending order it is shown in.
void NewRandomNumbers(AnalyzerApp& app);

// A date picker opens: its picks reach up to the newest draw of the history in use.
void LimitCalendarToHistory(AnalyzerApp& app);
// The picked draw (CalendarCursor; in the data-entry picker also its RecentDraws slot,
// EntrySlot) and the texts the follow-on screens show of it, which follow from the pick.
void SetCalendarPick(AnalyzerApp& app, std::int16_t calendarCursor, std::int16_t entrySlot, std::string pickedDateText,
                     std::string pickedSpanText);

// Puts `store` in use as the draw history of every screen.
void ReplaceHistory(AnalyzerApp& app, DrawStore store);

}  // namespace tw

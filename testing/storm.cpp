/*
 * Drives the real program with seeded random input and returns the first promise it breaks. Step
 * performs one action, lets Qt settle, closes leftover dialogs, then checks the history and the
 * state the action left. Save is called by the program inside that action, so it leaves its
 * findings in saveFault_ and pendingSave_ for Step to collect. When an action ends the program,
 * Stop and Start replace it, and Start compares the disk with kept_, the history last saved.
 * state_ and app_ point into the current program_ and change with every restart.
 */
#include "testing/storm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <set>

#include "data/history_csv.h"
#include "analyses/ticket_check_window.h"
#include "app/screens.h"
#include "dated/data_entry_window.h"
#include "draw/raster_canvas.h"
#include "resources/command_ids.h"
#include "resources/menus.h"
#include "resources/screen_state.h"
#include "testing/user_input.h"

namespace tw::testing {

namespace {

void AddItemIds(const std::vector<MenuItem>& items, std::set<int>& ids) {
  for (const MenuItem& item : items) {
    if (item.id != 0) ids.insert(item.id);
    AddItemIds(item.items, ids);
  }
}

}  // namespace

// The set drops ids that several windows share and returns the rest in ascending order, so
// PickFrom finds each id equally likely and a seed meets the same list in every run.
std::vector<int> StormCommandIds() {
  const ScreenTable& screens = ProgramScreens();
  std::set<int> ids;
  for (const ButtonDef& b : screens.MainButtons()) ids.insert(b.id);
  ids.insert(cmd::ExitProgram);
  AddItemIds(screens.MainMenu(MainWindowPopups()), ids);
  for (const ScreenDef& def : screens.Rows()) {
    for (const ButtonDef& b : def.buttons) ids.insert(b.id);
    AddItemIds(screens.MenuOf(def), ids);
  }
  for (int id = 11115; id <= 11118; ++id) ids.insert(id);  // the internal refresh commands
  // Next to the ranges, and in their gaps.
  for (int id : {0,   -1,  11,   16,   100,  107,  108,  124,  129,  300,  305,   400,   405,  600,
                 650, 999, 1014, 1018, 1029, 1130, 1133, 1170, 1175, 1179, 11114, 11119, 32767})
    ids.insert(id);
  return {ids.begin(), ids.end()};
}

// The clock draws from a generator of its own, so how often the program asks for the time does not
// shift the sequence of actions. Start runs in the body because it needs members declared after
// the generators, such as dataDir_.
Storm::Storm(std::uint64_t seed) : rng_(seed), clockRng_(seed ^ 0x9E3779B97F4A7C15ull) { Start(); }

std::string Storm::Step() {
  ++counts_.steps;
  step_ = {};
  // A copy, since the step may change the store in place and a reference would then compare the
  // history with itself.
  const std::vector<DrawRecord> before = state_->store.DrawHistory();
  const int stateBefore = state_->ScreenState;
  RunRandomStep();
  Settle();
  CloseDialogs();
  std::string fault = saveFault_;
  saveFault_.clear();
  // Has to come before a restart: it reads the running program's store and turns a passed save
  // into kept_, which Start then expects on disk.
  if (fault.empty()) fault = CheckHistoryChange(before);
  if (app_->QuitRequested()) {
    // Only Exit Program in state 0, or closing the main window, ends the program.
    const bool exitProgram = step_.id == cmd::ExitProgram && step_.windowState == 0 && stateBefore == 0 &&
                             (step_.kind == Kind::Button || step_.kind == Kind::Dispatch || step_.kind == Kind::Send);
    const bool closedMain = step_.kind == Kind::Close && step_.windowState == 0;
    if (fault.empty() && !exitProgram && !closedMain) fault = "the program ended on a step that must not end it";
    ++counts_.restarts;
    Stop();
    Start();
  }
  // Also brings out what the constructor's Start found, which the constructor cannot return: the
  // first Step reports it.
  if (fault.empty()) fault = startFault_;
  startFault_.clear();
  if (fault.empty()) fault = CheckState();
  // Read after a possible restart, so the step counts for the state it led to. The range test
  // guards the array index, as CheckState may just have reported a state outside it.
  const int st = state_->ScreenState;
  if (st >= 0 && st < screen::kStateCount) ++counts_.stepsInState[static_cast<std::size_t>(st)];
  if (const auto* ticket = dynamic_cast<const TicketCheckWindow*>(app_->Topmost()))
    if (ticket->Ticket().pick.Count() == kTicketNumbers) ++counts_.wholeTickets;
  return fault;
}

std::string Storm::RecentSteps() const {
  std::string out;
  for (const std::string& s : log_) out += "  " + s + "\n";
  return out;
}

void Storm::Start() {
  // As the program starts: from what is on disk, which must be what was last saved.
  KeptHistory onDisk = OpenKeptHistory(dataDir_.path().toStdString());
  // Until a save has passed, kept_ is empty and the program must start from the embedded history.
  // The comparison has to come before onDisk.store is moved into the options.
  const DrawStore expected = kept_ ? *kept_ : EmbeddedStore();
  if (onDisk.warning) startFault_ = "the saved history was refused at a restart: " + *onDisk.warning;
  else if (onDisk.store.DrawHistory() != expected.DrawHistory() || onDisk.store.DrawDays() != expected.DrawDays())
    startFault_ = "the history read back from disk is not the one last saved";
  if (kept_) ++counts_.readsFromDisk;
  diskSave_ = std::move(onDisk.save);
  StartOptions o;
  o.store = std::move(onDisk.store);
  o.clock = [this] {
    std::uniform_int_distribution<int> h(0, 23), m(0, 59), c(0, 99);
    return TimeOfDay{h(clockRng_), m(clockRng_), m(clockRng_), c(clockRng_)};
  };
  o.onQuit = [] {};
  o.save = [this](const DrawStore& saved) { return Save(saved); };
  program_ = StartProgram(std::move(o));
  // The History popup's file choosers are always cancelled: the storm reads and writes no files of its own.
  program_->App().chooseFile = [](bool, const std::string&) { return std::optional<std::string>(); };
  state_ = &program_->State();
  app_ = &program_->App();
  Settle();
}

// processEvents leaves deferred deletes queued when no event loop is running, so they are sent
// explicitly; otherwise widgets of the old program could still exist when Start builds the next
// one.
void Storm::Stop() {
  program_.reset();
  app_ = nullptr;
  state_ = nullptr;
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two rounds, because painting and deleting in the first can post events that the second then
// handles. PaintNow is called directly, so the paint code runs in the state the step left without
// waiting for Qt to ask for a repaint.
void Storm::Settle() {
  for (int round = 0; round < 2; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (app_->QuitRequested()) return;
    for (AnalyzerWindow* w : app_->OpenWindows())
      if (w->IsCreated()) w->PaintNow();
  }
}

// Closing one dialog may bring up another, so each close is settled before looking again. The
// limit of 8 keeps a dialog that will not close from hanging the storm.
void Storm::CloseDialogs() {
  for (int i = 0; i < 8; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    modal->close();
    ++counts_.dialogsClosed;
    Settle();
  }
}

// One call in ten picks among all open windows, the topmost included: with three open, a covered
// one is hit in 2 of 30 calls. The list must not be empty.
AnalyzerWindow& Storm::Target() {
  const std::vector<AnalyzerWindow*> open = app_->OpenWindows();
  if (Pick(10) == 0) return *PickFrom(open);
  return *open.back();
}

void Storm::Log(const std::string& s) {
  log_.push_back(std::to_string(counts_.steps) + " [state " + std::to_string(state_->ScreenState) + "] " + s);
  if (log_.size() > 40) log_.pop_front();
}

// Of 100 rolls, 38 press a button, 17 choose a menu item, 12 dispatch and 3 send a command, 27
// click the mouse and 3 ask a window to close. Each branch fills step_ before it acts, because
// Save may run inside the action and judges it by step_.
void Storm::RunRandomStep() {
  static const std::vector<int> ids = StormCommandIds();
  AnalyzerWindow& w = Target();
  step_.windowState = w.OwnState();
  const std::string on = " on window " + std::to_string(w.OwnState());
  const int roll = Pick(100);
  if (roll < 38) {
    const std::vector<int> own = w.ButtonIds();
    step_.kind = Kind::Button;
    // One pick in eight takes an id from the whole list, which this window may not carry. An empty
    // own list must not reach PickFrom, whose range would be 0 to -1.
    step_.id = own.empty() || Pick(8) == 0 ? PickFrom(ids) : PickFrom(own);
    Log("button " + std::to_string(step_.id) + on);
    w.ClickButton(step_.id);
  } else if (roll < 55) {
    const std::vector<int> own = w.MenuItemIds();
    step_.kind = Kind::Menu;
    step_.id = own.empty() || Pick(8) == 0 ? PickFrom(ids) : PickFrom(own);
    Log("menu " + std::to_string(step_.id) + on);
    w.ChooseMenuItem(step_.id);
  } else if (roll < 67) {
    step_.kind = Kind::Dispatch;
    step_.id = PickFrom(ids);
    Log("dispatch " + std::to_string(step_.id) + on);
    w.Dispatch(step_.id);
  } else if (roll < 70) {
    step_.kind = Kind::Send;
    step_.id = PickFrom(ids);
    // SendCommand names no window, so the step is recorded against the topmost one, not the target
    // drawn above.
    step_.windowState = app_->Topmost()->OwnState();
    Log("send " + std::to_string(step_.id));
    app_->SendCommand(step_.id);
  } else if (roll < 97) {
    const bool right = Pick(3) == 0;
    step_.kind = right ? Kind::Right : Kind::Left;
    const int x = Pick(kClientWidth);
    const int y = Pick(kClientHeight);
    Log(std::string(right ? "right" : "left") + " click " + std::to_string(x) + "," + std::to_string(y) + on);
    ClickClient(w, x, y, right);
  } else {
    step_.kind = Kind::Close;
    Log("close request" + on);
    w.Widget()->close();
  }
}

// Returning nothing tells the program that the save succeeded, a text that it failed. A broken
// rule goes into saveFault_ and is still answered with success, but pendingSave_ stays empty, so
// it cannot become kept_.
std::optional<std::string> Storm::Save(const DrawStore& store) {
  const std::vector<DrawRecord>& draws = store.DrawHistory();
  pendingSave_ = std::nullopt;
  const bool pressed = step_.id == cmd::SaveAndExit &&
                       (step_.kind == Kind::Button || step_.kind == Kind::Dispatch || step_.kind == Kind::Send);
  if (!pressed || step_.windowState != screen::DataEntry || state_->ScreenState != screen::DataEntry) {
    saveFault_ = "a save happened on a step other than Save New Data and Exit on the data-entry screen";
    return std::nullopt;
  }
  const auto* entry = dynamic_cast<const DataEntryWindow*>(app_->Topmost());
  if (!entry) {
    saveFault_ = "a save happened while the data-entry screen was not on top";
    return std::nullopt;
  }
  const DrawRecord buffer = entry->Edit().EntryBuffer;
  if (entry->Edit().EntryInvalid != 0 || !IsValidRecord(buffer)) {
    saveFault_ = "a save happened with an incomplete or invalid entry";
    return std::nullopt;
  }
  std::vector<DrawRecord> expected = state_->store.DrawHistory();
  const int slot = state_->EntrySlot;
  const int total = static_cast<int>(expected.size());
  // Slot 209 is the draw still to come; 1 to 208 are the newest 208 draws, oldest first. With 300
  // draws, slot 208 is index 300 - 209 + 208 = 299, the last one, and slot 1 is index 92.
  if (slot == 209) {
    expected.push_back(buffer);
  } else if (slot >= 1 && slot <= 208) {
    expected[static_cast<std::size_t>(total - 209 + slot)] = buffer;
  } else {
    saveFault_ = "a save happened for EntrySlot " + std::to_string(slot);
    return std::nullopt;
  }
  if (draws != expected) {
    saveFault_ = "the saved history is not the current one with the entered draw";
    return std::nullopt;
  }
  // The made-up failure comes after the checks, so a refused save has been judged like the others.
  // pendingSave_ stays empty, which makes CheckHistoryChange demand an unchanged history.
  if (Pick(8) == 0) {
    ++counts_.refusedSaves;
    return std::string("No space left on the device.");
  }
  if (std::optional<std::string> failure = diskSave_(store)) {
    saveFault_ = "the save to disk failed: " + *failure;
    return failure;
  }
  pendingSave_ = store;
  return std::nullopt;
}

// Moving from an optional leaves it engaged, so pendingSave_ is emptied by hand; otherwise the
// next step would seem to have saved. kept_ is set before the comparison because the disk already
// holds that history.
std::string Storm::CheckHistoryChange(const std::vector<DrawRecord>& before) {
  std::optional<DrawStore> saved = std::move(pendingSave_);
  pendingSave_ = std::nullopt;
  const std::vector<DrawRecord>& now = state_->store.DrawHistory();
  if (saved) {
    ++counts_.saves;
    kept_ = *saved;
    if (now != saved->DrawHistory()) return "the history after a save is not the saved one";
    return {};
  }
  if (now != before) return "the history changed without a save";
  return {};
}

std::string Storm::CheckState() const {
  const SharedState& s = *state_;
  const std::vector<AnalyzerWindow*> open = app_->OpenWindows();
  const int st = s.ScreenState;
  const std::string at = " (ScreenState " + std::to_string(st) + ")";

  // Windows: the main window, at most one first-level screen over it and at most
  // one follow-on screen over its own picker.
  if (open.empty() || open[0] != app_->MainWindow() || open[0]->OwnState() != 0) return "no main window" + at;
  for (AnalyzerWindow* w : open)
    if (!w->IsCreated() || !w->Widget()->isVisible())
      return "window of state " + std::to_string(w->OwnState()) + " is open but not shown" + at;
  const ScreenTable& screens = app_->Screens();
  // The state alone fixes which windows are open, from the bottom up. A follow-on screen needs
  // three, with its picker in the middle.
  std::vector<int> expected;
  if (st == 0) expected = {0};
  else if (screens.IsFirstLevel(st)) expected = {0, st};
  else if (const ScreenDef* picker = screens.PickerOf(st)) expected = {0, picker->state, st};
  else return "ScreenState out of range" + at;
  std::vector<int> have;
  for (AnalyzerWindow* w : open) have.push_back(w->OwnState());
  if (have != expected) {
    std::string list;
    for (int h : have) list += " " + std::to_string(h);
    return "open windows" + list + " do not match" + at;
  }
  for (std::size_t i = 1; i < open.size(); ++i)
    if (open[i]->Parent() != open[i - 1]) return "a screen is not above the window it was opened from" + at;
  if (app_->Topmost() != open.back()) return "the topmost window is not the newest screen" + at;

  // Greyed items: every item of the main window's menu while a screen is open; a picker's
  // steps and help while its follow-on screen is open; nothing else, ever.
  for (std::size_t i = 0; i < open.size(); ++i) {
    const AnalyzerWindow& w = *open[i];
    const bool covered = i + 1 < open.size();
    std::set<int> greyable;
    if (i == 0) {
      for (int id : w.MenuItemIds()) greyable.insert(id);
    } else if (const ScreenDef* def = screens.Find(w.OwnState()); def && def->followOn != 0) {
      for (int id = cmd::GoBackFirst; id <= cmd::GoBackLast; ++id) greyable.insert(id);
      for (int id = cmd::GoForwardFirst; id <= cmd::GoForwardLast; ++id) greyable.insert(id);
      greyable.insert(def->help.command);
    }
    for (int id : w.MenuItemIds()) {
      const bool shouldGrey = covered && greyable.count(id) > 0;
      // Equality catches both mistakes: an item enabled that should be grey, and one grey that
      // should be enabled.
      if (w.IsMenuItemEnabled(id) == shouldGrey)
        return "menu item " + std::to_string(id) + " of window " + std::to_string(w.OwnState()) +
               (shouldGrey ? " is not greyed" : " is greyed") + at;
    }
  }

  if (s.TestedNumber < 1 || s.TestedNumber > 49) return "TestedNumber " + std::to_string(s.TestedNumber) + at;
  if (s.bonusMode != BonusMode::Excluded && s.bonusMode != BonusMode::Included)
    return "BonusMode " + std::to_string(static_cast<int>(s.bonusMode)) + at;
  if (s.timePeriod < TimePeriod::None || s.timePeriod > TimePeriod::SinceDayOne)
    return "TimePeriod " + std::to_string(static_cast<int>(s.timePeriod)) + at;
  // Repeats and values outside 1 to 49 fall out here, so six numbers with one repeated leave 5 and
  // fail.
  std::set<int> numbers;
  for (std::uint8_t n : s.randomSet)
    if (n >= 1 && n <= 49) numbers.insert(n);
  if (numbers.size() != 6) return "RandomSet is not six different numbers 1 to 49" + at;

  // The history and the views derived from it.
  const std::vector<DrawRecord>& h = s.store.DrawHistory();
  const int total = static_cast<int>(h.size());
  if (total < kMinimumDraws || total != s.store.TotalDraws()) return "history size or TotalDraws wrong" + at;
  for (int i = 0; i < total; ++i)
    if (!IsValidRecord(h[static_cast<std::size_t>(i)])) return "draw " + std::to_string(i + 1) + " is invalid" + at;
  if (!s.store.IsConsistent()) return "the store is inconsistent" + at;
  for (int slot = 1; slot <= kRingSlots; ++slot)
    if (s.store.RecentDraws(slot) != h[static_cast<std::size_t>(total - kRingSlots + slot - 1)])
      return "RecentDraws slot " + std::to_string(slot) + " is not its draw" + at;
  if (s.store.RecentDraws(kNextSlot) != DrawRecord{}) return "RecentDraws slot 209 is not empty" + at;

  // The ticket check's own state: at most six numbers, all on the grid, the cursor on a cell.
  if (const auto* ticket = dynamic_cast<const TicketCheckWindow*>(open.back())) {
    const TicketCheckState& t = ticket->Ticket();
    const std::vector<int> picked = t.pick.Numbers();
    if (picked.size() > kTicketNumbers) return "the ticket holds more than six numbers" + at;
    if (t.refused && picked.size() != kTicketNumbers) return "a pick was refused with fewer than six numbers" + at;
    if (t.cursor.column < 0 || t.cursor.column > 6 || t.cursor.row < 0 || t.cursor.row > 6)
      return "the ticket cursor is off the grid" + at;
  }

  // The pick of an open picker stays on a draw of the history.
  const int picker = open.size() >= 2 ? open[1]->OwnState() : 0;
  // The picker is read from the second window, so its pick is also checked while a follow-on
  // screen covers it.
  if (picker == screen::FrequencyPicker || picker == screen::TrendPicker) {
    if (s.CalendarLimit < 1 || s.CalendarLimit > total || s.CalendarCursor < 0 || s.CalendarCursor >= s.CalendarLimit)
      return "CalendarCursor " + std::to_string(s.CalendarCursor) + " outside 0 to CalendarLimit " +
             std::to_string(s.CalendarLimit) + at;
  } else if (picker == screen::EntryPicker) {
    // Slot 209 puts the cursor at `total`, one past the last draw, as the draw to be entered does
    // not exist yet; with 300 draws, slot 208 gives 299.
    if (s.EntrySlot < 1 || s.EntrySlot > kNextSlot || s.CalendarCursor != total - kNextSlot + s.EntrySlot)
      return "EntrySlot " + std::to_string(s.EntrySlot) + " and CalendarCursor " + std::to_string(s.CalendarCursor) +
             " disagree" + at;
  }
  return {};
}

}  // namespace tw::testing

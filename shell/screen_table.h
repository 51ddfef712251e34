#pragma once
// The one description of every screen: a row each, written once in app/screens.cpp (the
// only place that knows every window type) and handed to the application. Everything
// else that lists screens reads the rows: the main window's buttons and its Analyses and
// Help popups, each screen's menu and buttons, the help dialogs and the commands that
// open them, the states the shared commands guard, the storm's command ids and the
// tests that run every screen. A new column is a member with a default initialiser here
// (the rows name their columns, so each sets only those it needs).
#include <memory>
#include <string>
#include <vector>

#include "data/time_period.h"
#include "platform/dialog.h"
#include "resources/menu_table.h"

namespace tw {

class AnalyzerApp;
class AnalyzerWindow;

// Makes a screen's window over `parent`.
using ScreenFactory = std::unique_ptr<AnalyzerWindow> (*)(AnalyzerApp& app, AnalyzerWindow* parent,
                                                          const std::string& caption);

// What opens a screen: a button of the main window, an item of its Analyses popup, or a
// date picker's proceed button (a follow-on screen).
struct ScreenOpener {
  enum Kind { FollowOn, MainButton, AnalysesItem };
  Kind kind = FollowOn;
  int id = 0;
  const char* text = nullptr;
  int x = 0, y = 0, width = 0, height = 0;  // a main button's rectangle
};
constexpr ScreenOpener OpenedByButton(int id, const char* text, int x, int y, int width, int height) {
  return {ScreenOpener::MainButton, id, text, x, y, width, height};
}
constexpr ScreenOpener OpenedByAnalysesItem(int id, const char* text) { return {ScreenOpener::AnalysesItem, id, text}; }

// A help item: its command, its menu text and the dialog it opens.
struct HelpItem {
  int command = 0;  // 0: none
  const char* text = nullptr;
  const platform::DialogTemplate* dialog = nullptr;
};

struct ScreenDef {
  int state = 0;                 // a screen::State
  ScreenFactory make = nullptr;  // none: a plain screen of buttons and menu
  const char* caption = "";
  ScreenOpener opener{};
  int followOn = 0;                             // a date picker's: the screen its proceed button opens
  MenuTable menu{};                             // the popups left of Help
  std::vector<ButtonDef> buttons{};             // in creation order
  TimePeriod openingPeriod = TimePeriod::None;  // None keeps the period in force
  HelpItem help{};      // the item of its own Help popup; a picker's is greyed while its follow-on is open
  HelpItem mainHelp{};  // its item in the main window's Help popup; none for a follow-on screen
};

class ScreenTable {
 public:
  // The rows in the main window's order: its buttons in creation order, then its Analyses
  // items; the Help popup lists the rows' items in the same order.
  explicit ScreenTable(std::vector<ScreenDef> rows) : rows_(std::move(rows)) {}

  const std::vector<ScreenDef>& Rows() const { return rows_; }
  // nullptr for a state without a row.
  const ScreenDef* Find(int state) const;
  // The picker that opens `followOn`; nullptr for a state no picker leads to.
  const ScreenDef* PickerOf(int followOn) const;
  bool IsFollowOn(int state) const { return PickerOf(state) != nullptr; }
  // A screen the main window opens.
  bool IsFirstLevel(int state) const;

  // The main window's buttons that open screens, in creation order.
  std::vector<ButtonDef> MainButtons() const;
  // The main window's menu: `own` (History, About) with the Analyses popup after its
  // first popup and the Help popup at the right end.
  MenuTable MainMenu(const MenuTable& own) const;
  // A screen's menu: its popups and its Help popup.
  MenuTable MenuOf(const ScreenDef& def) const;
  // The dialog a help command opens, the About box and the keyboard help included;
  // nullptr for any other command.
  const platform::DialogTemplate* DialogFor(int command) const;

 private:
  std::vector<ScreenDef> rows_;
};

}  // namespace tw

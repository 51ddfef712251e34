/*
 * Answers every question about screens from one list of rows: which row a state has, which picker
 * leads to it, and what buttons, menus and help dialogs follow from it. Lookups walk the rows in
 * order and the first match wins, so row order also sets the order of buttons and menu items. The
 * pointers returned to rows point into the table and hold as long as it does.
 */
#include "shell/screen_table.h"

#include "dialogs/help_dialogs.h"
#include "resources/command_ids.h"
#include "resources/menus.h"

namespace tw {

namespace {

MenuItem ItemOf(const HelpItem& h) { return Item(h.command, h.text); }

// The main window's own dialogs, which belong to no screen: the About box and the help
// on every key the program answers.
const platform::DialogTemplate* MainWindowDialog(int command) {
  if (command == cmd::About) return FindDialogTemplate("ABOUT");
  if (command == cmd::HelpKeyboard) return FindDialogTemplate("DIALOG_K");
  return nullptr;
}

}  // namespace

const ScreenDef* ScreenTable::Find(int state) const {
  for (const ScreenDef& def : rows_)
    if (def.state == state) return &def;
  return nullptr;
}

// The test against 0 matters: 0 means a row has no follow-on, and without it PickerOf(0) would
// return the first such row and IsFollowOn(0) would be true.
const ScreenDef* ScreenTable::PickerOf(int followOn) const {
  for (const ScreenDef& def : rows_)
    if (def.followOn != 0 && def.followOn == followOn) return &def;
  return nullptr;
}

// A state without a row is not first-level either, so false does not by itself mean a follow-on
// screen.
bool ScreenTable::IsFirstLevel(int state) const {
  const ScreenDef* def = Find(state);
  return def && def->opener.kind != ScreenOpener::FollowOn;
}

std::vector<ButtonDef> ScreenTable::MainButtons() const {
  std::vector<ButtonDef> buttons;
  for (const ScreenDef& def : rows_)
    if (const ScreenOpener& o = def.opener; o.kind == ScreenOpener::MainButton)
      buttons.push_back({o.id, o.text, o.x, o.y, o.width, o.height});
  return buttons;
}

MenuTable ScreenTable::MainMenu(const MenuTable& own) const {
  std::vector<MenuItem> analyses, help;
  for (const ScreenDef& def : rows_) {
    if (def.opener.kind == ScreenOpener::AnalysesItem) analyses.push_back(Item(def.opener.id, def.opener.text));
    if (def.mainHelp.command != 0) help.push_back(ItemOf(def.mainHelp));
  }
  help.push_back(Item(cmd::HelpKeyboard, "Keyboard Help"));
  MenuTable menu = own;
  // With `own` as History, About the result is History, Analyses, About, Help. An empty `own` puts
  // Analyses at position 0, as begin() + 1 would lie past the end.
  menu.insert(menu.begin() + (menu.empty() ? 0 : 1), Popup("Analyses", std::move(analyses)));
  menu.push_back(HelpPopup(std::move(help)));
  return menu;
}

MenuTable ScreenTable::MenuOf(const ScreenDef& def) const {
  MenuTable menu = def.menu;
  if (def.help.command != 0) menu.push_back(HelpPopup({ItemOf(def.help)}));
  return menu;
}

const platform::DialogTemplate* ScreenTable::DialogFor(int command) const {
  // 0 marks a missing help item, so it must not be matched against rows that have none.
  if (command == 0) return nullptr;
  if (const platform::DialogTemplate* own = MainWindowDialog(command)) return own;
  for (const ScreenDef& def : rows_)
    for (const HelpItem* h : {&def.help, &def.mainHelp})
      if (h->command == command) return h->dialog;
  return nullptr;
}

}  // namespace tw

#pragma once
// Every screen of the screen table, reached from the main window as a user reaches it: by
// its button or Analyses item, a follow-on screen through its picker's proceed button. For
// the suites that run each of them.
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "app/screens.h"
#include "resources/command_ids.h"

namespace tw::testing {

struct ScreenCase {
  std::string name;  // the caption's letters and digits, a test's name
  int state = 0;
  std::vector<int> presses;  // buttons pressed or items chosen, from the main window
};

inline std::vector<ScreenCase> EveryScreen() {
  const ScreenTable& screens = ProgramScreens();
  std::vector<ScreenCase> cases;
  for (const ScreenDef& def : screens.Rows()) {
    ScreenCase c{"", def.state, {}};
    for (const char* p = def.caption; *p; ++p)
      if (std::isalnum(static_cast<unsigned char>(*p))) c.name += *p;
    if (const ScreenDef* picker = screens.PickerOf(def.state)) c.presses = {picker->opener.id, cmd::Proceed};
    else c.presses = {def.opener.id};
    cases.push_back(std::move(c));
  }
  return cases;
}

inline void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

}  // namespace tw::testing

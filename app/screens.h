#pragma once
#include "shell/screen_table.h"

namespace tw {
// Every screen of the program, one row each (see shell/screen_table.h).
const ScreenTable& ProgramScreens();
}  // namespace tw

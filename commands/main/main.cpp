// The program a user types: a command given on the command line runs here, on the draw
// data alone, with no window system loaded; a start without one, or with a file to open,
// is the desktop's.
#include <iostream>
#include <string>
#include <vector>

#include "commands/command_line.h"
#include "commands/desktop_start.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || tw::IsFileToOpen(args)) return tw::HandOverToDesktop(argv);
  return tw::RunCommandLine(args, std::cout, std::cerr);
}

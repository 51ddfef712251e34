// Writes the manual page tidewell(1) from the program's command table, so the page lists
// the commands --help lists; the build runs it and installs what it writes.
//   make_manual_page DATE OUT      (DATE as the page shows it: the release's, 2026-12-22)
#include <cstdio>
#include <fstream>

#include "commands/command_help.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_manual_page DATE OUT\n");
    return 2;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << tw::ManualPage(tw::CommandList(), argv[1]);
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_manual_page: %s could not be written\n", argv[2]);
    return 1;
  }
  return 0;
}

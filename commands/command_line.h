#pragma once
// The program's command line, for scripts and for people who would rather type. The
// commands are one table (Commands() in command_line.cpp): a row names a command, its
// arguments as the usage shows them, a one-line summary and what runs it; --help, the
// manual page and the user's guide's list are made from it (commands/command_help.h).
// Every command works on the data folder the program uses (TIDEWELL_DATA_DIR
// included). Exit codes: 0 done, 1 refused or failed (the reason on standard error),
// 2 a command line that is not understood.
#include <ostream>
#include <string>
#include <vector>

namespace tw {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// One command as --help, the manual page and the user's guide show it.
struct CommandSynopsis {
  std::string name;       // "check", or an option such as "--help"
  std::string arguments;  // as the usage shows them ("FILE"); empty for none
  std::string summary;    // one clause in lower case, without a full stop
};

// Every command of the table in its order, then --help and --version.
std::vector<CommandSynopsis> CommandList();

// Runs the command in `args` (the arguments after the program's name, at least one).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Whether `args` is one file to open in the window (as a file manager starts the program):
// one word that is no command's name and no option, and either holds a "/" or names
// something in the working folder.
bool IsFileToOpen(const std::vector<std::string>& args);

}  // namespace tw

#pragma once
// The program's command line, for scripts and for people who would rather type:
//   tidewell check FILE | import FILE | export FILE | randomness | ticket | --help | --version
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

// Runs the command in `args` (the arguments after the program's name, at least one).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tw

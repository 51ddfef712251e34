#pragma once
// The desktop is a program of its own, so a command never loads the window system: the
// `tidewell` a user types runs the commands itself and hands every other start over to it.

namespace tw {

// Replaces this process by the desktop program, found from this program's own place: beside
// it in a build, in the program's private folder once installed. The arguments stay as they
// are (argv[0] too), and so do the process id and the environment. Returns only when that
// failed: 1, the reason on standard error.
int HandOverToDesktop(char** argv);

}  // namespace tw

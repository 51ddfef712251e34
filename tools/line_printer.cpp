// The floor of a command-line program's start: a C++ program that prints one line, with
// libstdc++ and nothing else. Measured side by side with `tidewell --version`.
#include <iostream>

int main() {
  std::cout << "tidewell 1.0\n";
  return 0;
}

#pragma once
// The one way the program starts: the shared state on a history, the application with
// every screen registered, the main window shown, and over it the warning about a refused
// saved history. The program's entry, the session runner, the tests and the storm all
// start it here, so none of them can start differently from the program.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/draw_store.h"
#include "data/kept_history.h"
#include "data/random_set.h"
#include "shell/analyzer_app.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"

namespace tw {

struct StartOptions {
  DrawStore store;                                     // the history the program starts from
  std::function<TimeOfDay()> clock = SystemTimeOfDay;  // seeds the random sets
  KeptHistory::SaveFunction save;                      // unset: nothing is kept beyond this run
  KeptHistory::ReplaceFunction replace;                // unset: an imported history lasts this run only
  std::optional<std::string> warning;                  // shown over the main window once it is up
  std::function<void()> onQuit;                        // what ending the program does beyond closing it
  std::optional<std::string> openFile;                 // a file whose import is offered once the window is up
};

// The history and the keeping of entered draws that `kept` stands for.
StartOptions KeptStart(KeptHistory kept);

// A running program. The state outlives the windows that hold on to it.
class Program {
 public:
  explicit Program(StartOptions options);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  SharedState& State() { return state_; }
  AnalyzerApp& App() { return *app_; }
  MainWindow& Main() { return *app_->MainWindow(); }

 private:
  SharedState state_;
  std::unique_ptr<AnalyzerApp> app_;
};

std::unique_ptr<Program> StartProgram(StartOptions options);

// The program's name and version as the desktop and the data folder know them.
void NameProgram();

}  // namespace tw

#pragma once
// A running program for GUI tests: shared state on the embedded history (or a given
// store), the application with every screen type registered, and the main window.
#include <QApplication>
#include <QCoreApplication>
#include <memory>

#include "app/start_program.h"
#include "data/history_csv.h"
#include "shell/analyzer_app.h"
#include "shell/analyzer_window.h"

namespace tw::testing {

struct AppFixture {
  std::unique_ptr<Program> program;
  SharedState& state;
  AnalyzerApp* app;

  explicit AppFixture(DrawStore store = EmbeddedStore())
      : program(StartProgram(Options(std::move(store)))), state(program->State()), app(&program->App()) {}
  ~AppFixture() {
    program.reset();
    QCoreApplication::processEvents();
  }

  static StartOptions Options(DrawStore store) {
    StartOptions o;
    o.store = std::move(store);
    o.clock = [] { return TimeOfDay{12, 34, 56, 78}; };
    return o;
  }

  AnalyzerWindow& Main() const { return *app->MainWindow(); }
  AnalyzerWindow& Top() const { return *app->Topmost(); }

  // Lets queued work (deferred paints, closed windows) run, then paints what is still pending.
  void Settle() const {
    QCoreApplication::processEvents();
    for (AnalyzerWindow* w : app->OpenWindows()) w->PaintNow();
  }

  // Presses a button on the topmost window as a user would and settles.
  bool Press(int id) const {
    const bool ok = Top().ClickButton(id);
    Settle();
    return ok;
  }
  // Chooses a menu item on the topmost window and settles; false when missing or greyed.
  bool Choose(int id) const {
    const bool ok = Top().ChooseMenuItem(id);
    Settle();
    return ok;
  }
};

}  // namespace tw::testing

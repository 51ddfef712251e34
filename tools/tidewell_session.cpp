// Scripted-session runner: drives the real program headless from a list of steps
// and saves window pictures, for tests and for the documentation's pictures.
//
//   tidewell_session [--clock H:M:S:C] SCRIPT      (SCRIPT "-" reads the steps from stdin)
//
// One step a line; blank lines and lines starting with '#' are skipped:
//   button N          click button N on the topmost window
//   menu N            choose menu item N on the topmost window (not when missing or greyed)
//   press N           button N when the topmost window has it, else menu item N
//   left X Y          left click at client coordinates X, Y of the topmost window
//   right X Y         right click likewise
//   close             a window-manager close request on the topmost window
//   dialog-ok         press OK on the open dialog (or warning box)
//   dialog-escape     press Escape on the open dialog
//   dialog-close      close the open dialog through its window frame
//   expect-dialog NAME  fail unless the open dialog is the resource NAME
//   save PATH [STATE] save the client area of the topmost window as shown, buttons
//                     included (or of the open window opened for screen state STATE,
//                     0 = main window) as PNG
//   save-surface PATH [STATE]  likewise, the drawn surface alone (no buttons)
//   save-window PATH [STATE]   likewise, the whole window with its menu bar
//   save-dialog PATH  save a picture of the open dialog as PNG
//   expect-state N    fail unless ScreenState is N
//   say TEXT          write TEXT on stdout at once (steps run as their lines arrive)
//   file PATH         the file the next file chooser (History popup) answers with
//   wait MS           let the program run MS milliseconds, as it does between a user's
//                     actions (for a caller watching it on a real display)
// A bad step is reported as "<script>:<line>: <what>" on stderr and ends the run with
// exit code 1; a run whose steps all succeed ends with 0. --clock fixes the clock the
// random sets are seeded from, so pictures come out the same every run. The history is
// the built-in one unless TIDEWELL_DATA_DIR names a folder: then, as in the program,
// the saved history there is used (a refused one is reported in a warning box, which
// dialog-ok ends) and entered draws are kept there. The runner takes no single-instance
// lock, so runs can share a data folder as two programs would.
#include "app/start_program.h"
#include "data/history_csv.h"
#include "data/history_file.h"
#include "platform/font_configuration.h"
#include "platform/window.h"
#include "shell/analyzer_app.h"
#include "shell/analyzer_window.h"
#include "testing/pixels.h"
#include "testing/user_input.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tw::AnalyzerApp;
using tw::AnalyzerWindow;

struct StepError {
  std::string what;
};

std::optional<int> ParseInt(const std::string& s) {
  int v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

class Session {
 public:
  explicit Session(tw::StartOptions options) : program_(tw::StartProgram(std::move(options))), app_(program_->App()) {
    // No file chooser in a scripted run: a "file PATH" step gives the next answer.
    app_.chooseFile = [this](bool, const std::string&) {
      std::optional<std::string> answer = std::move(nextFile_);
      nextFile_.reset();
      return answer;
    };
    Settle();
  }

  void Run(const std::vector<std::string>& w) {
    if (app_.QuitRequested()) throw StepError{"the program has ended"};
    const std::string& verb = w[0];
    if (verb == "button") return Button(Id(w));
    if (verb == "menu") return Menu(Id(w));
    if (verb == "press") return Press(Id(w));
    if (verb == "left" || verb == "right") return Click(w);
    if (verb == "close") return Close(w);
    if (verb == "dialog-ok" || verb == "dialog-escape" || verb == "dialog-close") return EndDialog(w);
    if (verb == "expect-dialog") return ExpectDialog(w);
    if (verb == "save" || verb == "save-surface" || verb == "save-window") return Save(w);
    if (verb == "save-dialog") return SaveDialog(w);
    if (verb == "expect-state") return ExpectState(w);
    if (verb == "wait") return Wait(w);
    if (verb == "file" && w.size() == 2) {
      nextFile_ = w[1];
      return;
    }
    throw StepError{"unknown step '" + verb + "'"};
  }

 private:
  void Wait(const std::vector<std::string>& w) {
    Arity(w, 1, 1);
    const int ms = Number(w, 1, "a time in milliseconds");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !app_.QuitRequested()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Settle();
  }

  std::optional<std::string> nextFile_;

  // Lets queued work run (deferred paints, closed windows and dialogs), then runs
  // every paint still pending so pictures are complete.
  void Settle() {
    for (int round = 0; round < 3; ++round) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      for (AnalyzerWindow* w : app_.OpenWindows()) w->PaintNow();
    }
  }

  static int Number(const std::vector<std::string>& w, std::size_t i, const char* what) {
    if (i >= w.size()) throw StepError{"'" + w[0] + "' needs " + what};
    auto v = ParseInt(w[i]);
    if (!v) throw StepError{"'" + w[i] + "' is not a number"};
    return *v;
  }
  static void Arity(const std::vector<std::string>& w, std::size_t least, std::size_t most) {
    if (w.size() - 1 < least || w.size() - 1 > most)
      throw StepError{"'" + w[0] + "' takes " +
                      (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) +
                      " argument" + (most == 1 ? "" : "s")};
  }
  static int Id(const std::vector<std::string>& w) {
    Arity(w, 1, 1);
    return Number(w, 1, "a command id");
  }

  QDialog* OpenDialog() const { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

  // While a dialog is open its owner takes no input, and nothing else can be reached.
  AnalyzerWindow& Top() {
    if (OpenDialog()) throw StepError{"a dialog is open"};
    AnalyzerWindow* top = app_.Topmost();
    if (!top || !top->IsCreated()) throw StepError{"no window is open"};
    return *top;
  }

  void Button(int id) {
    AnalyzerWindow& top = Top();
    if (!top.ClickButton(id)) throw StepError{"the topmost window has no button " + std::to_string(id)};
    Settle();
  }

  void Menu(int id) {
    AnalyzerWindow& top = Top();
    if (!top.HasMenuItem(id)) throw StepError{"the topmost window has no menu item " + std::to_string(id)};
    if (!top.ChooseMenuItem(id)) throw StepError{"menu item " + std::to_string(id) + " is greyed"};
    Settle();
  }

  void Press(int id) {
    if (Top().ButtonRect(id)) return Button(id);
    if (!Top().HasMenuItem(id)) throw StepError{"the topmost window has no button or menu item " + std::to_string(id)};
    Menu(id);
  }

  void Click(const std::vector<std::string>& w) {
    Arity(w, 2, 2);
    const int x = Number(w, 1, "X and Y");
    const int y = Number(w, 2, "X and Y");
    if (x < 0 || y < 0 || x >= tw::kClientWidth || y >= tw::kClientHeight)
      throw StepError{"(" + w[1] + ", " + w[2] + ") is outside the client area"};
    tw::testing::ClickClient(Top(), x, y, w[0] == "right");
    Settle();
  }

  void Close(const std::vector<std::string>& w) {
    Arity(w, 0, 0);
    Top().Widget()->close();
    Settle();
  }

  void EndDialog(const std::vector<std::string>& w) {
    Arity(w, 0, 0);
    QDialog* dlg = OpenDialog();
    if (!dlg) throw StepError{"no dialog is open"};
    if (w[0] == "dialog-ok") {
      QAbstractButton* ok = dlg->findChild<QPushButton*>(QStringLiteral("1"));
      if (auto* box = qobject_cast<QMessageBox*>(dlg)) ok = box->button(QMessageBox::Ok);
      if (!ok) throw StepError{"the dialog has no OK button"};
      ok->click();
    } else if (w[0] == "dialog-escape") {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(dlg, &press);
    } else {
      dlg->close();
    }
    Settle();
    if (OpenDialog() == dlg) throw StepError{"the dialog did not end"};
  }

  void ExpectDialog(const std::vector<std::string>& w) {
    Arity(w, 1, 1);
    QDialog* dlg = OpenDialog();
    if (!dlg) throw StepError{"expected dialog " + w[1] + ", but no dialog is open"};
    const std::string name = dlg->objectName().toStdString();
    if (name != w[1]) throw StepError{"expected dialog " + w[1] + ", found " + name};
  }

  // The window a save step names: the topmost, or the open one opened for a screen state.
  AnalyzerWindow& SaveTarget(const std::vector<std::string>& w) {
    Arity(w, 1, 2);
    if (w.size() == 3) {
      const int state = Number(w, 2, "a screen state");
      for (AnalyzerWindow* win : app_.OpenWindows())
        if (win->IsCreated() && win->OwnState() == state) return *win;
      throw StepError{"no open window shows screen state " + w[2]};
    }
    AnalyzerWindow* top = app_.Topmost();
    if (!top || !top->IsCreated()) throw StepError{"no window is open"};
    return *top;
  }

  void Save(const std::vector<std::string>& w) {
    AnalyzerWindow& target = SaveTarget(w);
    QImage picture;
    if (w[0] == "save-surface") picture = target.Surface();
    else if (w[0] == "save-window") picture = target.Widget()->grab().toImage();
    else picture = target.ClientWidget()->grab().toImage();  // the surface with its buttons
    if (!tw::SavePng(picture, QString::fromStdString(w[1]))) throw StepError{"cannot write " + w[1]};
  }

  void SaveDialog(const std::vector<std::string>& w) {
    Arity(w, 1, 1);
    QDialog* dlg = OpenDialog();
    if (!dlg) throw StepError{"no dialog is open"};
    if (!dlg->grab().save(QString::fromStdString(w[1]), "PNG")) throw StepError{"cannot write " + w[1]};
  }

  void ExpectState(const std::vector<std::string>& w) {
    Arity(w, 1, 1);
    const int want = Number(w, 1, "a screen state");
    const int have = app_.State().ScreenState;
    if (have != want)
      throw StepError{"expected ScreenState " + std::to_string(want) + ", found " + std::to_string(have)};
  }

  std::unique_ptr<tw::Program> program_;
  AnalyzerApp& app_;
};

std::optional<tw::TimeOfDay> ParseClock(const std::string& s) {
  tw::TimeOfDay t;
  int* parts[] = {&t.hours, &t.minutes, &t.seconds, &t.hundredths};
  std::istringstream in(s);
  std::string piece;
  int n = 0;
  while (std::getline(in, piece, ':')) {
    if (n == 4) return std::nullopt;
    auto v = ParseInt(piece);
    if (!v || *v < 0) return std::nullopt;
    *parts[n++] = *v;
  }
  if (n != 4 || t.hours > 23 || t.minutes > 59 || t.seconds > 59 || t.hundredths > 99) return std::nullopt;
  return t;
}

int Usage() {
  std::cerr << "usage: tidewell_session [--clock H:M:S:C] SCRIPT   (SCRIPT - reads stdin)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  tw::platform::UseWholeDevicePixelRatios();
  tw::platform::UseShortFontConfiguration();
  QApplication qt(argc, argv);
  tw::NameProgram();

  std::optional<tw::TimeOfDay> clock;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--clock") {
      if (i + 1 >= argc || !(clock = ParseClock(argv[++i]))) return Usage();
    } else if (script.empty()) {
      script = arg;
    } else {
      return Usage();
    }
  }
  if (script.empty()) return Usage();

  std::ifstream file;
  std::istream* in = &std::cin;
  if (script != "-") {
    file.open(script);
    if (!file) {
      std::cerr << script << ": cannot read the script\n";
      return 1;
    }
    in = &file;
  }
  const std::string shown = script == "-" ? "<stdin>" : script;

  // The user's saved history only where TIDEWELL_DATA_DIR names its folder, so a
  // session never reads or writes a real home by accident; else the built-in one.
  tw::StartOptions options;
  options.store = tw::EmbeddedStore();
  if (const char* d = std::getenv("TIDEWELL_DATA_DIR"); d && *d)
    options = tw::KeptStart(tw::OpenKeptHistory(tw::UserDataDir()));
  if (clock) options.clock = [t = *clock] { return t; };
  // Ending the program (Exit Program, closing the main window) does not end the run: the
  // runner goes on reading, so a step after the end is reported as an error, not dropped.
  options.onQuit = [] {};
  Session session(std::move(options));

  // Each step runs as soon as its line is read, so a caller feeding stdin can act
  // between steps (`say` tells it how far the run has come).
  int number = 0;
  for (std::string line; std::getline(*in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    if (words[0] == "say") {
      for (std::size_t k = 1; k < words.size(); ++k) std::cout << (k > 1 ? " " : "") << words[k];
      std::cout << std::endl;
      continue;
    }
    try {
      session.Run(words);
    } catch (const StepError& e) {
      std::cerr << shown << ":" << number << ": " << e.what << "\n";
      return 1;
    }
  }
  return 0;
}

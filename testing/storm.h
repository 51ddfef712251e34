#pragma once
// A random-event storm over the real program: every command id, button, menu item,
// mouse click and window-manager close, in whatever state the program is in, with
// the program's promises checked after every step. Used by the bounded storm test
// and by the long run in tools/storm.cpp.
//
// The program is recreated whenever a step ends it, starting from what is on disk, as
// the next run of the real program would. Every save that passes is written through the
// program's own kept history to a temporary data folder, and every restart reads that folder
// back and checks that it holds the history last saved.
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/start_program.h"
#include "data/kept_history.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/analyzer_window.h"

namespace tw::testing {

// Every id a button or menu item of any window carries, as the screen table gives them,
// the internal refresh commands, and ids next to their ranges that nothing carries.
std::vector<int> StormCommandIds();

class Storm {
 public:
  struct Counts {
    long steps = 0;
    long saves = 0;          // saves the program went on with
    long refusedSaves = 0;   // saves the hook made fail on purpose
    long restarts = 0;       // times a step ended the program
    long readsFromDisk = 0;  // starts from a history saved to disk
    long dialogsClosed = 0;
    std::array<long, screen::kStateCount> stepsInState{};
    long wholeTickets = 0;  // steps that ended on the ticket check with six numbers picked
  };

  explicit Storm(std::uint64_t seed);
  ~Storm() { Stop(); }
  Storm(const Storm&) = delete;
  Storm& operator=(const Storm&) = delete;

  // Runs one random step and checks everything; the first broken promise, or empty.
  std::string Step();

  const Counts& counts() const { return counts_; }
  // The latest steps, oldest first, to replay a failure by hand.
  std::string RecentSteps() const;

 private:
  enum class Kind { Button, Menu, Dispatch, Send, Left, Right, Close };
  struct StepInfo {
    Kind kind = Kind::Button;
    int id = 0;
    int windowState = -1;  // OwnState of the window the step acted on
  };

  void Start();
  void Stop();
  void Settle();
  void CloseDialogs();

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  template <class T>
  const T& PickFrom(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(Pick(static_cast<int>(v.size())))];
  }

  // Mostly the topmost window, as a user would; now and then one underneath, which
  // a user reaches by dragging the screens above it aside.
  AnalyzerWindow& Target();
  void Log(const std::string& s);
  void RunRandomStep();

  // The save hook: only "Save New Data and Exit" on the data-entry screen with a
  // complete draw may get here, and it must hand over the history with exactly
  // that draw corrected or added. One save in eight fails, as a full disk would.
  // A save that passes goes to disk through the program's own kept history.
  std::optional<std::string> Save(const DrawStore& store);

  // The history changes only by a save the program went on with, and then to exactly
  // the saved draws.
  std::string CheckHistoryChange(const std::vector<DrawRecord>& before);

  std::string CheckState() const;

  std::mt19937_64 rng_;
  std::mt19937_64 clockRng_;
  std::unique_ptr<Program> program_;
  SharedState* state_ = nullptr;
  AnalyzerApp* app_ = nullptr;
  QTemporaryDir dataDir_;               // the program's data folder
  KeptHistory::SaveFunction diskSave_;  // the program's own save to it
  std::optional<DrawStore> kept_;       // what was last saved: the next run must start from it
  std::optional<DrawStore> pendingSave_;
  std::string saveFault_;
  std::string startFault_;
  StepInfo step_;
  Counts counts_;
  std::deque<std::string> log_;
};

}  // namespace tw::testing

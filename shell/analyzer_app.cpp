/*
 * Keeps the open windows as a stack, with the main window at the front and the newest screen at
 * the back, where commands go. The main window must be created before any screen, since the front
 * entry is cast to its type. A closed screen leaves the stack at once but stays allocated until
 * the event loop runs.
 */
#include "shell/analyzer_app.h"

#include <QTimer>
#include <algorithm>

#include "resources/images.h"
#include "shell/analyzer_window.h"
#include "shell/main_window.h"

namespace tw {

namespace {
// A screen with no window type of its own: its buttons and menu, an empty client area.
class PlainScreen final : public AnalyzerWindow {
 public:
  PlainScreen(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption, int state)
      : AnalyzerWindow(app, parent, caption, state) {}
};
}  // namespace

// Both arguments are kept by reference and must outlive the application object.
AnalyzerApp::AnalyzerApp(SharedState& state, const ScreenTable& screens)
    : state_(state), screens_(screens), icon_(ProgramIcon()) {}

AnalyzerApp::~AnalyzerApp() {
  // Screens go before the windows they were opened from.
  while (!windows_.empty()) windows_.pop_back();
}

MainWindow& AnalyzerApp::CreateMainWindow() {
  auto main = std::make_unique<tw::MainWindow>(*this);
  tw::MainWindow& made = *main;
  // Stored before Create(), so Topmost() already finds it there; during its constructor
  // MainWindow() still returns null.
  windows_.push_back(std::move(main));
  made.Create();
  return made;
}

MainWindow* AnalyzerApp::MainWindow() const {
  return windows_.empty() ? nullptr : static_cast<tw::MainWindow*>(windows_.front().get());
}

AnalyzerWindow* AnalyzerApp::Topmost() const { return windows_.empty() ? nullptr : windows_.back().get(); }

const std::vector<AnalyzerWindow*> AnalyzerApp::OpenWindows() const {
  std::vector<AnalyzerWindow*> out;
  for (const auto& w : windows_) out.push_back(w.get());
  return out;
}

AnalyzerWindow& AnalyzerApp::OpenScreen(const ScreenDef& def, AnalyzerWindow& parent) {
  std::unique_ptr<AnalyzerWindow> w;
  if (def.make) w = def.make(*this, &parent, def.caption);
  else w = std::make_unique<PlainScreen>(*this, &parent, def.caption, def.state);
  windows_.push_back(std::move(w));
  // Refers to the window itself, not its slot, so it stays valid when the vector grows.
  AnalyzerWindow& made = *windows_.back();
  made.Create();
  return made;
}

void AnalyzerApp::CloseScreen(AnalyzerWindow& w) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& p) { return p.get() == &w; });
  // An unknown window is ignored, and so is the main window, which goes through Quit() instead.
  if (it == windows_.end() || it == windows_.begin()) return;
  // Ownership is taken out first, as erasing the slot would otherwise delete the window here.
  std::unique_ptr<AnalyzerWindow> closing = std::move(*it);
  windows_.erase(it);
  closing->Destroy();
  // The closing window's own handler may still be on the stack: free it from the loop.
  closed_.push_back(std::move(closing));
  // The weak pointer expires with the application object, so a late timer does not touch a dead
  // closed_.
  QTimer::singleShot(0, [this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) closed_.clear();
  });
}

void AnalyzerApp::SendCommand(int id) {
  if (AnalyzerWindow* top = Topmost()) top->Dispatch(id);
}

void AnalyzerApp::Quit() {
  if (quit_) return;
  // Set before the windows are destroyed, so a nested call returns early and onQuit runs once.
  quit_ = true;
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) (*it)->Destroy();
  if (onQuit) onQuit();
}

}  // namespace tw

#pragma once
// The main window: the emblem, the buttons that open the screens and Exit Program,
// and the History, About and help menu, greyed while a screen is open over it.
#include <QImage>

#include "shell/analyzer_window.h"

namespace tw {

class MainWindow final : public AnalyzerWindow {
 public:
  // Also sets the start-up values of the shared state and draws the first random set.
  explicit MainWindow(AnalyzerApp& app);

  void Paint(Canvas& dc) const override;
  void CloseRequested() override;
  // Escape never ends the program: only Exit Program and closing the window do.
  void EscapePressed() override {}
  // A file dropped on the main menu is imported as if chosen from the History popup.
  bool AcceptsDroppedFile() const override;
  void FileDropped(const std::string& path) override;
  // The menu items: greyed while a screen is open, enabled again when it exits.
  void EnableMenu(bool enabled);

 private:
  // Redraws the line under the emblem after the history in use changed.
  void ShowHistoryInUse();
  void OpenFirstLevel(int state);

  QImage emblem_;  // BITMAP_1
};

}  // namespace tw

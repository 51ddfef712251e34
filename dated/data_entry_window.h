#pragma once
// The window of the screen in data_entry.h: its paint and input over the shared state.
#include <string>

#include "dated/data_entry.h"
#include "shell/analyzer_window.h"

namespace tw {

class DataEntryWindow final : public AnalyzerWindow {
 public:
  DataEntryWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);

  void Paint(Canvas& dc) const override;
  void LeftButtonDown(int x, int y) override;
  void RightButtonDown(int x, int y) override;
  // Arrows move the grid cursor; Space clicks its cell with the left button, Shift+Space
  // with the right one.
  bool KeyDown(platform::Key key, bool shift) override;

  const DataEntryEdit& Edit() const { return edit_; }
  const GridCursor& Cursor() const { return cursor_; }

 private:
  void Click(int x, int y, bool right);
  void PlaceCursor(GridCell to);
  void SaveAndExit();

  DataEntryEdit edit_;
  GridCursor cursor_;
};

}  // namespace tw

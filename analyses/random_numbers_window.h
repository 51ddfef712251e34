#pragma once
// The window of the screen in random_numbers.h: its paint and input over the shared state.
#include <string>

#include "analyses/random_numbers.h"
#include "shell/analyzer_window.h"

namespace tw {

class RandomNumbersWindow : public AnalyzerWindow {
 public:
  RandomNumbersWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
  void Paint(Canvas& dc) const override;
};

}  // namespace tw

#pragma once
// The ticket check's window: opened from the main window's Analyses popup, it starts on
// every draw.
#include <string>

#include "shell/analyzer_window.h"

namespace tw {

class TicketCheckWindow final : public AnalyzerWindow {
 public:
  TicketCheckWindow(AnalyzerApp& app, AnalyzerWindow* parent, const std::string& caption);
};

}  // namespace tw

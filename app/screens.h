#pragma once
namespace tw {
class AnalyzerApp;
// Registers every screen window type with the application.
void RegisterAllScreens(AnalyzerApp& app);
}  // namespace tw

#pragma once
#include <string>

namespace tw::platform {
class Window;
// A plain warning box over `owner`, run modally until the user closes it.
void ShowWarning(Window& owner, const std::string& title, const std::string& text);
// The same with the information icon, for what went as asked.
void ShowNotice(Window& owner, const std::string& title, const std::string& text);
// A warning box with no window under it, run until the user closes it.
void ShowWarningAlone(const std::string& title, const std::string& text);
}  // namespace tw::platform

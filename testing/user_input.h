#pragma once
// Input as a user gives it, for the tools and tests that drive the real windows.
namespace tw::platform {
class Window;
}

namespace tw::testing {

// A mouse button pressed and released at client coordinates (x, y) of `w`.
void ClickClient(platform::Window& w, int x, int y, bool right);

}  // namespace tw::testing

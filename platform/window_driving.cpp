// Driving a window as a user would, for the tests and the scripted sessions: the same
// widgets are pressed when the window is shown, the handlers run directly when it is not.
#include <QAction>
#include <QPushButton>

#include "platform/window.h"

namespace tw::platform {

bool Window::ClickButton(int id) {
  for (const ButtonDef& b : buttons_) {
    if (b.id != id) continue;
    if (auto it = buttonWidgets_.find(id); it != buttonWidgets_.end() && created_) it->second->click();
    else Dispatch(id);
    return true;
  }
  return false;
}

bool Window::ChooseMenuItem(int id) {
  if (!IsMenuItemEnabled(id)) return false;
  if (QAction* a = FindAction(id); a && created_) a->trigger();
  else Dispatch(id);
  return true;
}

}  // namespace tw::platform

#pragma once
// Key presses as the window system delivers them: to the widget that has the focus,
// which passes what it does not use on to its parents.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tw::testing {

inline void PressKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QCoreApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QCoreApplication::sendEvent(to, &release);
  QCoreApplication::processEvents();
}

// False when no widget has the focus.
inline bool PressFocused(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  PressKey(focus, key, mods);
  return true;
}

}  // namespace tw::testing

#pragma once
// What a window's frame offers, said to an X11 window manager in both fields of the Motif
// hints (what it may do, what it draws). Qt writes the functions field only for a window
// with a caption and no buttons, and then a window manager draws every button it has.
class QWidget;

namespace tw::platform {

enum class FrameKind {
  Main,    // caption, window menu, minimise, close
  Screen,  // caption only: its Exit button is the way back
  Dialog,  // caption and close
};

// Sets the hints on `top`'s native window, which must exist (winId); nothing off X11.
void SetFrameHints(QWidget& top, FrameKind kind);

}  // namespace tw::platform

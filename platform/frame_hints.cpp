/*
 * Tells an X11 window manager which functions a window allows and which decorations to draw. Two
 * bit masks are built from the FrameKind, the property's atom is looked up on Qt's own connection,
 * and the whole property is replaced. Without that connection or the atom, the window is left as
 * it is.
 */
#include "platform/frame_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace tw::platform {

namespace {

// The Motif window manager hints, as the property holds them.
constexpr std::uint32_t kFunctionsField = 1u << 0, kDecorationsField = 1u << 1;
constexpr std::uint32_t kFuncMove = 1u << 2, kFuncMinimize = 1u << 3, kFuncClose = 1u << 5;
constexpr std::uint32_t kDecorBorder = 1u << 1, kDecorTitle = 1u << 3, kDecorMenu = 1u << 4, kDecorMinimize = 1u << 5;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  // Waits for the server's reply, which the caller must free; a failed request gives null and so
  // XCB_ATOM_NONE.
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

}  // namespace

void SetFrameHints(QWidget& top, FrameKind kind) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* c = x11->connection();
  // Fixed-size windows: no resizing or maximising in any of them.
  std::uint32_t functions = kFuncMove, decorations = kDecorBorder | kDecorTitle;
  switch (kind) {
    case FrameKind::Main:
      functions |= kFuncMinimize | kFuncClose;
      decorations |= kDecorMenu | kDecorMinimize;
      break;
    case FrameKind::Screen: break;
    case FrameKind::Dialog: functions |= kFuncClose; break;
  }
  // The first word marks both masks as valid. A Dialog gives {3, 36, 10, 0, 0}: 4 + 32 and 2 + 8.
  const std::uint32_t hints[5] = {kFunctionsField | kDecorationsField, functions, decorations, 0, 0};
  const xcb_atom_t atom = Atom(c, "_MOTIF_WM_HINTS");
  if (atom == XCB_ATOM_NONE) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(top.winId()), atom, atom, 32, 5, hints);
  // xcb buffers requests, so the change is pushed out now.
  xcb_flush(c);
}

}  // namespace tw::platform

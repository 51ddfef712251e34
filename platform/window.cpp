// A window object's life (its platform window made and released), its place over its opener,
// and its commands. The menu bar, buttons and painting have units of their own.
#include "platform/window.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "draw/raster_canvas.h"
#include "draw/system_font.h"
#include "platform/frame_hints.h"
#include "platform/surface_widget.h"
#include "platform/top_level_widget.h"

namespace tw::platform {

Window::Window(Window* parent, std::string caption, WindowKind kind, QIcon icon)
    : parent_(parent), caption_(std::move(caption)), kind_(kind), icon_(std::move(icon)), surface_(NewSurface()) {}

Window::~Window() {
  *alive_ = false;
  if (created_ && parent_ && parent_->cover_ == this) parent_->cover_ = nullptr;
  top_.reset();
}

void Window::Create() {
  if (created_) return;
  // A screen is a dialog to the window manager: that is what makes it transient for its
  // opener (WM_TRANSIENT_FOR), so the opener can never be raised above it.
  Qt::WindowFlags flags =
      (kind_ == WindowKind::Main ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (kind_ == WindowKind::Main)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  top_ = std::make_unique<TopLevelWidget>(*this, flags);
  top_->setWindowTitle(QString::fromStdString(caption_));
  top_->setFont(SystemFont());
  if (!icon_.isNull()) top_->setWindowIcon(icon_);

  auto* layout = new QVBoxLayout(top_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  const std::function<void(int)> dispatch = [this, alive = std::weak_ptr<bool>(alive_)](int id) {
    if (auto a = alive.lock(); a && *a) Dispatch(id);
  };
  CreateMenuBar(layout, dispatch);
  client_ = new SurfaceWidget(*this, top_.get());
  layout->addWidget(client_);
  CreateButtons(dispatch);

  top_->winId();  // makes the native window so the owner relation can be set
  SetFrameHints(*top_, kind_ == WindowKind::Main ? FrameKind::Main : FrameKind::Screen);
  // The surface has a device pixel for each pixel of the screen the window opens on.
  if (const int k = DeviceScale(top_->devicePixelRatioF()); k != SurfaceScale(surface_)) surface_ = NewSurface(k);
  QWindow* win = top_->windowHandle();
  if (parent_ && parent_->top_) win->setTransientParent(parent_->top_->windowHandle());
  if (keyboardArea_) client_->setFocusPolicy(Qt::TabFocus);
  created_ = true;
  top_->show();
  // Placed once shown, since showing sets the platform window's geometry again.
  if (parent_ && parent_->top_) {
    // A screen covers its opener's client area exactly, wherever the opener stands.
    win->setPosition(parent_->top_->geometry().topLeft());
    parent_->cover_ = this;
  } else {
    // The frame, caption included, goes to the work area's top-left corner.
    win->setFramePosition(top_->screen()->availableGeometry().topLeft());
  }
  // First show: the background is already LightGrey; the paint handler draws the rest.
  Invalidate(Rect{0, 0, kClientWidth, kClientHeight});
  PaintNow();
}

void Window::Destroy() {
  if (!created_) return;
  created_ = false;
  invalid_.clear();
  top_->hide();
  if (parent_) {
    if (parent_->cover_ == this) parent_->cover_ = nullptr;
    parent_->Invalidate(Rect{0, 0, kClientWidth, kClientHeight});  // uncovered
    // The uncovered window takes input again, with no menu bar title left highlighted from
    // a popup closed while this screen was in front: its next Escape is its own.
    if (parent_->created_ && !parent_->cover_) {
      parent_->LeaveMenuBar();
      parent_->top_->activateWindow();
    }
  }
}

Window* Window::Topmost() {
  Window* top = this;
  while (top->cover_) top = top->cover_;
  return top;
}

void Window::BringTopmostForward() {
  if (!created_) return;
  // Minimised together, the windows come back together, openers first.
  Window* top = this;
  for (Window* w = this; w; w = w->cover_) {
    if (!w->created_) break;
    if (w->top_->isMinimized()) w->top_->showNormal();
    top = w;
  }
  QWidget* target = top->top_.get();
  // A modal dialog over the topmost window is the one that takes input.
  if (QWidget* modal = QApplication::activeModalWidget()) target = modal;
  if (target->isMinimized()) target->showNormal();
  target->raise();
  target->activateWindow();
}

void Window::EscapePressed() {}
void Window::HelpPressed() {}
bool Window::KeyDown(Key, bool) { return false; }
void Window::SetKeyboardArea(bool on) { keyboardArea_ = on; }

void Window::LeftButtonDown(int, int) {}
void Window::RightButtonDown(int, int) {}
void Window::CloseRequested() {}
void Window::FileDropped(const std::string&) {}

void Window::OwnCommand(int id, std::function<void()> handler) { own_[id] = std::move(handler); }

void Window::SharedCommand(int) {}

void Window::Dispatch(int id) {
  if (auto it = own_.find(id); it != own_.end()) {
    auto handler = it->second;  // the handler may replace the table entry
    handler();
    return;
  }
  SharedCommand(id);
}

QWidget* Window::Widget() const { return top_.get(); }
QWidget* Window::ClientWidget() const { return client_; }

}  // namespace tw::platform

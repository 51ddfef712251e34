#include "platform/window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "draw/color.h"
#include "draw/raster_canvas.h"
#include "draw/system_font.h"

namespace tw {

QImage NewSurface(int scale) {
  scale = std::clamp(scale, 1, kMaxSurfaceScale);
  QImage img(kClientWidth * scale, kClientHeight * scale, QImage::Format_RGB32);
  img.setDevicePixelRatio(scale);
  img.fill(qRgb(LightGrey.r, LightGrey.g, LightGrey.b));
  return img;
}

}  // namespace tw

namespace tw::platform {

int DeviceScale(double devicePixelRatio) {
  return std::clamp(static_cast<int>(std::lround(devicePixelRatio)), 1, kMaxSurfaceScale);
}

void UseWholeDevicePixelRatios() {
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR_ROUNDING_POLICY"))
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

// The one local file a drag carries; nothing for several files or anything else.
std::optional<std::string> DroppedFile(const QMimeData* mime) {
  if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().front().isLocalFile()) return std::nullopt;
  return mime->urls().front().toLocalFile().toStdString();
}

// The top-level widget: forwards close requests, dropped files and the window's own keys
// to the window object, and passes an activation on to the window that covers it.
class TopLevelWidget final : public QWidget {
 public:
  TopLevelWidget(Window& w, Qt::WindowFlags flags) : QWidget(nullptr, flags), window_(w) { setAcceptDrops(true); }

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (window_.AcceptsDroppedFile() && DroppedFile(e->mimeData())) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    const std::optional<std::string> path = DroppedFile(e->mimeData());
    if (!path || !window_.AcceptsDroppedFile()) return;
    e->acceptProposedAction();
    window_.FileDropped(*path);
  }
  void closeEvent(QCloseEvent* e) override {
    // The window object decides; the platform never closes a window on its own.
    e->ignore();
    window_.CloseRequested();
  }
  void keyPressEvent(QKeyEvent* e) override {
    altAlone_ = e->key() == Qt::Key_Alt && !e->isAutoRepeat();
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier && window_.OpenMenuBar()) return;
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
      window_.EscapePressed();
      return;
    }
    QWidget::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    // Alt pressed and released alone opens the menu bar, as F10 does.
    const bool open = e->key() == Qt::Key_Alt && altAlone_;
    altAlone_ = false;
    if (open && window_.OpenMenuBar()) return;
    QWidget::keyReleaseEvent(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    altAlone_ = false;
    QWidget::mousePressEvent(e);
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) altAlone_ = false;
    // A taskbar click or Alt+Tab may activate a window that an open screen covers;
    // the screen on top is the one that takes input, so it comes forward instead.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && window_.cover_)
      QTimer::singleShot(0, this, [this] { window_.BringTopmostForward(); });
  }

 private:
  Window& window_;
  bool altAlone_ = false;  // Alt is down and no other key was pressed with it
};

// Left and Right move from popup to popup across the whole bar, "Help" included,
// although "Help" sits on a bar of its own in the bar's right corner.
class MenuBarKeys final : public QObject {
 public:
  explicit MenuBarKeys(QObject* owner) : QObject(owner) {}
  struct Popup {
    QMenuBar* bar;
    QMenu* menu;
  };
  std::vector<Popup> popups;  // in the order the bar shows them

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    auto* menu = static_cast<QMenu*>(watched);
    // Right on an item with a sub-popup opens it, as usual.
    if (key == Qt::Key_Right && menu->activeAction() && menu->activeAction()->menu()) return false;
    const auto it = std::find_if(popups.begin(), popups.end(), [&](const Popup& p) { return p.menu == menu; });
    if (it == popups.end() || popups.size() < 2) return false;
    const std::size_t at = static_cast<std::size_t>(it - popups.begin());
    const std::size_t n = popups.size();
    const Popup& next = popups[key == Qt::Key_Right ? (at + 1) % n : (at + n - 1) % n];
    menu->hide();
    next.bar->setActiveAction(next.menu->menuAction());
    return true;
  }
};

// A push button that Enter presses as well as Space, and that shows a clear focus
// frame once the keyboard is in use (mouse-only use looks as it always did).
class CommandButton final : public QPushButton {
 public:
  CommandButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    ShowFocusFrames();
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
      click();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) ShowFocusFrames();
    QPushButton::focusInEvent(e);
  }
  void paintEvent(QPaintEvent* e) override {
    QPushButton::paintEvent(e);
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    QPainter p(this);
    QPen dots(QColor(Black.r, Black.g, Black.b), 1);
    dots.setDashPattern({1, 1});  // every other pixel
    p.setPen(dots);
    p.drawRect(rect().adjusted(4, 4, -5, -5));
  }

 private:
  void ShowFocusFrames() {
    if (window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    update();
  }
};

// The client area: shows the persistent surface and reports mouse buttons.
class SurfaceWidget final : public QWidget {
 public:
  SurfaceWidget(Window& w, QWidget* parent) : QWidget(parent), window_(w) {
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Moved to a screen of another pixel density: the surface is drawn anew for it.
    const qreal ratio = devicePixelRatioF();
    if (DeviceScale(ratio) != SurfaceScale(window_.surface_)) window_.Rescale(DeviceScale(ratio));
    QPainter p(this);
    // A whole ratio shows the surface pixel for pixel; a fractional one scales it evenly.
    if (ratio != SurfaceScale(window_.surface_)) p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, window_.surface_);
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) window_.LeftButtonDown(pos.x(), pos.y());
    else if (e->button() == Qt::RightButton) window_.RightButtonDown(pos.x(), pos.y());
  }
  void keyPressEvent(QKeyEvent* e) override {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    std::optional<Key> key;
    switch (e->key()) {
      case Qt::Key_Left: key = Key::Left; break;
      case Qt::Key_Right: key = Key::Right; break;
      case Qt::Key_Up: key = Key::Up; break;
      case Qt::Key_Down: key = Key::Down; break;
      case Qt::Key_Space: key = Key::Space; break;
      default: break;
    }
    if (!key || !window_.KeyDown(*key, shift)) QWidget::keyPressEvent(e);
  }

 private:
  Window& window_;
};

Window::Window(Window* parent, std::string caption, WindowKind kind, QIcon icon)
    : parent_(parent), caption_(std::move(caption)), kind_(kind), icon_(std::move(icon)), surface_(NewSurface()) {}

Window::~Window() {
  *alive_ = false;
  if (created_ && parent_ && parent_->cover_ == this) parent_->cover_ = nullptr;
  top_.reset();
}

void Window::AddButton(const ButtonDef& button) { buttons_.push_back(button); }

void Window::SetMenu(const MenuTable& menu) { menu_ = menu; }

namespace {

void AddItems(QMenu* menu, const std::vector<MenuItem>& items, std::map<int, QAction*>& actions,
              const std::function<void(int)>& dispatch) {
  // A popup is a window of its own and takes no font from the bar it drops from.
  menu->setFont(SystemFont());
  for (const MenuItem& item : items) {
    if (!item.items.empty()) {
      QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
      AddItems(sub, item.items, actions, dispatch);
      continue;
    }
    QAction* a = menu->addAction(QString::fromStdString(item.text));
    const int id = item.id;
    QObject::connect(a, &QAction::triggered, a, [dispatch, id] { dispatch(id); });
    actions[id] = a;
  }
}

}  // namespace

void Window::Create() {
  if (created_) return;
  // A screen is a dialog to the window manager: that is what makes it transient for its
  // opener (WM_TRANSIENT_FOR), so the opener can never be raised above it.
  Qt::WindowFlags flags = (kind_ == WindowKind::Main ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint;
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
  if (!menu_.empty()) {
    auto* menuKeys = new MenuBarKeys(top_.get());
    bar_ = new QMenuBar(top_.get());
    bar_->setNativeMenuBar(false);
    QMenuBar* right = nullptr;
    for (const MenuItem& popup : menu_) {
      QMenuBar* target = bar_;
      if (popup.rightJustified) {
        if (!right) {
          right = new QMenuBar(bar_);
          right->setNativeMenuBar(false);
          bar_->setCornerWidget(right, Qt::TopRightCorner);
        }
        target = right;
      }
      QMenu* m = target->addMenu(QString::fromStdString(popup.text));
      AddItems(m, popup.items, actions_, dispatch);
      m->installEventFilter(menuKeys);
      menuKeys->popups.push_back({target, m});
    }
    for (const auto& [id, off] : disabled_)
      if (auto it = actions_.find(id); it != actions_.end()) it->second->setEnabled(!off);
    layout->setMenuBar(bar_);
  }

  client_ = new SurfaceWidget(*this, top_.get());
  layout->addWidget(client_);
  for (const ButtonDef& b : buttons_) {
    auto* pb = new CommandButton(QString::fromUtf8(b.text), client_);
    pb->setAutoDefault(false);
    pb->setDefault(false);
    pb->setFocusPolicy(Qt::TabFocus);
    pb->setGeometry(b.x, b.y, b.width, b.height);
    const int id = b.id;
    QObject::connect(pb, &QPushButton::clicked, pb, [dispatch, id] { dispatch(id); });
    buttonWidgets_[id] = pb;
  }

  top_->winId();  // makes the native window so the owner relation can be set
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
    // The uncovered window takes input again.
    if (parent_->created_ && !parent_->cover_) parent_->top_->activateWindow();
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

bool Window::OpenMenuBar() {
  if (!bar_ || bar_->actions().isEmpty()) return false;
  bar_->setActiveAction(bar_->actions().front());
  return true;
}

void Window::EscapePressed() {}
bool Window::KeyDown(Key, bool) { return false; }
void Window::SetKeyboardArea(bool on) { keyboardArea_ = on; }

void Window::Paint(Canvas&) {}

void Window::Invalidate(const Rect& r) {
  invalid_.push_back(r);
  SchedulePaint();
}

void Window::SchedulePaint() {
  if (paintScheduled_ || !created_) return;
  paintScheduled_ = true;
  QTimer::singleShot(0, top_.get(), [this, alive = std::weak_ptr<bool>(alive_)] {
    if (auto a = alive.lock(); a && *a) {
      paintScheduled_ = false;
      PaintNow();
    }
  });
}

void Window::PaintNow() {
  if (!created_ || invalid_.empty()) return;
  std::vector<Rect> region;
  region.swap(invalid_);
  RasterCanvas dc(surface_);
  dc.SetClip(region);
  paintClip_ = region;
  painting_ = true;
  Paint(dc);
  painting_ = false;
  if (client_) client_->update();
}

void Window::Rescale(int scale) {
  surface_ = NewSurface(scale);
  Invalidate(Rect{0, 0, kClientWidth, kClientHeight});
  PaintNow();
}

void Window::DrawImmediately(const std::function<void(Canvas&)>& draw) {
  RasterCanvas dc(surface_);
  draw(dc);
  if (client_) client_->update();
}

void Window::DrawBitmap(int x, int y, const QImage& bitmap) {
  // Each pixel of the bitmap covers a k x k block of a surface of scale k.
  const QImage src = bitmap.convertToFormat(QImage::Format_RGB32);
  const int k = SurfaceScale(surface_);
  for (int row = 0; row < src.height(); ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= kClientHeight) continue;
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(row));
    for (int col = 0; col < src.width(); ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= kClientWidth) continue;
      if (painting_) {
        bool inside = false;
        for (const Rect& r : paintClip_) inside = inside || r.Contains(tx, ty);
        if (!inside) continue;
      }
      for (int dy = 0; dy < k; ++dy) {
        auto* out = reinterpret_cast<QRgb*>(surface_.scanLine(ty * k + dy));
        std::fill(out + tx * k, out + tx * k + k, in[col]);
      }
    }
  }
  if (client_) client_->update();
}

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

QAction* Window::FindAction(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

namespace {
bool MenuHas(const std::vector<MenuItem>& items, int id) {
  for (const MenuItem& i : items)
    if ((i.items.empty() && i.id == id) || MenuHas(i.items, id)) return true;
  return false;
}
void MenuIds(const std::vector<MenuItem>& items, std::vector<int>& out) {
  for (const MenuItem& i : items) {
    if (i.items.empty()) out.push_back(i.id);
    MenuIds(i.items, out);
  }
}
}  // namespace

void Window::EnableMenuItem(int id, bool enabled) {
  if (!MenuHas(menu_, id)) return;
  disabled_[id] = !enabled;
  if (QAction* a = FindAction(id)) a->setEnabled(enabled);
}

bool Window::HasMenuItem(int id) const { return MenuHas(menu_, id); }

bool Window::IsMenuItemEnabled(int id) const {
  if (!HasMenuItem(id)) return false;
  auto it = disabled_.find(id);
  return it == disabled_.end() || !it->second;
}

std::vector<int> Window::MenuItemIds() const {
  std::vector<int> ids;
  MenuIds(menu_, ids);
  return ids;
}

std::vector<int> Window::ButtonIds() const {
  std::vector<int> ids;
  for (const ButtonDef& b : buttons_) ids.push_back(b.id);
  return ids;
}

std::optional<Rect> Window::ButtonRect(int id) const {
  for (const ButtonDef& b : buttons_)
    if (b.id == id) return Rect{b.x, b.y, b.x + b.width, b.y + b.height};
  return std::nullopt;
}

std::string Window::ButtonText(int id) const {
  for (const ButtonDef& b : buttons_)
    if (b.id == id) return b.text;
  return {};
}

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

QWidget* Window::Widget() const { return top_.get(); }
QWidget* Window::ClientWidget() const { return client_; }
QMenuBar* Window::MenuBar() const { return bar_; }

}  // namespace tw::platform

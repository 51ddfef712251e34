#include "platform/window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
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

// The top-level widget: forwards close requests to the window object.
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

 private:
  Window& window_;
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

 private:
  Window& window_;
};

Window::Window(Window* parent, std::string caption, WindowKind kind, QIcon icon)
    : parent_(parent), caption_(std::move(caption)), kind_(kind), icon_(std::move(icon)), surface_(NewSurface()) {}

Window::~Window() {
  *alive_ = false;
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
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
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
    }
    for (const auto& [id, off] : disabled_)
      if (auto it = actions_.find(id); it != actions_.end()) it->second->setEnabled(!off);
    layout->setMenuBar(bar_);
  }

  client_ = new SurfaceWidget(*this, top_.get());
  layout->addWidget(client_);
  for (const ButtonDef& b : buttons_) {
    auto* pb = new QPushButton(QString::fromUtf8(b.text), client_);
    pb->setAutoDefault(false);
    pb->setDefault(false);
    pb->setFocusPolicy(Qt::TabFocus);
    pb->setGeometry(b.x, b.y, b.width, b.height);
    const int id = b.id;
    QObject::connect(pb, &QPushButton::clicked, pb, [dispatch, id] { dispatch(id); });
    buttonWidgets_[id] = pb;
  }

  top_->move(0, 0);
  top_->winId();  // makes the native window so the owner relation can be set
  // The surface has a device pixel for each pixel of the screen the window opens on.
  if (const int k = DeviceScale(top_->devicePixelRatioF()); k != SurfaceScale(surface_)) surface_ = NewSurface(k);
  if (parent_ && parent_->top_ && top_->windowHandle())
    top_->windowHandle()->setTransientParent(parent_->top_->windowHandle());
  created_ = true;
  top_->show();
  // First show: the background is already LightGrey; the paint handler draws the rest.
  Invalidate(Rect{0, 0, kClientWidth, kClientHeight});
  PaintNow();
}

void Window::Destroy() {
  if (!created_) return;
  created_ = false;
  invalid_.clear();
  top_->hide();
  if (parent_) parent_->Invalidate(Rect{0, 0, kClientWidth, kClientHeight});  // uncovered
}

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

// A window's push buttons at pixel rectangles of its client area.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "draw/color.h"
#include "platform/surface_widget.h"
#include "platform/window.h"

namespace tw::platform {

namespace {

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

}  // namespace

void Window::AddButton(const ButtonDef& button) { buttons_.push_back(button); }

void Window::CreateButtons(const std::function<void(int)>& dispatch) {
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

}  // namespace tw::platform

#pragma once
// The client area of a window object.
#include <QWidget>

namespace tw::platform {

class Window;

// Shows the window's persistent surface and reports mouse buttons and the client area's keys.
class SurfaceWidget final : public QWidget {
 public:
  SurfaceWidget(Window& w, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Window& window_;
};

}  // namespace tw::platform

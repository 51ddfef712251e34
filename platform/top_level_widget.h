#pragma once
// The frame of a window object: the top-level widget that holds its menu bar and client area.
#include <QWidget>

namespace tw::platform {

class Window;

// Forwards close requests, dropped files and the window's own keys (F10, Alt alone, Escape, F1)
// to the window object, shares the topmost window's picture on Ctrl+C, Ctrl+S and Ctrl+P,
// and passes an activation on to the window that covers it.
class TopLevelWidget final : public QWidget {
 public:
  TopLevelWidget(Window& w, Qt::WindowFlags flags);

 protected:
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  bool TakeAsCopy(QDropEvent* e);

  Window& window_;
  bool altAlone_ = false;  // Alt is down and no other key was pressed with it
};

}  // namespace tw::platform

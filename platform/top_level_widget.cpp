#include "platform/top_level_widget.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <optional>
#include <string>

#include "platform/figure_sharing.h"
#include "platform/picture_sharing.h"
#include "platform/window.h"

namespace tw::platform {

namespace {

// The one local file a drag carries; nothing for several files or anything else.
std::optional<std::string> DroppedFile(const QMimeData* mime) {
  if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().front().isLocalFile()) return std::nullopt;
  // The name as the bytes the URL carries: one that is not UTF-8 reaches the program as
  // it is on disk, where decoding it to text would put replacement characters in its place.
  const QUrl& url = mime->urls().front();
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

}  // namespace

TopLevelWidget::TopLevelWidget(Window& w, Qt::WindowFlags flags) : QWidget(nullptr, flags), window_(w) {
  setAcceptDrops(true);
}

// A dropped file is read, never taken: the source is told it was copied, so a file
// manager that proposed a move keeps its file; a source that offers no copy is refused.
bool TopLevelWidget::TakeAsCopy(QDropEvent* e) {
  if (!window_.AcceptsDroppedFile() || !DroppedFile(e->mimeData()) || !(e->possibleActions() & Qt::CopyAction))
    return false;
  e->setDropAction(Qt::CopyAction);
  e->accept();
  return true;
}

void TopLevelWidget::dragEnterEvent(QDragEnterEvent* e) { TakeAsCopy(e); }

void TopLevelWidget::dragMoveEvent(QDragMoveEvent* e) { TakeAsCopy(e); }

void TopLevelWidget::dropEvent(QDropEvent* e) {
  if (TakeAsCopy(e)) window_.FileDropped(*DroppedFile(e->mimeData()));
}

void TopLevelWidget::closeEvent(QCloseEvent* e) {
  // The window object decides; the platform never closes a window on its own.
  e->ignore();
  window_.CloseRequested();
}

void TopLevelWidget::keyPressEvent(QKeyEvent* e) {
  altAlone_ = e->key() == Qt::Key_Alt && !e->isAutoRepeat();
  if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier && window_.OpenMenuBar()) return;
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    window_.EscapePressed();
    return;
  }
  if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
    window_.HelpPressed();
    return;
  }
  if (e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && e->key() == Qt::Key_C) {
    CopyTopmostFigures(window_);
    return;
  }
  if (e->modifiers() == Qt::ControlModifier) {
    switch (e->key()) {
      case Qt::Key_C: CopyTopmostPicture(window_); return;
      case Qt::Key_S: SaveTopmostPicture(window_); return;
      case Qt::Key_P: PrintTopmostPicture(window_); return;
      default: break;
    }
  }
  QWidget::keyPressEvent(e);
}

void TopLevelWidget::keyReleaseEvent(QKeyEvent* e) {
  // Alt pressed and released alone opens the menu bar, as F10 does.
  const bool open = e->key() == Qt::Key_Alt && altAlone_;
  altAlone_ = false;
  if (open && window_.OpenMenuBar()) return;
  QWidget::keyReleaseEvent(e);
}

void TopLevelWidget::mousePressEvent(QMouseEvent* e) {
  altAlone_ = false;
  QWidget::mousePressEvent(e);
}

void TopLevelWidget::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Every window has its one fixed size: a maximise or full-screen request that a frame
  // still offers (Qt's own decorations on Wayland draw the box whatever the window says) is
  // undone, so the picture is never shown at another size.
  if (e->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    QTimer::singleShot(0, this,
                       [this] { setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)); });
  if (e->type() == QEvent::ActivationChange) altAlone_ = false;
  // A taskbar click or Alt+Tab may activate a window that an open screen covers;
  // the screen on top is the one that takes input, so it comes forward instead.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && window_.cover_)
    QTimer::singleShot(0, this, [this] { window_.BringTopmostForward(); });
}

}  // namespace tw::platform

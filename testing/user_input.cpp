/*
 * Turns a client-area click into a Qt mouse press and release, delivered synchronously with
 * sendEvent, so both have been handled when the call returns.
 */
#include "testing/user_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/window.h"

namespace tw::testing {

void ClickClient(platform::Window& w, int x, int y, bool right) {
  QWidget* client = w.ClientWidget();
  const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
  const QPointF local(x, y);
  const QPointF global = client->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(client, &press);
  // Qt's buttons state leaves out the button just released, hence NoButton here.
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(client, &release);
}

}  // namespace tw::testing

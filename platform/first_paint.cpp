#include "platform/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace tw::platform {

namespace {

// The quit is queued while the paint runs; the window system gets the painted pixels (the
// backing store's flush) before the event loop takes it.
class EndAtFirstPaint final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && watched->isWidgetType() && !ending_) {
      ending_ = true;
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool ending_ = false;
};

}  // namespace

void EndAfterFirstPaintWhenAsked() {
  if (qEnvironmentVariable("TIDEWELL_END_AFTER_FIRST_PAINT") != QLatin1String("1")) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (app) app->installEventFilter(new EndAtFirstPaint(app));
}

}  // namespace tw::platform

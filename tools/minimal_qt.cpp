// The toolkit's floors for start-up time and memory: a minimal Qt Widgets program that opens one
// 640 x 480 window, paints it once and quits right after that paint reached the screen. Measured
// side by side with Tidewell by tools/measure_startup.sh. It links Qt Widgets alone.
//   minimal_qt            the bare window
//   minimal_qt --button   the window holding one labelled push button (its label in the
//                         toolkit's default font, so it pays the font set-up a program with
//                         any text pays)
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

// Ends the program once the first paint of `watched` has been flushed: the quit is queued while
// the paint runs, and the flush to the window system comes before the loop takes it.
class EndAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && watched->isWidgetType() && !ending_) {
      ending_ = true;
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool ending_ = false;
};

class GreyWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  EndAfterFirstPaint end;
  app.installEventFilter(&end);
  GreyWindow w;
  w.setWindowTitle(QStringLiteral("Floor"));
  w.setFixedSize(640, 480);
  w.move(0, 0);
  if (argc > 1 && std::strcmp(argv[1], "--button") == 0) {
    auto* button = new QPushButton(QStringLiteral("Exit"), &w);
    button->setGeometry(280, 440, 80, 28);
  }
  w.show();
  return app.exec();
}

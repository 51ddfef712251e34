// The toolkit's floor for start-up time and memory: a minimal Qt Widgets program
// that opens one 640 x 480 window, paints it once and quits. Measured side by side
// with Tidewell by tools/measure_startup.sh.
//   minimal_qt [--text]   --text also writes one line in the default font, which
//                         adds what the toolkit's font set-up costs
#include <QApplication>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

class OnePaintWindow : public QWidget {
 public:
  explicit OnePaintWindow(bool text) : text_(text) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    if (text_) p.drawText(20, 40, QStringLiteral("Floor"));
    if (!painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
  }

 private:
  bool text_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  OnePaintWindow w(argc > 1 && std::strcmp(argv[1], "--text") == 0);
  w.setWindowTitle(QStringLiteral("Floor"));
  w.setFixedSize(640, 480);
  w.move(0, 0);
  w.show();
  return app.exec();
}

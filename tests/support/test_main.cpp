// Every test binary runs with a QApplication on Qt's offscreen platform; the tests of
// models alone with a QGuiApplication, which is all their pictures need.
#ifdef TW_TEST_WITHOUT_WIDGETS
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif
#include <QDir>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {
QtMessageHandler previousHandler = nullptr;
// The offscreen platform reports size hints it cannot pass on; that is expected here.
void QuietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  if (msg.contains("propagateSizeHints")) return;
  if (previousHandler) previousHandler(type, ctx, msg);
}
}  // namespace

int main(int argc, char** argv) {
  previousHandler = qInstallMessageHandler(QuietHandler);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef TW_TEST_ENVIRONMENT
  // A suite that needs a setting of its own (such as a screen's pixel ratio) has it
  // however it is started.
  putenv(const_cast<char*>(TW_TEST_ENVIRONMENT));
#endif
  // Without a runtime folder Qt makes one in the temporary folder and leaves it there:
  // the tests get one of their own, gone when they end.
  QByteArray runtime;
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    runtime = QDir::tempPath().toLocal8Bit() + "/tidewell-tests-runtime-XXXXXX";
    if (mkdtemp(runtime.data())) setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    else runtime.clear();
  }
  int result = 0;
  {
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  if (!runtime.isEmpty()) QDir(QString::fromLocal8Bit(runtime)).removeRecursively();
  return result;
}

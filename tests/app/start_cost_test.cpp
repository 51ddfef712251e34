// What a start of the program to its first paint loads: read from the dynamic loader's own
// account (LD_DEBUG=files) and fontconfig's (FC_DEBUG=1024 names every configuration file it
// reads), so a library or plugin that creeps back into every start fails here.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include <gtest/gtest.h>

#include "support/command_process.h"

namespace tw {
namespace {

struct Start {
  int exitCode = -1;
  QString loaded;  // the loader's and fontconfig's lines
};

Start StartToFirstPaint() {
  QTemporaryDir temp;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TIDEWELL_DATA_DIR", temp.path() + "/data");
  env.insert("XDG_RUNTIME_DIR", temp.path());
  env.insert("TIDEWELL_END_AFTER_FIRST_PAINT", "1");
  env.insert("LD_DEBUG", "files");
  env.insert("FC_DEBUG", "1024");
  env.remove("FONTCONFIG_FILE");
  env.remove("FONTCONFIG_PATH");
  p.setProcessEnvironment(env);
  p.start(testing::kProgram, {});
  Start s;
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    return s;
  }
  s.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  s.loaded = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
  return s;
}

TEST(StartCost, AStartToItsFirstPaintLoadsNeitherPrintingNorImagePluginsNorTheFontRules) {
  const Start s = StartToFirstPaint();
  ASSERT_EQ(s.exitCode, 0) << s.loaded.toStdString();
  // The loader names every object it maps, at start and by dlopen, as "file=NAME [0];".
  ASSERT_TRUE(s.loaded.contains(QRegularExpression("file=libQt6Widgets\\.so\\.6 \\[0\\]")))
      << "the loader's account was not read";
  for (const char* absent : {"libQt6PrintSupport.so", "tidewell-print.so", "/imageformats/", "libcups"})
    EXPECT_FALSE(s.loaded.contains(QLatin1String(absent))) << absent << " was loaded";
  // fontconfig's rules (conf.d) are dozens of XML files a start has no use for.
  EXPECT_FALSE(s.loaded.contains(QLatin1String("conf.d"))) << s.loaded.toStdString().substr(0, 4000);
}

}  // namespace
}  // namespace tw

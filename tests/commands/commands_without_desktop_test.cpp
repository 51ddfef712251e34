// A command loads no window system: what the dynamic loader itself reports of a run of each
// command (LD_DEBUG=libs) names no Qt library, while a start without a command, handed to
// the desktop in the same process, loads Qt Widgets; so the account is of the whole run.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/history_fixtures.h"
#include "support/command_process.h"

namespace {

using tw::testing::DataFolder;
using tw::testing::DistinctCsv;

// The libraries the loader initialised in a run of the program with `args`; `err`, when
// given, gets all the run wrote on standard error.
std::set<std::string> LoadedLibraries(const DataFolder& f, const QStringList& args, const QStringList& extraEnv,
                                      QString* err = nullptr) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TIDEWELL_DATA_DIR", f.data);
  env.insert("LD_DEBUG", "libs");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // NAME=VALUE sets a variable, a NAME alone takes it away.
  for (const QString& e : extraEnv)
    if (e.contains('=')) env.insert(e.section('=', 0, 0), e.section('=', 1));
    else env.remove(e);
  p.setProcessEnvironment(env);
  p.start(tw::testing::kProgram, args);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "did not end: " << args.join(' ').toStdString();
  }
  std::set<std::string> loaded;
  const QRegularExpression init("calling init: (\\S+)");
  const QString written = QString::fromLocal8Bit(p.readAllStandardError());
  if (err) *err = written;
  for (const QString& line : written.split('\n')) {
    const QRegularExpressionMatch m = init.match(line);
    if (m.hasMatch()) loaded.insert(m.captured(1).section('/', -1).toStdString());
  }
  return loaded;
}

bool AnyStartsWith(const std::set<std::string>& names, const std::string& prefix) {
  for (const std::string& n : names)
    if (n.rfind(prefix, 0) == 0) return true;
  return false;
}

std::string Joined(const std::set<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += " " + n;
  return s;
}

TEST(CommandsWithoutTheDesktop, NoCommandLoadsQtAndAStartWithoutOneLoadsTheDesktop) {
  DataFolder f;
  ASSERT_TRUE(f.temp.isValid());
  f.Write("history.csv", DistinctCsv(300));
  const QStringList commands[] = {
      {"--version"},
      {"--help"},
      {"check", f.Path("history.csv")},
      {"randomness"},
      {"pairs"},
      {"shapes"},
      {"ticket", "1", "2", "3", "4", "5", "6"},
      {"export", "-"},
      {"not-a-command"},
      {"draws", "--csv"},
      {"randomness", "--csv", "--"},
      {"frequency", "--csv"},
      {"trend", "--number", "7", "--from", "1996-12-25"},
  };
  for (const QStringList& args : commands) {
    const std::set<std::string> loaded = LoadedLibraries(f, args, {});
    // The loader's account is there: the C++ run time is always loaded.
    EXPECT_TRUE(AnyStartsWith(loaded, "libstdc++")) << args.join(' ').toStdString() << ":" << Joined(loaded);
    for (const char* desktopOnly : {"libQt6Core", "libQt6Gui", "libQt6Widgets", "libQt6Network", "libQt6PrintSupport"})
      EXPECT_FALSE(AnyStartsWith(loaded, desktopOnly))
          << args.join(' ').toStdString() << " loaded " << desktopOnly << ":" << Joined(loaded);
  }
  const std::set<std::string> desktop = LoadedLibraries(f, {}, {"TIDEWELL_END_AFTER_FIRST_PAINT=1"});
  EXPECT_TRUE(AnyStartsWith(desktop, "libQt6Widgets")) << Joined(desktop);
}

// What a start to its first paint pays for: neither printing (a module loaded on the first
// print) nor an image plugin, and not the system's font rules (fontconfig, at FC_DEBUG=1024,
// names every configuration file it reads), so none of them creeps back into every start.
TEST(CommandsWithoutTheDesktop, AStartToItsFirstPaintLoadsNeitherPrintingNorImagePluginsNorTheFontRules) {
  DataFolder f;
  ASSERT_TRUE(f.temp.isValid());
  QString err;
  const std::set<std::string> loaded = LoadedLibraries(
      f, {}, {"TIDEWELL_END_AFTER_FIRST_PAINT=1", "FC_DEBUG=1024", "FONTCONFIG_FILE", "FONTCONFIG_PATH"}, &err);
  ASSERT_TRUE(AnyStartsWith(loaded, "libQt6Widgets")) << Joined(loaded);
  for (const char* absent : {"libQt6PrintSupport", "tidewell-print", "libcups", "libqgif", "libqico", "libqjpeg"})
    EXPECT_FALSE(AnyStartsWith(loaded, absent)) << absent << " was loaded:" << Joined(loaded);
  EXPECT_FALSE(err.contains(QLatin1String("conf.d"))) << err.left(4000).toStdString();
}

// A `tidewell` whose desktop program is not where it looks says so and ends with 1, rather
// than starting nothing in silence; its commands still run.
TEST(CommandsWithoutTheDesktop, WithoutItsDesktopProgramAStartSaysWhereItLooked) {
  QTemporaryDir alone;
  ASSERT_TRUE(alone.isValid());
  const QString copy = alone.filePath("tidewell");
  ASSERT_TRUE(QFile::copy(tw::testing::kProgram, copy));
  const auto run = [&](const QStringList& args) {
    QProcess p;
    p.start(copy, args);
    EXPECT_TRUE(p.waitForFinished(20000));
    return std::make_pair(p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()).toStdString());
  };
  const auto [code, err] = run({});
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("the desktop is missing"), std::string::npos) << err;
  EXPECT_NE(err.find((alone.path() + "/tidewell-desktop").toStdString()), std::string::npos) << err;
  EXPECT_EQ(run({"--version"}).first, 0);
}

}  // namespace

// Every screen, rendered by the scripted-session runner from the scripts in this folder,
// compared byte for byte with the golden pictures kept beside them. A picture that
// differs is saved under the build folder (golden-actual/) and the failure says where
// it differs. After a deliberate change, remake the pictures with
// tools/make_golden_pictures.sh and say in the commit why they changed.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screens.h"

namespace tw {
namespace {

const QString kGoldenDir = QStringLiteral(TW_SOURCE_DIR "/tests/golden");
const QString kActualDir = QStringLiteral(TW_BINARY_DIR "/golden-actual");
const char* const kRemake = "bash tools/make_golden_pictures.sh";

// One script a case, so the scripts run in parallel under ctest.
std::vector<std::string> Scripts() {
  std::vector<std::string> names;
  for (const QFileInfo& f : QDir(kGoldenDir).entryInfoList({"*.steps"}, QDir::Files, QDir::Name))
    names.push_back(f.completeBaseName().toStdString());
  return names;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string Hex(QRgb c) { return QColor(c).name().toStdString(); }

// Where two pictures of one name part: their sizes, or the differing pixels' count,
// bounding box and first pixel with both colours.
std::string Difference(const QString& goldenPath, const QString& actualPath) {
  const QImage want = QImage(goldenPath).convertToFormat(QImage::Format_ARGB32);
  const QImage got = QImage(actualPath).convertToFormat(QImage::Format_ARGB32);
  std::ostringstream out;
  if (want.size() != got.size()) {
    out << "size " << got.width() << "x" << got.height() << ", golden " << want.width() << "x" << want.height();
    return out.str();
  }
  long wrong = 0;
  QRect box;
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x) {
      const QRgb a = got.pixel(x, y);
      const QRgb b = want.pixel(x, y);
      if (a == b) continue;
      if (wrong++ == 0) out << "first at (" << x << ", " << y << "): " << Hex(a) << " instead of " << Hex(b) << "; ";
      box |= QRect(x, y, 1, 1);
    }
  if (wrong == 0) return "same pixels, different file bytes (the PNG encoding changed)";
  out << wrong << " pixels differ within (" << box.left() << ", " << box.top() << ")-(" << box.right() << ", "
      << box.bottom() << ")";
  return out.str();
}

class GoldenPictures : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenPictures, MatchByteForByte) {
  const QString script = QString::fromStdString(GetParam());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());

  QProcess runner;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.remove("TIDEWELL_DATA_DIR");  // the built-in history, as the pictures were made
  // The About box names the system it runs on: the pictures name the one they were made on.
  env.insert("TIDEWELL_SYSTEM_NAME", "Debian GNU/Linux 12 (bookworm)");
  runner.setProcessEnvironment(env);
  runner.setWorkingDirectory(dir.path());
  runner.start(QStringLiteral(TW_BINARY_DIR "/tidewell_session"),
               {"--clock", "12:00:00:00", kGoldenDir + "/" + script + ".steps"});
  ASSERT_TRUE(runner.waitForFinished(120000));
  ASSERT_EQ(runner.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(runner.exitCode(), 0) << runner.readAllStandardError().toStdString();

  // Each script names its pictures after itself, so every golden picture has one owner.
  const QString prefix = script + "-";
  const QStringList made = QDir(dir.path()).entryList({"*.png"}, QDir::Files, QDir::Name);
  ASSERT_FALSE(made.isEmpty()) << script.toStdString() << " saved no picture";
  QDir(kActualDir).mkpath(".");
  for (const QString& name : made) {
    ASSERT_TRUE(name.startsWith(prefix)) << name.toStdString() << ": pictures of " << script.toStdString()
                                         << ".steps are named " << prefix.toStdString() << "*.png";
    const QString golden = kGoldenDir + "/" + name;
    const QString actual = kActualDir + "/" + name;
    QFile::remove(actual);
    if (!QFileInfo::exists(golden)) {
      QFile::copy(dir.filePath(name), actual);
      ADD_FAILURE() << name.toStdString() << " has no golden picture (saved as " << actual.toStdString()
                    << "); make it with " << kRemake;
      continue;
    }
    if (ReadAll(golden) == ReadAll(dir.filePath(name))) continue;
    QFile::copy(dir.filePath(name), actual);
    ADD_FAILURE() << name.toStdString()
                  << " differs from its golden picture: " << Difference(golden, dir.filePath(name))
                  << ". The picture made is " << actual.toStdString()
                  << "; if the change is meant, remake the pictures with " << kRemake;
  }
  for (const QString& name : QDir(kGoldenDir).entryList({prefix + "*.png"}, QDir::Files, QDir::Name))
    EXPECT_TRUE(made.contains(name)) << "golden picture " << name.toStdString() << " is no longer made by "
                                     << script.toStdString() << ".steps; remake the pictures with " << kRemake;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, GoldenPictures, ::testing::ValuesIn(Scripts()),
                         [](const auto& tested) { return tested.param; });

// The screen states some script pictures: a save right after the step that expects the state.
std::set<int> PicturedStates() {
  std::set<int> states;
  for (const std::string& script : Scripts()) {
    std::ifstream in((kGoldenDir + "/" + QString::fromStdString(script) + ".steps").toStdString());
    int expected = -1;  // the state the latest steps expect, until another step may leave it
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string verb;
      if (!(words >> verb) || verb[0] == '#') continue;
      if (verb == "expect-state") words >> expected;
      else if (verb == "save" || verb == "save-window") {
        if (expected >= 0) states.insert(expected);
      } else expected = -1;
    }
  }
  return states;
}

// Every screen of the screen table has its golden pictures, so a new screen comes with them.
TEST(GoldenPictures, PictureEveryScreenOfTheScreenTable) {
  const std::set<int> pictured = PicturedStates();
  for (const ScreenDef& def : ProgramScreens().Rows())
    EXPECT_TRUE(pictured.count(def.state) > 0)
        << "no script in tests/golden expects state " << def.state << " (" << def.caption << ") and saves its picture";
}

}  // namespace
}  // namespace tw

// Installed as a desktop program: `cmake --install` lays out the program, its desktop
// entry, icons and AppStream metadata in the GNU layout, each accepted by the desktop's
// own validators; the installed program starts; the Debian package holds the same files
// and names the packages the program needs.
#include <algorithm>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screens.h"
#include "platform/printing.h"
#include "resources/images.h"

namespace {

const QString kAppId = "org.tidewell.tidewell";

struct ToolRun {
  int exitCode = -1;
  QString output;  // stdout and stderr together
};

ToolRun RunTool(const QString& program, const QStringList& args, int timeoutMs = 120000) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  ToolRun r;
  if (!p.waitForStarted() || !p.waitForFinished(timeoutMs)) {
    r.output = program + ": " + p.errorString();
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.output = QString::fromLocal8Bit(p.readAll());
  return r;
}

// Every file the install put down, relative to its prefix.
std::set<std::string> FilesUnder(const QString& root) {
  std::set<std::string> files;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files.insert(QDir(root).relativeFilePath(it.next()).toStdString());
  return files;
}

// What a desktop program of this name installs, and nothing else (no tools, no tests).
std::set<std::string> ExpectedFiles() {
  std::set<std::string> files = {
      "bin/tidewell",
      "lib/tidewell/tidewell-desktop",
      "lib/tidewell/plugins/tidewell-print.so",
      "share/applications/" + kAppId.toStdString() + ".desktop",
      "share/metainfo/" + kAppId.toStdString() + ".metainfo.xml",
      "share/doc/tidewell/copyright",
      "share/doc/tidewell/changelog.gz",
      "share/man/man1/tidewell.1.gz",
  };
  for (int size : {32, 48, 64, 128, 256})
    files.insert("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" +
                 kAppId.toStdString() + ".png");
  return files;
}

// What each screen is called in the descriptions of the program (the AppStream metadata,
// the package's and the manual page's), by its caption; any one of a row's words will do.
// A screen missing here fails the check below, so a new analysis gets its words, and the
// descriptions name it.
const std::map<std::string, QString> kAnalysisWords = {
    {"Frequency Analyzer", "frequenc(y|ies)"},
    {"Regression Analyzer", "regression"},
    {"Conjunction Analyzer", "companion numbers"},
    {"'OVERDUE' Chart", "overdue"},
    {"Patterns", "pattern"},
    {"Skipping Habit Table", "skip"},
    {"Random Numbers Generator", "random tickets?"},
    {"Frequency Chart", "up to a picked date"},
    {"Trend Graph", "running trend"},
    {"Enter New Data", "entry or correction"},
    {"Randomness Check", "randomness check"},
    {"Ticket Check", "ticket check"},
    {"Pairs", "pairs"},
    {"Draw Shapes", "shapes"},
};

// `text` names every screen that shows an analysis (every one but the date pickers, which
// lead to one).
void ExpectNamesEveryAnalysis(const QString& text, const char* where) {
  const QString plain = QString(text).replace(QRegularExpression("\\s+"), " ");
  for (const tw::ScreenDef& def : tw::ProgramScreens().Rows()) {
    if (def.followOn != 0) continue;
    const auto words = kAnalysisWords.find(def.caption);
    if (words == kAnalysisWords.end()) {
      ADD_FAILURE() << "no words for the screen " << def.caption << " in kAnalysisWords";
      continue;
    }
    EXPECT_TRUE(plain.contains(QRegularExpression(words->second, QRegularExpression::CaseInsensitiveOption)))
        << where << " does not name " << def.caption << " (" << words->second.toStdString() << "):\n"
        << plain.toStdString();
  }
}

// One install into a scratch prefix, shared by the tests that look at it.
class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    ASSERT_TRUE(dir_->isValid());
    prefix_ = dir_->path() + "/usr";
    const ToolRun r = RunTool(TW_CMAKE_COMMAND, {"--install", TW_BINARY_DIR, "--prefix", prefix_});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static QString Path(const std::string& relative) { return prefix_ + "/" + QString::fromStdString(relative); }

  static inline QTemporaryDir* dir_ = nullptr;
  static inline QString prefix_;
};

TEST_F(Installed, PutsDownTheProgramEntryIconsAndMetadataOnly) {
  EXPECT_EQ(FilesUnder(prefix_), ExpectedFiles());
  EXPECT_TRUE(QFileInfo(Path("bin/tidewell")).isExecutable());
}

TEST_F(Installed, TheProgramAndItsPrintModuleAreStripped) {
  for (const char* file : {"bin/tidewell", "lib/tidewell/tidewell-desktop", "lib/tidewell/plugins/tidewell-print.so"}) {
    const ToolRun sections = RunTool("readelf", {"--section-headers", "--wide", Path(file)});
    ASSERT_EQ(sections.exitCode, 0) << sections.output.toStdString();
    ASSERT_TRUE(sections.output.contains(" .text ")) << file << ": " << sections.output.toStdString();
    for (const char* debugOnly : {" .debug_info ", " .debug_line ", " .symtab "})
      EXPECT_FALSE(sections.output.contains(debugOnly)) << file << ": " << debugOnly;
  }
}

// The installed desktop looks for its print module where the install put it.
TEST_F(Installed, TheProgramLooksForItsPrintModuleWhereItIsInstalled) {
  const std::vector<std::string> paths = tw::platform::PrintModulePaths(Path("lib/tidewell").toStdString());
  EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [](const std::string& p) {
    return QFileInfo::exists(QString::fromStdString(p));
  })) << paths.back();
}

// Debian's machine-readable copyright file: paragraphs of "Field: value" lines, a value
// going on over lines that start with a space.
std::vector<std::map<std::string, std::string>> CopyrightParagraphs(const QString& text) {
  std::vector<std::map<std::string, std::string>> paragraphs(1);
  std::string field;
  for (const QString& line : text.split('\n')) {
    if (line.trimmed().isEmpty()) {
      if (!paragraphs.back().empty()) paragraphs.emplace_back();
    } else if (line.startsWith(' ')) {
      paragraphs.back()[field] += "\n" + line.mid(1).toStdString();
    } else {
      field = line.section(':', 0, 0).toStdString();
      paragraphs.back()[field] = line.section(':', 1).trimmed().toStdString();
    }
  }
  if (paragraphs.back().empty()) paragraphs.pop_back();
  return paragraphs;
}

// The licence text of a copyright file's value: its lines after the first, " ." as a blank line.
QString LicenceBody(const std::string& value) {
  QString body = QString::fromStdString(value).section('\n', 1);
  body.replace(QRegularExpression("^\\.$", QRegularExpression::MultilineOption), "");
  return body.simplified();
}

TEST_F(Installed, TheCopyrightFileCoversTheProgramAndTheBundledFontEachUnderItsLicence) {
  QFile f(Path("share/doc/tidewell/copyright"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const auto paragraphs = CopyrightParagraphs(QString::fromUtf8(f.readAll()));
  ASSERT_GE(paragraphs.size(), 4u);
  EXPECT_EQ(paragraphs[0].at("Format"), "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
  EXPECT_EQ(paragraphs[0].at("Upstream-Name"), "Tidewell");

  std::map<std::string, std::string> licenceOf, copyrightOf, standalone;
  for (const auto& p : paragraphs) {
    if (p.count("Files")) {
      licenceOf[p.at("Files")] = p.at("License");
      copyrightOf[p.at("Files")] = p.at("Copyright");
    } else if (p.count("License")) {
      standalone[QString::fromStdString(p.at("License")).section('\n', 0, 0).toStdString()] = p.at("License");
    }
  }
  EXPECT_EQ(licenceOf["*"], "Expat");
  EXPECT_EQ(copyrightOf["*"], "2026 The Tidewell developers");
  // The font is named by its path in the source, so the file must be there.
  const std::string font = "resources/fonts/TidewellSansCondensed-Bold.ttf";
  ASSERT_TRUE(licenceOf.count(font));
  EXPECT_TRUE(QFileInfo::exists(TW_SOURCE_DIR "/" + QString::fromStdString(font)));
  const QString fontLicence = QString::fromStdString(licenceOf[font]);
  EXPECT_TRUE(fontLicence.startsWith("Bitstream-Vera\n")) << fontLicence.toStdString();
  EXPECT_TRUE(fontLicence.contains("renamed to names not containing either the words \"Bitstream\" or the word"));
  EXPECT_TRUE(QString::fromStdString(copyrightOf[font]).contains("Bitstream, Inc."));

  // The program's licence, word for word the LICENSE file at the top of the source.
  ASSERT_TRUE(standalone.count("Expat"));
  QFile top(TW_SOURCE_DIR "/LICENSE");
  ASSERT_TRUE(top.open(QIODevice::ReadOnly));
  const QString licence = QString::fromUtf8(top.readAll());
  EXPECT_TRUE(licence.startsWith("MIT License\n\nCopyright (c) 2026 The Tidewell developers\n"));
  EXPECT_EQ(LicenceBody(standalone["Expat"]), licence.section("\n\n", 2).simplified());
}

TEST_F(Installed, TheChangelogIsDebiansFormAndItsLatestEntryIsThisVersion) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const ToolRun unpacked = RunTool(
      "sh", {"-c", "gzip -dc \"$0\" > \"$1\"", Path("share/doc/tidewell/changelog.gz"), tmp.filePath("changelog")});
  ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output.toStdString();
  const ToolRun version = RunTool("dpkg-parsechangelog", {"-l", tmp.filePath("changelog"), "-S", "Version"});
  ASSERT_EQ(version.exitCode, 0) << version.output.toStdString();
  EXPECT_EQ(version.output.trimmed(), TW_PROJECT_VERSION);
}

TEST_F(Installed, EachIconIsDrawnAtTheSizeItIsFiledUnder) {
  // The 32-pixel one is the program's own icon.
  const QImage small(Path("share/icons/hicolor/32x32/apps/" + kAppId.toStdString() + ".png"));
  EXPECT_EQ(small.convertToFormat(QImage::Format_ARGB32),
            tw::ProgramIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32));
  // 48 pixels is the icon theme's smallest size for an application: a desktop that finds
  // none there enlarges the 32-pixel one. It is no whole multiple of 32, so it is told
  // from an enlargement by comparing with one, blocky or smoothed.
  for (int size : {48, 64, 128, 256}) {
    const std::string s = std::to_string(size);
    const QImage icon(Path("share/icons/hicolor/" + s + "x" + s + "/apps/" + kAppId.toStdString() + ".png"));
    ASSERT_FALSE(icon.isNull()) << size;
    EXPECT_EQ(icon.size(), QSize(size, size));
    for (Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
      const QImage enlarged =
          small.scaled(size, size, Qt::IgnoreAspectRatio, mode).convertToFormat(QImage::Format_ARGB32);
      const QImage drawn = icon.convertToFormat(QImage::Format_ARGB32);
      int apart = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const QRgb a = drawn.pixel(x, y), b = enlarged.pixel(x, y);
          apart += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))}) > 16;
        }
      EXPECT_GT(apart, size * size / 10) << size << " looks enlarged from the small icon (" << mode << ")";
    }
    if (size % 32 != 0) continue;
    // A blown-up 32-pixel picture is made of k x k blocks of one colour; one drawn for
    // its size has finer edges in many of them.
    const int k = size / 32;
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    int mixedBlocks = 0;
    for (int by = 0; by < 32; ++by)
      for (int bx = 0; bx < 32; ++bx) {
        const QRgb first = argb.pixel(bx * k, by * k);
        bool mixed = false;
        for (int y = 0; y < k && !mixed; ++y)
          for (int x = 0; x < k && !mixed; ++x) mixed = argb.pixel(bx * k + x, by * k + y) != first;
        mixedBlocks += mixed;
      }
    EXPECT_GT(mixedBlocks, 32 * 32 / 10) << size << " looks enlarged from the small icon";
  }
}

TEST_F(Installed, TheDesktopEntryIsValidAndNamesTheInstalledProgram) {
  const QString entry = Path("share/applications/" + kAppId.toStdString() + ".desktop");
  const ToolRun v = RunTool("desktop-file-validate", {entry});
  EXPECT_EQ(v.exitCode, 0) << v.output.toStdString();
  EXPECT_EQ(v.output.trimmed(), "") << "warnings: " << v.output.toStdString();

  QSettings desktop(entry, QSettings::IniFormat);
  desktop.beginGroup("Desktop Entry");
  EXPECT_EQ(desktop.value("Type").toString(), "Application");
  EXPECT_EQ(desktop.value("Name").toString(), "Tidewell");
  // The program, given the file the file manager opens; CSV files are what it opens.
  const QStringList exec = desktop.value("Exec").toString().split(' ');
  ASSERT_EQ(exec.size(), 2);
  EXPECT_TRUE(QFileInfo(Path("bin/" + exec[0].toStdString())).isExecutable());
  EXPECT_EQ(exec[1], "%f");
  EXPECT_TRUE(desktop.value("MimeType").toStringList().contains("text/csv"))
      << desktop.value("MimeType").toString().toStdString();
  // The icon is looked up by name in the hicolor theme.
  EXPECT_EQ(desktop.value("Icon").toString(), kAppId);
  // Matches the program's windows to the entry (the X11 class is the application name).
  EXPECT_EQ(desktop.value("StartupWMClass").toString(), "Tidewell");
}

TEST_F(Installed, TheAppStreamMetadataIsValidAndDescribesThisRelease) {
  const QString metainfo = Path("share/metainfo/" + kAppId.toStdString() + ".metainfo.xml");
  const ToolRun v = RunTool("appstreamcli", {"validate", "--no-net", "--pedantic", "--no-color", metainfo});
  EXPECT_EQ(v.exitCode, 0) << v.output.toStdString();
  EXPECT_FALSE(v.output.contains(QRegularExpression("^[EWIP]:", QRegularExpression::MultilineOption)))
      << v.output.toStdString();

  QFile f(metainfo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString xml = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(xml.contains("<id>" + kAppId + "</id>"));
  EXPECT_TRUE(xml.contains("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"));
  EXPECT_TRUE(xml.contains("<binary>tidewell</binary>"));
  EXPECT_TRUE(xml.contains("<project_license>MIT</project_license>"));
  const int description = xml.indexOf("<description>");
  ASSERT_GE(description, 0);
  ExpectNamesEveryAnalysis(xml.mid(description, xml.indexOf("</description>") - description), "the AppStream metadata");
  const QRegularExpression release(R"re(<release version="([^"]+)" date="\d{4}-\d{2}-\d{2}"/>)re");
  const QRegularExpressionMatch m = release.match(xml);
  ASSERT_TRUE(m.hasMatch()) << xml.toStdString();
  EXPECT_EQ(m.captured(1), TW_PROJECT_VERSION);
}

// The manual page, written from the command table at build time, lists what the installed
// program's --help lists, and the man macros read it without a warning.
TEST_F(Installed, TheManualPageListsEveryCommandOfHelpAndReadsCleanly) {
  const QString page = Path("share/man/man1/tidewell.1.gz");
  const ToolRun warnings = RunTool("sh", {"-c", "gzip -dc \"$0\" | groff -man -ww -z", page});
  EXPECT_EQ(warnings.exitCode, 0) << warnings.output.toStdString();
  EXPECT_EQ(warnings.output.toStdString(), "");
  const ToolRun shown = RunTool("sh", {"-c", "gzip -dc \"$0\" | groff -man -Tascii -P-cbou", page});
  ASSERT_EQ(shown.exitCode, 0) << shown.output.toStdString();
  // The entries of its section COMMANDS: each command's line, indented less than its text.
  std::set<std::string> listed;
  bool inCommands = false;
  for (const QString& line : shown.output.split('\n')) {
    if (!line.isEmpty() && line[0] != ' ') inCommands = line == "COMMANDS";
    else if (inCommands && line.startsWith("       ") && line[7] != ' ') listed.insert(line.simplified().toStdString());
  }

  const ToolRun help = RunTool(Path("bin/tidewell"), {"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.output.toStdString();
  // --help's rows: a command's name and arguments from column 2 (arguments that go on
  // start at column 6), its summary from column 24 or on the next line.
  std::vector<std::string> commands;
  bool inList = false;
  for (const QString& line : help.output.split('\n')) {
    if (line == "Commands:") inList = true;
    else if (inList && line.isEmpty()) break;
    else if (inList && line.startsWith("  ") && line[2] != ' ')
      commands.push_back(line.mid(2).section(QRegularExpression("  +"), 0, 0).toStdString());
    else if (inList && line.startsWith("      ") && line[6] != ' ' && !commands.empty())
      commands.back() += " " + line.simplified().toStdString();
  }
  ASSERT_GE(commands.size(), 3u) << help.output.toStdString();
  for (const std::string& c : commands) {
    // A name narrower than the indent has its text beside it on the same line.
    const bool found = std::any_of(listed.begin(), listed.end(),
                                   [&c](const std::string& l) { return l == c || l.rfind(c + " ", 0) == 0; });
    EXPECT_TRUE(found) << c << " is not in the manual page";
  }

  const int from = shown.output.indexOf("DESCRIPTION");
  const int to = shown.output.indexOf("COMMANDS");
  ASSERT_TRUE(from >= 0 && to > from) << shown.output.toStdString();
  // Words the page hyphenated at a line's end are read whole.
  const QString description = shown.output.mid(from, to - from);
  ExpectNamesEveryAnalysis(QString(description).replace(QRegularExpression("-\n\\s+"), ""), "the manual page");
}

// The command users type links no Qt at all; the desktop it starts links the window system.
TEST_F(Installed, TheCommandsLinkNoQtAndTheDesktopItStartsDoes) {
  const auto needed = [](const QString& file) {
    const ToolRun r = RunTool("readelf", {"--dynamic", "--wide", file});
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    QStringList libraries;
    for (const QString& line : r.output.split('\n'))
      if (line.contains("(NEEDED)")) libraries << line.section('[', 1).section(']', 0, 0);
    return libraries;
  };
  const QStringList commands = needed(Path("bin/tidewell"));
  EXPECT_TRUE(commands.contains("libstdc++.so.6")) << commands.join(' ').toStdString();
  for (const QString& library : commands) EXPECT_FALSE(library.startsWith("libQt")) << library.toStdString();
  const QStringList desktop = needed(Path("lib/tidewell/tidewell-desktop"));
  EXPECT_TRUE(desktop.contains("libQt6Widgets.so.6")) << desktop.join(' ').toStdString();
}

TEST_F(Installed, TheInstalledProgramStarts) {
  QTemporaryDir runtime, data;
  ASSERT_TRUE(runtime.isValid() && data.isValid());
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  env.insert("TIDEWELL_DATA_DIR", data.path());
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(Path("bin/tidewell"), {});
  ASSERT_TRUE(program.waitForStarted());
  // Up and holding its single-instance lock, and still running a moment later.
  const QString lock = data.path() + "/Tidewell.lock";
  bool holding = false;
  for (int i = 0; i < 200 && !holding; ++i) {
    QFile f(lock);
    holding = f.open(QIODevice::ReadOnly) && f.readLine().trimmed().toLongLong() == program.processId();
    if (!holding) QThread::msleep(50);
  }
  EXPECT_TRUE(holding) << QString::fromLocal8Bit(program.readAllStandardError()).toStdString();
  EXPECT_FALSE(program.waitForFinished(300)) << "ended with " << program.exitCode();
  program.kill();
  program.waitForFinished(10000);
}

TEST(DebianPackage, HoldsTheInstalledFilesAndNamesWhatTheProgramNeeds) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const ToolRun pack =
      RunTool(TW_CPACK_COMMAND, {"--config", TW_BINARY_DIR "/CPackConfig.cmake", "-G", "DEB", "-B", out.path()});
  ASSERT_EQ(pack.exitCode, 0) << pack.output.toStdString();
  const QStringList debs = QDir(out.path()).entryList({"*.deb"}, QDir::Files);
  ASSERT_EQ(debs.size(), 1) << pack.output.toStdString();
  const QString deb = out.filePath(debs.front());

  // Its files: those of the install, under /usr.
  const ToolRun list = RunTool("dpkg-deb", {"-c", deb});
  ASSERT_EQ(list.exitCode, 0) << list.output.toStdString();
  std::set<std::string> files;
  for (const QString& line : list.output.split('\n', Qt::SkipEmptyParts)) {
    if (!line.startsWith('-')) continue;  // regular files only, not folders
    const QString path = line.section(' ', -1);
    ASSERT_TRUE(path.startsWith("./usr/")) << path.toStdString();
    files.insert(path.mid(6).toStdString());
  }
  EXPECT_EQ(files, ExpectedFiles());

  auto field = [&](const char* name) {
    const ToolRun r = RunTool("dpkg-deb", {"-f", deb, name});
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    return r.output.trimmed();
  };
  EXPECT_EQ(field("Package"), "tidewell");
  EXPECT_EQ(field("Version"), TW_PROJECT_VERSION);
  EXPECT_EQ(field("Architecture"), RunTool("dpkg", {"--print-architecture"}).output.trimmed());
  ExpectNamesEveryAnalysis(field("Description"), "the package's description");
  // The Qt libraries it links, the C++ run time, and Qt's window-system plugins
  // (the X11 one among them), which no library names.
  std::set<std::string> depends;
  for (const QString& d : field("Depends").split(',', Qt::SkipEmptyParts))
    depends.insert(d.trimmed().section(' ', 0, 0).toStdString());
  for (const char* needed : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins", "libc6", "libstdc++6"})
    EXPECT_TRUE(depends.count(needed)) << needed << " missing from " << field("Depends").toStdString();
  // Nothing of the build itself.
  for (const char* buildOnly : {"qt6-base-dev", "libgtest-dev", "cmake"})
    EXPECT_FALSE(depends.count(buildOnly)) << buildOnly;

  // Debian's own checks: no error, and every warning that stays is named in the testing
  // guide, which says why.
  const ToolRun lint = RunTool("lintian", {"--no-tag-display-limit", deb}, 300000);
  EXPECT_NE(lint.exitCode, -1) << lint.output.toStdString();
  QFile guide(TW_SOURCE_DIR "/docs/testing.md");
  ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
  const QString guideText = QString::fromUtf8(guide.readAll());
  const QRegularExpression tag("^([EW]): tidewell[^:]*: ([a-z0-9-]+)", QRegularExpression::MultilineOption);
  for (auto it = tag.globalMatch(lint.output); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    EXPECT_NE(m.captured(1), "E") << lint.output.toStdString();
    EXPECT_TRUE(guideText.contains("`" + m.captured(2) + "`"))
        << m.captured(2).toStdString() << " not explained in docs/testing.md";
  }
}

}  // namespace

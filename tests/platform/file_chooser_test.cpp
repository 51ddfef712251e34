// The file choosers as a user meets them: Qt's own chooser over the main window, answered
// through its widgets, with the configuration and home folders of the test's own.
#include <QApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_chooser.h"
#include "resources/command_ids.h"
#include "support/keys.h"
#include "support/app_fixture.h"

namespace tw {
namespace {

// Sets an environment variable for one test and puts the old value back.
struct ScopedEnv {
  ScopedEnv(const char* name, const QString& value) : variable(name) {
    if (const char* old = std::getenv(name)) before = old;
    setenv(name, value.toLocal8Bit().constData(), 1);
  }
  ~ScopedEnv() {
    if (before) setenv(variable, before->c_str(), 1);
    else unsetenv(variable);
  }
  const char* variable;
  std::optional<std::string> before;
};

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

// The chooser's Open or Save button, pressed.
void PressAccept(QFileDialog& d) {
  auto* box = d.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(box, nullptr);
  for (QAbstractButton* b : box->buttons())
    if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) return b->click();
  ADD_FAILURE() << "no Open or Save button";
}

struct Choosers : ::testing::Test {
  QTemporaryDir temp;
  const QString home = temp.path() + "/home";
  const QString config = temp.path() + "/config";
  const QString histories = temp.path() + "/histories";
  ScopedEnv homeEnv{"HOME", home};
  ScopedEnv configEnv{"XDG_CONFIG_HOME", config};
  testing::AppFixture app;

  Choosers() {
    for (const QString& d : {home, config, histories}) EXPECT_TRUE(QDir().mkpath(d));
    // Qt's chooser keeps its own state in QtProject.conf; Qt takes the folder for it once
    // a run, so each test names its own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
  }
  QString File(const QString& path, qint64 bytes) const {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
    return path;
  }

  // Opens a chooser and, once it shows, hands it to `answer`, which must end it.
  std::optional<std::string> Run(bool save, const std::function<void(QFileDialog&)>& answer) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no file chooser open";
        return;
      }
      answer(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    return save ? platform::ChooseFileToSave(app.Main(), "Export Draw History", "draws.csv")
                : platform::ChooseFileToOpen(app.Main(), "Import Draw History");
  }
  std::optional<std::string> Pick(bool save, const QString& name) {
    return Run(save, [&](QFileDialog& d) {
      d.selectFile(name);
      PressAccept(d);
    });
  }
};

TEST_F(Choosers, OfferDrawHistoriesAndAllFilesAndStartInTheFolderLastUsedEvenInALaterRun) {
  QString startedIn;
  QStringList filters;
  EXPECT_EQ(Run(false,
                [&](QFileDialog& d) {
                  startedIn = d.directory().absolutePath();
                  filters = d.nameFilters();
                }),
            std::nullopt);
  EXPECT_EQ(startedIn, QDir(home).absolutePath()) << "nothing used yet: the home folder";
  EXPECT_EQ(filters, QStringList({"Draw histories (*.csv *.txt)", "All files (*)"}));

  const QString picked = File(histories + "/mine.csv", 400);
  EXPECT_EQ(Pick(false, picked), picked.toStdString());
  // Kept on disk in the user's configuration folder, where a later run reads it.
  EXPECT_EQ(QString::fromStdString(platform::ChooserSettingsFile()), config + "/Tidewell/file-choosers.conf");
  EXPECT_EQ(QSettings(config + "/Tidewell/file-choosers.conf", QSettings::IniFormat).value("folder").toString(),
            histories);

  // The save chooser starts there too, with the suggested name.
  QString saveFolder, saveName;
  Run(true, [&](QFileDialog& d) {
    saveFolder = d.directory().absolutePath();
    saveName = d.selectedFiles().value(0);
  });
  EXPECT_EQ(saveFolder, histories);
  EXPECT_EQ(saveName, histories + "/draws.csv");

  // A folder answered in the save chooser is where the open chooser starts next.
  const QString exports = temp.path() + "/exports";
  ASSERT_TRUE(QDir().mkpath(exports));
  EXPECT_EQ(Pick(true, exports + "/out.csv"), (exports + "/out.csv").toStdString());
  Run(false, [&](QFileDialog& d) { startedIn = d.directory().absolutePath(); });
  EXPECT_EQ(startedIn, exports);

  // A folder that has gone since: the home folder again.
  ASSERT_TRUE(QDir(histories).removeRecursively());
  ASSERT_TRUE(QDir(exports).removeRecursively());
  Run(false, [&](QFileDialog& d) { startedIn = d.directory().absolutePath(); });
  EXPECT_EQ(startedIn, QDir(home).absolutePath());
}

TEST_F(Choosers, AnExportedNameWithoutASuffixGetsCsv) {
  struct Case {
    const char* typed;
    const char* written;
  };
  for (const Case& c : {Case{"mine", "mine.csv"}, Case{"mine.csv", "mine.csv"}, Case{"mine.txt", "mine.txt"},
                        Case{"mine.2026.csv", "mine.2026.csv"}}) {
    EXPECT_EQ(Pick(true, histories + "/" + c.typed), (histories + "/" + c.written).toStdString()) << c.typed;
  }
  // Whichever filter is chosen.
  EXPECT_EQ(Run(true,
                [&](QFileDialog& d) {
                  d.selectNameFilter("All files (*)");
                  d.selectFile(histories + "/plain");
                  PressAccept(d);
                }),
            (histories + "/plain.csv").toStdString());
}

TEST_F(Choosers, ShowEveryColumnInFullWithinTheScreen) {
  // 177,500 bytes: "173.3 KiB", the size that used to be cut to "173...KiB".
  File(histories + "/lotto-649-official-history-1982-2020.csv", 177500);
  File(histories + "/b.txt", 12);
  EXPECT_EQ(Pick(false, histories + "/b.txt"), (histories + "/b.txt").toStdString());  // opens in that folder next

  Run(false, [&](QFileDialog& d) {
    auto* tree = d.findChild<QTreeView*>("treeView");
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->isVisible()) << "the detailed view shows sizes and dates";
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(WaitFor([&] { return model->rowCount(tree->rootIndex()) == 2; }));
    QCoreApplication::processEvents();

    const QRect screen = d.screen()->availableGeometry();
    EXPECT_LE(d.frameGeometry().width(), screen.width());
    EXPECT_LE(d.frameGeometry().height(), screen.height());
    const QFontMetrics fm = tree->fontMetrics();
    // Each text with the view's margins (and the name its icon) must fit its column.
    const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 4; ++column) {
        const QModelIndex index = model->index(row, column, tree->rootIndex());
        const QString text = index.data().toString();
        int needed = fm.horizontalAdvance(text) + margins;
        if (column == 0) needed += tree->iconSize().width() + 4 + (tree->rootIsDecorated() ? tree->indentation() : 0);
        EXPECT_GE(tree->header()->sectionSize(column), needed) << "\"" << text.toStdString() << "\" cut";
      }
    const QModelIndex big = model->index(histories + "/lotto-649-official-history-1982-2020.csv", 1);
    EXPECT_EQ(big.data().toString().left(3), "173");
  });
}

// The question box a chooser asks over itself, answered No once it shows; its text.
void AnswerNoToTheQuestion(QString& asked) {
  QTimer::singleShot(0, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked = box->text();
    box->button(QMessageBox::No)->click();
  });
}

// Ctrl+S asks for a picture of the topmost screen under a plain name made from the screen's
// name, in the folder the picture chooser was last answered in (remembered apart from the
// histories' and across runs), and adds ".png" before it asks whether to replace a file.
TEST_F(Choosers, APictureIsOfferedUnderItsScreensPlainNameInThePictureChoosersFolder) {
  const QString pictures = temp.path() + "/pictures";
  ASSERT_TRUE(QDir().mkpath(pictures));
  ASSERT_TRUE(app.Press(cmd::OpenOverdueChart));
  QString startedIn, offered;
  const auto saveWith = [&](const std::function<void(QFileDialog&)>& answer) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no file chooser open";
        return;
      }
      startedIn = dialog->directory().absolutePath();
      offered = dialog->selectedFiles().value(0);
      answer(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    testing::PressKey(app.Top().ClientWidget(), Qt::Key_S, Qt::ControlModifier);
    app.Settle();
  };
  saveWith([&](QFileDialog& d) {
    d.selectFile(pictures + "/mine");
    PressAccept(d);
  });
  EXPECT_EQ(startedIn, QDir(home).absolutePath()) << "nothing used yet: the home folder";
  EXPECT_EQ(offered, QDir(home).absolutePath() + "/overdue-chart.png");
  QImageReader reader(pictures + "/mine.png");
  EXPECT_EQ(reader.format(), "png") << "the picture is not mine.png";
  {
    QFile f(pictures + "/mine.png");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the earlier picture");
  }

  // The next time: that folder; typed without the suffix, the name it gets is asked about,
  // and No leaves the file as it was.
  QString asked;
  saveWith([&](QFileDialog& d) {
    d.selectFile(pictures + "/mine");
    AnswerNoToTheQuestion(asked);
    PressAccept(d);
  });
  EXPECT_EQ(startedIn, pictures);
  EXPECT_EQ(offered, pictures + "/overdue-chart.png");
  EXPECT_TRUE(asked.contains("mine.png")) << "no question named mine.png: " << asked.toStdString();
  QFile f(pictures + "/mine.png");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "the earlier picture");

  // The histories' choosers keep their own folder.
  QString historiesStart;
  Run(false, [&](QFileDialog& d) { historiesStart = d.directory().absolutePath(); });
  EXPECT_EQ(historiesStart, QDir(home).absolutePath());
}

// The print dialog offers, for a print to a file, the same plain name as a PDF in the
// picture chooser's folder, on every platform (not only a folder).
TEST_F(Choosers, ThePrintDialogOffersAPdfUnderTheScreensPlainName) {
  ASSERT_TRUE(app.Press(cmd::OpenFrequencyAnalyzer));
  QString offered = "(no print dialog)";
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    if (auto* name = dialog->findChild<QLineEdit*>("filename")) offered = name->text();
    QMetaObject::invokeMethod(dialog, "reject");
  });
  testing::PressKey(app.Top().ClientWidget(), Qt::Key_P, Qt::ControlModifier);
  app.Settle();
  EXPECT_EQ(offered, QDir(home).absolutePath() + "/frequency-analyzer.pdf");
}

// The choosers' memory is read as the saved history is: a pipe there is never waited on, a
// folder, junk, or a file past 64 KiB is no memory, a link of another user's is not followed.
// Each is said once on standard error and the choosers start in the home folder; what the
// chooser then remembers replaces a regular file of the user's only.
TEST_F(Choosers, AMemoryFileThatCannotBeUsedIsIgnoredWithOneLine) {
  const QString memory = config + "/Tidewell/file-choosers.conf";
  const std::string path = memory.toStdString();
  const std::string rootOnly = temp.path().toStdString() + "/root-only";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string said;  // after "tidewell: the file choosers' memory <path>"
    bool replaced;     // a regular file of the user's, replaced by what the chooser remembers
    bool asRoot = false;
  } cases[] = {
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       " is a named pipe (FIFO), not a file of remembered folders", false},
      {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(memory)); }, " is a folder, not a file of remembered folders",
       false},
      {"junk",
       [&] {
         QFile f(memory);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("folder=/x\njunk\n");
       },
       ", line 2: not a remembered folder, so the file is ignored", true},
      {"a file past 64 KiB", [&] { File(memory, 64 * 1024 + 1); },
       " is larger than 64 KiB, so it is no file of Tidewell's and is ignored", true},
      {"a link of another user's to a file of root's alone",
       [&] {
         QFile f(QString::fromStdString(rootOnly));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("root's own lines\n");
         f.close();
         ASSERT_EQ(chmod(rootOnly.c_str(), 0600), 0);
         ASSERT_EQ(symlink(rootOnly.c_str(), path.c_str()), 0);
         ASSERT_EQ(lchown(path.c_str(), 54321, 54321), 0);
       },
       " is a link that belongs to uid 54321, another user; a link of another user is not followed, since it would "
       "choose the file in its place",
       false, true},
  };
  bool skipped = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.asRoot && geteuid() != 0) {
      skipped = true;
      continue;
    }
    QDir(config + "/Tidewell").removeRecursively();
    ASSERT_TRUE(QDir().mkpath(config + "/Tidewell"));
    c.make();
    struct stat before {};
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    // Standard error for the time of two choosers.
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const std::string errors = temp.path().toStdString() + "/stderr";
    const int into = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(into, 0);
    dup2(into, STDERR_FILENO);
    QString startedIn;
    const QString picked = File(histories + "/mine.csv", 10);
    const std::optional<std::string> chosen = Run(false, [&](QFileDialog& d) {
      startedIn = d.directory().absolutePath();
      d.selectFile(picked);
      PressAccept(d);
    });
    QString second;
    Run(false, [&](QFileDialog& d) { second = d.directory().absolutePath(); });
    std::cerr.flush();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(into);
    EXPECT_EQ(chosen, picked.toStdString());
    EXPECT_EQ(startedIn, QDir(home).absolutePath());
    QFile e(QString::fromStdString(errors));
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    const std::string said = e.readAll().toStdString();
    const std::string line = "tidewell: the file choosers' memory " + path + c.said +
                             (c.said.find("ignored") == std::string::npos ? ", so it is ignored" : "") +
                             "; the file choosers start in the home folder instead\n";
    EXPECT_EQ(said.substr(0, line.size()), line);
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    if (c.replaced) {
      EXPECT_EQ(said, line) << "more than the one line";
      EXPECT_EQ(second, histories) << "the memory written over the unusable file is not read";
      EXPECT_TRUE(S_ISREG(after.st_mode));
    } else {
      EXPECT_EQ(second, QDir(home).absolutePath());
      EXPECT_EQ(after.st_ino, before.st_ino) << "it was replaced";
      EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
      // The one line about it, and one that the folder could not be remembered there.
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    }
    if (c.asRoot) {
      QFile r(QString::fromStdString(rootOnly));
      ASSERT_TRUE(r.open(QIODevice::ReadOnly));
      EXPECT_EQ(r.readAll(), "root's own lines\n");
    }
  }
  if (skipped) GTEST_SKIP() << "a link of another user's needs root";
}

}  // namespace
}  // namespace tw

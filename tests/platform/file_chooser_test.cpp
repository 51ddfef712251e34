// The file choosers as a user meets them: Qt's own chooser over the main window, answered
// through its widgets, with the configuration and home folders of the test's own.
#include <QApplication>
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
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/file_chooser.h"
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

  // A folder that has gone since: the home folder again.
  ASSERT_TRUE(QDir(histories).removeRecursively());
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

}  // namespace
}  // namespace tw

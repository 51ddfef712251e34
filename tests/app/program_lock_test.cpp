// The one-program lock as the program meets it: one that cannot be taken is said and
// turns saving off (every save says why) and `tidewell import` refuses; a start while
// `tidewell import` holds the lock says so on standard error and in a message box.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <sstream>

#include <gtest/gtest.h>

#include "app/program_lock.h"
#include "data/history_csv.h"
#include "data/history_fixtures.h"
#include "platform/forward_channel.h"
#include "support/command_process.h"

namespace tw {
namespace {

using testing::DataFolder;
using testing::Outcome;

// A data folder of the user's where a folder stands in the lock file's place.
struct FolderForTheLock : DataFolder {
  FolderForTheLock() {
    EXPECT_TRUE(QDir().mkpath(data + "/Tidewell.lock"));
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  std::string Problem() const {
    return data.toStdString() + "/Tidewell.lock is a folder, not a lock file; remove it or give it another name";
  }
};

QProcessEnvironment WindowEnvironment(const QString& data, const QString& runtime) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TIDEWELL_DATA_DIR", data);
  env.insert("XDG_RUNTIME_DIR", runtime);
  return env;
}

// Reads the process's standard error until it holds `text` or 10 s have gone.
std::string ErrorOutputOnceItSays(QProcess& p, const std::string& text) {
  std::string err;
  QElapsedTimer clock;
  clock.start();
  while (err.find(text) == std::string::npos && clock.elapsed() < 10000) {
    p.waitForReadyRead(100);
    err += p.readAllStandardError().toStdString();
  }
  return err;
}

TEST(ProgramLock, WithoutTheLockTheProgramSaysSoAndEverySaveSaysWhy) {
  FolderForTheLock f;
  SingleInstanceLock lock("Tidewell", f.data.toStdString());
  ASSERT_TRUE(lock.Acquire());
  ASSERT_FALSE(lock.Held());
  const std::string warning = "Tidewell could not take the lock on its data folder: " + f.Problem() +
                              ". Another Tidewell could be using the same draw history, so nothing is saved during "
                              "this run.";
  const std::string noSaving =
      "The draw history is not saved this time: Tidewell could not take the lock on its "
      "data folder (" +
      f.Problem() + "), and another Tidewell could be using it.";
  KeptHistory kept = OpenKeptHistoryUnder(lock, f.data.toStdString());
  EXPECT_EQ(kept.warning.value_or("none"), warning);
  EXPECT_EQ(kept.save(kept.store).value_or("saved"), noSaving);
  const HistoryReplacement replaced =
      kept.replace(kept.store, DrawStore(testing::DistinctHistory(300)), "before-import");
  EXPECT_EQ(replaced.failure.value_or("replaced"), noSaving + "\n\nNothing was changed.");
  // Not even the copy of the history in use was written.
  EXPECT_EQ(QDir(f.data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Tidewell.lock"});

  // With the lock held, the same folder saves.
  ASSERT_TRUE(QDir(f.data).rmdir("Tidewell.lock"));
  SingleInstanceLock taken("Tidewell", f.data.toStdString());
  ASSERT_TRUE(taken.Acquire());
  ASSERT_TRUE(taken.Held());
  KeptHistory saving = OpenKeptHistoryUnder(taken, f.data.toStdString());
  EXPECT_FALSE(saving.warning.has_value());
  EXPECT_EQ(saving.save(saving.store).value_or("saved"), "saved");
}

// The real program and the real command on a folder where no lock can be taken: the
// program runs and says why on standard error (the box above is what its window shows),
// and an import refuses, changing nothing.
TEST(ProgramLock, WithoutTheLockImportRefusesAndTheProgramSaysSo) {
  FolderForTheLock f;
  f.Write("weekly.csv", testing::DistinctDatedCsv(300));
  const Outcome import = f.Tidewell({"import", f.Path("weekly.csv")});
  EXPECT_EQ(import.exitCode, 1);
  EXPECT_EQ(import.err, "tidewell: Tidewell could not take the lock on its data folder: " + f.Problem() +
                            ". Nothing was changed.\n");
  EXPECT_EQ(QDir(f.data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Tidewell.lock"});

  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  QProcess program;
  program.setProcessEnvironment(WindowEnvironment(f.data, runtime.path()));
  program.start(testing::kProgram, {});
  ASSERT_TRUE(program.waitForStarted());
  const std::string said = "tidewell: Tidewell could not take the lock on its data folder: " + f.Problem();
  const std::string err = ErrorOutputOnceItSays(program, said);
  const QProcess::ProcessState state = program.state();
  program.kill();
  program.waitForFinished(10000);
  EXPECT_NE(err.find(said), std::string::npos) << err;
  EXPECT_EQ(state, QProcess::Running) << "the program did not run without its lock";
}

const char kImporting[] = "Tidewell cannot start now: a draw history is being imported into the data folder ";

// A start while `tidewell import` holds the lock: the import has no window to bring
// forward, so the start says so, on standard error and in a box of its own.
TEST(ProgramLock, AStartWhileAnImportHoldsTheLockSaysSoInABox) {
  DataFolder f;
  ASSERT_TRUE(QDir().mkpath(f.data));
  QFile::setPermissions(f.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  SingleInstanceLock importing("Tidewell", f.data.toStdString());
  ASSERT_TRUE(importing.Acquire(kLockedForImport));
  ASSERT_TRUE(importing.Held());
  const std::string expected =
      kImporting + f.data.toStdString() + " (tidewell import). Start Tidewell again once the import has finished.";

  SingleInstanceLock second("Tidewell", f.data.toStdString());
  ASSERT_FALSE(second.Acquire());
  QString title, text;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      text = box->text();
      box->accept();
    }
  });
  watch.start(20);
  std::ostringstream err;
  QTemporaryDir runtime;
  const int code =
      SecondStart(second, runtime.filePath("nobody-listens.socket").toStdString(), f.data.toStdString(), err);
  watch.stop();
  EXPECT_EQ(code, 1);
  EXPECT_EQ(err.str(), "tidewell: " + expected + "\n");
  EXPECT_EQ(title.toStdString(), "Tidewell");
  EXPECT_EQ(text.toStdString(), expected);

  // The real program: it says so and waits in its box instead of ending without a word.
  QProcess program;
  program.setProcessEnvironment(WindowEnvironment(f.data, runtime.path()));
  program.start(testing::kProgram, {});
  ASSERT_TRUE(program.waitForStarted());
  const std::string said = ErrorOutputOnceItSays(program, expected);
  const QProcess::ProcessState state = program.state();
  program.kill();
  program.waitForFinished(10000);
  // (The offscreen platform may add notes of its own after it.)
  EXPECT_EQ(said.rfind("tidewell: " + expected + "\n", 0), 0u) << said;
  EXPECT_EQ(state, QProcess::Running) << "the second start ended without its box";
}

}  // namespace
}  // namespace tw

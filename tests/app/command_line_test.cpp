// The program's command line, run as a process on a data folder of its own: what each
// command prints, what it changes on disk, and its exit code.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "data/history_fixtures.h"
#include "platform/single_instance.h"
#include "support/command_process.h"

namespace {

using tw::testing::DataFolder;
using tw::testing::DistinctCsv;
using tw::testing::DistinctDatedCsv;
using tw::testing::Outcome;

// Runs the program as a child process and checks its exit code, standard output and standard error
// together. The codes checked are 0 for success, 1 for a file or a state that is refused, and 2
// for a command line not understood. Refusals are also checked on disk, by draws.csv and by the
// list of kept histories, since a right message does not prove that nothing was written. Each test
// starts with a DataFolder of its own, where no history has been saved, so the built-in one is in
// use until an import.
TEST(CommandLine, HelpVersionAndUsageErrors) {
  DataFolder f;
  const Outcome help = f.Tidewell({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* line : {"Usage: tidewell [COMMAND]", "  check FILE ", "  import FILE ", "  export FILE ", "  --help ",
                           "  --version "})
    EXPECT_NE(help.out.find(line), std::string::npos) << line;
  EXPECT_EQ(help.err, "");

  const Outcome version = f.Tidewell({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // rfind with position 0 is a test for a prefix; the version that follows the name is left open.
  EXPECT_EQ(version.out.rfind("tidewell ", 0), 0u) << version.out;

  struct Case {
    QStringList args;
    const char* says;
  } usage[] = {
      {{"bogus"}, "tidewell: not a command: bogus"},
      {{"check"}, "tidewell: check takes FILE"},
      {{"import", "a.csv", "b.csv"}, "tidewell: import takes FILE"},
      {{"--help", "extra"}, "tidewell: not a command: --help"},
      {{"-platform", "offscreen"}, "tidewell: not a command: -platform"},
  };
  // "--help" counts only when it stands alone. "-platform" is an option Qt takes out of the
  // arguments for itself when a GUI application starts, and here it has to be refused like any
  // unknown word.
  for (const Case& c : usage) {
    const Outcome r = f.Tidewell(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.says;
    EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
    EXPECT_NE(r.err.find("Usage: tidewell"), std::string::npos) << c.says;
    EXPECT_EQ(r.out, "") << c.says;
  }
  // Checked once at the end, so it covers the help and version runs as well as the usage errors.
  EXPECT_FALSE(QDir(f.data).exists()) << "a usage error touched the data folder";
}

TEST(CommandLine, CheckSaysWhatAFileHoldsAndChangesNothing) {
  DataFolder f;
  f.Write("weekly.csv", DistinctDatedCsv(300));
  const Outcome ok = f.Tidewell({"check", f.Path("weekly.csv")});
  EXPECT_EQ(ok.exitCode, 0) << ok.err;
  // The fixture's draws are a week apart: 299 weeks after 1982-06-12 is 1988-03-05.
  EXPECT_EQ(ok.out, "300 draws, 1982-06-12 to 1988-03-05\nlayout: Tidewell's own, with dates\n");

  f.Write("old.csv", DistinctCsv(210));
  const Outcome old = f.Tidewell({"check", f.Path("old.csv")});
  EXPECT_EQ(old.exitCode, 0) << old.err;
  // Two draws a week from Wednesday 1992-01-29: draw 210 comes 104 weeks and 3 days later, on
  // 1994-01-29. The layout line is not compared here.
  EXPECT_EQ(old.out.substr(0, old.out.find('\n')), "210 draws, 1992-01-29 to 1994-01-29");

  // Swaps the whole line of draw 14 for one with 5 twice. The leading newline in the search keeps
  // "114," or a number inside a line from matching. The date is 13 weeks after the first, as the
  // sequence wants, so the repeat is the one thing wrong.
  std::string bad = DistinctDatedCsv(300);
  bad.replace(bad.find("\n14,") + 1, bad.find('\n', bad.find("\n14,") + 1) - bad.find("\n14,") - 1,
              "14,1982-09-11,1,2,3,4,5,5,6");
  f.Write("bad.csv", bad);
  const Outcome refused = f.Tidewell({"check", f.Path("bad.csv")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "tidewell: " + f.Path("bad.csv").toStdString() + ", line 15: repeated number\n");
  EXPECT_EQ(refused.out, "");

  const Outcome missing = f.Tidewell({"check", f.Path("none.csv")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "tidewell: " + f.Path("none.csv").toStdString() + ": no such file\n");
  // Even the files that passed the check were not saved as the history in use.
  EXPECT_FALSE(QFile::exists(f.data + "/draws.csv"));
}

// Import, export, and the file exported reads back the same history, date for date.
TEST(CommandLine, ImportKeepsTheHistoryInUseAndExportWritesItBack) {
  DataFolder f;
  const std::string weekly = DistinctDatedCsv(300);
  f.Write("weekly.csv", weekly);

  const Outcome imported = f.Tidewell({"import", f.Path("weekly.csv")});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(f.Read(f.data + "/draws.csv"), weekly);
  // Must stop on failure, since front() of an empty list is undefined.
  ASSERT_EQ(f.Kept().size(), 1);
  // Nothing was saved before: the history in use was the built-in one.
  const std::string builtIn = f.Read(f.data + "/" + f.Kept().front());
  // The inner find ends the header and the outer one ends the first draw, so exactly two lines are
  // compared.
  EXPECT_EQ(builtIn.substr(0, builtIn.find('\n', builtIn.find('\n') + 1)),
            "draw,date,n1,n2,n3,n4,n5,n6,bonus\n1,1992-01-29,3,4,18,41,42,45,35");
  EXPECT_EQ(imported.out, "300 draws, 1982-06-12 to 1988-03-05\nlayout: Tidewell's own, with dates\n"
                          "the history in use was kept as " +
                              (f.data + "/" + f.Kept().front()).toStdString() + "\n");

  const Outcome exported = f.Tidewell({"export", f.Path("out/again.csv")});
  EXPECT_EQ(exported.exitCode, 1) << "a folder that does not exist is not made for an export";
  // The same export is run again once the folder is there, which shows that the folder was all it
  // lacked.
  QDir().mkpath(f.Path("out"));
  const Outcome again = f.Tidewell({"export", f.Path("out/again.csv")});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(f.Read(f.Path("out/again.csv")), weekly);

  // A refused import changes nothing at all.
  f.Write("short.csv", DistinctDatedCsv(100));
  const Outcome refused = f.Tidewell({"import", f.Path("short.csv")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "tidewell: " + f.Path("short.csv").toStdString() +
                             ": 100 draws, at least 208 needed. Nothing was changed.\n");
  EXPECT_EQ(f.Read(f.data + "/draws.csv"), weekly);
  // Still one: the refusal comes before the history in use would be set aside a second time.
  EXPECT_EQ(f.Kept().size(), 1);
}

TEST(CommandLine, WhileTheProgramRunsImportIsRefusedButCheckAndExportServe) {
  DataFolder f;
  f.Write("weekly.csv", DistinctDatedCsv(300));
  ASSERT_TRUE(QDir().mkpath(f.data));
  // mkpath leaves the permissions to the umask; this sets them to the owner alone whatever that
  // is.
  QFile::setPermissions(f.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The running program's lock, held here.
  tw::platform::SingleInstanceLock running("Tidewell", f.data.toStdString());
  // The lock is tied to the data folder and held by this process until `running` goes out of
  // scope, so the commands below all run against it.
  ASSERT_TRUE(running.Acquire());
  ASSERT_TRUE(running.Held());

  const Outcome import = f.Tidewell({"import", f.Path("weekly.csv")});
  // Code 1 and not 2: the command line is right, and it is the running program that stands in the
  // way.
  EXPECT_EQ(import.exitCode, 1);
  EXPECT_EQ(import.err, "tidewell: Tidewell is running on the data folder " + f.data.toStdString() +
                            ": import from its History menu, or quit it first. Nothing was changed.\n");
  EXPECT_FALSE(QFile::exists(f.data + "/draws.csv"));

  EXPECT_EQ(f.Tidewell({"check", f.Path("weekly.csv")}).exitCode, 0);
  const Outcome exported = f.Tidewell({"export", f.Path("built-in.csv")});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  // The refused import saved nothing, so the export writes the 513 built-in draws.
  EXPECT_EQ(exported.out, "513 draws, 1992-01-29 to 1996-12-25 written to " + f.Path("built-in.csv").toStdString() + "\n");
}

}  // namespace

// The program's command line, run as a process on a data folder of its own: what each
// command prints, what it changes on disk, and its exit code.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "commands/command_line.h"
#include "data/history_fixtures.h"
#include "data/single_instance.h"
#include "support/command_process.h"

namespace {

using tw::testing::DataFolder;
using tw::testing::DistinctCsv;
using tw::testing::DistinctDatedCsv;
using tw::testing::Outcome;

// A second account, for what only another user's files show: "nobody" has a name everywhere.
constexpr uid_t kOtherUser = 65534;
// The number is written out a second time here, so this text and kOtherUser have to change
// together. The messages expected below also need the system's user list to give 65534 that name.
const std::string kOtherName = "nobody (uid 65534)";

// Each run is a process of its own, so the test sees what a shell would: help and version end with
// 0 and use standard output, a usage error ends with 2 and uses standard error alone.
TEST(CommandLine, HelpVersionAndUsageErrors) {
  DataFolder f;
  const Outcome help = f.Tidewell({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // The spaces around each name are part of the search: "  check FILE " is found in an indented
  // row of the command list, not in a sentence that merely mentions the command.
  for (const char* line :
       {"Usage: tidewell [COMMAND]", "  check FILE ", "  import FILE ", "  export FILE ", "  --help ", "  --version "})
    EXPECT_NE(help.out.find(line), std::string::npos) << line;
  EXPECT_EQ(help.err, "");

  const Outcome version = f.Tidewell({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // rfind with position 0 can match only at the very start, so this asks whether the output begins
  // with the name and leaves the version after it open.
  EXPECT_EQ(version.out.rfind("tidewell ", 0), 0u) << version.out;

  // Two rows break the count of file names: none for check, two for import, where one is taken.
  // --help followed by another word counts as an unknown command, and so does -platform, which a
  // Qt GUI application would otherwise take out of the arguments for itself.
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
  for (const Case& c : usage) {
    const Outcome r = f.Tidewell(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.says;
    EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
    EXPECT_NE(r.err.find("Usage: tidewell"), std::string::npos) << c.says;
    EXPECT_EQ(r.out, "") << c.says;
  }
  // This holds only while neither DataFolder nor any run above makes the folder, which is why
  // tests that need it in place make it themselves or write a file into it.
  EXPECT_FALSE(QDir(f.data).exists()) << "a usage error touched the data folder";
}

// Without a command the window opens; where there is no display to open it on, the
// program says so in one line, points to the commands, which need none, and ends with 1
// (not the toolkit's abort and its advice to reinstall).
TEST(CommandLine, WithoutADisplayTheWindowSaysSoInOneLineAndEndsWithOne) {
  DataFolder f;
  struct Case {
    const char* name;
    QStringList set;  // NAME=VALUE
    std::string where;
  } cases[] = {
      {"nothing names a display", {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"an X display that is not there", {"DISPLAY=:4711"}, "none could be opened at DISPLAY=:4711"},
      {"the X platform asked for by name", {"QT_QPA_PLATFORM=xcb"}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The environment starts as a copy of the one the tests run in, so whatever could name a
    // display or a platform is taken out first. Otherwise a desktop session would open a real
    // window and the run would not end by itself.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) env.remove(name);
    // The name is the part before the first "=", the value everything after it: "DISPLAY=:4711"
    // gives DISPLAY and ":4711", and a value with a further "=" in it would stay whole.
    for (const QString& s : c.set) env.insert(s.section('=', 0, 0), s.section('=', 1));
    env.insert("TIDEWELL_DATA_DIR", f.data);
    p.setProcessEnvironment(env);
    p.start(tw::testing::kProgram, {});
    // False after 20 seconds or when the program could not be started. The test then ends here,
    // and the QProcess kills a program still running as it is destroyed.
    ASSERT_TRUE(p.waitForFinished(20000));
    // An abort ends the process by a signal, which Qt reports as CrashExit. The exit code means
    // something only after a normal exit, so this is asked first.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "the program aborted";
    EXPECT_EQ(p.exitCode(), 1);
    const std::string err = p.readAllStandardError().toStdString();
    const std::string line = "tidewell: no display was found (" + c.where +
                             "), so the window cannot open; the commands work without one (tidewell --help lists "
                             "them)\n";
    // Without this check a shorter output would make the unsigned subtraction below wrap around,
    // and substr would throw instead of showing what was printed.
    ASSERT_GE(err.size(), line.size()) << err;
    EXPECT_EQ(err.substr(err.size() - line.size()), line) << err;
    // With a display or platform named, other lines may come before the program's own, so those
    // cases compare the end of the output. With nothing set, the line must be all there is.
    if (c.set.isEmpty()) {
      EXPECT_EQ(err, line) << "more than the one line";
    }
    // The first letter is left out so that "Reinstall" and "reinstall" are both found.
    EXPECT_EQ(err.find("einstall"), std::string::npos) << err;
    EXPECT_EQ(p.readAllStandardOutput().toStdString(), "");
  }
}

// Four files go through check: two good ones of different draw rhythms, one with a bad line and
// one that does not exist. The saved history is looked for once, after all of them.
TEST(CommandLine, CheckSaysWhatAFileHoldsAndChangesNothing) {
  DataFolder f;
  f.Write("weekly.csv", DistinctDatedCsv(300));
  const Outcome ok = f.Tidewell({"check", f.Path("weekly.csv")});
  EXPECT_EQ(ok.exitCode, 0) << ok.err;
  EXPECT_EQ(ok.out, "300 draws, 1982-06-12 to 1988-03-05\nlayout: Tidewell's own, with dates\n");

  f.Write("old.csv", DistinctCsv(210));
  const Outcome old = f.Tidewell({"check", f.Path("old.csv")});
  EXPECT_EQ(old.exitCode, 0) << old.err;
  // Only the first line is compared. The dates lie 731 days apart, 104 weeks and three days, which
  // at two draws a week makes 209 steps and so 210 draws. The weekly file above needs 299 weeks
  // for its 300.
  EXPECT_EQ(old.out.substr(0, old.out.find('\n')), "210 draws, 1992-01-29 to 1994-01-29");

  std::string bad = DistinctDatedCsv(300);
  // Swaps the whole line of draw 14 for one with 5 in it twice. The search finds the line break
  // before "14,", so the line starts one character later and its length runs up to the next break.
  // The date stays right, 13 weeks after 1982-06-12, which leaves the repeated number as the thing
  // to refuse.
  bad.replace(bad.find("\n14,") + 1, bad.find('\n', bad.find("\n14,") + 1) - bad.find("\n14,") - 1,
              "14,1982-09-11,1,2,3,4,5,5,6");
  f.Write("bad.csv", bad);
  const Outcome refused = f.Tidewell({"check", f.Path("bad.csv")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "tidewell: " + f.Path("bad.csv").toStdString() + ", line 15: number 5 appears twice\n");
  EXPECT_EQ(refused.out, "");

  const Outcome missing = f.Tidewell({"check", f.Path("none.csv")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "tidewell: " + f.Path("none.csv").toStdString() + ": no such file\n");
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
  // An ASSERT, since front() just below must not be called on an empty list.
  ASSERT_EQ(f.Kept().size(), 1);
  // Nothing was saved before: the history in use was the built-in one.
  const std::string builtIn = f.Read(f.data + "/" + f.Kept().front());
  // The inner find gives the end of the header and the outer one the end of the line after it, so
  // the header and the first draw are compared together.
  EXPECT_EQ(builtIn.substr(0, builtIn.find('\n', builtIn.find('\n') + 1)),
            "draw,date,n1,n2,n3,n4,n5,n6,bonus\n1,1992-01-29,3,4,18,41,42,45,35");
  EXPECT_EQ(imported.out,
            "300 draws, 1982-06-12 to 1988-03-05\nlayout: Tidewell's own, with dates\n"
            "the history in use was kept as " +
                (f.data + "/" + f.Kept().front()).toStdString() + "\n");

  // The same export is run twice, before and after the folder is made, so the missing folder is
  // the one thing that can account for the first refusal.
  const Outcome exported = f.Tidewell({"export", f.Path("out/again.csv")});
  EXPECT_EQ(exported.exitCode, 1) << "a folder that does not exist is not made for an export";
  QDir().mkpath(f.Path("out"));
  const Outcome again = f.Tidewell({"export", f.Path("out/again.csv")});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(f.Read(f.Path("out/again.csv")), weekly);

  // A refused import changes nothing at all.
  f.Write("short.csv", DistinctDatedCsv(100));
  // 100 draws are fewer than the 208 an import needs. The saved file must stay as it was, and the
  // count of kept copies must stay at one: a refusal may not leave a second copy of the history
  // behind.
  const Outcome refused = f.Tidewell({"import", f.Path("short.csv")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "tidewell: " + f.Path("short.csv").toStdString() +
                             ": 100 draws, at least 208 needed. Nothing was changed.\n");
  EXPECT_EQ(f.Read(f.data + "/draws.csv"), weekly);
  EXPECT_EQ(f.Kept().size(), 1);
}

// The test process plays the running program by holding its lock on the data folder. Import would
// change the history under that program and must refuse; check and export leave the saved history
// alone and must still work.
TEST(CommandLine, WhileTheProgramRunsImportIsRefusedButCheckAndExportServe) {
  DataFolder f;
  f.Write("weekly.csv", DistinctDatedCsv(300));
  ASSERT_TRUE(QDir().mkpath(f.data));
  // mkpath leaves the mode to the umask, so the folder is narrowed to its owner before the lock is
  // taken in it.
  QFile::setPermissions(f.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The running program's lock, held here.
  tw::SingleInstanceLock running("Tidewell", f.data.toStdString());
  ASSERT_TRUE(running.Acquire());
  // Asked as well as Acquire(): if the lock were not really held, the refusal expected below would
  // say nothing about a running program.
  ASSERT_TRUE(running.Held());

  const Outcome import = f.Tidewell({"import", f.Path("weekly.csv")});
  EXPECT_EQ(import.exitCode, 1);
  EXPECT_EQ(import.err, "tidewell: Tidewell is running on the data folder " + f.data.toStdString() +
                            ": import from its History menu, or quit it first. Nothing was changed.\n");
  EXPECT_FALSE(QFile::exists(f.data + "/draws.csv"));

  EXPECT_EQ(f.Tidewell({"check", f.Path("weekly.csv")}).exitCode, 0);
  // No history was saved, so the built-in draws are written. They span 1792 days, 256 weeks, which
  // at two draws a week makes 512 steps and 513 draws.
  const Outcome exported = f.Tidewell({"export", f.Path("built-in.csv")});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out,
            "513 draws, 1992-01-29 to 1996-12-25 written to " + f.Path("built-in.csv").toStdString() + "\n");
}

// Export writes only a regular file (or the file a link leads to, keeping the link) or
// a new name in a folder that exists; anything else is refused by name, exit 1, and
// nothing is made or replaced. "-" writes the history to standard output.
TEST(CommandLine, ExportWritesARegularFileANewNameOrStandardOutputAndNothingElse) {
  DataFolder f;
  const std::string weekly = DistinctDatedCsv(300);
  // The history is put in place directly, without an import, so the export has known bytes to give
  // back: the file is the draws.csv of f.data.
  f.Write("data/draws.csv", weekly);
  const std::string dir = f.temp.path().toStdString();
  // lstat looks at the name itself and does not follow a link, so a link replaced by a regular
  // file would show. 0 stands for nothing there, as it does in the table below.
  const auto kindAt = [](const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
  };

  const Outcome piped = f.Tidewell({"export", "-"});
  EXPECT_EQ(piped.exitCode, 0) << piped.err;
  // Standard output must hold the history byte for byte, with no line about what was written mixed
  // in, or a program reading from the pipe would take that line for a draw.
  EXPECT_EQ(piped.out, weekly);
  EXPECT_EQ(piped.err, "");

  f.Write("old.csv", "an older export");
  // A mode the umask would not usually give a new file, so that the check after the loop can tell
  // whether the replaced file kept its own.
  ASSERT_EQ(chmod((dir + "/old.csv").c_str(), 0640), 0);
  f.Write("kept/real.csv", "the file the link leads to");
  // A relative link is resolved from the folder it lies in, so this leads to kept/real.csv beside
  // it, whatever folder the program runs in.
  ASSERT_EQ(symlink("kept/real.csv", (dir + "/link.csv").c_str()), 0);
  for (const char* name : {"new.csv", "old.csv", "link.csv"}) {
    SCOPED_TRACE(name);
    const Outcome r = f.Tidewell({"export", f.Path(name)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(f.Read(f.Path(name)), weekly);
  }
  EXPECT_EQ(kindAt(dir + "/link.csv"), static_cast<unsigned>(S_IFLNK)) << "the link was replaced";
  EXPECT_EQ(f.Read(f.Path("kept/real.csv")), weekly);
  // The mask keeps Qt's four groups of permissions: owner, current user, group and others. For
  // 0640 that is read and write for the owner, the same again for the current user, who is the
  // owner here, and read for the group.
  EXPECT_EQ(QFileInfo(f.Path("old.csv")).permissions() & 0x7777,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);

  struct Case {
    const char* name;
    std::function<bool(const std::string&)> make;
    std::string says;  // after the path
    unsigned kind;     // what must still be there; 0 for nothing
  } cases[] = {
      {"pipe", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; },
       "it is a named pipe (FIFO); only a regular file is written", S_IFIFO},
      {"socket",
       [](const std::string& p) {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (p.size() >= sizeof address.sun_path) return false;
         // One byte more than the path's length is copied to take its terminating zero along,
         // which is why the path has to be shorter than the array.
         std::memcpy(address.sun_path, p.c_str(), p.size() + 1);
         const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
         // bind made the name in the folder, and closing the socket does not remove it, so a file
         // of the socket kind is left there for the export to meet.
         close(fd);
         return bound;
       },
       "it is a socket; only a regular file is written", S_IFSOCK},
      {"device", [](const std::string& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
       "it is a character device; only a regular file is written", S_IFCHR},
      {"link-to-device", [&](const std::string& p) { return symlink((dir + "/device").c_str(), p.c_str()) == 0; },
       "it is a link to a character device; only a regular file is written", S_IFLNK},
      {"folder", [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; },
       "it is a folder; only a regular file is written", S_IFDIR},
      {"dangling", [&](const std::string& p) { return symlink((dir + "/nowhere.csv").c_str(), p.c_str()) == 0; },
       "it is a link that leads nowhere; nothing was written", S_IFLNK},
      {"missing/new.csv", [](const std::string&) { return true; }, "the folder " + dir + "/missing does not exist", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name;
    if (!c.make(path)) {
      if (std::string(c.name) == "device" && geteuid() != 0) continue;  // only root makes a device node
      FAIL() << "could not make " << path;
    }
    // Taken after make() and compared again after the run, so a forgotten temporary file would
    // show up. Hidden adds names that start with a dot; System adds pipes, sockets, devices and
    // links that lead nowhere, which Qt otherwise leaves out.
    const QStringList before =
        QDir(f.temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    const Outcome r = f.Tidewell({"export", QString::fromStdString(path)});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "tidewell: Could not write the draw history to " + path + ": " + c.says + "\n");
    EXPECT_EQ(r.out, "");
    // The refused thing must still be of its own kind: a pipe must not have become a regular file
    // by a rename over it.
    EXPECT_EQ(kindAt(path), c.kind);
    EXPECT_EQ(QDir(f.temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              before);
  }
  // Writing through the dangling link would have made this file, so its absence shows the link was
  // not followed.
  EXPECT_FALSE(QFileInfo::exists(f.Path("nowhere.csv")));
}

// Another account has no say in what an export writes: its link is not followed and its
// file, where others may write, is not replaced (it would keep the export as its own);
// each is refused by name, exit 1, and nothing changes. The user's own link still leads.
TEST(CommandLine, ExportNeverWritesWhereAnotherUserPointsNorIntoTheirFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to leave links and files of another user's";
  DataFolder f;
  const std::string weekly = DistinctDatedCsv(300);
  f.Write("data/draws.csv", weekly);
  const std::string dir = f.temp.path().toStdString();
  // Reachable, so that the shared folders inside are as open as their modes.
  ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
  // The file the links lead to. Root runs the export and could write it in spite of its mode, so
  // the refusal has to come from the program and not from the system.
  const std::string secret = dir + "/root-only.csv";
  f.Write("root-only.csv", "root's own lines\n");
  ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
  // A link is judged by its owner: another user's is refused in folders of mode 01777, 0777 and
  // 0700 alike. For a file the folder counts too: the same foreign file is refused under 01777 and
  // replaced under 0700, where other users cannot write.
  struct Case {
    const char* what;
    mode_t folderMode;
    bool link;  // report.csv is a link to root-only.csv, else a file
    uid_t owner;
    std::string says;  // empty: written
  } cases[] = {
      {"another user's link in a shared folder with the sticky bit", 01777, true, kOtherUser,
       "it is a link that belongs to " + kOtherName +
           ", another user; a link of another user is not followed, since it would choose the file in its place; "
           "nothing was written"},
      {"another user's link in a folder anyone may write to", 0777, true, kOtherUser,
       "it is a link that belongs to " + kOtherName +
           ", another user; a link of another user is not followed, since it would choose the file in its place; "
           "nothing was written"},
      {"another user's link in a folder of the user's alone", 0700, true, kOtherUser,
       "it is a link that belongs to " + kOtherName +
           ", another user; a link of another user is not followed, since it would choose the file in its place; "
           "nothing was written"},
      {"another user's file in a shared folder", 01777, false, kOtherUser,
       "it belongs to " + kOtherName +
           ", another user, in a folder other users may write to, so it is not replaced; choose another name"},
      {"the user's own link in a shared folder", 01777, true, 0, ""},
      {"another user's file in a folder of the user's alone", 0700, false, kOtherUser, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a folder of its own, shared1, shared2 and so on, so nothing left by one is
    // met by the next. The path given to f.Write below must spell the same name.
    const std::string shared = dir + "/shared" + std::to_string(++n);
    const std::string report = shared + "/report.csv";
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    if (c.link) {
      ASSERT_EQ(symlink(secret.c_str(), report.c_str()), 0);
      // lchown changes the owner of the link itself. chown would follow it and hand root-only.csv
      // to the other user.
      ASSERT_EQ(lchown(report.c_str(), c.owner, c.owner), 0);
    } else {
      f.Write(QString::fromStdString("shared" + std::to_string(n) + "/report.csv"), "their report\n");
      ASSERT_EQ(chown(report.c_str(), c.owner, c.owner), 0);
    }
    // The mode is set with chmod because the umask would take bits away from the one given to
    // mkdir, and a folder meant to be open to others would then not be.
    ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
    // What is remembered is the content at risk: the file behind the link if there is one,
    // otherwise the report itself.
    const std::string before = f.Read(QString::fromStdString(c.link ? secret : report));
    const Outcome r = f.Tidewell({"export", QString::fromStdString(report)});
    if (c.says.empty()) {
      EXPECT_EQ(r.exitCode, 0) << r.err;
      // Compared with == inside EXPECT_TRUE, so that a failure does not print two whole histories.
      EXPECT_TRUE(f.Read(QString::fromStdString(report)) == weekly);
      // The export went through the link into root-only.csv, so its old lines are put back for the
      // cases that follow.
      if (c.link) f.Write("root-only.csv", before);
    } else {
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_EQ(r.err, "tidewell: Could not write the draw history to " + report + ": " + c.says + "\n");
      EXPECT_TRUE(f.Read(QString::fromStdString(c.link ? secret : report)) == before) << "it was replaced";
      struct stat st {};
      ASSERT_EQ(lstat(report.c_str(), &st), 0);
      EXPECT_EQ(S_ISLNK(st.st_mode), c.link);
      // report.csv must be the only name left, which shows that a refused export leaves no
      // temporary file in the shared folder.
      EXPECT_EQ(QDir(QString::fromStdString(shared))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                QStringList{"report.csv"});
    }
  }
}

// Sets or clears the immutable flag of `path` (root only): nothing in or of it may change.
bool SetImmutable(const std::string& path, bool on) {
  // Opening for reading is enough for both calls below and works for a folder as well as for a
  // file.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  // The flags are read first because setting them replaces the whole set: one bit is changed and
  // the others go back as they were. If the reading fails, the && below keeps a made-up set from
  // being written.
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return done;
}

// An export through a link writes its temporary file beside the file the link leads to
// (the link's folder may take no file at all); when the rename into place fails, the
// export says so, exit 1, the file is as it was and the temporary file is gone.
TEST(CommandLine, AnExportWhoseRenameFailsSaysSoAndLeavesTheFileAsItWas) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file and a folder immutable";
  DataFolder f;
  const std::string weekly = DistinctDatedCsv(300);
  f.Write("data/draws.csv", weekly);
  f.Write("kept/report.csv", "an older export\n");
  const std::string dir = f.temp.path().toStdString();
  const std::string links = dir + "/links", link = links + "/report.csv", target = dir + "/kept/report.csv";
  ASSERT_EQ(mkdir(links.c_str(), 0700), 0);
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  // The link has to exist before this, since an immutable folder takes no new name. An export that
  // put its temporary file beside the link would now fail, so the success below shows that it goes
  // elsewhere.
  if (!SetImmutable(links, true)) GTEST_SKIP() << "this file system has no immutable flag";
  const auto entries = [&](const std::string& folder) {
    return QDir(QString::fromStdString(folder))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  };

  const Outcome through = f.Tidewell({"export", QString::fromStdString(link)});
  EXPECT_EQ(through.exitCode, 0) << through.err;
  EXPECT_TRUE(f.Read(QString::fromStdString(target)) == weekly);

  // The first export replaced this file, so it gets its old text back before it is made immutable
  // and can no longer be written.
  f.Write("kept/report.csv", "an older export\n");
  // The file's folder stays writable, so a temporary file can still be made there. It is the
  // rename over an immutable file that the system refuses, with "Operation not permitted".
  ASSERT_TRUE(SetImmutable(target, true));
  const Outcome refused = f.Tidewell({"export", QString::fromStdString(link)});
  // Both flags are cleared before anything is checked, because the temporary folder cannot be
  // removed while they are set.
  SetImmutable(target, false);
  SetImmutable(links, false);
  EXPECT_EQ(refused.exitCode, 1);
  // The message names the link as it was given on the command line, not the file it leads to.
  EXPECT_EQ(refused.err, "tidewell: Could not write the draw history to " + link + ": Operation not permitted\n");
  EXPECT_EQ(f.Read(QString::fromStdString(target)), "an older export\n");
  EXPECT_EQ(entries(dir + "/kept"), QStringList{"report.csv"});
  EXPECT_EQ(entries(links), QStringList{"report.csv"});
}

// A saved history that cannot be used is never replaced by the built-in draws in what
// export writes or randomness and ticket count: each says why and ends with exit 1.
TEST(CommandLine, ExportRandomnessAndTicketRefuseASavedHistoryThatCannotBeUsed) {
  struct Case {
    const char* what;
    // Returns nothing because some cases use gtest's ASSERT macros, which leave the function
    // around them with a plain return.
    std::function<void(const DataFolder&)> make;
    std::string says;     // after "tidewell: " and the data folder
    bool asRoot = false;  // the case leaves files of another user's, which only root can
  } cases[] = {
      {"draws.csv is a folder", [](const DataFolder& f) { QDir().mkpath(f.data + "/draws.csv"); },
       "/draws.csv: is a folder, not a file of draws"},
      {"draws.csv is a pipe",
       [](const DataFolder& f) {
         QDir().mkpath(f.data);
         // A plain open for reading waits on a pipe that nobody writes to, so a command that
         // treated this like a file would hang instead of giving its reason.
         ASSERT_EQ(mkfifo((f.data + "/draws.csv").toLocal8Bit().constData(), 0600), 0);
       },
       "/draws.csv: is a named pipe (FIFO), not a file of draws"},
      {"a refused line", [](const DataFolder& f) { f.Write("data/draws.csv", "draw,n1\n"); },
       "/draws.csv, line 1: first line must be the header draw,date,n1,n2,n3,n4,n5,n6,bonus, not \"draw,n1\""},
      {"the data folder is a file", [](const DataFolder& f) { f.Write("data", "not a folder"); },
       " is a file, not a folder"},
      {"the data folder is a link that leads nowhere",
       [](const DataFolder& f) { ASSERT_TRUE(QFile::link(f.Path("unmounted/drive"), f.data)); },
       " is a link that leads nowhere"},
      {"the data folder belongs to another user",
       [](const DataFolder& f) {
         f.Write("data/draws.csv", DistinctCsv(300));
         // chown reaches the folder alone and not the file in it; the next case is the reverse,
         // with the file given away and the folder kept.
         ASSERT_EQ(chown(f.data.toLocal8Bit().constData(), kOtherUser, kOtherUser), 0);
       },
       " is not safe for your draw history: the folder " + std::string("%DATA%") + " belongs to " + kOtherName +
           ", another user, who could replace what it holds",
       true},
      {"draws.csv belongs to another user",
       [](const DataFolder& f) {
         f.Write("data/draws.csv", DistinctCsv(300));
         ASSERT_EQ(chown((f.data + "/draws.csv").toLocal8Bit().constData(), kOtherUser, kOtherUser), 0);
       },
       "/draws.csv: belongs to " + kOtherName + ", another user, so it is not taken as your draw history", true},
  };
  bool skipped = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Skipping here would end the whole test at once, so the case is only noted, the others still
    // run, and the skip is reported after the loop.
    if (c.asRoot && geteuid() != 0) {
      skipped = true;
      continue;
    }
    DataFolder f;
    c.make(f);
    const std::string data = f.data.toStdString();
    // A text that starts with "/" goes on from the data folder's path to draws.csv. The others
    // speak of the folder itself: " is a file, not a folder" becomes "tidewell: the data folder
    // PATH is a file, not a folder".
    const std::string head = c.says.starts_with("/") ? "tidewell: " + data : "tidewell: the data folder " + data;
    std::string says = c.says;
    // The folder is made anew for each case, after the table was built, so a text that names it a
    // second time carries this mark of six characters until here.
    if (const std::size_t at = says.find("%DATA%"); at != std::string::npos) says.replace(at, 6, data);
    const Outcome exported = f.Tidewell({"export", f.Path("out.csv")});
    EXPECT_EQ(exported.exitCode, 1);
    // Export adds that nothing was written, since a file was asked for. randomness and ticket
    // write none, and their line ends after the reason.
    EXPECT_EQ(exported.err, head + says + ". Nothing was written.\n");
    EXPECT_FALSE(QFileInfo::exists(f.Path("out.csv")));
    const Outcome random = f.Tidewell({"randomness"});
    EXPECT_EQ(random.exitCode, 1);
    EXPECT_EQ(random.err, head + says + "\n");
    EXPECT_EQ(random.out, "");
    const Outcome ticket = f.Tidewell({"ticket", "1", "2", "3", "4", "5", "6"});
    EXPECT_EQ(ticket.exitCode, 1);
    EXPECT_EQ(ticket.err, head + says + "\n");
    EXPECT_EQ(ticket.out, "");
  }
  if (skipped) GTEST_SKIP() << "the cases of another user's files need root";
}

}  // namespace

namespace {

// What a file manager hands over opens in the window; everything else is a command line.
TEST(CommandLine, OneFileIsOpenedInTheWindowAndEverythingElseIsACommand) {
  QTemporaryDir here;
  ASSERT_TRUE(here.isValid());
  // The working folder belongs to the whole test process, so it is remembered here and restored at
  // the end; later tests would otherwise run in a folder that has been removed.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(here.path()));
  // Left empty, because the answer depends on the name being there and not on what the file holds.
  QFile present("draws.csv");
  ASSERT_TRUE(present.open(QIODevice::WriteOnly));
  present.close();
  // One argument with a slash in it opens even when no such file exists, as "sub/draws.csv" shows.
  // A bare name opens if it is present in the working folder: "draws.csv" does, "bogus" does not.
  // A leading dash, two names or no argument at all make it a command line.
  const struct {
    std::vector<std::string> args;
    bool opens;
  } cases[] = {
      {{"/home/someone/draws.csv"}, true},
      {{"/no/such/file.csv"}, true},  // refused in the window, as a dropped file would be
      {{"draws.csv"}, true},          // present in the working folder
      {{"sub/draws.csv"}, true},
      {{"bogus"}, false},  // nothing of that name: a mistyped command
      {{"check"}, false},
      {{"export"}, false},
      {{"--help"}, false},
      {{"-draws.csv"}, false},
      {{"a.csv", "b.csv"}, false},
      {{}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tw::IsFileToOpen(c.args), c.opens) << (c.args.empty() ? std::string("(none)") : c.args.front());
  QDir::setCurrent(before);
}

}  // namespace

// File names on the command line as the shell gives them: bytes, which need not be
// UTF-8; "--" before a name that starts with "-"; help and unknown options of a
// command. The program is started here with its arguments as raw bytes (QProcess
// would re-encode them), on a data folder of its own.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/history_fixtures.h"

extern char** environ;

namespace {

using tw::testing::DistinctDatedCsv;

struct Outcome {
  int exitCode = -1;
  std::string out, err;
};

// Runs the program in `cwd` with `args` exactly as given, TIDEWELL_DATA_DIR set to
// `data` and no display.
Outcome Tidewell(const std::vector<std::string>& args, const std::string& data, const std::string& cwd) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 || v.rfind("TIDEWELL_DATA_DIR=", 0) == 0)
      continue;
    env.push_back(v);
  }
  env.push_back("TIDEWELL_DATA_DIR=" + data);
  const std::string program = TW_BINARY_DIR "/tidewell";
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);

  int out[2], err[2];
  Outcome r;
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    if (chdir(cwd.c_str()) != 0) _exit(127);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&r.out, &r.err};
  int open = 2;
  while (open > 0) {
    // A command that takes longer than this is stuck: it is killed and fails the test.
    if (poll(fds, 2, 20000) <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[k]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[k].fd);
        fds[k].fd = -1;
        --open;
      }
    }
  }
  for (pollfd& f : fds)
    if (f.fd >= 0) close(f.fd);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  return r;
}

bool WriteFile(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool whole = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return close(fd) == 0 && whole;
}

std::string ReadFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "(missing)";
  std::string s;
  char buffer[65536];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) s.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return s;
}

// A folder for one test; names in it that are not UTF-8 are removed here, by their
// bytes, since QTemporaryDir cannot remove them.
struct Folder {
  QTemporaryDir temp;
  std::string path = temp.path().toStdString();
  std::vector<std::string> byteNames;
  std::string Byte(const std::string& name) {
    byteNames.push_back(path + "/" + name);
    return byteNames.back();
  }
  ~Folder() {
    for (const std::string& n : byteNames) unlink(n.c_str());
  }
};

TEST(CommandLineFiles, NamesThatAreNotUtf8AreReadAndWrittenUnderTheirOwnName) {
  Folder f;
  const std::string data = f.path + "/data";
  const std::string history = DistinctDatedCsv(300);
  // Latin-1 "tirage-é.csv": the byte 0xE9 alone is no UTF-8.
  const std::string latin1 = f.Byte("tirage-\xE9.csv");
  ASSERT_TRUE(WriteFile(latin1, history));

  const Outcome check = Tidewell({"check", latin1}, data, f.path);
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_EQ(check.out, "300 draws, 1982-06-12 to 1988-03-05\nlayout: Tidewell's own, with dates\n");

  const Outcome import = Tidewell({"import", latin1}, data, f.path);
  EXPECT_EQ(import.exitCode, 0) << import.err;
  EXPECT_EQ(ReadFile(data + "/draws.csv"), history);

  // Written under its own name too.
  const std::string written = f.Byte("copie-\xE9.csv");
  const Outcome exported = Tidewell({"export", written}, data, f.path);
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(ReadFile(written), history);

  // Named as given in the refusal too, byte for byte.
  const std::string missing = f.path + "/absent-\xE9.csv";
  const Outcome refused = Tidewell({"check", missing}, data, f.path);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "tidewell: " + missing + ": no such file\n");
}

TEST(CommandLineFiles, DashDashEndsTheOptionsAndEveryCommandHasHelp) {
  Folder f;
  const std::string data = f.path + "/data";
  ASSERT_TRUE(WriteFile(f.path + "/-old.csv", DistinctDatedCsv(250)));
  ASSERT_TRUE(WriteFile(f.path + "/--help", DistinctDatedCsv(260)));

  const Outcome dashed = Tidewell({"check", "--", "-old.csv"}, data, f.path);
  EXPECT_EQ(dashed.exitCode, 0) << dashed.err;
  EXPECT_EQ(dashed.out.substr(0, dashed.out.find('\n')), "250 draws, 1982-06-12 to 1987-03-21");
  const Outcome helpFile = Tidewell({"check", "--", "--help"}, data, f.path);
  EXPECT_EQ(helpFile.exitCode, 0) << helpFile.err;
  EXPECT_EQ(helpFile.out.substr(0, helpFile.out.find('\n')), "260 draws, 1982-06-12 to 1987-05-30");

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"check", "--help"},
                                                                                    {"check", "-h"},
                                                                                    {"import", "--help"},
                                                                                    {"export", "--help"},
                                                                                    {"randomness", "--help"}}) {
    const Outcome help = Tidewell(args, data, f.path);
    EXPECT_EQ(help.exitCode, 0) << args[0] << " " << args[1] << ": " << help.err;
    EXPECT_EQ(help.out.rfind("Usage: tidewell [COMMAND]\n", 0), 0u) << args[0] << " " << args[1];
    EXPECT_EQ(help.err, "") << args[0] << " " << args[1];
  }

  struct Case {
    std::vector<std::string> args;
    const char* says;
  } usage[] = {
      {{"check", "-old.csv"}, "tidewell: check: unknown option -old.csv (a file of that name goes after --)\n"},
      {{"import", "--bogus", "-old.csv"},
       "tidewell: import: unknown option --bogus (a file of that name goes after --)\n"},
      {{"check", "--", "a.csv", "b.csv"}, "tidewell: check takes FILE\n"},
      {{"randomness", "--bogus"}, "tidewell: randomness: unknown option --bogus\n"},
  };
  for (const Case& c : usage) {
    const Outcome r = Tidewell(c.args, data, f.path);
    EXPECT_EQ(r.exitCode, 2) << c.says;
    EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
    EXPECT_NE(r.err.find("Usage: tidewell"), std::string::npos) << c.says;
    EXPECT_EQ(r.out, "") << c.says;
  }
  EXPECT_FALSE(QDir(QString::fromStdString(data)).exists()) << "a usage error or help touched the data folder";
}

// The size limit of a saved history holds for what is imported: a file at the limit is
// read whole, one byte more is refused as too large and nothing changes.
TEST(CommandLineFiles, ImportHoldsTheSizeLimitToTheByte) {
  Folder f;
  const std::string data = f.path + "/data";
  const std::size_t limit = std::size_t{4} << 20;
  std::string atLimit = DistinctDatedCsv(300);
  atLimit.resize(limit, '\n');
  ASSERT_TRUE(WriteFile(f.path + "/at-limit.csv", atLimit));
  ASSERT_TRUE(WriteFile(f.path + "/over.csv", atLimit + "\n"));

  const Outcome over = Tidewell({"import", f.path + "/over.csv"}, data, f.path);
  EXPECT_EQ(over.exitCode, 1);
  EXPECT_EQ(over.err, "tidewell: " + f.path + "/over.csv: file too large for a draw history. Nothing was changed.\n");
  EXPECT_EQ(ReadFile(data + "/draws.csv"), "(missing)");

  const Outcome whole = Tidewell({"import", f.path + "/at-limit.csv"}, data, f.path);
  EXPECT_EQ(whole.exitCode, 0) << whole.err;
  EXPECT_EQ(ReadFile(data + "/draws.csv"), DistinctDatedCsv(300));
}

}  // namespace

#pragma once
// The program run as a process on a data folder of its own, for the command-line tests.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include <gtest/gtest.h>

namespace tw::testing {

inline const QString kProgram = TW_BINARY_DIR "/tidewell";

struct Outcome {
  int exitCode = -1;
  std::string out, err;
};

struct DataFolder {
  QTemporaryDir temp;
  QString data = temp.path() + "/data";
  QString Path(const QString& name) const { return temp.path() + "/" + name; }

  Outcome Tidewell(const QStringList& args) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display at all: a command must not need one.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("TIDEWELL_DATA_DIR", data);
    p.setProcessEnvironment(env);
    p.start(kProgram, args);
    Outcome r;
    if (!p.waitForFinished(20000)) {
      p.kill();
      p.waitForFinished();
      return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
  }
  void Write(const QString& name, const std::string& text) const {
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
  }
  std::string Read(const QString& path) const {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "(missing)";
    return f.readAll().toStdString();
  }
  QStringList Kept() const { return QDir(data).entryList({"draws.csv.before-import-*"}, QDir::Files); }
  // What the data folder holds, hidden files too.
  QStringList Files() const { return QDir(data).entryList(QDir::Files | QDir::Hidden); }
};

// `count` draws of 1 2 3 4 5 6 and bonus 7, in the program's own form.
inline std::string RepeatedDrawCsv(int count) {
  std::string s = "draw,n1,n2,n3,n4,n5,n6,bonus\n";
  for (int d = 1; d <= count; ++d) s += std::to_string(d) + ",1,2,3,4,5,6,7\n";
  return s;
}

}  // namespace tw::testing

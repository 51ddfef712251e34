// Ctrl+C, Ctrl+S and Ctrl+P share the topmost window's picture: the clipboard's image and the
// saved file are the window's surface pixel for pixel, and a print to a PDF file is one page
// whose picture, rendered back by poppler's pdftoppm, shows the screen's pixels.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

#include "platform/picture_sharing.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/keys.h"

namespace tw {
namespace {

QImage Rgb(const QImage& img) {
  QImage out = img.convertToFormat(QImage::Format_RGB32);
  out.setDevicePixelRatio(1);
  return out;
}

// The frequency analyzer open over the main window; the answerers reset after each test.
class PictureSharing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(f_.Press(cmd::OpenFrequencyAnalyzer));
    ASSERT_NE(&f_.Top(), &f_.Main());
    // The two pictures differ, so a picture of the wrong window cannot pass.
    ASSERT_NE(Rgb(f_.Top().Surface()), Rgb(f_.Main().Surface()));
  }
  void TearDown() override { platform::SetPictureDestinations({}); }

  QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

  testing::AppFixture f_;
  QTemporaryDir dir_;
};

TEST_F(PictureSharing, CtrlCCopiesTheTopmostWindowsSurface) {
  // From the screen's focused client area and from the covered main window alike.
  for (QWidget* to : {f_.Top().ClientWidget(), f_.Main().Widget()}) {
    QGuiApplication::clipboard()->clear();
    testing::PressKey(to, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(Rgb(copied), Rgb(f_.Top().Surface()));
  }
}

TEST_F(PictureSharing, CtrlSSavesTheSurfaceAsPngAndACancelWritesNothing) {
  std::optional<std::string> answer = Path("screen.png").toStdString();
  int asked = 0;
  platform::SetPictureDestinations({[&](platform::Window& owner) {
                                      ++asked;
                                      EXPECT_EQ(&owner, &f_.Top());
                                      return answer;
                                    },
                                    nullptr});
  testing::PressKey(f_.Main().Widget(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(asked, 1);
  QImageReader reader(Path("screen.png"));
  EXPECT_EQ(reader.format(), "png");
  const QImage saved = reader.read();
  ASSERT_FALSE(saved.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(Rgb(saved), Rgb(f_.Top().Surface()));

  answer = std::nullopt;
  QFile::remove(Path("screen.png"));
  testing::PressKey(f_.Top().ClientWidget(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(QFile::exists(Path("screen.png")));
}

QMessageBox* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

// What a picture may be written over, and what becomes of the rest: a pipe (with a reader
// waiting, so that a writer that opens it would get through), a socket, a folder, a link to
// a device that fails every write, and a disk that fills up under the write of a picture
// already there. Ctrl+S and a print to a file alike refuse each by name or say what failed;
// nothing is replaced, nothing is written into the pipe, and no temporary file stays.
TEST_F(PictureSharing, APictureOrAPrintedPdfIsWrittenOnlyWholeAsARegularFileOrANewName) {
  const std::string dir = dir_.path().toStdString();
  const std::string pipe = dir + "/pipe", socketPath = dir + "/socket", folder = dir + "/folder",
                    device = dir + "/full", kept = dir + "/kept.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(symlink("/dev/full", device.c_str()), 0);
  const std::string old = "the picture saved before";
  {
    QFile f(QString::fromStdString(kept));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old.data(), static_cast<qint64>(old.size()));
  }
  struct Case {
    std::string path;
    std::string reason;
    bool diskFull = false;
  } cases[] = {
      {pipe, "it is a named pipe (FIFO); only a regular file is written"},
      {socketPath, "it is a socket; only a regular file is written"},
      {folder, "it is a folder; only a regular file is written"},
      {device, "it is a link to a character device; only a regular file is written"},
      {kept, "the write stopped after 1000 of %BYTES% bytes (the disk may be full)", true},
  };
  const auto entries = [&] {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  };
  const QStringList before = entries();
  std::string target;
  platform::SetPictureDestinations({[&](platform::Window&) { return std::optional<std::string>(target); },
                                    [&](platform::Window&, QPrinter& printer) {
                                      printer.setOutputFormat(QPrinter::PdfFormat);
                                      printer.setOutputFileName(QString::fromStdString(target));
                                      return true;
                                    }});
  for (const Case& c : cases) {
    for (const bool print : {false, true}) {
      SCOPED_TRACE(c.path + (print ? " (print)" : " (save)"));
      target = c.path;
      rlimit old_limit{};
      if (c.diskFull) {
        signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
        const rlimit small{1000, old_limit.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      }
      testing::PressKey(f_.Top().ClientWidget(), print ? Qt::Key_P : Qt::Key_S, Qt::ControlModifier);
      if (c.diskFull) {
        setrlimit(RLIMIT_FSIZE, &old_limit);
        signal(SIGXFSZ, SIG_DFL);
      }
      f_.Settle();
      QMessageBox* box = OpenBox();
      ASSERT_NE(box, nullptr) << "nothing was said";
      const std::string text = box->text().toStdString();
      const std::string head = print ? "The picture could not be printed to " + c.path + ": "
                                     : "The picture could not be written to " + c.path + ": ";
      std::string reason = c.reason;
      if (const std::size_t at = reason.find("%BYTES%"); at != std::string::npos) {
        // The whole file's size, as the message gives it: whatever the format made.
        const std::size_t of = text.find(" of ") + 4;
        reason.replace(at, 7, text.substr(of, text.find(' ', of) - of));
      }
      EXPECT_EQ(text, head + reason + (print ? ". Nothing was written." : "."));
      box->close();
      f_.Settle();
      char byte;
      EXPECT_LE(read(reader, &byte, 1), 0) << "something was written into the pipe";
      EXPECT_EQ(entries(), before);
      QFile f(QString::fromStdString(kept));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll().toStdString(), old) << "the picture saved before was replaced";
    }
  }
  close(reader);
  close(sock);
}

// The page rendered back: the picture's place is found from the page's non-white pixels, and the
// centre of each of its pixels' blocks must have that pixel's colour.
TEST_F(PictureSharing, CtrlPPrintsOnePageThatShowsTheScreen) {
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  ASSERT_FALSE(pdftoppm.isEmpty() || pdfinfo.isEmpty()) << "poppler-utils is needed (scripts/test.sh installs it)";
  const QString pdf = Path("screen.pdf");
  QRectF paintInches;
  platform::SetPictureDestinations({nullptr, [&](platform::Window&, QPrinter& printer) {
                                      printer.setOutputFormat(QPrinter::PdfFormat);
                                      printer.setOutputFileName(pdf);
                                      paintInches = printer.pageLayout().paintRect(QPageLayout::Inch);
                                      return true;
                                    }});
  testing::PressKey(f_.Top().ClientWidget(), Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(QFile::exists(pdf));

  QProcess info;
  info.start(pdfinfo, {pdf});
  ASSERT_TRUE(info.waitForFinished(20000));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

  // poppler blends the pixels of an image it enlarges less than four times whatever the file
  // asks; at 400 dpi each of the picture's pixels is a block of about 4.7 x 4.7, shown as is.
  constexpr int kDpi = 400;
  QProcess render;
  render.start(pdftoppm, {"-r", QString::number(kDpi), "-png", "-singlefile", pdf, Path("page")});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  const QImage page = Rgb(QImage(Path("page.png")));
  ASSERT_FALSE(page.isNull());

  int left = page.width(), top = page.height(), right = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x)
      if ((row[x] & 0xffffff) != 0xffffff) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  }
  ASSERT_GE(right, left);
  const double w = right - left + 1, h = bottom - top + 1;
  const QImage screen = Rgb(f_.Top().Surface());
  // Its proportions, and as large as the printable area allows: it fills its width or height.
  EXPECT_NEAR(w / h, static_cast<double>(screen.width()) / screen.height(), 0.01);
  const double pw = paintInches.width() * kDpi, ph = paintInches.height() * kDpi;
  EXPECT_TRUE(std::abs(w - pw) <= 2 || std::abs(h - ph) <= 2) << w << " x " << h << " in " << pw << " x " << ph;

  int wrong = 0;
  std::string first;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) {
      const int px = left + static_cast<int>((x + 0.5) * w / screen.width());
      const int py = top + static_cast<int>((y + 0.5) * h / screen.height());
      if (page.pixel(px, py) == screen.pixel(x, y)) continue;
      if (wrong++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(page.pixel(px, py)) +
                " for " + std::to_string(screen.pixel(x, y));
    }
  EXPECT_EQ(wrong, 0) << "first at " << first;
}

}  // namespace
}  // namespace tw

// The main window's History popup through the real widgets: the file chooser answered
// by the test hook, the summary box pressed as a user would, the files on disk.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <cstdio>
#include <unistd.h>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "data/history_csv.h"
#include "data/history_fixtures.h"
#include "data/kept_history.h"
#include "data/kept_history.h"
#include "resources/command_ids.h"
#include "shell/history_menu.h"
#include "support/app_fixture.h"
#include "support/text_checks.h"

namespace tw {
namespace {

using testing::AppFixture;
using testing::DistinctDatedCsv;

// Drives the History commands and checks each outcome in up to three places: the message box on
// screen, the draws in the running program's state, and the files on disk. HistoryFixture routes
// saving and replacing to a temporary data folder and answers the file chooser from a field, so a
// test sets the answer, chooses a command, reads the open box and then presses one of its buttons.
// The order matters: an import takes effect only at OK, so state and files are checked after the
// box is answered. Drag and drop events are sent straight to the main window and end in the same
// summary box.
QMessageBox* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

// A file that can't be opened yields a marker text instead of an empty string, so a comparison
// with expected contents fails visibly and a missing file isn't mistaken for an empty one.
std::string Read(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "(missing)";
  return f.readAll().toStdString();
}

// A program on a data folder of its own, the chooser answering with `answer`.
struct HistoryFixture : AppFixture {
  // Declared before data, whose initializer calls temp.path(); members are initialized in
  // declaration order, so swapping the two would read an unconstructed object.
  QTemporaryDir temp;
  QString data = temp.path() + "/data";
  // The path the chooser returns. No value stands for a chooser the user cancelled, which is also
  // the state a new fixture starts in.
  std::optional<std::string> answer;
  std::vector<bool> asked;  // true for a save chooser

  // The chooser hook captures this, so the fixture must stay where it was built: a copy would go
  // on recording into and answering from the original. Because the hook reads answer when it is
  // called, a test can change the field between two commands.
  HistoryFixture() {
    KeptHistory kept = OpenKeptHistory(data.toStdString());
    app->saveHistory = kept.save;
    app->replaceHistory = kept.replace;
    app->chooseFile = [this](bool save, const std::string&) {
      asked.push_back(save);
      return answer;
    };
  }
  // Writes into the temporary folder beside the data folder, not inside it, so an input file never
  // shows up among the files Kept looks for. The open is checked with EXPECT because gtest's
  // ASSERT macros need a function that returns void.
  QString File(const QString& name, const std::string& text) const {
    const QString path = temp.path() + "/" + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
    return path;
  }
  // Matches on the tag and leaves the date and time open, so before-import finds
  // draws.csv.before-import-* whatever the clock says. A data folder that doesn't exist yet gives
  // an empty list, not an error.
  QStringList Kept(const char* tag) const {
    return QDir(data).entryList({QString("draws.csv.") + tag + "-*"}, QDir::Files);
  }
  // Returns false when no box is open or the box lacks that button, so an ASSERT_TRUE around it
  // also proves the button was there. Settle runs after the click, before the caller looks at the
  // results; fetch a box again with OpenBox rather than keep a pointer from before the answer.
  bool Answer(QMessageBox::StandardButton which) {
    QMessageBox* box = OpenBox();
    if (!box || !box->button(which)) return false;
    box->button(which)->click();
    Settle();
    return true;
  }
};

TEST(HistoryMenu, SitsLeftOfAnalysesAndAboutAndIsGreyWhileAScreenIsOpen) {
  AppFixture f;
  const std::vector<int> ids = f.Main().MenuItemIds();
  ASSERT_GE(ids.size(), 8u);
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 8),
            (std::vector<int>{cmd::ImportHistory, cmd::ExportHistory, cmd::UseBuiltInHistory, cmd::OpenRandomnessCheck,
                              cmd::OpenTicketCheck, cmd::OpenPairs, cmd::OpenDrawShapes, cmd::About}));
  for (int id : {cmd::ImportHistory, cmd::ExportHistory, cmd::UseBuiltInHistory})
    EXPECT_TRUE(f.Main().IsMenuItemEnabled(id));
  ASSERT_TRUE(f.Press(cmd::OpenPatterns));
  for (int id : {cmd::ImportHistory, cmd::ExportHistory, cmd::UseBuiltInHistory})
    EXPECT_FALSE(f.Main().IsMenuItemEnabled(id)) << id;
  ASSERT_TRUE(f.Press(cmd::Exit));
  for (int id : {cmd::ImportHistory, cmd::ExportHistory, cmd::UseBuiltInHistory})
    EXPECT_TRUE(f.Main().IsMenuItemEnabled(id)) << id;
}

TEST(HistoryMenu, ImportShowsTheSummaryAndChangesNothingBeforeOk) {
  HistoryFixture f;
  // The draws are a week apart: 300 draws span 299 weeks, or 2093 days, which leads from June 12,
  // 1982 to the March 5, 1988 expected below.
  const std::string weekly = DistinctDatedCsv(300);
  f.answer = f.File("weekly.csv", weekly).toStdString();

  // Cancelled: nothing on disk, the built-in history still in use.
  ASSERT_TRUE(f.Choose(cmd::ImportHistory));
  EXPECT_EQ(f.asked, std::vector<bool>{false});
  QMessageBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle().toStdString(), "Import Draw History");
  // The day is padded to two columns in this long form, hence the two spaces in "March  5". The
  // line under the emblem uses a short form without weekday or padding.
  EXPECT_EQ(box->text().toStdString(),
            "weekly.csv\n\nLayout: Tidewell's own, with dates\nDraws: 300\nFirst draw: Saturday June 12, 1982\n"
            "Last draw: Saturday March  5, 1988\nSkipped: none\n\nOK makes this the draw history of every screen. "
            "The history in use is kept beside draws.csv as draws.csv.before-import-<date and time>.");
  ASSERT_TRUE(f.Answer(QMessageBox::Cancel));
  // 513 is the number of built-in draws, so this shows that the store was not touched while the
  // box was open.
  EXPECT_EQ(f.state.store.TotalDraws(), 513);
  EXPECT_FALSE(QFile::exists(f.data + "/draws.csv"));
  EXPECT_TRUE(f.Kept("before-import").isEmpty());

  // OK: the built-in history kept, the file saved, every screen on the new draws.
  ASSERT_TRUE(f.Choose(cmd::ImportHistory));
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));
  EXPECT_EQ(OpenBox(), nullptr);
  EXPECT_EQ(f.state.store.TotalDraws(), 300);
  EXPECT_EQ(Read(f.data + "/draws.csv"), weekly);
  // Asserted before front() is called, which is undefined on an empty list. It also shows that the
  // cancelled import left no copy of its own.
  ASSERT_EQ(f.Kept("before-import").size(), 1);
  // No draws.csv existed before this import, so the kept copy can't be a renamed file: it has to
  // hold the built-in draws written out as CSV.
  EXPECT_EQ(Read(f.data + "/" + f.Kept("before-import").front()), WriteHistoryCsv(EmbeddedStore()));
  // Looks past the store: the picker's date text must come from the first imported draw.
  ASSERT_TRUE(f.Press(cmd::OpenTrendPicker));
  EXPECT_EQ(f.state.PickedDateText, "Saturday June 12, 1982");
}

// The line under the emblem, centred on it (x 320), in Navy, and nothing else in its band.
bool ShowsLineUnderEmblem(const AnalyzerWindow& main, const std::string& line) {
  QImage probe = NewSurface();
  RasterCanvas dc(probe);
  const int width = dc.TextWidth(line.data(), static_cast<int>(line.size()));
  const int x = 320 - width / 2;
  if (!testing::ShowsText(main.Surface(), x, 176, line, Navy)) return false;
  // Checks the band from y 174 to 193 and x 10 to 627. Outside the text's own rectangle each pixel
  // must be the background grey, which is what catches the ends of a longer line drawn there
  // earlier.
  for (int y = 174; y < 194; ++y)
    for (int px = 10; px < 628; ++px)
      if ((px < x || px >= x + width || y < 176 || y >= 176 + dc.TextHeight()) &&
          PixelOf(main.Surface(), px, y) != LightGrey)
        return false;
  return true;
}

TEST(HistoryMenu, TheMainWindowAndAboutSayWhatTheDrawsAre) {
  HistoryFixture f;
  f.Settle();
  EXPECT_TRUE(ShowsLineUnderEmblem(f.Main(), "Built-in sample draws, not an official record"));
  f.answer = f.File("weekly.csv", DistinctDatedCsv(300)).toStdString();
  ASSERT_TRUE(f.Choose(cmd::ImportHistory));
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));
  // The shorter line leaves nothing of the longer one.
  EXPECT_TRUE(ShowsLineUnderEmblem(f.Main(), "300 draws, June 12, 1982 to March 5, 1988"));

  ASSERT_TRUE(f.Choose(cmd::About));
  QDialog* about = nullptr;
  // QMessageBox is a QDialog too, so this search finds the About window only because the import
  // box has been answered by now.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) about = d;
  ASSERT_NE(about, nullptr);
  std::vector<std::string> texts;
  // Line breaks become spaces so that a label broken over several lines still equals the one-line
  // text searched for. The search compares whole labels, not parts of them.
  for (const QLabel* l : about->findChildren<QLabel*>())
    if (!l->text().isEmpty()) texts.push_back(QString(l->text()).replace('\n', ' ').toStdString());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "300 draws, June 12, 1982 to March 5, 1988"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Built-in sample draws, not an official record"), texts.end());
  about->close();
  f.Settle();

  ASSERT_TRUE(f.Choose(cmd::UseBuiltInHistory));
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));
  EXPECT_TRUE(ShowsLineUnderEmblem(f.Main(), "Built-in sample draws, not an official record"));
}

TEST(HistoryMenu, ARefusedFileIsReportedAndNothingChanges) {
  HistoryFixture f;
  // One draw under the minimum of 208, so this pins the boundary itself.
  f.answer = f.File("short.csv", DistinctDatedCsv(207)).toStdString();
  ASSERT_TRUE(f.Choose(cmd::ImportHistory));
  QMessageBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  // The refusal gives the file's full path, while the summary of an accepted file shows just its
  // name.
  EXPECT_EQ(box->text().toStdString(),
            "The file was not imported: " + *f.answer + ": 207 draws, at least 208 needed.\n\nNothing was changed.");
  EXPECT_EQ(box->button(QMessageBox::Cancel), nullptr) << "a refusal only tells";
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));
  EXPECT_EQ(f.state.store.TotalDraws(), 513);
  EXPECT_FALSE(QFile::exists(f.data + "/draws.csv"));

  // A cancelled chooser does nothing at all.
  f.answer.reset();
  ASSERT_TRUE(f.Choose(cmd::ImportHistory));
  EXPECT_EQ(OpenBox(), nullptr);
}

TEST(HistoryMenu, ExportWritesTheHistoryInUseAndBuiltInComesBack) {
  HistoryFixture f;
  const std::string weekly = DistinctDatedCsv(300);
  f.answer = f.File("weekly.csv", weekly).toStdString();
  ASSERT_TRUE(f.Choose(cmd::ImportHistory));
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));

  f.answer = (f.temp.path() + "/exported.csv").toStdString();
  ASSERT_TRUE(f.Choose(cmd::ExportHistory));
  EXPECT_EQ(f.asked.back(), true);
  EXPECT_EQ(Read(f.temp.path() + "/exported.csv"), weekly);
  // It says where it wrote and how many draws.
  QMessageBox* notice = OpenBox();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->icon(), QMessageBox::Information);
  EXPECT_EQ(notice->text(), "300 draws, Saturday June 12, 1982 to Saturday March  5, 1988, written to " +
                                f.temp.path() + "/exported.csv.");
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));

  ASSERT_TRUE(f.Choose(cmd::UseBuiltInHistory));
  QMessageBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text().toStdString(),
            "The built-in sample draws (513 draws, Wednesday January 29, 1992 to Wednesday December 25, 1996) become "
            "the draw history of every screen.\n\nThe history in use (300 draws, Saturday June 12, 1982 to Saturday "
            "March  5, 1988) is kept beside draws.csv as draws.csv.before-builtin-<date and time>.");
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));
  EXPECT_EQ(f.state.store.DrawHistory(), EmbeddedStore().DrawHistory());
  EXPECT_EQ(Read(f.data + "/draws.csv"), WriteHistoryCsv(EmbeddedStore()));
  ASSERT_EQ(f.Kept("before-builtin").size(), 1);
  EXPECT_EQ(Read(f.data + "/" + f.Kept("before-builtin").front()), weekly);
}

// A file dropped on the main window goes the way of the menu's Import; on a screen it is refused.
TEST(HistoryMenu, AFileDroppedOnTheMainWindowIsImported) {
  HistoryFixture f;
  const QString path = f.File("dropped.csv", DistinctDatedCsv(250));
  QMimeData mime;
  // The events below hold a pointer to this object and do not own it, so it has to outlive them.
  mime.setUrls({QUrl::fromLocalFile(path)});
  QWidget* main = f.Main().Widget();
  const QPoint at(300, 200);

  // A file manager offers a copy or a move and proposes the move (as Shift asks); the file
  // is taken as a copy, so it stays where it was.
  const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, copyOrMove, &mime, Qt::LeftButton, Qt::ShiftModifier);
  // Guards the premise: if the event proposed a copy already, the checks for CopyAction below
  // would pass without the window having changed anything.
  ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
  QApplication::sendEvent(main, &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
  QDragMoveEvent move(at, copyOrMove, &mime, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(main, &move);
  EXPECT_TRUE(move.isAccepted());
  EXPECT_EQ(move.dropAction(), Qt::CopyAction);
  QDropEvent drop(at, copyOrMove, &mime, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(main, &drop);
  EXPECT_TRUE(drop.isAccepted());
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
  f.Settle();
  QMessageBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  // Character 10 is the line break, so this takes the first line of the summary, the file's name.
  EXPECT_EQ(box->text().section(QChar(10), 0, 0).toStdString(), "dropped.csv");
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));
  EXPECT_EQ(f.state.store.TotalDraws(), 250);

  // A source that only lets its file be moved, two files, or a screen open, and the drop
  // is not taken.
  QDragEnterEvent enterMoveOnly(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main, &enterMoveOnly);
  EXPECT_FALSE(enterMoveOnly.isAccepted());
  QMimeData two;
  // The same valid file twice, so it can only be the number of files that gets the drop refused.
  two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
  QDragEnterEvent enterTwo(at, Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main, &enterTwo);
  EXPECT_FALSE(enterTwo.isAccepted());
  ASSERT_TRUE(f.Press(cmd::OpenPatterns));
  QDragEnterEvent enterCovered(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main, &enterCovered);
  EXPECT_FALSE(enterCovered.isAccepted());
  // Sent although the enter event was refused, so the drop handler has to turn it down by itself;
  // the missing box afterwards shows that no import began.
  QDropEvent dropCovered(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main, &dropCovered);
  f.Settle();
  EXPECT_EQ(OpenBox(), nullptr);
}

// A dropped file whose name is no UTF-8 is taken by the bytes its URL carries, as the
// command line takes such a name; a name with a space and a per cent sign reaches it too.
TEST(HistoryMenu, ADroppedFileIsFoundByTheBytesOfItsName) {
  HistoryFixture f;
  for (const std::string& name : {std::string("caf\xe9 draws.csv"), std::string("\xff\xfe%41 50%.csv")}) {
    SCOPED_TRACE(name);
    const std::string path = f.temp.path().toStdString() + "/" + name;
    {
      const std::string text = DistinctDatedCsv(260);
      std::FILE* out = std::fopen(path.c_str(), "wb");
      ASSERT_NE(out, nullptr);
      ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), out), text.size());
      std::fclose(out);
    }
    // What a file manager puts on the drag: the path's bytes, per cent encoded.
    QMimeData mime;
    mime.setData("text/uri-list", "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n");
    ASSERT_EQ(mime.urls().size(), 1);
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.Main().Widget(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPoint(300, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.Main().Widget(), &drop);
    f.Settle();
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("Draws: 260")) << box->text().toStdString();
    ASSERT_TRUE(f.Answer(QMessageBox::Cancel));
    unlink(path.c_str());  // a name QTemporaryDir could not remove
  }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// A file handed to the program from outside (its command line, a second start) is offered
// as a drop is on the main menu; while a screen is open it is refused over that screen.
TEST(HistoryMenu, AFileFromOutsideIsOfferedOnTheMainMenuAndRefusedOverAScreen) {
  HistoryFixture f;
  const std::string path = f.File("handed.csv", DistinctDatedCsv(300)).toStdString();

  OfferImport(*f.app->MainWindow(), path);
  QMessageBox* offer = OpenBox();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->windowTitle().toStdString(), "Import Draw History");
  EXPECT_NE(offer->text().toStdString().find("Draws: 300"), std::string::npos) << offer->text().toStdString();
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));
  EXPECT_EQ(f.state.store.TotalDraws(), 300);

  ASSERT_TRUE(f.Press(cmd::OpenFrequencyAnalyzer));
  OfferImport(*f.app->MainWindow(), f.File("other.csv", DistinctDatedCsv(400)).toStdString());
  QMessageBox* refusal = OpenBox();
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->parentWidget(), f.Top().Widget()) << "the refusal stands over the open screen";
  EXPECT_EQ(refusal->button(QMessageBox::Cancel), nullptr) << "a refusal only tells";
  EXPECT_EQ(refusal->text().toStdString(),
            "other.csv was not imported: a draw history is imported on the main menu. Exit the open screens, then "
            "open the file again.\n\nNothing was changed.");
  ASSERT_TRUE(f.Answer(QMessageBox::Ok));
  EXPECT_EQ(f.state.store.TotalDraws(), 300);
  EXPECT_EQ(f.state.ScreenState, 1);
}

}  // namespace
}  // namespace tw

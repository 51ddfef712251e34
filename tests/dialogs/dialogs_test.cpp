// The About box and the help dialogs: every command opens its dialog over the window
// that received it, with its caption and texts; OK, Escape and closing end it and
// change nothing; the owner takes no input meanwhile; every text fits its rectangle.
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTextLayout>
#include <QWindow>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screens.h"
#include "dialogs/help_dialogs.h"
#include "draw/system_font.h"
#include "resources/command_ids.h"
#include "resources/images.h"
#include "support/app_fixture.h"
#include "support/dialog_parts.h"

namespace tw {
namespace {

using platform::ControlKind;
using platform::DialogTemplate;

using testing::OpenDialog;

// Lets a finished dialog go away.
void Flush() {
  QCoreApplication::processEvents();
  // processEvents leaves deferred deletions pending, so they are delivered here by name.
  // DialogEnding relies on this: it expects its QPointer to be null right after the call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Only direct children with text count, which leaves out the icon's label. The children come in
// creation order, and the tests use that order to pair labels with template controls.
std::vector<QLabel*> TextLabels(const QDialog& dlg) {
  std::vector<QLabel*> out;
  for (QLabel* l : dlg.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (!l->text().isEmpty()) out.push_back(l);
  return out;
}

// Converting to one format first makes the pixel values comparable. Alpha is part of the value, so
// a transparent pixel counts apart from an opaque one of the same colour.
int CountColours(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> seen;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) seen.insert(rgb.pixel(x, y));
  return static_cast<int>(seen.size());
}

// This text and the three after it are named because two rows of kHelpCases use each: one for the
// main window's menu and one for the screen's own.
const char* const kRandomnessHelpFirst =
    "Every number has the same chance in every draw. A number that has not come up for a while is no more likely "
    "to come up next: the draw has no memory.";
const char* const kPairsHelpFirst =
    "Every pair of numbers has the same chance to come up together in a draw. A pair that came up often is no more "
    "likely to come up again: the draw has no memory.";
const char* const kShapesHelpFirst =
    "The shape of a draw: how many of its six regular numbers are odd, how many are low (1 to 24), their sum, "
    "whether two are next to each other, and how many came up in the draw before.";
const char* const kTicketHelpFirst =
    "Pick six numbers on the grid with the left mouse button, or with the arrow keys and Space; pick a number again "
    "to take it back. 'Random Ticket' picks six at random, 'Clear Ticket' takes all back.";

// One row is one test: the way to the owner window, the command chosen there and what its dialog
// must show.
struct HelpCase {
  int command;
  std::vector<int> presses;  // buttons that lead to the window whose menu has the command
  // Serves as the template's name, the dialog's object name and the key into kFrames.
  const char* resource;
  const char* caption;
  // The number of labels with text, so neither the icon nor the OK button counts.
  std::size_t texts;
  const char* firstText;
};

// Test names must be unique and may hold no punctuation. The presses keep rows with the same
// command apart: 109 gives "Command109" from the main window and "Command109After1000" from the
// screen. Command 1132 becomes "Command1132After1004After1020".
std::string NameOf(const HelpCase& c) {
  std::string name = "Command" + std::to_string(c.command);
  for (int id : c.presses) name += "After" + std::to_string(id);
  return name;
}
// GoogleTest finds this by its argument type and uses it in failure messages instead of dumping
// the bytes of the row.
void PrintTo(const HelpCase& c, std::ostream* os) { *os << "command " << c.command << " (" << c.resource << ")"; }

// A new dialog needs a row here and a frame in kFrames, or its test stops at the frame lookup. Its
// id also belongs in the two lists of ids in the tests below.
const HelpCase kHelpCases[] = {
    {12, {}, "ABOUT", "About ", 4, "Tidewell 'Lotto 6/49' Analyzer"},
    {109,
     {},
     "DIALOG_1",
     "Frequency Analyses Help",
     9,
     "Analyze how many Times Numbers were drawn during Indicated Period of Time."},
    {110,
     {},
     "DIALOG_2",
     "Regression Analyses Help",
     8,
     "Analyze Frequency and Regression of Drawings during Indicated Period of Time."},
    {111,
     {},
     "DIALOG_3",
     "Conjunction Analyses Help",
     10,
     "Analyze how many Times Numbers were drawn with Particular Number during Indicated Period of Time."},
    {112,
     {},
     "DIALOG_4",
     "'OVERDUE' Chart Analyses Help",
     3,
     "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if there is a Tendency "
     "for the Frequencies to become 'Equal'."},
    {113,
     {},
     "DIALOG_5",
     "Frequency Chart Help",
     2,
     "Analyze Number of Times Numbers were drawn from Wednesday January 29, 1992 (Day One for Tidewell Lotto "
     "6/49) to Selected Date."},
    {114, {}, "DIALOG_6", "'PATTERNS' Analyses Help", 4, "Analyze 'Patterns' composed from Past Two Year Draws."},
    {115,
     {},
     "DIALOG_7",
     "Enter New or Change Old Data Help",
     2,
     "Entering Numbers of New Draw or Changing Number(s) of Old Data."},
    {116,
     {},
     "DIALOG_8",
     "Archives and Trend Graph Help",
     2,
     "Analyze Frequency Trend Graph of Number Drawing from Selected Date."},
    {117,
     {},
     "DIALOG_9",
     "Skipping Habit Table Help",
     11,
     "Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of Time."},
    {118, {}, "DIALOG_0", "Random Number Generator Help", 2, "Generate a Set of 6 Random Numbers."},
    {1131,
     {1004},
     "DIALOG_5A",
     "Frequency Chart - Select Date Help",
     6,
     "Analyze Number of Times Numbers were drawn from Wednesday January 29, 1992 (Day One for Tidewell Lotto "
     "6/49) to Selected Date."},
    {1132,
     {1004, 1020},
     "DIALOG_5B",
     "Frequency Chart Help",
     2,
     "Analyze Number of Times Numbers were drawn from Wednesday January 29, 1992 (Day One for Tidewell Lotto "
     "6/49) to Selected Date."},
    {1151,
     {1006},
     "DIALOG_7A",
     "Enter New or Change Old Data - Select Date Help",
     5,
     "Enter New or Change Old Number(s) (up to 208 Draws Back)."},
    {1152,
     {1006, 1020},
     "DIALOG_7B",
     "Enter New or Change Old Data Help",
     5,
     "Enter New or Change Old Numbers for Selected Date."},
    {1161,
     {1007},
     "DIALOG_8A",
     "Archives and Trend Graph - Select Date Help",
     6,
     "Analyze Frequency Trend of Numbers Drawing from Selected Date."},
    {1162,
     {1007, 1020},
     "DIALOG_8B",
     "Trend Graph Help",
     4,
     "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."},
    // A screen's own help item opens the same dialog as the main window's.
    {109,
     {1000},
     "DIALOG_1",
     "Frequency Analyses Help",
     9,
     "Analyze how many Times Numbers were drawn during Indicated Period of Time."},
    {117,
     {1008},
     "DIALOG_9",
     "Skipping Habit Table Help",
     11,
     "Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of Time."},
    {118, {1009}, "DIALOG_0", "Random Number Generator Help", 2, "Generate a Set of 6 Random Numbers."},
    {119, {}, "DIALOG_R", "Randomness Check Help", 6, kRandomnessHelpFirst},
    {119, {1171}, "DIALOG_R", "Randomness Check Help", 6, kRandomnessHelpFirst},
    {121, {}, "DIALOG_P", "Pairs Help", 5, kPairsHelpFirst},
    {121, {1173}, "DIALOG_P", "Pairs Help", 5, kPairsHelpFirst},
    {122, {}, "DIALOG_S", "Draw Shapes Help", 5, kShapesHelpFirst},
    {122, {1174}, "DIALOG_S", "Draw Shapes Help", 5, kShapesHelpFirst},
    {120,
     {},
     "DIALOG_K",
     "Keyboard Help",
     8,
     "Menus: F10, or Alt pressed alone, opens the menu bar. The arrows move through it, Enter chooses an item and "
     "Escape closes it."},
    {123, {}, "DIALOG_T", "Ticket Check Help", 6, kTicketHelpFirst},
    {123, {1172}, "DIALOG_T", "Ticket Check Help", 6, kTicketHelpFirst},
};

// Where each dialog stands and how big it is, and where its OK button is, in dialog units.
struct DialogFrame {
  // x and y count from the owner's client area, okX and okY from the dialog's own corner. The
  // button's size is not stored, as the test expects 40 by 18 units for every dialog.
  int x, y, width, height, okX, okY;
};
// Keyed by resource, so rows of kHelpCases that open the same dialog from different windows share
// one entry and must find it in the same place relative to their owner.
const std::map<std::string, DialogFrame> kFrames = {
    {"ABOUT", {81, 14, 153, 145, 56, 121}},     {"DIALOG_1", {70, 14, 182, 128, 69, 106}},
    {"DIALOG_2", {22, 14, 274, 169, 117, 148}}, {"DIALOG_3", {68, 14, 182, 151, 71, 130}},
    {"DIALOG_4", {67, 14, 186, 113, 73, 91}},   {"DIALOG_5", {67, 14, 187, 67, 73, 46}},
    {"DIALOG_5A", {65, 14, 191, 164, 75, 144}}, {"DIALOG_5B", {80, 14, 163, 71, 61, 52}},
    {"DIALOG_6", {63, 14, 197, 114, 78, 93}},   {"DIALOG_7", {95, 14, 132, 74, 46, 54}},
    {"DIALOG_7A", {57, 14, 207, 112, 83, 92}},  {"DIALOG_7B", {19, 14, 280, 150, 120, 130}},
    {"DIALOG_8", {86, 14, 149, 63, 54, 42}},    {"DIALOG_8A", {65, 14, 190, 151, 75, 130}},
    {"DIALOG_8B", {76, 14, 169, 124, 64, 104}}, {"DIALOG_9", {61, 14, 199, 138, 79, 118}},
    {"DIALOG_0", {79, 14, 163, 61, 61, 38}},    {"DIALOG_R", {20, 14, 300, 205, 130, 183}},
    {"DIALOG_P", {55, 14, 210, 203, 85, 179}},  {"DIALOG_S", {55, 14, 210, 205, 85, 181}},
    {"DIALOG_K", {55, 14, 210, 234, 85, 210}},  {"DIALOG_T", {20, 14, 300, 192, 130, 170}},
};

// Needs no members: each test builds its own AppFixture, so no window or state carries over from
// one row to the next.
class HelpCommand : public ::testing::TestWithParam<HelpCase> {};

// Walks to the owner window, chooses the command and compares the dialog with three sources: the
// row, the template it is built from and kFrames. The frames are kept apart from the template, so
// a changed template position or size is noticed here.
TEST_P(HelpCommand, OpensItsDialogOverTheWindowThatChoseIt) {
  const HelpCase& c = GetParam();
  testing::AppFixture f;
  // A button is tried first and a menu item only if there is none to press, so a row need not say
  // which of the two opens the screen. A failed step ends the test, since the command would
  // otherwise go to the wrong window.
  for (int id : c.presses) ASSERT_TRUE(f.Press(id) || f.Choose(id)) << "button or menu item " << id;
  // Taken before the command is chosen: this is the window that must become the dialog's parent.
  AnalyzerWindow& owner = f.Top();
  ASSERT_TRUE(f.Choose(c.command));

  QDialog* dlg = OpenDialog();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->objectName().toStdString(), c.resource);
  EXPECT_EQ(dlg->windowTitle().toStdString(), c.caption);
  EXPECT_EQ(dlg->parentWidget(), owner.Widget());

  const std::vector<QLabel*> labels = TextLabels(*dlg);
  // Ends the test on a wrong count, because front() on an empty list would be undefined.
  ASSERT_EQ(labels.size(), c.texts);
  EXPECT_EQ(labels.front()->text().toStdString(), c.firstText);

  // Every control of the template is there, at its rectangle, in creation order.
  const DialogTemplate* t = FindDialogTemplate(c.resource);
  ASSERT_NE(t, nullptr);
  // Counts text controls only, so the labels stay in step while other kinds are passed over. In a
  // template of text, icon, text, the third control is compared with labels[1].
  std::size_t next = 0;
  for (const auto& ctl : t->controls) {
    if (ctl.kind != ControlKind::Text && ctl.kind != ControlKind::CentredText) continue;
    // Guards the index below, should the template have more texts than the dialog has labels.
    ASSERT_LT(next, labels.size());
    const QLabel* l = labels[next++];
    EXPECT_EQ(l->text().toStdString(), ctl.text);
    // Position and size are converted to pixels separately, so width is the conversion of the
    // width itself and not the difference of two converted edges. With rounding the two can differ
    // by a pixel.
    EXPECT_EQ(l->geometry(), QRect(platform::DialogUnitsX(ctl.x), platform::DialogUnitsY(ctl.y),
                                   platform::DialogUnitsX(ctl.width), platform::DialogUnitsY(ctl.height)))
        << ctl.text;
    EXPECT_TRUE(l->wordWrap());
    // The mask drops the vertical part of the alignment, which the template does not decide here.
    EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask,
              ctl.kind == ControlKind::CentredText ? Qt::AlignHCenter : Qt::AlignLeft);
  }
  const auto buttons = dlg->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons.front()->text(), "OK");
  const auto frame = kFrames.find(c.resource);
  ASSERT_NE(frame, kFrames.end());
  const DialogFrame& d = frame->second;
  // The expected place comes from kFrames and the size from the fixed 40 by 18 units, both
  // independent of the template.
  EXPECT_EQ(buttons.front()->geometry(), QRect(platform::DialogUnitsX(d.okX), platform::DialogUnitsY(d.okY),
                                               platform::DialogUnitsX(40), platform::DialogUnitsY(18)));

  // Placed in dialog units from the owner's client area, sized in dialog units.
  EXPECT_EQ(dlg->size(), QSize(platform::DialogUnitsX(d.width), platform::DialogUnitsY(d.height)));
  // A dialog is a window of its own, so pos() is in screen coordinates and the expected point has
  // to be mapped there from the owner's client area.
  EXPECT_EQ(dlg->pos(),
            owner.ClientWidget()->mapToGlobal(QPoint(platform::DialogUnitsX(d.x), platform::DialogUnitsY(d.y))));
  // The dialog must be gone before the fixture that owns its parent window is destroyed.
  dlg->close();
  Flush();
}

INSTANTIATE_TEST_SUITE_P(AllCommands, HelpCommand, ::testing::ValuesIn(kHelpCases),
                         [](const auto& tested) { return NameOf(tested.param); });

// Checks the lookup by id from both sides: the 22 help commands each have a dialog, and ids that
// are not help commands have none.
TEST(HelpCommands, EveryHelpItemOfEveryMenuHasADialog) {
  // The help commands of the menus all lead somewhere; other ids lead nowhere.
  for (int id : {12,  109, 110, 111, 112, 113,  114,  115,  116,  117,  118,
                 119, 120, 121, 122, 123, 1131, 1132, 1151, 1152, 1161, 1162}) {
    EXPECT_NE(ProgramScreens().DialogFor(id), nullptr) << id;
  }
  testing::AppFixture f;
  // Many of these sit right beside valid ids, such as 11 and 13 around 12, or 1130 and 1133 around
  // 1131 and 1132, so a lookup by range would be caught. Others, such as 1000 and 1171, open
  // screens and not help.
  for (int id : {0, 11, 13, 101, 108, 124, 1000, 1171, 1172, 1013, 1130, 1133, 1153, 1163, 11115}) {
    EXPECT_EQ(ProgramScreens().DialogFor(id), nullptr) << id;
    EXPECT_EQ(RunHelpCommand(f.Main(), id), nullptr) << id;
  }
  // None of the refused ids may have left a dialog open.
  EXPECT_EQ(OpenDialog(), nullptr);
  // Template names must match whole and in case: "DIALOG_1" exists, but neither a longer name that
  // starts with it nor its lower-case form may find it.
  EXPECT_EQ(FindDialogTemplate("DIALOG_10"), nullptr);
  EXPECT_EQ(FindDialogTemplate("dialog_1"), nullptr);
}

TEST(AboutBox, ShowsTheIconAndTheBlackFrame) {
  testing::AppFixture f;
  ASSERT_TRUE(f.Choose(cmd::About));
  QDialog* dlg = OpenDialog();
  ASSERT_NE(dlg, nullptr);

  const QLabel* icon = testing::IconLabel(*dlg);
  ASSERT_NE(icon, nullptr);
  const QPixmap pm = icon->pixmap();
  ASSERT_FALSE(pm.isNull());
  EXPECT_EQ(pm.size(), QSize(32, 32));
  EXPECT_EQ(icon->pos(), QPoint(platform::DialogUnitsX(68), platform::DialogUnitsY(40)));
  // Both pictures go to the same format without alpha, so the comparison is about the colours and
  // not about how each pixmap is stored.
  EXPECT_EQ(pm.toImage().convertToFormat(QImage::Format_RGB32),
            ProgramIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32));

  const auto frames = dlg->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
  const QFrame* frame = nullptr;
  // QLabel derives from QFrame, so labels turn up in this list too and have to be excluded before
  // the shape is compared.
  for (const QFrame* fr : frames)
    if (!qobject_cast<const QLabel*>(fr) && fr->frameShape() == QFrame::Box) frame = fr;
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->geometry(), QRect(platform::DialogUnitsX(8), platform::DialogUnitsY(8), platform::DialogUnitsX(136),
                                     platform::DialogUnitsY(106)));
  EXPECT_EQ(frame->lineWidth(), 1);
  EXPECT_EQ(frame->frameShadow(), QFrame::Plain);
  // The frame's outline is drawn black.
  const QImage shot = dlg->grab().toImage();
  // The middle of the top edge, well away from the corners. grab() draws the dialog in its own
  // coordinates, so the frame's geometry can be used on the picture unchanged.
  const QPoint corner = frame->geometry().topLeft() + QPoint(frame->width() / 2, 0);
  EXPECT_EQ(QColor(shot.pixel(corner)), QColor(Qt::black));
  dlg->close();
  Flush();
}

// The name this machine's system gives itself (PRETTY_NAME of os-release), read here
// without Qt's help.
std::string OsReleasePrettyName() {
  // The second path is the standard fallback: it is read only when the first file is absent or has
  // no such line.
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
      // 12 is the length of "PRETTY_NAME=".
      std::string value = line.substr(12);
      // The value may be quoted or bare: "Some Linux" in quotes loses its first and last
      // character. The size check keeps a lone quote from being cut as if it were a pair.
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);
      return value;
    }
  }
  return {};
}

// The version the project declares: `project(Tidewell VERSION x.y ...)` in CMakeLists.txt.
std::string ProjectVersion() {
  // Read from the source tree while the test runs, so the expected version follows the project
  // file and needs no change here when it is raised.
  std::ifstream in(TW_SOURCE_DIR "/CMakeLists.txt");
  const std::regex project(R"(^project\(Tidewell VERSION ([0-9.]+))");
  std::smatch m;
  // The expression is tied to the start of a line, so an indented or commented-out call does not
  // match. The returned group is copied into a string while `line` still exists.
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, m, project)) return m[1];
  return {};
}

TEST(AboutBox, NamesTheSystemItRunsOnAndTheVersion) {
  const std::string system = OsReleasePrettyName();
  const std::string version = ProjectVersion();
  // Both values go into the expected texts below. Stopping here names the real cause instead of
  // showing a confusing difference between lists.
  ASSERT_FALSE(system.empty()) << "no os-release on this machine";
  ASSERT_FALSE(version.empty());
  testing::AppFixture f;
  ASSERT_TRUE(f.Choose(cmd::About));
  QDialog* dlg = OpenDialog();
  ASSERT_NE(dlg, nullptr);
  std::vector<std::string> texts;
  // As read: a line break is a blank.
  for (const QLabel* l : TextLabels(*dlg)) texts.push_back(QString(l->text()).replace('\n', ' ').toStdString());
  // Comparing whole lists checks the number of texts and their order as well as their wording.
  EXPECT_EQ(texts, (std::vector<std::string>{"Tidewell 'Lotto 6/49' Analyzer", "for " + system, "Version " + version,
                                             "Built-in sample draws, not an official record"}));
  for (const std::string& t : texts) EXPECT_EQ(t.find("Windows"), std::string::npos) << t;
  dlg->close();
  Flush();
}

// The lines a word-wrapped label shows, as the toolkit lays its text out in its width.
QStringList ShownLines(const QLabel& label) {
  QString text = label.text();
  // QTextLayout does not break at a newline but does at a line separator. The swap is one
  // character for one, so positions in the layout still fit `text`.
  text.replace('\n', QChar::LineSeparator);
  QTextLayout layout(text, label.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  // Each line needs its width before the next is created, because the next starts where the
  // previous one ended.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    line.setLineWidth(label.contentsRect().width());
  layout.endLayout();
  QStringList lines;
  for (int i = 0; i < layout.lineCount(); ++i) {
    QString shown = text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    shown.remove(QChar::LineSeparator);
    // Drops the blank left at the end of a wrapped line, so that joining the lines with single
    // blanks gives the original text back.
    lines.push_back(shown.trimmed());
  }
  return lines;
}

// The history line in the About box, whatever it says: its lines break between words and
// never inside a date, and nothing drawn comes near the black frame.
TEST(AboutBox, BreaksTheHistoryLineBetweenWordsNeverInADateAndKeepsClearOfTheFrame) {
  // The weekday is optional, and several blanks may stand before the day. In "3828 draws, June 12,
  // 1982 to September 26, 2020" it finds two dates.
  const std::regex date(
      R"(((Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday) )?(January|February|March|April|May|June|July|August|September|October|November|December) +\d{1,2}, \d{4})");
  testing::AppFixture f;
  // The lines range from short to long, with and without dates. The counts in the last one, 512
  // and 32255, add up to the 32767 of the line before it.
  for (const std::string line :
       {"Built-in sample draws, not an official record", "513 built-in sample draws and 1 of your own",
        "3828 draws, June 12, 1982 to September 26, 2020", "32767 draws, September 29, 1982 to September 29, 2610",
        "512 built-in sample draws and 32255 of your own"}) {
    // The line is handed in directly, so the test does not need a history that would produce it.
    // The label that shows it is the last one with text.
    QDialog* dlg = RunHelpCommand(f.Main(), cmd::About, line);
    ASSERT_NE(dlg, nullptr);
    const QLabel* label = TextLabels(*dlg).back();
    const QStringList lines = ShownLines(*label);
    // Holds only if no text is lost and no word is split: a break inside a word would put an extra
    // blank into the joined string.
    EXPECT_EQ(lines.join(' ').toStdString(), line);
    EXPECT_LE(lines.size(), 2) << line;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), date); it != std::sregex_iterator(); ++it) {
      bool whole = false;
      // A date is whole when one single line contains all of it; "September" at the end of one
      // line and "26, 2020" on the next would fail.
      for (const QString& l : lines) whole = whole || l.toStdString().find(it->str()) != std::string::npos;
      EXPECT_TRUE(whole) << "\"" << it->str() << "\" broken in " << label->text().toStdString();
    }

    // Within the frame, a band of 4 pixels along its line shows the dialog's background only.
    const QFrame* frame = nullptr;
    for (const QFrame* fr : dlg->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
      if (!qobject_cast<const QLabel*>(fr) && fr->frameShape() == QFrame::Box) frame = fr;
    ASSERT_NE(frame, nullptr);
    const QImage shot = dlg->grab().toImage();
    const QColor background = dlg->palette().color(QPalette::Window);
    // One pixel off each side removes the frame's own line, which would otherwise count as
    // touching.
    const QRect inside = frame->geometry().adjusted(1, 1, -1, -1);
    // The band is what lies in `inside` but not in `core`. For a frame of 100 by 50 pixels, inside
    // is 98 by 48 and core 90 by 40.
    const QRect core = inside.adjusted(4, 4, -4, -4);
    int touching = 0;
    // QRect's bottom and right are the last pixels inside it, hence the <= in both loops.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x)
        if (!core.contains(x, y) && QColor(shot.pixel(x, y)) != background) ++touching;
    EXPECT_EQ(touching, 0) << line;
    dlg->close();
    Flush();
  }
}

// The order matters: NameOf uses the value as an index into its list of words, so both must change
// together.
enum class Ending { Ok, Enter, Escape, Close };

struct EndingCase {
  Ending how;
  int command;
  std::vector<int> presses;
  int result;
};

// The presses are not part of the name, so two rows with the same ending and command would clash.
std::string NameOf(const EndingCase& c) {
  static const char* const hows[] = {"Ok", "Enter", "Escape", "Close"};
  return std::string(hows[static_cast<int>(c.how)]) + "OnCommand" + std::to_string(c.command);
}
void PrintTo(const EndingCase& c, std::ostream* os) { *os << NameOf(c); }

class DialogEnding : public ::testing::TestWithParam<EndingCase> {};

// Opens a dialog, ends it in one of four ways and checks that the result is right, the dialog is
// destroyed, and the windows and shared state are as they were.
TEST_P(DialogEnding, EndsTheDialogAndChangesNothing) {
  const EndingCase& c = GetParam();
  testing::AppFixture f;
  for (int id : c.presses) ASSERT_TRUE(f.Press(id));
  AnalyzerWindow* top = &f.Top();
  // A copy, not a reference, so it keeps the values from before the dialog while the program goes
  // on using f.state.
  const SharedState before = f.state;
  const std::size_t windows = f.app->OpenWindows().size();
  ASSERT_TRUE(f.Choose(c.command));
  // QPointer turns null when the dialog is destroyed; a plain pointer could not show that.
  QPointer<QDialog> dlg = OpenDialog();
  ASSERT_FALSE(dlg.isNull());
  // Neither Accepted (1) nor Rejected (0), so a dialog that goes away without the finished signal
  // fails the comparison.
  int result = -1;
  QObject::connect(dlg, &QDialog::finished, [&](int r) { result = r; });

  switch (c.how) {
    case Ending::Ok: dlg->findChild<QPushButton*>()->click(); break;
    case Ending::Enter:
    case Ending::Escape: {
      // Goes straight to the dialog, so the test does not depend on which widget has the keyboard
      // focus. Return is expected to accept and Escape to reject.
      QKeyEvent key(QEvent::KeyPress, c.how == Ending::Enter ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(dlg, &key);
      break;
    }
    case Ending::Close: dlg->close(); break;
  }
  // The deletion is deferred, so the checks on the pointer and on OpenDialog() make sense only
  // after this.
  Flush();
  EXPECT_TRUE(dlg.isNull()) << "the dialog is still there";
  EXPECT_EQ(OpenDialog(), nullptr);
  EXPECT_EQ(result, c.result);

  // The same window object must be on top, not merely one of the same kind.
  EXPECT_EQ(&f.Top(), top);
  EXPECT_EQ(f.app->OpenWindows().size(), windows);
  EXPECT_EQ(f.state.ScreenState, before.ScreenState);
  EXPECT_EQ(f.state.TestedNumber, before.TestedNumber);
  EXPECT_EQ(f.state.bonusMode, before.bonusMode);
  EXPECT_EQ(f.state.timePeriod, before.timePeriod);
  EXPECT_EQ(f.state.randomSet, before.randomSet);
  EXPECT_EQ(f.state.CalendarCursor, before.CalendarCursor);
  // The menu item can be chosen again at once.
  EXPECT_TRUE(top->IsMenuItemEnabled(c.command));
}

// Covers the four endings on the main window's About box, then a dialog over a screen one step
// away and one over a window two steps away. Only the button and Enter accept.
INSTANTIATE_TEST_SUITE_P(OkEscapeClose, DialogEnding,
                         ::testing::Values(EndingCase{Ending::Ok, 12, {}, QDialog::Accepted},
                                           EndingCase{Ending::Enter, 12, {}, QDialog::Accepted},
                                           EndingCase{Ending::Escape, 12, {}, QDialog::Rejected},
                                           EndingCase{Ending::Close, 12, {}, QDialog::Rejected},
                                           EndingCase{Ending::Ok, 110, {1001}, QDialog::Accepted},
                                           EndingCase{Ending::Escape, 1161, {1007}, QDialog::Rejected},
                                           EndingCase{Ending::Close, 1152, {1006, 1020}, QDialog::Rejected}),
                         [](const auto& tested) { return NameOf(tested.param); });

// A click as the window system delivers it, at client coordinates of `w`.
void ClickThroughWindowSystem(platform::Window& w, QPoint client) {
  // The events go to the native window, which finds the widget under the point itself, rather than
  // to a widget picked here. The window must have been shown, as it has no handle before that.
  QWindow* win = w.Widget()->windowHandle();
  // The client area may start below or beside other parts of the window, so its coordinates are
  // first shifted to the window's own.
  const QPoint local = w.ClientWidget()->mapTo(w.Widget(), client);
  const QPointF global = w.Widget()->mapToGlobal(QPointF(local));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(win, &press);
  // The buttons argument is the state after the event: still Left for the press, none for the
  // release.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(win, &release);
  QCoreApplication::processEvents();
}

// Clicks the same point twice, with the dialog open and after it has closed. The second click
// proves that the first one was aimed at a working button.
TEST(DialogModality, TheOwnerTakesNoInputWhileTheDialogIsOpen) {
  testing::AppFixture f;
  // Button 1000 is the target because pressing it changes ScreenState from 0 to 1, which shows
  // whether the click got through.
  const Rect r = *f.Main().ButtonRect(1000);
  const QPoint inside((r.left + r.right) / 2, (r.top + r.bottom) / 2);

  ASSERT_TRUE(f.Choose(cmd::About));
  QPointer<QDialog> dlg = OpenDialog();
  ASSERT_FALSE(dlg.isNull());
  EXPECT_TRUE(dlg->isModal());
  // Window modality blocks the owner and the windows above it in the parent chain, not the whole
  // application.
  EXPECT_EQ(dlg->windowModality(), Qt::WindowModal);
  EXPECT_EQ(dlg->parentWidget(), f.Main().Widget());

  ClickThroughWindowSystem(f.Main(), inside);
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 0) << "the owner took a click while the dialog was open";
  EXPECT_EQ(f.app->OpenWindows().size(), 1u);

  dlg->close();
  Flush();
  // The same click reaches the owner once the dialog has ended.
  ClickThroughWindowSystem(f.Main(), inside);
  f.Settle();
  // Without this the first half could pass simply because the click missed the button.
  EXPECT_EQ(f.state.ScreenState, 1);
}

// Measures each text at its label's width in the font the label really uses, so a longer wording
// or a different font that would be cut off fails here.
TEST(DialogTexts, EveryTextFitsItsRectangleInTheProgramFont) {
  testing::AppFixture f;
  int checked = 0;
  // The same 22 ids as in EveryHelpItemOfEveryMenuHasADialog; a new help command belongs in both
  // lists.
  for (int id : {12,  109, 110, 111, 112, 113,  114,  115,  116,  117,  118,
                 119, 120, 121, 122, 123, 1131, 1132, 1151, 1152, 1161, 1162}) {
    QDialog* dlg = RunHelpCommand(f.Main(), id);
    ASSERT_NE(dlg, nullptr) << id;
    for (const QLabel* l : TextLabels(*dlg)) {
      EXPECT_EQ(l->font(), SystemFont()) << l->text().toStdString();
      const QRect box = l->contentsRect();
      // The height of 100000 is only a bound too large to matter, so the result is the height the
      // wrapped text needs. A single word wider than the label cannot wrap and shows up as too
      // great a width.
      const QRect need = QFontMetrics(l->font()).boundingRect(QRect(0, 0, box.width(), 100000),
                                                              Qt::TextWordWrap | Qt::AlignLeft, l->text());
      EXPECT_LE(need.width(), box.width()) << dlg->objectName().toStdString() << ": " << l->text().toStdString();
      EXPECT_LE(need.height(), box.height()) << dlg->objectName().toStdString() << ": " << l->text().toStdString();
      ++checked;
    }
    dlg->close();
    Flush();
  }
  // Keeps the test from passing with nothing measured. By the counts in kHelpCases the 22 dialogs
  // hold 115 texts, so there is room for some to go.
  EXPECT_GT(checked, 80);
}

TEST(KeyboardHelp, NamesEveryKeyTheProgramAnswers) {
  testing::AppFixture f;
  QDialog* dlg = RunHelpCommand(f.Main(), cmd::HelpKeyboard);
  ASSERT_NE(dlg, nullptr);
  QString all;
  // The blank keeps the end of one label and the start of the next from forming a key name
  // together.
  for (const QLabel* l : TextLabels(*dlg)) all += l->text() + " ";
  // The search is case-sensitive, so "arrows" and "cursor" have to appear in lower case. A key
  // added to the program needs an entry here to be held to the help text.
  for (const char* key : {"F10", "Alt", "arrows", "Enter", "Escape", "Tab", "Space", "Shift+Space", "Ctrl+C", "Ctrl+S",
                          "Ctrl+P", "Ctrl+Shift+C", "cursor", "F1"})
    EXPECT_TRUE(all.contains(key)) << key << " missing from: " << all.toStdString();
  dlg->close();
  Flush();
}

TEST(DialogUnits, FollowTheProgramFont) {
  // A quarter of the average character width across, an eighth of the cell down.
  EXPECT_EQ(platform::DialogUnitsX(4), SystemFontAverageWidth());
  EXPECT_EQ(platform::DialogUnitsY(8), SystemFontCellHeight());
  // The large values catch rounding done too early. With an average width of 7, 400 units are 700
  // pixels, but a scale first cut from 7/4 to 1 would give 400.
  EXPECT_EQ(platform::DialogUnitsX(400), 100 * SystemFontAverageWidth());
  EXPECT_EQ(platform::DialogUnitsY(80), 10 * SystemFontCellHeight());
  EXPECT_EQ(platform::DialogUnitsX(0), 0);
  EXPECT_EQ(platform::DialogUnitsY(0), 0);
}

// The upper bound holds the pictures to a 16-colour palette; the lower one fails a blank or
// two-colour picture, which would pass the first check.
TEST(Images, EmblemAndIconAreSixteenColourPicturesOfTheirSizes) {
  const QImage emblem = LoadEmblem();
  ASSERT_FALSE(emblem.isNull());
  EXPECT_EQ(emblem.size(), QSize(204, 117));
  EXPECT_LE(CountColours(emblem), 16);
  EXPECT_GT(CountColours(emblem), 2);

  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage image = icon.pixmap(32, 32).toImage();
  EXPECT_EQ(image.size(), QSize(32, 32));
  // pixmap() can scale a larger picture down to the size asked for, so this checks that the icon
  // really offers 32 by 32.
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  EXPECT_LE(CountColours(image), 16);
  EXPECT_GT(CountColours(image), 2);
}

}  // namespace
}  // namespace tw

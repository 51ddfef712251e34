// The real program on a real X display (Xvfb) with a real window manager (openbox):
// stacking, placement, dialogs and the keyboard as the window manager sees them.
#include <QFile>
#include <QTextStream>
#include <algorithm>

#include <gtest/gtest.h>

#include "desktop/x_session.h"

namespace tw::testing {
namespace {

constexpr const char* kMain = "Tidewell 'Lotto 6/49' Analyzer";

// Motif hint bits (functions and decorations) that mean a minimise or maximise box.
constexpr long kMwmFunctionsFlag = 1, kMwmDecorationsFlag = 2;
constexpr long kMwmFuncMinimize = 8, kMwmFuncMaximize = 16;
constexpr long kMwmDecorMinimize = 32, kMwmDecorMaximize = 64;
constexpr long kMwmFuncResize = 2, kMwmFuncMove = 4, kMwmFuncClose = 32;
constexpr long kMwmDecorBorder = 2, kMwmDecorResizeH = 4, kMwmDecorTitle = 8, kMwmDecorMenu = 16;

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(x.Failure(), "");
    ASSERT_TRUE(x.StartProgram()) << x.ProgramOutput();
    main = *x.WindowNamed(kMain);
  }
  // Ended as a user ends it, the program exits cleanly (under AddressSanitizer: with
  // nothing leaked or misused on the way).
  void TearDown() override {
    if (main == 0 || HasFatalFailure()) return;
    EXPECT_EQ(x.CloseProgram(), std::optional<int>(0)) << x.ProgramOutput();
  }

  // Waits for a window with this caption to be managed, shown and active.
  XWindow AwaitActive(const std::string& caption) {
    XWindow found = 0;
    const bool ok = XSession::WaitFor([&] {
      const auto w = x.WindowNamed(caption);
      if (!w) return false;
      found = *w;
      return x.WmState(found) == 1 && x.Active() == found;
    });
    EXPECT_TRUE(ok) << "no active window \"" << caption << "\"";
    return found;
  }
  bool AwaitGone(const std::string& caption) {
    return XSession::WaitFor([&] { return !x.WindowNamed(caption); });
  }
  // True when `upper` is above `lower` in the window manager's stacking order.
  bool Above(XWindow upper, XWindow lower) {
    const auto s = x.Stacking();
    const auto u = std::find(s.begin(), s.end(), upper), l = std::find(s.begin(), s.end(), lower);
    return u != s.end() && l != s.end() && u > l;
  }
  bool Has(const std::vector<std::string>& atoms, const std::string& a) {
    return std::find(atoms.begin(), atoms.end(), a) != atoms.end();
  }

  XSession x;
  XWindow main = 0;
};

TEST_F(Desktop, TheMainWindowsFrameStartsAtTheWorkAreasCorner) {
  const std::vector<long> area = x.RootCardinals("_NET_WORKAREA");
  ASSERT_GE(area.size(), 4u);
  ASSERT_EQ(area[0], XSession::kMarginLeft);
  ASSERT_EQ(area[1], XSession::kMarginTop);
  // left, right, top, bottom
  std::vector<long> frame;
  ASSERT_TRUE(XSession::WaitFor([&] { return (frame = x.Cardinals(main, "_NET_FRAME_EXTENTS")).size() == 4; }));
  EXPECT_GT(frame[2], 10) << "the caption has a height";
  const Point client = x.AbsolutePosition(main);
  EXPECT_EQ(client, (Point{area[0] + frame[0], area[1] + frame[2]}));
  // Caption, minimise box and Close, as the main window has.
  const auto actions = x.Atoms(main, "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_MOVE"));
  EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_MINIMIZE"));
  EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_CLOSE"));
  EXPECT_FALSE(Has(actions, "_NET_WM_ACTION_RESIZE"));
}

// What each window asks of the window manager, in both fields of the Motif hints: the main
// window a caption, window menu, minimise and close; a screen its caption alone; a dialog its
// caption and close; none of them resizing or maximising. openbox honours the fixed size (no
// resize or maximise action) but offers minimise and close on every window whatever the hints
// say (it draws a greyed maximise box beside a minimise box, too).
TEST_F(Desktop, EveryWindowsFrameSaysWhatItOffers) {
  const struct {
    const char* caption;
    QStringList keys;  // from the window before, to open this one
    long functions, decorations;
  } windows[] = {
      {kMain,
       {},
       kMwmFuncMove | kMwmFuncMinimize | kMwmFuncClose,
       kMwmDecorBorder | kMwmDecorTitle | kMwmDecorMenu | kMwmDecorMinimize},
      // "Frequency Chart" is the fifth button; the picker's proceed button comes first.
      {"Frequency Chart - Select Date",
       {"Tab", "Tab", "Tab", "Tab", "Return"},
       kMwmFuncMove,
       kMwmDecorBorder | kMwmDecorTitle},
      {"Frequency Chart", {"Return"}, kMwmFuncMove, kMwmDecorBorder | kMwmDecorTitle},
      // Its Help popup, the bar's only one.
      {"Frequency Chart Help", {"F1"}, kMwmFuncMove | kMwmFuncClose, kMwmDecorBorder | kMwmDecorTitle},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.caption);
    if (!w.keys.isEmpty()) x.Keys(w.keys);
    const XWindow win = AwaitActive(w.caption);
    ASSERT_NE(win, 0u);
    const std::vector<long> mwm = x.Cardinals(win, "_MOTIF_WM_HINTS");
    ASSERT_GE(mwm.size(), 3u);
    EXPECT_EQ(mwm[0] & (kMwmFunctionsFlag | kMwmDecorationsFlag), kMwmFunctionsFlag | kMwmDecorationsFlag);
    EXPECT_EQ(mwm[1], w.functions);
    EXPECT_EQ(mwm[2], w.decorations);
    EXPECT_EQ(mwm[1] & (kMwmFuncResize | kMwmFuncMaximize), 0);
    EXPECT_EQ(mwm[2] & (kMwmDecorResizeH | kMwmDecorMaximize), 0);
    const auto actions = x.Atoms(win, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_MOVE"));
    for (const char* never : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
      EXPECT_FALSE(Has(actions, never)) << never;
  }
  x.Keys({"Escape"});  // the help dialog
  ASSERT_TRUE(AwaitGone("Frequency Chart Help"));
}

TEST_F(Desktop, AnOpenScreenStaysAboveItsOpenerWhateverIsActivated) {
  // The first button has the focus: Enter opens the frequency analyzer.
  x.Keys({"Return"});
  const XWindow screen = AwaitActive("Frequency Analyzer");
  ASSERT_NE(screen, 0u);
  EXPECT_EQ(x.TransientFor(screen), main);
  EXPECT_TRUE(Above(screen, main));
  // It covers its opener's client area exactly.
  EXPECT_EQ(x.AbsolutePosition(screen), x.AbsolutePosition(main));

  // A taskbar click on the main window, or a raise request, brings the screen forward.
  x.Activate(main);
  EXPECT_TRUE(XSession::WaitFor([&] { return x.Active() == screen && Above(screen, main); }));
  x.Raise(main);
  EXPECT_TRUE(XSession::WaitFor([&] { return x.Active() == screen && Above(screen, main); }));

  x.Keys({"Escape"});  // the screen's Exit
  ASSERT_TRUE(AwaitGone("Frequency Analyzer"));
  EXPECT_TRUE(XSession::WaitFor([&] { return x.Active() == main; }));
}

TEST_F(Desktop, AFollowOnScreenStaysAboveItsPickerAndTheMainWindow) {
  // "Frequency Chart" is the fifth button; the picker's proceed button comes first.
  x.Keys({"Tab", "Tab", "Tab", "Tab", "Return"});
  const XWindow picker = AwaitActive("Frequency Chart - Select Date");
  ASSERT_NE(picker, 0u);
  x.Keys({"Return"});
  const XWindow chart = AwaitActive("Frequency Chart");
  ASSERT_NE(chart, 0u);
  EXPECT_EQ(x.TransientFor(picker), main);
  EXPECT_EQ(x.TransientFor(chart), picker);
  EXPECT_EQ(x.AbsolutePosition(chart), x.AbsolutePosition(main));
  EXPECT_TRUE(Above(chart, picker) && Above(picker, main));

  for (XWindow covered : {main, picker}) {
    x.Activate(covered);
    EXPECT_TRUE(XSession::WaitFor([&] { return x.Active() == chart && Above(chart, picker) && Above(picker, main); }))
        << "after activating " << x.Name(covered);
  }
  // Escape leaves the follow-on screen, then the picker.
  x.Keys({"Escape"});
  ASSERT_TRUE(AwaitGone("Frequency Chart"));
  EXPECT_TRUE(XSession::WaitFor([&] { return x.Active() == picker; }));
  x.Keys({"Escape"});
  ASSERT_TRUE(AwaitGone("Frequency Chart - Select Date"));
  EXPECT_TRUE(XSession::WaitFor([&] { return x.Active() == main; }));
}

// A picker's popup opened with the mouse while its follow-on screen, dragged aside, is in
// front, and closed with Escape; the follow-on screen left by its Exit button: Escape on the
// picker is its Exit still.
TEST_F(Desktop, EscapeLeavesAPickerWhoseMenuWasOpenedUnderItsFollowOnScreen) {
  x.Keys({"Tab", "Tab", "Tab", "Tab", "Return"});
  const XWindow picker = AwaitActive("Frequency Chart - Select Date");
  ASSERT_NE(picker, 0u);
  x.Keys({"Return"});
  const XWindow chart = AwaitActive("Frequency Chart");
  ASSERT_NE(chart, 0u);
  x.Move(chart, 300, 300);
  ASSERT_TRUE(XSession::WaitFor([&] { return x.AbsolutePosition(chart).x > 250; }));
  x.Click(picker, 30, 10);  // the title of its greyed "Go Back" popup, on the uncovered part
  ASSERT_TRUE(XSession::WaitFor([&] { return x.MenuShown(); }));
  x.Keys({"Escape"});
  ASSERT_TRUE(XSession::WaitFor([&] { return !x.MenuShown(); }));
  x.Click(chart, 597, 430);  // its Exit button
  ASSERT_TRUE(AwaitGone("Frequency Chart"));
  EXPECT_TRUE(XSession::WaitFor([&] { return x.Active() == picker; }));
  x.Keys({"Escape"});
  EXPECT_TRUE(AwaitGone("Frequency Chart - Select Date")) << "Escape did not leave the picker";
  EXPECT_TRUE(XSession::WaitFor([&] { return x.Active() == main; }));
}

struct DialogCase {
  const char* how;
  QStringList toScreen;  // from the main window to the dialog's owner (none: the main window)
  const char* screen;
  QStringList toDialog;  // on the owner
  const char* caption;   // of the dialog
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.how; }

class DesktopDialog : public Desktop, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DesktopDialog, HasOnlyACloseButtonAndTheProgramCannotBeHiddenUnderIt) {
  const DialogCase& c = GetParam();
  if (c.screen) {
    x.Keys(c.toScreen);
    ASSERT_NE(AwaitActive(c.screen), 0u);
  }
  x.Keys(c.toDialog);
  const XWindow dialog = AwaitActive(c.caption);
  ASSERT_NE(dialog, 0u);
  const XWindow owner = x.TransientFor(dialog);
  EXPECT_NE(owner, 0u);
  EXPECT_TRUE(Above(dialog, owner));
  EXPECT_TRUE(Has(x.Atoms(dialog, "_NET_WM_STATE"), "_NET_WM_STATE_MODAL"));

  // What the program asks of the window manager: move and close, no minimise or maximise.
  const std::vector<long> mwm = x.Cardinals(dialog, "_MOTIF_WM_HINTS");
  ASSERT_GE(mwm.size(), 3u);
  ASSERT_TRUE(mwm[0] & kMwmFunctionsFlag);
  EXPECT_EQ(mwm[1] & (kMwmFuncMinimize | kMwmFuncMaximize), 0);
  ASSERT_TRUE(mwm[0] & kMwmDecorationsFlag);
  EXPECT_EQ(mwm[2] & (kMwmDecorMinimize | kMwmDecorMaximize), 0);
  const auto actions = x.Atoms(dialog, "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_CLOSE"));
  EXPECT_FALSE(Has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));

  // openbox offers a minimise box on every window whatever the hints say, and minimises
  // the whole program with a dialog: the program shows itself again at once.
  x.Minimise(dialog);
  EXPECT_TRUE(XSession::WaitFor([&] {
    for (XWindow w : {main, owner, dialog})
      if (x.WmState(w) != 1 || Has(x.Atoms(w, "_NET_WM_STATE"), "_NET_WM_STATE_HIDDEN")) return false;
    return x.Active() == dialog;
  })) << "the program stayed minimised under its dialog";

  // Escape ends the dialog; its owner takes input again.
  x.Keys({"Escape"});
  ASSERT_TRUE(AwaitGone(c.caption));
  EXPECT_TRUE(XSession::WaitFor([&] { return x.Active() == owner; }));
}

// A whole draw entered and saved with the keyboard alone, through the picker and the grid.
TEST_F(Desktop, ADrawIsEnteredAndSavedWithoutTheMouse) {
  // "Enter New or Change Old Data" is the ninth button in the Tab order.
  QStringList toEntry(8, "Tab");
  x.Keys(toEntry << "Return");
  ASSERT_NE(AwaitActive("Enter New or Change Old Data - Select Date"), 0u);
  // "1 Draw Ahead" (fifth) moves to the next draw; back to the proceed button (first).
  x.Keys({"Tab", "Tab", "Tab", "Tab", "Return", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "Return"});
  ASSERT_NE(AwaitActive("Enter New Data"), 0u);
  // The grid has the focus; the cursor starts on 1 and the numbers run down the columns.
  x.Keys({"space", "Down", "space", "Down", "space",             // 1, 2, 3
          "Right", "space", "Right", "space", "Right", "space",  // 10, 17, 24
          "Right", "shift+space",                                // bonus 31
          "Tab", "Return"});                                     // "Save New Data and Exit"
  ASSERT_TRUE(AwaitGone("Enter New Data"));
  QFile saved(x.DataDir() + "/draws.csv");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 515);  // header and 514 draws
  // Draw 514 falls on the Saturday after the last embedded draw (Wednesday December 25, 1996).
  EXPECT_EQ(lines.back().trimmed().toStdString(), "514,1996-12-28,1,2,3,10,17,24,31");
}

INSTANTIATE_TEST_SUITE_P(
    ByKeyboard, DesktopDialog,
    // The main window's bar: "History", "Analyses", "About", then "Help" at the right end.
    ::testing::Values(DialogCase{"About", {}, nullptr, {"F10", "Right", "Right", "Down", "Return"}, "About "},
                      DialogCase{"MainHelp", {}, nullptr, {"alt", "Left", "Down", "Return"}, "Frequency Analyses Help"},
                      DialogCase{"ScreenHelp",
                                 {"Tab", "Return"},
                                 "Regression Analyzer",
                                 {"F10", "Right", "Down", "Return"},
                                 "Regression Analyses Help"},
                      // "Ticket Check..." is the Analyses popup's second item; its screen's bar is
                      // "Time Period", then "Help".
                      DialogCase{"TicketHelp",
                                 {"F10", "Right", "Down", "Down", "Return"},
                                 "Ticket Check",
                                 {"F10", "Right", "Down", "Return"},
                                 "Ticket Check Help"}),
    [](const auto& tested) { return std::string(tested.param.how); });

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

// A saved history that fails the checks: the program says so in a warning box at start-up.
TEST(DesktopWarning, TheWarningBoxIsADialogOverTheMainWindowThatKeepsTheProgramShown) {
  XSession x;
  ASSERT_EQ(x.Failure(), "");
  QFile bad(x.DataDir() + "/draws.csv");
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("draw,n1,n2,n3,n4,n5,n6,bonus\n1,1,2,3,4,5,5,7\n");
  bad.close();
  ASSERT_TRUE(x.StartProgram(false));
  std::optional<XWindow> main, box;
  ASSERT_TRUE(XSession::WaitFor([&] {
    main = x.WindowNamed(kMain);
    box = x.WindowNamed("Tidewell");
    return main && box && x.Active() == *box;
  })) << x.ProgramOutput();
  EXPECT_EQ(x.TransientFor(*box), *main);
  const std::vector<long> mwm = x.Cardinals(*box, "_MOTIF_WM_HINTS");
  ASSERT_GE(mwm.size(), 3u);
  EXPECT_EQ(mwm[1] & (kMwmFuncMinimize | kMwmFuncMaximize), 0);
  EXPECT_EQ(mwm[2] & (kMwmDecorMinimize | kMwmDecorMaximize), 0);
  x.Minimise(*main);
  EXPECT_TRUE(XSession::WaitFor([&] { return x.WmState(*main) == 1 && x.WmState(*box) == 1 && x.Active() == *box; }));
  x.Keys({"Return"});
  EXPECT_TRUE(XSession::WaitFor([&] { return !x.WindowNamed("Tidewell") && x.Active() == *main; }));
}

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

// A second start ends at once with exit code 0, and the running program comes forward:
// restored when minimised, above whatever covered it, its topmost window active.
struct ForwardCase {
  const char* how;
  bool openScreen;  // the frequency analyzer over the main window
  bool minimise;    // the program minimised (through its topmost window)
  bool cover;       // another program's window active over it
};

void PrintTo(const ForwardCase& c, std::ostream* os) { *os << c.how; }

class SecondStart : public Desktop, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(SecondStart, BringsTheRunningProgramForward) {
  const ForwardCase& c = GetParam();
  XWindow top = main;
  if (c.openScreen) {
    x.Keys({"Return"});
    top = AwaitActive("Frequency Analyzer");
    ASSERT_NE(top, 0u);
  }
  XWindow other = 0;
  if (c.cover) {
    other = x.OpenOtherWindow();
    ASSERT_NE(other, 0u);
    ASSERT_TRUE(Above(other, top));
  }
  if (c.minimise) {
    x.Minimise(top);
    ASSERT_TRUE(XSession::WaitFor([&] { return x.WmState(main) == 3 && x.WmState(top) == 3; }));
  }

  EXPECT_EQ(x.RunSecondInstance(), std::optional<int>(0));
  EXPECT_TRUE(XSession::WaitFor([&] {
    if (x.WmState(main) != 1 || x.WmState(top) != 1 || x.Active() != top) return false;
    return (top == main || Above(top, main)) && (!other || Above(top, other));
  })) << "active: "
      << x.Name(x.Active());
  // Still one program: the second start showed nothing of its own.
  EXPECT_EQ(x.Stacking().size(), (c.openScreen ? 2u : 1u) + (c.cover ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(WhileRunning, SecondStart,
                         ::testing::Values(ForwardCase{"Minimised", false, true, false},
                                           ForwardCase{"MinimisedWithAScreen", true, true, false},
                                           ForwardCase{"CoveredByAnotherProgram", false, false, true},
                                           ForwardCase{"ScreenCoveredByAnotherProgram", true, false, true}),
                         [](const auto& tested) { return std::string(tested.param.how); });

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

// A file manager opens a CSV file with the program: the first start offers its import over
// the main window, and so does a second start, which hands the file to the running program
// and ends with 0. A file that cannot be used is refused the same way.
TEST(DesktopOpen, AFileGivenOnTheCommandLineIsOfferedOnBothStarts) {
  XSession x;
  ASSERT_EQ(x.Failure(), "");
  const QString good = x.DataDir() + "/../draws to open.csv";
  QFile f(good);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QTextStream out(&f);
  out << "draw,n1,n2,n3,n4,n5,n6,bonus\n";
  for (int i = 1; i <= 210; ++i) out << i << ",1,2,3,4,5,6,7\n";
  out.flush();
  f.close();

  const auto awaitOffer = [&](XWindow main) {
    std::optional<XWindow> box;
    const bool shown = XSession::WaitFor([&] {
      box = x.WindowNamed("Import Draw History");
      return box && x.Active() == *box;
    });
    EXPECT_TRUE(shown) << x.ProgramOutput();
    if (!shown) return;
    EXPECT_EQ(x.TransientFor(*box), main);
    x.Keys({"Escape"});  // Cancel: nothing changes
    EXPECT_TRUE(XSession::WaitFor([&] { return !x.WindowNamed("Import Draw History") && x.Active() == main; }));
  };

  ASSERT_TRUE(x.StartProgram(false, {good}));
  std::optional<XWindow> main;
  ASSERT_TRUE(XSession::WaitFor([&] { return (main = x.WindowNamed(kMain)).has_value(); })) << x.ProgramOutput();
  awaitOffer(*main);
  for (const QString& file : {good, x.DataDir()}) {  // a folder is no history file
    EXPECT_EQ(x.RunSecondInstance(20000, {file}), std::optional<int>(0)) << file.toStdString();
    awaitOffer(*main);
  }
  EXPECT_FALSE(QFile::exists(x.DataDir() + "/draws.csv")) << "a cancelled import changed the history";
  EXPECT_EQ(x.CloseProgram(), std::optional<int>(0)) << x.ProgramOutput();
}

}  // namespace
}  // namespace tw::testing

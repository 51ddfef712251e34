// The program without the mouse: Escape leaves a screen as its Exit does, Enter and
// Space press the focused button, Tab follows the creation order, the focused button
// shows a frame once the keyboard is used, and F10 or Alt open the menu bar.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <vector>

#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/keys.h"

namespace tw {
namespace {

using testing::AppFixture;
using testing::PressFocused;
using testing::PressKey;

std::vector<QPushButton*> Buttons(const platform::Window& w) {
  std::vector<QPushButton*> out;
  for (QObject* c : w.ClientWidget()->children())
    if (auto* b = qobject_cast<QPushButton*>(c)) out.push_back(b);
  return out;
}

QPushButton* ButtonWithText(const platform::Window& w, const std::string& text) {
  for (QPushButton* b : Buttons(w))
    if (b->text().toStdString() == text) return b;
  return nullptr;
}

struct EscapeCase {
  std::vector<int> opening;  // buttons pressed from the main window
  int stateAfter;
  const char* topAfter;  // caption of the topmost window after Escape
};

TEST(Keyboard, EscapeOnAScreenDoesWhatItsExitDoes) {
  const std::vector<EscapeCase> cases = {
      {{}, 0, "Tidewell 'Lotto 6/49' Analyzer"},  // the main window does not end on Escape
      {{1000}, 0, "Tidewell 'Lotto 6/49' Analyzer"},
      {{1001}, 0, "Tidewell 'Lotto 6/49' Analyzer"},
      {{1009}, 0, "Tidewell 'Lotto 6/49' Analyzer"},
      {{1004}, 0, "Tidewell 'Lotto 6/49' Analyzer"},
      {{1004, cmd::Proceed}, 5, "Frequency Chart - Select Date"},
      {{1007, cmd::Proceed}, 8, "Archives - Trend Graph Select Date"},
      {{1006, cmd::Proceed}, 7, "Enter New or Change Old Data - Select Date"},  // "Exit without Saving"
  };
  for (const EscapeCase& c : cases) {
    AppFixture f;
    f.Settle();  // the main window is active and its first button has the focus
    for (int id : c.opening) ASSERT_TRUE(f.Press(id));
    // From the focused widget (a button, or the data-entry grid), as a key press comes.
    ASSERT_TRUE(PressFocused(Qt::Key_Escape));
    f.Settle();
    EXPECT_EQ(f.state.ScreenState, c.stateAfter) << c.topAfter;
    EXPECT_EQ(f.Top().Caption(), c.topAfter);
    EXPECT_FALSE(f.app->QuitRequested());
  }
}

// F1 from the focused widget opens the help of the window in front, as its Help item does.
TEST(Keyboard, F1OpensTheHelpOfTheWindowInFront) {
  const struct {
    std::vector<int> opening;  // buttons pressed from the main window
    const char* dialog;        // caption of the help dialog F1 opens
  } cases[] = {
      {{}, "Keyboard Help"},
      {{1001}, "Regression Analyses Help"},
      {{1004}, "Frequency Chart - Select Date Help"},
      {{1004, cmd::Proceed}, "Frequency Chart Help"},
      {{1006, cmd::Proceed}, "Enter New or Change Old Data Help"},  // from the data-entry grid
  };
  for (const auto& c : cases) {
    AppFixture f;
    f.Settle();
    for (int id : c.opening) ASSERT_TRUE(f.Press(id));
    ASSERT_TRUE(PressFocused(Qt::Key_F1));
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr) << c.dialog;
    EXPECT_EQ(dialog->windowTitle().toStdString(), c.dialog);
    // F1 again, now on the dialog: it takes its keys itself and opens no second one.
    PressKey(dialog, Qt::Key_F1);
    EXPECT_EQ(QApplication::activeModalWidget(), dialog) << c.dialog;
    int dialogs = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) dialogs += w->isVisible() && w->isModal();
    EXPECT_EQ(dialogs, 1) << c.dialog;
    dialog->close();
    f.Settle();
  }
}

// While a screen is open the main window's help items are grey, and so F1 opens nothing there.
TEST(Keyboard, F1OnTheMainWindowUnderAScreenOpensNothing) {
  AppFixture f;
  ASSERT_TRUE(f.Press(1000));
  PressKey(f.Main().ClientWidget(), Qt::Key_F1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Keyboard, EnterAndSpacePressTheFocusedButton) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    AppFixture f;
    QPushButton* patterns = ButtonWithText(f.Main(), "Patterns");
    ASSERT_NE(patterns, nullptr);
    patterns->setFocus(Qt::TabFocusReason);
    PressKey(patterns, key);
    f.Settle();
    EXPECT_EQ(f.state.ScreenState, 6) << key;
    EXPECT_EQ(f.Top().Caption(), "Patterns");
  }
}

// The Tab order, from the first focusable widget round to it again.
std::vector<QWidget*> TabChain(QWidget* first) {
  std::vector<QWidget*> chain;
  QWidget* w = first;
  do {
    if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != first);
  return chain;
}

TEST(Keyboard, TabFollowsTheCreationOrder) {
  AppFixture f;
  f.Settle();
  const std::vector<int> screens = {0, 1004, 1006};  // the main window, a picker, the data-entry screen
  for (int open : screens) {
    if (open == 1006) {
      ASSERT_TRUE(f.Press(cmd::Exit));
      ASSERT_TRUE(f.Press(1006));
      ASSERT_TRUE(f.Press(cmd::Proceed));
    } else if (open) {
      ASSERT_TRUE(f.Press(open));
    }
    platform::Window& w = f.Top();
    std::vector<QWidget*> expected;
    if (open == 1006) expected.push_back(w.ClientWidget());  // the grid comes first
    for (int id : w.ButtonIds()) expected.push_back(ButtonWithText(w, w.ButtonText(id)));
    EXPECT_EQ(TabChain(expected.front()), expected) << w.Caption();
    // Focus starts on the first of them.
    EXPECT_EQ(QApplication::focusWidget(), expected.front()) << w.Caption();
  }
}

// Dotted black pixels on the focus frame's top line, 4 pixels inside the button.
int FocusFrameDots(QPushButton* b) {
  const QImage img = b->grab().toImage();
  int dots = 0;
  for (int x = 4; x < img.width() - 5; ++x) dots += img.pixel(x, 4) == qRgb(0, 0, 0);
  return dots;
}

TEST(Keyboard, TheFocusedButtonShowsAFrameOnceTheKeyboardIsUsed) {
  AppFixture f;
  f.Settle();
  const std::vector<QPushButton*> b = Buttons(f.Main());
  ASSERT_GE(b.size(), 2u);
  ASSERT_EQ(QApplication::focusWidget(), b[0]);
  // Used with the mouse only, the window shows no focus frame.
  EXPECT_EQ(FocusFrameDots(b[0]), 0);
  PressFocused(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), b[1]);
  const int width = b[1]->width() - 9;
  EXPECT_GE(FocusFrameDots(b[1]), width / 2 - 1);  // every other pixel
  EXPECT_EQ(FocusFrameDots(b[0]), 0);
}

QMenu* OpenPopup() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) return m;
  return nullptr;
}

TEST(Keyboard, F10OrAltOpenTheMenuBarAndArrowsReachHelp) {
  struct Case {
    std::vector<Qt::Key> keys;  // after the menu bar is open
    const char* popup;
  };
  const std::vector<Case> cases = {
      {{}, "Number to Test"},
      {{Qt::Key_Right}, "Help"},  // on a bar of its own at the right end
      {{Qt::Key_Right, Qt::Key_Right}, "Number to Test"},
      {{Qt::Key_Left}, "Help"},
  };
  for (bool alt : {false, true}) {
    for (const Case& c : cases) {
      AppFixture f;
      ASSERT_TRUE(f.Press(1001));  // regression analyzer: "Number to Test", then "Help"
      if (alt) {
        QWidget* focus = QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &release);
        QCoreApplication::processEvents();
      } else {
        PressFocused(Qt::Key_F10);
      }
      for (Qt::Key k : c.keys) {
        QMenu* open = OpenPopup();
        ASSERT_NE(open, nullptr);
        PressKey(open, k);
      }
      QMenu* open = OpenPopup();
      ASSERT_NE(open, nullptr) << c.popup;
      EXPECT_EQ(open->title().toStdString(), c.popup) << (alt ? "Alt" : "F10");
      PressKey(open, Qt::Key_Escape);
    }
  }
}

TEST(Keyboard, EnterChoosesTheMenuItem) {
  AppFixture f;
  ASSERT_TRUE(f.Press(1001));
  PressFocused(Qt::Key_F10);
  // "Number to Test", its third sub-popup (which opens on its first item, 15), then 16.
  for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}) {
    QWidget* target = QApplication::activePopupWidget();
    ASSERT_NE(target, nullptr);
    PressKey(target, k);
  }
  f.Settle();
  EXPECT_EQ(f.state.TestedNumber, 16);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

using testing::AppFixture;
using testing::PressFocused;
using testing::PressKey;

// A picker's popup opened with the mouse while its follow-on screen is open over it, and
// closed with Escape, leaves the keyboard on the picker's menu bar; once the follow-on
// screen is gone, Escape on the picker still acts as its Exit.
TEST(Keyboard, EscapeLeavesAPickerWhateverItsMenusWentThrough) {
  const struct {
    int opener;         // main-window button of the picker
    const char* popup;  // the picker's popup opened and closed
  } cases[] = {
      {1004, "Go Back"},
      {1004, "Help"},
      {1007, "Go Forward"},
  };
  for (const auto& c : cases) {
    AppFixture f;
    f.Settle();
    ASSERT_TRUE(f.Press(c.opener));
    platform::Window& picker = f.Top();
    ASSERT_TRUE(f.Press(cmd::Proceed));
    QMenu* popup = nullptr;
    for (QMenuBar* bar : picker.Widget()->findChildren<QMenuBar*>())
      for (QAction* a : bar->actions())
        if (a->menu() && a->text().toStdString() == c.popup) {
          bar->setActiveAction(a);  // as a click on the title opens it
          popup = a->menu();
        }
    ASSERT_NE(popup, nullptr) << c.popup;
    QCoreApplication::processEvents();
    ASSERT_TRUE(popup->isVisible()) << c.popup;
    PressKey(popup, Qt::Key_Escape);
    ASSERT_FALSE(popup->isVisible());
    ASSERT_TRUE(f.Press(cmd::ExitSecondLevel));
    ASSERT_EQ(&f.Top(), &picker);
    ASSERT_TRUE(PressFocused(Qt::Key_Escape));
    f.Settle();
    EXPECT_EQ(f.state.ScreenState, 0) << c.popup << ": the picker is still open";
    EXPECT_EQ(f.Top().Caption(), "Tidewell 'Lotto 6/49' Analyzer") << c.popup;
  }
}

// A menu bar holding the keyboard with no title highlighted takes Escape for itself;
// on a screen it is the Exit still.
TEST(Keyboard, EscapeOnAMenuBarThatKeptTheKeyboardLeavesTheScreen) {
  // The bar and the one in its right corner that holds "Help".
  for (int which = 0; which < 2; ++which) {
    AppFixture f;
    ASSERT_TRUE(f.Press(1001));
    const QList<QMenuBar*> bars = f.Top().Widget()->findChildren<QMenuBar*>();
    ASSERT_EQ(bars.size(), 2);
    QMenuBar* bar = bars[which];
    bar->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(bar->activeAction(), nullptr);
    PressKey(bar, Qt::Key_Escape);
    f.Settle();
    EXPECT_EQ(f.state.ScreenState, 0) << "on bar " << which;
  }
}

}  // namespace
}  // namespace tw

/*
 * Turns a dialog template into a window-modal QDialog. Sizes and positions pass from dialog units
 * through the program's font metrics into pixels, and each control becomes a child widget at a
 * fixed place, with no layout manager. The dialog owns all it needs: its controls and an
 * application-wide event filter are its children and go when it deletes itself on closing.
 */
#include "platform/dialog.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

#include "draw/system_font.h"
#include "platform/frame_hints.h"
#include "platform/window.h"

namespace tw::platform {

namespace {

// Position and size are rounded separately, so an edge can land a pixel off its converted sum: at
// an average width of 7, x 2 and width 2 give 4 + 4 = 8, while 4 units give 7.
QRect Pixels(const DialogControl& c) {
  return QRect(DialogUnitsX(c.x), DialogUnitsY(c.y), DialogUnitsX(c.width), DialogUnitsY(c.height));
}

QLabel* AddText(QDialog* dlg, const DialogControl& c, Qt::Alignment align) {
  auto* label = new QLabel(QString::fromStdString(c.text), dlg);
  label->setTextFormat(Qt::PlainText);  // the texts are literal, never markup
  label->setWordWrap(true);
  label->setAlignment(align | Qt::AlignTop);
  label->setMargin(0);
  label->setIndent(0);
  label->setGeometry(Pixels(c));
  return label;
}

void AddControl(QDialog* dlg, const DialogControl& c, const QIcon& icon) {
  switch (c.kind) {
    case ControlKind::Text: AddText(dlg, c, Qt::AlignLeft); return;
    case ControlKind::CentredText: AddText(dlg, c, Qt::AlignHCenter); return;
    case ControlKind::Icon: {
      // An icon control shows the icon at its own size, whatever the rectangle says.
      auto* label = new QLabel(dlg);
      const QRect r = Pixels(c);
      QSize size(32, 32);
      if (!icon.isNull()) {
        // The first size listed wins; with no icon or no listed size the label keeps 32 x 32.
        const QList<QSize> sizes = icon.availableSizes();
        if (!sizes.isEmpty()) size = sizes.front();
        label->setPixmap(icon.pixmap(size));
      }
      label->setGeometry(QRect(r.topLeft(), size));
      return;
    }
    case ControlKind::BlackFrame: {
      auto* frame = new QFrame(dlg);
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      frame->setLineWidth(1);
      QPalette p = frame->palette();
      p.setColor(QPalette::WindowText, Qt::black);
      frame->setPalette(p);
      frame->setGeometry(Pixels(c));
      // A frame may lie over other controls, and must let clicks through to them.
      frame->setAttribute(Qt::WA_TransparentForMouseEvents);
      return;
    }
    case ControlKind::OkButton: {
      auto* ok = new QPushButton(QString::fromStdString(c.text), dlg);
      ok->setObjectName("1");  // the button's command id
      ok->setGeometry(Pixels(c));
      // Enter ends a dialog with OK, as Escape ends it with cancel.
      ok->setAutoDefault(true);
      QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
      return;
    }
  }
}

// Shows every minimised window of the program again while its dialog is open.
class KeepShown final : public QObject {
 public:
  // Being the dialog's child ends the filter with the dialog.
  explicit KeepShown(QDialog& dialog) : QObject(&dialog) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // Said each time just before the dialog is shown, whatever its flags came to be.
    if (e->type() == QEvent::Show && watched == parent())
      SetFrameHints(*static_cast<QDialog*>(parent()), FrameKind::Dialog);
    if (e->type() == QEvent::WindowStateChange && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && static_cast<QWidget*>(watched)->isMinimized())
      QTimer::singleShot(0, this, [this] { ShowAgain(); });
    return false;
  }

 private:
  void ShowAgain() {
    // A minimised window still counts as visible, so windows hidden on purpose stay hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->isMinimized()) w->showNormal();
    auto* dialog = static_cast<QDialog*>(parent());
    dialog->raise();
    dialog->activateWindow();
  }
};

}  // namespace

void MakeModalFrame(QDialog& dialog) {
  // Changing the flags hides a widget already on the screen, so this belongs before the dialog is
  // shown.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
  new KeepShown(dialog);
}

// Adding half the divisor rounds to the nearest pixel: at an average width of 7, 10 units are (70
// + 2) / 4 = 18.
int DialogUnitsX(int units) { return (units * SystemFontAverageWidth() + 2) / 4; }
int DialogUnitsY(int units) { return (units * SystemFontCellHeight() + 4) / 8; }

QDialog* OpenModalDialog(Window& owner, const DialogTemplate& t) {
  QWidget* ownerTop = owner.Widget();
  auto* dlg = new QDialog(ownerTop);
  MakeModalFrame(*dlg);
  dlg->setObjectName(QString::fromStdString(t.name));
  dlg->setWindowTitle(QString::fromStdString(t.caption));
  dlg->setFont(SystemFont());
  // The returned pointer dangles once the dialog has ended.
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  dlg->setWindowModality(Qt::WindowModal);
  dlg->setFixedSize(DialogUnitsX(t.width), DialogUnitsY(t.height));
  for (const DialogControl& c : t.controls) AddControl(dlg, c, owner.Icon());

  QPoint origin(DialogUnitsX(t.x), DialogUnitsY(t.y));
  // Without a client widget the owner's window is the base; without either, the position counts
  // from the screen's origin.
  if (QWidget* client = owner.ClientWidget()) origin = client->mapToGlobal(origin);
  else if (ownerTop) origin = ownerTop->mapToGlobal(origin);
  dlg->move(origin);
  dlg->open();
  return dlg;
}

}  // namespace tw::platform

#pragma once
// Modal dialogs built from templates in dialog units (a quarter of the average
// character width across, an eighth of the font height down).
#include <string>
#include <vector>

class QDialog;

namespace tw::platform {

class Window;

enum class ControlKind { Text, CentredText, Icon, OkButton, BlackFrame };

struct DialogControl {
  ControlKind kind;
  int x, y, width, height;  // dialog units
  std::string text;
};

struct DialogTemplate {
  std::string name;  // resource name, e.g. "DIALOG_5A"
  std::string caption;
  int x, y, width, height;  // dialog units, relative to the owner's client area
  std::vector<DialogControl> controls;
};

// Dialog units to pixels with the program's font.
int DialogUnitsX(int units);
int DialogUnitsY(int units);

// Opens the dialog modal to `owner` (the owner takes no input while it is open)
// and returns at once; OK, Escape and closing it end it. Its icon controls show the
// owner's icon, the program having one. Returns the dialog, which deletes itself
// when it ends.
QDialog* OpenModalDialog(Window& owner, const DialogTemplate& t);

// Gives an open modal dialog the frame of one: a caption with a close button only
// (no minimise or maximise), and keeps the program on the screen while it is open:
// a window manager that minimises the program anyway (some offer it on every window)
// finds it shown again at once, since a hidden modal dialog would leave it unusable.
void MakeModalFrame(QDialog& dialog);

}  // namespace tw::platform

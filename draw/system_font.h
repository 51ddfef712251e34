#pragma once
// The one font of the program, bundled with it (never the machine's fonts):
// DejaVu Sans Condensed Bold at 13 px, drawn without antialiasing.
#include <QFont>

namespace tw {

const QFont& SystemFont();
int SystemFontCellHeight();    // height of a text cell in pixels (about 16)
int SystemFontAverageWidth();  // average character width, for dialog units

}  // namespace tw

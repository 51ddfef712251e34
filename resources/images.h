#pragma once
#include <QIcon>
#include <QImage>

namespace tw {
QImage LoadEmblem();  // BITMAP_1, 204 x 117, 16 colours
QIcon ProgramIcon();  // the icon "Tidewell", 32 x 32, 16 colours; 64, 128, 256 on dense screens
}  // namespace tw

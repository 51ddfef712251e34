#pragma once
// Pictures as the tests read them and the tools write them.
#include <QImage>
#include <QString>

#include "draw/color.h"
#include "draw/raster_canvas.h"  // NewSurface

namespace tw {

// Colour of one pixel of `img`; Black outside it.
Color PixelOf(const QImage& img, int x, int y);
bool SavePng(const QImage& img, const QString& path);

}  // namespace tw

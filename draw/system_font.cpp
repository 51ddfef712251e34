#include "draw/system_font.h"

#include <QResource>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "draw/text_width.h"

namespace tw {
namespace {

constexpr const char* kFontResource = ":/fonts/TidewellSansCondensed-Bold.ttf";
constexpr int kPixelSize = 13;
// A VGA system font cell is 16 rows with the extra leading above the capitals.
constexpr int kMinCellHeight = 16;
// Room left and right of a glyph's cell when rendering it, for overhangs.
constexpr int kMargin = 8;

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "tidewell: cannot use the bundled font %s: %s\n", kFontResource, why);
  std::fflush(stderr);
  std::abort();
}

struct LoadedFont {
  QFont font;
  int cellHeight = 0;
  int baseline = 0;
  int averageWidth = 0;
  // Glyphs are cut out on first use: start-up then pays only for the few it draws.
  // One table per device scale; index 0 is 1 x.
  struct Table {
    std::array<Glyph, 256> glyphs;
    std::array<bool, 256> made{};
  };
  std::array<Table, kMaxGlyphScale> tables;
};

bool IsBlankCode(int c) { return c < 32 || c == 127 || (c >= 128 && c < 160) || c == ' ' || c == 160; }

// The glyph at `scale` times the size: drawn from the outlines at that size (not blown
// up from the small one) in a cell `scale` times as wide and high, on the same baseline.
Glyph RenderGlyph(const LoadedFont& f, int c, int scale) {
  Glyph g;
  g.advance = GlyphAdvance(static_cast<unsigned char>(c));
  const int margin = kMargin * scale;
  QImage img(g.advance * scale + 2 * margin, f.cellHeight * scale, QImage::Format_RGB32);
  img.fill(Qt::black);
  {
    QFont font = f.font;
    font.setPixelSize(kPixelSize * scale);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPoint(margin, f.baseline * scale), QString(QChar(c)));
  }
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width();) {
      if (qGreen(row[x]) < 128) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < img.width() && qGreen(row[x]) >= 128) ++x;
      g.spans.push_back({y, start - margin, x - start});
    }
  }
  return g;
}

LoadedFont Load() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    Fail("text needs a QGuiApplication to exist first");
  const QResource resource(kFontResource);
  if (!resource.isValid()) Fail("the resource is missing from the program");
  // The font is stored uncompressed: use the program's own copy of it in place.
  const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
                              ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                        static_cast<qsizetype>(resource.size()))
                              : resource.uncompressedData();
  const int id = QFontDatabase::addApplicationFontFromData(data);
  if (id < 0) Fail("the font database refused it");
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) Fail("it names no font family");

  LoadedFont f;
  f.font = QFont(families.first());
  f.font.setPixelSize(kPixelSize);
  f.font.setWeight(QFont::Bold);
  f.font.setStretch(QFont::Condensed);
  f.font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  // The bundled font has no hinting programs, so FreeType's auto-hinter fits the outlines
  // to the pixel rows (open loops in 6, 8, 9, B; round 0, D). Hinting across as well would
  // widen many letters by a pixel and push fixed texts out of their places.
  f.font.setHintingPreference(QFont::PreferVerticalHinting);

  // The matched face must be the bundled one, not some other style of the family.
  const QRawFont bundled(data, kPixelSize);
  const QRawFont matched = QRawFont::fromFont(f.font);
  if (!bundled.isValid() || matched.familyName() != bundled.familyName() || matched.styleName() != bundled.styleName())
    Fail("the font database matched a different face");

  const QFontMetrics fm(f.font);
  f.cellHeight = std::max(kMinCellHeight, fm.height());
  f.baseline = f.cellHeight - fm.descent();

  // As the platform computes dialog base units from a font.
  int letters = 0;
  for (char c = 'A'; c <= 'Z'; ++c)
    letters += fm.horizontalAdvance(QChar(c)) + fm.horizontalAdvance(QChar(c + ('a' - 'A')));
  f.averageWidth = (letters / 26 + 1) / 2;
  return f;
}

LoadedFont& Font() {
  static LoadedFont f = Load();
  return f;
}

}  // namespace

const QFont& SystemFont() { return Font().font; }
int SystemFontCellHeight() { return Font().cellHeight; }
int SystemFontAverageWidth() { return Font().averageWidth; }
const Glyph& SystemGlyph(unsigned char c, int scale) {
  LoadedFont& f = Font();
  auto& t = f.tables[static_cast<std::size_t>(std::clamp(scale, 1, kMaxGlyphScale) - 1)];
  if (!t.made[c]) {
    if (IsBlankCode(c)) t.glyphs[c].advance = GlyphAdvance(c);
    else t.glyphs[c] = RenderGlyph(f, c, std::clamp(scale, 1, kMaxGlyphScale));
    t.made[c] = true;
  }
  return t.glyphs[c];
}

}  // namespace tw

// The characters that are easy to confuse at 13 pixels (0, 6, 8, 9, B, D) each show
// what tells them apart, read off the drawn pixels as a reader would: their loops
// (closed counters), where the loops sit, straight sides and straight stems; and J and j
// keep the hooks that tell them from "|", I and i.
#include <QPoint>
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "testing/pixels.h"

namespace tw {
namespace {

// The inked pixels of one character, cropped to its bounding box.
struct Shape {
  int width = 0, height = 0;
  std::vector<std::string> rows;  // '#' ink, '.' paper
  bool Ink(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && rows[y][x] == '#'; }
  std::string Picture() const {
    std::string s;
    for (const std::string& r : rows) s += "\n  " + r;
    return s;
  }
};

// The inked pixels of a text (one character, maybe after blanks), cropped to their box.
Shape Drawn(const std::string& text) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  dc.SetBkColor(LightGrey);
  Text(dc, 100, 100, text);
  int left = kClientWidth, right = -1, top = kClientHeight, bottom = -1;
  for (int y = 90; y < 130; ++y)
    for (int x = 90; x < 140; ++x)
      if (PixelOf(img, x, y) == Black) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  Shape s;
  if (right < 0) return s;
  s.width = right - left + 1;
  s.height = bottom - top + 1;
  for (int y = top; y <= bottom; ++y) {
    std::string row;
    for (int x = left; x <= right; ++x) row += PixelOf(img, x, y) == Black ? '#' : '.';
    s.rows.push_back(row);
  }
  return s;
}

Shape Drawn(char c) { return Drawn(std::string(1, c)); }

struct Loop {
  int area = 0;
  double middleRow = 0;  // 0 top of the character, 1 its bottom
};

// The closed counters: paper regions (4-connected) that do not reach the outside.
std::vector<Loop> Loops(const Shape& s) {
  std::vector<std::vector<int>> seen(s.height, std::vector<int>(s.width, 0));
  std::vector<Loop> loops;
  for (int y0 = 0; y0 < s.height; ++y0)
    for (int x0 = 0; x0 < s.width; ++x0) {
      if (s.Ink(x0, y0) || seen[y0][x0]) continue;
      std::vector<QPoint> todo{{x0, y0}};
      seen[y0][x0] = 1;
      bool open = false;
      int area = 0;
      long rows = 0;
      while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        ++area;
        rows += p.y();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + d;
          if (q.x() < 0 || q.y() < 0 || q.x() >= s.width || q.y() >= s.height) {
            open = true;
            continue;
          }
          if (s.Ink(q.x(), q.y()) || seen[q.y()][q.x()]) continue;
          seen[q.y()][q.x()] = 1;
          todo.push_back(q);
        }
      }
      if (!open) loops.push_back({area, (double(rows) / area + 0.5) / s.height});
    }
  std::sort(loops.begin(), loops.end(), [](const Loop& a, const Loop& b) { return a.middleRow < b.middleRow; });
  return loops;
}

// A straight stem down the whole left edge, square at both ends: B and D have one,
// the rounded 0, 6, 8 and 9 do not.
bool HasLeftStem(const Shape& s) {
  for (int y = 0; y < s.height; ++y)
    if (!s.Ink(0, y)) return false;
  return s.height > 0;
}

// Rows in a row whose leftmost ink is in one column: a straight left side.
int LongestStraightLeftSide(const Shape& s) {
  int best = 0, run = 0, last = -1;
  for (int y = 0; y < s.height; ++y) {
    const int first = int(s.rows[y].find('#'));
    run = first == last ? run + 1 : 1;
    last = first;
    best = std::max(best, run);
  }
  return best;
}

// The column where the stem starts, taken halfway down, where J and j are stem only.
int StemLeft(const Shape& s) { return int(s.rows[s.height / 2].find('#')); }

// How many rows have ink left of the stem, and how far left the lowest ink reaches.
struct Hook {
  int rows = 0;
  int reach = 0;
};

Hook HookOf(const Shape& s) {
  const int stem = StemLeft(s);
  Hook h;
  for (int y = s.height / 2; y < s.height; ++y) {
    const int first = int(s.rows[y].find('#'));
    if (first >= 0 && first < stem) ++h.rows, h.reach = std::max(h.reach, stem - first);
  }
  return h;
}

struct ShapeCase {
  char c;
  int loops;
  const char* where;  // per loop, top to bottom: 'u' in the upper half, 'l' lower, 'm' across the middle
  bool stem;
};

// A loop too small to see (one or two pixels) does not count as open.
constexpr int kSmallestLoop = 4;

TEST(GlyphShapes, ConfusableCharactersShowWhatTellsThemApart) {
  const ShapeCase cases[] = {
      {'0', 1, "m", false}, {'6', 1, "l", false}, {'8', 2, "ul", false},
      {'9', 1, "u", false}, {'B', 2, "ul", true}, {'D', 1, "m", true},
  };
  for (const ShapeCase& c : cases) {
    const Shape s = Drawn(c.c);
    ASSERT_GT(s.height, 0) << c.c;
    std::vector<Loop> loops = Loops(s);
    std::erase_if(loops, [](const Loop& l) { return l.area < kSmallestLoop; });
    ASSERT_EQ(int(loops.size()), c.loops) << "'" << c.c << "' as drawn:" << s.Picture();
    for (int i = 0; i < c.loops; ++i) {
      const double m = loops[i].middleRow;
      const char where = m < 0.45 ? 'u' : m > 0.55 ? 'l' : 'm';
      EXPECT_EQ(where, c.where[i]) << "'" << c.c << "' loop " << i << " centred at " << m << s.Picture();
    }
    EXPECT_EQ(HasLeftStem(s), c.stem) << "'" << c.c << "'" << s.Picture();
  }
}

// A hook that is one row of ink at the very bottom reads as a foot: "January" then reads
// "|anuary". As DejaVu's own hinting drew them, J's hook steps left over three rows and
// reaches two columns past the stem, j's over two rows. At the start of a text the
// column left of J's cell is cut off (ink stays inside a text's cells), so there the hook
// reaches one column.
TEST(GlyphShapes, CapitalAndSmallJKeepHooksThatCurlLeft) {
  struct HookCase {
    const char* text;
    int rows;   // at least this many rows with ink left of the stem
    int reach;  // and the hook's end at least this many columns left of it
  };
  const HookCase cases[] = {{" J", 2, 2}, {"J", 2, 1}, {" j", 2, 1}, {"j", 2, 1}};
  for (const HookCase& c : cases) {
    const Shape s = Drawn(c.text);
    ASSERT_GT(s.height, 0) << c.text;
    const Hook h = HookOf(s);
    EXPECT_GE(h.rows, c.rows) << "\"" << c.text << "\" as drawn:" << s.Picture();
    EXPECT_GE(h.reach, c.reach) << "\"" << c.text << "\" as drawn:" << s.Picture();
  }
}

TEST(GlyphShapes, TheZeroIsAnOvalWithStraightSidesNotADiamond) {
  const Shape zero = Drawn('0');
  ASSERT_GT(zero.height, 0);
  // Its sides run straight down over at least half its height.
  EXPECT_GE(2 * LongestStraightLeftSide(zero), zero.height) << zero.Picture();
}

TEST(GlyphShapes, DigitsStandAsHighAsCapitals) {
  const int capital = Drawn('B').height;
  for (char d : std::string("0123456789")) EXPECT_EQ(Drawn(d).height, capital) << d << Drawn(d).Picture();
}

}  // namespace
}  // namespace tw

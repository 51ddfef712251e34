#pragma once
// Synthetic histories whose every draw differs from every other, so that a record
// that lands in the wrong slot is seen at once.
#include <QDate>
#include <string>
#include <vector>

#include "data/draw_record.h"

namespace tw::testing {

// A valid record that encodes draw number d (1..32768) in its first five numbers.
inline DrawRecord DistinctDraw(int d) {
  DrawRecord r;
  int x = d - 1;
  for (int j = 1; j <= 5; ++j) {
    r[j] = static_cast<std::uint8_t>(8 * (j - 1) + 1 + x % 8);
    x /= 8;
  }
  r[6] = static_cast<std::uint8_t>(41 + d % 7);
  r[7] = 49;
  return r;
}

inline std::vector<DrawRecord> DistinctHistory(int count, int firstDraw = 1) {
  std::vector<DrawRecord> h;
  for (int d = firstDraw; d < firstDraw + count; ++d) h.push_back(DistinctDraw(d));
  return h;
}

inline DrawRecord Record(int n1, int n2, int n3, int n4, int n5, int n6, int bonus) {
  DrawRecord r;
  const int v[7] = {n1, n2, n3, n4, n5, n6, bonus};
  for (int j = 1; j <= 7; ++j) r[j] = static_cast<std::uint8_t>(v[j - 1]);
  return r;
}

// CSV text of `count` distinct draws, written by hand so the writer is not under test here.
inline std::string DistinctCsv(int count) {
  std::string s = "draw,n1,n2,n3,n4,n5,n6,bonus\n";
  for (int d = 1; d <= count; ++d) {
    const DrawRecord r = DistinctDraw(d);
    s += std::to_string(d);
    for (int j = 1; j <= 7; ++j) s += "," + std::to_string(r[j]);
    s += "\n";
  }
  return s;
}

// The same draws in the dated form, draw d on `first` plus (d - 1) * `gapDays`,
// the dates written by Qt's calendar, not the program's.
inline std::string DistinctDatedCsv(int count, QDate first = QDate(1982, 6, 12), int gapDays = 7) {
  std::string s = "draw,date,n1,n2,n3,n4,n5,n6,bonus\n";
  for (int d = 1; d <= count; ++d) {
    const DrawRecord r = DistinctDraw(d);
    s += std::to_string(d) + "," +
         first.addDays(static_cast<qint64>(d - 1) * gapDays).toString(Qt::ISODate).toStdString();
    for (int j = 1; j <= 7; ++j) s += "," + std::to_string(r[j]);
    s += "\n";
  }
  return s;
}

}  // namespace tw::testing

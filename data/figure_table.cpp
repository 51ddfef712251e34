/*
 * Converts a figure table to and from plain lines and writes it as CSV or tab-separated text. Both
 * column forms go through Records, which takes the separator, the line end and a function that
 * writes one field; the line forms write the values unpadded and without the header.
 */
#include "data/figure_table.h"

#include <algorithm>

namespace tw {

namespace {

// The added 1 is the row's word, which stands in the first column.
std::size_t Width(const FigureTable& t) {
  std::size_t w = t.header.size();
  for (const FigureRow& r : t.rows) w = std::max(w, r.values.size() + 1);
  return w;
}

// A quote inside a quoted field is doubled, so a"b is written as "a""b".
void CsvField(std::string& s, const std::string& v) {
  if (v.find_first_of(",\"\r\n") == std::string::npos) {
    s += v;
    return;
  }
  s += '"';
  for (const char c : v) {
    if (c == '"') s += '"';
    s += c;
  }
  s += '"';
}

void TabField(std::string& s, const std::string& v) {
  for (const char c : v) s += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

// The header, then every row as its word and values, each record padded with empty fields
// to the table's width, written straight into one string (a long history has many rows).
template <class Field>
std::string Records(const FigureTable& t, char separator, const char* end, Field field) {
  const std::size_t w = Width(t);
  std::string s;
  // A rough guess that saves regrowth; longer fields still fit.
  s.reserve(8 * w * (t.rows.size() + 1));
  // `n` is the number of fields already written: with a width of 9, a record of 8 gets one more
  // separator.
  const auto pad = [&](std::size_t n) {
    for (; n < w; ++n) s += separator;
    s += end;
  };
  for (std::size_t i = 0; i < t.header.size(); ++i) {
    if (i) s += separator;
    field(s, t.header[i]);
  }
  // An empty header still counts as one empty field, otherwise its line would get one separator
  // too many.
  pad(std::max<std::size_t>(t.header.size(), 1));
  for (const FigureRow& r : t.rows) {
    field(s, r.word);
    for (const std::string& v : r.values) {
      s += separator;
      field(s, v);
    }
    pad(r.values.size() + 1);
  }
  return s;
}

}  // namespace

FigureTable FigureTableOfLines(std::vector<std::string> header, const std::vector<std::string>& lines) {
  FigureTable t{std::move(header), {}};
  for (const std::string& line : lines) {
    FigureRow row;
    std::size_t at = 0;
    // At the last field `blank` is the line's length, so `at` ends one past it and the loop stops.
    // Repeated blanks give no empty values, but a leading blank leaves the word empty.
    while (at <= line.size()) {
      const std::size_t blank = std::min(line.find(' ', at), line.size());
      std::string field = line.substr(at, blank - at);
      if (at == 0) row.word = std::move(field);
      else if (!field.empty()) row.values.push_back(std::move(field));
      at = blank + 1;
    }
    t.rows.push_back(std::move(row));
  }
  return t;
}

std::vector<std::string> FigureLines(const FigureTable& t) {
  std::vector<std::string> lines;
  lines.reserve(t.rows.size());
  for (const FigureRow& r : t.rows) {
    std::string line = r.word;
    for (const std::string& v : r.values) (line += ' ') += v;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string FigureLinesText(const FigureTable& t) {
  std::string s;
  s.reserve(32 * t.rows.size());
  for (const FigureRow& r : t.rows) {
    s += r.word;
    for (const std::string& v : r.values) (s += ' ') += v;
    s += '\n';
  }
  return s;
}

std::string FigureCsv(const FigureTable& t) { return Records(t, ',', "\r\n", CsvField); }

std::string FigureTabText(const FigureTable& t) { return Records(t, '\t', "\n", TabField); }

}  // namespace tw

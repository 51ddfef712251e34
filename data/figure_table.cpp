#include "data/figure_table.h"

#include <algorithm>

namespace tw {

namespace {

std::size_t Width(const FigureTable& t) {
  std::size_t w = t.header.size();
  for (const FigureRow& r : t.rows) w = std::max(w, r.values.size() + 1);
  return w;
}

// Each record of the table (the header first) as its fields, padded to the same width.
std::vector<std::vector<std::string>> Records(const FigureTable& t) {
  const std::size_t w = Width(t);
  std::vector<std::vector<std::string>> records;
  records.reserve(t.rows.size() + 1);
  records.push_back(t.header);
  for (const FigureRow& r : t.rows) {
    std::vector<std::string> fields;
    fields.reserve(w);
    fields.push_back(r.word);
    fields.insert(fields.end(), r.values.begin(), r.values.end());
    records.push_back(std::move(fields));
  }
  for (std::vector<std::string>& f : records) f.resize(w);
  return records;
}

std::string CsvField(const std::string& v) {
  if (v.find_first_of(",\"\r\n") == std::string::npos) return v;
  std::string q = "\"";
  for (const char c : v) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + '"';
}

std::string TabField(std::string v) {
  std::replace_if(
      v.begin(), v.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return v;
}

}  // namespace

FigureTable FigureTableOfLines(std::vector<std::string> header, const std::vector<std::string>& lines) {
  FigureTable t{std::move(header), {}};
  for (const std::string& line : lines) {
    FigureRow row;
    std::size_t at = 0;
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
    for (const std::string& v : r.values) line += " " + v;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string FigureLinesText(const FigureTable& t) {
  std::string s;
  for (const std::string& line : FigureLines(t)) s += line + "\n";
  return s;
}

std::string FigureCsv(const FigureTable& t) {
  std::string s;
  for (const std::vector<std::string>& record : Records(t)) {
    for (std::size_t i = 0; i < record.size(); ++i) s += (i ? "," : "") + CsvField(record[i]);
    s += "\r\n";
  }
  return s;
}

std::string FigureTabText(const FigureTable& t) {
  std::string s;
  for (const std::vector<std::string>& record : Records(t)) {
    for (std::size_t i = 0; i < record.size(); ++i) s += (i ? "\t" : "") + TabField(record[i]);
    s += "\n";
  }
  return s;
}

}  // namespace tw

#pragma once
// A screen's figures as data: rows of a word and its values. The same table is written
// as lines ("word value value ...", the commands' usual form), as one CSV table under a
// header row (RFC 4180) and as tab-separated text that pastes into a spreadsheet as a table.
// Values are already text, written as the screen writes them, with '.' as the decimal mark.
#include <string>
#include <vector>

namespace tw {

struct FigureRow {
  std::string word;
  std::vector<std::string> values;
};

struct FigureTable {
  // The columns' names for the CSV and tab-separated forms, the word's column first; rows
  // with more values than names get columns without a name.
  std::vector<std::string> header;
  std::vector<FigureRow> rows;

  void Add(std::string word, std::vector<std::string> values) { rows.push_back({std::move(word), std::move(values)}); }
};

// The table of lines of a word and blank-separated values, one field per value.
FigureTable FigureTableOfLines(std::vector<std::string> header, const std::vector<std::string>& lines);

// One line per row, the word and its values separated by one blank, each ending in "\n".
std::string FigureLinesText(const FigureTable& t);
std::vector<std::string> FigureLines(const FigureTable& t);
// The header and every row with as many fields as the widest of them, fields quoted where
// they hold a comma, a quote or a line break, lines ending in CR LF.
std::string FigureCsv(const FigureTable& t);
// The same fields separated by tabs, lines ending in "\n"; a tab or line break inside a
// value becomes a blank, so every row stays one row of cells.
std::string FigureTabText(const FigureTable& t);

}  // namespace tw

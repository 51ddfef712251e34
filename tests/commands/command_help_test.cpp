// What the program says about its command line: --help's columns, the manual page's
// markup, and the user's guide's list of commands against the program's table.
#include "commands/command_help.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using tw::CommandSynopsis;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Words(const std::string& text) {
  std::istringstream in(text);
  std::string all, w;
  while (in >> w) all += (all.empty() ? "" : " ") + w;
  return all;
}

TEST(CommandHelp, WrapsBetweenWordsWithinTheWidth) {
  struct Case {
    const char* text;
    std::size_t width, first, indent;
    const char* wrapped;
  } cases[] = {
      {"one two three", 80, 0, 0, "one two three"},
      // "three" would end at column 13 > 12: it starts the next line.
      {"one two three", 12, 0, 2, "one two\n  three"},
      // Ending exactly at the width stays on the line.
      {"one two three", 13, 0, 2, "one two three"},
      {"one two three", 14, 1, 2, "one two three"},
      // Already at column 10: only "aa" fits before 14.
      {"aa bb cc", 14, 10, 4, "aa\n    bb cc"},
      // A word wider than the room stands alone, never cut.
      {"a abcdefghijkl b", 8, 0, 0, "a\nabcdefghijkl\nb"},
      // Runs of spaces count as one.
      {"  a   b  ", 80, 0, 0, "a b"},
      // A no-break space keeps its words together and is written as a space.
      {"x tidewell\u00a0check\u00a0--", 12, 0, 0, "x\ntidewell check --"},
      {"", 10, 0, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tw::WrapText(c.text, c.width, c.first, c.indent), c.wrapped)
        << c.text << " at " << c.width << " from " << c.first;
}

TEST(CommandHelp, EachCommandsSummaryStandsInItsOwnColumn) {
  const std::string longSummary =
      "a summary long enough to need a second line and then a third one, since every word of it counts "
      "against the width of a terminal";
  const std::vector<CommandSynopsis> rows = {
      {"check", "FILE", "short"},
      // "  " + 20 characters + two spaces reaches column 24 exactly: still on one line.
      {"abcdefghijklmnopqrst", "", "fits"},
      {"abcdefghijklmnopqrstu", "", "next line"},
      // Broken between words alone, "[--first-draw" would end the first line at column 76.
      {"report", "[--period K] [--bonus 6|7] [--number N] [--from DATE] [--first-draw DATE] [--csv]", longSummary},
  };
  const std::vector<std::string> lines = Lines(tw::CommandsBlock(rows));
  const std::string column(tw::kSummaryColumn, ' ');
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "  check FILE" + std::string(tw::kSummaryColumn - 12, ' ') + "short");
  EXPECT_EQ(lines[1], "  abcdefghijklmnopqrst  fits");
  EXPECT_EQ(lines[2], "  abcdefghijklmnopqrstu");
  EXPECT_EQ(lines[3], column + "next line");
  // The long arguments break between options, never inside one's brackets, their later
  // lines indented further than the names, and the summary follows in its column over as many lines as it needs.
  EXPECT_EQ(lines[4].rfind("  report [--period K]", 0), 0u) << lines[4];
  std::size_t i = 5;
  while (i < lines.size() && lines[i].rfind("      [", 0) == 0) ++i;
  EXPECT_GT(i, 5u) << "the arguments were not wrapped";
  ASSERT_LT(i + 2, lines.size());
  std::string summary;
  for (std::size_t j = i; j < lines.size(); ++j) {
    EXPECT_EQ(lines[j].rfind(column, 0), 0u) << lines[j];
    EXPECT_NE(lines[j][tw::kSummaryColumn], ' ') << lines[j];
    summary += lines[j].substr(tw::kSummaryColumn) + " ";
  }
  EXPECT_EQ(Words(summary), longSummary);
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), tw::kHelpWidth) << line;
    EXPECT_NE(line.back(), ' ') << line;
  }
}

TEST(CommandHelp, HelpFitsEightyColumnsAndLosesNoWordOfTheTable) {
  const std::vector<CommandSynopsis> commands = tw::CommandList();
  const std::string help = tw::UsageText(commands);
  for (const std::string& line : Lines(help)) EXPECT_LE(line.size(), tw::kHelpWidth) << line;
  // Read back, the list gives every row's name, arguments and summary in the table's order.
  const std::string words = Words(tw::CommandsBlock(commands));
  std::size_t at = 0;
  for (const CommandSynopsis& c : commands) {
    const std::string row = Words(c.name + " " + c.arguments + " " + c.summary);
    const std::size_t found = words.find(row, at);
    EXPECT_NE(found, std::string::npos) << row;
    if (found != std::string::npos) at = found + row.size();
  }
}

TEST(CommandHelp, TheManualPageMarksUpWhatTheManMacrosWouldReadAsTheirOwn) {
  const std::vector<CommandSynopsis> rows = {
      {"--help", "", "show this help"},
      {"take", "[--from DATE] FILE", "read a path like C:\\draws; the-end"},
      {"dot", "", ".csv files"},
  };
  const std::string page = tw::ManualPage(rows, "2026-12-22");
  EXPECT_EQ(page.rfind(".TH TIDEWELL 1 \"2026-12-22\" \"Tidewell ", 0), 0u) << page;
  for (const char* marked : {
           ".TP\n\\fB\\-\\-help\\fR\nShow this help.\n",
           ".TP\n\\fBtake\\fR [\\-\\-from DATE] FILE\nRead a path like C:\\edraws; the\\-end.\n",
           // A line of text that starts with a dot would be read as a request.
           ".TP\n\\fBdot\\fR\n\\&.csv files.\n",
           "tidewell\\ check\\ \\-\\-\\ \\-old.csv",
           ".SH EXIT STATUS\n",
       })
    EXPECT_NE(page.find(marked), std::string::npos) << marked << "\nin\n" << page;
}

// The list in the user's guide is the one --help prints, word for word.
TEST(CommandHelp, TheUsersGuideListsTheCommandsOfTheTable) {
  QFile guide(TW_SOURCE_DIR "/docs/user-guide.md");
  ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
  const std::vector<std::string> lines = Lines(guide.readAll().toStdString());
  const std::string marker = "<!-- the commands as tidewell --help lists them -->";
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != marker) ++i;
  ASSERT_LT(i, lines.size()) << "no line " << marker << " in docs/user-guide.md";
  ++i;
  while (i < lines.size() && lines[i].empty()) ++i;
  std::string listed;
  for (; i < lines.size() && lines[i].rfind("    ", 0) == 0; ++i) listed += lines[i].substr(4) + "\n";

  const std::string table = tw::CommandsBlock(tw::CommandList());
  std::string indented;
  for (const std::string& line : Lines(table)) indented += "    " + line + "\n";
  EXPECT_EQ(listed, table) << "docs/user-guide.md's list differs from the command table; after " << marker
                           << " it should read:\n\n"
                           << indented;
}

}  // namespace

/*
 * Builds the --help text and the manual page from the same commands and the same notes. For the
 * terminal, Head joins a command to its arguments and WrapText breaks the lines by counting
 * columns; for the manual page, Roff escapes the text and leaves the filling of lines to the man
 * macros. Both paths honour U+00A0 as a space that must not break: WrapText prints it as a plain
 * space through Unbroken, Roff as an escape. Nothing is kept between calls.
 */
#include "commands/command_help.h"

#include <algorithm>

#include "tidewell_version.h"

namespace tw {

namespace {

// The manual page's one-line description; the package says the same.
constexpr const char* kWhatItIs = "analyser of the past draws of the Lotto 6/49 lottery";

// What the window offers, for the manual page: every analysis by name.
constexpr const char* kDescription =
    "Without a command the program's window opens on the draw history in use, with "
    "fixed-layout charts and tables: how often each number was drawn over a chosen period "
    "(frequency), the least-squares trend of one number's draws (regression), the numbers "
    "drawn together with a chosen one (companion numbers), an overdue rating from hot to "
    "cold, every number's pattern over the latest 208 draws, how many draws a number tends "
    "to skip, how often each number was drawn up to a picked date, a number's running trend "
    "from a picked draw on, random ticket suggestions, and the entry or correction of "
    "draws. Beside them, each against what a fair draw makes by chance: a randomness check "
    "of the counts, a ticket check of how six numbers would have done, the pairs of numbers "
    "drawn together, and the shapes of the draws (odd and low numbers, sums, neighbours, "
    "repeats). The history it carries is constructed sample data, not an official record "
    "of any lottery. Given a file instead of a command (tidewell FILE, as a file manager "
    "opens one), the window opens and offers that file's import, as a file dropped on it does.";

// A paragraph after the list of commands: in --help as it stands, in the manual page under
// its section's heading.
struct HelpNote {
  // Neighbouring notes of one section share a single heading in the manual page, so they must stay
  // next to each other; --help prints no section names.
  const char* section;
  // Lines may break at plain spaces. Apart from U+00A0 the text has to stay ASCII, because
  // WrapText counts bytes as columns.
  const char* text;
};

constexpr HelpNote kNotes[] = {
    {"REPORTS",
     "randomness prints draws, chi2, df, p, farthest, counts, absent, absence, outside, band and "
     "verdict, one a line, the figures of the screen. K is the time period: 1 the latest 208 draws, 2 104, 3 52, 4 26, "
     "5 12, 6 every draw "
     "(the default); --bonus 6 leaves the bonus number out, 7 (the default) counts it."},
    {"REPORTS",
     "pairs prints draws, expected, N pair lines (10 unless --top says), most-chance, and picked and "
     "picked-chance for the pair the screen has picked (1 and 2 unless --pair A,B says: its count, and the side "
     "of a fair count it lies on, usual, high or low, with that side's chance); shapes "
     "prints the six regular numbers' shape against a fair draw and a verdict. Both take K as "
     "randomness does, pairs its --bonus too."},
    {"REPORTS",
     "ticket prints draws, one match line for each level (6, 5+bonus, 5 .. 0: the draws and the "
     "count any six numbers get on average), three-or-more (the draws, their expected count "
     "and the chance of so many or more), lower-tail (the chance of so few or fewer) and verdict "
     "(as-any, or better or worse with its chance); the numbers 1 to 49, K as above."},
    {"REPORTS",
     "frequency, regression, conjunction, overdue, patterns, skipping, chart and trend print the "
     "figures their screens show, one a line: a word, then its values; draws prints one draw a line, "
     "as export writes it. N is the tested number, 1 to 49; DATE a draw's date in any form a "
     "history file may write it (1996-12-25, 25.12.1996, 25\u00a0Dec\u00a01996, "
     "Dec\u00a025,\u00a01996). --csv prints the same figures as one CSV table under a header "
     "row. Numbers are decimal digits; leading zeros are allowed, a sign is not."},
    {"FILE NAMES",
     "A file name that starts with - goes after --, which ends the options: "
     "tidewell\u00a0check\u00a0--\u00a0-old.csv. A name is used as the shell gives it, byte for byte."},
    {"FILES",
     "The draw history in use is draws.csv in the data folder: $TIDEWELL_DATA_DIR when set, "
     "else ~/.local/share/Tidewell ($XDG_DATA_HOME/Tidewell when XDG_DATA_HOME is set)."},
    {"EXIT STATUS",
     "Exit status: 0 done, 1 refused or failed (the reason on standard error), 2 a command line "
     "that is not understood."},
};

// A no-break space (U+00A0) holds words together on one line, where it is a plain space.
constexpr std::string_view kNoBreak = "\u00a0";

// Called on a word already split off, when U+00A0 has done its work of holding the word together.
// Its two UTF-8 bytes become one space here, so the size of the result is also its width in
// columns.
std::string Unbroken(std::string_view word) {
  std::string s;
  for (std::size_t i = 0; i < word.size();) {
    if (word.substr(i, kNoBreak.size()) == kNoBreak) {
      s += ' ';
      i += kNoBreak.size();
    } else {
      s += word[i++];
    }
  }
  return s;
}

// A command's name and arguments; an option in brackets is never broken over two lines.
std::string Head(const CommandSynopsis& c) {
  std::string s = c.name;
  if (!c.arguments.empty()) s += " ";
  int depth = 0;
  for (const char ch : c.arguments) {
    // Adds 1 at an opening bracket and takes 1 off at a closing one. In "FILE [--period K]" the
    // first space is met at depth 0 and may break; the second is met at depth 1 and becomes
    // U+00A0.
    depth += (ch == '[') - (ch == ']');
    if (ch == ' ' && depth > 0) s += kNoBreak;
    else s += ch;
  }
  return s;
}

// The man macros take a line that starts with a dot or an apostrophe as a request, a backslash
// as an escape, and a plain "-" as a hyphen that may break a line; options need the minus sign.
std::string Roff(std::string_view text) {
  std::string s;
  // Only the start of the text is guarded, so the text must hold no line break with a dot or
  // apostrophe after it.
  if (!text.empty() && (text.front() == '.' || text.front() == '\'')) s += "\\&";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (text.substr(i, kNoBreak.size()) == kNoBreak) {
      s += "\\ ";  // the man macros' space that never breaks
      // The loop's own step passes the last byte of the pair.
      i += kNoBreak.size() - 1;
    } else if (ch == '\\') s += "\\e";
    else if (ch == '-') s += "\\-";
    else s += ch;
  }
  return s;
}

// A summary as a sentence of its own.
std::string Sentence(std::string summary) {
  // Only an ASCII small letter is raised; any other first character stays. The full stop is added
  // regardless, so a summary must not bring its own: "show this help" becomes "Show this help."
  if (!summary.empty() && summary.front() >= 'a' && summary.front() <= 'z') summary.front() -= 'a' - 'A';
  return summary + ".";
}

}  // namespace

std::string WrapText(std::string_view text, std::size_t width, std::size_t firstColumn, std::size_t indent) {
  std::string s;
  std::size_t column = firstColumn;
  // True until this call has put a word on the line, whatever the column. The first word therefore
  // gets no space before it and is never moved to a new line, even when `firstColumn` is already
  // far right.
  bool lineEmpty = true;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    // The last word has no space after it; find then gives npos, which min cuts to the end of the
    // text.
    const std::size_t end = std::min(text.find(' ', i), text.size());
    const std::string word = Unbroken(text.substr(i, end - i));
    // The 1 is the space before the word. With a width of 79 and 70 columns used, a word of 8 ends
    // exactly at 79 and stays; a word of 9 goes to the next line.
    if (!lineEmpty && column + 1 + word.size() > width) {
      s += "\n" + std::string(indent, ' ');
      column = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      s += ' ';
      ++column;
    }
    s += word;
    column += word.size();
    lineEmpty = false;
    i = end;
  }
  return s;
}

std::string CommandsBlock(const std::vector<CommandSynopsis>& commands) {
  std::string s;
  for (const CommandSynopsis& c : commands) {
    const std::string head = "  " + WrapText(Head(c), kHelpWidth, 2, 6);
    const std::size_t lastLine = head.rfind('\n') == std::string::npos ? 0 : head.rfind('\n') + 1;
    // The width of the head's last line. It decides anything only for a head of one line, as a
    // wrapped head sends its summary to a new line anyway. "  check FILE" uses 12 columns and gets
    // 12 spaces; at 22 used the gap is down to 2, and at 23 the summary moves down.
    const std::size_t used = head.size() - lastLine;
    s += head;
    // Two spaces at least between the arguments and the summary, or a line of its own.
    if (head.find('\n') == std::string::npos && used + 2 <= kSummaryColumn)
      s += std::string(kSummaryColumn - used, ' ');
    else s += "\n" + std::string(kSummaryColumn, ' ');
    // Both branches above leave the text at kSummaryColumn, so the first line and the later ones
    // take the same column.
    s += WrapText(c.summary, kHelpWidth, kSummaryColumn, kSummaryColumn) + "\n";
  }
  return s;
}

std::string UsageText(const std::vector<CommandSynopsis>& commands) {
  // These lines are broken by hand and do not pass through WrapText, so a change of wording must
  // keep them within kHelpWidth itself.
  std::string s =
      "Usage: tidewell [COMMAND]\nWithout a command the program's window opens; given a file, as a file "
      "manager\nopens one, the window opens and offers that file's import.\n\nCommands:\n";
  s += CommandsBlock(commands);
  for (const HelpNote& n : kNotes) s += "\n" + WrapText(n.text, kHelpWidth, 0, 0) + "\n";
  return s;
}

std::string ManualPage(const std::vector<CommandSynopsis>& commands, const std::string& date) {
  // A man macro counts only at the start of a line, so every piece below ends with a line break
  // before the next macro. The date goes between quotes unescaped and must hold no quote itself.
  std::string s = ".TH TIDEWELL 1 \"" + date + "\" \"Tidewell " TIDEWELL_VERSION "\" \"User Commands\"\n";
  s += ".SH NAME\ntidewell \\- " + Roff(kWhatItIs) + "\n";
  s += ".SH SYNOPSIS\n.B tidewell\n.RI [ COMMAND ]\n";
  s += ".SH DESCRIPTION\n" + Roff(kDescription) + "\n";
  s += ".SH COMMANDS\n";
  for (const CommandSynopsis& c : commands) {
    // .TP takes the next line as the tag and sets what follows indented under it, so name and
    // arguments have to share one line.
    s += ".TP\n\\fB" + Roff(c.name) + "\\fR";
    if (!c.arguments.empty()) s += " " + Roff(c.arguments);
    s += "\n" + Roff(Sentence(c.summary)) + "\n";
  }
  // Empty at first, so the first note always opens a section. The comparison below is of the
  // characters, not the pointers: the four REPORTS notes give one .SH and three .PP.
  std::string_view section;
  for (const HelpNote& n : kNotes) {
    if (n.section == section) s += ".PP\n";
    else s += ".SH " + std::string(n.section) + "\n";
    section = n.section;
    s += Roff(n.text) + "\n";
  }
  return s;
}

}  // namespace tw

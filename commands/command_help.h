#pragma once
// What the program says about its command line, made from the one command table
// (CommandList()): `tidewell --help`, the manual page tidewell(1), written at build time by
// tools/make_manual_page, and the list in docs/user-guide.md, which a test holds to it. The
// notes after the list are written once, here, for --help and the manual page alike.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_line.h"

namespace tw {

// --help fits a terminal of 80 columns; a summary starts in its own column.
inline constexpr std::size_t kHelpWidth = 79;
inline constexpr std::size_t kSummaryColumn = 24;

// `text` broken between words so no line passes `width` columns: its first line goes on at
// column `firstColumn` (the caller has written what stands before it), the others start with
// `indent` spaces. A word longer than a line's room stands alone on its line.
std::string WrapText(std::string_view text, std::size_t width, std::size_t firstColumn, std::size_t indent);

// The commands as --help lists them, one row after another: name and arguments from column
// 2, the summary from kSummaryColumn, on the next line when they reach that far.
std::string CommandsBlock(const std::vector<CommandSynopsis>& commands);

// The whole of --help: the usage, the commands and the notes.
std::string UsageText(const std::vector<CommandSynopsis>& commands);

// The manual page in the man macros, dated `date` (the release's, as the page shows it).
std::string ManualPage(const std::vector<CommandSynopsis>& commands, const std::string& date);

}  // namespace tw

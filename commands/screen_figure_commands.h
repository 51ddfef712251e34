#pragma once
// The figure commands whose figures come from a screen's model (data/command_options.h names
// them): the same models the windows draw, which need no part of the desktop.
#include <optional>
#include <string>

#include "data/command_options.h"
#include "data/draw_store.h"
#include "data/figure_table.h"

namespace tw {

// The figures of screen command `c` for `options` over `store`; nullopt, with why, when the
// options name something the history does not hold (a date without a draw).
std::optional<FigureTable> ScreenCommandFigures(const FigureCommandSpec& c, const DrawStore& store,
                                                const CommandOptions& options, std::string& why);

// Runs `args` when it is one of those commands (exit code as the other commands give it);
// -1 for any other command line.
int RunScreenFigureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tw

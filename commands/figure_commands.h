#pragma once
// The figure commands run on the draw data alone (data/command_options.h names them all):
// the draws and the four analyses that weigh draws against chance. The others come from a
// screen's model (screen_figure_commands.h).
#include <optional>
#include <string>

#include "data/command_options.h"
#include "data/draw_store.h"
#include "data/figure_table.h"

namespace tw {

// The figures of `c` for `options` over `store`; nullopt, with why, for a command that needs
// a screen's model or operands it does not take.
std::optional<FigureTable> DataCommandFigures(const FigureCommandSpec& c, const DrawStore& store,
                                              const CommandOptions& options, std::string& why);

}  // namespace tw

#pragma once
// The options of every command, read by one reader so that each option means and spells the
// same everywhere:
//   --period K   the screen's time period, 1 the latest 208 draws, 2 104, 3 52, 4 26, 5 12,
//                6 every draw (a command takes the periods its screen offers)
//   --bonus 6|7  6 leaves the bonus number out, 7 counts it
//   --number N   the tested number, 1 to 49
//   --to DATE, --from DATE   a draw's date, in any form a history file may write it
//   --top N      how many of the leading pairs are listed
//   --pair A,B   the pair picked on the pairs screen, two numbers from 1 to 49
//   --csv        the figures as one CSV table under a header row
//   --           ends the options: every word after it is an operand
// Whole numbers are decimal digits only, leading zeros allowed, no sign.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/bonus_mode.h"
#include "data/calendar.h"
#include "data/time_period.h"

namespace tw {

enum class CommandOption { Period, Bonus, Number, To, From, Top, Pair, Csv };

// What a command takes: its options, the periods its screen offers and how many operands
// (words that are no option, such as a ticket's numbers).
struct OptionRules {
  std::vector<CommandOption> options;
  TimePeriod lastPeriod = TimePeriod::SinceDayOne;  // periods 1 to this one
  int mostTop = 0;                                  // --top 1 to this
  std::size_t operands = 0;
};

struct CommandOptions {
  std::optional<TimePeriod> period;
  std::optional<BonusMode> bonus;
  std::optional<int> number;
  std::optional<int> top;
  std::optional<std::pair<int, int>> pair;  // the lower number first
  std::optional<DayNumber> to;
  std::optional<DayNumber> from;
  // The words as typed, since a DATE read into a day loses how it was written.
  std::string toText, fromText;
  bool csv = false;
  std::vector<std::string> operands;
};

// The options in `words` (the words after the command's name); nullopt, with the reason
// ("COMMAND: ...") in `why`, for an unknown option, one given twice or without a value, a
// value the option does not take, or more operands than the command takes.
std::optional<CommandOptions> ReadCommandOptions(const std::string& command, const OptionRules& rules,
                                                 const std::vector<std::string>& words, std::string& why);

// How the usage writes the option: "[--period K]", "[--csv]" ...
std::string OptionUsage(CommandOption option);

// A command that prints a screen's figures: its name, what it takes and what it says it
// does. The one table of them serves --help, the reading of their options, the commands run
// on the draw data alone and those that come from a screen's model.
struct FigureCommandSpec {
  const char* name;
  const char* operands;  // as the usage shows them before the options ("" for none)
  const char* summary;
  OptionRules rules;
  std::vector<CommandOption> required;  // options that must be given
  bool screenModel = false;             // its figures come from a screen's model
};

const std::vector<FigureCommandSpec>& FigureCommandSpecs();
const FigureCommandSpec* FindFigureCommand(const std::string& name);

// The usage of `c`: its operands and options, those that must be given without brackets.
std::string FigureCommandArguments(const FigureCommandSpec& c);

// The options after the command's name as `c` takes them, those that must be given included;
// nullopt, with why, when not.
std::optional<CommandOptions> ReadFigureOptions(const FigureCommandSpec& c, const std::vector<std::string>& words,
                                                std::string& why);

}  // namespace tw

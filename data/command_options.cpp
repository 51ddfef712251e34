/*
 * Turns a command's words into checked options and builds usage text from the same tables, so what
 * is shown and what is accepted stay in step. ReadCommandOptions walks the words, looks each up
 * through Find and hands the word after it to ReadValue, which checks it against the command's
 * OptionRules. ReadFigureOptions runs that reader with the rules of one row of the command table,
 * then checks the options that must be given. On failure the result is nullopt and `why` holds a
 * message for the user.
 */
#include "data/command_options.h"

#include <algorithm>

#include "data/history_import.h"
#include "data/whole_number.h"

namespace tw {

namespace {

struct OptionName {
  CommandOption option;
  const char* name;
  const char* value;  // as the usage names it; nullptr for an option without a value
};

// Serves both the lookup of typed words and the usage text. A new option needs a row here and a
// case in ReadValue.
constexpr OptionName kNames[] = {
    {CommandOption::Period, "--period", "K"}, {CommandOption::Bonus, "--bonus", "6|7"},
    {CommandOption::Number, "--number", "N"}, {CommandOption::To, "--to", "DATE"},
    {CommandOption::From, "--from", "DATE"},  {CommandOption::Top, "--top", "N"},
    {CommandOption::Pair, "--pair", "A,B"},   {CommandOption::Csv, "--csv", nullptr},
};

// Matches the whole word, so "--period=3" is not found and the reader refuses it as an unknown
// option. The pointer stays valid, since it points into a static table.
const OptionName* Find(const std::string& word) {
  for (const OptionName& n : kNames)
    if (word == n.name) return &n;
  return nullptr;
}

// A whole number from `low` to `high`; nullopt, with why, otherwise.
std::optional<int> Whole(const std::string& v, long low, long high, const std::string& takes, std::string& why) {
  const WholeNumber n = ReadWholeNumber(v, low, high);
  // The callers' bounds all fit an int, which this cast relies on.
  if (n.inRange) return static_cast<int>(n.value);
  why = "takes " + takes + ", not " + v;
  return std::nullopt;
}

// The value of `option` read into `out`; false, with why, when the value is not one it takes.
bool ReadValue(CommandOption option, const OptionRules& rules, const std::string& v, CommandOptions& out,
               std::string& why) {
  switch (option) {
    case CommandOption::Period: {
      // The typed digit is used as the enumerator's value, so the upper limit and the cast below
      // both depend on how TimePeriod is numbered.
      const int last = static_cast<int>(rules.lastPeriod);
      const std::optional<int> k = Whole(v, 1, last, "1 to " + std::to_string(last), why);
      if (k) out.period = static_cast<TimePeriod>(*k);
      return k.has_value();
    }
    case CommandOption::Bonus: {
      const std::optional<int> b = Whole(v, 6, 7, "6 (bonus number left out) or 7 (counted)", why);
      if (b && *b != 6 && *b != 7) return false;
      if (b) out.bonus = static_cast<BonusMode>(*b);
      return b.has_value();
    }
    case CommandOption::Number: return (out.number = Whole(v, 1, 49, "a number from 1 to 49", why)).has_value();
    case CommandOption::Top:
      // A command that offers --top must set mostTop; the default of 0 leaves a range from 1 to 0,
      // which no number meets.
      return (out.top = Whole(v, 1, rules.mostTop, "1 to " + std::to_string(rules.mostTop), why)).has_value();
    case CommandOption::Pair: {
      // Only the first comma splits: "1,2,3" leaves "2,3" as the second number, which is no whole
      // number, so the pair is refused.
      const std::size_t comma = v.find(',');
      const std::string takes = "two different numbers from 1 to 49 joined by a comma (1,2)";
      // Receives the reason for a single bad half, dropped because the message below describes the
      // whole pair.
      std::string unused;
      const std::optional<int> a =
          comma == std::string::npos ? std::nullopt : Whole(v.substr(0, comma), 1, 49, "", unused);
      const std::optional<int> b =
          comma == std::string::npos ? std::nullopt : Whole(v.substr(comma + 1), 1, 49, "", unused);
      if (!a || !b || *a == *b) {
        why = "takes " + takes + ", not " + v;
        return false;
      }
      // Stored lower first whatever the typed order: "9,4" becomes (4, 9).
      out.pair = std::pair(std::min(*a, *b), std::max(*a, *b));
      return true;
    }
    case CommandOption::To:
    case CommandOption::From: {
      // Filled by the date reader with what it expects, and passed on in the message.
      std::string rule;
      const std::optional<DayNumber> day = ReadHistoryDate(v, rule);
      if (!day) {
        why = "takes a draw's date: " + rule;
        return false;
      }
      (option == CommandOption::To ? out.to : out.from) = day;
      (option == CommandOption::To ? out.toText : out.fromText) = v;
      return true;
    }
    // Takes no value; the reader sets the flag itself before it would call this method.
    case CommandOption::Csv: return true;
  }
  return false;
}

}  // namespace

std::optional<CommandOptions> ReadCommandOptions(const std::string& command, const OptionRules& rules,
                                                 const std::vector<std::string>& words, std::string& why) {
  CommandOptions out;
  // Options met so far, kept to refuse a second one, even when it repeats the same value.
  std::vector<CommandOption> given;
  bool options = true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (options && w == "--") {
      options = false;
      continue;
    }
    // After "--" the name stays null, so even "--csv" falls through to the operands.
    const OptionName* name = options ? Find(w) : nullptr;
    const bool known =
        name && std::find(rules.options.begin(), rules.options.end(), name->option) != rules.options.end();
    // "-6" is a number with a sign, refused as a number rather than as an option.
    const bool optionLike = w.size() > 1 && w[0] == '-' && !(w[1] >= '0' && w[1] <= '9');
    // A lone "-" and words such as "-6" pass this test and are treated as operands, so a command
    // without operands refuses them as such.
    if (options && optionLike && !known) {
      why = command + ": unknown option " + w;
      return std::nullopt;
    }
    if (!known) {
      // Only the upper limit is checked here; too few operands are not refused by this reader.
      if (out.operands.size() == rules.operands) {
        why = rules.operands == 0
                  ? command + ": takes no operand, not " + w
                  : command + ": takes " + std::to_string(rules.operands) + " operands; " + w + " is one too many";
        return std::nullopt;
      }
      out.operands.push_back(w);
      continue;
    }
    if (std::find(given.begin(), given.end(), name->option) != given.end()) {
      why = command + ": " + w + " given twice";
      return std::nullopt;
    }
    given.push_back(name->option);
    // Must come before the check for a following word, because --csv may be the last one.
    if (name->option == CommandOption::Csv) {
      out.csv = true;
      continue;
    }
    if (i + 1 >= words.size()) {
      why = command + ": " + w + " needs a value";
      return std::nullopt;
    }
    std::string takes;
    // The next word is taken as the value even if it looks like an option. ReadValue gives only
    // the end of the message, so "trend" with "--number 50" yields "trend: --number takes a number
    // from 1 to 49, not 50".
    if (!ReadValue(name->option, rules, words[i + 1], out, takes)) {
      why = command + ": " + w + " " + takes;
      return std::nullopt;
    }
    // Steps over the value just read, so that it is not read again as an operand.
    ++i;
  }
  return out;
}

// The callers below cut off the first and last character to drop the brackets, so the result must
// keep them, and each option they ask for needs a row in kNames.
std::string OptionUsage(CommandOption option) {
  for (const OptionName& n : kNames)
    if (n.option == option) return std::string("[") + n.name + (n.value ? std::string(" ") + n.value : "") + "]";
  return {};
}

const std::vector<FigureCommandSpec>& FigureCommandSpecs() {
  using O = CommandOption;
  // Built once, on the first call, and kept, so pointers to its rows stay valid. The rules list
  // the options, then lastPeriod, mostTop and operands; those left out keep their defaults, such
  // as every period up to SinceDayOne. The 1176 for pairs is the number of pairs among 49 numbers,
  // 49 * 48 / 2.
  static const std::vector<FigureCommandSpec> commands = {
      {"frequency",
       "",
       "how often each number was drawn in the period (1 to 5, default 1)",
       {{O::Period, O::Bonus, O::Csv}, TimePeriod::PastSixWeeks},
       {},
       true},
      {"regression",
       "",
       "the regression analyzer's figures for N: its draws and the five periods' lines",
       {{O::Number, O::Bonus, O::Csv}},
       {O::Number},
       true},
      {"conjunction",
       "",
       "how often each number was drawn with N in the period (1 to 5, default 1)",
       {{O::Number, O::Period, O::Bonus, O::Csv}, TimePeriod::PastSixWeeks},
       {O::Number},
       true},
      {"overdue",
       "",
       "each number's overdue score over the latest 208 draws, 0 the hottest",
       {{O::Bonus, O::Csv}},
       {},
       true},
      {"patterns",
       "",
       "each number's marks over the latest 208 draws, N the indicated number (default 1)",
       {{O::Number, O::Bonus, O::Csv}},
       {},
       true},
      {"skipping",
       "",
       "how often N skipped each count of draws (period 1 to 6, default 1)",
       {{O::Number, O::Period, O::Bonus, O::Csv}},
       {O::Number},
       true},
      {"chart",
       "",
       "how often each number was drawn from the first draw up to the draw of DATE",
       {{O::To, O::Bonus, O::Csv}},
       {O::To},
       true},
      {"trend",
       "",
       "N's running surplus of draws from the draw of DATE on, for up to 600 draws",
       {{O::Number, O::From, O::Bonus, O::Csv}},
       {O::Number, O::From},
       true},
      {"draws", "", "the draws of the period (default 6, every draw) with their dates", {{O::Period, O::Csv}}, {}},
      {"randomness", "", "the randomness check's figures", {{O::Period, O::Bonus, O::Csv}}, {}},
      {"pairs",
       "",
       "the pairs screen's figures",
       {{O::Period, O::Bonus, O::Top, O::Pair, O::Csv}, TimePeriod::SinceDayOne, 1176},
       {}},
      {"shapes", "", "the draw-shapes screen's figures", {{O::Period, O::Csv}}, {}},
      {"ticket",
       "N1 N2 N3 N4 N5 N6",
       "how a ticket would have done, beside any six numbers",
       {{O::Period, O::Csv}, TimePeriod::SinceDayOne, 0, 49},
       {}},
  };
  return commands;
}

const FigureCommandSpec* FindFigureCommand(const std::string& name) {
  for (const FigureCommandSpec& c : FigureCommandSpecs())
    if (name == c.name) return &c;
  return nullptr;
}

// Keeps the order of the options in the rules. For trend it gives "--number N --from DATE [--bonus
// 6|7] [--csv]".
std::string FigureCommandArguments(const FigureCommandSpec& c) {
  std::string s = c.operands;
  for (const CommandOption o : c.rules.options) {
    std::string u = OptionUsage(o);
    if (std::find(c.required.begin(), c.required.end(), o) != c.required.end()) u = u.substr(1, u.size() - 2);
    s += (s.empty() ? "" : " ") + u;
  }
  return s;
}

std::optional<CommandOptions> ReadFigureOptions(const FigureCommandSpec& c, const std::vector<std::string>& words,
                                                std::string& why) {
  std::optional<CommandOptions> o = ReadCommandOptions(c.name, c.rules, words, why);
  if (!o) return std::nullopt;
  // Reports the first one missing in the order of `required`, as in "chart: needs --to DATE".
  for (const CommandOption r : c.required) {
    // Each kind of option used in `required` needs its own test here; one without a test counts as
    // not given, and the command is refused.
    const bool given = (r == CommandOption::Number && o->number) || (r == CommandOption::To && o->to) ||
                       (r == CommandOption::From && o->from);
    if (!given) {
      const std::string u = OptionUsage(r);
      why = std::string(c.name) + ": needs " + u.substr(1, u.size() - 2);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace tw

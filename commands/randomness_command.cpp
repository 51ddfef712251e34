#include "commands/randomness_command.h"

#include "chance/randomness_statistics.h"
#include "data/period_draws.h"

namespace tw {

std::optional<RandomnessRequest> ParseRandomnessOptions(const std::vector<std::string>& options, std::string& why) {
  RandomnessRequest r;
  bool periodGiven = false, bonusGiven = false;
  for (std::size_t i = 0; i < options.size(); i += 2) {
    const std::string& name = options[i];
    if (name != "--period" && name != "--bonus") {
      why = "randomness: unknown option " + name;
      return std::nullopt;
    }
    bool& given = name == "--period" ? periodGiven : bonusGiven;
    if (given) {
      why = "randomness: " + name + " given twice";
      return std::nullopt;
    }
    given = true;
    if (i + 1 >= options.size()) {
      why = "randomness: " + name + " needs a value";
      return std::nullopt;
    }
    // Whole values only, so "6x" or "+6" is refused rather than read as 6.
    const std::string& v = options[i + 1];
    if (name == "--period") {
      const TimePeriod p = static_cast<TimePeriod>(v.size() == 1 ? v[0] - '0' : -1);
      if (p < TimePeriod::PastTwoYears || p > TimePeriod::SinceDayOne) {
        why = "randomness: --period takes 1 to 6, not " + v;
        return std::nullopt;
      }
      r.timePeriod = p;
    } else {
      const BonusMode b = static_cast<BonusMode>(v.size() == 1 ? v[0] - '0' : -1);
      if (b != BonusMode::Excluded && b != BonusMode::Included) {
        why = "randomness: --bonus takes 6 (bonus number left out) or 7 (counted), not " + v;
        return std::nullopt;
      }
      r.bonusMode = b;
    }
  }
  return r;
}

void PrintRandomnessReport(const DrawStore& store, const RandomnessRequest& request, std::ostream& out) {
  const RandomnessFigures f =
      ComputeRandomnessFigures(PeriodDraws(store, request.timePeriod), CountedNumbers(request.bonusMode));
  for (const std::string& line : RandomnessReportLines(f)) out << line << "\n";
}

}  // namespace tw

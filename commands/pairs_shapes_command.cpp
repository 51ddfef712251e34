#include "commands/pairs_shapes_command.h"

#include <functional>
#include <map>

#include "chance/draw_shape_statistics.h"
#include "chance/pair_statistics.h"
#include "data/period_draws.h"

namespace tw {

namespace {

struct Option {
  const char* name;
  const char* takes;  // what the refusal says it takes
  std::function<std::optional<int>(const std::string&)> read;
};

// A whole decimal number from `low` to `high`, digits only: "6x", "+6" and "06" are refused
// rather than read as 6.
std::function<std::optional<int>(const std::string&)> Whole(int low, int high) {
  return [low, high](const std::string& v) -> std::optional<int> {
    if (v.empty() || v.size() > 5 || (v.size() > 1 && v[0] == '0')) return std::nullopt;
    int n = 0;
    for (const char c : v) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n < low || n > high) return std::nullopt;
    return n;
  };
}

const Option kPeriod{"--period", "1 to 6", Whole(1, 6)};
const Option kBonus{"--bonus", "6 (bonus number left out) or 7 (counted)", Whole(6, 7)};
const Option kTop{"--top", "1 to 1176", Whole(1, kPairCount)};

// Each option at most once, each with its value; the values by name.
std::optional<std::map<std::string, int>> ReadOptions(const char* command, const std::vector<Option>& known,
                                                      const std::vector<std::string>& options, std::string& why) {
  std::map<std::string, int> values;
  for (std::size_t i = 0; i < options.size(); i += 2) {
    const std::string& name = options[i];
    const Option* option = nullptr;
    for (const Option& o : known)
      if (name == o.name) option = &o;
    if (!option) {
      why = std::string(command) + ": unknown option " + name;
      return std::nullopt;
    }
    if (values.count(name)) {
      why = std::string(command) + ": " + name + " given twice";
      return std::nullopt;
    }
    if (i + 1 >= options.size()) {
      why = std::string(command) + ": " + name + " needs a value";
      return std::nullopt;
    }
    const std::optional<int> v = option->read(options[i + 1]);
    if (!v) {
      why = std::string(command) + ": " + name + " takes " + option->takes + ", not " + options[i + 1];
      return std::nullopt;
    }
    values[name] = *v;
  }
  return values;
}

void Print(const std::vector<std::string>& lines, std::ostream& out) {
  for (const std::string& line : lines) out << line << "\n";
}

}  // namespace

std::optional<PairsRequest> ParsePairsOptions(const std::vector<std::string>& options, std::string& why) {
  const auto values = ReadOptions("pairs", {kPeriod, kBonus, kTop}, options, why);
  if (!values) return std::nullopt;
  PairsRequest r;
  if (values->count(kPeriod.name)) r.timePeriod = static_cast<TimePeriod>(values->at(kPeriod.name));
  if (values->count(kBonus.name)) r.bonusMode = static_cast<BonusMode>(values->at(kBonus.name));
  if (values->count(kTop.name)) r.top = values->at(kTop.name);
  return r;
}

std::optional<ShapesRequest> ParseShapesOptions(const std::vector<std::string>& options, std::string& why) {
  const auto values = ReadOptions("shapes", {kPeriod}, options, why);
  if (!values) return std::nullopt;
  ShapesRequest r;
  if (values->count(kPeriod.name)) r.timePeriod = static_cast<TimePeriod>(values->at(kPeriod.name));
  return r;
}

void PrintPairsReport(const DrawStore& store, const PairsRequest& request, std::ostream& out) {
  Print(PairReportLines(
            ComputePairFigures(PeriodDraws(store, request.timePeriod), CountedNumbers(request.bonusMode), request.top)),
        out);
}

void PrintShapesReport(const DrawStore& store, const ShapesRequest& request, std::ostream& out) {
  Print(ShapeReportLines(ComputeShapeFigures(PeriodDraws(store, request.timePeriod))), out);
}

}  // namespace tw

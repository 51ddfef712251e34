// Every figure command's output, as lines and as CSV, at the built-in history and at the
// longest one a history may hold (32,767 draws): what a command does once the history is read.
// The four analyses that had a command before (randomness, pairs, shapes, ticket) are the
// yardstick.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_histories.h"
#include "commands/figure_commands.h"
#include "commands/screen_figure_commands.h"

namespace tw::bench {
namespace {

constexpr int kLongest = 32767;

const DrawStore& Store(int draws) {
  static const DrawStore embedded = EmbeddedStore();
  static const DrawStore longest = DrawStore(SyntheticHistory(kLongest));
  return draws == kLongest ? longest : embedded;
}

// The options of a typical use of each command; the dates are the first draw's, which every
// history dated by the calendar rule holds.
std::vector<std::string> Options(const std::string& command) {
  if (command == "regression" || command == "conjunction" || command == "skipping") return {"--number", "9"};
  if (command == "chart") return {"--to", "1992-01-29"};
  if (command == "trend") return {"--number", "9", "--from", "1992-01-29"};
  if (command == "ticket") return {"3", "11", "19", "27", "35", "43"};
  return {};
}

void BM_Command(benchmark::State& state, const FigureCommandSpec* c, bool csv) {
  const DrawStore& store = Store(static_cast<int>(state.range(0)));
  std::vector<std::string> words = Options(c->name);
  if (csv) words.push_back("--csv");
  std::string why;
  const std::optional<CommandOptions> options = ReadFigureOptions(*c, words, why);
  if (!options) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    const std::optional<FigureTable> t =
        c->screenModel ? ScreenCommandFigures(*c, store, *options, why) : DataCommandFigures(*c, store, *options, why);
    benchmark::DoNotOptimize(options->csv ? FigureCsv(*t) : FigureLinesText(*t));
  }
}

const bool kRegistered = [] {
  for (const FigureCommandSpec& c : FigureCommandSpecs())
    for (const bool csv : {false, true})
      benchmark::RegisterBenchmark((std::string("BM_Command/") + c.name + (csv ? "/csv" : "/lines")).c_str(),
                                   BM_Command, &c, csv)
          ->ArgName("draws")
          ->Arg(513)
          ->Arg(kLongest)
          ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace tw::bench

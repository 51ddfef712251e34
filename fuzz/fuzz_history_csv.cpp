// Fuzz target for the history reader: whatever the bytes, the reader must not crash
// or hang, and every text it accepts must pass the separate check, build a
// consistent store and read back the same after writing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/draw_store.h"
#include "data/history_csv.h"
#include "support/history_check.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "history reader fault: %s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tw::HistoryParse p = tw::ParseHistoryCsv(text, "fuzz.csv");

  if (!p.ok()) {
    if (!p.draws.empty()) Fail("refused input still returned draws");
    if (p.error->rule.empty()) Fail("refusal without a reason");
    if (p.error->line < 0) Fail("refusal on a negative line");
    return 0;
  }

  const std::string verdict = tw::testing::CheckAcceptedHistory(text, p.draws);
  if (!verdict.empty()) Fail("accepted an invalid history: " + verdict);
  for (const tw::DrawRecord& r : p.draws)
    if (!tw::IsValidRecord(r)) Fail("accepted a record IsValidRecord refuses");

  if (p.days.size() != p.draws.size()) Fail("accepted draws without a day each");
  for (std::size_t i = 1; i < p.days.size(); ++i)
    if (p.days[i] <= p.days[i - 1]) Fail("accepted days that do not rise");
  const tw::DrawStore store(p.draws, p.days);
  if (!store.IsConsistent()) Fail("store built from an accepted history is inconsistent");
  if (store.TotalDraws() != static_cast<std::int16_t>(p.draws.size())) Fail("TotalDraws differs from the history");

  const tw::HistoryParse again = tw::ParseHistoryCsv(tw::WriteHistoryCsv(store), "again.csv");
  if (!again.ok() || again.draws != p.draws || again.days != p.days)
    Fail("written history does not read back the same");
  return 0;
}

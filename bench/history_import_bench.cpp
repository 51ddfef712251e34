// Checking and importing a history file in the official lottery layout, of a real
// history's length (3,828 draws) and of the most a history holds (32,767): the file
// read and every rule checked, and the import (the history in use kept beside
// draws.csv, the new one saved) on top of that.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/bench_histories.h"
#include "data/calendar.h"
#include "data/history_csv.h"
#include "data/history_exchange.h"
#include "data/history_file.h"

namespace tw::bench {

namespace {

// The official export of `draws` synthetic draws on Wednesdays and Saturdays from 1982,
// with an extra draw (sequence 1) after every tenth, as the real file has some.
std::string OfficialText(int draws) {
  const std::vector<DrawRecord> h = SyntheticHistory(draws);
  std::string s =
      "\"PRODUCT\",\"DRAW NUMBER\",\"SEQUENCE NUMBER\",\"DRAW DATE\",\"NUMBER DRAWN 1\",\"NUMBER DRAWN 2\","
      "\"NUMBER DRAWN 3\",\"NUMBER DRAWN 4\",\"NUMBER DRAWN 5\",\"NUMBER DRAWN 6\",\"BONUS NUMBER\"\r\n";
  DayNumber day = DayNumberOf(1982, 6, 12);
  for (int d = 0; d < draws; ++d) {
    const std::string date = "\"" + IsoDateText(day) + "\"";
    s += "\"649\",\"" + std::to_string(d + 1) + "\",\"0\"," + date;
    for (int j = 1; j <= 7; ++j) s += ",\"" + std::to_string(h[static_cast<std::size_t>(d)][j]) + "\"";
    s += "\r\n";
    if (d % 10 == 9)
      s += "\"649\",\"" + std::to_string(d + 1) + "\",\"1\"," + date + ",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"\r\n";
    day += DateOfDay(day).weekday == "Saturday" ? 4 : 3;
  }
  return s;
}

struct OfficialFile {
  QTemporaryDir dir;
  std::string path;
  explicit OfficialFile(int draws) : path((dir.path() + "/649.csv").toStdString()) {
    QFile f(QString::fromStdString(path));
    const std::string text = OfficialText(draws);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.data(), static_cast<qint64>(text.size())) < 0) std::abort();
  }
};

const OfficialFile& FileFor(const benchmark::State& state) {
  static const OfficialFile real(3828), largest(32767);
  return state.range(0) == 3828 ? real : largest;
}

}  // namespace

void BM_History_CheckOfficialFile(benchmark::State& state) {
  const OfficialFile& file = FileFor(state);
  for (auto _ : state) {
    const HistoryImport h = ReadHistoryFile(file.path);
    if (!h.ok() || static_cast<int>(h.draws.size()) != state.range(0)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(h.draws.data());
  }
}

// As the menu and the command line import: read and check, keep the history in use,
// save the new one (written, synced and put in place).
void BM_History_ImportOfficialFile(benchmark::State& state) {
  const OfficialFile& file = FileFor(state);
  QTemporaryDir data;
  const std::string dir = data.path().toStdString();
  const DrawStore inUse = EmbeddedStore();
  int n = 0;
  for (auto _ : state) {
    HistoryImport h = ReadHistoryFile(file.path);
    const KeptCopy kept = KeepHistoryCopy(dir, inUse, "before-import", "bench-" + std::to_string(n++));
    const SaveResult saved = SaveUserHistory(dir, DrawStore(std::move(h.draws), std::move(h.days)));
    if (kept.failure || !saved.ok) state.SkipWithError("not imported");
    state.PauseTiming();
    QFile::remove(QString::fromStdString(kept.path));
    state.ResumeTiming();
  }
}

// The start-up read of a saved history of the most draws: file, checks and the store.
void BM_History_LoadSavedLargest(benchmark::State& state) {
  QTemporaryDir data;
  const std::string dir = data.path().toStdString();
  if (!SaveUserHistory(dir, DrawStore(SyntheticHistory(32767))).ok) state.SkipWithError("not saved");
  for (auto _ : state) {
    const LoadOutcome loaded = LoadStartupHistory(dir);
    if (!loaded.fromUserFile) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(loaded.store.TotalDraws());
  }
}
BENCHMARK(BM_History_LoadSavedLargest)->Unit(benchmark::kMillisecond);

// Its checks alone, on the saved text already in memory: what a start spends beyond the read.
void BM_History_ParseSavedLargest(benchmark::State& state) {
  const std::string text = WriteHistoryCsv(DrawStore(SyntheticHistory(32767)));
  for (auto _ : state) {
    const HistoryParse parse = ParseHistoryCsv(text, "draws.csv");
    if (!parse.ok()) state.SkipWithError("refused");
    benchmark::DoNotOptimize(parse.draws.data());
  }
}
BENCHMARK(BM_History_ParseSavedLargest)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_History_CheckOfficialFile)->ArgName("draws")->Arg(3828)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_History_ImportOfficialFile)->ArgName("draws")->Arg(3828)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace tw::bench

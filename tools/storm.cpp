// The long random-event storm: N steps (default 1,000,000) over the real program on
// the offscreen platform, every promise checked after each step.
//   storm [STEPS] [SEED]      (the seed is printed; without one it comes from the clock)
// Ends with 0 when every step kept every promise, 1 at the first that did not.
#include "testing/storm.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication qt(argc, argv);
  // The storm saves to a data folder of its own; keep any stray write away from the real home too.
  QTemporaryDir dataDir;
  setenv("TIDEWELL_DATA_DIR", QDir::toNativeSeparators(dataDir.path()).toLocal8Bit().constData(), 1);

  const long steps = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
  const std::uint64_t seed =
      argc > 2 ? std::strtoull(argv[2], nullptr, 10)
               : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  std::printf("storm: %ld steps, seed %llu\n", steps, static_cast<unsigned long long>(seed));
  std::fflush(stdout);

  const auto start = std::chrono::steady_clock::now();
  tw::testing::Storm storm(seed);
  for (long i = 0; i < steps; ++i) {
    const std::string fault = storm.Step();
    if (!fault.empty()) {
      std::printf("storm: step %ld broke a promise: %s\nlatest steps:\n%s", storm.counts().steps, fault.c_str(),
                  storm.RecentSteps().c_str());
      return 1;
    }
    if ((i + 1) % 100000 == 0) {
      std::printf("storm: %ld steps done\n", i + 1);
      std::fflush(stdout);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto& c = storm.counts();
  std::printf(
      "storm: %ld steps, seed %llu, %.1f s: no fault. %ld saves, %ld refused saves, %ld restarts (%ld from disk), "
      "%ld dialogs closed\nsteps per state:",
      c.steps, static_cast<unsigned long long>(seed), seconds, c.saves, c.refusedSaves, c.restarts, c.readsFromDisk,
      c.dialogsClosed);
  for (long n : c.stepsInState) std::printf(" %ld", n);
  std::printf("\n");
  return 0;
}

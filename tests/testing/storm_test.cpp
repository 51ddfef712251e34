// A bounded random-event storm over the real windows: every command, button, menu
// item, click and close request in every state, with the program's promises
// checked after each step (see testing/storm.h).
#include <gtest/gtest.h>

#include "testing/storm.h"

namespace tw {
namespace {

TEST(Storm, TwentyThousandRandomStepsKeepEveryPromise) {
  constexpr std::uint64_t kSeed = 20240613;
  constexpr long kSteps = 20000;
  testing::Storm storm(kSeed);
  for (long i = 0; i < kSteps; ++i) {
    const std::string fault = storm.Step();
    ASSERT_EQ(fault, "") << "seed " << kSeed << ", step " << storm.counts().steps << "; latest steps:\n"
                         << storm.RecentSteps();
  }
  // The storm must have reached what it is meant to shake: every screen state,
  // saves that went through and saves that failed, and restarts of the program from
  // what was saved on disk.
  const testing::Storm::Counts& c = storm.counts();
  for (int st = 0; st < screen::kStateCount; ++st)
    EXPECT_GT(c.stepsInState[static_cast<std::size_t>(st)], 0) << "state " << st;
  EXPECT_GT(c.saves, 0);
  EXPECT_GT(c.refusedSaves, 0);
  EXPECT_GT(c.restarts, 0);
  EXPECT_GT(c.readsFromDisk, 0) << "no run started from a history saved to disk";
  EXPECT_GT(c.dialogsClosed, 0);
  EXPECT_GT(c.wholeTickets, 0) << "the ticket check never held a whole ticket";
}

}  // namespace
}  // namespace tw

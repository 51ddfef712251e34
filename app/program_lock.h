#pragma once
// The one-program lock as a start meets it: taken, held by another start, or not to be
// had at all. A lock that cannot be taken is said, never skipped in silence: the run
// then saves nothing, since another program could be using the same history.
#include <optional>
#include <ostream>
#include <string>

#include "data/kept_history.h"
#include "data/single_instance.h"

namespace tw {

// How long a second start waits for the running program to take its request.
inline constexpr int kForwardTimeoutMs = 300;

// When `lock` could not be taken: what the user is told at the start, and what every
// save says. nullopt when the lock is held here.
std::optional<std::string> LockWarning(const SingleInstanceLock& lock);
std::optional<std::string> LockNoSaving(const SingleInstanceLock& lock);

// The history a program started under `lock` keeps in `dataDir`: without the lock it
// saves nothing, and its start-up warning says why (after any about the saved file).
KeptHistory OpenKeptHistoryUnder(const SingleInstanceLock& lock, const std::string& dataDir);

// A start that found the lock held by another: asks the holder over `channel` to come
// forward and ends (0). When nothing answers it says so on `err`; when the holder is a
// `tidewell import`, which has no window to bring forward, in a message box too (1).
// `file`: a file to hand over, whose import the running program offers.
int SecondStart(const SingleInstanceLock& lock, const std::string& channel, const std::string& dataDir,
                std::ostream& err, const std::optional<std::string>& file = std::nullopt);

}  // namespace tw

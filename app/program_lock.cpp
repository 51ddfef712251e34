/*
 * Turns the state of the data folder's lock into what a start does next: the texts the user sees,
 * the history it opens, and the exit status of a start that met another holder. Both texts exist
 * exactly when Held() is false, so Acquire has to be tried before calling in here. That same test
 * decides whether the history is opened with a reason not to save.
 */
#include "app/program_lock.h"

#include "platform/forward_channel.h"
#include "platform/message.h"
#include "shell/analyzer_app.h"

namespace tw {

// The desktop's entry dereferences this result unchecked after seeing Held() false, so that case
// must keep giving a text.
std::optional<std::string> LockWarning(const SingleInstanceLock& lock) {
  if (lock.Held()) return std::nullopt;
  return "Tidewell could not take the lock on its data folder: " + lock.Problem() +
         ". Another Tidewell could be using the same draw history, so nothing is saved during this run.";
}

std::optional<std::string> LockNoSaving(const SingleInstanceLock& lock) {
  if (lock.Held()) return std::nullopt;
  return "The draw history is not saved this time: Tidewell could not take the lock on its data folder (" +
         lock.Problem() + "), and another Tidewell could be using it.";
}

KeptHistory OpenKeptHistoryUnder(const SingleInstanceLock& lock, const std::string& dataDir) {
  KeptHistory kept = OpenKeptHistory(dataDir, LockNoSaving(lock));
  // Two warnings are joined with a blank line between them, so neither hides the other.
  if (const std::optional<std::string> unlocked = LockWarning(lock))
    kept.warning = kept.warning ? *kept.warning + "\n\n" + *unlocked : *unlocked;
  return kept;
}

int SecondStart(const SingleInstanceLock& lock, const std::string& channel, const std::string& dataDir,
                std::ostream& err, const std::optional<std::string>& file) {
  if (platform::AskToComeForward(channel, kForwardTimeoutMs, platform::ForwardRequest{file})) return 0;
  // Looked at only once the request went unanswered, since an import cannot answer it.
  if (lock.HolderDoing() != kLockedForImport) {
    // A program of another login or runtime folder listens where this start cannot reach.
    err << "tidewell: Tidewell already runs on the data folder " << dataDir
        << " but did not answer the request to come forward (it may run under another login).\n";
    return 0;
  }
  const std::string text = "Tidewell cannot start now: a draw history is being imported into the data folder " +
                           dataDir + " (tidewell import). Start Tidewell again once the import has finished.";
  err << "tidewell: " << text << "\n";
  platform::ShowWarningAlone(AnalyzerApp::kName, text);
  return 1;
}

}  // namespace tw

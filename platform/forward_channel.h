#pragma once
// A second start brings the running program forward: it asks over a local socket that
// only this user can reach, then ends at once. The socket belongs to the program holding
// the data folder's lock, so it is per user and per data folder, as the lock is. A start
// given a file hands the file's name on with its request.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tw::platform {

// Where the program running on `dataDir` listens: the user's runtime folder when it is
// private to this user, else the data folder. The name is the folder's real path's, so
// every spelling of one folder (a trailing slash, a link) leads to the same program. Empty
// when neither serves (a path too long for a socket); there is then no channel and a
// second start only ends.
std::string ForwardChannelPath(const std::string& appName, const std::string& dataDir);

// What a second start asks for: to come forward, and to offer a file's import when it
// names one (the name as the command line gave it, bytes and all).
struct ForwardRequest {
  std::optional<std::string> file;
};

// Listens while it lives; every request of a process of this user runs `answer` from the
// event loop. Only the lock's holder listens, so a socket left at `path` by a program
// that ended is replaced.
class ForwardRequests {
 public:
  ForwardRequests(const std::string& path, std::function<void(const ForwardRequest&)> answer);
  ~ForwardRequests();
  ForwardRequests(const ForwardRequests&) = delete;
  ForwardRequests& operator=(const ForwardRequests&) = delete;
  bool Listening() const;

 private:
  struct Listener;
  std::unique_ptr<Listener> listener_;
};

// Asks the program listening at `path` (a process of this user) to come forward, with
// `request`'s file. Gives up after `timeoutMs`, so a program that does not answer cannot
// hold up the start that asks; false when the request was not handed over.
bool AskToComeForward(const std::string& path, int timeoutMs, const ForwardRequest& request = {});

}  // namespace tw::platform

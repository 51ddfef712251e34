#include "platform/forward_channel.h"

#include <QCryptographicHash>
#include <QObject>
#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tw::platform {

namespace {

// A request is one of these heads, the open one followed by the file's name, and ends
// where the asker closes its side.
constexpr std::string_view kForward = "forward\n";
constexpr std::string_view kOpen = "open\n";
// A file's name, with room to spare; anything longer is no request of ours.
constexpr std::size_t kMaxRequest = 8192;
// Requests read at once; one that never ends is dropped for a newer one.
constexpr std::size_t kMaxPending = 16;

// A folder of this user's that no one else may write to, so no one else can put a
// socket where the program looks for its own.
bool PrivateFolder(const std::string& dir) {
  struct stat st {};
  return !dir.empty() && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The user the process at the other end of `fd` runs as.
bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer && peer.uid == geteuid();
}

bool AddressOf(const std::string& path, sockaddr_un& address) {
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

std::optional<ForwardRequest> ParseRequest(const std::string& bytes) {
  if (bytes == kForward) return ForwardRequest{};
  if (bytes.size() > kOpen.size() && bytes.compare(0, kOpen.size(), kOpen) == 0 &&
      bytes.find('\0') == std::string::npos)
    return ForwardRequest{bytes.substr(kOpen.size())};
  return std::nullopt;
}

}  // namespace

std::string ForwardChannelPath(const std::string& appName, const std::string& given) {
  // Named after the folder itself, not its spelling: "D/", "D//" and a link to D are D.
  std::string dataDir = given;
  if (char* real = given.empty() ? nullptr : realpath(given.c_str(), nullptr)) {
    dataDir = real;
    std::free(real);
  }
  std::string path;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && PrivateFolder(runtime)) {
    // One name per data folder, short enough for a socket whatever the folder's length.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(dataDir), QCryptographicHash::Sha256).toHex().left(16);
    path = std::string(runtime) + "/" + appName + "-" + digest.toStdString() + ".socket";
  } else if (!dataDir.empty()) {
    path = dataDir + "/" + appName + ".socket";
  }
  if (path.size() >= sizeof(sockaddr_un::sun_path)) return {};
  return path;
}

// The listening socket and the requests being read, each watched by the event loop.
struct ForwardRequests::Listener {
  struct Incoming {
    int fd;
    std::string bytes;
    std::unique_ptr<QSocketNotifier> readable;
  };

  std::string path;
  int fd = -1;
  std::function<void(const ForwardRequest&)> answer;
  std::unique_ptr<QSocketNotifier> acceptable;
  std::map<int, Incoming> incoming;  // by descriptor

  ~Listener() {
    for (auto& [in, request] : incoming) close(in);
    if (fd >= 0) {
      close(fd);
      unlink(path.c_str());
    }
  }

  void Accept() {
    while (true) {
      const int in = accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (in < 0) return;  // none left (EAGAIN) or gone before it was taken
      // The socket's folder keeps others out; its peer's account is checked all the same.
      if (!PeerIsThisUser(in)) {
        close(in);
        continue;
      }
      if (incoming.size() >= kMaxPending) Drop(incoming.begin()->first);
      auto notifier = std::make_unique<QSocketNotifier>(in, QSocketNotifier::Read);
      QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this, in] { Read(in); });
      incoming[in] = Incoming{in, {}, std::move(notifier)};
    }
  }

  void Read(int in) {
    auto it = incoming.find(in);
    if (it == incoming.end()) return;
    char buffer[4096];
    while (true) {
      const ssize_t n = recv(in, buffer, sizeof buffer, 0);
      if (n > 0) {
        it->second.bytes.append(buffer, static_cast<std::size_t>(n));
        if (it->second.bytes.size() > kMaxRequest) return Drop(in);
        continue;
      }
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // more to come
      if (n < 0 && errno == EINTR) continue;
      break;  // the end of the request, or a broken one
    }
    const std::string bytes = std::move(it->second.bytes);
    Drop(in);
    // Answered last: the answer may run dialogs and their event loops.
    if (const std::optional<ForwardRequest> request = ParseRequest(bytes)) answer(*request);
  }

  void Drop(int in) {
    auto it = incoming.find(in);
    if (it == incoming.end()) return;
    it->second.readable->setEnabled(false);
    it->second.readable.release()->deleteLater();  // it may be the one calling
    close(in);
    incoming.erase(it);
  }
};

ForwardRequests::ForwardRequests(const std::string& path, std::function<void(const ForwardRequest&)> answer)
    : listener_(std::make_unique<Listener>()) {
  sockaddr_un address{};
  if (!AddressOf(path, address)) return;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // Left by a program that ended: this one holds the lock now. A socket or a file of that
  // name is replaced; anything else (a folder) makes the bind fail, and there is no channel.
  struct stat there {};
  if (lstat(path.c_str(), &there) == 0 && (S_ISSOCK(there.st_mode) || S_ISREG(there.st_mode))) unlink(path.c_str());
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return;
  }
  // Only this user may connect, whatever the folder allows.
  if (chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(fd, 8) != 0) {
    close(fd);
    unlink(path.c_str());
    return;
  }
  Listener& l = *listener_;
  l.path = path;
  l.fd = fd;
  l.answer = std::move(answer);
  l.acceptable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(l.acceptable.get(), &QSocketNotifier::activated, l.acceptable.get(), [&l] { l.Accept(); });
}

ForwardRequests::~ForwardRequests() = default;

bool ForwardRequests::Listening() const { return listener_->fd >= 0; }

bool AskToComeForward(const std::string& path, int timeoutMs, const ForwardRequest& request) {
  sockaddr_un address{};
  if (!AddressOf(path, address)) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  const auto waitFor = [&](short events) {
    while (true) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) return false;
      pollfd p{fd, events, 0};
      const int ready = poll(&p, 1, static_cast<int>(left));
      if (ready > 0) return (p.revents & events) != 0;
      if (ready < 0 && errno != EINTR) return false;
    }
  };
  bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (!connected && (errno == EAGAIN || errno == EINPROGRESS) && waitFor(POLLOUT)) {
    int error = 0;
    socklen_t size = sizeof error;
    connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  // The file's name goes to a program of this user only.
  if (!connected || !PeerIsThisUser(fd)) {
    close(fd);
    return false;
  }
  std::string bytes(request.file ? kOpen : kForward);
  if (request.file) bytes += *request.file;
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(POLLOUT)) {
      continue;
    } else {
      break;
    }
  }
  // Closing ends the request; what was sent waits for the program, however busy it is.
  close(fd);
  return sent == bytes.size();
}

}  // namespace tw::platform

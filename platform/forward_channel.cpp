#include "platform/forward_channel.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tw::platform {

namespace {

constexpr char kRequest[] = "forward\n";

// A folder of this user's that no one else may write to, so no one else can put a
// socket where the program looks for its own.
bool PrivateFolder(const std::string& dir) {
  struct stat st {};
  return !dir.empty() && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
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

ForwardRequests::ForwardRequests(const std::string& path, std::function<void()> bringForward)
    : server_(std::make_unique<QLocalServer>()) {
  if (path.empty()) return;
  const QString name = QString::fromStdString(path);
  QLocalServer::removeServer(name);  // left by a program that ended: this one holds the lock now
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) return;
  QLocalServer* server = server_.get();
  QObject::connect(server, &QLocalServer::newConnection, server, [server, bringForward] {
    while (QLocalSocket* s = server->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QLocalSocket::readyRead, s, [s, bringForward] {
        if (s->readAll().contains("forward")) bringForward();
        s->disconnectFromServer();
      });
    }
  });
}

ForwardRequests::~ForwardRequests() {
  if (server_->isListening()) server_->close();  // also removes the socket file
}

bool ForwardRequests::Listening() const { return server_->isListening(); }

bool AskToComeForward(const std::string& path, int timeoutMs) {
  if (path.empty()) return false;
  QLocalSocket s;
  s.connectToServer(QString::fromStdString(path));
  if (!s.waitForConnected(timeoutMs)) return false;
  s.write(kRequest, sizeof kRequest - 1);
  const bool sent = s.waitForBytesWritten(timeoutMs);
  s.disconnectFromServer();
  return sent;
}

}  // namespace tw::platform

#include "platform/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>

namespace tw::platform {

namespace {
std::string RuntimeDir() {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg && QDir(xdg).exists()) return xdg;
  return QDir::tempPath().toStdString();
}
}  // namespace

SingleInstanceLock::SingleInstanceLock(const std::string& appName, std::string dir) {
  if (dir.empty()) dir = RuntimeDir();
  // The user id keeps users of a shared temp directory apart.
  path_ = dir + "/" + appName + "-" + std::to_string(getuid()) + ".lock";
  lock_ = std::make_unique<QLockFile>(QString::fromStdString(path_));
  // Only a live holder counts: no age-based expiry, a dead holder's lock is stale.
  lock_->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::Acquire() {
  if (lock_->tryLock(0)) return true;
  // Only a running holder means another instance. A lock that cannot be made at all
  // (no such folder, no right to write there) must not keep the program from starting.
  return lock_->error() != QLockFile::LockFailedError;
}

}  // namespace tw::platform

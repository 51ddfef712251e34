/*
 * Judges from owners and permission bits whether another account could change or replace a file or
 * what a folder holds, and words the answers for messages. The folder checks resolve a path into
 * its chain of real folders up to the root, since rights on a higher folder reach everything below
 * it. OthersMayWrite settles what counts as writable by others, and the execute bits of the
 * folders above settle whether others can get that far. Nothing is cached: each call asks the file
 * system and the account database afresh.
 */
#include "data/file_rules.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace tw {

namespace {

// `folder` and every folder above it, as their real paths, nearest first; empty when
// the folder cannot be found (errno tells).
std::vector<std::string> FoldersUpFrom(const std::string& folder) {
  std::vector<std::string> chain;
  // Links are resolved first, because cutting names off an unresolved path would climb through the
  // folders holding the link, not those holding its target.
  char* resolved = realpath(folder.c_str(), nullptr);
  if (!resolved) return chain;
  std::string at = resolved;
  std::free(resolved);
  while (true) {
    chain.push_back(at);
    // The root is its own parent in FolderOf, so without this stop the loop would never end.
    // "/home/ann/data" yields itself, "/home/ann", "/home" and "/".
    if (at == "/") break;
    at = FolderOf(at);
  }
  return chain;
}

// On a folder the execute bit is the right to pass through it. Tests want both bits clear: 0700
// shuts others out, 0710 still lets the group in.
constexpr mode_t kOthersEnter = S_IXGRP | S_IXOTH;

// The user's private group: the user's primary group, of the user's own name, with no one
// else named as its member.
bool UsersOwnGroup(gid_t gid) {
  std::vector<char> buffer(16384);
  struct passwd user {};
  struct passwd* me = nullptr;
  // A missing account returns 0 with a null result, so both are checked. Any failed lookup answers
  // false, which makes a group-writable file count as writable by others.
  if (getpwuid_r(geteuid(), &user, buffer.data(), buffer.size(), &me) != 0 || !me || me->pw_gid != gid) return false;
  const std::string name = me->pw_name ? me->pw_name : "";
  std::vector<char> groupBuffer(65536);
  struct group entry {};
  struct group* found = nullptr;
  if (getgrgid_r(gid, &entry, groupBuffer.data(), groupBuffer.size(), &found) != 0 || !found || !found->gr_name ||
      name.empty() || name != found->gr_name)
    return false;
  for (char** member = found->gr_mem; member && *member; ++member)
    if (name != *member) return false;
  return true;
}

}  // namespace

bool OthersMayWrite(const struct stat& st) {
  if (st.st_mode & S_IWOTH) return true;
  return (st.st_mode & S_IWGRP) != 0 && !UsersOwnGroup(st.st_gid);
}

// The mode must come from lstat for a link to show up here; stat reports what the link leads to.
std::string KindOfFile(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISLNK(mode)) return "a link";
  return "not a regular file";
}

// "/a/b" gives "/a", "/a" gives "/" and a bare "a" gives ".", so the result is never empty for
// these forms.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string AccountName(uid_t uid) {
  const std::string number = "uid " + std::to_string(uid);
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name && *found->pw_name)
    return std::string(found->pw_name) + " (" + number + ")";
  return number;
}

bool TrustedOwner(uid_t uid) { return uid == geteuid() || uid == 0; }

std::string ForeignLinkProblem(const struct stat& link) {
  if (!S_ISLNK(link.st_mode) || TrustedOwner(link.st_uid)) return {};
  return "a link that belongs to " + AccountName(link.st_uid) +
         ", another user; a link of another user is not followed, since it would choose the file in its place";
}

bool FolderOpenToOthers(const std::string& folder) {
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if (!OthersMayWrite(st)) return false;
  const std::vector<std::string> chain = FoldersUpFrom(folder);
  // Starts at 1 because the folder itself is already known to be writable. A 0777 folder inside
  // its owner's 0700 home is therefore not open, while a closed folder of a different owner does
  // not count.
  for (std::size_t i = 1; i < chain.size(); ++i) {
    struct stat up {};
    if (stat(chain[i].c_str(), &up) == 0 && up.st_uid == st.st_uid && (up.st_mode & kOthersEnter) == 0) return false;
  }
  return true;
}

std::string ReplaceableByOthers(const std::string& folder) {
  const std::vector<std::string> chain = FoldersUpFrom(folder);
  if (chain.empty()) return "the folder " + folder + " cannot be checked (" + std::strerror(errno) + ")";
  // One look at each folder, kept at the same index as its path, serves both passes below.
  std::vector<struct stat> st(chain.size());
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (stat(chain[i].c_str(), &st[i]) != 0)
      return "the folder " + chain[i] + " cannot be checked (" + std::strerror(errno) + ")";
  }
  // Whoever owns a folder may rename anything in it, and so anything below it.
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // Ownership is checked along the whole chain before any write bits, so a closed folder higher
    // up never excuses a foreign owner.
    if (!TrustedOwner(st[i].st_uid))
      return "the folder " + chain[i] + (i == 0 ? std::string() : ", which holds " + chain[0] + ",") + " belongs to " +
             AccountName(st[i].st_uid) + ", another user, who could replace what it holds";
  }
  // Without the sticky bit, anyone who may write to a folder may rename what it holds;
  // a folder above that lets no one else in keeps them from reaching it.
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (!OthersMayWrite(st[i]) || (st[i].st_mode & S_ISVTX) != 0) continue;
    bool shut = false;
    // Owners need no second test here, as the pass above has vetted them all. With a 0777 folder
    // at i = 0 and a 0700 one at j = 1, the latter shuts others out and no problem is reported.
    for (std::size_t j = i + 1; j < chain.size() && !shut; ++j) shut = (st[j].st_mode & kOthersEnter) == 0;
    if (!shut)
      return "other users may write to the folder " + chain[i] +
             (i == 0 ? std::string() : ", which holds " + chain[0]) + ", and so replace what it holds (chmod go-w " +
             chain[i] + " makes it yours alone)";
  }
  return {};
}

bool ShutToOthers(const std::string& folder) {
  for (const std::string& f : FoldersUpFrom(folder)) {
    struct stat st {};
    // The owner matters because whoever owns a folder can reopen it with chmod. A folder that
    // cannot be examined proves nothing and is passed over, and an unresolvable path ends in
    // false.
    if (stat(f.c_str(), &st) == 0 && TrustedOwner(st.st_uid) && (st.st_mode & kOthersEnter) == 0) return true;
  }
  return false;
}

}  // namespace tw

#pragma once
// The rules every file the program reads or writes is held to, shared by the one reader
// (data/file_reader.h) and the one writer (data/replacement_file.h): what a thing that is
// not a regular file is called, whose links are followed, and when another account could
// replace or change a file. "The user" is the effective user; root is trusted as well,
// since root could change anything anyway.
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace tw {

// What a thing that is not a regular file is, in the user's words ("a named pipe (FIFO)").
std::string KindOfFile(unsigned mode);

// The folder that holds `path`, and the last part of it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& name);

// An account as the user knows it: "bob (uid 1001)", or "uid 1001" when it has no name.
std::string AccountName(uid_t uid);

// The user or root.
bool TrustedOwner(uid_t uid);

// Why a link (as lstat found it) is not followed, to follow "is " or "it is ": a link of
// another account would let that account choose which file is read or replaced. Empty
// when it is no link or the user's or root's.
std::string ForeignLinkProblem(const struct stat& link);

// Whether someone besides the user may write to what `st` describes: others may, or its group
// may and that group is not the user's own private one (the group of the user's name that is
// the user's primary group and lists no one else, as systems that give every user a group of
// their own set it up, with a umask that lets that group write).
bool OthersMayWrite(const struct stat& st);

// True when someone besides its owner may make or replace files in `folder` and can
// reach it: it is writable by group or others, and no folder above it that is its
// owner's shuts everyone else out.
bool FolderOpenToOthers(const std::string& folder);

// Why someone other than the user or root could replace what `folder` holds: the
// folder, or one above it, belongs to another account, or is one that others may write
// to without the sticky bit and that no folder of the user's or root's above it shuts
// others out of. Empty when no one else can. `folder` must exist.
std::string ReplaceableByOthers(const std::string& folder);

// Whether no one but the user and root can reach `folder` at all: it, or a folder above
// it that belongs to the user or root, lets neither group nor others in.
bool ShutToOthers(const std::string& folder);

}  // namespace tw

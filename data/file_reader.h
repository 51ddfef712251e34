#pragma once
// The one reader of the files the program takes in (the saved history, a file to import,
// the file choosers' memory): only a regular file, or a link of the user's or root's to
// one, is opened, never so that the open or a read could block; what was opened is
// checked on its descriptor, and a file that changes between the look at its name and
// the open is refused, never used; at most one byte past a limit is read.
#include <cstddef>
#include <string>

#include <sys/stat.h>

namespace tw {

struct FileRead {
  enum class Kind { Absent, Unusable, Read } kind = Kind::Absent;
  // When Unusable, to follow the file's name: "is a named pipe (FIFO), not a file of
  // draws", "cannot be read (Permission denied)".
  std::string problem;
  std::string content;       // when Read: the bytes, up to one past the limit
  struct stat opened {};     // when Read: the opened file as its descriptor tells once read
  bool throughLink = false;  // the name is a link, and this is the file it leads to
};

// Reads the file open as `fd` from where it stands, up to `limit` bytes, into `out`;
// `sizeHint` (its size, when known) sizes the buffer once. False with `error` set.
bool ReadOpenFile(int fd, std::size_t limit, std::size_t sizeHint, std::string& out, int& error);

// Reads `path` whole, up to `limit` + 1 bytes; `noun` names what the file should be.
FileRead ReadWholeFile(const std::string& path, std::size_t limit, const std::string& noun);

}  // namespace tw

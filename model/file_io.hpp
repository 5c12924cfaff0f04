#pragma once
// Whole-file reading and writing, for files people make and pass around.
//
// Reading takes regular files only, and at most MAX_FILE_BYTES of them: a
// device such as /dev/zero never ends and a FIFO can block for ever.
//
// Writing never destroys the file that was there: the new content replaces
// it only once it is complete (see write_file_safely).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/descriptor.hpp"

namespace brakmoor {

// A file that could not be read or written; what() is the reason for the user.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most bytes a file may hold to be read: 128 MiB, room for a pyramid
// file of a million objects (57 MB of one-cell walls, 113 MB of objects of
// every kind), against some 60 to 110 bytes an object and a game that holds
// 20256 bytes of rooms.
inline constexpr std::size_t MAX_FILE_BYTES = std::size_t{128} * 1024 * 1024;

// Which file a name stands for: all names of one file, hard links and
// symbolic links followed, have the same identity.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a path names, following symbolic links; nothing
// when no file is there.
std::optional<FileIdentity> identity_of(const std::filesystem::path& path);
// The identity of the regular file behind an open descriptor, if it is one.
std::optional<FileIdentity> identity_of_descriptor(int fd);

// What was read, and from which file: a regular file has an identity, a
// pipe or a terminal has none.
struct FileContents {
  std::string bytes;
  std::optional<FileIdentity> identity;
};

// What the system says of a regular file, without opening it.
struct FileStatus {
  FileIdentity identity;
  std::uint64_t size = 0;
  std::int64_t modified_nsecs = 0;  // the time of its last change
  std::uint32_t owner = 0;          // the user it belongs to
  bool operator==(const FileStatus&) const = default;
};

// The status of the regular file at the path, following symbolic links,
// learnt without opening it. Throws FileError, with the reason read_file
// gives, when no file is there or it is a folder, not a regular file (a
// device, a FIFO, a socket) or larger than `limit`.
FileStatus regular_file_status(const std::filesystem::path& path,
                               std::size_t limit = MAX_FILE_BYTES);

// Reads a regular file whole, following symbolic links. Throws FileError for
// a file that cannot be opened, a folder, anything that is not a regular file
// (a device, a FIFO, a socket) and a file of more than `limit` bytes.
FileContents read_file(const std::filesystem::path& path, std::size_t limit = MAX_FILE_BYTES);
// The bytes of read_file.
std::string read_whole_file(const std::filesystem::path& path);

// A regular file read block by block, as read_file reads it whole: for
// reading a large file without holding it. Throws FileError.
class FileBlocks {
 public:
  static constexpr std::size_t BLOCK_BYTES = 64 * 1024;
  explicit FileBlocks(const std::filesystem::path& path, std::size_t block_bytes = BLOCK_BYTES);
  // The next bytes of the file; empty at its end. Valid until the next call.
  std::string_view next();
  // The file's size when it was opened.
  std::size_t size() const { return size_; }

 private:
  Descriptor fd_;
  std::string name_;  // as messages show it
  std::vector<char> buffer_;
  std::size_t size_ = 0;
  std::size_t read_ = 0;
};

// Reads standard input to its end, whatever it is (a pipe, a terminal, a
// file), and refuses it beyond `limit` bytes. Throws FileError.
FileContents read_standard_input(std::size_t limit = MAX_FILE_BYTES);

// How the new content is kept until it takes the file's name. Tests use
// `named` to run the way taken where the file system has no unnamed files.
enum class Staging { unnamed_when_possible, named };

// Writes the bytes to the path without ever leaving a partly written file
// there. Throws FileError; the file at the path is then as it was.
//
// - A symbolic link is followed to the file it names, which is created when
//   it does not exist yet; the link stays. A link that leads round in a
//   circle is refused ("Too many levels of symbolic links").
// - An existing file that may not be opened for writing (a read-only file:
//   "Permission denied") is refused, as opening it would be.
// - A new file, or an existing one whose owner, group and permissions can be
//   given to a new file, is replaced atomically: the content goes to an
//   unnamed file in the same folder (a file of a short hidden name where the
//   file system has none), is flushed to disk and only then takes the name.
//   A process killed on the way leaves no file behind.
// - A file with other hard links, one whose owner or group the writer cannot
//   give away, and one in a folder the writer may not change is written in
//   place: its earlier content is first copied to an unnamed file, and put
//   back when the write fails.
// - A device or a FIFO is written in place; a FIFO that nothing reads is refused.
void write_file_safely(const std::filesystem::path& path, std::string_view bytes,
                       Staging staging = Staging::unnamed_when_possible);

// Writes the bytes to standard output. Throws FileError.
void write_standard_output(std::string_view bytes);

// A path as messages show it: in single quotes, control characters escaped.
std::string shown_path(const std::filesystem::path& path);

}  // namespace brakmoor

/*
 * Reads regular files and standard input under a byte limit, and reports failures as FileError
 * with a translated reason. A path is checked by name before it is opened and again through its
 * descriptor, because the name may stand for another file by then. The bytes are also counted as
 * they arrive, since a file can grow while it is read. read_file and FileBlocks share the opening
 * step and differ in whether they hold the whole content or one block.
 */
#include "model/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "model/descriptor.hpp"
#include "model/message_text.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestPath = 4096;

// The reasons the C library gives stay as it gives them.
std::string cannot_open(const std::string& name, int error) {
  return fill_in(translated("Files", "cannot open %1: %2"), {name, std::strerror(error)});
}

std::string cannot_read(const std::string& name, int error) {
  return fill_in(translated("Files", "cannot read %1: %2"), {name, std::strerror(error)});
}

// Each kind has a whole sentence of its own, so a translation need not fit a noun into a frame.
// The last one also serves a folder that took the name after regular_file_status had passed it.
std::string refused_kind(const std::string& name, mode_t mode) {
  const char* pattern =
      S_ISFIFO(mode)
          ? TRANSLATABLE("Files", "cannot read %1: it is a FIFO, and only regular files are read")
      : S_ISCHR(mode)
          ? TRANSLATABLE("Files",
                         "cannot read %1: it is a character device, and only regular files "
                         "are read")
      : S_ISBLK(mode)
          ? TRANSLATABLE("Files",
                         "cannot read %1: it is a block device, and only regular files are read")
      : S_ISSOCK(mode)
          ? TRANSLATABLE("Files", "cannot read %1: it is a socket, and only regular files are read")
          : TRANSLATABLE("Files",
                         "cannot read %1: it is not a regular file, and only regular files are "
                         "read");
  return fill_in(translated("Files", pattern), {name});
}

std::string too_large(const std::string& name, std::size_t limit) {
  // Below 1 MiB the shift by 20 would show 0 MiB, so the figure is left out; 134217728 bytes show
  // as 128 MiB.
  if (limit < (std::size_t{1} << 20))
    return fill_in(
        translated("Files",
                   "cannot read %1: it holds more than the %2 bytes that are read of a file"),
        {name, std::to_string(limit)});
  return fill_in(translated("Files",
                            "cannot read %1: it holds more than the %2 bytes (%3 MiB) that are "
                            "read of a file"),
                 {name, std::to_string(limit), std::to_string(limit >> 20)});
}

// Reads up to `count` bytes, again after an interruption. Throws FileError.
std::size_t read_some(int fd, char* into, std::size_t count, const std::string& name) {
  for (;;) {
    const ssize_t n = ::read(fd, into, count);
    // Fewer bytes than asked for are no sign of the end; 0 is, as long as `count` is not 0.
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throw FileError(cannot_read(name, errno));
  }
}

// Reads to the end of the descriptor, refusing more than `limit` bytes;
// `expected` sizes the buffer. `name` names the input in messages.
std::string read_to_end(int fd, std::size_t expected, const std::string& name, std::size_t limit) {
  std::string bytes;
  // The extra byte lets a file of the expected size end without growing the buffer: for 10 bytes
  // it holds 11, the first read takes 10 and the next returns 0. It also makes room for one byte
  // past the limit, which is enough to prove the input too large.
  bytes.resize(std::min(expected, limit) + 1);
  std::size_t used = 0;
  for (;;) {
    // A full buffer must grow before the next read, as a read of 0 bytes would look like the end.
    // From an expected size of 0 the buffer goes from 1 to 65538 to 196612 bytes, up to limit + 1.
    if (used == bytes.size()) {
      if (used > limit) throw FileError(too_large(name, limit));
      bytes.resize(std::min(2 * bytes.size() + 65536, limit + 1));
    }
    const std::size_t n = read_some(fd, bytes.data() + used, bytes.size() - used, name);
    if (n == 0) break;
    used += n;
  }
  if (used > limit) throw FileError(too_large(name, limit));
  bytes.resize(used);
  return bytes;
}

}  // namespace

std::string shown_path(const fs::path& path) {
  return "'" + printable(path.string(), kLongestPath) + "'";
}

// Inode numbers are unique only within one file system, so the device belongs to the identity. Any
// failure of stat gives nothing, not just a missing file.
std::optional<FileIdentity> identity_of(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::optional<FileIdentity> identity_of_descriptor(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

namespace {

[[noreturn]] void refuse_kind(const fs::path& path, mode_t mode) {
  throw FileError(refused_kind(shown_path(path), mode));
}

// The time is widened to 64 bits before it is scaled to nanoseconds: 5 s and 7 ns become
// 5000000007.
FileStatus status_of(const struct stat& st) {
  return {
      FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)},
      static_cast<std::uint64_t>(st.st_size),
      static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
      static_cast<std::uint32_t>(st.st_uid)};
}

// Opens a regular file for reading, refusing anything else and files of more
// than `limit` bytes; `size` is its size when opened.
Descriptor open_regular_file(const fs::path& path, std::size_t& size, std::size_t limit) {
  // Anything but a regular file is refused before it is opened: opening a
  // FIFO waits for a writer, and opening some devices does something.
  regular_file_status(path, limit);

  // Non-blocking, in case another file took the name since.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) throw FileError(cannot_open(shown_path(path), errno));
  // Kind and size are taken again from the descriptor, which stays with the opened file whatever
  // happens to its name.
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw FileError(cannot_read(shown_path(path), errno));
  if (!S_ISREG(st.st_mode)) refuse_kind(path, st.st_mode);
  if (static_cast<std::uint64_t>(st.st_size) > limit)
    throw FileError(too_large(shown_path(path), limit));
  // The size is within `limit` here, so the cast loses nothing. It is the size at opening, and
  // readers must still count what they get.
  size = static_cast<std::size_t>(st.st_size);
  return fd;
}

}  // namespace

FileStatus regular_file_status(const fs::path& path, std::size_t limit) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw FileError(cannot_open(shown_path(path), errno));
  // stat succeeds on a folder, so the error that reading one would give is passed by hand.
  if (S_ISDIR(st.st_mode)) throw FileError(cannot_read(shown_path(path), EISDIR));
  if (!S_ISREG(st.st_mode)) refuse_kind(path, st.st_mode);
  if (static_cast<std::uint64_t>(st.st_size) > limit)
    throw FileError(too_large(shown_path(path), limit));
  return status_of(st);
}

FileContents read_file(const fs::path& path, std::size_t limit) {
  std::size_t size = 0;
  const Descriptor fd = open_regular_file(path, size, limit);
  // The identity comes from the descriptor, so it belongs to the file the bytes came from even if
  // the path has been given to another file meanwhile.
  return {read_to_end(fd.get(), size, shown_path(path), limit), identity_of_descriptor(fd.get())};
}

FileBlocks::FileBlocks(const fs::path& path, std::size_t block_bytes)
    : name_(shown_path(path)), buffer_(block_bytes) {
  // Opened in the body because size_ is declared after fd_: set from the initializer list, it
  // would be overwritten by its own initial 0. `block_bytes` must not be 0, or next() would report
  // the end at once.
  fd_ = open_regular_file(path, size_, MAX_FILE_BYTES);
}

// Makes one read per call, so a block may be shorter than the buffer before the end. The buffer is
// reused, which is why an earlier view does not outlast the call.
std::string_view FileBlocks::next() {
  const std::size_t n = read_some(fd_.get(), buffer_.data(), buffer_.size(), name_);
  read_ += n;
  // Catches a file that has grown since it was opened; the blocks before this one have already
  // been handed out.
  if (read_ > MAX_FILE_BYTES) throw FileError(too_large(name_, MAX_FILE_BYTES));
  return {buffer_.data(), n};
}

std::string read_whole_file(const fs::path& path) { return read_file(path).bytes; }

FileContents read_standard_input(std::size_t limit) {
  struct stat st {};
  // Only a regular file redirected to standard input has a size worth using. For a pipe or a
  // terminal, 0 makes read_to_end start small and grow.
  const std::size_t expected =
      ::fstat(0, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  return {read_to_end(0, expected, translated("Files", "standard input"), limit),
          identity_of_descriptor(0)};
}

// Writes to descriptor 1 directly, so text still held in the buffers of std::cout or stdio must be
// flushed first to come out before these bytes.
void write_standard_output(std::string_view bytes) {
  if (const int error = write_all(1, bytes); error != 0)
    throw FileError(
        fill_in(translated("Files", "cannot write standard output: %1"), {std::strerror(error)}));
}

}  // namespace brakmoor

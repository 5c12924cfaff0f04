#include "model/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace brakmoor {

namespace fs = std::filesystem;

namespace {

std::string reason(const std::string& what, const fs::path& path, int error) {
  return what + " '" + path.string() + "': " + std::strerror(error);
}

// Writes all bytes to an open descriptor; returns 0 or the errno of the failure.
int write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

// A device or pipe named as the target is written in place, as it cannot be
// replaced by a file.
void write_in_place(const fs::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) throw FileError(reason("cannot open", path, errno));
  int error = write_all(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) throw FileError(reason("cannot write", path, error));
}

mode_t current_umask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

std::string read_whole_file(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) throw FileError(reason("cannot read", path, EISDIR));
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(reason("cannot open", path, errno != 0 ? errno : ENOENT));
  // Read in large blocks: a character at a time costs many times more.
  std::string bytes;
  std::array<char, 1 << 16> block;
  while (in.read(block.data(), block.size()) || in.gcount() > 0)
    bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw FileError(reason("cannot read", path, errno != 0 ? errno : EIO));
  return bytes;
}

void write_file_atomically(const fs::path& requested, std::string_view bytes) {
  if (requested.empty()) throw FileError("cannot write a file without a name");
  // Follow a symbolic link, so that the file it names is replaced, not the link.
  std::error_code ec;
  fs::path target = fs::is_symlink(requested, ec) ? fs::weakly_canonical(requested, ec) : requested;
  if (ec) target = requested;

  struct stat existing {};
  bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) throw FileError(reason("cannot write", target, EISDIR));
  if (exists && !S_ISREG(existing.st_mode)) return write_in_place(target, bytes);

  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string hidden_name = target.filename().string();
  hidden_name.insert(hidden_name.begin(), '.');
  hidden_name += ".XXXXXX";
  std::string pattern = (folder / hidden_name).string();
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw FileError(reason("cannot write", target, errno));
  const fs::path temporary = pattern;

  int error = write_all(fd, bytes);
  // The new file gets the permissions of the one it replaces, or the usual
  // ones for a new file.
  mode_t mode = exists ? (existing.st_mode & 07777) : (0666 & ~current_umask());
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    throw FileError(reason("cannot write", target, error));
  }
}

}  // namespace brakmoor

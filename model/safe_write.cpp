// write_file_safely: the one writer of pyramid files, game files and pictures.

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

#include "model/descriptor.hpp"
#include "model/file_io.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& path, int error) {
  throw FileError(fill_in(translated("Files", "cannot write %1: %2"),
                          {shown_path(path), std::strerror(error)}));
}

// Refuses the write of `path`, the first place of `pattern`, with the other
// values in the places after it.
[[noreturn]] void fail(const fs::path& path, const char* pattern, std::string_view second = {},
                       std::string_view third = {}) {
  throw FileError(fill_in(translated("Files", pattern), {shown_path(path), second, third}));
}

constexpr int kMostLinksFollowed = 40;  // the system's own limit

// The file a write goes to: symbolic links followed to their end, even an
// end that does not exist yet, so that the link stays and its file is
// written. Errors other than a circle show when the file is opened.
fs::path final_target(const fs::path& requested) {
  fs::path path = requested;
  for (int followed = 0;; ++followed) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    if (followed == kMostLinksFollowed) fail(requested, ELOOP);
    std::string to(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
    if (n < 0) fail(requested, errno);
    if (static_cast<std::size_t>(n) == to.size()) fail(requested, ENAMETOOLONG);
    to.resize(static_cast<std::size_t>(n));
    const fs::path next = to;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
}

mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// An unnamed file gets a name through its /proc link.
bool can_name_unnamed_files() {
  static const bool can = ::access("/proc/self/fd", X_OK) == 0;
  return can;
}

// A short name that cannot clash with the user's files in practice: any
// file name the file system allows can be written, however long.
std::string hidden_name(std::string_view stem) {
  static std::mt19937_64 random{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name(stem);
  for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

// A file being written before it takes its name: unnamed where the file
// system allows, so that it vanishes with a process killed on the way;
// otherwise of a short hidden name, removed unless it took its final name.
class Staged {
 public:
  Staged() = default;
  Staged(const Staged&) = delete;
  Staged& operator=(const Staged&) = delete;
  ~Staged() {
    if (!hidden_.empty()) ::unlinkat(dir_, hidden_.c_str(), 0);
  }

  // Creates the file in the folder `dir`; returns 0 or the errno.
  int create(int dir, Staging staging) {
    dir_ = dir;
    if (staging == Staging::unnamed_when_possible && can_name_unnamed_files()) {
      fd_ = Descriptor(::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
      if (fd_) return 0;
      // Only a file system or kernel without unnamed files takes the other way.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    return create_hidden(O_RDWR);
  }

  int fd() const { return fd_.get(); }

  // Gives the complete file the name in its folder, replacing a file of that
  // name; returns 0 or the errno.
  int take_name(const std::string& name) {
    if (hidden_.empty()) {
      const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
      if (::linkat(AT_FDCWD, self.c_str(), dir_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
      if (errno != EEXIST) return errno;
      // A file has the name: the content takes a hidden name, which replaces it.
      for (int attempt = 0; hidden_.empty(); ++attempt) {
        std::string hidden = hidden_name(".brakmoor-");
        if (::linkat(AT_FDCWD, self.c_str(), dir_, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0)
          hidden_ = hidden;
        else if (errno != EEXIST || attempt == 100)
          return errno;
      }
    }
    if (::renameat(dir_, hidden_.c_str(), dir_, name.c_str()) != 0) return errno;
    hidden_.clear();
    return 0;
  }

 private:
  int create_hidden(int flags) {
    for (int attempt = 0;; ++attempt) {
      std::string name = hidden_name(".brakmoor-");
      fd_ = Descriptor(::openat(dir_, name.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
      if (fd_) {
        hidden_ = std::move(name);
        return 0;
      }
      if (errno != EEXIST || attempt == 100) return errno;
    }
  }

  int dir_ = AT_FDCWD;
  Descriptor fd_;
  std::string hidden_;  // the name while it has a hidden one
};

// The folder a path lies in, opened to work in it by name.
Descriptor open_folder(const fs::path& folder, const fs::path& target) {
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!dir) fail(target, errno);
  return dir;
}

// Copies the descriptor's first `size` bytes to the end of another; 0 or the errno.
int copy_bytes(int from, int to, off_t size) {
  std::string block(1 << 16, '\0');
  for (off_t at = 0; at < size;) {
    const ssize_t n = ::pread(from, block.data(),
                              static_cast<std::size_t>(std::min<off_t>(size - at, 1 << 16)), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // the file shrank under us
    if (const int error =
            write_all(to, std::string_view(block.data(), static_cast<std::size_t>(n))))
      return error;
    at += n;
  }
  return 0;
}

// Writes a file that must keep its identity (its other hard links, its owner,
// or a folder that may not be changed) in place. The earlier content is
// copied to an unnamed file in the system's temporary folder first, and put
// back if the write fails.
void write_in_place(const fs::path& target, std::string_view bytes, Staging staging) {
  Descriptor file(::open(target.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!file)
    fail(
        target,
        TRANSLATABLE("Files",
                     "cannot write %1: its earlier content cannot be kept while it is written: %2"),
        std::strerror(errno));
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) fail(target, errno);

  std::error_code ec;
  fs::path temporary_folder = fs::temp_directory_path(ec);
  if (ec) temporary_folder = "/tmp";
  const Descriptor temporary_dir = open_folder(temporary_folder, target);
  Staged earlier;
  int error = earlier.create(temporary_dir.get(), staging);
  if (error == 0) error = copy_bytes(file.get(), earlier.fd(), st.st_size);
  if (error != 0)
    fail(target,
         TRANSLATABLE("Files",
                      "cannot write %1: its earlier content cannot be kept in %2 while it is "
                      "written: %3"),
         shown_path(temporary_folder), std::strerror(error));

  // Room on the device first, so that a full device stops the write before
  // anything is changed (where the file system can tell).
  if (::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      (errno == ENOSPC || errno == EDQUOT))
    fail(target, errno);
  error = write_all_at(file.get(), bytes, 0);
  if (error == 0 && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && ::fsync(file.get()) != 0) error = errno;
  if (error == 0) return;

  // The earlier content goes back where it was; it needs no more room than it had.
  std::string back(static_cast<std::size_t>(st.st_size), '\0');
  bool restored =
      ::pread(earlier.fd(), back.data(), back.size(), 0) == static_cast<ssize_t>(back.size()) &&
      write_all_at(file.get(), back, 0) == 0 && ::ftruncate(file.get(), st.st_size) == 0 &&
      ::fsync(file.get()) == 0;
  if (restored) fail(target, error);
  // Kept under a name where the user can find it.
  const std::string kept = hidden_name("brakmoor-earlier-");
  if (earlier.take_name(kept) == 0)
    fail(target,
         TRANSLATABLE("Files",
                      "cannot write %1: %2; its earlier content could not be put back and is kept "
                      "in %3"),
         std::strerror(error), shown_path(temporary_folder / kept));
  fail(target,
       TRANSLATABLE("Files", "cannot write %1: %2; its earlier content could not be put back"),
       std::strerror(error));
}

// Writes the file whole under a new identity that takes the name at once.
// Returns false, having changed nothing, when the new file could not have
// what the existing one has (its owner and group, or a place in a folder
// the writer may change); the file is then written in place.
bool replace_atomically(int dir, const std::string& name, const fs::path& target,
                        std::string_view bytes, const struct stat* existing, Staging staging) {
  Staged staged;
  if (const int error = staged.create(dir, staging)) {
    if (existing != nullptr && (error == EACCES || error == EPERM)) return false;
    fail(target, error);
  }
  if (const int error = write_all(staged.fd(), bytes)) fail(target, error);
  if (existing != nullptr) {
    struct stat st {};
    if (::fstat(staged.fd(), &st) != 0) fail(target, errno);
    if ((st.st_uid != existing->st_uid || st.st_gid != existing->st_gid) &&
        ::fchown(staged.fd(), existing->st_uid, existing->st_gid) != 0)
      return false;
  }
  // After the owner, which clears the set-user-ID and set-group-ID bits.
  if (::fchmod(staged.fd(), existing != nullptr ? existing->st_mode & 07777 : new_file_mode()) != 0)
    fail(target, errno);
  if (::fsync(staged.fd()) != 0) fail(target, errno);
  if (const int error = staged.take_name(name)) {
    // A folder with the sticky bit lets only a file's owner replace it.
    if (existing != nullptr && (error == EPERM || error == EACCES)) return false;
    fail(target, error);
  }
  return true;
}

// A device or a FIFO cannot be replaced by a file: it is written in place.
void write_to_device(const fs::path& target, std::string_view bytes) {
  // Not blocking for the open: a FIFO that nothing reads is refused at once.
  Descriptor fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd && errno == ENXIO)
    fail(target, TRANSLATABLE("Files", "cannot write %1: nothing reads from it"));
  if (!fd) fail(target, errno);
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  int error = write_all(fd.get(), bytes);
  if (const int closing = fd.close(); error == 0) error = closing;
  if (error != 0) fail(target, error);
}

}  // namespace

void write_file_safely(const fs::path& requested, std::string_view bytes, Staging staging) {
  if (requested.empty()) throw FileError(translated("Files", "cannot write a file without a name"));
  const fs::path target = final_target(requested);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) fail(target, errno);
  if (exists && S_ISDIR(st.st_mode)) fail(target, EISDIR);
  if (exists && !S_ISREG(st.st_mode)) return write_to_device(target, bytes);
  const std::string name = target.filename().string();
  if (name.empty()) fail(target, EISDIR);
  if (exists) {
    // Refused as opening the file for writing would refuse it: a read-only
    // file stays as it is, whoever may change its folder.
    Descriptor probe(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!probe || ::fstat(probe.get(), &st) != 0) fail(target, errno);
  }
  const Descriptor dir = open_folder(target.parent_path(), target);
  // Replacing one name of a file with other hard links would split it from them.
  if (exists && st.st_nlink > 1) return write_in_place(target, bytes, staging);
  if (!replace_atomically(dir.get(), name, target, bytes, exists ? &st : nullptr, staging))
    write_in_place(target, bytes, staging);
}

}  // namespace brakmoor

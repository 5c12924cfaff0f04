/*
 * Keeps one session's unsaved pyramid as three sibling files, .json, .origin and .lock, and finds
 * those left by sessions that have ended. keep() takes the lock on its first call and holds it
 * until discard() or destruction; orphans() treats a session as ended when its lock can be taken.
 * The .json file alone makes a session visible to the scan, which decides the order in which files
 * are written and removed. The class does no thread locking: RecoveryWriter calls keep() on its
 * worker and lets discard() through only between writes.
 */
#include "app/recovery_store.hpp"

#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <system_error>

#include "model/file_io.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SESSION_PREFIX = "session-";
constexpr const char* PYRAMID_SUFFIX = ".json";
constexpr const char* ORIGIN_SUFFIX = ".origin";
constexpr const char* LOCK_SUFFIX = ".lock";

// Swaps the extension only: session-12-345.json with ".lock" gives session-12-345.lock.
fs::path sibling(const fs::path& pyramid_file, const char* suffix) {
  fs::path path = pyramid_file;
  return path.replace_extension(suffix);
}

// The strict comparison demands at least one character between prefix and suffix: "session-.json"
// has 8 + 5 = 13 characters and is refused.
bool is_session_file(const std::string& name) {
  const std::string_view suffix = PYRAMID_SUFFIX;
  return name.size() > SESSION_PREFIX.size() + suffix.size() && name.starts_with(SESSION_PREFIX) &&
         name.ends_with(suffix);
}

// A file of the folder as the start may use it: a regular file of this
// user, of at most `limit` bytes. Throws FileError with the reason.
FileStatus usable(const fs::path& path, std::size_t limit) {
  const FileStatus status = regular_file_status(path, limit);
  if (status.owner != ::geteuid())
    throw FileError(fill_in(translated("Files", "cannot read %1: it belongs to another user"),
                            {shown_path(path)}));
  return status;
}

// Does not follow links, so a dangling symlink still counts as present and goes on to the caller's
// check instead of passing for a missing file.
bool exists_as_anything(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

QString qt_name(const fs::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// Whether the session's editor is gone: its lock, a small regular file of
// this user when there is one, can be taken. QLockFile reads the lock whole
// and would block on a FIFO or read a device for ever, so it only meets
// files that passed the check. Throws FileError for a lock that did not.
bool editor_gone(const fs::path& pyramid_file) {
  const fs::path lock_path = sibling(pyramid_file, LOCK_SUFFIX);
  if (exists_as_anything(lock_path)) usable(lock_path, RecoveryStore::SMALL_FILE_BYTES);
  QLockFile lock(qt_name(lock_path));
  // Zero turns off expiry by age, so an editor that has run for days keeps its lock. QLockFile
  // still takes over a lock whose process no longer exists.
  lock.setStaleLockTime(0);
  if (!lock.tryLock(0)) return false;
  lock.unlock();
  return true;
}

// A missing or empty .origin both mean a pyramid without a file of its own; keep() writes the
// empty one.
std::optional<fs::path> original_of(const fs::path& pyramid_file) {
  const fs::path origin = sibling(pyramid_file, ORIGIN_SUFFIX);
  if (!exists_as_anything(origin)) return std::nullopt;
  usable(origin, RecoveryStore::SMALL_FILE_BYTES);
  std::string name = read_file(origin, RecoveryStore::SMALL_FILE_BYTES).bytes;
  if (name.empty()) return std::nullopt;
  // System calls end a path at the first NUL, so such a name would point to a different file.
  if (name.find('\0') != std::string::npos)
    throw FileError(
        fill_in(translated("Files", "cannot use %1: it holds no file name"), {shown_path(origin)}));
  return fs::path(std::move(name));
}

}  // namespace

RecoveryStore::RecoveryStore(fs::path folder)
    : folder_(std::move(folder)),
      name_(QStringLiteral("session-%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QDateTime::currentMSecsSinceEpoch())
                .toStdString()) {}

// Releases the lock but leaves .json and .origin in place; without a discard() before it, a later
// orphans() finds the session.
RecoveryStore::~RecoveryStore() = default;

fs::path RecoveryStore::path_of(const char* suffix) const { return folder_ / (name_ + suffix); }

RecoveryScan RecoveryStore::orphans() const {
  RecoveryScan scan;
  struct Candidate {
    fs::path file;
    std::int64_t modified_nsecs;
  };
  std::vector<Candidate> candidates;
  std::error_code error;
  fs::directory_iterator entry(folder_, error);
  // A folder that cannot be opened gives an empty scan, and an error on the way ends the loop with
  // the candidates found so far.
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const fs::path& file = entry->path();
    const std::string name = file.filename().string();
    if (!is_session_file(name) || name == name_ + PYRAMID_SUFFIX) continue;
    try {
      candidates.push_back({file, usable(file, MAX_FILE_BYTES).modified_nsecs});
    } catch (const FileError& e) {
      scan.skipped.emplace_back(e.what());
    }
  }
  // Sorted before the limit is applied, so the newest sessions are the ones offered.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.modified_nsecs > b.modified_nsecs;
  });
  for (const Candidate& candidate : candidates) {
    try {
      if (!editor_gone(candidate.file)) continue;
      // Tested after the lock, so running editors count neither as offered nor as waiting: with 25
      // ended, readable sessions, 20 are offered and 5 wait.
      if (scan.sessions.size() == MAX_OFFERED) {
        ++scan.waiting;
        continue;
      }
      scan.sessions.push_back(
          {candidate.file, original_of(candidate.file), candidate.modified_nsecs / 1'000'000});
    } catch (const FileError& e) {
      scan.skipped.emplace_back(e.what());
    }
  }
  return scan;
}

void RecoveryStore::keep(const std::string& pyramid_text,
                         const std::optional<fs::path>& original_path) {
  if (!lock_) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error)
      throw FileError(fill_in(translated("Files", "cannot make the recovery folder %1: %2"),
                              {shown_path(folder_), error.message()}));
    // Locked before the first file is written, so that another start does not take a session in
    // progress for an ended one.
    lock_ = std::make_unique<QLockFile>(qt_name(path_of(LOCK_SUFFIX)));
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);
  }
  // Written before the pyramid: a crash between the two first writes leaves an .origin that the
  // scan ignores, not a pyramid that has lost its file name.
  write_file_safely(path_of(ORIGIN_SUFFIX),
                    original_path ? original_path->string() : std::string());
  write_file_safely(path_of(PYRAMID_SUFFIX), pyramid_text);
}

// Without a lock nothing was kept, so there is nothing to remove. The lock goes last, covering the
// files while they are deleted, and the next keep() takes a new one.
void RecoveryStore::discard() {
  if (!lock_) return;
  std::error_code ignored;
  fs::remove(path_of(PYRAMID_SUFFIX), ignored);
  fs::remove(path_of(ORIGIN_SUFFIX), ignored);
  lock_.reset();  // unlocks and removes the lock file
}

// Failures are ignored; a pyramid file that could not be removed is found again by the next scan.
void RecoveryStore::remove(const RecoveredSession& session) {
  std::error_code ignored;
  fs::remove(session.pyramid_file, ignored);
  fs::remove(sibling(session.pyramid_file, ORIGIN_SUFFIX), ignored);
  fs::remove(sibling(session.pyramid_file, LOCK_SUFFIX), ignored);
}

}  // namespace brakmoor

#pragma once
// Unsaved changes kept against a crash: while the pyramid differs from its
// file, the editor writes it to a recovery file of its own session in the
// user's data folder. A session holds a lock beside its file while it runs,
// so the next start can tell the files of sessions that ended without a
// clean exit (a crash, a kill) from those of editors still running.
//
// The folder is read as any file the user hands the editor is read: only
// regular files of this user, of a small size where they hold a name or a
// lock, so that nothing put there (a FIFO, a device, a folder, a huge file,
// another user's file) can block or stop the start.

#include <QLockFile>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brakmoor {

struct RecoveredSession {
  std::filesystem::path pyramid_file;                  // the pyramid text that was kept
  std::optional<std::filesystem::path> original_path;  // the file the pyramid belonged to
  std::int64_t modified_msecs = 0;
};

// What a start finds in the recovery folder.
struct RecoveryScan {
  std::vector<RecoveredSession> sessions;  // newest first, at most MAX_OFFERED
  // Why files of the folder were passed over, one reason each: odd files,
  // another user's, a broken session.
  std::vector<std::string> skipped;
  // Crashed sessions beyond MAX_OFFERED, left for a later start.
  std::size_t waiting = 0;
};

class RecoveryStore {
 public:
  // The most crashed sessions one start offers; the older ones wait.
  static constexpr std::size_t MAX_OFFERED = 20;
  // The most bytes a lock file or the name of a session's file may hold.
  static constexpr std::size_t SMALL_FILE_BYTES = 4096;

  explicit RecoveryStore(std::filesystem::path folder);
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // Sessions whose editor is gone and whose changes were never saved.
  RecoveryScan orphans() const;
  // Writes this session's recovery file atomically. Throws FileError.
  void keep(const std::string& pyramid_text,
            const std::optional<std::filesystem::path>& original_path);
  // Removes this session's recovery file (the changes were saved or dropped).
  void discard();
  // Removes another session's files once restored or declined.
  static void remove(const RecoveredSession& session);

 private:
  std::filesystem::path path_of(const char* suffix) const;

  std::filesystem::path folder_;
  std::string name_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace brakmoor

#pragma once
// Unsaved changes kept against a crash: while the pyramid differs from its
// file, the editor writes it to a recovery file of its own session in the
// user's data folder. A session holds a lock beside its file while it runs,
// so the next start can tell the files of sessions that ended without a
// clean exit (a crash, a kill) from those of editors still running.

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brakmoor {

struct RecoveredSession {
  QString pyramid_file;   // the pyramid text that was kept
  QString original_path;  // the file the pyramid belonged to, or empty
  qint64 modified_msecs = 0;
};

class RecoveryStore {
 public:
  explicit RecoveryStore(QString folder);
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // Sessions whose editor is gone and whose changes were never saved, newest first.
  std::vector<RecoveredSession> orphans() const;
  // Writes this session's recovery file atomically. Throws FileError.
  void keep(const std::string& pyramid_text, const QString& original_path);
  // Removes this session's recovery file (the changes were saved or dropped).
  void discard();
  // Removes another session's files once restored or declined.
  static void remove(const RecoveredSession& session);

 private:
  QString path_of(const QString& suffix) const;

  QString folder_;
  QString name_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace brakmoor

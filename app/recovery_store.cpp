/*
 * Keeps a session as three sibling files that share the name session-<process id>-<milliseconds>
 * and end in .json, .origin and .lock. The first keep makes the folder and takes the lock, and
 * later ones rewrite the other two files; discard deletes those and gives up the lock, so the next
 * keep starts afresh. orphans goes by the .json files and tests the lock beside each, and its
 * results are what remove expects.
 */
#include "app/recovery_store.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "app/local_path.hpp"
#include "model/file_io.hpp"

namespace brakmoor {

namespace {

constexpr const char* PYRAMID_SUFFIX = ".json";
constexpr const char* ORIGIN_SUFFIX = ".origin";
constexpr const char* LOCK_SUFFIX = ".lock";

// The path must end in ".json", as five characters are cut unchecked: "session-7-9.json" becomes
// "session-7-9.lock".
QString sibling(const QString& pyramid_file, const char* suffix) {
  QString base = pyramid_file;
  base.chop(static_cast<int>(qstrlen(PYRAMID_SUFFIX)));
  return base + QLatin1String(suffix);
}

}  // namespace

RecoveryStore::RecoveryStore(QString folder)
    : folder_(std::move(folder)),
      name_(QStringLiteral("session-%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QDateTime::currentMSecsSinceEpoch())) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::path_of(const QString& suffix) const { return folder_ + '/' + name_ + suffix; }

std::vector<RecoveredSession> RecoveryStore::orphans() const {
  std::vector<RecoveredSession> found;
  const QDir folder(folder_);
  for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("session-*.json")}, QDir::Files)) {
    if (info.completeBaseName() == name_) continue;
    // A lock that can be taken belongs to no running editor.
    QLockFile lock(sibling(info.filePath(), LOCK_SUFFIX));
    // Zero turns off expiry by age, so an editor that has run for hours still counts as running.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) continue;
    // Trying the lock created its file; unlocking removes it again.
    lock.unlock();
    RecoveredSession session{info.filePath(), {}, info.lastModified().toMSecsSinceEpoch()};
    QFile origin(sibling(info.filePath(), ORIGIN_SUFFIX));
    if (origin.open(QIODevice::ReadOnly)) session.original_path = QString::fromUtf8(origin.readAll());
    found.push_back(session);
  }
  std::sort(found.begin(), found.end(),
            [](const RecoveredSession& a, const RecoveredSession& b) { return a.modified_msecs > b.modified_msecs; });
  return found;
}

void RecoveryStore::keep(const std::string& pyramid_text, const QString& original_path) {
  if (!lock_) {
    if (!QDir().mkpath(folder_)) throw FileError("cannot make the recovery folder " + folder_.toStdString());
    lock_ = std::make_unique<QLockFile>(path_of(LOCK_SUFFIX));
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);
  }
  const QByteArray origin = original_path.toUtf8();
  // The origin goes first: orphans looks for the .json file, so a session it finds already has its
  // origin beside it.
  write_file_safely(local_path(path_of(ORIGIN_SUFFIX)), std::string_view(origin.constData(), origin.size()));
  write_file_safely(local_path(path_of(PYRAMID_SUFFIX)), pyramid_text);
}

void RecoveryStore::discard() {
  if (!lock_) return;
  // Deleted first, so that a crash between the two steps leaves nothing for orphans to list.
  QFile::remove(path_of(PYRAMID_SUFFIX));
  QFile::remove(path_of(ORIGIN_SUFFIX));
  lock_.reset();  // unlocks and removes the lock file
}

void RecoveryStore::remove(const RecoveredSession& session) {
  QFile::remove(session.pyramid_file);
  QFile::remove(sibling(session.pyramid_file, ORIGIN_SUFFIX));
  QFile::remove(sibling(session.pyramid_file, LOCK_SUFFIX));
}

}  // namespace brakmoor

#pragma once
// Paths from Qt (dialogs, settings, the command line) for the core's file
// functions, which take file names as the system's bytes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

#include "model/message_text.hpp"

namespace brakmoor {

inline std::filesystem::path local_path(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A path as the editor's messages and menus show it: control characters,
// and bytes that are not UTF-8, written as escapes (\xff), so that a name
// shows as it is on disk; cut only past the longest path the system takes.
inline QString path_text(const std::filesystem::path& path) {
  return QString::fromStdString(printable(path.string(), 4096));
}

// The folder for the user's own data, as the system's bytes: Qt's text for
// it would turn a home folder whose name is not UTF-8 into another folder.
inline std::filesystem::path user_data_folder() {
  const QByteArray data_home = qgetenv("XDG_DATA_HOME");
  if (data_home.startsWith('/')) return data_home.toStdString();
  return std::filesystem::path(qgetenv("HOME").toStdString()) / ".local/share";
}

}  // namespace brakmoor

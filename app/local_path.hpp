#pragma once
// Paths from Qt (dialogs, settings, the command line) for the core's file
// functions, which take file names in the system's local encoding.

#include <QFile>
#include <QString>
#include <filesystem>

namespace brakmoor {

inline std::filesystem::path local_path(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace brakmoor

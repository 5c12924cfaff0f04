#pragma once
// File names as the system's bytes, on their way through Qt's texts.
//
// A file name on Linux is any string of bytes; Qt's QString holds text, and
// turns bytes that are not UTF-8 into U+FFFD. Through a QString, a name such
// as "a\xffb.json" would name another file ("a\xef\xbf\xbdb.json", or
// none), so the editor keeps names as bytes (std::filesystem::path) from
// the command line, the settings and the recovery files to the system call,
// and maps what a file dialog returns back to the bytes of the file it
// showed.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVariant>
#include <filesystem>

namespace brakmoor {

// Text that Qt made, as a file name: exact for any name that is UTF-8.
inline std::filesystem::path local_path(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The file that a file dialog's answer names. The dialog shows a name that
// is not UTF-8 with U+FFFD in place of its odd bytes; such a part of the
// answer is looked up among the entries of its folder, and the one entry
// that reads the same gives its bytes. Throws FileError when several entries
// read the same, so that the dialog's answer could stand for another file
// than the one the user picked.
std::filesystem::path dialog_path(const QString& answer);

// A path as the editor's messages and menus show it: control characters,
// and bytes that are not UTF-8, written as escapes (\xff), so that a name
// shows as it is on disk; cut only past the longest path the system takes.
QString path_text(const std::filesystem::path& path);

// A path as the settings keep it: text when it is UTF-8, so that the
// settings file stays readable, its bytes otherwise.
QVariant path_setting(const std::filesystem::path& path);
// The path a setting holds, either way it was kept.
std::filesystem::path path_of_setting(const QVariant& setting);

// The folder for the user's own data, as the system's bytes: Qt's text for
// it would turn a home folder whose name is not UTF-8 into another folder.
std::filesystem::path user_data_folder();

}  // namespace brakmoor

/*
 * Carries file names between Qt's texts and the system's bytes. Names that are UTF-8 convert
 * directly; for others, a dialog's answer is matched against the folder on disk, and the settings
 * hold the raw bytes. The two settings functions are a pair: one reads what the other wrote.
 */
#include "app/local_path.hpp"

#include <QStringList>
#include <system_error>
#include <vector>

#include "model/file_io.hpp"
#include "model/message_text.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace fs = std::filesystem;

namespace {

QString qt_text(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes));
}

}  // namespace

fs::path dialog_path(const QString& answer) {
  if (!answer.contains(QChar::ReplacementCharacter)) return local_path(answer);
  // Built up part by part, since the search for one part needs the true bytes of the folders
  // before it. A relative answer starts from the working folder.
  fs::path path = answer.startsWith('/') ? fs::path("/") : fs::path();
  for (const QString& part : answer.split('/', Qt::SkipEmptyParts)) {
    if (!part.contains(QChar::ReplacementCharacter)) {
      path /= local_path(part);
      continue;
    }
    std::vector<fs::path> alike;
    std::error_code error;
    fs::directory_iterator entry(path.empty() ? fs::path(".") : path, error);
    // A folder that cannot be read ends the loop through the error code, without a throw.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
      const fs::path name = entry->path().filename();
      if (qt_text(name.string()) == part) alike.push_back(name);
    }
    if (alike.size() > 1)
      throw FileError(fill_in(translated("Files",
                                         "cannot tell which file %1 is: %2 names in its folder "
                                         "differ only in bytes that are not UTF-8; rename all but "
                                         "one"),
                              {shown_path(path / local_path(part)), std::to_string(alike.size())}));
    // None alike: a new name the user typed, which is the text it shows.
    path /= alike.empty() ? local_path(part) : alike.front();
  }
  return path;
}

QString path_text(const fs::path& path) {
  return QString::fromStdString(printable(path.string(), 4096));
}

QVariant path_setting(const fs::path& path) {
  const QByteArray bytes = QByteArray::fromStdString(path.native());
  const QString text = QFile::decodeName(bytes);
  // Bytes that were replaced do not come back: "a\xff" returns as "a\xef\xbf\xbd", differs, and is
  // kept as bytes.
  if (QFile::encodeName(text) == bytes) return text;
  return bytes;
}

fs::path path_of_setting(const QVariant& setting) {
  // A text gives its UTF-8, which is the name it was made from.
  return fs::path(setting.toByteArray().toStdString());
}

fs::path user_data_folder() {
  const QByteArray data_home = qgetenv("XDG_DATA_HOME");
  // An unset or relative XDG_DATA_HOME is passed over for the folder under HOME.
  if (data_home.startsWith('/')) return data_home.toStdString();
  return fs::path(qgetenv("HOME").toStdString()) / ".local/share";
}

}  // namespace brakmoor

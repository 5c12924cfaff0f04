#include "app/translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "model/translation.hpp"

namespace brakmoor {

bool load_editor_catalogue(QTranslator& catalogue, const QLocale& locale) {
  return catalogue.load(locale, QStringLiteral("brakmoor"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"));
}

std::string command_line_text(const QTranslator* catalogue, const char* english) {
  const QString text =
      catalogue != nullptr ? catalogue->translate("CommandLine", english) : QString();
  return text.isEmpty() ? std::string(english) : text.toStdString();
}

EditorTranslations::EditorTranslations(const QLocale& locale) {
  // Qt's own catalogue is installed with Qt where the system has it; the
  // editor's is built into the program (":/i18n/brakmoor_de.qm").
  if (toolkit_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&toolkit_);
  editor_loaded_ = load_editor_catalogue(editor_, locale);
  if (!editor_loaded_) return;
  QCoreApplication::installTranslator(&editor_);
  // The core's texts go through the same catalogue; translate is safe from
  // the recovery writer's thread too.
  set_translator([](const char* group, const char* english) {
    return QCoreApplication::translate(group, english).toStdString();
  });
}

EditorTranslations::~EditorTranslations() {
  if (editor_loaded_) set_translator(nullptr);
}

}  // namespace brakmoor

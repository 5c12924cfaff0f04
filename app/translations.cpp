#include "app/translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "model/translation.hpp"

namespace brakmoor {

EditorTranslations::EditorTranslations(const QLocale& locale) {
  // Qt's own catalogue is installed with Qt where the system has it; the
  // editor's is built into the program (":/i18n/brakmoor_de.qm").
  if (toolkit_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&toolkit_);
  editor_loaded_ = editor_.load(locale, QStringLiteral("brakmoor"), QStringLiteral("_"),
                                QStringLiteral(":/i18n"));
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

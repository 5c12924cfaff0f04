#include "app/editor_icon.hpp"

// The resources live in a static library, whose registration the linker
// would otherwise leave out; the macro must stand outside any namespace.
static void register_editor_resources() { Q_INIT_RESOURCE(editor); }

namespace brakmoor {

QIcon editor_icon() {
  register_editor_resources();
  return QIcon(QStringLiteral(":/icons/brakmoor-editor.svg"));
}

}  // namespace brakmoor

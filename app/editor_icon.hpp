#pragma once
// The editor's icon, from the program's own resources.

#include <QIcon>

namespace brakmoor {

// The pyramid icon of the editor's windows. Drawn from its SVG at any size,
// through Qt's SVG icon engine.
QIcon editor_icon();

}  // namespace brakmoor

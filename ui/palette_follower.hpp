#pragma once
// Colours a widget takes from the palette, taken again whenever the
// application's palette changes (the desktop switched to dark colours while
// the editor runs), so that nothing keeps the colours of the palette before.

#include <functional>

class QWidget;

namespace brakmoor {

// Runs `apply` on the widget now and after every change of the
// application's palette, for as long as the widget lives.
void follow_palette(QWidget* widget, std::function<void(QWidget*)> apply);

}  // namespace brakmoor

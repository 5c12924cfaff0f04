#pragma once
// A frame over a widget that draws itself (the room, the selector) while it
// has the keyboard focus that Tab or Shift+Tab gave it, so that a keyboard
// user can see where the focus is. The frame is
// a child of its own that lets the mouse through and leaves the widget's
// painting as it is.

#include <QWidget>

namespace brakmoor {

class FocusFrame : public QWidget {
 public:
  // Made a child of `target`, which owns it.
  explicit FocusFrame(QWidget* target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace brakmoor

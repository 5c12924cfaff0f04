#pragma once
// A frame around a widget that draws itself (the room, the selector) while it
// has the keyboard focus, however the focus came (a click, Tab, the start of
// the editor), so that the user always sees where the keys go. The frame
// lies in the margin around the framed widget, never over it: the room's
// cells and the selector's squares stay as they are drawn. It is a child of
// the window, so that no panel's edge cuts it, shaped to the ring alone, and
// lets the mouse through.

#include <QPointer>
#include <QWidget>

namespace brakmoor {

class FocusFrame : public QWidget {
 public:
  // The frame's width in pixels, outside the framed widget.
  static constexpr int WIDTH = 2;

  // Shows the frame around `framed` while `focused` (the same widget, or one
  // inside it) has the focus. `framed` must be in its window already, which owns the frame.
  FocusFrame(QWidget* focused, QWidget* framed);
  explicit FocusFrame(QWidget* target) : FocusFrame(target, target) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow_framed();

  QPointer<QWidget> focused_;
  QPointer<QWidget> framed_;
};

}  // namespace brakmoor

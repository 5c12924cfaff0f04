#include "ui/focus_frame.hpp"

#include <QFocusEvent>
#include <QPainter>

namespace brakmoor {

namespace {

constexpr int FRAME_WIDTH = 2;

}  // namespace

FocusFrame::FocusFrame(QWidget* target) : QWidget(target) {
  setObjectName("focus_frame");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  target->installEventFilter(this);
}

bool FocusFrame::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      // A click shows where the focus went by itself; Tab and the keys need the frame.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) break;
      setGeometry(parentWidget()->rect());
      show();
      raise();
      break;
    }
    case QEvent::FocusOut: hide(); break;
    case QEvent::Resize: setGeometry(parentWidget()->rect()); break;
    default: break;
  }
  return false;
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Highlight), FRAME_WIDTH);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.drawRect(QRectF(rect()).adjusted(FRAME_WIDTH / 2.0, FRAME_WIDTH / 2.0, -FRAME_WIDTH / 2.0, -FRAME_WIDTH / 2.0));
}

}  // namespace brakmoor

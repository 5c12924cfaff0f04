#include "ui/focus_frame.hpp"

#include <QFocusEvent>
#include <QPainter>
#include <QRegion>

namespace brakmoor {

FocusFrame::FocusFrame(QWidget* focused, QWidget* framed)
    : QWidget(framed->window()), focused_(focused), framed_(framed) {
  setObjectName("focus_frame");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  focused->installEventFilter(this);
  // The framed widget moves with every widget that holds it.
  for (QWidget* holder = framed; holder != parentWidget(); holder = holder->parentWidget())
    holder->installEventFilter(this);
  follow_framed();
}

void FocusFrame::follow_framed() {
  const QRect inner(framed_->mapTo(parentWidget(), QPoint(0, 0)), framed_->size());
  setGeometry(inner.adjusted(-WIDTH, -WIDTH, WIDTH, WIDTH));
  // Only the ring is the frame's: the framed widget shows through untouched.
  setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(WIDTH, WIDTH, -WIDTH, -WIDTH))));
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      if (watched != focused_) break;
      follow_framed();
      show();
      raise();
      break;
    case QEvent::FocusOut:
      // A menu or a popup that opens over the window takes the focus only while it is open.
      if (watched == focused_ && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        hide();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      follow_framed();
      break;
    case QEvent::Hide:
      if (watched == framed_) hide();
      break;
    case QEvent::Show:
      if (watched == framed_ && focused_->hasFocus()) show();
      break;
    default:
      break;
  }
  return false;
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

}  // namespace brakmoor

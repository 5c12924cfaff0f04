/*
 * Runs a callback on a widget at once and again whenever the application object receives
 * ApplicationPaletteChange, through an event filter that is a child of the widget and so is
 * deleted with it.
 */
#include "ui/palette_follower.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace brakmoor {

namespace {

class PaletteFollower : public QObject {
 public:
  PaletteFollower(QWidget* widget, std::function<void(QWidget*)> apply)
      : QObject(widget), widget_(widget), apply_(std::move(apply)) {
    apply_(widget_);
    // The application itself is told of a new palette.
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
      apply_(widget_);
    // False lets the event go on to the application's own handling.
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void(QWidget*)> apply_;
};

}  // namespace

void follow_palette(QWidget* widget, std::function<void(QWidget*)> apply) {
  new PaletteFollower(widget, std::move(apply));
}

}  // namespace brakmoor

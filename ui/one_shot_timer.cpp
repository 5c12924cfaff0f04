/*
 * Runs the stored action each time a single-shot QTimer times out, or nothing while none is set.
 */
#include "ui/one_shot_timer.hpp"

namespace brakmoor {

QtOneShotTimer::QtOneShotTimer() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (action_) action_();
  });
}

void QtOneShotTimer::set_action(std::function<void()> action) { action_ = std::move(action); }

}  // namespace brakmoor

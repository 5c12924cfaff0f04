#pragma once
// A one-shot timer that runs its action once, some milliseconds after it was
// last started. Starting it again while it is pending restarts the wait.
// The editor's resize debounce uses it; tests replace it with a fake clock.

#include <QTimer>
#include <functional>

namespace brakmoor {

class OneShotTimer {
 public:
  virtual ~OneShotTimer() = default;
  virtual void set_action(std::function<void()> action) = 0;
  // Starts (or restarts) the wait.
  virtual void start(int milliseconds) = 0;
  // Cancels a pending run; no effect when none is pending.
  virtual void cancel() = 0;
  virtual bool pending() const = 0;
};

class QtOneShotTimer : public OneShotTimer {
 public:
  QtOneShotTimer();
  void set_action(std::function<void()> action) override;
  void start(int milliseconds) override { timer_.start(milliseconds); }
  void cancel() override { timer_.stop(); }
  bool pending() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> action_;
};

}  // namespace brakmoor

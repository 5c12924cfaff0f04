#pragma once
// An event filter made from a function: returning true ends the event's
// handling there, so that no further handler sees it.

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace brakmoor {

class EventHook : public QObject {
 public:
  using Filter = std::function<bool(QObject* watched, QEvent* event)>;
  explicit EventHook(Filter filter) : filter_(std::move(filter)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override { return filter_(watched, event); }

 private:
  Filter filter_;
};

}  // namespace brakmoor

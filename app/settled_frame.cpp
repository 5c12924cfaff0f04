/*
 * Waits for the first canvas paint whose tiles fit the canvas, then calls back once. A paint seen
 * by the event filter queues a check for after the paint; a check that finds tiles of the wrong
 * width leaves the filter in place for a later paint. The report is separate from the watch and
 * reads the time, memory and canvas size at the moment it is called.
 */
#include "app/settled_frame.hpp"

#include <sys/resource.h>

#include <QEvent>
#include <chrono>
#include <optional>
#include <string>

#include "app/tile_map_editor.hpp"
#include "ui/room_canvas.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {

SettledFrameWatch::SettledFrameWatch(const TileMapEditor& editor, std::function<void()> settled)
    : editor_(editor), settled_(std::move(settled)) {
  editor_.canvas()->installEventFilter(this);
}

bool SettledFrameWatch::eventFilter(QObject* /*watched*/, QEvent* event) {
  // Filters run before the paint itself: the check waits until it is done.
  if (event->type() == QEvent::Paint && !check_posted_) {
    // Further paints before the queued check runs share that one check.
    check_posted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { check(); }, Qt::QueuedConnection);
  }
  return false;
}

void SettledFrameWatch::check() {
  check_posted_ = false;
  if (!settled_) return;
  CanvasWidget* canvas = editor_.canvas();
  const std::optional<int> fitted = tile_width_for_canvas(canvas->width(), canvas->height(),
                                                          editor_.neighbour_edges_shown() ? 1 : 0);
  // When no fitting width can be worked out, the paint counts as settled.
  if (fitted && *fitted != editor_.tile_width()) return;
  canvas->removeEventFilter(this);
  // The callback is moved out and cleared before it runs, so a second check cannot run it again.
  std::function<void()> settled = std::move(settled_);
  settled_ = nullptr;
  settled();
}

std::string settled_frame_report(const TileMapEditor& editor) {
  const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const CanvasWidget* canvas = editor.canvas();
  return "settled-frame " + std::to_string(now) + ' ' + std::to_string(usage.ru_maxrss) + ' ' +
         std::to_string(canvas->width()) + 'x' + std::to_string(canvas->height());
}

}  // namespace brakmoor

#pragma once
// The settled first frame: the first paint of the room canvas with its tiles
// fitted to the canvas's real size, the frame the user sees once start-up is
// over. Start-up is measured to it (bench/), and the editor reports it on
// request (BRAKMOOR_REPORT_SETTLED_FRAME, app/main.cpp).

#include <QObject>
#include <functional>
#include <string>

namespace brakmoor {

class TileMapEditor;

// Runs `settled` once, right after the first such paint has gone to the screen.
class SettledFrameWatch : public QObject {
 public:
  SettledFrameWatch(const TileMapEditor& editor, std::function<void()> settled);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // After a paint: whether the tiles it showed fit the canvas's size.
  void check();

  const TileMapEditor& editor_;
  std::function<void()> settled_;
  bool check_posted_ = false;
};

// "settled-frame EPOCH_MICROSECONDS PEAK_RSS_KIB WIDTHxHEIGHT": when the frame
// appeared (wall clock, comparable with the shell's $EPOCHREALTIME), the
// process's peak memory and the room canvas's size then.
std::string settled_frame_report(const TileMapEditor& editor);

}  // namespace brakmoor

#pragma once
// The editor window as the benchmarks drive it: offscreen, with a resize
// debounce that never fires by itself, and the room canvas held at a chosen
// size so that the tile size is known.

#include <QImage>
#include <QMainWindow>
#include <QSize>
#include <memory>

#include "app/tile_map_editor.hpp"

class QApplication;
class QAction;

namespace brakmoor::bench {

// Selects the offscreen platform, or the one BRAKMOOR_BENCH_PLATFORM names
// ("xcb": the window on the X server of DISPLAY, bench/x_server.sh), and
// silences the offscreen platform's warning about window hints it cannot
// pass on. Call before the QApplication is made.
// The offscreen screen is `screen` large: by default as large as the one
// bench/x_server.sh starts for its drags, so that a window fitted to a
// 3840 x 2160 canvas lies on it whole.
inline constexpr QSize LARGE_SCREEN{5120, 2880};
void prepare_offscreen_platform(QSize screen = LARGE_SCREEN);

// The tile area of the benchmarks: 1600 x 900 pixels gives tiles of 30 x 36.
inline constexpr QSize BENCH_CANVAS_SIZE{1600, 900};

class EditorHarness {
 public:
  // Whether the resize debounce is held still (the benchmarks fit the tiles
  // themselves) or runs on Qt's timer as in the editor.
  enum class Debounce { held, running };

  // Constructs the editor (its whole start-up) on its own main window.
  explicit EditorHarness(Debounce debounce = Debounce::held);
  TileMapEditor& editor() { return *editor_; }
  QMainWindow& root() { return root_; }

  // Holds the room canvas at `size`, lets the layout settle and runs the
  // tile size rule, as the settled resize debounce would.
  void fit_canvas(QSize size);
  // The entry of a top-level menu, e.g. ("View", "Show Grid"), or nullptr.
  QAction* menu_action(const QString& menu, const QString& entry);
  // Paints the room canvas into `image` as the window would show it.
  void paint_canvas(QImage& image);

 private:
  QMainWindow root_;
  std::unique_ptr<TileMapEditor> editor_;
};

}  // namespace brakmoor::bench

// The editor's render pass and a drag on the room canvas, offscreen, on the
// worst-case room at tiles of 30 x 36 (a 1600 x 900 canvas).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <filesystem>
#include <numeric>

#include "app/recovery_store.hpp"
#include "app/recovery_writer.hpp"
#include "bench/editor/editor_harness.hpp"
#include "bench/workloads.hpp"
#include "export/room_check.hpp"
#include "model/pyramid_file.hpp"
#include "model/constants.hpp"
#include "images/tile_images.hpp"
#include "ui/room_canvas.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor::bench {
namespace {

// The editor showing the worst-case room at level 4, tiles 30 x 36. With
// `extras`, the grid is shown and an object is selected, so the pass also
// draws the 67 grid lines and the highlight.
class WorstCaseEditor {
 public:
  explicit WorstCaseEditor(bool extras, QSize canvas = BENCH_CANVAS_SIZE) : canvas_(canvas) {
    harness_.fit_canvas(canvas);
    TileMapEditor& ed = harness_.editor();
    ed.replace_rooms(worst_case_pyramid());
    ed.level_view_chooser()->setCurrentIndex(3);
    ed.on_level_view_change();  // a programmatic change does not reach the view by itself
    ed.load_room(WORST_CASE_ROOM);
    if (extras) {
      harness_.menu_action("View", "Show Grid")->trigger();
      ed.object_listbox()->setCurrentRow(10);
    }
  }
  EditorHarness& harness() { return harness_; }
  TileMapEditor& editor() { return harness_.editor(); }
  // Why the set-up is not what the benchmark means to measure, or nullptr.
  const char* fault() {
    const std::optional<int> fitted = tile_width_for_canvas(canvas_.width(), canvas_.height());
    if (editor().tile_width() != fitted || editor().tile_height() != tile_height_for_width(*fitted))
      return "the tiles do not fit the canvas";
    if (editor().level_view() != "Level 4") return "the view is not at level 4";
    return nullptr;
  }

 private:
  QSize canvas_;
  EditorHarness harness_;
};

// One full pass as the view runs it, and the canvas painted into an image.
void BM_EditorRenderPass(benchmark::State& state) {
  WorstCaseEditor view(state.range(0) != 0);
  if (const char* fault = view.fault()) return state.SkipWithError(fault);
  QImage image(BENCH_CANVAS_SIZE, QImage::Format_RGB32);
  for (auto _ : state) {
    view.editor().render_and_draw();
    view.harness().paint_canvas(image);
  }
}
BENCHMARK(BM_EditorRenderPass)
    ->ArgName("grid_and_highlight")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The two halves of the pass: the view's comparison of the room with what
// the canvas shows, and the canvas's paint.
void BM_EditorRenderPassItemsOnly(benchmark::State& state) {
  WorstCaseEditor view(true);
  if (const char* fault = view.fault()) return state.SkipWithError(fault);
  for (auto _ : state) view.editor().render_and_draw();
}
BENCHMARK(BM_EditorRenderPassItemsOnly)->Unit(benchmark::kMicrosecond);

void BM_EditorCanvasPaintOnly(benchmark::State& state) {
  WorstCaseEditor view(true);
  if (const char* fault = view.fault()) return state.SkipWithError(fault);
  QImage image(BENCH_CANVAS_SIZE, QImage::Format_RGB32);
  for (auto _ : state) view.harness().paint_canvas(image);
}
BENCHMARK(BM_EditorCanvasPaintOnly)->Unit(benchmark::kMicrosecond);

// The floor of any pass: 1,000 cached 30 x 36 tiles blitted into a 1600 x 900 image.
void BM_BlitThousandTiles(benchmark::State& state) {
  TileImageCache tiles;
  tiles.generate(30, 36);
  QImage image(BENCH_CANVAS_SIZE, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    for (int row = 0; row < 25; ++row)
      for (int column = 0; column < 40; ++column)
        painter.drawImage(QPoint(column * 30, row * 36),
                          *tiles.image(static_cast<ChunkId>((row + column) % CHUNK_COUNT)));
  }
}
BENCHMARK(BM_BlitThousandTiles)->Unit(benchmark::kMicrosecond);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void send_mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// A wall drag of 100 pointer motions across the room, each followed by the
// event loop's repaint of the window, as a user's drag runs: press, motions,
// release. The wall the release adds is deleted again outside the timing.
void BM_EditorDrag(benchmark::State& state) {
  WorstCaseEditor view(false);
  if (const char* fault = view.fault()) return state.SkipWithError(fault);
  TileMapEditor& ed = view.editor();
  CanvasWidget* canvas = ed.canvas();
  ed.set_tool({Kind::rect, "wall"});
  PaintCounter counter;
  canvas->installEventFilter(&counter);
  const std::size_t objects_before = ed.rooms().objects(WORST_CASE_ROOM).size();
  constexpr int MOTIONS = 100;
  for (auto _ : state) {
    send_mouse(canvas, QEvent::MouseButtonPress, {45, 60}, Qt::LeftButton);
    for (int i = 1; i <= MOTIONS; ++i) {
      send_mouse(canvas, QEvent::MouseMove, {45 + i * 14, 60 + i * 8}, Qt::LeftButton);
      QApplication::processEvents();
    }
    send_mouse(canvas, QEvent::MouseButtonRelease, {45 + MOTIONS * 14, 60 + MOTIONS * 8},
               Qt::NoButton);
    QApplication::processEvents();
    state.PauseTiming();
    const bool added = ed.rooms().objects(WORST_CASE_ROOM).size() == objects_before + 1;
    if (added) ed.delete_object();
    state.ResumeTiming();
    if (!added) {
      state.SkipWithError("the release added no object: the canvas gestures are not wired");
      break;
    }
  }
  state.counters["paints_per_drag"] =
      benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditorDrag)->Unit(benchmark::kMillisecond);

// One pointer motion of a wall drag, as the user feels it: the motion event,
// the event loop's repaint of what changed, and (on an X server) the server
// done with the frame. The pointer goes to and fro along the room's diagonal
// in 100 steps, so that every motion changes the preview. The canvas size
// is given; bench/x_server.sh runs it with the window on Xvfb.
void BM_EditorDragMotion(benchmark::State& state) {
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  WorstCaseEditor view(false, size);
  if (const char* fault = view.fault()) return state.SkipWithError(fault);
  TileMapEditor& ed = view.editor();
  CanvasWidget* canvas = ed.canvas();
  ed.set_tool({Kind::rect, "wall"});
  QGuiApplication::sync();
  PaintCounter counter;
  canvas->installEventFilter(&counter);
  const QPointF scale(size.width() / 1600.0, size.height() / 900.0);
  const auto at = [&](int step) {
    return QPoint(static_cast<int>((45 + step * 14) * scale.x()),
                  static_cast<int>((60 + step * 8) * scale.y()));
  };
  const bool x_server = QGuiApplication::platformName() == QLatin1String("xcb");
  send_mouse(canvas, QEvent::MouseButtonPress, at(0), Qt::LeftButton);
  int motion = 0;
  for (auto _ : state) {
    ++motion;
    const int step = motion % 200 < 100 ? motion % 200 : 200 - motion % 200;
    const int painted = counter.paints;
    send_mouse(canvas, QEvent::MouseMove, at(step), Qt::LeftButton);
    // The event loop until the motion's repaint is done, then the server
    // until it has put the frame on the screen.
    for (int turn = 0; turn < 100 && counter.paints == painted; ++turn)
      QCoreApplication::processEvents();
    if (x_server) QGuiApplication::sync();
  }
  send_mouse(canvas, QEvent::MouseButtonRelease, at(0), Qt::NoButton);
  state.counters["paints_per_motion"] =
      benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditorDragMotion)
    ->ArgNames({"width", "height"})
    ->Args({1600, 900})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

// A move drag of 100 pointer motions with the Select pointer: the room as it
// will be is drawn on each motion, and the release is one undoable step. The
// object grabbed is a 2 x 2 wall put on top of the room at cell (20, 12); the
// step is undone outside the timing.
void BM_EditorMoveDrag(benchmark::State& state) {
  WorstCaseEditor view(false);
  if (const char* fault = view.fault()) return state.SkipWithError(fault);
  TileMapEditor& ed = view.editor();
  CanvasWidget* canvas = ed.canvas();
  ed.on_level_view_change();  // the chooser's choice made without the user: the view takes it here
  ed.deselect_object();
  const RoomObject wall = RoomObject::dragged("rect", "wall", 20, 12, 2, 2);
  ed.insert_object(wall);
  ed.set_select_tool();
  const QPoint grab(20 * 30 + 15, 12 * 36 + 18);
  constexpr int MOTIONS = 100;
  for (auto _ : state) {
    send_mouse(canvas, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    for (int i = 1; i <= MOTIONS; ++i) {
      // To and fro over a dozen cells, so that most motions change the place.
      const int reach = (i % 24 < 12 ? i % 12 : 12 - i % 12) + 1;
      send_mouse(canvas, QEvent::MouseMove, grab + QPoint(reach * 30, -reach * 18), Qt::LeftButton);
      QApplication::processEvents();
    }
    send_mouse(canvas, QEvent::MouseButtonRelease, grab + QPoint(90, -54), Qt::NoButton);
    QApplication::processEvents();
    state.PauseTiming();
    const bool moved = ed.rooms().objects(WORST_CASE_ROOM).back() != wall;
    if (moved) ed.undo();
    state.ResumeTiming();
    if (!moved) {
      state.SkipWithError("the release moved nothing: the Select pointer's gestures are not wired");
      break;
    }
  }
}
BENCHMARK(BM_EditorMoveDrag)->Unit(benchmark::kMillisecond);

// One edit as the user makes it in a room at the game's capacity (7,200
// one-cell walls), with everything that follows it: the object list's
// update, the render pass and the window's repaint. Each iteration adds an
// object in the middle and undoes it: two edits.
// Room 0 holding `count` one-cell walls, row after row over the grid.
Pyramid large_room(int count) {
  Pyramid pyramid = Pyramid::fresh();
  ObjectList& room = pyramid.enter(0);
  for (int i = 0; i < count; ++i)
    room.push_back(RoomObject::dragged("rect", "wall", i % 40, (i / 40) % 25, 1, 1));
  return pyramid;
}

// One iteration of the edit benchmark, a function of its own so that a
// profiler can count its instructions per call.
[[gnu::noinline]] void insert_and_undo(TileMapEditor& ed) {
  ed.insert_object(RoomObject::placed("item", "item_sword", 4, 4));
  QApplication::processEvents();
  ed.undo();
  QApplication::processEvents();
}

void BM_EditorEditLargeRoom(benchmark::State& state) {
  EditorHarness harness;
  harness.fit_canvas(BENCH_CANVAS_SIZE);
  TileMapEditor& ed = harness.editor();
  const int count = static_cast<int>(state.range(0));
  ed.replace_rooms(large_room(count));
  ed.object_listbox()->setCurrentRow(count / 2);
  QApplication::processEvents();
  for (auto _ : state) insert_and_undo(ed);
  if (ed.rooms().objects(0).size() != static_cast<std::size_t>(count))
    state.SkipWithError("undo did not take the edit back");
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EditorEditLargeRoom)
    ->ArgName("objects")
    ->Arg(7200)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Ctrl+A, Ctrl+D in a room of `objects` walls with the first, middle or
// last object leading, so that the copies go in after it, and the undo:
// everything that follows each (list, live check, render pass, repaint).
void BM_EditorDuplicateWholeRoom(benchmark::State& state) {
  EditorHarness harness;
  harness.fit_canvas(BENCH_CANVAS_SIZE);
  TileMapEditor& ed = harness.editor();
  const auto count = static_cast<std::size_t>(state.range(0));
  ed.replace_rooms(large_room(static_cast<int>(count)));
  const std::size_t lead = state.range(1) == 0 ? 0 : state.range(1) == 1 ? count / 2 : count - 1;
  std::vector<std::size_t> all(count);
  std::iota(all.begin(), all.end(), std::size_t{0});
  const ObjectSelection everything(std::move(all), lead);
  for (auto _ : state) {
    ed.document().select(everything);
    ed.duplicate();
    QApplication::processEvents();
    ed.undo();
    QApplication::processEvents();
  }
  if (ed.rooms().objects(0).size() != count)
    state.SkipWithError("undo did not take the copies back");
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EditorDuplicateWholeRoom)
    ->ArgNames({"objects", "after_first_middle_last"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Unit(benchmark::kMillisecond);

// The pause after an edit of a large pyramid, for the recovery file: what
// the window's thread does (a copy of the pyramid handed to the writer)
// against the whole write, which the worker now does and the window did
// before (the pyramid's text made and written safely).
std::filesystem::path bench_recovery_folder() {
  return std::filesystem::temp_directory_path() /
         ("brakmoor-bench-recovery-" + std::to_string(::getpid()));
}

void BM_RecoveryHandOver(benchmark::State& state) {
  const Pyramid pyramid = large_room(static_cast<int>(state.range(0)));
  {
    RecoveryStore store(bench_recovery_folder());
    QObject context;
    RecoveryWriter writer(store, &context, [](const std::string&) {});
    for (auto _ : state) writer.keep(pyramid, std::nullopt);
    writer.discard();
  }
  std::filesystem::remove_all(bench_recovery_folder());
}
BENCHMARK(BM_RecoveryHandOver)
    ->ArgName("objects")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

void BM_RecoveryWholeWrite(benchmark::State& state) {
  const Pyramid pyramid = large_room(static_cast<int>(state.range(0)));
  {
    RecoveryStore store(bench_recovery_folder());
    for (auto _ : state) store.keep(format_pyramid(pyramid), std::nullopt);
    store.discard();
  }
  std::filesystem::remove_all(bench_recovery_folder());
}
BENCHMARK(BM_RecoveryWholeWrite)
    ->ArgName("objects")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// The room check's share of one such edit: the status bar's check of the
// whole room, which every edit of the room runs once.
void BM_RoomCheckOfLargeRoom(benchmark::State& state) {
  const Pyramid pyramid = large_room(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(check_room(0, pyramid.objects(0)));
}
BENCHMARK(BM_RoomCheckOfLargeRoom)
    ->ArgName("objects")
    ->Arg(7200)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brakmoor::bench

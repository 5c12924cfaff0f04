// The room among its neighbours: outside the room's frame, one cell deep,
// the facing column or row of the room beside, above and below it as the
// selector lays them out, dimmed; the room itself, its tiles and every hit
// test stay where they were in the room's own cells.

#include <QPainter>
#include <QTest>

#include "editor_fixture.hpp"
#include "model/constants.hpp"
#include "render/room_render.hpp"
#include "rules/selector_rules.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor::testing {
namespace {

class NeighbourEdges : public EditorTest {
 protected:
  NeighbourEdges() {
    settle();
    // Each room marks its four edges at places of its own: a wall cell at
    // row (room % 25) of its first and last columns, and at column (room %
    // 40) of its first and last rows.
    Pyramid pyramid = Pyramid::fresh();
    for (int room = 0; room <= MAX_ROOMS; ++room) {
      ObjectList& objects = pyramid.enter(room);
      for (const QPoint& cell : marks(room))
        objects.push_back(RoomObject::dragged("rect", "wall", cell.x(), cell.y(), 1, 1));
    }
    ed().replace_rooms(std::move(pyramid));
    QAction* edges = menu_entry({"View", "Show Neighbour Edges"});
    EXPECT_FALSE(edges->isChecked()) << "the test screen is too small for them by default";
    edges->trigger();
    settle();
    timer_->fire_now();
    settle();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  static std::vector<QPoint> marks(int room) {
    return {{0, room % GRID_HEIGHT},
            {GRID_WIDTH - 1, room % GRID_HEIGHT},
            {room % GRID_WIDTH, 0},
            {room % GRID_WIDTH, GRID_HEIGHT - 1}};
  }
  // The chunk the canvas shows at a cell outside the room, or none.
  std::optional<ChunkId> edge_at(int column, int row) {
    for (const RoomCanvas::EdgeCell& cell : ed().canvas()->edges())
      if (cell.column == column && cell.row == row) return cell.chunk;
    return std::nullopt;
  }
  static ChunkId wall() { return chunk_id_of_key("wall_0_0"); }
};

TEST_F(NeighbourEdges, EachSideShowsTheFacingCellsOfTheRoomBesideIt) {
  ASSERT_TRUE(ed().neighbour_edges_shown());
  struct Side {
    const char* name;
    int columns, rows;
  };
  const Side sides[] = {{"left", -1, 0}, {"right", 1, 0}, {"above", 0, -1}, {"below", 0, 1}};
  for (const int room : {0, 1, 3, 5, 81, 90, 99, 100}) {
    ed().load_room(room);
    settle();
    for (const Side& side : sides) {
      SCOPED_TRACE(std::string("room ") + std::to_string(room) + ", " + side.name);
      const std::optional<int> neighbour = neighbour_room(room, side.columns, side.rows);
      // Where the strip lies, cell by cell, and the neighbour's cell each shows.
      std::vector<std::pair<QPoint, QPoint>> strip;  // (outside cell, the neighbour's cell)
      if (side.columns != 0)
        for (int row = 0; row < GRID_HEIGHT; ++row)
          strip.push_back({{side.columns < 0 ? -1 : GRID_WIDTH, row},
                           {side.columns < 0 ? GRID_WIDTH - 1 : 0, row}});
      else
        for (int column = 0; column < GRID_WIDTH; ++column)
          strip.push_back({{column, side.rows < 0 ? -1 : GRID_HEIGHT},
                           {column, side.rows < 0 ? GRID_HEIGHT - 1 : 0}});
      if (!neighbour) {
        for (const auto& [outside, facing] : strip)
          EXPECT_FALSE(edge_at(outside.x(), outside.y())) << outside.x();
        continue;
      }
      const RoomGrid grid = render_room_grid(
          ed().rooms(), *neighbour, ed().rooms().objects(*neighbour), 1);  // the view level shown
      for (const auto& [outside, facing] : strip) {
        const ChunkId drawn = grid.at(facing.y(), facing.x());
        ASSERT_EQ(edge_at(outside.x(), outside.y()),
                  drawn == NO_CHUNK ? chunk_id_of_key("empty_0_0") : drawn)
            << "at " << outside.x() << "," << outside.y();
      }
      // The neighbour's own mark on its facing line shows in the strip.
      const QPoint mark = side.columns != 0
                              ? QPoint(side.columns < 0 ? -1 : GRID_WIDTH, *neighbour % GRID_HEIGHT)
                              : QPoint(*neighbour % GRID_WIDTH, side.rows < 0 ? -1 : GRID_HEIGHT);
      EXPECT_EQ(edge_at(mark.x(), mark.y()), wall());
    }
  }
}

TEST_F(NeighbourEdges, TheRoomKeepsItsCellsForThePointerAndTheEdgesArePaintedDimmed) {
  const int tw = ed().tile_width();
  const int th = ed().tile_height();
  EXPECT_EQ(tw, *tile_width_for_canvas(ed().canvas()->width(), ed().canvas()->height(), 1));
  EXPECT_EQ(ed().canvas()->origin(), QPoint(-tw, -th));
  ed().load_room(5);
  ed().set_tool({Kind::rect, "wall"});
  drag_cells({3, 4}, {6, 6});
  EXPECT_EQ(ed().rooms().objects(5).back(), RoomObject::dragged("rect", "wall", 3, 4, 4, 3));
  settle();

  // The cell left of the room's row 3 shows room 4's last column, at half opacity over the ground.
  const ChunkId chunk = *edge_at(-1, 3);
  QImage expected(tw, th, QImage::Format_RGB32);
  expected.fill(ed().canvas()->background());
  {
    QPainter painter(&expected);
    painter.setOpacity(FADED_OPACITY);
    painter.drawImage(0, 0, *ed().tile_cache().image(chunk));
  }
  const QRect place(QPoint(-tw, 3 * th) - ed().canvas()->origin(), QSize(tw, th));
  EXPECT_EQ(ed().canvas()->grab(place).toImage().convertToFormat(QImage::Format_RGB32), expected);

  // Taken away, the room fits the canvas by itself again, from its corner.
  menu_entry({"View", "Show Neighbour Edges"})->trigger();
  settle();
  EXPECT_TRUE(ed().canvas()->edges().empty());
  EXPECT_EQ(ed().canvas()->origin(), QPoint(0, 0));
  EXPECT_EQ(ed().tile_width(),
            *tile_width_for_canvas(ed().canvas()->width(), ed().canvas()->height()));
}

}  // namespace
}  // namespace brakmoor::testing

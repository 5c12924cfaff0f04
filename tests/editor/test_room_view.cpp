// The room view: tiles, grid, rulers, highlight, level view, resizing.

#include <QAction>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>

#include "editor_fixture.hpp"
#include "model/constants.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor::testing {
namespace {

using RoomView = EditorTest;

// Returns the cache's own image, so EXPECT_EQ against image_at() compares addresses: a cell must
// show that very image and not one that merely looks the same.
const QImage* cached(TileMapEditor& ed, const char* key) { return ed.tile_cache().image(key); }

TEST_F(RoomView, EmptyRoomShowsTheDefaultScreenOverSpace) {
  EXPECT_EQ(image_at(0, 0), cached(ed(), "frame_v_0_0"));
  EXPECT_EQ(image_at(1, 0), cached(ed(), "frame_h_0_0"));
  EXPECT_EQ(image_at(12, 2), cached(ed(), "wall_0_0"));
  EXPECT_EQ(image_at(1, 4), cached(ed(), "bricks_0_0"));
  EXPECT_EQ(image_at(1, 1), cached(ed(), "empty_0_0"));
  EXPECT_EQ(image_at(39, 24), cached(ed(), "empty_0_0"));
  // Tiles are placed from pixel (0, 0) by their top-left corner.
  EXPECT_TRUE(paints_tile_at(0, 0));
  EXPECT_TRUE(paints_tile_at(39, 24));
}

TEST_F(RoomView, RoomHundredShowsOnlyTheFrame) {
  ed().load_room(100);
  EXPECT_EQ(image_at(0, 0), cached(ed(), "frame_v_0_0"));
  // In the test above this cell holds a wall, so finding space here tells the default screen of
  // room 100 from the usual one.
  EXPECT_EQ(image_at(12, 2), cached(ed(), "empty_0_0"));
  EXPECT_EQ(image_at(0, 4), cached(ed(), "empty_0_0"));
}

TEST_F(RoomView, GridOverlayAtTheStartingTileSize) {
  menu_entry({"View", "Show Grid"})->trigger();
  ASSERT_TRUE(ed().grid_visible());
  const auto lines = ed().canvas()->items_tagged("grid");
  // One more line than cells each way: 41 upright lines for 40 columns and 26 level ones for 25
  // rows. The upright ones come first, so index 40 is the right edge at 40 * 20 = 800, and index
  // 66 the bottom edge at 25 * 24 = 600.
  ASSERT_EQ(lines.size(), 67u);
  EXPECT_EQ(lines[0]->p1, QPointF(0, 0));
  EXPECT_EQ(lines[0]->p2, QPointF(0, 600));
  EXPECT_EQ(lines[40]->p1, QPointF(800, 0));
  EXPECT_EQ(lines[41]->p1, QPointF(0, 0));
  EXPECT_EQ(lines[41]->p2, QPointF(800, 0));
  EXPECT_EQ(lines[66]->p1, QPointF(0, 600));
  EXPECT_EQ(ed().canvas()->style_of(*lines[0]).pen.color(), QColor("#484848"));
  // Grid lines lie above the tiles.
  resize_canvas(800, 600);  // the starting tile size, before the first paint would fit the tiles
  const QImage painted = ed().canvas()->grab(QRect(0, 0, 40, 30)).toImage();
  // Pixel (0, 10) lies on the first upright line, and (10, 24) on the level line under the first
  // row of 24-pixel tiles.
  EXPECT_EQ(QColor(painted.pixel(0, 10)), QColor("#484848"));
  EXPECT_EQ(QColor(painted.pixel(10, 24)), QColor("#484848"));

  menu_entry({"View", "Show Grid"})->trigger();
  EXPECT_TRUE(ed().canvas()->items_tagged("grid").empty());
}

TEST_F(RoomView, RulerLabelsSitOverTheTileCentres) {
  const auto& top = ed().coords_top_canvas()->items();
  ASSERT_EQ(top.size(), 40u);
  // Half a tile in from the cell's edge: 0 * 20 + 10 for the first column and 39 * 20 + 10 = 790
  // for the last.
  EXPECT_EQ(top[0].p1, QPointF(10, 12.5));
  EXPECT_EQ(ed().coords_top_canvas()->style_of(top[0]).text, "1");
  EXPECT_EQ(top[39].p1, QPointF(790, 12.5));
  EXPECT_EQ(ed().coords_top_canvas()->style_of(top[39]).text, "40");
  const auto& left = ed().coords_left_canvas()->items();
  ASSERT_EQ(left.size(), 25u);
  EXPECT_EQ(left[24].p1, QPointF(12.5, 24 * 24 + 12));
  EXPECT_EQ(ed().coords_left_canvas()->style_of(left[24]).pen.color(), QColor("white"));
}

TEST_F(RoomView, HidingCoordinatesRemovesTheRulersAndShowingBringsThemBack) {
  QAction* coords = menu_entry({"View", "Show Coordinates"});
  coords->trigger();
  EXPECT_FALSE(ed().coords_visible());
  EXPECT_FALSE(ed().coords_top_canvas()->isVisible());
  EXPECT_FALSE(ed().coords_left_canvas()->isVisible());
  // All 40 x 25 cells are still drawn, so hiding the rulers takes nothing from the room itself.
  EXPECT_EQ(cells_drawn(), 1000);

  resize_canvas(1000, 700);  // the tile size changes while the rulers are hidden
  coords->trigger();
  EXPECT_TRUE(ed().coords_top_canvas()->isVisible());
  const auto& top = ed().coords_top_canvas()->items();
  ASSERT_EQ(top.size(), 40u);
  // A 1000 x 700 canvas gives tiles 23 wide. The labels must be laid out for that size and not for
  // the 20 in force when the rulers were hidden.
  EXPECT_EQ(top[39].p1, QPointF(39 * 23 + 11.5, 12.5));
}

TEST_F(RoomView, HighlightOutlinesTheSelectedObject) {
  add_objects({RoomObject::placed("door", "door_red", 4, 5), RoomObject::special("copy", 3),
               RoomObject::triangle("wall", 1, 1, "ul", 4)});
  ed().object_listbox()->setCurrentRow(0);
  auto highlight = ed().canvas()->items_tagged("highlight");
  ASSERT_EQ(highlight.size(), 1u);
  // The door covers rows 5 to 8; the wall piece above it is left out.
  EXPECT_EQ(highlight[0]->p1, QPointF(4 * 20, 5 * 24));
  EXPECT_EQ(highlight[0]->p2, QPointF(5 * 20, 9 * 24));
  EXPECT_EQ(ed().canvas()->style_of(*highlight[0]).pen.color(), QColor("#FFD700"));
  EXPECT_EQ(ed().canvas()->style_of(*highlight[0]).pen.width(), 2);
  // Items are painted in list order, so the last one lies over the rest. The comparison is of
  // addresses: the tagged item must be the very last in the list.
  EXPECT_EQ(&ed().canvas()->items().back(), highlight[0]);  // on top of everything

  ed().object_listbox()->setCurrentRow(1);  // a copy has no box
  EXPECT_TRUE(ed().canvas()->items_tagged("highlight").empty());

  ed().object_listbox()->setCurrentRow(2);
  highlight = ed().canvas()->items_tagged("highlight");
  ASSERT_EQ(highlight.size(), 1u);
  // An "ul" triangle reaches up and left from its corner cell. With size 4 at (1, 1) it spans
  // columns and rows -2 to 1, so the box starts outside the room and is not cut off at its edge.
  EXPECT_EQ(highlight[0]->p1, QPointF(-2 * 20, -2 * 24));
  EXPECT_EQ(highlight[0]->p2, QPointF(2 * 20, 2 * 24));
}

TEST_F(RoomView, LevelViewChooserDecidesWhatIsDrawn) {
  add_objects({RoomObject::special("level", 3), RoomObject::dragged("rect", "wall", 5, 10, 1, 1)});
  ed().object_listbox()->setCurrentRow(1);
  EXPECT_EQ(image_at(5, 10), cached(ed(), "empty_0_0"));
  // The highlight is drawn though its object is not.
  EXPECT_EQ(ed().canvas()->items_tagged("highlight").size(), 1u);

  QComboBox* chooser = ed().level_view_chooser();
  EXPECT_EQ(chooser->count(), 4);
  EXPECT_FALSE(chooser->isEditable());
  chooser->setCurrentIndex(2);
  // Qt sends activated only when a user picks an entry, not for setCurrentIndex(), so the test has
  // to send it itself.
  emit chooser->activated(2);
  EXPECT_EQ(ed().level_view(), "Level 3");
  EXPECT_EQ(image_at(5, 10), cached(ed(), "wall_0_0"));
  EXPECT_EQ(ed().selected_object_index(), 1);
}

// Whole-pixel tiles are kept near a shape of 5 to 6 and have to fit both ways. For 1000 x 700 the
// height decides: 700 / 25 = 28 per row, five sixths of 28 is 23 wide, and 23 * 6 / 5 gives 27
// high, each rounded down.
TEST_F(RoomView, TileSizeFollowsTheCanvas) {
  struct Case {
    int width, height, tile_width, tile_height;
  };
  // Each size applies after the one before it; 150 x 100 is refused.
  const Case cases[] = {{1000, 700, 23, 27},
                        {800, 600, 20, 24},
                        {1600, 900, 30, 36},
                        {160, 120, 4, 4},
                        {150, 100, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    resize_canvas(c.width, c.height);
    EXPECT_EQ(ed().tile_width(), c.tile_width);
    EXPECT_EQ(ed().tile_height(), c.tile_height);
    EXPECT_EQ(ed().tile_cache().tile_width(), c.tile_width);
    EXPECT_EQ(ed().tile_cache().image("wall_0_0")->size(), QSize(c.tile_width, c.tile_height));
    // Placed by the new size: the last cell where the canvas shows it, or the second.
    const bool last_shown = 40 * c.tile_width <= c.width && 25 * c.tile_height <= c.height;
    // At 1600 x 900 the room takes 1200 x 900 and its last cell can be seen. At 150 x 100 the kept
    // 4-pixel tiles need 160 across, so the second cell is looked at instead.
    EXPECT_TRUE(last_shown ? paints_tile_at(39, 24) : paints_tile_at(1, 1));
    const auto& last_label = ed().coords_top_canvas()->items().back();
    EXPECT_EQ(last_label.p1.x(), c.tile_width * 39.5);
  }
}

// Every label drawn, measured in the ruler font, keeps clear of the next.
TEST_F(RoomView, RulerLabelsNeverTouchAtAnyTileSize) {
  for (int tile_width = MIN_TILE_WIDTH; tile_width <= 60; ++tile_width) {
    SCOPED_TRACE(tile_width);
    // Multiplied from left to right, the height is exactly 30 pixels per pixel of tile width.
    // Neither side has room to spare, so the fitted width must come out as tile_width.
    resize_canvas(GRID_WIDTH * tile_width, GRID_HEIGHT * tile_width * 6 / 5);
    ASSERT_EQ(ed().tile_width(), tile_width);
    for (const bool top : {true, false}) {
      CanvasWidget* ruler = top ? ed().coords_top_canvas() : ed().coords_left_canvas();
      const double cell = top ? ed().tile_width() : ed().tile_height();
      const auto& labels = ruler->items();
      ASSERT_GE(labels.size(), 2u);
      EXPECT_EQ(ruler->style_of(labels.front()).text, "1");
      EXPECT_EQ(ruler->style_of(labels.back()).text, top ? "40" : "25");
      // Lies before any label, so the first one passes the comparison.
      double previous_end = -1e9;
      for (const auto& label : labels) {
        const QString& text = ruler->style_of(label).text;
        const QFontMetricsF metrics(ruler->style_of(label).font, ruler);
        const double centre = top ? label.p1.x() : label.p1.y();
        // The place follows from the label's own number and not its index, because a ruler may
        // leave labels out when tiles are small. Only the first and the last are required.
        EXPECT_DOUBLE_EQ(centre, (text.toInt() - 0.5) * cell) << text.toStdString();
        // Along the top the widths of the numbers could collide, and down the left side their
        // heights.
        const double half = (top ? metrics.horizontalAdvance(text) : metrics.height()) / 2;
        EXPECT_GT(centre - half, previous_end) << text.toStdString();
        previous_end = centre + half;
      }
    }
  }
}

TEST_F(RoomView, UnchangedTileWidthRedrawsNothing) {
  // A redraw clears the canvas, so this extra line stays only as long as nothing is redrawn.
  ed().canvas()->add_line({0, 0}, {5, 5}, QPen(),
                          {ed().canvas()->tag("probe"), CanvasWidget::NO_TAG});
  resize_canvas(800, 600);  // 20 x 24, the starting size
  EXPECT_EQ(ed().canvas()->items_tagged("probe").size(), 1u);
  resize_canvas(810, 610);  // still 20 wide
  EXPECT_EQ(ed().canvas()->items_tagged("probe").size(), 1u);
  resize_canvas(1000, 700);
  EXPECT_TRUE(ed().canvas()->items_tagged("probe").empty());
}

TEST_F(RoomView, BurstOfSizeChangesLeadsToOneResize) {
  timer_->fire_now();  // the start-up layout's own size changes
  const std::size_t runs_before = timer_->runs().size();
  // Starts a second after the start-up run, so the times below are measured from a quiet state.
  const std::int64_t t0 = timer_->now() + 1000;

  timer_->advance_to(t0);
  ed().canvas()->resize(1000, 700);
  timer_->advance_to(t0 + 100);
  ed().canvas()->resize(1600, 900);
  timer_->advance_to(t0 + 250);
  // Each change comes before the 200 ms wait of the one before it is over, so the wait starts
  // again: 250 + 200 = 450, and at 449 nothing has run.
  ed().canvas()->resize(1000, 700);
  timer_->advance_to(t0 + 449);
  EXPECT_EQ(timer_->runs().size(), runs_before);
  timer_->advance_to(t0 + 2000);
  ASSERT_EQ(timer_->runs().size(), runs_before + 1);
  EXPECT_EQ(timer_->runs().back(), t0 + 450);
  // The last size decides: 23 belongs to 1000 x 700, where 1600 x 900 would have given 30.
  EXPECT_EQ(ed().tile_width(), 23);
}

TEST_F(RoomView, HoverShowsTheOneBasedCellAndLeavingClearsIt) {
  hover(ed().canvas(), QPoint(45, 30));
  // 45 / 20 is column 2 and 30 / 24 is row 1, both shown counting from one. Further down, x = 805
  // falls in column 40, past the last, and is held at 39, shown as 40.
  EXPECT_EQ(ed().coords_label()->text(), "Coords: (3, 2)");
  hover(ed().canvas(), QPoint(40 * 20 + 5, 3));  // right of the room
  EXPECT_EQ(ed().coords_label()->text(), "Coords: (40, 1)");
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(ed().canvas(), &leave);
  EXPECT_EQ(ed().coords_label()->text(), "Coords: (-, -)");
}

}  // namespace

}  // namespace brakmoor::testing

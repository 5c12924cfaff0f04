#include <gtest/gtest.h>

#include <algorithm>

#include "model/constants.hpp"
#include "rules/title_rule.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {
namespace {

TEST(TileWidthForCanvas, FitsTheRoomOrRefusesTinyCanvases) {
  struct Case {
    int width, height;
    std::optional<int> tile_width;
    int tile_height;
  };
  const Case cases[] = {
      {1000, 700, 23, 27},          {800, 600, 20, 24},
      {1600, 900, 30, 36},          {160, 120, 4, 4},
      {150, 100, std::nullopt, 0},  {0, 0, std::nullopt, 0},
      {4000, 119, std::nullopt, 0},  // tall enough only for 3-pixel tiles
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(tile_width_for_canvas(c.width, c.height), c.tile_width);
    if (c.tile_width) {
      EXPECT_EQ(tile_height_for_width(*c.tile_width), c.tile_height);
    }
  }
}

// The canvas size for a tile width is the smallest one the tile size rule
// turns into that width: one pixel less either way gives smaller tiles.
TEST(CanvasSizeForTileWidth, IsTheSmallestCanvasForThatWidth) {
  for (int tile_width = MIN_TILE_WIDTH; tile_width <= 100; ++tile_width) {
    SCOPED_TRACE(tile_width);
    const CanvasSize size = canvas_size_for_tile_width(tile_width);
    EXPECT_EQ(tile_width_for_canvas(size.width, size.height), tile_width);
    // A refused canvas gives an empty optional, which also differs from the tile width, so the
    // check holds at the smallest width too.
    EXPECT_NE(tile_width_for_canvas(size.width - 1, size.height), tile_width);
    EXPECT_NE(tile_width_for_canvas(size.width, size.height - 1), tile_width);
    // The room's tiles fit inside it.
    EXPECT_LE(GRID_HEIGHT * tile_height_for_width(tile_width), size.height);
  }
  EXPECT_EQ(canvas_size_for_tile_width(MIN_USABLE_TILE_WIDTH), (CanvasSize{320, 240}));
}

// Every width and every number of steps: the zoom stays within its bounds,
// goes the way the steps point, moves at least a pixel a step until a
// bound, and a step in then a step out never ends up wider than it began.
TEST(ZoomedTileWidth, StepsStayInBoundsAndGoTheirWay) {
  for (int width = 0; width <= MAX_ZOOM_TILE_WIDTH + 20; ++width) {
    SCOPED_TRACE(width);
    const int start = std::clamp(width, MIN_TILE_WIDTH, MAX_ZOOM_TILE_WIDTH);
    EXPECT_EQ(zoomed_tile_width(width, 0), start);
    for (int steps = -12; steps <= 12; ++steps) {
      const int zoomed = zoomed_tile_width(width, steps);
      EXPECT_GE(zoomed, MIN_TILE_WIDTH);
      EXPECT_LE(zoomed, MAX_ZOOM_TILE_WIDTH);
      EXPECT_LE(zoomed_tile_width(width, steps - 1), zoomed);
      if (steps > 0 && start < MAX_ZOOM_TILE_WIDTH) {
        EXPECT_GT(zoomed, start);
      }
      if (steps < 0 && start > MIN_TILE_WIDTH) {
        EXPECT_LT(zoomed, start);
      }
    }
    EXPECT_LE(zoomed_tile_width(zoomed_tile_width(width, 1), -1), start);
  }
  // Each step a quarter wider.
  EXPECT_EQ(zoomed_tile_width(20, 1), 25);
  EXPECT_EQ(zoomed_tile_width(20, -1), 16);
  EXPECT_EQ(zoomed_tile_width(4, 1), 5);
}

TEST(GetBbox, FollowsEachKindsShape) {
  struct Case {
    const char* what;
    RoomObject object;
    std::optional<CellBox> box;
  };
  // The right and bottom edges are exclusive: a rect at (3, 4) sized 5 by 6 ends at (8, 10). An
  // "ul" triangle grows up and left from its cell, so size 4 at (1, 1) starts at 1 - 4 + 1 = -2
  // and is not clipped to the grid.
  const Case cases[] = {
      {"wall rect", RoomObject::dragged("rect", "wall", 3, 4, 5, 6), CellBox{3, 4, 8, 10}},
      {"item", RoomObject::placed("item", "item_sword", 7, 8), CellBox{7, 8, 9, 10}},
      {"enemy", RoomObject::placed("enemy", "enemy_snake", 20, 9), CellBox{20, 9, 22, 11}},
      {"door leaves out the wall above", RoomObject::placed("door", "door_red", 6, 5),
       CellBox{6, 5, 7, 9}},
      {"chain", RoomObject::placed("chain", "chain", 1, 2), CellBox{1, 2, 2, 6}},
      {"ladder ignores drag width", RoomObject::dragged("ladder", "ladder", 10, 3, 1, 7),
       CellBox{10, 3, 12, 10}},
      {"rope ignores drag width", RoomObject::dragged("vline", "rope", 5, 3, 5, 8),
       CellBox{5, 3, 6, 11}},
      {"bricks ignore drag height", RoomObject::dragged("line", "bricks", 3, 4, 10, 6),
       CellBox{3, 4, 13, 5}},
      {"treadmill", RoomObject::dragged("hline", "treadmill_right", 2, 2, 4, 3),
       CellBox{2, 2, 6, 3}},
      {"ul triangle off the grid", RoomObject::triangle("wall", 1, 1, "ul", 4),
       CellBox{-2, -2, 2, 2}},
      {"dr triangle", RoomObject::triangle("empty", 10, 5, "dr", 3), CellBox{10, 5, 13, 8}},
      {"one-cell triangle", RoomObject::triangle("wall", 4, 4, "dr", 1), CellBox{4, 4, 5, 5}},
      {"copy", RoomObject::special("copy", 3), std::nullopt},
      {"level marker", RoomObject::special("level", 2), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(get_bbox(c.object), c.box);
  }
}

// A missing position counts as 0 and a missing size as 1, which leaves a single cell in the
// corner.
TEST(GetBbox, MissingFieldsFallBack) {
  RoomObject point;
  point.set_text(Field::type, "rect");
  point.set_text(Field::subtype, "fire");
  EXPECT_EQ(get_bbox(point), (CellBox{0, 0, 1, 1}));
}

TEST(WindowTitle, EndsWithABlankUntilAToolIsChosen) {
  EXPECT_EQ(window_title(0, std::nullopt, ""), "Brakmoor Level Editor 1.0 - Room 0 ");
  EXPECT_EQ(window_title(12, "enemy", "enemy_spider"),
            "Brakmoor Level Editor 1.0 - Room 12 [Tool: enemy - enemy_spider]");
}

}  // namespace
}  // namespace brakmoor

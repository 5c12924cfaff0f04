// Tile images, room pictures and PNG files.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "model/file_io.hpp"
#include "render/images/png_file.hpp"
#include "render/images/room_picture.hpp"
#include "render/images/tile_images.hpp"
#include "render/room_render.hpp"
#include "tests/support/temp_folder.hpp"

namespace brakmoor {
namespace {

namespace fs = std::filesystem;

QRgb rgb(const std::string& colour) { return QColor(QString::fromStdString(colour)).rgb(); }

// The sprite pixel of a piece that lands on each image column (or row) at a
// size, from the block starts of the truncated edges.
void expect_piece_image(const char* key, int width, int height, const std::vector<int>& columns,
                        const std::vector<int>& rows) {
  TileImageCache cache;
  cache.generate(width, height);
  const ChunkId id = chunk_id_of_key(key);
  const QImage* image = cache.image(id);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->size(), QSize(width, height));
  const ChunkPixels piece = chunk_pixels(id);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(image->pixel(x, y), rgb(piece.colour(columns[x], rows[y])))
          << key << " at " << width << "x" << height << " pixel " << x << "," << y;
}

TEST(TileImages, ScalePiecesByTruncatedBlocks) {
  // 20 x 24: blocks of 2, 3, 2, 3, ... pixels across and 3 down.
  const std::vector<int> across20 = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7};
  std::vector<int> down24;
  for (int s = 0; s < 8; ++s) down24.insert(down24.end(), 3, s);
  for (const char* key : {"wall_0_0", "fire_1_3", "ladder_0_1", "enemy_snake_1_0", "treadmill_left_0_0"})
    expect_piece_image(key, 20, 24, across20, down24);
  // 4 x 4 keeps sprite columns and rows 1, 3, 5 and 7.
  expect_piece_image("bricks_0_0", 4, 4, {1, 3, 5, 7}, {1, 3, 5, 7});
  expect_piece_image("item_amulet_0_0", 4, 4, {1, 3, 5, 7}, {1, 3, 5, 7});
  // 7 x 8 drops sprite column 0 and keeps every row.
  expect_piece_image("frame_h_0_0", 7, 8, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7});
  expect_piece_image("chain_0_0", 7, 8, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7});
}

TEST(TileImages, EveryGenerationReplacesAllImages) {
  TileImageCache cache;
  EXPECT_TRUE(cache.empty());
  EXPECT_EQ(cache.image("empty_0_0"), nullptr);
  cache.generate(20, 24);
  std::vector<qint64> first;
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) {
    ASSERT_NE(cache.image(id), nullptr);
    EXPECT_EQ(cache.image(id)->size(), QSize(20, 24));
    first.push_back(cache.image(id)->cacheKey());
  }
  EXPECT_EQ(cache.image("fire_1_3"), cache.image(chunk_id("fire", 1, 3)));
  EXPECT_EQ(cache.image("fire_2_0"), nullptr);
  EXPECT_EQ(cache.image(NO_CHUNK), nullptr);
  cache.generate(20, 24);
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) EXPECT_NE(cache.image(id)->cacheKey(), first[static_cast<std::size_t>(id)]);
  cache.generate(0, 0);
  EXPECT_TRUE(cache.empty());
  EXPECT_EQ(cache.image("wall_0_0"), nullptr);
  cache.generate(5, 0);
  EXPECT_TRUE(cache.empty());
}

TEST(RoomPicture, PlacesEveryCellAndShowsUnsetCellsAsEmptySpace) {
  TileImageCache cache;
  cache.generate(20, 24);
  RoomGrid grid;
  grid.at(24, 39) = chunk_id("wall", 0, 0);
  grid.at(10, 3) = chunk_id("enemy_spider", 1, 1);
  const QImage picture = room_picture(grid, cache);
  ASSERT_EQ(picture.size(), QSize(800, 600));
  EXPECT_EQ(picture.copy(39 * 20, 24 * 24, 20, 24), cache.image("wall_0_0")->copy());
  EXPECT_EQ(picture.copy(3 * 20, 10 * 24, 20, 24), cache.image("enemy_spider_1_1")->copy());
  EXPECT_EQ(picture.copy(0, 0, 20, 24), cache.image("empty_0_0")->copy());
  // Without images, only the canvas background shows.
  TileImageCache none;
  EXPECT_TRUE(room_picture(grid, none).isNull());
  QImage canvas(100, 100, QImage::Format_RGB32);
  canvas.fill(QColor("#222222"));
  QPainter painter(&canvas);
  paint_room_grid(painter, grid, none);
  painter.end();
  EXPECT_EQ(canvas.pixel(50, 50), QColor("#222222").rgb());
}

TEST(PyramidMap, LaysOutTheRoomsAsTheSelectorDoes) {
  TileImageCache cache;
  cache.generate(4, 4);
  Pyramid rooms = Pyramid::fresh();
  rooms.set_room(81, {RoomObject::dragged("rect", "wall", 0, 5, 40, 20)});
  const int gap = 3;
  const QImage map = pyramid_map_picture(rooms, 1, cache, gap);
  const int w = 160, h = 100;
  ASSERT_EQ(map.size(), QSize(19 * w + 18 * gap, 11 * h + 10 * gap));
  auto room_at = [&](int slot_x, int slot_y) { return map.copy(slot_x * (w + gap), slot_y * (h + gap), w, h); };
  auto expected = [&](int room) { return room_picture(render_room_grid(rooms, room, 1), cache); };
  EXPECT_EQ(room_at(9, 0), expected(0));
  EXPECT_EQ(room_at(8, 1), expected(1));
  EXPECT_EQ(room_at(0, 9), expected(81));
  EXPECT_EQ(room_at(18, 9), expected(99));
  EXPECT_EQ(room_at(9, 10), expected(100));
  EXPECT_NE(expected(100), expected(90));
  EXPECT_NE(room_at(0, 9), room_at(1, 9));  // room 81 is walled
  EXPECT_EQ(map.pixel(w, 0), QColor("#333333").rgb());  // the gap between slots
}

TEST(TileSheet, ShowsEveryTile) {
  int argc = 1;
  char name[] = "image_tests";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);  // fonts for the labels
  TileImageCache cache;
  cache.generate(40, 48);
  const QImage sheet = tile_sheet_picture(cache);
  ASSERT_FALSE(sheet.isNull());
  EXPECT_GE(sheet.width(), 4 * 160);
  EXPECT_GE(sheet.height(), 8 * 96);
  // The fire stands whole in its slot: its four body pieces side by side.
  bool found = false;
  const QImage body = cache.image("fire_1_0")->copy();
  for (int y = 0; y + 48 <= sheet.height() && !found; ++y)
    for (int x = 0; x + 160 <= sheet.width() && !found; ++x)
      found = sheet.pixel(x, y) == body.pixel(0, 0) && sheet.copy(x, y, 40, 48) == body &&
              sheet.copy(x + 120, y, 40, 48) == cache.image("fire_1_3")->copy();
  EXPECT_TRUE(found);
  EXPECT_TRUE(tile_sheet_picture(TileImageCache()).isNull());
}

class PngFiles : public test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    picture_ = QImage(8, 6, QImage::Format_RGB32);
    picture_.fill(QColor("#ad5216"));
  }
  QImage picture_;
};

TEST_F(PngFiles, SaveAPictureThatReadsBackTheSame) {
  const fs::path path = folder_ / "room.png";
  save_png(path, picture_);
  QImage back(QString::fromStdString(path.string()));
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture_);
}

TEST_F(PngFiles, FailuresLeaveNothingBehind) {
  {
    std::ofstream(folder_ / "old.png") << "earlier";
  }
  EXPECT_THROW(save_png(folder_ / "missing" / "room.png", picture_), FileError);
  EXPECT_THROW(save_png(folder_, picture_), FileError);
  EXPECT_THROW(save_png(folder_ / "old.png", QImage()), FileError);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"old.png"});
  std::ifstream in(folder_ / "old.png");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "earlier");
}

}  // namespace
}  // namespace brakmoor

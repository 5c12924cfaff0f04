// The editor's tile images share the core's pixels; PNG files read back, with
// Qt's own PNG reader, as the pictures they were made from.

#include <gtest/gtest.h>

#include <QColor>
#include <filesystem>
#include <fstream>

#include "model/file_io.hpp"
#include "images/tile_images.hpp"
#include "render/png_file.hpp"
#include "render/room_picture.hpp"
#include "render/room_render.hpp"
#include "tests/support/temp_folder.hpp"

namespace brakmoor {
namespace {

namespace fs = std::filesystem;

TEST(TileImageCache, ShowsTheCorePixelsWithoutCopying) {
  TileImageCache cache;
  EXPECT_TRUE(cache.empty());
  // A well-formed key finds nothing until generate() has run.
  EXPECT_EQ(cache.image("empty_0_0"), nullptr);
  cache.generate(20, 24);
  EXPECT_EQ(cache.tile_width(), 20);
  EXPECT_EQ(cache.tile_height(), 24);
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) {
    const QImage* image = cache.image(id);
    const PixelImage* pixels = cache.tiles().image(id);
    // ASSERT, since both pointers are dereferenced next.
    ASSERT_NE(image, nullptr);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(image->size(), QSize(20, 24));
    EXPECT_EQ(image->format(), QImage::Format_RGB32);
    // Equal addresses prove that the image wraps the core's buffer instead of holding a second
    // one.
    EXPECT_EQ(image->constBits(), reinterpret_cast<const uchar*>(pixels->data())) << chunk_key(id);
    // The address alone says nothing of the row length: a wrong stride would shift the rows from y
    // = 1 on, which this comparison catches.
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(image->pixel(x, y), pixels->pixel(x, y)) << chunk_key(id);
  }
  // A text key and the id made from its parts lead to the same image object; a key without a chunk
  // and NO_CHUNK both give null.
  EXPECT_EQ(cache.image("fire_1_3"), cache.image(chunk_id("fire", 1, 3)));
  EXPECT_EQ(cache.image("fire_2_0"), nullptr);
  EXPECT_EQ(cache.image(NO_CHUNK), nullptr);
}

TEST(TileImageCache, EveryGenerationReplacesAllImages) {
  TileImageCache cache;
  cache.generate(20, 24);
  std::vector<qint64> first;
  // Keys are kept rather than addresses, because a new QImage may sit where the old one was, while
  // its cacheKey() differs.
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) first.push_back(cache.image(id)->cacheKey());
  // The same size again, so a generation that skips unchanged sizes would fail here.
  cache.generate(20, 24);
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) {
    EXPECT_NE(cache.image(id)->cacheKey(), first[static_cast<std::size_t>(id)]);
    // The new images must point at the new pixels, not at those of the first generation.
    EXPECT_EQ(cache.image(id)->constBits(),
              reinterpret_cast<const uchar*>(cache.tiles().image(id)->data()));
  }
  // A size without pixels empties a filled cache, and one zero side is enough for that.
  cache.generate(0, 0);
  EXPECT_TRUE(cache.empty());
  EXPECT_EQ(cache.image("wall_0_0"), nullptr);
  cache.generate(5, 0);
  EXPECT_TRUE(cache.empty());
}

TEST(SharedQImage, IsThePictureAsQtSeesIt) {
  ScaledTiles tiles;
  tiles.generate(7, 8);
  // Kept in a named variable because the image below borrows its pixels and may not outlive it.
  const PixelImage picture = room_picture(render_room_grid(Pyramid::fresh(), 0, 1), tiles);
  const QImage image = shared_qimage(picture);
  // 40 columns of 7 pixels and 25 rows of 8; the last pixel is therefore (279, 199).
  ASSERT_EQ(image.size(), QSize(280, 200));
  EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(picture.data()));
  EXPECT_EQ(image.pixelColor(0, 0), QColor("#006ec5"));  // frame_v's blue edge
  EXPECT_EQ(image.pixelColor(279, 199), QColor("#000000"));
  EXPECT_TRUE(shared_qimage(PixelImage()).isNull());
}

class PngFiles : public test::TempFolderTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the base set-up has to be called by hand.
    TempFolderTest::SetUp();
    ScaledTiles tiles;
    tiles.generate(9, 10);
    picture_ = room_picture(render_room_grid(Pyramid::fresh(), 0, 1), tiles);
  }
  PixelImage picture_;
};

TEST_F(PngFiles, SaveAPictureThatReadsBackTheSame) {
  const fs::path path = folder_ / "room.png";
  save_png(path, picture_);
  QImage back(QString::fromStdString(path.string()));
  ASSERT_FALSE(back.isNull());
  // Asked before the conversion, which would drop an alpha channel and hide it.
  EXPECT_FALSE(back.hasAlphaChannel());
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), shared_qimage(picture_));
}

TEST_F(PngFiles, FailuresLeaveNothingBehind) {
  { std::ofstream(folder_ / "old.png") << "earlier"; }
  // Three ways to fail: a parent folder that does not exist, a target that is itself a folder, and
  // an empty picture aimed at an existing file.
  EXPECT_THROW(save_png(folder_ / "missing" / "room.png", picture_), FileError);
  EXPECT_THROW(save_png(folder_, picture_), FileError);
  EXPECT_THROW(save_png(folder_ / "old.png", PixelImage()), FileError);
  // Listing the whole folder also catches a partly written or temporary file under another name.
  // With one name expected, the order of the listing does not matter.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"old.png"});
  std::ifstream in(folder_ / "old.png");
  std::string text;
  in >> text;
  // The failed save over old.png must leave its earlier content in place.
  EXPECT_EQ(text, "earlier");
}

}  // namespace
}  // namespace brakmoor

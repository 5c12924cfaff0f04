// The pictures of brakmoor-cli, read with Qt's own PNG reader, are the
// pictures the core makes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/constants.hpp"
#include "model/pyramid_file.hpp"
#include "images/tile_images.hpp"
#include "render/room_picture.hpp"
#include "render/room_render.hpp"
#include "tests/support/cli_runner.hpp"
#include "tests/support/temp_folder.hpp"

namespace brakmoor {
namespace {

namespace fs = std::filesystem;

const std::string kRooms = std::string(BRAKMOOR_TEST_DATA) + "/render/rooms.json";

class CliPng : public test::TempFolderTest {
 protected:
  // Runs the tool and reads the picture it wrote.
  QImage picture(std::vector<std::string> args) const {
    const fs::path out = folder_ / "out.png";
    // The arguments come by value, so adding the output option leaves the caller's list alone.
    args.insert(args.end(), {"-o", out.string()});
    const test::CliRun r = test::run_cli(args, folder_);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // EXPECT rather than ASSERT above, as ASSERT cannot be used in a function that returns a
    // value; a file that was not written reads as a null image. The conversion is needed because
    // QImage's == is false for images of different formats, and the reader picks its own.
    return QImage(QString::fromStdString(out.string())).convertToFormat(QImage::Format_RGB32);
  }

  static ScaledTiles tiles(int width) {
    ScaledTiles tiles;
    // The height follows from the width, so a case names one number: 20 gives 24.
    tiles.generate(width, tile_height_for_width(width));
    return tiles;
  }

  // A picture made in this process, as Qt sees it.
  static QImage qt(const PixelImage& picture) { return shared_qimage(picture).copy(); }
};

TEST_F(CliPng, RenderDrawsTheRoomAsTheCanvasShowsIt) {
  const Pyramid rooms = load_pyramid_file(kRooms);
  struct Case {
    std::string room, level;
    int tile;
  };
  for (const Case& c :
       std::vector<Case>{{"0", "1", 20}, {"0", "2", 13}, {"1", "4", 7}, {"100", "1", 4}}) {
    // room_picture() returns a temporary and shared_qimage() points into its pixels; the copy made
    // in qt() is what keeps `expected` valid after this statement.
    const QImage expected = qt(room_picture(
        render_room_grid(rooms, std::stoi(c.room), std::stoi(c.level)), tiles(c.tile)));
    const QImage actual =
        picture({"render", kRooms, c.room, "--level", c.level, "--tile", std::to_string(c.tile)});
    // Checked apart from the pixels, so that a wrong size shows even if both pictures share it: 40
    // columns of 20 make 800, 25 rows of 24 make 600.
    EXPECT_EQ(actual.size(), QSize(40 * c.tile, 25 * tile_height_for_width(c.tile)));
    EXPECT_EQ(actual, expected) << "room " << c.room << " level " << c.level << " tile " << c.tile;
  }
  // The default tile width is the editor's starting 20 x 24.
  EXPECT_EQ(picture({"render", kRooms, "5"}).size(), QSize(800, 600));
}

TEST_F(CliPng, MapLaysOutEveryRoom) {
  const Pyramid rooms = load_pyramid_file(kRooms);
  EXPECT_EQ(picture({"map", kRooms, "--level", "2", "--tile", "3"}),
            qt(pyramid_map_picture(rooms, 2, tiles(3))));
  // With no options the map shows level 1 with tiles 4 pixels wide.
  EXPECT_EQ(picture({"map", kRooms}), qt(pyramid_map_picture(rooms, 1, tiles(4))));
}

TEST_F(CliPng, MapNumbersDifferFromThePlainMapOnlyInTheirCorners) {
  const Pyramid rooms = load_pyramid_file(kRooms);
  const QImage plain = picture({"map", kRooms, "--tile", "3"});
  const QImage numbered = picture({"map", kRooms, "--tile", "3", "--numbers"});
  // The loop below reads both pictures at the same coordinates, so it must not start on different
  // sizes.
  ASSERT_EQ(numbered.size(), plain.size());
  EXPECT_EQ(numbered, qt(pyramid_map_picture(rooms, 1, tiles(3), MAP_GAP, true)));
  const ScaledTiles three = tiles(3);
  // Indexed by room number from 0 to MAX_ROOMS, hence one more than MAX_ROOMS.
  std::vector<bool> numbered_rooms(MAX_ROOMS + 1, false);
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.pixel(x, y) == numbered.pixel(x, y)) continue;
      // A changed pixel must belong to a room and lie in that room's own number box; `room` is
      // tested before it is dereferenced.
      const std::optional<int> room = map_room_at(x, y, three);
      ASSERT_TRUE(room && map_number_box(*room, three).contains(x, y)) << x << "," << y;
      numbered_rooms[static_cast<std::size_t>(*room)] = true;
    }
  // The loop would pass if some rooms had no number at all; this asks for a changed pixel in every
  // room.
  EXPECT_EQ(std::count(numbered_rooms.begin(), numbered_rooms.end(), true), MAX_ROOMS + 1);
}

TEST_F(CliPng, TilesDrawsTheLabelledSheet) {
  // The sheet's default tile width is 40.
  EXPECT_EQ(picture({"tiles"}), qt(tile_sheet_picture(tiles(40))));
  EXPECT_EQ(picture({"tiles", "--tile", "9"}), qt(tile_sheet_picture(tiles(9))));
}

}  // namespace
}  // namespace brakmoor

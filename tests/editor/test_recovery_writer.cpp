// The recovery file written by a worker: the file ends up with the last
// pyramid handed over however fast copies come, nothing is written once the
// file is discarded, and a failed write is told on the window's thread.

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/recovery_store.hpp"
#include "app/recovery_writer.hpp"
#include "editor_fixture.hpp"
#include "model/pyramid_file.hpp"
#include "tests/support/temp_folder.hpp"

namespace brakmoor::testing {
namespace {

namespace fs = std::filesystem;

class RecoveryWriterTest : public brakmoor::test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    test_app();
  }

  // The pyramid files in the recovery folder.
  std::vector<fs::path> kept_files() const {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_ / "recovery", error))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    return files;
  }

  static Pyramid with_walls(int count) {
    Pyramid pyramid = Pyramid::fresh();
    ObjectList& room = pyramid.enter(0);
    for (int i = 0; i < count; ++i)
      room.push_back(RoomObject::dragged("rect", "wall", i % 40, 3, 1, 1));
    return pyramid;
  }
};

TEST_F(RecoveryWriterTest, TheFileHoldsTheLastPyramidHandedOver) {
  RecoveryStore store(folder_ / "recovery");
  QObject context;
  RecoveryWriter writer(store, &context,
                        [](const std::string& reason) { ADD_FAILURE() << reason; });
  for (int count = 1; count <= 60; ++count)
    writer.keep(with_walls(count * 100), fs::path("/a/pyramid.json"));
  writer.wait();
  const std::vector<fs::path> files = kept_files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(load_pyramid_file(files.front()), with_walls(6000));
}

TEST_F(RecoveryWriterTest, NothingIsWrittenOnceTheFileIsDiscarded) {
  RecoveryStore store(folder_ / "recovery");
  QObject context;
  RecoveryWriter writer(store, &context,
                        [](const std::string& reason) { ADD_FAILURE() << reason; });
  const Pyramid large = with_walls(100000);
  // Discarded while a copy waits, while one is being written, and after.
  for (int round = 0; round < 5; ++round) {
    writer.keep(large, std::nullopt);
    if (round % 2 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(5 * round));
    writer.discard();
    writer.wait();
    EXPECT_TRUE(kept_files().empty()) << "round " << round;
  }
}

TEST_F(RecoveryWriterTest, AFailedWriteIsToldOnTheWindowsThread) {
  // The recovery folder cannot be made: a file stands where it would go.
  std::ofstream(folder_ / "recovery") << "in the way";
  RecoveryStore store(folder_ / "recovery");
  QObject context;
  std::vector<std::string> told;
  const std::thread::id window_thread = std::this_thread::get_id();
  RecoveryWriter writer(store, &context, [&](const std::string& reason) {
    EXPECT_EQ(std::this_thread::get_id(), window_thread);
    told.push_back(reason);
  });
  writer.keep(with_walls(3), std::nullopt);
  writer.wait();
  EXPECT_TRUE(told.empty());  // not before the window's event loop runs
  QApplication::processEvents();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told.front().find("cannot make the recovery folder"), std::string::npos)
      << told.front();
}

}  // namespace
}  // namespace brakmoor::testing

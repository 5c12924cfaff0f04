// Atomic writes: a failed save never destroys the file that was there.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "model/file_io.hpp"
#include "tests/support/temp_folder.hpp"

using namespace brakmoor;
namespace fs = std::filesystem;

namespace {

class FileIo : public brakmoor::test::TempFolderTest {
 protected:
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
};

}  // namespace

TEST_F(FileIo, WritesReplacesAndReadsBack) {
  fs::path file = folder_ / "a.json";
  write_file_atomically(file, "first");
  write_file_atomically(file, std::string("second\0bytes", 12));
  EXPECT_EQ(read_whole_file(file), std::string("second\0bytes", 12));
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(FileIo, KeepsThePermissionsOfTheReplacedFile) {
  fs::path file = folder_ / "a.json";
  write_file_atomically(file, "first");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  write_file_atomically(file, "second");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileIo, WritesThroughASymbolicLink) {
  fs::path real = folder_ / "real.json";
  write_file_atomically(real, "old");
  fs::create_symlink(real, folder_ / "link.json");
  write_file_atomically(folder_ / "link.json", "new");
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.json"));
  EXPECT_EQ(read_whole_file(real), "new");
}

TEST_F(FileIo, FailedWritesReportAndLeaveTheEarlierFile) {
  EXPECT_THROW(write_file_atomically(folder_ / "missing" / "a.json", "x"), FileError);
  fs::create_directory(folder_ / "folder");
  EXPECT_THROW(write_file_atomically(folder_ / "folder", "x"), FileError);
  EXPECT_TRUE(fs::is_directory(folder_ / "folder"));
  EXPECT_THROW(write_file_atomically("", "x"), FileError);
  try {
    write_file_atomically(folder_ / "missing" / "a.json", "x");
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
  }
}

TEST_F(FileIo, FullDeviceReportsTheError) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  EXPECT_THROW(write_file_atomically("/dev/full", "x"), FileError);
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(FileIo, ReadOnlyFolderKeepsTheEarlierFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  fs::path file = folder_ / "a.json";
  write_file_atomically(file, "old");
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(write_file_atomically(file, "new"), FileError);
  EXPECT_EQ(read_whole_file(file), "old");
}

TEST_F(FileIo, ReadErrorsAreReported) {
  EXPECT_THROW(read_whole_file(folder_ / "missing.xex"), FileError);
  EXPECT_THROW(read_whole_file(folder_), FileError);
}

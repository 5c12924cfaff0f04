/*
 * Gives each derived test fixture its own directory under the system's temporary one, named from
 * the process id, suite and test, so that test processes running at once do not share it.
 */
#pragma once
// A fresh folder for one test, removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace brakmoor::test {

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    folder_ = std::filesystem::temp_directory_path() /
              ("brakmoor-" + std::to_string(::getpid()) + "-" + name);
    // A run that ended before TearDown may have left a folder of this name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    // A test may have taken the owner's rights off the folder, which would stop its removal.
    // Errors land in ec, so neither call throws them.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(folder_, ec);
  }
  // A path inside the folder.
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

}  // namespace brakmoor::test

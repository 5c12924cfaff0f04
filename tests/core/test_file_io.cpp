// Reading only what is a file, and writing that never destroys the file that
// was there, nor what the user set up around it: read-only files, symbolic
// and hard links, owner and group, folders the user may not change, long
// names, and a save killed half-way.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "model/file_io.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/temp_folder.hpp"

using namespace brakmoor;
using namespace brakmoor::test;
namespace fs = std::filesystem;

namespace {

const std::string kEarlier = "earlier work, not to be lost\n";
const std::string kNew(1000, 'n');  // more than a child limited to 64 bytes may write

class FileIo : public TempFolderTest {
 protected:
  std::size_t entries(const fs::path& folder) const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }
  std::size_t entries() const { return entries(folder_); }

  // What write_file_safely said, or "" when it wrote.
  static std::string write_error(const fs::path& path, std::string_view bytes,
                                 Staging staging = Staging::unnamed_when_possible) {
    try {
      write_file_safely(path, bytes, staging);
      return "";
    } catch (const FileError& e) {
      return e.what();
    }
  }

  // Writes in a child as an ordinary user (root becomes nobody); its exit
  // code is 0 for a write, 1 for a FileError, whose text is the message.
  static ChildEnd write_as_ordinary_user(const fs::path& path, std::string_view bytes,
                                         const std::function<void()>& limit = {}) {
    return run_in_child([&](std::string& message) {
      become_ordinary_user();
      if (limit) limit();
      message = write_error(path, bytes);
      return message.empty() ? 0 : 1;
    });
  }

  static struct stat status(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
  }
};

}  // namespace

TEST_F(FileIo, WritesReplacesAndReadsBack) {
  for (Staging staging : {Staging::unnamed_when_possible, Staging::named}) {
    fs::path file = folder_ / "a.json";
    write_file_safely(file, "first", staging);
    write_file_safely(file, std::string("second\0bytes", 12), staging);
    EXPECT_EQ(read_whole_file(file), std::string("second\0bytes", 12));
    EXPECT_EQ(entries(), 1u);  // no temporary file left behind
    fs::remove(file);
  }
}

TEST_F(FileIo, KeepsThePermissionsOfTheReplacedFile) {
  fs::path file = folder_ / "a.json";
  write_file_safely(file, "first");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  write_file_safely(file, "second");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileIo, WritesThroughASymbolicLink) {
  fs::path real = folder_ / "real.json";
  write_file_safely(real, "old");
  fs::create_symlink(real, folder_ / "link.json");
  write_file_safely(folder_ / "link.json", "new");
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.json"));
  EXPECT_EQ(read_whole_file(real), "new");
}

TEST_F(FileIo, ADanglingLinkGetsItsFileAndStays) {
  fs::create_directory(folder_ / "saves");
  fs::create_symlink("saves/work.json",
                     folder_ / "link.json");  // relative, to a file not yet there
  fs::create_symlink(folder_ / "link.json", folder_ / "link2.json");  // a chain of links
  for (Staging staging : {Staging::unnamed_when_possible, Staging::named}) {
    fs::remove(folder_ / "saves" / "work.json");
    write_file_safely(folder_ / "link2.json", "new", staging);
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.json"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link2.json"));
    EXPECT_EQ(read_whole_file(folder_ / "saves" / "work.json"), "new");
    EXPECT_EQ(entries(folder_ / "saves"), 1u);
  }

  // A link to itself, and two that point at each other, are refused as
  // opening them would be; the links stay.
  fs::create_symlink("self.json", folder_ / "self.json");
  fs::create_symlink("ping.json", folder_ / "pong.json");
  fs::create_symlink("pong.json", folder_ / "ping.json");
  for (const char* name : {"self.json", "ping.json"}) {
    EXPECT_NE(write_error(folder_ / name, "x").find("Too many levels of symbolic links"),
              std::string::npos)
        << name;
    EXPECT_TRUE(fs::is_symlink(folder_ / name)) << name;
  }
  // A dangling link into a folder that does not exist.
  fs::create_symlink("missing/work.json", folder_ / "lost.json");
  EXPECT_NE(write_error(folder_ / "lost.json", "x").find("No such file or directory"),
            std::string::npos);
  EXPECT_TRUE(fs::is_symlink(folder_ / "lost.json"));
}

TEST_F(FileIo, AReadOnlyFileIsRefusedAndKept) {
  // The folder is the user's own, so that nothing but the file's mode stops the write.
  fs::path file = folder_ / "ro.json";
  write_file_safely(file, kEarlier);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder_.c_str(), NOBODY, NOGROUP), 0);
    ASSERT_EQ(::chown(file.c_str(), NOBODY, NOGROUP), 0);
  }
  const ChildEnd end = write_as_ordinary_user(file, "replaced");
  if (end.exit_code == SETUP_REFUSED) GTEST_SKIP() << "cannot drop root privileges here";
  EXPECT_EQ(end.exit_code, 1);
  EXPECT_NE(end.message.find("Permission denied"), std::string::npos) << end.message;
  EXPECT_EQ(read_whole_file(file), kEarlier);
  EXPECT_EQ(status(file).st_mode & 07777, 0444u);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIo, HardLinksStayOneFile) {
  fs::path file = folder_ / "a.json", other = folder_ / "b.json";
  write_file_safely(file, kEarlier);
  fs::create_hard_link(file, other);
  const ino_t inode = status(file).st_ino;
  for (Staging staging : {Staging::unnamed_when_possible, Staging::named}) {
    write_file_safely(file, "new content", staging);
    EXPECT_EQ(read_whole_file(other), "new content");
    EXPECT_EQ(status(file).st_ino, inode);
    EXPECT_EQ(status(file).st_nlink, 2u);
    write_file_safely(other, "x", staging);  // shorter: the rest is cut off
    EXPECT_EQ(read_whole_file(file), "x");
  }
  EXPECT_EQ(entries(), 2u);
}

TEST_F(FileIo, AFailedWriteInPlacePutsTheEarlierContentBack) {
  fs::path file = folder_ / "a.json";
  write_file_safely(file, kEarlier);
  fs::create_hard_link(file, folder_ / "b.json");
  const ChildEnd end = run_in_child([&](std::string& message) {
    limit_file_size_to_64_bytes(false);
    message = write_error(file, kNew);
    return message.empty() ? 0 : 1;
  });
  ASSERT_NE(end.exit_code, SETUP_REFUSED) << "cannot limit the file size here";
  EXPECT_EQ(end.exit_code, 1);
  EXPECT_NE(end.message.find("File too large"), std::string::npos) << end.message;
  EXPECT_EQ(read_whole_file(file), kEarlier);
  EXPECT_EQ(status(file).st_nlink, 2u);
}

TEST_F(FileIo, KeepsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  fs::path file = folder_ / "theirs.json";
  write_file_safely(file, kEarlier);
  ASSERT_EQ(::chown(file.c_str(), NOBODY, NOGROUP), 0);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  for (Staging staging : {Staging::unnamed_when_possible, Staging::named}) {
    write_file_safely(file, "saved by root", staging);
    const struct stat st = status(file);
    EXPECT_EQ(st.st_uid, NOBODY);
    EXPECT_EQ(st.st_gid, NOGROUP);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
  }
  EXPECT_EQ(read_whole_file(file), "saved by root");
}

TEST_F(FileIo, AWritableFileInAFolderTheUserMayNotChange) {
  // Root's folder of mode 0755 holds a file that nobody may write, or, for
  // an ordinary user, their own folder made read-only.
  fs::path file = folder_ / "mine.json";
  write_file_safely(file, kEarlier);
  const bool as_root = ::geteuid() == 0;
  if (as_root) {
    ASSERT_EQ(::chown(file.c_str(), NOBODY, NOGROUP), 0);
  }
  fs::permissions(folder_, as_root ? fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec
                                   : fs::perms::owner_read | fs::perms::owner_exec);
  ChildEnd end = write_as_ordinary_user(file, "saved in place");
  if (end.exit_code == SETUP_REFUSED) GTEST_SKIP() << "cannot drop root privileges here";
  EXPECT_EQ(end.exit_code, 0) << end.message;
  EXPECT_EQ(read_whole_file(file), "saved in place");
  EXPECT_EQ(entries(), 1u);

  // A write that fails half-way leaves the earlier version.
  end = write_as_ordinary_user(file, kNew, [] { limit_file_size_to_64_bytes(false); });
  EXPECT_EQ(end.exit_code, 1);
  EXPECT_NE(end.message.find("File too large"), std::string::npos) << end.message;
  EXPECT_EQ(read_whole_file(file), "saved in place");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FileIo, AnyNameTheFileSystemAllows) {
  const std::string longest(255, 'n');  // NAME_MAX of the usual file systems
  for (Staging staging : {Staging::unnamed_when_possible, Staging::named}) {
    fs::path file = folder_ / longest;
    write_file_safely(file, "new", staging);
    write_file_safely(file, "replaced", staging);
    EXPECT_EQ(read_whole_file(file), "replaced");
    EXPECT_EQ(entries(), 1u);
    fs::remove(file);
  }
  EXPECT_NE(write_error(folder_ / (longest + "n"), "x").find("File name too long"),
            std::string::npos);
}

TEST_F(FileIo, ASaveKilledHalfWayLeavesNothingBehind) {
  // The child is killed by the file-size limit in the middle of its write.
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "replacing a file" : "a new file");
    fs::path file = folder_ / "a.json";
    if (existing) write_file_safely(file, kEarlier);
    const ChildEnd end = run_in_child([&](std::string&) {
      limit_file_size_to_64_bytes(true);
      write_file_safely(file, kNew);
      return 0;
    });
    ASSERT_NE(end.exit_code, SETUP_REFUSED) << "cannot limit the file size here";
    EXPECT_EQ(end.signal, SIGXFSZ);
    EXPECT_EQ(entries(), existing ? 1u : 0u);
    if (existing) {
      EXPECT_EQ(read_whole_file(file), kEarlier);
    }
  }
}

TEST_F(FileIo, FailedWritesReportAndLeaveTheEarlierFile) {
  EXPECT_THROW(write_file_safely(folder_ / "missing" / "a.json", "x"), FileError);
  fs::create_directory(folder_ / "folder");
  EXPECT_THROW(write_file_safely(folder_ / "folder", "x"), FileError);
  EXPECT_TRUE(fs::is_directory(folder_ / "folder"));
  EXPECT_THROW(write_file_safely("", "x"), FileError);
  EXPECT_NE(write_error(folder_ / "missing" / "a.json", "x").find("No such file or directory"),
            std::string::npos);
}

TEST_F(FileIo, DevicesAndFifosAreWrittenInPlace) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  EXPECT_NE(write_error("/dev/full", "x").find("No space left on device"), std::string::npos);
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_EQ(write_error("/dev/null", "x"), "");
  // A FIFO that nothing reads is refused at once instead of waiting for a reader.
  fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_NE(write_error(fifo, "x").find("nothing reads from it"), std::string::npos);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(FileIo, ReadsOnlyRegularFilesOfBoundedSize) {
  EXPECT_EQ(read_whole_file((write_file_safely(folder_ / "a", "bytes"), folder_ / "a")), "bytes");
  struct Case {
    fs::path path;
    const char* reason;
  };
  fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, folder_ / "link-to-fifo");
  // Sparse: as large as the bound allows and one byte more, without the disk space.
  fs::path large = folder_ / "large.json";
  std::ofstream(large).close();
  fs::resize_file(large, MAX_FILE_BYTES + 1);
  const Case cases[] = {
      {"/dev/zero", "it is a character device, and only regular files are read"},
      {fifo, "it is a FIFO, and only regular files are read"},
      {folder_ / "link-to-fifo", "it is a FIFO"},
      {folder_, "Is a directory"},
      {folder_ / "missing", "No such file or directory"},
      {large, "it holds more than the 134217728 bytes (128 MiB) that are read of a file"},
  };
  for (const Case& c : cases) {
    try {
      read_whole_file(c.path);
      ADD_FAILURE() << "read " << c.path;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    // The status, learnt without opening the file, refuses it for the same reason.
    try {
      regular_file_status(c.path);
      ADD_FAILURE() << "status of " << c.path;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }

  // A smaller bound, for files that hold a name or a lock: the bound is read, one byte more is not.
  write_file_safely(folder_ / "small", std::string(16, 'x'));
  EXPECT_EQ(read_file(folder_ / "small", 16).bytes, std::string(16, 'x'));
  EXPECT_EQ(regular_file_status(folder_ / "small", 16).size, 16u);
  for (const auto& refuse :
       {std::function<void()>([&] { read_file(folder_ / "small", 15); }),
        std::function<void()>([&] { regular_file_status(folder_ / "small", 15); })}) {
    try {
      refuse();
      ADD_FAILURE() << "read past the bound";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("it holds more than the 15 bytes that are read"),
                std::string::npos)
          << e.what();
    }
  }
}

TEST_F(FileIo, IdentityTellsNamesOfOneFile) {
  write_file_safely(folder_ / "a", "x");
  write_file_safely(folder_ / "other", "x");
  fs::create_hard_link(folder_ / "a", folder_ / "b");
  fs::create_symlink("b", folder_ / "c");
  const auto a = identity_of(folder_ / "a");
  ASSERT_TRUE(a);
  EXPECT_EQ(identity_of(folder_ / "b"), a);
  EXPECT_EQ(identity_of(folder_ / "c"), a);
  EXPECT_EQ(read_file(folder_ / "c").identity, *a);
  EXPECT_NE(identity_of(folder_ / "other"), a);
  EXPECT_FALSE(identity_of(folder_ / "missing"));
}

// The recovery folder at start: whatever is put there (a FIFO, a device
// behind a link, a folder, a huge file, another user's file, many crashed
// sessions), the start neither blocks nor stops; what it passes over is said
// once in the status bar, and the good sessions beside it are still offered.

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "app/local_path.hpp"
#include "app/recovery_store.hpp"
#include "editor_fixture.hpp"
#include "model/file_io.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::testing {
namespace {

namespace fs = std::filesystem;

// Ends the test program when what it guards takes more than a minute: a
// start that blocks on a file of the folder fails instead of hanging.
class HangGuard {
 public:
  explicit HangGuard(std::string what)
      : thread_([this, what = std::move(what)] {
          std::unique_lock lock(mutex_);
          if (!finished_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) {
            std::fprintf(stderr, "%s: still blocked after 60 s\n", what.c_str());
            std::_Exit(1);
          }
        }) {}
  ~HangGuard() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    finished_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::thread thread_;
};

class RecoveryFolder : public EditorTest {
 protected:
  fs::path folder() const { return local_path(state_folder_.filePath("recovery")); }
  fs::path file(const std::string& name) const { return folder() / name; }
  // A crashed session's files as a killed editor leaves them: the pyramid
  // and the name of its file (the lock of a gone editor may be missing).
  void crashed_session(const std::string& name, const Pyramid& pyramid, fs::file_time_type when) {
    fs::create_directories(folder());
    write_file_safely(file(name + ".json"), format_pyramid(pyramid));
    write_file_safely(file(name + ".origin"), "");
    fs::last_write_time(file(name + ".json"), when);
  }
  void restart_guarded(std::deque<bool> answers) {
    HangGuard guard("the start with an odd recovery folder");
    restart_editor_answering(std::move(answers));
  }
  QString notice() const { return editor_->message_label()->text(); }

  static Pyramid with_wall(int row) {
    Pyramid pyramid = Pyramid::fresh();
    pyramid.set_room(0, {RoomObject::dragged("rect", "wall", 0, row, 40, 2)});
    return pyramid;
  }
};

void make_fifo(const fs::path& path) {
  fs::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}
void link_to(const fs::path& path, const fs::path& target) {
  fs::remove(path);
  fs::create_symlink(target, path);
}
void make_folder(const fs::path& path) {
  fs::remove(path);
  fs::create_directory(path);
}
// A sparse file of 200 MB: larger than anything the folder may hold, without the disk space.
void make_huge(const fs::path& path) {
  fs::remove(path);
  std::ofstream(path).close();
  fs::resize_file(path, 200'000'000);
}
void give_away(const fs::path& path) { ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0); }

TEST_F(RecoveryFolder, AnOddFileIsPassedOverAndTheGoodSessionBesideItIsStillOffered) {
  struct Case {
    const char* what;
    const char* suffix;  // the file of the odd session that is made odd
    std::function<void(const fs::path&)> spoil;
    const char* reason;  // a part of the status bar's notice
    bool needs_root = false;
  };
  const Case cases[] = {
      {"pyramid file is a FIFO", ".json", make_fifo, "it is a FIFO"},
      {"pyramid file is a folder", ".json", make_folder, "Is a directory"},
      {"pyramid file is huge", ".json", make_huge, "more than the 134217728 bytes"},
      {"origin is a FIFO", ".origin", make_fifo, "it is a FIFO"},
      {"origin leads to /dev/zero", ".origin", [](const fs::path& p) { link_to(p, "/dev/zero"); },
       "it is a character device"},
      {"origin is a folder", ".origin", make_folder, "Is a directory"},
      {"origin is huge", ".origin", make_huge, "more than the 4096 bytes"},
      {"lock is a FIFO", ".lock", make_fifo, "it is a FIFO"},
      {"lock leads to /dev/zero", ".lock", [](const fs::path& p) { link_to(p, "/dev/zero"); },
       "it is a character device"},
      {"lock is a folder", ".lock", make_folder, "Is a directory"},
      {"lock is huge", ".lock", make_huge, "more than the 4096 bytes"},
      {"pyramid file of another user", ".json", give_away, "belongs to another user", true},
      {"origin of another user", ".origin", give_away, "belongs to another user", true},
  };
  const auto now = fs::file_time_type::clock::now();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && ::geteuid() != 0) continue;  // only root can give a file away
    ed().finish_recovery_write();                    // the session restored last round keeps it
    fs::remove_all(folder());
    // The odd session is the newer one, so that it would be offered first.
    crashed_session("session-1-good", with_wall(3), now - std::chrono::hours(2));
    crashed_session("session-2-odd", with_wall(7), now - std::chrono::hours(1));
    const fs::path odd = file(std::string("session-2-odd") + c.suffix);
    if (!fs::exists(fs::symlink_status(odd))) std::ofstream(odd).close();
    c.spoil(odd);

    restart_guarded({true});
    ASSERT_EQ(dialogs_->asked.size(), 1u);
    EXPECT_EQ(dialogs_->asked[0].title, "Recover Unsaved Changes");
    EXPECT_EQ(ed().rooms(), with_wall(3));
    EXPECT_TRUE(notice().startsWith("Passed over in the recovery folder: "))
        << notice().toStdString();
    EXPECT_TRUE(notice().contains("session-2-odd")) << notice().toStdString();
    EXPECT_TRUE(notice().contains(c.reason)) << notice().toStdString();
    // Said once: the odd files stay, and no box interrupts the start for them.
    EXPECT_EQ(notice().count("Passed over"), 1);
  }
}

TEST_F(RecoveryFolder, EveryOddFileOfOneStartIsCountedInOneNotice) {
  fs::create_directories(folder());
  make_fifo(file("session-1.json"));
  make_folder(file("session-2.json"));
  crashed_session("session-3", with_wall(3), fs::file_time_type::clock::now());
  link_to(file("session-3.lock"), "/dev/zero");
  restart_guarded({});
  EXPECT_TRUE(dialogs_->asked.empty());
  EXPECT_TRUE(notice().contains("(and 2 more)")) << notice().toStdString();
  // Nothing was removed: the files are the user's to look at.
  EXPECT_TRUE(fs::exists(fs::symlink_status(file("session-1.json"))));
  EXPECT_TRUE(fs::exists(fs::symlink_status(file("session-3.json"))));
}

TEST_F(RecoveryFolder, ManyCrashedSessionsAreOfferedNewestFirstAFewAtEachStart) {
  const auto now = fs::file_time_type::clock::now();
  const std::size_t sessions = RecoveryStore::MAX_OFFERED + 10;
  for (std::size_t i = 0; i < sessions; ++i)
    crashed_session("session-" + std::to_string(i), with_wall(static_cast<int>(i % 20)),
                    now - std::chrono::minutes(i));

  RecoveryStore store(folder());
  const RecoveryScan first = store.orphans();
  ASSERT_EQ(first.sessions.size(), RecoveryStore::MAX_OFFERED);
  EXPECT_EQ(first.waiting, 10u);
  EXPECT_TRUE(first.skipped.empty());
  for (std::size_t i = 0; i < first.sessions.size(); ++i)
    EXPECT_EQ(first.sessions[i].pyramid_file, file("session-" + std::to_string(i) + ".json"));
  for (const RecoveredSession& session : first.sessions) RecoveryStore::remove(session);

  const RecoveryScan second = store.orphans();
  EXPECT_EQ(second.sessions.size(), 10u);
  EXPECT_EQ(second.waiting, 0u);

  // The editor says how many wait.
  crashed_session("session-extra", with_wall(1), now);
  for (std::size_t i = 0; i < RecoveryStore::MAX_OFFERED; ++i)
    crashed_session("session-more-" + std::to_string(i), with_wall(2), now);
  restart_guarded({});
  EXPECT_TRUE(notice().contains("11 more crashed sessions are offered at a later start"))
      << notice().toStdString();
}

TEST_F(RecoveryFolder, TheOfferNamesTheFileAndTheTimeAsTheDesktopWritesItAndNoDiscards) {
  const auto when = fs::file_time_type::clock::now() - std::chrono::hours(1);
  crashed_session("session-1", with_wall(3), when);
  write_file_safely(file("session-1.origin"), "/home/me/levels/dungeon.json");
  const QDateTime kept =
      QFileInfo(QString::fromStdString(file("session-1.json").string())).lastModified();
  restart_guarded({false});
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  EXPECT_EQ(dialogs_->asked[0].text,
            "The editor did not close properly. Restore the unsaved changes to dungeon.json "
            "(/home/me/levels/dungeon.json), kept " +
                QLocale::system().toString(kept, QLocale::ShortFormat) + "?\n\nNo discards them.");
  EXPECT_EQ(ed().rooms(), Pyramid::fresh());
  EXPECT_FALSE(fs::exists(file("session-1.json")));
}

TEST_F(RecoveryFolder, EveryCrashedSessionIsListedAtOnceAndOneIsRestored) {
  const auto now = fs::file_time_type::clock::now();
  crashed_session("session-a", with_wall(3), now - std::chrono::hours(3));
  crashed_session("session-b", with_wall(7), now - std::chrono::hours(2));
  crashed_session("session-c", with_wall(9), now - std::chrono::hours(1));
  restart_editor_answering({}, {1});  // the second newest
  ASSERT_EQ(dialogs_->asked.size(), 1u);
  const FakeDialogs::Question& offer = dialogs_->asked[0];
  EXPECT_EQ(offer.kind, "choice");
  EXPECT_TRUE(offer.text.contains("in 3 sessions")) << offer.text.toStdString();
  EXPECT_TRUE(offer.text.contains("Discard All throws all of them away"))
      << offer.text.toStdString();
  ASSERT_EQ(offer.items.size(), 5);  // three sessions, then the buttons
  EXPECT_TRUE(offer.items[0].startsWith("an untitled pyramid, kept "));
  EXPECT_EQ(offer.items.mid(3), (QStringList{"Restore", "Discard All"}));
  EXPECT_EQ(ed().rooms(), with_wall(7));
  EXPECT_FALSE(fs::exists(file("session-b.json")));
  // The others wait for the next start; Discard All then throws them away.
  ed().finish_recovery_write();
  restart_editor_answering({});
  ASSERT_FALSE(dialogs_->asked.empty());
  // a and c, and the restored pyramid's own, kept while it was open.
  EXPECT_EQ(dialogs_->asked.back().items.size(), 5);
  EXPECT_FALSE(fs::exists(file("session-a.json")));
  EXPECT_FALSE(fs::exists(file("session-c.json")));
  EXPECT_TRUE(RecoveryStore(folder()).orphans().sessions.empty());
}

TEST_F(RecoveryFolder, TheSessionsOfRunningEditorsAndOfThisOneAreNotOffered) {
  // This session's own file, once kept, is never its own orphan; the
  // running editor's lock keeps it from the next start of another editor too.
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  recovery_timer_->fire_now();
  ed().finish_recovery_write();
  RecoveryStore other(folder());
  EXPECT_TRUE(other.orphans().sessions.empty());
  EXPECT_TRUE(other.orphans().skipped.empty());
}

TEST_F(RecoveryFolder, AFailedRecoveryWriteIsToldInTheStatusBar) {
  // A file stands where the recovery folder would be made.
  fs::remove_all(folder());
  std::ofstream(folder()) << "in the way";
  ed().insert_object(RoomObject::placed("chain", "chain", 30, 2));
  recovery_timer_->fire_now();
  ed().finish_recovery_write();
  QApplication::processEvents();
  EXPECT_TRUE(notice().startsWith(
      "Unsaved changes could not be kept against a crash: cannot make the recovery folder"))
      << notice().toStdString();
  fs::remove(folder());
}

}  // namespace
}  // namespace brakmoor::testing

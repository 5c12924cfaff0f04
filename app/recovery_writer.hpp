#pragma once
// The recovery file written off the window's thread: the window hands over
// a copy of the pyramid and goes on at once, while a worker makes its text
// and writes it, so that the pause after an edit of a large pyramid never
// holds the window up. Only the latest copy matters: one handed over while
// a write is under way replaces any copy still waiting.

#include <QObject>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "model/pyramid.hpp"

namespace brakmoor {

class RecoveryStore;

class RecoveryWriter {
 public:
  // `failed` hears why a write failed, on the thread of `context`, which
  // outlives the writer (a notice still on its way when it goes is dropped).
  RecoveryWriter(RecoveryStore& store, QObject* context,
                 std::function<void(const std::string&)> failed);
  // Finishes the write under way; drops a copy still waiting.
  ~RecoveryWriter();
  RecoveryWriter(const RecoveryWriter&) = delete;
  RecoveryWriter& operator=(const RecoveryWriter&) = delete;

  // Keeps this pyramid, which belongs to `original` (none: untitled).
  void keep(Pyramid pyramid, std::optional<std::filesystem::path> original);
  // Drops a copy still waiting, waits for the write under way, then removes
  // the recovery file: nothing is written after it.
  void discard();
  // Waits until every copy handed over is written.
  void wait();

 private:
  struct Job {
    Pyramid pyramid;
    std::optional<std::filesystem::path> original;
  };
  void work();

  RecoveryStore& store_;
  QObject* context_;
  std::function<void(const std::string&)> failed_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread worker_;  // last, so that it starts once the rest is made
};

}  // namespace brakmoor

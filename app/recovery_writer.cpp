#include "app/recovery_writer.hpp"

#include <QMetaObject>

#include "app/recovery_store.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor {

RecoveryWriter::RecoveryWriter(RecoveryStore& store, QObject* context,
                               std::function<void(const std::string&)> failed)
    : store_(store), context_(context), failed_(std::move(failed)), worker_([this] { work(); }) {}

RecoveryWriter::~RecoveryWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.reset();
  }
  changed_.notify_all();
  worker_.join();
}

void RecoveryWriter::keep(Pyramid pyramid, std::optional<std::filesystem::path> original) {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = Job{std::move(pyramid), std::move(original)};
  }
  changed_.notify_all();
}

void RecoveryWriter::discard() {
  std::unique_lock lock(mutex_);
  waiting_.reset();
  changed_.wait(lock, [this] { return !writing_; });
  // Only the window's thread hands over copies, so none comes in while the file goes.
  store_.discard();
}

void RecoveryWriter::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !writing_ && !waiting_; });
}

void RecoveryWriter::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || waiting_; });
    if (stopping_) return;
    Job job = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    lock.unlock();
    std::optional<std::string> failure;
    try {
      store_.keep(format_pyramid(job.pyramid), job.original);
    } catch (const std::exception& e) {
      failure = e.what();
    }
    // Told before the write counts as done, so that whoever waited for it
    // finds the notice on its way.
    if (failure) {
      QMetaObject::invokeMethod(
          context_, [failed = failed_, reason = *failure] { failed(reason); },
          Qt::QueuedConnection);
    }
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace brakmoor

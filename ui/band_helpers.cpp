#include "ui/band_helpers.hpp"

#include <algorithm>
#include <system_error>

namespace brakmoor {

BandHelpers::BandHelpers(int count) {
  threads_.reserve(static_cast<std::size_t>(std::max(count, 0)));
  // A system short of threads gives fewer helpers, never an error: the
  // caller's thread paints what no helper takes.
  for (int helper = 0; helper < count; ++helper) {
    try {
      threads_.emplace_back([this, helper] { serve(helper); });
    } catch (const std::system_error&) {
      break;
    }
  }
}

BandHelpers::~BandHelpers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void BandHelpers::run(int bands, const std::function<void(int)>& band) {
  bands = std::clamp(bands, 1, count() + 1);
  if (bands > 1) {
    {
      std::lock_guard lock(mutex_);
      band_ = &band;
      bands_ = bands;
      left_ = bands - 1;
      ++round_;
    }
    wake_.notify_all();
  }
  band(0);
  if (bands == 1) return;
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return left_ == 0; });
  band_ = nullptr;
}

void BandHelpers::serve(int helper) {
  unsigned seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    // Helper i takes band i + 1; those past the run's bands sleep again.
    if (helper + 1 >= bands_) continue;
    const std::function<void(int)>& band = *band_;
    lock.unlock();
    band(helper + 1);
    lock.lock();
    if (--left_ == 0) done_.notify_one();
  }
}

}  // namespace brakmoor

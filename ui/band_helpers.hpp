#pragma once
// A few threads that each take one band of a large paint's rows, all woken
// at once and waited for together. Qt's thread pool hands a task to one
// thread at a time, and a task of a paint that follows the last closely
// went to a thread still busy with the last one, which then copied two
// bands while the others slept.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brakmoor {

class BandHelpers {
 public:
  // Starts `count` threads (none for 0), or as many as the system gives.
  explicit BandHelpers(int count);
  ~BandHelpers();
  BandHelpers(const BandHelpers&) = delete;
  BandHelpers& operator=(const BandHelpers&) = delete;

  int count() const { return static_cast<int>(threads_.size()); }

  // Calls `band(0)` .. `band(bands - 1)`, at most `count() + 1` bands, band
  // 0 on the calling thread and one each on the helpers; returns when every
  // band is done.
  void run(int bands, const std::function<void(int)>& band);

 private:
  void serve(int helper);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int)>* band_ = nullptr;
  int bands_ = 0;
  int left_ = 0;  // helpers' bands not yet done
  unsigned round_ = 0;  // which run the helpers are woken for
  bool stopping_ = false;
};

}  // namespace brakmoor

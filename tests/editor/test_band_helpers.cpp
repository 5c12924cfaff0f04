// The helpers that share a large paint's bands: every band of every run is
// done exactly once, before the run returns, also when runs follow one
// another at once (a drag's frames) and when fewer bands than helpers are
// asked for.

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "ui/band_helpers.hpp"

namespace brakmoor::testing {
namespace {

TEST(BandHelpers, EveryBandOfEveryRunIsDoneOnceBeforeTheRunReturns) {
  for (const int helpers : {0, 1, 3}) {
    BandHelpers pool(helpers);
    ASSERT_EQ(pool.count(), helpers);
    for (int run = 0; run < 2000; ++run) {
      const int asked = 1 + run % 6;  // fewer bands than helpers, as many, and more
      const int bands = std::min(asked, helpers + 1);
      std::vector<std::atomic<int>> done(6);
      pool.run(asked, [&](int band) { done[static_cast<std::size_t>(band)].fetch_add(1); });
      for (int band = 0; band < 6; ++band)
        ASSERT_EQ(done[static_cast<std::size_t>(band)].load(), band < bands ? 1 : 0)
            << "band " << band << " of run " << run << " with " << helpers << " helpers";
    }
  }
}

TEST(BandHelpers, BandsRunOnTheCallerAndOnOneHelperEach) {
  BandHelpers pool(3);
  std::vector<std::thread::id> by(4);
  pool.run(4, [&](int band) { by[static_cast<std::size_t>(band)] = std::this_thread::get_id(); });
  EXPECT_EQ(by[0], std::this_thread::get_id());
  EXPECT_EQ(std::set<std::thread::id>(by.begin(), by.end()).size(), 4U);
}

}  // namespace
}  // namespace brakmoor::testing

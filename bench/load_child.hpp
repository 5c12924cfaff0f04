#pragma once
// The child role of brakmoor_bench that loads one pyramid file in a new
// process and reports what the load cost.

#include <cstdint>

namespace brakmoor::bench {

inline constexpr const char* LOAD_CHILD_ROLE = "--child-load";

struct LoadReport {
  double seconds = 0;      // wall-clock time of the load
  double cpu_seconds = 0;  // the process's CPU time during the load
  std::int64_t objects = 0;
  std::int64_t resident_before = 0;  // bytes in memory before the load
  std::int64_t resident_after = 0;   // and after it, the file's text freed
  double peak_rss_mib = 0;
};

// Loads the file, reports and leaves the process.
[[noreturn]] void load_child(const char* file);

}  // namespace brakmoor::bench

// Writes a stress workload as a pyramid file, so that whole commands can be
// measured on it:
//
//   brakmoor_workload_file legal-worst-case OUT.json

#include <cstring>
#include <exception>
#include <iostream>

#include "bench/workloads.hpp"
#include "model/pyramid_file.hpp"

// Exits 0 once the file is saved, 1 when building or saving throws, and 2 for bad usage.
int main(int argc, char** argv) {
  using namespace brakmoor;
  struct Workload {
    const char* name;
    // A plain function pointer, so only the workload named on the command line is built; the
    // lambda below captures nothing and converts to it.
    Pyramid (*make)();
  };
  constexpr Workload WORKLOADS[] = {
      {"legal-worst-case", bench::legal_worst_case_pyramid},
      {"worst-case", bench::worst_case_pyramid},
      {"ten-thousand-objects", bench::ten_thousand_objects},
      {"million-objects", [] { return bench::objects_in_rooms(10000); }}};
  if (argc == 3) {
    for (const Workload& w : WORKLOADS) {
      if (std::strcmp(argv[1], w.name) != 0) continue;
      try {
        save_pyramid_file(argv[2], w.make());
        return 0;
      } catch (const std::exception& e) {
        std::cerr << "brakmoor_workload_file: " << e.what() << '\n';
        return 1;
      }
    }
  }
  // An unknown name ends here as well as a wrong argument count, because the loop above then
  // finishes without returning.
  std::cerr << "usage: brakmoor_workload_file WORKLOAD OUT.json\nworkloads:";
  for (const Workload& w : WORKLOADS) std::cerr << ' ' << w.name;
  std::cerr << '\n';
  return 2;
}

// Fuzz target: the pyramid file reader, on any bytes. A file it refuses
// gives a reason fit to show; a file it accepts is then listed, drawn,
// exported and saved as the editor would.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/checks.hpp"
#include "model/pyramid_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brakmoor;
  Pyramid pyramid;
  try {
    pyramid = parse_pyramid(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const PyramidFileError& e) {
    fuzz::expect_fit_for_a_message(e.what());
    return 0;
  }
  fuzz::exercise_accepted_pyramid(pyramid);
  return 0;
}

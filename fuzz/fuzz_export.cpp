// Fuzz target: the export of any pyramid the reader accepts. The input is a
// pyramid file, optionally after a first line "#N" that repeats every room's
// objects N times (1 to 500), so that small inputs also reach the room-data
// capacity. The exported game file is checked segment by segment.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/checks.hpp"
#include "model/pyramid_file.hpp"

namespace {

constexpr int MAX_REPEAT = 500;

// Takes a leading "#N" line off the text; 1 when there is none.
int take_repeat_line(std::string_view& text) {
  if (!text.starts_with('#')) return 1;
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return 1;
  int repeat = 1;
  auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + end, repeat);
  text.remove_prefix(end + 1);
  if (ec != std::errc() || repeat < 1) return 1;
  return repeat > MAX_REPEAT ? MAX_REPEAT : repeat;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brakmoor;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const int repeat = take_repeat_line(text);
  Pyramid pyramid;
  try {
    pyramid = parse_pyramid(text);
  } catch (const PyramidFileError&) {
    return 0;
  }
  if (repeat > 1) {
    Pyramid repeated;
    for (const auto& room : pyramid.rooms()) {
      ObjectList objects;
      objects.reserve(room.objects.size() * static_cast<std::size_t>(repeat));
      for (int i = 0; i < repeat; ++i)
        objects.insert(objects.end(), room.objects.begin(), room.objects.end());
      repeated.set_room(room.number, std::move(objects));
    }
    pyramid = std::move(repeated);
  }
  fuzz::verify_export(pyramid, fuzz::sample_original_game());
  return 0;
}

// Fuzz target: any bytes read back as a game file. The reader either refuses
// the file with one problem, or reads rooms 0 to 100, refusing single rooms
// with a problem each and leaving them empty. The rooms read export onto the
// file's own original (unless they exceed the game's capacity) and read back
// from that export as themselves, with the same original under them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "export/game_file.hpp"
#include "export/game_rooms.hpp"
#include "export/original_game.hpp"
#include "export/room_script.hpp"
#include "fuzz/checks.hpp"
#include "model/constants.hpp"

namespace {

using namespace brakmoor;
using fuzz::expect;

std::size_t room_data_bytes(const Pyramid& pyramid) {
  std::size_t total = 0;
  for (int room = 0; room <= MAX_ROOMS; ++room)
    for (const RoomObject& object : pyramid.objects(room))
      total += Decoder::GetBytes(split_tokens(format_object_as_string(object))).size();
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const GameRooms rooms = read_game_rooms(bytes);
  expect(rooms.pyramid.size() == MAX_ROOMS + 1, "the rooms read are not rooms 0 to 100");
  int last_room = -1;
  for (const GameFileProblem& problem : rooms.problems) {
    fuzz::expect_fit_for_a_message(problem.message());
    expect(!problem.offset || *problem.offset < std::max<std::size_t>(size, 1),
           "a problem's offset lies past the file");
    if (!problem.room) {
      expect(rooms.problems.size() == 1 && rooms.pyramid == Pyramid::fresh(),
             "a file's problem comes with rooms");
      continue;
    }
    expect(*problem.room > last_room && *problem.room <= MAX_ROOMS,
           "rooms refused out of order or twice");
    expect(rooms.pyramid.objects(*problem.room).empty(), "a refused room is not empty");
    last_room = *problem.room;
  }

  const std::span<const std::uint8_t> original = without_exported_rooms(bytes);
  expect(original.data() == data && original.size() <= size,
         "the original is not the file's beginning");
  expect(starts_as_load_file(original) == starts_as_load_file(bytes),
         "the original lost its $FF $FF");
  if (!rooms.any_read()) return 0;

  const Bytes under(original.begin(), original.end());
  const ExportResult result = export_pyramid(rooms.pyramid, under);
  expect(result.ok() == (room_data_bytes(rooms.pyramid) <= ROOM_DATA_CAPACITY),
         result.ok() ? "rooms beyond the capacity exported" : "the rooms read do not export");
  if (!result.ok()) return 0;
  const GameRooms again = read_game_rooms(result.bytes);
  expect(again.complete(), "an export of the rooms read cannot be read");
  expect(again.pyramid == rooms.pyramid, "an export of the rooms read reads back as other rooms");
  const std::span<const std::uint8_t> again_original = without_exported_rooms(result.bytes);
  expect(Bytes(again_original.begin(), again_original.end()) == under,
         "the export's original is not the file's");
  return 0;
}

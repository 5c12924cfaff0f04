/*
 * Takes a pyramid through the command lines, the export, the drawing and the save format, and
 * compares each result with a second source: the export with the check report, the rasteriser with
 * a literal version, a save with its own reload. Nothing is returned to the caller; a broken
 * expectation ends in fail, which prints the reason and aborts the process.
 * exercise_accepted_pyramid runs the whole sequence, and verify_export can also be run by itself
 * with another original.
 */
#include "fuzz/checks.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "export/game_file.hpp"
#include "export/original_game.hpp"
#include "export/room_check.hpp"
#include "export/room_script.hpp"
#include "model/constants.hpp"
#include "model/object_kinds.hpp"
#include "model/pyramid_file.hpp"
#include "render/rasteriser.hpp"
#include "render/room_render.hpp"
#include "tests/support/literal_copies.hpp"

namespace brakmoor::fuzz {

namespace {

// With MAX_ROOMS at 100 that is 103 words: 101 room starts, then the end of the data twice. The
// 206 bytes fill $8F20 to $8FED exactly.
constexpr std::size_t TABLE_WORDS = MAX_ROOMS + 3;    // one per header, one more at the end
constexpr std::size_t TABLE_BYTES = 2 * TABLE_WORDS;  // 206
// The first and the last address of a segment, two bytes each, low byte first.
constexpr std::size_t SEGMENT_HEADER = 4;

// Low byte first: 0x00 followed by 0x40 reads as 0x4000. The bytes are not tested for being there,
// so callers check the size beforehand.
int word_at(const Bytes& bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

// Has no bounds check of its own; verify_export compares the size of the export before each call.
void expect_bytes(const Bytes& bytes, std::size_t at, std::initializer_list<int> expected,
                  std::string_view what) {
  std::size_t i = at;
  for (int value : expected) {
    if (bytes[i] != value)
      fail(std::string(what) + ": byte " + std::to_string(i) + " is " + std::to_string(bytes[i]) +
           ", not " + std::to_string(value));
    ++i;
  }
}

void verify_grid(const RoomGrid& grid) {
  for (ChunkId id : grid.cells)
    expect(id == NO_CHUNK || (id >= 0 && id < CHUNK_COUNT),
           "a grid cell holds no piece of the catalogue");
}

constexpr int MAX_COPY_DEPTH = 5;
constexpr long long LITERAL_WORK_LIMIT = 20000;  // object draws the literal version may take

// How many objects the literal version draws for a list, at most `limit`
// (levels ignored, so an upper bound).
long long literal_work(const Pyramid& rooms, std::span<const RoomObject> objects, int depth,
                       long long limit) {
  // Depth 0 is the list itself, so copies are followed down to depth 5, which also ends the
  // recursion on a circle of copies. Each nested call gets what is left of the limit, and a result
  // above it says only that the limit was passed, not how much work there is.
  if (depth > MAX_COPY_DEPTH) return 0;
  long long work = 0;
  for (const RoomObject& o : objects) {
    ++work;
    if (is_copy(o) && o.target_room && rooms.holds(*o.target_room))
      work += literal_work(rooms, rooms.objects(*o.target_room), depth + 1, limit - work);
    if (work > limit) return work;
  }
  return work;
}

// The rasteriser, which works copies out once and reuses them, draws what
// the literal version draws, over the default screen and mirrored.
void compare_with_literal_copies(const Pyramid& rooms, std::span<const RoomObject> objects,
                                 int level) {
  // Copies that hold several copies each multiply the work at every depth, so rooms too costly for
  // the literal version are skipped.
  if (literal_work(rooms, objects, 0, LITERAL_WORK_LIMIT) > LITERAL_WORK_LIMIT) return;
  RoomGrid underneath;
  render_object_list(rooms, create_hardcoded_default_screen(), underneath, false, false, 0, level);
  for (bool mirror : {false, true}) {
    // Both grids start from the same default screen, so any difference comes from how the objects
    // were drawn.
    RoomGrid fast = underneath, literal = underneath;
    render_object_list(rooms, objects, fast, mirror, mirror, mirror ? 1 : 0, level);
    test::draw_copies_literally(rooms, objects, literal, mirror, mirror, mirror ? 1 : 0, level);
    expect(fast == literal, "the rasteriser's copies differ from copies drawn literally");
  }
}

}  // namespace

// The view need not end in a zero byte, so its length is passed to fprintf. Aborting, unlike
// throwing, cannot be caught on the way up.
void fail(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

// The limit of 600 counts bytes, not letters. The cast matters for UTF-8: where char is signed, a
// byte such as 0xC3 would be negative and pass for a control character.
void expect_fit_for_a_message(std::string_view message) {
  expect(!message.empty(), "a refusal gave no reason");
  if (message.size() > 600) fail("a message of " + std::to_string(message.size()) + " characters");
  for (char c : message)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      fail("a message holds a control character");
}

const Bytes& sample_original_game() {
  static const Bytes bytes = {0xFF, 0xFF, 0x00, 0x20, 0x03, 0x20, 0xA9, 0x00, 0x60, 0xEA};
  return bytes;
}

void verify_export(const Pyramid& pyramid, const Bytes& original) {
  const ExportResult result = export_pyramid(pyramid, original);
  if (const auto problem = original_game_problem(original)) {
    // The error is read only after ok() has turned out false, and its reason must be the very text
    // original_game_problem gives.
    expect(!result.ok() && result.bytes.empty() && result.error->reason == *problem,
           "an original that is no binary load file was not refused");
    return;
  }
  // The report and the export must agree both ways: a refusal needs an error in the report, and a
  // success needs a report without errors.
  const PyramidCheck check = check_pyramid(pyramid);
  if (!result.ok()) {
    expect(result.bytes.empty(), "a refused export returned bytes");
    expect_fit_for_a_message(result.error->message());
    if (check.exportable())
      fail("the export was refused, but the check report finds nothing: " +
           result.error->message());
    return;
  }
  if (!check.exportable())
    fail("the export succeeded, but the check report refuses it: " +
         check.first_error()->message());

  const Bytes& out = result.bytes;
  const std::size_t L = original.size();
  // This comes first because the comparisons below read up to the end of the table without testing
  // the size again.
  expect(out.size() >= L + SEGMENT_HEADER + TABLE_BYTES,
         "the export is shorter than the table segment");
  expect(std::equal(original.begin(), original.end(), out.begin()),
         "the original bytes were changed");

  // The address table: $8F20 to $8FED, 103 words rising from $4000.
  expect_bytes(out, L, {0x20, 0x8F, 0xED, 0x8F}, "table segment header");
  const std::size_t table = L + SEGMENT_HEADER;
  expect(word_at(out, table) == Decoder::bra, "the first room does not start at $4000");
  for (std::size_t k = 1; k < TABLE_WORDS; ++k)
    expect(word_at(out, table + 2 * k) >= word_at(out, table + 2 * (k - 1)),
           "the room addresses fall");
  const int end_address = word_at(out, table + 2 * (TABLE_WORDS - 1));
  expect(word_at(out, table + 2 * (TABLE_WORDS - 2)) == end_address, "the last two words differ");
  // The words were just shown not to fall from $4000, so the difference cannot be negative. An end
  // of $4014 gives R = 20. The room up to the table at $8F20 is 20256 bytes.
  const std::size_t R = static_cast<std::size_t>(end_address - Decoder::bra);
  expect(R <= static_cast<std::size_t>(ROOM_DATA_CAPACITY),
         "the room data runs into the address table");

  // The room data: $4000 to $4000 + R - 1, or no segment at all when R is 0.
  const std::size_t data = table + TABLE_BYTES;
  // An empty segment cannot be written down: its last address would be $3FFF, below its first.
  if (R == 0) {
    expect(out.size() == data, "an empty room data segment was written");
  } else {
    if (out.size() != data + SEGMENT_HEADER + R)
      fail("the export is " + std::to_string(out.size()) + " bytes, not " +
           std::to_string(data + SEGMENT_HEADER + R));
    // The last address is inclusive: with R = 20 it is $4013, so the header reads 00 40 13 40.
    const int last = Decoder::bra + static_cast<int>(R) - 1;
    expect_bytes(out, data, {0x00, 0x40, last & 0xFF, last >> 8}, "data segment header");
  }

  // Each room's share of the table is what the check report compiles for it.
  if (R != static_cast<std::size_t>(check.total_bytes))
    fail("the room data is " + std::to_string(R) + " bytes, the check report counts " +
         std::to_string(check.total_bytes));
  // Equal totals could hide bytes counted for the wrong room, so each room is compared too. Room
  // 100 takes word 101 less word 100.
  for (std::size_t k = 0; k <= MAX_ROOMS; ++k) {
    const int share = word_at(out, table + 2 * (k + 1)) - word_at(out, table + 2 * k);
    if (share != check.rooms[k].bytes)
      fail("room " + std::to_string(k) + " takes " + std::to_string(share) +
           " bytes in the table, the check report counts " + std::to_string(check.rooms[k].bytes));
  }

  expect(export_pyramid(pyramid, original).bytes == out, "two exports of one pyramid differ");
}

void exercise_accepted_pyramid(const Pyramid& pyramid) {
  // The object list shows every object of a room as its command line.
  for (const auto& room : pyramid.rooms())
    for (const RoomObject& object : room.objects) (void)format_object_as_string(object);

  const std::string script = build_room_script(pyramid);
  // The first and last header show that the script runs from room 0 to the closing one with no
  // line feed after it.
  expect(script.starts_with("room 0\n") && script.ends_with("\nroom 101"),
         "the room script is cut wrong");
  verify_export(pyramid, sample_original_game());
  verify_export(pyramid, {});  // refused: no original read

  // Every room as the view draws it, and as a mirrored copy draws it.
  for (const auto& room : pyramid.rooms()) {
    // Each level is drawn separately, since what a room shows can depend on the level.
    for (int level = 1; level <= 4; ++level) {
      verify_grid(render_room_grid(pyramid, room.number, level));
      compare_with_literal_copies(pyramid, room.objects, level);
    }
  }

  // A save reads back as the same pyramid, and saves to the same bytes again.
  const std::string saved = format_pyramid(pyramid);
  Pyramid reloaded;
  try {
    reloaded = parse_pyramid(saved);
  } catch (const PyramidFileError& e) {
    // fail does not return, so the comparisons below never see a pyramid that was not read.
    fail(std::string("a saved pyramid is refused on reload: ") + e.what());
  }
  expect(reloaded == pyramid, "a saved pyramid reloads as a different pyramid");
  // The text is compared as well, which catches a difference in the written form that equality of
  // the two pyramids would not show.
  expect(format_pyramid(reloaded) == saved, "saving a reloaded pyramid gives other bytes");
}

}  // namespace brakmoor::fuzz

/*
 * Prepares the original game file for an export by removing room segments that earlier exports put
 * at its end. original_game_from first tests the opening bytes, then has without_exported_rooms
 * read the segments and cut the file where the exported ones begin, and keeps a copy of the rest
 * with the file's identity. refuse_writing_over_original later compares that kind of identity with
 * the target's.
 */
#include "export/original_game.hpp"

#include "export/game_rooms.hpp"
#include "export/load_file.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

// Does not check the index against the segment; callers test the table's size with
// is_exported_table first.
std::uint32_t word_in(std::span<const std::uint8_t> bytes, const LoadSegment& segment,
                      std::uint32_t index) {
  return word_at(bytes, segment.data_offset + 2 * index);
}

// The export writes its segments without a $FF $FF header.
bool is_exported_table(const LoadSegment& segment) {
  return !segment.marked && segment.start == ROOM_TABLE_ADDRESS &&
         segment.size() == 2 * std::size_t{ROOM_TABLE_WORDS};
}

bool is_exported_room_data(std::span<const std::uint8_t> bytes, const LoadSegment& table,
                           const LoadSegment& data) {
  // The table's last word must point just past the data: 100 bytes from `bra` on end at bra + 99,
  // and the word is bra + 100. The sum is made in 32 bits, so an end of $FFFF gives $10000 and
  // matches no word instead of wrapping to 0.
  return !data.marked && data.start == Decoder::bra && word_in(bytes, table, 0) == Decoder::bra &&
         word_in(bytes, table, ROOM_TABLE_WORDS - 1) == std::uint32_t{data.end} + 1;
}

bool is_empty_exported_table(std::span<const std::uint8_t> bytes, const LoadSegment& table) {
  for (std::uint32_t i = 0; i < ROOM_TABLE_WORDS; ++i)
    if (word_in(bytes, table, i) != Decoder::bra) return false;
  return true;
}

}  // namespace

std::span<const std::uint8_t> without_exported_rooms(std::span<const std::uint8_t> bytes) {
  LoadFile file;
  try {
    file = read_load_file(bytes);
  } catch (const LoadFileError&) {
    return bytes;  // not a binary load file that an export could have ended
  }
  const std::vector<LoadSegment>& segments = file.segments;
  std::size_t kept = segments.size();
  std::size_t length = bytes.size();
  // Works from the end backwards, so exports stacked on each other all go: game, table, data,
  // table, data shrinks from 5 segments to 3 to 1. The first segment has a header and so is never
  // taken for an exported one. The result is a view into `bytes`.
  for (;;) {
    if (kept >= 2 && is_exported_table(segments[kept - 2]) &&
        is_exported_room_data(bytes, segments[kept - 2], segments[kept - 1])) {
      kept -= 2;
    } else if (kept >= 1 && is_exported_table(segments[kept - 1]) &&
               is_empty_exported_table(bytes, segments[kept - 1])) {
      kept -= 1;
    } else {
      break;
    }
    length = segments[kept].header_offset;
  }
  return bytes.first(length);
}

std::optional<std::string> original_game_problem(std::span<const std::uint8_t> bytes) {
  if (bytes.empty())
    return translated("GameFile",
                      "the original game file is empty, not an Atari binary load file, which "
                      "begins with the bytes $FF $FF");
  if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFF)
    return translated("GameFile",
                      "the original game file is not an Atari binary load file, which begins "
                      "with the bytes $FF $FF");
  return std::nullopt;
}

OriginalGame original_game_from(FileContents contents, const std::string& name) {
  const std::span<const std::uint8_t> read(
      reinterpret_cast<const std::uint8_t*>(contents.bytes.data()), contents.bytes.size());
  if (auto problem = original_game_problem(read))
    throw FileError(fill_in(translated("GameFile", "cannot use %1: %2"), {name, *problem}));
  // Still a view into `contents`, hence the copy in the returned value.
  const std::span<const std::uint8_t> original = without_exported_rooms(read);
  return {Bytes(original.begin(), original.end()), contents.identity};
}

OriginalGame read_original_game(const std::filesystem::path& path) {
  return original_game_from(read_file(path), shown_path(path));
}

void refuse_writing_over_original(const std::optional<FileIdentity>& original_file,
                                  const std::optional<FileIdentity>& target,
                                  const std::string& shown_target) {
  // Identities are compared, not paths; if either is missing, nothing is refused.
  if (original_file && target && *original_file == *target)
    throw FileError(fill_in(translated("GameFile",
                                       "cannot write %1: it is the original game file, which the "
                                       "export never replaces; choose another name"),
                            {shown_target}));
}

}  // namespace brakmoor

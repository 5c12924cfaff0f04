/*
 * Turns the bytes of a binary load file into a list of segments and a picture of memory after
 * loading. read_load_file walks the file once: it skips headers, reads the two addresses, tests
 * them against the bytes left and copies the data into the MemoryImage before it goes on to the
 * next segment. The first thing that does not fit throws, so a caller gets a whole LoadFile or
 * none.
 */
#include "export/load_file.hpp"

#include "model/message_text.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

bool marker_at(std::span<const std::uint8_t> bytes, std::size_t at) {
  return at + 1 < bytes.size() && bytes[at] == 0xFF && bytes[at + 1] == 0xFF;
}

}  // namespace

LoadFileError::LoadFileError(std::size_t offset, const std::string& reason)
    : std::runtime_error(
          fill_in(translated("GameFile", "file offset %1: %2"), {std::to_string(offset), reason})),
      offset_(offset),
      reason_(reason) {}

MemoryImage::MemoryImage() : bytes_(SIZE, 0), origin_(SIZE, 0) {}

// An empty range has no gap. Addresses from SIZE on count as not loaded, so a range that runs past
// memory reports one there.
std::optional<std::uint32_t> MemoryImage::first_gap(std::uint32_t first, std::uint32_t last) const {
  for (std::uint32_t address = first; address < last; ++address)
    if (!loaded(address)) return address;
  return std::nullopt;
}

void MemoryImage::load(std::uint16_t address, std::uint8_t byte, std::size_t file_offset) {
  bytes_[address] = byte;
  // One more than the offset, so that 0 can mean "not loaded": a byte from file offset 6 is kept
  // as 7. A loaded zero byte thus differs from an untouched address.
  origin_[address] = static_cast<std::uint32_t>(file_offset + 1);
}

bool starts_as_load_file(std::span<const std::uint8_t> bytes) { return marker_at(bytes, 0); }

LoadFile read_load_file(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > MAX_GAME_FILE_BYTES)
    throw LoadFileError(
        MAX_GAME_FILE_BYTES,
        fill_in(translated("GameFile",
                           "the file holds %1 bytes, more than the %2 (1 MiB) that are read of a "
                           "game file"),
                {std::to_string(bytes.size()), std::to_string(MAX_GAME_FILE_BYTES)}));
  if (!starts_as_load_file(bytes))
    throw LoadFileError(0, translated("GameFile",
                                      "the file does not begin with $FF $FF, so it is no Atari "
                                      "binary load file"));
  LoadFile file;
  std::size_t at = 0;
  while (at < bytes.size()) {
    LoadSegment segment;
    // Any number of headers may stand before a segment; each is one $FFFF word.
    std::size_t marker = at;
    // Headers are taken greedily, so a start address of $FFFF cannot occur: it is read as one more
    // header.
    while (marker_at(bytes, at)) {
      segment.marked = true;
      marker = at;
      at += 2;
    }
    if (at == bytes.size())
      throw LoadFileError(
          marker, translated("GameFile", "the file ends after a $FF $FF header, with no segment"));
    segment.header_offset = at;
    if (bytes.size() - at < 4)
      throw LoadFileError(at, fill_in(translated("GameFile",
                                                 "the segment header is cut off: it needs 4 bytes "
                                                 "(start and end address), the file has %1 left"),
                                      {std::to_string(bytes.size() - at)}));
    segment.start = word_at(bytes, at);
    segment.end = word_at(bytes, at + 2);
    // Tested before size() is used, whose subtraction would wrap around to a huge number. Equal
    // addresses are valid and make a segment of one byte.
    if (segment.end < segment.start)
      throw LoadFileError(
          at, fill_in(translated("GameFile", "the segment ends at %1, below its start %2"),
                      {hex_address(segment.end), hex_address(segment.start)}));
    segment.data_offset = at + 4;
    if (bytes.size() - segment.data_offset < segment.size())
      throw LoadFileError(
          at, fill_in(translated("GameFile",
                                 "the segment %1 to %2 is cut off: it needs %3 bytes, the file "
                                 "has %4 left"),
                      {hex_address(segment.start), hex_address(segment.end),
                       std::to_string(segment.size()),
                       std::to_string(bytes.size() - segment.data_offset)}));
    // The address cannot wrap, as start + i never passes `end`. Loading in file order lets a later
    // segment replace both the byte and its origin.
    for (std::size_t i = 0; i < segment.size(); ++i)
      file.memory.load(static_cast<std::uint16_t>(segment.start + i),
                       bytes[segment.data_offset + i], segment.data_offset + i);
    at = segment.data_offset + segment.size();
    file.segments.push_back(segment);
  }
  return file;
}

}  // namespace brakmoor

#pragma once
// Reading an Atari binary load file, as the game's loader reads it.
//
// The file begins with $FF $FF. Then come segments, each a start address, an
// end address (inclusive, both little-endian) and the bytes from start to
// end; a $FF $FF header may stand again before any segment. The loader puts
// each segment into memory in file order, so later segments overwrite what
// earlier ones put at the same addresses.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace brakmoor {

// The most bytes a game file may hold to be read: 1 MiB. The game itself is
// a few dozen KiB and no Atari 800 program is more than a few hundred KiB;
// sixteen times the 64 KiB the machine can address leaves room for files
// whose segments load over each other many times.
inline constexpr std::size_t MAX_GAME_FILE_BYTES = std::size_t{1} << 20;

// A file that is no binary load file, with the byte offset where it fails;
// what() is "file offset N: " and the reason.
class LoadFileError : public std::runtime_error {
 public:
  LoadFileError(std::size_t offset, const std::string& reason);
  std::size_t offset() const { return offset_; }
  const std::string& reason() const { return reason_; }

 private:
  std::size_t offset_;
  std::string reason_;
};

struct LoadSegment {
  std::uint16_t start = 0;
  std::uint16_t end = 0;          // inclusive
  std::size_t header_offset = 0;  // where its start address stands in the file
  std::size_t data_offset = 0;    // where its first byte stands in the file
  bool marked = false;            // a $FF $FF header stood right before it
  std::size_t size() const { return std::size_t{end} - start + 1; }
};

// What the loader leaves in the machine's 64 KiB: each address's byte and
// the file offset it came from (the last segment that loaded it).
class MemoryImage {
 public:
  MemoryImage();
  bool loaded(std::uint32_t address) const { return address < SIZE && origin_[address] != 0; }
  std::uint8_t at(std::uint32_t address) const { return bytes_[address]; }
  // The file offset of the byte at the address; only for loaded addresses.
  std::size_t file_offset(std::uint32_t address) const { return origin_[address] - 1; }
  // The first address in [first, last) that no segment loaded, if any.
  std::optional<std::uint32_t> first_gap(std::uint32_t first, std::uint32_t last) const;
  void load(std::uint16_t address, std::uint8_t byte, std::size_t file_offset);

  static constexpr std::uint32_t SIZE = 0x10000;

 private:
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint32_t> origin_;  // file offset + 1; 0 where nothing was loaded
};

struct LoadFile {
  std::vector<LoadSegment> segments;  // in file order
  MemoryImage memory;
};

// Reads the segments and loads them into a memory image. Throws
// LoadFileError for a file of more than MAX_GAME_FILE_BYTES, one that does
// not begin with $FF $FF, a header or segment the file cuts off, and a
// segment whose end lies below its start.
LoadFile read_load_file(std::span<const std::uint8_t> bytes);

// The little-endian 16-bit word at the offset, as every address in the file is written.
inline std::uint16_t word_at(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Whether the bytes begin as a binary load file does: $FF $FF.
bool starts_as_load_file(std::span<const std::uint8_t> bytes);

}  // namespace brakmoor

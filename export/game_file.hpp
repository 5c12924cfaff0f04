#pragma once
// The export of a pyramid into a new game file, and the write of that file.

#include <filesystem>
#include <optional>

#include "export/decoder.hpp"
#include "model/file_io.hpp"
#include "model/pyramid.hpp"

namespace brakmoor {

// Compiles rooms 0 to MAX_ROOMS and appends them to the original game bytes.
// Returns the new file's bytes, or the error that stops the export: original
// bytes that are no binary load file (none read yet, too), an object line
// that would be taken for a room header, a line that does not fit the game's
// fields, or room data beyond ROOM_DATA_CAPACITY. Never throws.
ExportResult export_pyramid(const Pyramid& pyramid, const Bytes& original_xex);

// Writes a game file whole with write_file_safely, never over the original
// game file it was made from. Throws FileError.
void write_game_file(const std::filesystem::path& path, const Bytes& bytes,
                     const std::optional<FileIdentity>& original_file);

}  // namespace brakmoor

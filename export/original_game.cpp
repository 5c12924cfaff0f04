/*
 * Tests the original game's bytes before they are accepted and compares file identities before a
 * write. read_original_game passes what it read to original_game_from, which keeps the identity
 * beside the bytes for that later comparison.
 */
#include "export/original_game.hpp"

namespace brakmoor {

std::optional<std::string> original_game_problem(std::span<const std::uint8_t> bytes) {
  constexpr const char* kWhat = "an Atari binary load file, which begins with the bytes $FF $FF";
  if (bytes.empty()) return std::string("the original game file is empty, not ") + kWhat;
  // The size test comes first, so a one-byte file is refused without reading bytes[1].
  if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFF)
    return std::string("the original game file is not ") + kWhat;
  return std::nullopt;
}

OriginalGame original_game_from(FileContents contents, const std::string& name) {
  OriginalGame game{Bytes(contents.bytes.begin(), contents.bytes.end()), contents.identity};
  if (auto problem = original_game_problem(game.bytes)) throw FileError(name + ": " + *problem);
  return game;
}

OriginalGame read_original_game(const std::filesystem::path& path) {
  return original_game_from(read_file(path), "cannot use " + shown_path(path));
}

void refuse_writing_over_original(const std::optional<FileIdentity>& original_file,
                                  const std::optional<FileIdentity>& target, const std::string& shown_target) {
  // Both identities must be present to refuse; if either is missing, the function returns without
  // throwing.
  if (original_file && target && *original_file == *target)
    throw FileError("cannot write " + shown_target +
                    ": it is the original game file, which the export never replaces; choose another name");
}

}  // namespace brakmoor

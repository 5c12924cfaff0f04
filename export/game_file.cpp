#include "export/game_file.hpp"

#include <exception>
#include <string_view>

#include "export/original_game.hpp"
#include "export/room_script.hpp"
#include "model/file_io.hpp"

namespace brakmoor {

ExportResult export_pyramid(const Pyramid& pyramid, const Bytes& original_xex) {
  try {
    if (auto problem = original_game_problem(original_xex))
      return {{}, ExportError{-1, "", *problem}};
    // The cut into rooms takes every line containing "room" for a header, so
    // such an object line would shift every room after it.
    if (auto error = find_header_like_object_line(pyramid)) return {{}, std::move(error)};
    Decoder decoder(build_room_script(pyramid), original_xex);
    return decoder.Export();
  } catch (const std::exception& e) {
    return {{}, ExportError{-1, "", e.what()}};
  }
}

void write_game_file(const std::filesystem::path& path, const Bytes& bytes,
                     const std::optional<FileIdentity>& original_file) {
  refuse_writing_over_original(original_file, identity_of(path), shown_path(path));
  write_file_safely(path,
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace brakmoor

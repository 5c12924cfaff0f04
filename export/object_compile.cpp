#include "export/object_compile.hpp"

#include "export/room_script.hpp"

namespace brakmoor {

CompiledObject compile_object(LineCompiler& compiler, const RoomObject& object, Bytes& out) {
  CompiledObject result;
  const std::string line = format_object_as_string(object);
  if (looks_like_room_header(line)) {
    result.errors.push_back({line, header_like_line_error(0, line).reason});
    return result;
  }
  // The export cuts the script at line feeds, so a line feed inside an
  // object's text makes several script lines; they are compiled the same way.
  compiler.compile(line, out, [&result](const ScriptLine& piece) {
    if (piece.error) {
      result.errors.push_back({std::string(piece.text), piece.error->what()});
      return;
    }
    result.bytes += static_cast<std::uint32_t>(piece.bytes);
    if (piece.bytes == 0) return;
    switch (command_family(piece.keyword)) {
      case CommandFamily::item:
      case CommandFamily::door: ++result.items_and_doors; break;
      case CommandFamily::enemy:
        ++result.enemies;
        if (piece.keyword == "snake") result.snake = true;
        if (piece.keyword == "spider" || piece.keyword == "spider_f") result.spider = true;
        break;
      default: break;
    }
  });
  return result;
}

}  // namespace brakmoor

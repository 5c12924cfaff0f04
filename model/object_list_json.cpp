#include "model/object_list_json.hpp"

#include "model/pyramid_file.hpp"

namespace brakmoor {

namespace {

// The lists are read and written as the only room of a pyramid, so that the
// file's reader and writer are the only ones that know the objects' form.
constexpr std::int32_t HOLDER = 0;
constexpr std::string_view HOLDER_PLACE = "room 0, ";

}  // namespace

std::string format_object_list(std::span<const RoomObject> objects) {
  if (objects.empty()) return "[]";
  Pyramid holder;
  holder.set_room(HOLDER, ObjectList(objects.begin(), objects.end()));
  const std::string file = format_pyramid(holder);
  // The file is "{\n  \"0\": [\n    {...}\n  ]\n}": the list, indented two
  // spaces deeper than on its own. No line of it starts with less.
  const std::size_t first = file.find('[');
  const std::size_t last = file.rfind(']');
  const std::string_view list = std::string_view(file).substr(first, last - first + 1);
  std::string text;
  text.reserve(list.size());
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view line = list.substr(start, end - start);
    if (start > 0 && line.starts_with("  ")) line.remove_prefix(2);
    text += line;
    if (end < list.size()) text += '\n';
    start = end + 1;
  }
  return text;
}

ObjectList parse_object_list(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const bool single = first != std::string_view::npos && text[first] == '{';
  std::string holder = "{\"0\": ";
  holder += single ? "[" : "";
  holder += text;
  holder += single ? "]}" : "\n}";
  try {
    Pyramid pyramid = parse_pyramid(holder);
    const ObjectList* objects = pyramid.find(HOLDER);
    if (objects == nullptr || pyramid.size() != 1)
      throw PyramidFileError("the text is not a JSON list of objects");
    return std::move(*pyramid.find(HOLDER));
  } catch (const PyramidFileError& e) {
    std::string reason = e.what();
    if (reason.starts_with(HOLDER_PLACE)) reason.erase(0, HOLDER_PLACE.size());
    if (reason == "room 0: not a list of objects" ||
        reason.starts_with("the file is not valid JSON"))
      reason = "the text is not a JSON list of objects";
    throw PyramidFileError(reason);
  }
}

}  // namespace brakmoor

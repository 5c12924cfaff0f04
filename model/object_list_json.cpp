#include "model/object_list_json.hpp"

#include "model/pyramid_file.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

// The lists are read and written as the only room of a pyramid, so that the
// file's reader and writer are the only ones that know the objects' form.
constexpr std::int32_t HOLDER = 0;

PyramidFileError not_a_list() {
  return PyramidFileError(PyramidFileError::Refused::other,
                          translated("PyramidFile", "the text is not a JSON list of objects"));
}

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
    if (objects == nullptr || pyramid.size() != 1) throw not_a_list();
    return std::move(*pyramid.find(HOLDER));
  } catch (const PyramidFileError& e) {
    using Refused = PyramidFileError::Refused;
    // The holder is the reader's, not the user's: an object is named by its
    // place in the list alone, and a text that is no list says so.
    const bool in_holder = e.room() == HOLDER;
    if (e.refused() == Refused::not_json || (e.refused() == Refused::room_not_a_list && in_holder))
      throw not_a_list();
    if (e.refused() == Refused::object && in_holder)
      throw PyramidFileError(Refused::other,
                             fill_in(translated("PyramidFile", "object %1: %2"),
                                     {std::to_string(e.object_index() + 1), e.reason()}));
    throw;
  }
}

}  // namespace brakmoor

/*
 * Builds the window's title in two layers: window_title names the room and the tool, and
 * document_title puts the file's name before a finished title.
 */
#include "rules/title_rule.hpp"

#include "model/translation.hpp"

namespace brakmoor {

std::string window_title(int room, std::optional<std::string_view> tool, std::string_view subtype) {
  const std::string room_text = std::to_string(room);
  if (!tool) return fill_in(translated("Window", "%1 - Room %2 "), {EDITOR_NAME, room_text});
  if (subtype.empty())
    return fill_in(translated("Window", "%1 - Room %2 [Tool: %3]"),
                   {EDITOR_NAME, room_text, *tool});
  return fill_in(translated("Window", "%1 - Room %2 [Tool: %3 - %4]"),
                 {EDITOR_NAME, room_text, *tool, subtype});
}

std::string document_title(const std::string& title, const std::optional<std::string>& file_name,
                           bool modified) {
  // A change alone is enough to go on: without a file the untranslated result then begins
  // "Untitled* - ".
  if (!file_name && !modified) return title;
  const std::string name = file_name ? *file_name : translated("Window", "Untitled");
  return name + (modified ? "*" : "") + " - " + title;
}

}  // namespace brakmoor

#include "rules/title_rule.hpp"

namespace brakmoor {

std::string window_title(int room, std::optional<std::string_view> tool, std::string_view subtype) {
  std::string title(EDITOR_NAME);
  title += " - Room " + std::to_string(room) + " ";
  if (tool) {
    title += "[Tool: ";
    title += *tool;
    if (!subtype.empty()) {
      title += " - ";
      title += subtype;
    }
    title += "]";
  }
  return title;
}

std::string document_title(const std::string& title, const std::optional<std::string>& file_name,
                           bool modified) {
  if (!file_name && !modified) return title;
  std::string text = file_name ? *file_name : std::string("Untitled");
  if (modified) text += '*';
  return text + " - " + title;
}

}  // namespace brakmoor

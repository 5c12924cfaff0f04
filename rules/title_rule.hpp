#pragma once
// The main window's title: the room being edited and the active tool.

#include <optional>
#include <string>
#include <string_view>

namespace brakmoor {

// The title before any room is loaded.
inline constexpr std::string_view EDITOR_NAME = "Brakmoor Level Editor 1.0";

// "Brakmoor Level Editor 1.0 - Room {room} {tool_text}", where tool_text is
// "[Tool: {tool} - {subtype}]" while a tool is active ("[Tool: {tool}]" for
// one without a subtype, the Select pointer) and empty otherwise, so that the
// title then ends with a blank.
std::string window_title(int room, std::optional<std::string_view> tool, std::string_view subtype);

// The title with the pyramid's file before it: "{name}{*} - {title}", where
// name is the file's name ("Untitled" without a file) and * marks unsaved
// changes. With no file and no change the title is left as it is.
std::string document_title(const std::string& title, const std::optional<std::string>& file_name,
                           bool modified);

}  // namespace brakmoor

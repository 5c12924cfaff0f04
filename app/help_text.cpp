#include "app/help_text.hpp"

#include <cctype>
#include <string_view>
#include <vector>

#include "model/object_kinds.hpp"

namespace brakmoor {

namespace {

struct Section {
  std::string_view heading;
  std::vector<std::string> paragraphs;
};

// "WALL: Draws a rectangle of wall.", for each entry of the Tools menu in order.
std::vector<std::string> tool_paragraphs() {
  std::vector<std::string> paragraphs;
  for (const ToolEntry& entry : tool_menu()) {
    std::string paragraph;
    for (char c : entry.label)
      paragraph += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    paragraph += ": ";
    paragraph += entry.help;
    paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

const std::vector<Section>& sections() {
  static const std::vector<Section> all = [] {
    std::vector<Section> built = {
        {"WELCOME",
         {"Welcome to the Brakmoor Level Editor, a level editor for the Atari 800 game Brakmoor. "
          "With it you can build every room of the game anew, using the very drawing "
          "instructions the game itself draws its rooms with. The game's code stays untouched: "
          "only the room data is replaced.",
          "The tools draw rectangles and triangles of wall, space and fire, and place items, "
          "platforms, enemies and much more directly in the room."}},
        {"HOW TO USE",
         {"To start, pick a room in the pyramid diagram at the top right, pick a tool in the "
          "Tools menu and click in the room. Save your work in progress with "
          "\"File ▸ Save Pyramid\" and carry on later with \"File ▸ Load Pyramid\". To export "
          "a new XEX file, first import the original game's XEX file with "
          "\"File ▸ Import Original XEX File\". \"File ▸ Export XEX File\" then writes a new "
          "file under the name you enter, or overwrites an earlier export; take care not to "
          "overwrite your original game file. Only the XEX format is supported. The editor "
          "remembers the imported file for later sessions. To change some rooms of a game, open "
          "its XEX file with \"File ▸ Open Game File\": its rooms open as a new pyramid, and "
          "the file becomes the original that exports append to, so every room you leave alone "
          "stays as it was. To try your rooms in the game, set "
          "your emulator's command in \"Edit ▸ Preferences\" (for example "
          "\"atari800 -run {file}\"; with atari800 installed and no command set, that one is "
          "used) and press F5 (\"File ▸ Export and Run\"): the pyramid is "
          "exported to a play-test file of the editor's own and the emulator starts with it. "
          "The status bar "
          "shows how many bytes your rooms take of the 20256 bytes available for room data. "
          "The export refuses rooms the game cannot hold, such as an enemy in the lowest row "
          "or a door in the top row, and its message names the room and the line to fix. "
          "To change what you placed, choose \"Tools ▸ Select\": click an object to select "
          "it (click again to reach the ones beneath it), drag it to move it, drag its handles "
          "to resize it, or change its fields in the panel below the object list. "
          "\"Edit ▸ Undo\" takes back any step; \"Help ▸ Keyboard Shortcuts\" lists the keys."}},
        {"THE TOOLS", {}},  // one paragraph per entry of the Tools menu, from the kind table
        {"GUIDELINES",
         {"The game's logic is not changed, so a few rules apply when you design rooms:",
          "1. In the game, horizontal room changes always happen with the floor at "
          "y-coordinate 10. Other heights work, but a player who dies respawns at height 10 "
          "and not where they came in, so make rooms with other exit heights impossible to die "
          "in. A later version might patch this behaviour into the game.",
          "2. Vertical room changes always go through a ladder at x-coordinates 20-21. Other "
          "setups can respawn a dying player in free fall or in a soft-lock; experiment to see "
          "whether your setup works.",
          "3. The game keeps each enemy coordinate in half a byte, which gives 16 positions "
          "per axis. Vertically only the bottom 16 rows are allowed, so no enemy goes above "
          "coordinate 8. Horizontally the allowed positions are 3, 5, 7, 9, 11, 13, 17, 18, "
          "21, 23, 27, 29, 31, 33, 35 and 37. The editor snaps every enemy to the nearest "
          "allowed position.",
          "4. A room has 8 slots shared by items and doors, and more than 8 cause glitches. "
          "Enemies have 8 slots too, and too many enemies, or enemies close together, cause "
          "problems. A snake and a spider in the same room is a bad idea: the one room of the "
          "game that has both shows a glitched spider. The Problems panel (F8) and the "
          "outlines of the room selector warn about these, and about what the game cannot draw "
          "well: an object that reaches outside the room (the game may draw past the room's "
          "edge), and a room that copies itself, directly or through other rooms (\"room 11 "
          "copies room 12, which copies room 11\"), whose copies never end. When the pyramid "
          "no longer fits the game's 20256 bytes, every room from the first that does not fit "
          "is outlined in red.",
          "5. Use the tools economically. Carve space out of a wall rather than drawing the "
          "walls around the space, and never draw tile by tile, since one instruction draws a "
          "large block of wall, space or fire. The file size depends on the number of "
          "instructions, not on the number of tiles. The room data moves from its old address "
          "$B495 to $4000, where there is room for about four full pyramids; the byte count "
          "in the status bar shows how much of it you use.",
          "6. When in doubt, experiment. The program is small and simple and can be "
          "improved."}},
    };
    for (Section& section : built)
      if (section.heading == "THE TOOLS") section.paragraphs = tool_paragraphs();
    return built;
  }();
  return all;
}

std::string build_text() {
  constexpr std::string_view kParagraphBreak = "\n\n";
  constexpr std::string_view kSectionBreak = "\n\n---------------------------\n\n";
  std::string text;
  for (const Section& section : sections()) {
    if (!text.empty()) text += kSectionBreak;
    text += section.heading;
    text += '\n';
    for (std::size_t i = 0; i < section.paragraphs.size(); ++i) {
      if (i > 0) text += kParagraphBreak;
      text += section.paragraphs[i];
    }
  }
  text += '\n';
  return text;
}

// The help window's text: each section under its heading, each paragraph
// a paragraph, as HTML.
std::string build_html() {
  const auto escaped = [](std::string_view text) {
    std::string out;
    for (char c : text) {
      if (c == '&')
        out += "&amp;";
      else if (c == '<')
        out += "&lt;";
      else if (c == '>')
        out += "&gt;";
      else
        out += c;
    }
    return out;
  };
  std::string html;
  for (const Section& section : sections()) {
    html += "<h3>" + escaped(section.heading) + "</h3>\n";
    for (const std::string& paragraph : section.paragraphs)
      html += "<p>" + escaped(paragraph) + "</p>\n";
  }
  return html;
}

std::string build_shortcuts() {
  std::string text = "TOOLS\n";
  text += std::string(SELECT_TOOL_KEY) + ": " + std::string(SELECT_TOOL_LABEL) + "\n";
  for (const ToolEntry& entry : tool_menu())
    if (!entry.key.empty()) text += std::string(entry.key) + ": " + std::string(entry.label) + "\n";
  text +=
      "\nEDITING\n"
      "Ctrl+Z: Undo\n"
      "Ctrl+Y or Ctrl+Shift+Z: Redo\n"
      "Ctrl+X: Cut the selected objects\n"
      "Ctrl+C: Copy the selected objects\n"
      "Ctrl+V: Paste after the selected object\n"
      "Ctrl+D: Duplicate the selected objects\n"
      "Ctrl+A: Select every object of the room\n"
      "Delete: Delete the selected objects\n"
      "Arrow keys: Move the selected objects by one cell (Select, the room focused)\n"
      "Arrow keys with a drawing tool: Move the cell cursor in the room\n"
      "Space or Enter with a drawing tool: Press at the cell cursor; a second one releases a shape "
      "there\n"
      "Escape: Cancel a drag in progress, or drop the selection\n"
      "Right button: Cancel a drag in progress\n"
      "Shift+click or Ctrl+click: Add an object to the selection, or take it away\n"
      "Double-click or Enter on a list row: Edit the object's fields\n"
      "\nVIEW\n"
      "F8: Problems panel of the whole pyramid\n"
      "Ctrl+H: History of the steps, to go back or forward to one\n"
      "Double-click or Enter on a problem: Go to its room and object\n"
      "Ctrl+Shift+L: Show Other Levels Dimmed\n"
      "Ctrl+M: Pyramid Map\n"
      "F9: Show Side Panel\n"
      "Alt+Left, Alt+Right, Alt+Up, Alt+Down: Go to the room beside, above or below\n"
      "Arrow keys in the room selector: The same\n"
      "Tab or Shift+Tab: The focus to the room, palette, selector, list, buttons, Level View, "
      "fields\n"
      "Ctrl+wheel, Ctrl++ or Ctrl+-: Zoom the room in or out about the pointer\n"
      "Ctrl+0: Fit the room to the window again\n"
      "Wheel, Shift+wheel or a middle-button drag: Scroll a zoomed room\n"
      "\nFILES AND HELP\n"
      "Alt and a menu's underlined letter: Open the menu (Alt+F: File)\n"
      "Ctrl+N: New pyramid\n"
      "Ctrl+O: Load Pyramid\n"
      "Ctrl+S: Save Pyramid\n"
      "Ctrl+Shift+S: Save Pyramid As\n"
      "F5: Export and Run (play-test the pyramid in the emulator)\n"
      "Ctrl+Q: Quit\n"
      "F1: FAQ\n";
  return text;
}

}  // namespace

const std::string& faq_html() {
  static const std::string html = build_html();
  return html;
}

const std::string& faq_text() {
  static const std::string text = build_text();
  return text;
}

const std::string& keyboard_shortcuts_text() {
  static const std::string text = build_shortcuts();
  return text;
}

}  // namespace brakmoor

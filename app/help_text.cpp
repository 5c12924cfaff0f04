#include "app/help_text.hpp"

#include <string_view>
#include <vector>

namespace brakmoor {

namespace {

struct Section {
  std::string_view heading;
  std::vector<std::string_view> paragraphs;
};

const std::vector<Section>& sections() {
  static const std::vector<Section> all = {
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
        "\"File -> Save Pyramid\" and carry on later with \"File -> Load Pyramid\". To export "
        "a new XEX file, first import the original game's XEX file with "
        "\"File -> Import Original XEX File\". \"File -> Export XEX File\" then writes a new "
        "file under the name you enter, or overwrites an earlier export; take care not to "
        "overwrite your original game file. Only the XEX format is supported. The status bar "
        "shows how many bytes your rooms take of the 20256 bytes available for room data. "
        "The export refuses rooms the game cannot hold, such as an enemy in the lowest row "
        "or a door in the top row, and its message names the room and the line to fix."}},
      {"THE TOOLS",
       {"SPACE: Draws a rectangle of space, handy for carving rooms out of a wall. Every "
        "rectangle tool works the same way: press, drag and release.",
        "WALL: Draws a rectangle of wall.",
        "SPACE TRIANGLE: Draws a triangle of space.",
        "WALL TRIANGLE: Draws a triangle of wall. The cell you press is one end of the "
        "triangle's vertical side, and the horizontal side runs from that side's other end. "
        "This is the tool that gives rooms the pyramid look so typical of the game.",
        "BRICKS: Draws a horizontal line of small bricks.",
        "ITEMS: Places an item. The tile you click becomes the top-left tile of the item's "
        "2 x 2 sprite.",
        "ENEMIES: Places an enemy, just like an item. See the guidelines below for the "
        "coordinates an enemy can take.",
        "DOORS: Places a door of the chosen colour. The tile you click is the top of the "
        "door, and the game also puts a wall tile above it, so a door cannot go in the top "
        "row.",
        "ROPE: Draws a rope of any length.",
        "TUBE: Works just like the rope.",
        "CHAIN: Places a chain, 1 x 4 tiles.",
        "LADDER: Draws a ladder of the length you drag.",
        "PLATFORM: Draws a disappearing horizontal platform of any length.",
        "TREADMILL: Draws a treadmill of the length you drag, moving left or right.",
        "FIRE: Draws a rectangle of fire with flames along its top.",
        "COPY: A special command that reuses the drawing of another room to save ROM space. "
        "Only the room's structure is copied: items, doors and enemies are not. Later "
        "changes to the copied room show up in this room too.",
        "MIRRORED COPY: Like COPY, with the copied room flipped horizontally.",
        "LEVEL: A modifier. The objects that follow it in the room appear only from the "
        "chosen level on. Use the \"Level View\" chooser at the bottom right to pick the "
        "level you see."}},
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
        "game that has both shows a glitched spider.",
        "5. Use the tools economically. Carve space out of a wall rather than drawing the "
        "walls around the space, and never draw tile by tile, since one instruction draws a "
        "large block of wall, space or fire. The file size depends on the number of "
        "instructions, not on the number of tiles. The room data moves from its old address "
        "$B495 to $4000, where there is room for about four full pyramids; the byte count "
        "in the status bar shows how much of it you use.",
        "6. When in doubt, experiment. The program is small and simple and can be "
        "improved."}},
  };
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

}  // namespace

const std::string& faq_text() {
  static const std::string text = build_text();
  return text;
}

}  // namespace brakmoor

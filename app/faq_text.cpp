/*
 * Holds a complete help text as one constant and hands out a view of it. Nothing is assembled or
 * allocated at run time: the characters are part of the program, and a call just returns their
 * address and length. The sections are told apart by capital headings and dashed lines within the
 * text itself, so its layout is exactly what is typed here.
 */
#include "app/faq_text.hpp"

namespace brakmoor {

// The view points at a string literal, which lives as long as the program, so callers may keep it
// without copying. Take its length from size() instead of searching for an end.
std::string_view faq_text() {
  // In this raw literal quotes and line breaks stand for themselves, and a backslash would be an
  // ordinary character. The text starts at WELCOME with no line break before it and ends at the
  // full stop after "improved", with none after it. A closing bracket directly followed by a
  // double quote would end the literal early, so wording such as a quoted phrase that ends in a
  // bracket needs a delimiter of its own, for example R"x( at the start and )x" at the end. Each
  // paragraph is a single long source line, because a break typed within it would show as a break
  // in the help; the wrapping is left to whatever displays it. Indenting the lines would likewise
  // put the spaces into the text.
  static constexpr std::string_view text = R"(WELCOME

This is a level editor for the Atari 800 game Brakmoor. With it you can rebuild every room of the game anew, using the same drawing instructions that the game itself uses. The game's code stays untouched; only the room data is replaced.

The tools draw rectangles and triangles of wall, space and fire, and place items, platforms, enemies and the like directly in the room.

---------------------------

HOW TO USE

To start, pick a room in the pyramid diagram at the top right, pick a tool in the Tools menu and click in the room. Save your work in progress with "File -> Save Pyramid" and resume it later with "File -> Load Pyramid". To export a new XEX file you first need the original game's XEX file: import it with "File -> Import Original XEX File". "File -> Export XEX File" then writes a new file under a name you enter, or overwrites an earlier export. Take care not to overwrite the original game file. Only the XEX format is supported.

---------------------------

THE TOOLS

SPACE: Draws a rectangle of space, useful for carving inside a wall. Every rectangle tool works by pressing the mouse button, dragging and releasing.

WALL: Draws a rectangle of wall.

SPACE TRIANGLE: Draws a triangle of space.

WALL TRIANGLE: Draws a triangle of wall. The pressed cell is one end of the triangle's vertical side, and the horizontal side runs from that side's other end. This tool gives rooms the pyramid look typical of the game.

BRICKS: Draws a horizontal line of small bricks.

ITEMS: Places an item. The clicked tile becomes the top-left tile of its 2 x 2 sprite.

ENEMIES: Places an enemy in the same way as an item. See the guidelines below for the coordinates an enemy may take.

DOORS: Places a door of the chosen colour. The clicked tile is the top of the door, and the game also puts a wall tile above it.

ROPE: Draws a rope of any length.

TUBE: Works like the rope.

CHAIN: Places a chain 1 x 4 tiles in size.

LADDER: Draws a ladder of the chosen length.

PLATFORM: Draws a disappearing horizontal platform of any length.

TREADMILL: Draws a treadmill of the chosen length, moving left or right.

FIRE: Draws a rectangle of fire with flames along its top.

COPY: A special command that reuses the drawing of another room to save ROM space. Only the room's structure is copied; items, doors and enemies are not. Later changes to the copied room show in this room too.

MIRRORED COPY: Like COPY, with the copied room flipped horizontally.

LEVEL: A modifier. The objects that follow it in the room appear only from the chosen level on. The "Level View" chooser at the bottom right picks the level that is shown.

---------------------------

GUIDELINES

Because the game's logic is not changed, some rules apply when you design rooms.

1. In the game, horizontal room changes always happen with the floor at y-coordinate 10. Other heights work, but a player who dies respawns at height 10 and not where they entered. Make rooms with other exit heights impossible to die in. A later version might patch this behaviour into the game.

2. Vertical room changes always go through a ladder at x-coordinates 20-21. Other setups can respawn a dying player in free fall or in a soft-lock; experiment to see whether a setup works.

3. The game stores each enemy coordinate in half a byte, which gives 16 positions per axis. Vertically only the bottom 16 rows are allowed, so no enemy goes above coordinate 8. Horizontally the allowed positions are 3, 5, 7, 9, 11, 13, 17, 18, 21, 23, 27, 29, 31, 33, 35 and 37. The editor snaps every enemy to the nearest allowed position.

4. A room has 8 slots shared by items and doors; more than 8 cause glitches. Enemies also have 8 slots, and too many enemies, or enemies close together, cause problems. A snake and a spider in the same room is a bad idea: the one room of the game that has both shows a glitched spider.

5. Use the tools economically. Carve space out of a wall rather than drawing the walls around the space, and never draw tile by tile: one instruction draws a large block of wall, space or fire. The file size depends on the number of instructions, not on the number of tiles. The room data is moved from its old address $B495 to $4000, where there is room for about four full pyramids.

6. When in doubt, experiment. The program is small and simple and can be improved.)";
  // Copies just the pointer and the length, not the text; `text` is static, and its characters
  // outlast the call.
  return text;
}

}  // namespace brakmoor

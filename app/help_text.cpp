/*
 * Makes the help in two forms, plain text and HTML, and the list of keyboard shortcuts. Both forms
 * of the help walk the same sections, so a change to the content reaches them together, and they
 * differ just in how they mark headings and paragraphs. The paragraphs about the tools and the
 * lines for their keys are made from the tool menu's own table. The shortcut list grows line by
 * line in one string, with the caller's function naming the keys. No text is kept between calls.
 */
#include "app/help_text.hpp"

#include <array>
#include <vector>

#include "model/object_kinds.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

struct Section {
  std::string heading;
  std::vector<std::string> paragraphs;
};

// A name in capitals, as the help text heads a tool's paragraph with it:
// the letters of ASCII and those of Latin-1 ("TÜREN"), which the names of
// the tools in the catalogues use; other characters stay as they are.
std::string in_capitals(std::string_view name) {
  std::string capitals(name);
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    // Plain char may be signed, and then the byte 0xC3 would be negative and match none of the
    // comparisons below.
    const auto byte = static_cast<unsigned char>(capitals[i]);
    if (byte >= 'a' && byte <= 'z') {
      capitals[i] = static_cast<char>(byte - 'a' + 'A');
    } else if (byte == 0xC3 && i + 1 < capitals.size()) {
      // U+00E0 to U+00FE, but for the division sign, are the small letters
      // of U+00C0 to U+00DE: the same second byte less 0x20.
      const auto next = static_cast<unsigned char>(capitals[i + 1]);
      // "ü" is C3 BC, and BC less 20 gives 9C, so it becomes C3 9C, "Ü". B7 is the division sign,
      // which has no capital. BF is "ÿ", whose capital lies outside Latin-1, and 9F is "ß"; both
      // fall outside the range and stay.
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
        capitals[i + 1] = static_cast<char>(next - 0x20);
      // Steps over the second byte of the pair, changed or not. Other characters beyond ASCII need
      // no such step, since none of their bytes in UTF-8 is 0xC3 or a letter from a to z.
      ++i;
    }
  }
  return capitals;
}

// "WALL: Draws a rectangle of wall.", for each entry of the Tools menu in order.
std::vector<std::string> tool_paragraphs() {
  //: A tool's name in capitals and what it does, or a key and the tool it chooses.
  const std::string pattern = translated("Help", "%1: %2");
  // One paragraph per entry, also for an entry that opens a cascade: its own label and help are
  // used, and its choices are not listed. An entry added to the tool menu thus gets its paragraph
  // with no change here.
  std::vector<std::string> paragraphs;
  for (const ToolEntry& entry : tool_menu())
    paragraphs.push_back(fill_in(
        pattern, {in_capitals(shown_kinds_text(entry.label)), shown_kinds_text(entry.help)}));
  return paragraphs;
}

// The order here is the order of the help. Three sections are written out, and THE TOOLS is made
// from the tool menu. The figures in the text, such as the 20256 bytes, the 8 slots and the
// allowed enemy positions, are typed into the strings and not taken from constants, so whoever
// changes such a limit must change the words too, and with them the translations.
std::vector<Section> sections() {
  return {
      {translated("Help", "WELCOME"),
       {translated(
            "Help",
            "Welcome to the Brakmoor Level Editor, a level editor for the Atari 800 game Brakmoor. "
            "With it you can build every room of the game anew, using the very drawing "
            "instructions the game itself draws its rooms with. The game's code stays untouched: "
            "only the room data is replaced."),
        translated(
            "Help",
            "The tools draw rectangles and triangles of wall, space and fire, and place items, "
            "platforms, enemies and much more directly in the room.")}},
      {translated("Help", "HOW TO USE"),
       {translated(
           "Help",
           "To start, pick a room in the pyramid diagram at the top right, pick a tool in the "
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
           "\"Edit ▸ Undo\" takes back any step; \"Help ▸ Keyboard Shortcuts\" lists the keys.")}},
      {translated("Help", "THE TOOLS"), tool_paragraphs()},
      {translated("Help", "GUIDELINES"),
       {translated("Help",
                   "The game's logic is not changed, so a few rules apply when you design rooms:"),
        translated(
            "Help",
            "1. In the game, horizontal room changes always happen with the floor at "
            "y-coordinate 10. Other heights work, but a player who dies respawns at height 10 "
            "and not where they came in, so make rooms with other exit heights impossible to die "
            "in. A later version might patch this behaviour into the game."),
        translated(
            "Help",
            "2. Vertical room changes always go through a ladder at x-coordinates 20-21. Other "
            "setups can respawn a dying player in free fall or in a soft-lock; experiment to see "
            "whether your setup works."),
        translated(
            "Help",
            "3. The game keeps each enemy coordinate in half a byte, which gives 16 positions "
            "per axis. Vertically only the bottom 16 rows are allowed, so no enemy goes above "
            "coordinate 8. Horizontally the allowed positions are 3, 5, 7, 9, 11, 13, 17, 18, "
            "21, 23, 27, 29, 31, 33, 35 and 37. The editor snaps every enemy to the nearest "
            "allowed position."),
        translated(
            "Help",
            "4. A room has 8 slots shared by items and doors, and more than 8 cause glitches. "
            "Enemies have 8 slots too, and too many enemies, or enemies close together, cause "
            "problems. A snake and a spider in the same room is a bad idea: the one room of the "
            "game that has both shows a glitched spider. The Problems panel (F8) and the "
            "outlines of the room selector warn about these, and about what the game cannot draw "
            "well: an object that reaches outside the room (the game may draw past the room's "
            "edge), and a room that copies itself, directly or through other rooms (\"room 11 "
            "copies room 12, which copies room 11\"), whose copies never end. When the pyramid "
            "no longer fits the game's 20256 bytes, every room from the first that does not fit "
            "is outlined in red."),
        translated(
            "Help",
            "5. Use the tools economically. Carve space out of a wall rather than drawing the "
            "walls around the space, and never draw tile by tile, since one instruction draws a "
            "large block of wall, space or fire. The file size depends on the number of "
            "instructions, not on the number of tiles. The room data moves from its old address "
            "$B495 to $4000, where there is room for about four full pyramids; the byte count "
            "in the status bar shows how much of it you use."),
        translated("Help",
                   "6. When in doubt, experiment. The program is small and simple and can be "
                   "improved.")}},
  };
}

// Breaks go in front of an item and not behind it, so the text neither opens nor closes with one.
// Two sections of one paragraph each, A with a and B with b, come out as A, newline, a, the
// section break, B, newline, b and a last newline.
std::string build_text() {
  constexpr std::string_view kParagraphBreak = "\n\n";
  constexpr std::string_view kSectionBreak = "\n\n---------------------------\n\n";
  std::string text;
  // The list is a temporary, which the range-based for keeps alive until the loop ends; references
  // into it must not be used after that.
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
  // One pass over the source text, so the ampersand of an entity just written is not escaped
  // again: "a < b" gives "a &lt; b". Quotes are left alone, since the text goes between tags and
  // not into an attribute. The bytes of characters beyond ASCII match none of the three and pass
  // through unchanged.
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
    // The heading is escaped before the tags go around it, as the paragraphs are; escaping the
    // finished line would turn the tags into visible text.
    html += "<h3>" + escaped(section.heading) + "</h3>\n";
    for (const std::string& paragraph : section.paragraphs)
      html += "<p>" + escaped(paragraph) + "</p>\n";
  }
  return html;
}

// The lines of Help > Keyboard Shortcuts: each is translated whole, with %1
// and on for the keys the desktop names; keys it names otherwise than the
// English text does ("Del" for Delete, "Esc" for Escape), and the mouse's
// buttons and wheel, are words of the line itself.
class ShortcutList {
 public:
  explicit ShortcutList(KeyNamer name_keys) : name_keys_(name_keys) {}

  // A null function is allowed, as the header's default argument gives one: the keys then stay as
  // written in English, "Ctrl+Z" for example.
  std::string named(std::string_view keys) const {
    return name_keys_ != nullptr ? name_keys_(keys) : std::string(keys);
  }
  // Each line ends with its own newline, so one more newline before a later heading makes one
  // blank line between groups; the first heading gets none.
  void heading(const std::string& heading) {
    if (!text_.empty()) text_ += '\n';
    text_ += heading + '\n';
  }
  void line(const std::string& pattern, std::initializer_list<std::string_view> keys = {}) {
    // Room for four keys, the most a line below uses; a fifth makes at() throw std::out_of_range
    // instead of writing past the array. Slots without a key stay empty, so a pattern must not
    // have a mark for them.
    std::array<std::string, 4> names;
    std::size_t at = 0;
    for (std::string_view one : keys) names.at(at++) = named(one);
    add(fill_in(pattern, {names[0], names[1], names[2], names[3]}));
  }
  // Takes a line already filled in. The tool lines come this way, because their second mark is a
  // tool's name and must not go through the key namer.
  void add(const std::string& line) { text_ += line + '\n'; }
  const std::string& text() const { return text_; }

 private:
  KeyNamer name_keys_;
  std::string text_;
};

// The order of the calls is the order of the text, and a line belongs to the last heading before
// it. Keys other than the tools' are written here by hand, while create_menubar() sets the menu's
// shortcuts, so a key changed there must be changed here as well.
std::string build_shortcuts(KeyNamer name_keys) {
  ShortcutList list(name_keys);
  list.heading(translated("Help", "TOOLS"));
  const std::string tool_line = translated("Help", "%1: %2");
  const auto tool = [&](std::string_view key, std::string_view label) {
    list.add(fill_in(tool_line, {list.named(key), shown_kinds_text(label)}));
  };
  // Select does not come from the loop over the tool menu but from its own constants, and stands
  // first, as in the Tools menu.
  tool(SELECT_TOOL_KEY, SELECT_TOOL_LABEL);
  // An entry without a key is left out, as its line would have nothing before the colon.
  for (const ToolEntry& entry : tool_menu())
    if (!entry.key.empty()) tool(entry.key, entry.label);

  list.heading(translated("Help", "EDITING"));
  list.line(translated("Help", "%1: Undo"), {"Ctrl+Z"});
  list.line(translated("Help", "%1 or %2: Redo"), {"Ctrl+Y", "Ctrl+Shift+Z"});
  list.line(translated("Help", "%1: Cut the selected objects"), {"Ctrl+X"});
  list.line(translated("Help", "%1: Copy the selected objects"), {"Ctrl+C"});
  list.line(translated("Help", "%1: Paste after the selected object"), {"Ctrl+V"});
  list.line(translated("Help", "%1: Duplicate the selected objects"), {"Ctrl+D"});
  list.line(translated("Help", "%1: Select every object of the room"), {"Ctrl+A"});
  list.line(translated("Help", "Delete: Delete the selected objects"));
  list.line(translated(
      "Help", "Arrow keys: Move the selected objects by one cell (Select, the room focused)"));
  list.line(translated("Help", "Arrow keys with a drawing tool: Move the cell cursor in the room"));
  list.line(translated("Help",
                       "%1 or %2 with a drawing tool: Press at the cell cursor; a second one "
                       "releases a shape there"),
            {"Space", "Enter"});
  list.line(translated("Help", "Escape: Cancel a drag in progress, or drop the selection"));
  list.line(translated("Help", "Right button: Cancel a drag in progress"));
  list.line(translated(
      "Help", "Shift+click or Ctrl+click: Add an object to the selection, or take it away"));
  list.line(translated("Help", "Double-click or %1 on a list row: Edit the object's fields"),
            {"Enter"});

  list.heading(translated("Help", "VIEW"));
  list.line(translated("Help", "%1: Problems panel of the whole pyramid"), {"F8"});
  list.line(translated("Help", "%1: History of the steps, to go back or forward to one"),
            {"Ctrl+H"});
  list.line(translated("Help", "Double-click or %1 on a problem: Go to its room and object"),
            {"Enter"});
  list.line(translated("Help", "%1: Show Other Levels Dimmed"), {"Ctrl+Shift+L"});
  list.line(translated("Help", "%1: Pyramid Map"), {"Ctrl+M"});
  list.line(translated("Help", "%1: Show Side Panel"), {"F9"});
  list.line(translated("Help", "%1, %2, %3, %4: Go to the room beside, above or below"),
            {"Alt+Left", "Alt+Right", "Alt+Up", "Alt+Down"});
  list.line(translated("Help", "Arrow keys in the room selector: The same"));
  list.line(translated("Help",
                       "%1 or %2: The focus to the room, palette, selector, list, buttons, Level "
                       "View, fields"),
            {"Tab", "Shift+Tab"});
  // In "Ctrl++" the first plus joins and the second is the key itself, so a namer must not simply
  // split the text at each plus.
  list.line(translated("Help", "Ctrl+wheel, %1 or %2: Zoom the room in or out about the pointer"),
            {"Ctrl++", "Ctrl+-"});
  list.line(translated("Help", "%1: Fit the room to the window again"), {"Ctrl+0"});
  list.line(translated("Help", "Wheel, Shift+wheel or a middle-button drag: Scroll a zoomed room"));

  list.heading(translated("Help", "FILES AND HELP"));
  // The menu's letter differs between languages: the line names it itself.
  list.line(translated("Help", "Alt and a menu's underlined letter: Open the menu (Alt+F: File)"));
  list.line(translated("Help", "%1: New pyramid"), {"Ctrl+N"});
  list.line(translated("Help", "%1: Load Pyramid"), {"Ctrl+O"});
  list.line(translated("Help", "%1: Save Pyramid"), {"Ctrl+S"});
  list.line(translated("Help", "%1: Save Pyramid As"), {"Ctrl+Shift+S"});
  list.line(translated("Help", "%1: Export and Run (play-test the pyramid in the emulator)"),
            {"F5"});
  list.line(translated("Help", "%1: Quit"), {"Ctrl+Q"});
  list.line(translated("Help", "%1: FAQ"), {"F1"});
  // The text is copied out, since text() refers into the list, which ends with this function.
  return list.text();
}

}  // namespace

std::string faq_html() { return build_html(); }

std::string faq_text() { return build_text(); }

std::string keyboard_shortcuts_text(KeyNamer name_keys) { return build_shortcuts(name_keys); }

}  // namespace brakmoor

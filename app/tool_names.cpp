/*
 * Keeps a fixed table of English words marked for Qt's translation extraction, and looks words up
 * in the installed translators at run time. The two halves meet only through the context string
 * and the exact English text. The lookup does not consult the table, so an unlisted word still
 * goes to Qt and comes back unchanged if no translator knows it.
 */
#include "app/tool_names.hpp"

#include <QCoreApplication>
#include <string>

namespace brakmoor {

namespace {

// Must equal the first argument of each macro below, which is spelt out because the extraction
// tool needs a literal there; if they differ, lookups miss and the English shows.
constexpr const char* TOOL_NAMES_CONTEXT = "ToolNames";
// The macro leaves just the English literal in the array, so nothing is translated at start-up.
constexpr const char* TOOL_NAMES[] = {
    QT_TRANSLATE_NOOP("ToolNames", "Select"),
    QT_TRANSLATE_NOOP("ToolNames", "Space"),
    QT_TRANSLATE_NOOP("ToolNames", "Wall"),
    QT_TRANSLATE_NOOP("ToolNames", "Space triangle"),
    QT_TRANSLATE_NOOP("ToolNames", "Wall triangle"),
    QT_TRANSLATE_NOOP("ToolNames", "Bricks"),
    QT_TRANSLATE_NOOP("ToolNames", "Items"),
    QT_TRANSLATE_NOOP("ToolNames", "Amulet"),
    QT_TRANSLATE_NOOP("ToolNames", "Blue Key"),
    QT_TRANSLATE_NOOP("ToolNames", "Red Key"),
    QT_TRANSLATE_NOOP("ToolNames", "White Key"),
    QT_TRANSLATE_NOOP("ToolNames", "Shield"),
    QT_TRANSLATE_NOOP("ToolNames", "Sword"),
    QT_TRANSLATE_NOOP("ToolNames", "Torch"),
    QT_TRANSLATE_NOOP("ToolNames", "Enemies"),
    QT_TRANSLATE_NOOP("ToolNames", "Skull"),
    QT_TRANSLATE_NOOP("ToolNames", "Bouncing Skull"),
    QT_TRANSLATE_NOOP("ToolNames", "Spider"),
    QT_TRANSLATE_NOOP("ToolNames", "Snake"),
    QT_TRANSLATE_NOOP("ToolNames", "Fast Skull"),
    QT_TRANSLATE_NOOP("ToolNames", "Fast Bouncing Skull"),
    QT_TRANSLATE_NOOP("ToolNames", "Fast Spider"),
    QT_TRANSLATE_NOOP("ToolNames", "Doors"),
    QT_TRANSLATE_NOOP("ToolNames", "Red Door"),
    QT_TRANSLATE_NOOP("ToolNames", "Blue Door"),
    QT_TRANSLATE_NOOP("ToolNames", "White Door"),
    QT_TRANSLATE_NOOP("ToolNames", "Rope"),
    QT_TRANSLATE_NOOP("ToolNames", "Tube"),
    QT_TRANSLATE_NOOP("ToolNames", "Chain"),
    QT_TRANSLATE_NOOP("ToolNames", "Ladder"),
    QT_TRANSLATE_NOOP("ToolNames", "Platform"),
    QT_TRANSLATE_NOOP("ToolNames", "Treadmill"),
    QT_TRANSLATE_NOOP("ToolNames", "Left"),
    QT_TRANSLATE_NOOP("ToolNames", "Right"),
    QT_TRANSLATE_NOOP("ToolNames", "Treadmill Left"),
    QT_TRANSLATE_NOOP("ToolNames", "Treadmill Right"),
    QT_TRANSLATE_NOOP("ToolNames", "Fire"),
    QT_TRANSLATE_NOOP("ToolNames", "Copy"),
    QT_TRANSLATE_NOOP("ToolNames", "Mirrored Copy"),
    QT_TRANSLATE_NOOP("ToolNames", "Level"),
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and its length follows the
// table.
std::span<const char* const> translatable_tool_names() { return TOOL_NAMES; }

QString translated_tool_name(std::string_view english) {
  // A string_view need not end in a null character, which translate relies on, so the text is
  // copied; the temporary outlives the call.
  return QCoreApplication::translate(TOOL_NAMES_CONTEXT, std::string(english).c_str());
}

}  // namespace brakmoor

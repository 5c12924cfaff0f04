#pragma once
// The tool palette: a strip of buttons, one for each tool, with the tool's
// own object as its picture, and one for each of the Tools menu's commands
// that insert a copy of a room, a mirrored copy or a level marker. The
// buttons share their actions with the Tools menu, so that choosing a tool
// in either presses it in both and a command's button is its menu entry. It docks on any
// side of the window or floats; the arrow keys move between its buttons and
// Space presses one.

#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>
#include <string_view>

#include "ui/tool.hpp"

namespace brakmoor {

// The picture of a tool's button, at 1x and 2x the screen's pixels: the
// tool's object in the game's tiles, or for the Select pointer an arrow.
QIcon tool_icon(const Tool& tool);
// The picture of a command's button ("copy", "copy_m" or "level"), drawn
// with the game's wall tiles, at 1x and 2x.
QIcon command_icon(std::string_view command);

class ToolPalette : public QToolBar {
  Q_DECLARE_TR_FUNCTIONS(ToolPalette)

 public:
  explicit ToolPalette(QWidget* parent);
  // Adds the button of a tool's or a command's action.
  void add_button(QAction* action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brakmoor

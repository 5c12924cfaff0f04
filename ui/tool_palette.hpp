#pragma once
// The tool palette: a strip of buttons, one for each tool, with the tool's
// own object as its picture. The buttons share their actions with the Tools
// menu, so that choosing a tool in either presses it in both. It docks on any
// side of the window or floats; the arrow keys move between its buttons and
// Space presses one.

#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>

#include "ui/tool.hpp"

namespace brakmoor {

// The picture of a tool's button, at 1x and 2x the screen's pixels: the
// tool's object in the game's tiles, or for the Select pointer an arrow.
QIcon tool_icon(const Tool& tool);

class ToolPalette : public QToolBar {
  Q_DECLARE_TR_FUNCTIONS(ToolPalette)

 public:
  explicit ToolPalette(QWidget* parent);
  // Adds the button of a tool's action.
  void add_tool(QAction* action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brakmoor

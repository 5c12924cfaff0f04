#pragma once
// The tools that make objects of one kind: the shape tools, which span their
// object by a drag, and the click tools, which place it by a press. Both
// refuse a press where the kind's object cannot go, say why in the status
// bar and show the refusal in the pointer's shape beforehand. By keyboard,
// the arrows move a cell cursor and Space or Enter presses at it (and, for a
// shape being drawn, releases there), as the mouse would at the cell's centre.

#include "ui/tool.hpp"

namespace brakmoor {

class DrawingTool : public Tool {
 public:
  // `name` and the pair's subtype are the kind table's own texts.
  DrawingTool(ToolHost& host, ToolPair pair, std::string_view name);

  std::string_view name() const override { return name_; }
  TitleName title_name() const override;
  std::optional<ToolPair> pair() const override { return pair_; }
  void activate() override;
  void press(QPoint position, bool extend) override;
  bool key(int key, Qt::KeyboardModifiers modifiers) override;
  Qt::CursorShape cursor_at(QPoint position) const override;

 protected:
  // Space or Enter at the cell under the cursor (a pixel at its centre).
  virtual void act_at(QPoint position) { press(position, false); }
  // The cursor moved to the pixel while no button is held.
  virtual void cursor_moved(QPoint) {}
  // A press at a cell the kind accepts.
  virtual void accepted(PressOutcome outcome) = 0;
  // The object's own tiles, half transparent, where it would go; none when it
  // would follow a level marker the view does not show.
  void show_faded(const RoomObject& object);
  const ToolPair pair_;

 private:
  const std::string_view name_;
};

// Drag a shape: the press keeps the start cell, each motion shows the object
// where the release would put it under a dashed outline, and the release
// puts it into the room.
class ShapeTool final : public DrawingTool {
 public:
  using DrawingTool::DrawingTool;
  void move(QPoint position) override;
  void release(QPoint position) override;
  bool cancel() override;
  bool gesture_pending() const override { return start_.has_value(); }
  // "Wall", and while drawing the shape's size: "Wall: 12 × 4".
  QString status_text() const override;

 private:
  void accepted(PressOutcome outcome) override;
  // The second Space or Enter releases where the first pressed, or beyond.
  void act_at(QPoint position) override;
  void cursor_moved(QPoint position) override { move(position); }
  void show_preview(QPoint position);

  std::optional<Cell> start_;  // the press cell of the drag in progress
  Cell end_;                   // the cell under the pointer during the drag
};

// Place by a click: the press puts the object into the room at once. Before
// it, the object shows faded under the pointer (or the keyboard's cursor)
// where the press would put it, an enemy at its snapped column.
class PlaceTool final : public DrawingTool {
 public:
  using DrawingTool::DrawingTool;
  void hover(QPoint position) override;
  void leave() override;
  void move(QPoint) override {}
  void release(QPoint) override {}
  bool cancel() override { return false; }
  bool gesture_pending() const override { return false; }

 private:
  void accepted(PressOutcome outcome) override;
  void cursor_moved(QPoint position) override { hover(position); }
};

}  // namespace brakmoor

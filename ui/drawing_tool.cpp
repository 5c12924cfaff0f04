/*
 * Turns presses, moves and keys into room objects of one kind and subtype. A press is judged by
 * `press_outcome`: a refusal ends in the status bar, anything else goes to `accepted`, where a
 * shape tool begins a drag and a place tool inserts its object at once. Arrow keys move the host's
 * cell cursor and pass on the centre of its cell as a pixel position, so keyboard and pointer
 * share the same paths. Previews are drawn in the view and change no room; objects reach the room
 * through `host_.insert`.
 */
#include "ui/drawing_tool.hpp"

#include <algorithm>
#include <span>

#include "model/constants.hpp"

#include "rules/hit_test.hpp"
#include "rules/room_edits.hpp"
#include "ui/room_view.hpp"

namespace brakmoor {

DrawingTool::DrawingTool(ToolHost& host, ToolPair pair, std::string_view name)
    : Tool(host), pair_(pair), name_(name) {}

TitleName DrawingTool::title_name() const { return {kind_row(pair_.kind).type, pair_.subtype}; }

void DrawingTool::press(QPoint position, bool) {
  PressOutcome outcome = press_outcome(pair_, host_.view.cell_at(position));
  if (outcome.kind == PressOutcome::ignore) {
    // Said in the status bar, so that a refused click is not a silent one.
    if (!outcome.refusal.empty())
      host_.say(QString::fromStdString(shown_kinds_text(outcome.refusal)));
    return;
  }
  host_.say(QString());
  accepted(std::move(outcome));
}

void DrawingTool::activate() {
  host_.view.clear_preview();
  host_.view.show_cell_outline(host_.cursor);
}

bool DrawingTool::key(int key, Qt::KeyboardModifiers modifiers) {
  // The keypad flag is let through because keypad keys carry it; with Shift, Ctrl or Alt held the
  // key is left unhandled.
  if (modifiers & ~Qt::KeypadModifier) return false;
  int columns = 0, rows = 0;
  switch (key) {
    case Qt::Key_Left:
      columns = -1;
      break;
    case Qt::Key_Right:
      columns = 1;
      break;
    case Qt::Key_Up:
      rows = -1;
      break;
    case Qt::Key_Down:
      rows = 1;
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      break;
    default:
      return false;
  }
  RoomView& view = host_.view;
  std::optional<Cell>& cursor = host_.cursor;
  const bool acts = columns == 0 && rows == 0;
  if (!cursor) {
    // The cursor starts in the middle of the room; Space or Enter first only shows it.
    cursor = Cell{GRID_WIDTH / 2, GRID_HEIGHT / 2};
    if (acts) {
      view.show_cell_outline(cursor);
      return true;
    }
  }
  // An arrow that finds no cursor moves on from the middle at once, so the first Right gives
  // column GRID_WIDTH / 2 + 1. At an edge the cursor stays put and the key still counts as
  // handled.
  if (!acts)
    cursor = Cell{std::clamp(cursor->column + columns, 0, GRID_WIDTH - 1),
                  std::clamp(cursor->row + rows, 0, GRID_HEIGHT - 1)};
  view.show_cell_outline(cursor);
  const QPoint centre = view.pixel_of(cursor->column + 0.5, cursor->row + 0.5).toPoint();
  if (acts) {
    act_at(centre);
    view.show_cell_outline(cursor);
  } else {
    cursor_moved(centre);
  }
  return true;
}

Qt::CursorShape DrawingTool::cursor_at(QPoint position) const {
  // The pointer shows where a press would do nothing.
  const std::optional<Cell> cell = host_.view.cell_at(position);
  if (cell && press_outcome(pair_, cell).kind == PressOutcome::ignore) return Qt::ForbiddenCursor;
  return Qt::ArrowCursor;
}

// Previews the object only if the level at the place it would be inserted is one the view shows
// now.
void DrawingTool::show_faded(const RoomObject& object) {
  const Document& document = host_.document;
  if (level_at(document.pyramid().objects(document.current_room()), insertion_index(document)) <=
      host_.view.options().view_level)
    host_.view.add_preview_objects(std::span(&object, 1));
}

void ShapeTool::accepted(PressOutcome outcome) {
  start_ = outcome.cell;
  end_ = outcome.cell;
}

QString ShapeTool::status_text() const {
  return start_ ? shown_name_with_size(release_object(pair_, *start_, end_)) : shown_name();
}

void ShapeTool::move(QPoint position) {
  if (!start_) return;
  // The room under the preview stays as it is; only the preview is drawn anew.
  host_.view.clear_preview();
  show_preview(position);
}

// Needs a started drag. Off the cells it returns early, so `end_` and the size in the status text
// stay those of the last cell crossed.
void ShapeTool::show_preview(QPoint position) {
  RoomView& view = host_.view;
  const std::optional<Cell> pointer = view.cell_at(position);
  if (!pointer) return;
  end_ = *pointer;
  show_faded(release_object(pair_, *start_, *pointer));
  const int width = view.tile_width();
  const int height = view.tile_height();
  if (pair_.kind == Kind::triangle) {
    for (const PreviewLine& line : triangle_preview(*start_, *pointer, width, height))
      view.add_preview_line({line.from.x, line.from.y}, {line.to.x, line.to.y},
                            preview_pen(line.colour));
    return;
  }
  // The outline follows the pointer's pixel, while the faded object above snaps to its cell.
  const PreviewRect rect = rect_preview(*start_, position.x(), position.y(), width, height);
  view.add_preview_rect({rect.corner.x, rect.corner.y}, {rect.pointer.x, rect.pointer.y},
                        preview_pen(rect.outline));
}

// From the keyboard the first Space or Enter starts the shape and the next one ends it.
void ShapeTool::act_at(QPoint position) {
  if (start_)
    release(position);
  else
    press(position, false);
}

void ShapeTool::release(QPoint position) {
  if (!start_) return;
  // Without a cell the drag stays pending.
  const std::optional<Cell> end = host_.view.cell_at(position);
  if (!end) return;
  RoomObject object = release_object(pair_, *start_, *end);
  // Cleared only after the object is built from it, and before the insert, so that no drag is
  // pending while the host works.
  start_.reset();
  host_.insert(std::move(object));
}

bool ShapeTool::cancel() {
  if (!start_) return false;
  start_.reset();
  host_.view.clear_preview();
  return true;
}

// Relies on every outcome that is not ignored carrying an object for this tool's pair.
void PlaceTool::accepted(PressOutcome outcome) { host_.insert(std::move(*outcome.object)); }

void PlaceTool::hover(QPoint position) {
  host_.view.clear_preview();
  const PressOutcome outcome = press_outcome(pair_, host_.view.cell_at(position));
  if (outcome.object) show_faded(*outcome.object);
}

void PlaceTool::leave() { host_.view.clear_preview(); }

}  // namespace brakmoor

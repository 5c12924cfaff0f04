/*
 * Turns presses, motions and releases on the room canvas into selections, moves and resizes. A
 * press picks the mode from what lies under it: a resize handle, an object or empty space. Motion
 * then only draws a preview computed from the document's unchanged objects, and release plans one
 * edit from the last changes or settles the selection. The mode, the start cell and the selection
 * before the press carry the gesture between these calls, so motion and release do nothing without
 * a press that set a mode.
 */
#include "ui/select_tool.hpp"

#include <algorithm>

#include "model/object_kinds.hpp"
#include "rules/room_edits.hpp"

#include "ui/room_view.hpp"

namespace brakmoor {

namespace {

Qt::CursorShape resize_cursor(Handle handle) {
  switch (handle) {
    case Handle::top_left:
    case Handle::bottom_right:
      return Qt::SizeFDiagCursor;
    case Handle::top_right:
    case Handle::bottom_left:
      return Qt::SizeBDiagCursor;
    case Handle::left:
    case Handle::right:
      return Qt::SizeHorCursor;
    case Handle::top:
    case Handle::bottom:
    case Handle::corner:
      return Qt::SizeVerCursor;
  }
  return Qt::ArrowCursor;
}

// The selection with `index` added, or taken away when it was in it.
ObjectSelection toggled(const ObjectSelection& selection, std::size_t index) {
  std::vector<std::size_t> indices = selection.indices();
  if (selection.contains(index)) {
    std::erase(indices, index);
    return ObjectSelection(std::move(indices), selection.lead());
  }
  indices.push_back(index);
  return ObjectSelection(std::move(indices), index);
}

}  // namespace

SelectTool::SelectTool(ToolHost& host) : Tool(host), document_(host.document), view_(host.view) {
  // The hit index describes one room's objects, so an edit of them or a switch of room discards
  // it; hit_index builds it again on the next lookup.
  subscription_ = document_.subscribe([this](const DocumentChange& change) {
    if (change.objects_changed() || change.current_room) index_.reset();
  });
}

const HitIndex& SelectTool::hit_index() const {
  // The view level has no notification here, so it is compared on every call, and a changed level
  // rebuilds the index.
  if (!index_ || index_level_ != view_level()) {
    index_.emplace(objects(), view_level());
    index_level_ = view_level();
  }
  return *index_;
}

std::span<const RoomObject> SelectTool::objects() const {
  return document_.pyramid().objects(document_.current_room());
}

int SelectTool::view_level() const { return view_.options().view_level; }

std::string_view SelectTool::name() const { return SELECT_TOOL_LABEL; }

QString SelectTool::status_text() const {
  // During a resize the text comes from the previewed object, since the document still holds the
  // old size.
  if (mode_ == Mode::resize && !changes_.empty())
    return shown_name_with_size(changes_.front().second);
  return shown_name();
}

void SelectTool::press(QPoint position, bool extend) {
  host_.say(QString());
  const std::optional<Cell> cell = view_.cell_at(position);
  if (!cell) return;
  start_ = *cell;
  extend_ = extend;
  fresh_ = false;
  // Taken before the press changes the selection, because an extending release toggles or adds to
  // what was selected until now.
  before_ = document_.selected();
  changes_.clear();
  const auto room = objects();

  // The handles of the one selected object come before what lies under them.
  if (!extend && before_.size() == 1 && view_.handles_visible() &&
      before_.indices().front() < room.size()) {
    if (const std::optional<Handle> handle =
            view_.handle_at(position, room[before_.indices().front()])) {
      mode_ = Mode::resize;
      handle_ = handle;
      preview_.assign(room.begin(), room.end());
      return;
    }
  }
  hits_ = hit_index().objects_at(*cell);
  // An extending press leaves the selection alone until release, which toggles the topmost object
  // if the pointer is still in the start cell and otherwise adds what the band holds.
  if (extend) {
    mode_ = Mode::band;
    return;
  }
  if (hits_.empty()) {
    document_.select(std::nullopt);
    mode_ = Mode::band;
    return;
  }
  // A press on any selected object grabs the whole selection; on another
  // object it selects the topmost one there at once, ready to be dragged.
  const bool on_selected = std::any_of(hits_.begin(), hits_.end(),
                                       [this](std::size_t i) { return before_.contains(i); });
  if (!on_selected) {
    document_.select(hits_.front());
    // Tells release that this press already made the selection, so the click must not go on to
    // another object in the same cell.
    fresh_ = true;
  }
  mode_ = Mode::click;
}

void SelectTool::move(QPoint position) {
  const std::optional<Cell> cell = view_.cell_at(position);
  // Outside the room there is no cell, so the last preview stays as it was.
  if (!cell || mode_ == Mode::none) return;
  switch (mode_) {
    case Mode::click:
      // A drag starts only when the pointer reaches another cell. From then on the mode stays
      // move, even if the pointer comes back to the start cell.
      if (*cell == start_) return;
      mode_ = Mode::move;
      preview_.assign(objects().begin(), objects().end());
      [[fallthrough]];
    case Mode::move: {
      // The distance is counted from the press and applied to the document's objects, so steps
      // don't add up: pressed in column 5, the pointer at 8 gives 3 and then at 9 gives 4, not 3
      // plus 4.
      const CellDelta wanted{cell->column - start_.column, cell->row - start_.row};
      show_preview(drag_moves(objects(), document_.selected().indices(), wanted));
      return;
    }
    case Mode::resize: {
      // The press enters this mode only with exactly one object selected and its index within the
      // room.
      const std::size_t index = before_.indices().front();
      const RoomObject& object = objects()[index];
      // In the press's cell the handle stays on its edge.
      const Cell to = *cell == start_ ? handle_cell(object, *handle_) : *cell;
      show_preview({{index, resized(object, *handle_, to)}});
      return;
    }
    case Mode::band:
      show_band(*cell);
      return;
    case Mode::none:
      return;
  }
}

void SelectTool::release(QPoint position) {
  if (mode_ == Mode::none) return;
  const Cell end = view_.cell_at(position).value_or(start_);
  // Brings the changes up to the release point before they are used. Released outside the room,
  // the drag keeps the changes last previewed.
  if (mode_ == Mode::move || mode_ == Mode::resize) move(position);
  const Mode mode = mode_;
  // Cleared before the document is touched, so that a call back into the tool during the change
  // finds no gesture in progress.
  mode_ = Mode::none;
  switch (mode) {
    case Mode::click:
      if (!fresh_)
        if (const std::optional<std::size_t> next = object_to_select(hits_, document_.selected()))
          document_.select(*next);
      return;
    case Mode::move:
    case Mode::resize:
      // Without a planned edit the document stays the same, so the room is drawn again to replace
      // the preview.
      if (std::optional<PlannedEdit> planned =
              replace_edit(document_, std::move(changes_),
                           mode == Mode::move ? StepAction::move : StepAction::resize))
        document_.try_apply(std::move(*planned));
      else
        view_.render_and_draw();
      return;
    case Mode::band: {
      if (end == start_) {
        if (extend_ && !hits_.empty()) document_.select(toggled(before_, hits_.front()));
      } else {
        std::vector<std::size_t> inside = hit_index().objects_inside(band_between(start_, end));
        if (extend_)
          inside.insert(inside.end(), before_.indices().begin(), before_.indices().end());
        // An extended band keeps the earlier lead; a plain one names none.
        const std::optional<std::size_t> lead = extend_ ? before_.lead() : std::nullopt;
        document_.select(ObjectSelection(std::move(inside), lead));
      }
      view_.clear_preview();  // the band goes
      return;
    }
    case Mode::none:
      return;
  }
}

// Drops the gesture and its preview without an edit. A selection already made by the press stays.
// The result tells the caller whether there was a gesture to cancel.
bool SelectTool::cancel() {
  if (mode_ == Mode::none) return false;
  mode_ = Mode::none;
  changes_.clear();
  view_.render_and_draw();
  return true;
}

Qt::CursorShape SelectTool::cursor_at(QPoint position) const {
  const ObjectSelection& selected = document_.selected();
  const auto room = objects();
  // Handles are tried before objects, in the same order as in a press, so the cursor announces
  // what a press would do.
  if (selected.size() == 1 && view_.handles_visible() && selected.indices().front() < room.size())
    if (const std::optional<Handle> handle =
            view_.handle_at(position, room[selected.indices().front()]))
      return resize_cursor(*handle);
  if (const std::optional<Cell> cell = view_.cell_at(position)) {
    // One selected object anywhere in the stack is enough, even beneath others, since a press
    // there grabs the whole selection.
    for (std::size_t index : hit_index().objects_at(*cell))
      if (selected.contains(index)) return Qt::SizeAllCursor;
  }
  return Qt::ArrowCursor;
}

void SelectTool::show_preview(std::vector<std::pair<std::size_t, RoomObject>> changes) {
  // Only the objects changed since the last motion are copied again.
  const auto room = objects();
  // Objects from the previous motion go back to their document state first; one that is missing
  // from the new changes would otherwise keep its old preview. The list must already hold a copy
  // of the whole room, made when the drag or resize began.
  for (const auto& [index, object] : changes_) preview_[index] = room[index];
  changes_ = std::move(changes);
  for (const auto& [index, object] : changes_) preview_[index] = object;
  view_.render_preview(preview_, document_.selected());
}

void SelectTool::show_band(Cell to) {
  view_.clear_preview();
  const CellBox band = band_between(start_, to);
  view_.add_preview_rect(view_.pixel_of(band.x1, band.y1), view_.pixel_of(band.x2, band.y2),
                         preview_pen("white"));
}

}  // namespace brakmoor

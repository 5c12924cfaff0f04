/*
 * Keeps the selection in order and carries out edits with their undo history. Each applied edit
 * yields its reverse, which goes on the undo stack; undo and redo share replay, which applies the
 * top step of one stack and pushes its reverse on the other. The saved state is only a depth of
 * the undo stack, compared with its current size. State is updated first and the notice sent last,
 * so listeners see the finished result.
 */
#include "model/document.hpp"

#include <algorithm>
#include <utility>
#include <variant>

namespace brakmoor {

namespace {

// The row change of a single edit of the current room; groups and whole
// lists read as a reset.
RowChange row_change(const Edit& edit) {
  if (const auto* insert = std::get_if<InsertObject>(&edit.change))
    return {RowChange::Kind::inserted, insert->index, 0};
  if (const auto* remove = std::get_if<RemoveObject>(&edit.change))
    return {RowChange::Kind::removed, remove->index, 0};
  if (const auto* move = std::get_if<MoveObject>(&edit.change))
    return {RowChange::Kind::moved, move->from, move->to};
  if (const auto* replace = std::get_if<ReplaceObject>(&edit.change))
    return {RowChange::Kind::replaced, replace->index, 0};
  // The default kind is reset, which tells a list view to rebuild.
  return {};
}

}  // namespace

ObjectSelection::ObjectSelection(std::optional<std::size_t> index) : lead_(index) {
  if (index) indices_.push_back(*index);
}

ObjectSelection::ObjectSelection(std::vector<std::size_t> indices, std::optional<std::size_t> lead)
    : indices_(std::move(indices)) {
  // Sorting must come first: unique drops only neighbouring duplicates, and contains searches by
  // halves. For example, {5, 2, 5} with lead 9 becomes {2, 5} with lead 5.
  std::sort(indices_.begin(), indices_.end());
  indices_.erase(std::unique(indices_.begin(), indices_.end()), indices_.end());
  if (lead && contains(*lead)) lead_ = lead;
  else if (!indices_.empty()) lead_ = indices_.back();
}

bool ObjectSelection::contains(std::size_t index) const {
  return std::binary_search(indices_.begin(), indices_.end(), index);
}

ObjectSelection ObjectSelection::within(std::size_t count) const {
  // The indices ascend, so the last one alone shows whether anything must go. With count 5, {1, 4,
  // 7} led by 7 becomes {1, 4} led by 4.
  if (indices_.empty() || indices_.back() < count) return *this;
  std::vector<std::size_t> kept(indices_.begin(), std::lower_bound(indices_.begin(), indices_.end(), count));
  return ObjectSelection(std::move(kept), lead_);
}

Document::Document() : pyramid_(Pyramid::fresh()) {}

void Document::notify(const DocumentChange& change) {
  for (const Listener& listener : listeners_) listener(change);
}

void Document::set_current_room(std::int32_t room) {
  DocumentChange change;
  change.current_room = true;
  // Read before the selection is cleared, so the notice reports a change only if something was
  // selected.
  change.selection = !selection_.empty();
  current_room_ = room;
  selection_ = {};
  notify(change);
}

void Document::select(const ObjectSelection& selection) {
  const ObjectSelection kept = selection.within(pyramid_.objects(current_room_).size());
  // An unchanged selection sends no notice.
  if (kept == selection_) return;
  selection_ = kept;
  DocumentChange change;
  change.selection = true;
  notify(change);
}

// Compares with current_room_ as it still is, so callers run this before they switch rooms and
// before they move the edit away.
DocumentChange Document::change_for(const Edit& edit, std::int32_t room) const {
  DocumentChange change;
  change.rooms = rooms_touched(edit);
  change.current_room = room != current_room_;
  if (change.current_room) return change;  // the list is built anew for the new room
  for (std::int32_t touched : change.rooms)
    if (touched == room) change.rows = row_change(edit);
  return change;
}

void Document::apply(Edit edit, std::string label, const ObjectSelection& selection_after) {
  // The step belongs to the first room the edit touches, or to the current room if it touches
  // none.
  const std::int32_t room = [&edit, this] {
    const std::vector<std::int32_t> rooms = rooms_touched(edit);
    return rooms.empty() ? current_room_ : rooms.front();
  }();
  DocumentChange change = change_for(edit, room);
  // Runs before any member is changed, so an edit that throws leaves history, room and selection
  // as they were.
  Edit undo = apply_edit(pyramid_, std::move(edit));
  // The selection holds indices of the current room's list, which mean nothing in another room.
  const ObjectSelection selection_before = room == current_room_ ? selection_ : ObjectSelection();
  undo_.push_back({std::move(undo), std::move(label), room, selection_before, selection_after});
  // Saved at depth 3 and undone to 1, a new edit makes the size 2; without the reset, one more
  // edit would reach 3 and pass for the saved state.
  if (saved_depth_ && *saved_depth_ >= undo_.size()) saved_depth_.reset();  // that state was on the redo stack
  redo_.clear();
  current_room_ = room;
  selection_ = selection_after;
  change.selection = true;
  change.file = true;
  notify(change);
}

void Document::replay(std::vector<Step>& from, std::vector<Step>& to) {
  Step step = std::move(from.back());
  from.pop_back();
  DocumentChange change = change_for(step.edit, step.room);
  Edit reverse = apply_edit(pyramid_, std::move(step.edit));
  current_room_ = step.room;
  selection_ = step.selection.within(pyramid_.objects(current_room_).size());
  // The two selections swap places, so replaying the step the other way restores the one from the
  // other side of the edit.
  to.push_back({std::move(reverse), std::move(step.label), step.room, step.other_selection, step.selection});
  change.selection = true;
  change.file = true;
  notify(change);
}

void Document::undo() {
  if (!undo_.empty()) replay(undo_, redo_);
}

void Document::redo() {
  if (!redo_.empty()) replay(redo_, undo_);
}

void Document::replace_pyramid(Pyramid pyramid, std::optional<std::filesystem::path> file, bool modified) {
  pyramid_ = std::move(pyramid);
  file_ = std::move(file);
  undo_.clear();
  redo_.clear();
  // Depth 0 matches the emptied undo stack and reads as unmodified; no depth equals no size, so
  // the pyramid stays modified until it is saved.
  saved_depth_ = modified ? std::nullopt : std::optional<std::size_t>(0);
  selection_ = {};
  // The rooms list stays empty; pyramid_replaced alone makes objects_changed true. The current
  // room's number is kept.
  DocumentChange change;
  change.pyramid_replaced = true;
  change.rows = RowChange{};
  change.selection = true;
  change.file = true;
  notify(change);
}

void Document::mark_saved(std::filesystem::path file) {
  file_ = std::move(file);
  // The history is kept, so undoing past this point reads as modified and redoing back to it as
  // saved.
  saved_depth_ = undo_.size();
  DocumentChange change;
  change.file = true;
  notify(change);
}

}  // namespace brakmoor

/*
 * Holds the pyramid being edited together with its current room, selection, undo and redo stacks,
 * and tells listeners what changed. A new edit goes through push_step, which applies it and keeps
 * the reverse edit that apply_edit returns. Undo and redo both go through replay, which moves a
 * step from one stack to the other and reverses it on the way. saved_depth_ is the length of the
 * undo stack at which the pyramid matches its file, and open_merge_key_ lets the next edit join
 * the last step. State is updated before notify runs, so listeners see the finished result.
 */
#include "model/document.hpp"

#include <algorithm>
#include <utility>
#include <variant>

#include "model/translation.hpp"

namespace brakmoor {

namespace {

// The row change of a single edit of the current room; groups and whole
// lists read as a reset.
RowChange row_change(const Edit& edit) {
  if (const auto* insert = std::get_if<InsertObjects>(&edit.change))
    return {RowChange::Kind::inserted, insert->index, 0, insert->objects.size()};
  if (const auto* remove = std::get_if<RemoveObjects>(&edit.change))
    return {RowChange::Kind::removed, remove->index, 0, remove->count};
  if (const auto* move = std::get_if<MoveObject>(&edit.change))
    return {RowChange::Kind::moved, move->from, move->to};
  if (const auto* replace = std::get_if<ReplaceObject>(&edit.change))
    return {RowChange::Kind::replaced, replace->index, 0};
  return {};
}

}  // namespace

ObjectSelection::ObjectSelection(std::optional<std::size_t> index) : lead_(index) {
  if (index) indices_.push_back(*index);
}

ObjectSelection::ObjectSelection(std::vector<std::size_t> indices, std::optional<std::size_t> lead)
    : indices_(std::move(indices)) {
  // Sorting comes first because unique, contains and within need ordered indices. Indices 5, 2, 5
  // with lead 3 become 2, 5, and the lead falls back to 5, the highest.
  std::sort(indices_.begin(), indices_.end());
  indices_.erase(std::unique(indices_.begin(), indices_.end()), indices_.end());
  if (lead && contains(*lead))
    lead_ = lead;
  else if (!indices_.empty())
    lead_ = indices_.back();
}

bool ObjectSelection::contains(std::size_t index) const {
  return std::binary_search(indices_.begin(), indices_.end(), index);
}

ObjectSelection ObjectSelection::within(std::size_t count) const {
  if (indices_.empty() || indices_.back() < count) return *this;
  // With indices 1, 4, 7 and a count of 5, this keeps 1 and 4; a lead of 7 is then no longer
  // contained and becomes 4.
  std::vector<std::size_t> kept(indices_.begin(),
                                std::lower_bound(indices_.begin(), indices_.end(), count));
  return ObjectSelection(std::move(kept), lead_);
}

struct Subscription::Slot {
  Document::Listener listener;
  NoticeOrder order;
  bool live = true;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // The old listener is ended before its slot is let go, since nothing else here could end it
    // afterwards.
    end();
    slot_ = std::move(other.slot_);
  }
  return *this;
}

void Subscription::end() {
  // Only marks the slot, so a notice in progress can go on through its list; the next subscribe
  // removes it. If the slot is already gone, there is nothing to mark.
  if (const std::shared_ptr<Slot> slot = slot_.lock()) slot->live = false;
  slot_.reset();
}

Document::Document() : pyramid_(Pyramid::fresh()) {}

Subscription Document::subscribe(Listener listener, NoticeOrder order) const {
  std::erase_if(listeners_, [](const auto& slot) { return !slot->live; });
  auto slot = std::make_shared<Subscription::Slot>(Subscription::Slot{std::move(listener), order});
  // upper_bound places the new slot behind those of equal order, so listeners of the same order
  // are called in the order they subscribed.
  const auto after =
      std::upper_bound(listeners_.begin(), listeners_.end(), order,
                       [](NoticeOrder o, const auto& other) { return o < other->order; });
  listeners_.insert(after, slot);
  return Subscription(slot);
}

void Document::notify(const DocumentChange& change) {
  // A listener may end its own or another's subscription, or subscribe,
  // while it hears the notice: the list is held as it was when it began.
  const std::vector<std::shared_ptr<Subscription::Slot>> listeners = listeners_;
  // live is read just before each call, so a listener ended by an earlier one in this same notice
  // is skipped.
  for (const auto& slot : listeners)
    if (slot->live) slot->listener(change);
}

void Document::set_current_room(std::int32_t room) {
  open_merge_key_.clear();
  DocumentChange change;
  change.current_room = true;
  // Must be read before the selection is emptied below.
  change.selection = !selection_.empty();
  current_room_ = room;
  selection_ = {};
  notify(change);
}

void Document::select(const ObjectSelection& selection) {
  const ObjectSelection kept = selection.within(pyramid_.objects(current_room_).size());
  // Selecting the same objects again returns before the merge key is cleared, so it does not break
  // a run of merging edits.
  if (kept == selection_) return;
  open_merge_key_.clear();
  selection_ = kept;
  DocumentChange change;
  change.selection = true;
  notify(change);
}

// Compares with current_room_ and reads the edit, so callers run it before they change the room or
// move the edit away.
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
  push_step(PlannedEdit{std::move(edit), std::move(label), selection_after, {}});
}

bool Document::try_apply(PlannedEdit planned) {
  try {
    push_step(std::move(planned));
    return true;
  } catch (const EditError& e) {
    DocumentChange change;
    // The label is still intact here: push_step takes the plan by reference and moves the label
    // out only after apply_edit has succeeded.
    change.refused = fill_in(translated("Undo", "%1 was refused: %2"), {planned.label, e.what()});
    notify(change);
    return false;
  }
}

void Document::push_step(PlannedEdit&& planned) {
  Edit& edit = planned.edit;
  // An edit of several rooms leads to the first one it touches; one that touches none stays in the
  // current room.
  const std::int32_t room = [&edit, this] {
    const std::vector<std::int32_t> rooms = rooms_touched(edit);
    return rooms.empty() ? current_room_ : rooms.front();
  }();
  DocumentChange change = change_for(edit, room);
  Edit undo = apply_edit(pyramid_, std::move(edit));
  // A step that follows the last one with its key joins it: the last one's
  // undo already takes back what both change. The saved point is never
  // merged away.
  const bool merge = !planned.merge_key.empty() && planned.merge_key == open_merge_key_ &&
                     !undo_.empty() && undo_.back().room == room && saved_depth_ != undo_.size();
  // The new undo is dropped and the older step keeps its own undo and its selection from before
  // the run; only the label and the selection for redo are renewed. With saved_depth_ 3 and three
  // steps, a fourth edit is pushed instead, so that depth 3 still means the saved state.
  if (merge) {
    undo_.back().label = std::move(planned.label);
    undo_.back().other_selection = planned.selection;
  } else {
    // selection_ holds indices into the current room's list, which mean nothing in another room.
    const ObjectSelection selection_before = room == current_room_ ? selection_ : ObjectSelection();
    undo_.push_back(
        {std::move(undo), std::move(planned.label), room, selection_before, planned.selection});
  }
  // Saved at depth 3, undone to 2, then edited: the stack is 3 long again but holds a different
  // third step, so 3 >= 3 drops the mark. A mark at 2 stays, as undo can still reach it.
  if (saved_depth_ && *saved_depth_ >= undo_.size())
    saved_depth_.reset();  // that state was on the redo stack
  redo_.clear();
  open_merge_key_ = std::move(planned.merge_key);
  current_room_ = room;
  selection_ = std::move(planned.selection);
  change.selection = true;
  change.file = true;
  notify(change);
}

// The caller makes sure that from is not empty.
void Document::replay(std::vector<Step>& from, std::vector<Step>& to) {
  open_merge_key_.clear();
  Step step = std::move(from.back());
  from.pop_back();
  DocumentChange change = change_for(step.edit, step.room);
  Edit reverse = apply_edit(pyramid_, std::move(step.edit));
  current_room_ = step.room;
  selection_ = step.selection.within(pyramid_.objects(current_room_).size());
  // The two selections swap places: if a step went from object 2 selected to object 3, undo
  // selects 2 and the step stored for redo selects 3.
  to.push_back(
      {std::move(reverse), std::move(step.label), step.room, step.other_selection, step.selection});
  change.selection = true;
  change.file = true;
  notify(change);
}

std::vector<std::string> Document::history() const {
  std::vector<std::string> names;
  names.reserve(undo_.size() + redo_.size());
  for (const Step& step : undo_) names.push_back(step.label);
  // The next step to redo is the last one undone.
  for (auto it = redo_.rbegin(); it != redo_.rend(); ++it) names.push_back(it->label);
  return names;
}

void Document::undo() {
  if (!undo_.empty()) replay(undo_, redo_);
}

void Document::redo() {
  if (!redo_.empty()) replay(redo_, undo_);
}

void Document::replace_pyramid(Pyramid pyramid, std::optional<std::filesystem::path> file,
                               bool modified) {
  open_merge_key_.clear();
  pyramid_ = std::move(pyramid);
  file_ = std::move(file);
  undo_.clear();
  redo_.clear();
  // Depth 0 marks the empty history as the saved state; a modified pyramid has no saved depth
  // until mark_saved sets one.
  saved_depth_ = modified ? std::nullopt : std::optional<std::size_t>(0);
  selection_ = {};
  DocumentChange change;
  change.pyramid_replaced = true;
  change.rows = RowChange{};
  change.selection = true;
  change.file = true;
  notify(change);
}

void Document::mark_saved(std::filesystem::path file) {
  open_merge_key_.clear();
  file_ = std::move(file);
  saved_depth_ = undo_.size();
  DocumentChange change;
  change.file = true;
  notify(change);
}

}  // namespace brakmoor

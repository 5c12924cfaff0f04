#pragma once
// The editing document: the pyramid, the current room, the selection, the
// file the pyramid belongs to and the history of edits.
//
// The pyramid changes only through edits (model/edit.hpp). Every change of
// the document ends in one change notice that says what changed, so each
// view reacts to it in one place.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/edit.hpp"
#include "model/pyramid.hpp"

namespace brakmoor {

// How the rows of the current room's list changed, so that a list view can
// follow without rebuilding itself.
struct RowChange {
  enum class Kind : std::uint8_t { inserted, removed, moved, replaced, reset };
  Kind kind = Kind::reset;
  std::size_t first = 0;  // inserted, removed, replaced: the (first) row; moved: from
  std::size_t to = 0;     // moved: the row it went to
  std::size_t count = 1;  // inserted, removed: how many rows, from `first` on
};

// The selected objects of the current room: their indices in ascending order,
// and the lead among them, which the field editor shows and after which the
// insertion rule puts new objects.
class ObjectSelection {
 public:
  ObjectSelection() = default;
  // One object, or nothing.
  explicit ObjectSelection(std::optional<std::size_t> index);
  // Several; the lead is `lead` when it is among them, else the last of them.
  ObjectSelection(std::vector<std::size_t> indices, std::optional<std::size_t> lead);

  const std::vector<std::size_t>& indices() const { return indices_; }
  std::optional<std::size_t> lead() const { return lead_; }
  bool empty() const { return indices_.empty(); }
  std::size_t size() const { return indices_.size(); }
  bool contains(std::size_t index) const;
  // The same selection without the indices at or past `count`.
  ObjectSelection within(std::size_t count) const;
  bool operator==(const ObjectSelection&) const = default;

 private:
  std::vector<std::size_t> indices_;
  std::optional<std::size_t> lead_;
};

// An edit with the name of its step and the selection it leaves. Steps
// that follow each other with the same non-empty `merge_key` are one step of
// the history: the key names what they change (one field of one object, the
// nudged selection), so the first one's undo takes back all of them.
struct PlannedEdit {
  Edit edit;
  std::string label;
  ObjectSelection selection;
  std::string merge_key = {};
};

struct DocumentChange {
  // The rooms whose lists changed (each once).
  std::vector<std::int32_t> rooms;
  // Set when the current room's list changed.
  std::optional<RowChange> rows;
  bool current_room = false;      // another room became current
  bool selection = false;         // the selection changed
  bool file = false;              // the file, the modified state or the history's labels changed
  bool pyramid_replaced = false;  // a whole new pyramid (a load)
  // Set, with nothing else, when an edit did not fit and changed nothing:
  // "Delete wall 1 6 40 2 was refused: " and why.
  std::optional<std::string> refused;

  bool objects_changed() const { return !rooms.empty() || pyramid_replaced; }
};

// When a listener hears a change notice, against the others: what is worked
// out from the pyramid first, so that the views can read it, and the
// window's status bar, title and Edit menu last, after the views.
enum class NoticeOrder : std::uint8_t { derived, views, window };

class Document;

// A listener's hold on the change notices; they stop when it is destroyed
// (or ended), whichever of it and the document goes first.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { end(); }
  void end();

 private:
  friend class Document;
  struct Slot;
  explicit Subscription(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
  std::weak_ptr<Slot> slot_;
};

class Document {
 public:
  using Listener = std::function<void(const DocumentChange&)>;

  Document();

  const Pyramid& pyramid() const { return pyramid_; }
  std::int32_t current_room() const { return current_room_; }
  // The selected object's index in the current room (the lead of several), or none.
  std::optional<std::size_t> selection() const { return selection_.lead(); }
  // All the selected objects of the current room.
  const ObjectSelection& selected() const { return selection_; }
  // The file the pyramid was loaded from or last saved to.
  const std::optional<std::filesystem::path>& file() const { return file_; }
  // Whether the pyramid differs from the file's state (or, with no file, from empty).
  bool modified() const { return saved_depth_ != undo_.size(); }

  // Every notice goes to every listener, by `order`, and within one order
  // in the order they subscribed, for as long as the subscription is kept.
  // Listening changes nothing of the document, so a view that only reads it
  // subscribes too.
  [[nodiscard]] Subscription subscribe(Listener listener,
                                       NoticeOrder order = NoticeOrder::views) const;

  // Makes the room current and drops the selection.
  void set_current_room(std::int32_t room);
  // Selects objects of the current room (none drops the selection). Indices
  // past the end are left out.
  void select(const ObjectSelection& selection);
  void select(std::optional<std::size_t> index) { select(ObjectSelection(index)); }

  // Applies an edit as one undoable step named `label`, then selects
  // `selection_after` in the edit's room, which becomes current.
  // Throws EditError, with nothing changed, for an edit that does not fit.
  void apply(Edit edit, std::string label, const ObjectSelection& selection_after);
  void apply(Edit edit, std::string label, std::optional<std::size_t> selection_after) {
    apply(std::move(edit), std::move(label), ObjectSelection(selection_after));
  }
  // An edit the user asked for: applied as above, merged into the last step
  // when it follows it with the same merge key, or, when it does not fit,
  // refused with a notice that says why. False when refused.
  bool try_apply(PlannedEdit planned);

  bool can_undo() const { return !undo_.empty(); }
  bool can_redo() const { return !redo_.empty(); }
  // The names of the steps that undo and redo would take back or do again.
  std::string undo_label() const { return undo_.empty() ? std::string() : undo_.back().label; }
  std::string redo_label() const { return redo_.empty() ? std::string() : redo_.back().label; }
  // Each brings back the step's room and the selection it had at that point.
  void undo();
  void redo();
  std::size_t history_size() const { return undo_.size() + redo_.size(); }
  // The names of every step, oldest first: those done, then those undone.
  std::vector<std::string> history() const;
  // How many steps of history() are done; the rest are undone.
  std::size_t steps_done() const { return undo_.size(); }

  // A loaded (or restored) pyramid: the history starts again, room and
  // selection are kept as a load keeps them. `modified` marks a pyramid that
  // differs from its file, as a restored one does.
  void replace_pyramid(Pyramid pyramid, std::optional<std::filesystem::path> file,
                       bool modified = false);
  // The pyramid is now the content of this file.
  void mark_saved(std::filesystem::path file);

 private:
  struct Step {
    Edit edit;  // on the undo stack: the edit that undoes; on the redo stack: the one that redoes
    std::string label;
    std::int32_t room = 0;
    ObjectSelection selection;  // the selection to restore when this edit is applied
    ObjectSelection other_selection;
  };

  // Applies the edit as a step of the history; nothing is taken from
  // `planned` but its edit when that throws EditError.
  void push_step(PlannedEdit&& planned);
  // Applies a history step's edit, moves it to the other stack and notifies.
  void replay(std::vector<Step>& from, std::vector<Step>& to);
  DocumentChange change_for(const Edit& edit, std::int32_t room) const;
  void notify(const DocumentChange& change);

  Pyramid pyramid_;
  std::int32_t current_room_ = 0;
  ObjectSelection selection_;
  std::optional<std::filesystem::path> file_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  // The depth of the undo stack at which the pyramid matches its file; none
  // when that state can no longer be reached.
  std::optional<std::size_t> saved_depth_ = 0;
  // The merge key of the last step while nothing else has happened since.
  std::string open_merge_key_;
  mutable std::vector<std::shared_ptr<Subscription::Slot>> listeners_;  // by order
};

}  // namespace brakmoor

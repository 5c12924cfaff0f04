#pragma once
// The Select pointer on the room canvas. A click selects the topmost shown
// object under it, and clicking again cycles through the objects stacked
// there; a click on no object drops the selection. A drag from a selected
// object moves the selection, a drag from a handle resizes the object, and a
// drag from no object (or with Shift or Ctrl held) spans a rubber band that
// selects the objects wholly inside it; Shift or Ctrl and a click adds or
// takes away one object. While a move or a resize goes on, the view shows the
// room as it will be; the release makes it one undoable step.

#include <optional>
#include <utility>
#include <vector>

#include "rules/hit_test.hpp"
#include "rules/object_moves.hpp"
#include "ui/tool.hpp"

namespace brakmoor {

class SelectTool final : public Tool {
 public:
  explicit SelectTool(ToolHost& host);

  std::string_view name() const override;
  TitleName title_name() const override { return {name(), {}}; }
  bool shows_handles() const override { return true; }
  void press(QPoint position, bool extend) override;
  void move(QPoint position) override;
  void release(QPoint position) override;
  // Drops a gesture in progress and shows the room as it is; false when none was.
  bool cancel() override;
  bool gesture_pending() const override { return mode_ != Mode::none; }
  // A resize arrow over a handle, a move cross over a selected object, the
  // arrow elsewhere.
  Qt::CursorShape cursor_at(QPoint position) const override;
  // "Select", and while resizing the object's size: "Select: 12 × 4".
  QString status_text() const override;

 private:
  enum class Mode { none, click, move, resize, band };

  std::span<const RoomObject> objects() const;
  int view_level() const;
  // The boxes of the room as the view shows it, made again only after the
  // room, its objects or the view level changed.
  const HitIndex& hit_index() const;
  // The room with the gesture's changes in place, drawn with the highlight.
  void show_preview(std::vector<std::pair<std::size_t, RoomObject>> changes);
  void show_band(Cell to);

  Document& document_;
  RoomView& view_;
  Subscription subscription_;

  Mode mode_ = Mode::none;
  Cell start_;
  bool extend_ = false;
  bool fresh_ = false;  // the press selected what it hit, so its release does not cycle
  std::vector<std::size_t> hits_;
  ObjectSelection before_;  // the selection at the press (a band adds to it)
  std::optional<Handle> handle_;
  ObjectList preview_;  // the room's objects, with the changes in place during a drag
  std::vector<std::pair<std::size_t, RoomObject>> changes_;
  mutable std::optional<HitIndex> index_;
  mutable int index_level_ = 0;
};

}  // namespace brakmoor

#pragma once
// The pyramid room selector: one coloured, numbered square per room. It
// redraws itself when the current room changes or a room's emptiness or
// problems may have changed, outlines the rooms with errors or warnings, and reports the room a press picks.

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "model/constants.hpp"
#include "model/document.hpp"
#include "ui/canvas_widget.hpp"
#include "rules/selector_rules.hpp"

namespace brakmoor {

class RoomSelector {
  Q_DECLARE_TR_FUNCTIONS(RoomSelector)

 public:
  // `pressed` runs for every left-button press on the selector; `mark_of`
  // tells which rooms have errors or warnings.
  RoomSelector(Document& document, std::function<void(QPoint)> pressed,
               std::function<RoomMark(int room)> mark_of = {});
  RoomSelector(const RoomSelector&) = delete;
  RoomSelector& operator=(const RoomSelector&) = delete;

  CanvasWidget* canvas() const { return canvas_; }
  // Gives each square to screen readers as an item of a list, named with its
  // room's objects and `bytes_of` its bytes ("Room 7, 12 objects, 48 bytes").
  void describe_rooms_with(std::function<int(int room)> bytes_of);
  void draw_pyramid_selector();
  // The room whose square lies nearest to a press point; none while the
  // selector holds no squares (it was never laid out).
  std::optional<int> room_at(QPoint position) const;

 private:
  // Whether a change of these rooms' lists gives a square another colour or mark.
  bool squares_changed(const std::vector<std::int32_t>& rooms) const;
  RoomMark mark_of(int room) const { return mark_of_ ? mark_of_(room) : RoomMark::none; }

  const Document& document_;
  std::function<RoomMark(int)> mark_of_;
  CanvasWidget* canvas_ = nullptr;
  std::array<std::string_view, MAX_ROOMS + 1> drawn_colours_{};  // the squares' colours as drawn
  std::array<RoomMark, MAX_ROOMS + 1> drawn_marks_{};            // and their marks
  Subscription subscription_;
};

}  // namespace brakmoor

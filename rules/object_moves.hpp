#pragma once
// Moving and resizing placed objects on the canvas, by the rules the tools
// follow: every object stays where the game can hold it (the kind's ranges,
// its box inside the room), enemies keep to their columns, and a handle
// drags an edge or a corner as the tool's own drag would.

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/object_kinds.hpp"
#include "model/room_object.hpp"
#include "rules/canvas_tools.hpp"

namespace brakmoor {

struct CellDelta {
  int columns = 0;
  int rows = 0;
  bool operator==(const CellDelta&) const = default;
};

// The cells an object's anchor (x, y) may take: the kind's ranges, narrowed
// so that its box stays inside the room (a triangle's horizontal leg may
// reach past the sides, as its tool allows). None for an object that has no
// box or no anchor (a special, or one a file left without x or y).
struct AnchorRanges {
  Range x, y;
};
std::optional<AnchorRanges> anchor_ranges(const RoomObject& object);

// The wanted delta, cut so that no object moves further out of its ranges:
// an object inside them stays inside, one outside (from a file) may only
// come closer. The objects move together, so the nearest edge stops them all.
CellDelta limit_move(std::span<const RoomObject> objects, std::span<const std::size_t> indices,
                     CellDelta wanted);

// The object moved by the delta; an enemy's column then snaps to the
// nearest enemy column, as its tool's press does.
RoomObject moved(const RoomObject& object, CellDelta delta);

// New versions of the objects at `indices` moved together by the wanted
// delta (cut by limit_move); objects without an anchor stay as they are.
std::vector<std::pair<std::size_t, RoomObject>> drag_moves(std::span<const RoomObject> objects,
                                                           std::span<const std::size_t> indices,
                                                           CellDelta wanted);

// One press of an arrow key: every object one cell that way, an enemy to
// its next column that way. None when any of them cannot go.
std::optional<std::vector<std::pair<std::size_t, RoomObject>>> nudge_moves(
    std::span<const RoomObject> objects, std::span<const std::size_t> indices, CellDelta step);

// The object moved, and cut where it is larger than the room, so that it
// lies where the game can hold it, as the tools place objects: for objects
// pasted or brought in from elsewhere. An object inside stays as it is.
RoomObject inside_room(const RoomObject& object);

// The delta that lays copies of the objects one cell off the originals, so
// that they show: down and right where they fit, otherwise another diagonal
// or a single step; none when the room has no room for any.
CellDelta copy_offset(std::span<const RoomObject> objects);

// The handles of an object that can be resized, by what they drag.
enum class Handle : std::uint8_t {
  top_left,
  top,
  top_right,
  right,
  bottom_right,
  bottom,
  bottom_left,
  left,
  corner,  // a triangle's right angle: its size
};

// Where a handle sits, in cells from the room's top-left corner (cell edges
// are whole numbers, so a handle may sit on an edge or in a cell's middle).
struct HandlePoint {
  Handle handle;
  double column;
  double row;
};

// The handles of the object by its kind's resize rule: eight for a
// rectangle, the two ends of a line, a rope, a tube or a ladder, the right
// angle of a triangle; none for the rest.
std::vector<HandlePoint> resize_handles(const RoomObject& object);

// The object with the handle dragged to the cell: the edges the handle
// holds follow the cell and the opposite ones stay, as if the tool had been
// dragged from the opposite corner; a triangle's size follows the cell's
// row, its vertical leg turning over when the row passes the anchor.
RoomObject resized(const RoomObject& object, Handle handle, Cell cell);

// The cell a handle stands for: the one `resized` leaves the object as it is
// with. A drag that presses a handle and has not yet left the press's cell
// resizes to it, so that the size changes only when the pointer crosses a
// cell border, however near the handle's edge the press was.
Cell handle_cell(const RoomObject& object, Handle handle);

}  // namespace brakmoor

#pragma once
// Which objects of a room a click or a rubber band on the canvas reaches:
// those whose box holds the cell, among the objects the view level shows.

#include <optional>
#include <span>
#include <vector>

#include "model/document.hpp"
#include "rules/canvas_tools.hpp"
#include "rules/view_rules.hpp"

namespace brakmoor {

// The boxes of the objects a room shows at a view level, in list order,
// leaving out those after a level marker above the view level and those
// without a box (copies, level markers). Made once for a room's state, it
// answers every click and every pointer motion over it.
class HitIndex {
 public:
  HitIndex() = default;
  HitIndex(std::span<const RoomObject> objects, int view_level);

  // The indices of the objects whose box holds the cell, topmost (drawn last) first.
  std::vector<std::size_t> objects_at(Cell cell) const;
  // The indices, in list order, of the objects whose box, clipped to the
  // room, lies wholly inside `band` (cells, right and bottom exclusive).
  std::vector<std::size_t> objects_inside(CellBox band) const;

 private:
  struct Entry {
    CellBox box;
    std::size_t index;
  };
  std::vector<Entry> entries_;
};

// HitIndex(objects, view_level).objects_at(cell).
std::vector<std::size_t> objects_at(std::span<const RoomObject> objects, Cell cell, int view_level);

// The object a click selects among `hits` (topmost first): the one below the
// lead of the current selection when the lead is among them, so that clicks
// at one cell cycle through the objects stacked there; the topmost otherwise.
std::optional<std::size_t> object_to_select(std::span<const std::size_t> hits,
                                            const ObjectSelection& current);

// HitIndex(objects, view_level).objects_inside(band).
std::vector<std::size_t> objects_inside(std::span<const RoomObject> objects, CellBox band,
                                        int view_level);

// The level of an object standing at `index` of the list: that of the last
// level marker before it, 1 when there is none. The view shows it only while
// the view level is that level or higher.
long long level_at(std::span<const RoomObject> objects, std::size_t index);

// The same for every row of a list, for a list view that asks row by row:
// the list's level markers found once, each row's level then found among them.
class RowLevels {
 public:
  explicit RowLevels(std::span<const RoomObject> objects);
  long long level_at(std::size_t index) const;

 private:
  struct Marker {
    std::size_t index;
    long long level;
  };
  std::vector<Marker> markers_;  // in list order
};

// The box of cells between two cells, both included.
CellBox band_between(Cell a, Cell b);

}  // namespace brakmoor

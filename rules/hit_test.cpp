/*
 * Finds the objects under a cell or inside a band of cells, and the level that holds at a place in
 * the object list. HitIndex walks the list once and keeps the box and list position of each object
 * that counts at the view level; its queries look through those entries alone. The results are
 * list positions, so an index no longer fits once objects are inserted, removed or reordered.
 */
#include "rules/hit_test.hpp"

#include <algorithm>

#include "model/constants.hpp"
#include "model/object_kinds.hpp"

namespace brakmoor {

namespace {

// The box's far edges lie one past its last cell: x1 = 3 and x2 = 6 hold columns 3, 4 and 5.
bool holds(const CellBox& box, Cell cell) {
  return cell.column >= box.x1 && cell.column < box.x2 && cell.row >= box.y1 && cell.row < box.y2;
}

}  // namespace

HitIndex::HitIndex(std::span<const RoomObject> objects, int view_level) {
  entries_.reserve(objects.size());
  // Every list starts at level 1 and each level marker sets the level of the
  // objects after it, as the rasteriser draws them.
  long long level = 1;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const RoomObject& object = objects[i];
    const Kind kind = kind_of(object);
    if (kind == Kind::special) {
      // A marker without a number sets level 1. Specials of every sort get no entry, so they
      // cannot be hit.
      if (object.is_level_marker()) level = object.target_room.value_or(1);
      continue;
    }
    if (level > view_level) continue;
    if (const std::optional<CellBox> box = get_bbox(object, kind)) entries_.push_back({*box, i});
  }
}

std::vector<std::size_t> HitIndex::objects_at(Cell cell) const {
  std::vector<std::size_t> hits;
  // Walking backwards puts the object latest in the list first, which is the one object_to_select
  // takes by default.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (holds(it->box, cell)) hits.push_back(it->index);
  return hits;
}

std::vector<std::size_t> HitIndex::objects_inside(CellBox band) const {
  std::vector<std::size_t> inside;
  for (const Entry& entry : entries_) {
    const CellBox& box = entry.box;
    // Only the part inside the room has to fit the band: a box over columns 35 to 44 counts as 35
    // to 39. A box wholly outside is skipped below.
    const CellBox clipped{std::max(box.x1, 0), std::max(box.y1, 0), std::min(box.x2, GRID_WIDTH),
                          std::min(box.y2, GRID_HEIGHT)};
    if (clipped.x1 >= clipped.x2 || clipped.y1 >= clipped.y2) continue;
    if (clipped.x1 >= band.x1 && clipped.x2 <= band.x2 && clipped.y1 >= band.y1 &&
        clipped.y2 <= band.y2)
      inside.push_back(entry.index);
  }
  return inside;
}

std::vector<std::size_t> objects_at(std::span<const RoomObject> objects, Cell cell,
                                    int view_level) {
  return HitIndex(objects, view_level).objects_at(cell);
}

std::vector<std::size_t> objects_inside(std::span<const RoomObject> objects, CellBox band,
                                        int view_level) {
  return HitIndex(objects, view_level).objects_inside(band);
}

std::optional<std::size_t> object_to_select(std::span<const std::size_t> hits,
                                            const ObjectSelection& current) {
  if (hits.empty()) return std::nullopt;
  if (const std::optional<std::size_t> lead = current.lead()) {
    const auto at = std::find(hits.begin(), hits.end(), *lead);
    // Repeated picks step through the hits and wrap round: with hits 7, 4, 2 a lead of 4 gives 2,
    // and a lead of 2 gives 7.
    if (at != hits.end()) return std::next(at) == hits.end() ? hits.front() : *std::next(at);
  }
  return hits.front();
}

namespace {

// The level a marker sets for the objects after it.
long long marker_level(const RoomObject& marker) { return marker.target_room.value_or(1); }

}  // namespace

long long level_at(std::span<const RoomObject> objects, std::size_t index) {
  // The scan starts just before the index, so a marker does not set its own level; an index past
  // the end is cut to the list's size.
  for (std::size_t i = std::min(index, objects.size()); i-- > 0;)
    if (objects[i].is_level_marker()) return marker_level(objects[i]);
  return 1;
}

RowLevels::RowLevels(std::span<const RoomObject> objects) {
  // Markers are stored in ascending list position, which the binary search in level_at relies on.
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i].is_level_marker()) markers_.push_back({i, marker_level(objects[i])});
}

long long RowLevels::level_at(std::size_t index) const {
  // The last marker before the row.
  const auto after =
      std::lower_bound(markers_.begin(), markers_.end(), index,
                       [](const Marker& marker, std::size_t row) { return marker.index < row; });
  // With markers at 2 and 6, row 6 still has the level of marker 2, and row 7 that of marker 6.
  return after == markers_.begin() ? 1 : std::prev(after)->level;
}

// The corners may come in either order, and the same cell twice gives a band of one cell.
CellBox band_between(Cell a, Cell b) {
  return {std::min(a.column, b.column), std::min(a.row, b.row), std::max(a.column, b.column) + 1,
          std::max(a.row, b.row) + 1};
}

}  // namespace brakmoor

#pragma once
// A report of what the export would make of a pyramid: the bytes of each
// room, the total against the space in the game, every error that would stop
// the export and warnings for the game's own limits on a room. Each problem
// names the object at fault, so that a list of problems can lead to it; a
// room is checked on its own, fast enough for every change.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/export_error.hpp"
#include "export/object_compile.hpp"
#include "model/constants.hpp"
#include "model/pyramid.hpp"

namespace brakmoor {

// The most items and doors together, and the most enemies, a room can hold.
inline constexpr int MAX_ITEMS_AND_DOORS = 8;
inline constexpr int MAX_ENEMIES = 8;

// One problem of a room.
struct RoomProblem {
  std::size_t object = 0;  // the object's place in the room's list, from 0
  std::string line;        // its command line
  std::string reason;      // e.g. "enemy row 25 is outside rows 9 to 24"
  bool operator==(const RoomProblem&) const = default;
};

struct RoomCheck {
  int room = 0;
  int bytes = 0;  // compiled bytes of the room's lines; a failing line counts nothing
  std::vector<RoomProblem> errors;    // every line that stops the export, in list order
  std::vector<RoomProblem> warnings;  // each limit of the game the room goes over, at the object that does
  // The room's use of the game's slots: items and doors together, and enemies
  // (MAX_ITEMS_AND_DOORS and MAX_ENEMIES each).
  int items_and_doors = 0;
  int enemies = 0;
  bool operator==(const RoomCheck&) const = default;
};

// A room's use of the game's slots, summed object by object; an object's
// share is added, or taken away again (`sign` -1) when it goes.
struct SlotUse {
  int items_and_doors = 0;
  int enemies = 0;
  int snakes = 0;
  int spiders = 0;
  void add(const CompiledObject& object, int sign = 1);
  // Whether the room goes over one of the game's limits on a room.
  bool over_a_limit() const;
};

// The warnings for each limit of the game a room goes over, each at the
// object that first goes over it.
std::vector<RoomProblem> slot_warnings(std::span<const RoomObject> objects, std::span<const CompiledObject> compiled);

// One room's objects, compiled on their own.
RoomCheck check_room(int room, std::span<const RoomObject> objects);
// The same from objects already compiled one by one (`compiled[i]` of `objects[i]`).
RoomCheck summarise_room(int room, std::span<const RoomObject> objects, std::span<const CompiledObject> compiled);

struct PyramidCheck {
  std::vector<RoomCheck> rooms;  // rooms 0 to MAX_ROOMS, in order
  int total_bytes = 0;
  int capacity = ROOM_DATA_CAPACITY;
  std::optional<ExportError> capacity_error;  // the room data does not fit the game

  std::size_t error_count() const;
  bool exportable() const { return error_count() == 0; }
  // The first error in room order, then the capacity, as the export reports it.
  std::optional<ExportError> first_error() const;
  bool operator==(const PyramidCheck&) const = default;
};

// Every room from 0 to MAX_ROOMS; rooms outside that range are never exported.
PyramidCheck check_pyramid(const Pyramid& pyramid);

// Checks one room again after it changed, keeping the total and the capacity in step.
void recheck_room(PyramidCheck& report, const Pyramid& pyramid, int room);

// The room data size of the whole pyramid, as check_pyramid counts it.
int room_data_size(const Pyramid& pyramid);

// "room 4, object 6: "skull 17 25": enemy row 25 is outside rows 9 to 24",
// the object counted from 1 as the object list shows it.
std::string problem_text(int room, const RoomProblem& problem);

// The report as one JSON document, for build scripts:
// {"rooms": [{"room": 0, "bytes": 0, "errors": [], "warnings": []}, ...],
//  "total_bytes": 20, "capacity": 20256, "capacity_error": null,
//  "error_count": 0, "exportable": true}
// with each problem as {"object": 6, "line": "skull 17 25", "reason": "..."},
// the object counted from 1. Pure ASCII, two-space indentation.
std::string check_report_json(const PyramidCheck& report);

}  // namespace brakmoor

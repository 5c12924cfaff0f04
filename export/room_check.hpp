#pragma once
// A report of what the export would make of a pyramid: the bytes of each
// room, the total against the space in the game and the first room that no
// longer fits, every error that would stop the export, and warnings for what
// the game cannot draw: its own limits on a room, objects reaching outside
// the room, and copies that never end. Each problem names the object at
// fault, so that a list of problems can lead to it; a room is checked on its
// own, fast enough for every change, and its chains of copies with the rest
// of the pyramid.

#include <cstddef>
#include <cstdint>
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
  std::string reason;      // e.g. "enemy row 25 in the command line is outside rows 9 to 24"
  bool operator==(const RoomProblem&) const = default;
};

struct RoomCheck {
  int room = 0;
  int bytes = 0;  // compiled bytes of the room's lines; a failing line counts nothing
  std::vector<RoomProblem> errors;  // every line that stops the export, in list order
  std::vector<RoomProblem>
      warnings;  // each limit of the game the room goes over, at the object that does
  // The room's use of the game's slots: items and doors together, and enemies
  // (MAX_ITEMS_AND_DOORS and MAX_ENEMIES each).
  int items_and_doors = 0;
  int enemies = 0;
  bool operator==(const RoomCheck&) const = default;
};

// A room's use of the game's slots, with its copies and the objects that
// reach outside it, summed object by object; an object's share is added, or
// taken away again (`sign` -1) when it goes.
struct SlotUse {
  int items_and_doors = 0;
  int enemies = 0;
  int snakes = 0;
  int spiders = 0;
  int copies = 0;
  int outside = 0;
  void add(const CompiledObject& object, int sign = 1);
  // Whether the room goes over one of the game's limits on a room.
  bool over_a_limit() const;
};

// The warnings of the room's own objects, in list order: each object that
// reaches outside the room, and each limit of the game the room goes over,
// at the object that first goes over it.
std::vector<RoomProblem> room_warnings(std::span<const RoomObject> objects,
                                       std::span<const CompiledObject> compiled,
                                       const SlotUse& use);

// A copy or mirrored copy of a room from 0 to MAX_ROOMS in a room's list.
struct CopyLink {
  std::size_t object = 0;  // its place in the list
  int target = 0;          // the room it draws
  bool mirrored = false;
  bool operator==(const CopyLink&) const = default;
};
std::vector<CopyLink> copy_links(std::span<const RoomObject> objects);

// For each room from 0 to MAX_ROOMS (`links[room]`), a warning at each copy
// whose chain of copies comes back to a room already drawn, so that it never
// ends: "room 11 copies room 12, which copies room 11". The chain is named
// from the room that holds the copy to the first room it meets again.
std::vector<std::vector<RoomProblem>> copy_chain_warnings(
    std::span<const std::vector<CopyLink>> links);

// A room's warnings in list order, its own before the chains' at one object.
std::vector<RoomProblem> merged_warnings(const std::vector<RoomProblem>& own,
                                         const std::vector<RoomProblem>& chains);

// One room's objects, compiled on their own: its warnings are its own, no
// chain of copies through other rooms.
RoomCheck check_room(int room, std::span<const RoomObject> objects);
// The same from objects already compiled one by one (`compiled[i]` of `objects[i]`).
RoomCheck summarise_room(int room, std::span<const RoomObject> objects,
                         std::span<const CompiledObject> compiled);

struct PyramidCheck {
  std::vector<RoomCheck> rooms;  // rooms 0 to MAX_ROOMS, in order
  int total_bytes = 0;
  int capacity = ROOM_DATA_CAPACITY;
  std::optional<ExportError> capacity_error;    // the room data does not fit the game
  std::optional<int> first_room_past_capacity;  // from this room on, the data does not fit

  bool past_capacity(int room) const {
    return first_room_past_capacity && room >= *first_room_past_capacity;
  }

  std::size_t error_count() const;
  bool exportable() const { return error_count() == 0; }
  // The first error in room order, then the capacity, as the export reports it.
  std::optional<ExportError> first_error() const;
  bool operator==(const PyramidCheck&) const = default;
};

// Every room from 0 to MAX_ROOMS; rooms outside that range are never exported.
PyramidCheck check_pyramid(const Pyramid& pyramid);

// Checks one room again after it changed, keeping the total, the capacity
// and the chains of copies in step.
void recheck_room(PyramidCheck& report, const Pyramid& pyramid, int room);

// The total, the capacity error and the first room past the capacity, from the rooms' bytes.
void settle_capacity(PyramidCheck& report);

// The room data size of the whole pyramid, as check_pyramid counts it.
int room_data_size(const Pyramid& pyramid);

// A problem as the Problems panel and `brakmoor-cli check` list it: "error:
// room 4, object 6: "skull 17 25": enemy row 25 in the command line is
// outside rows 9 to 24", the object counted from 1 as the object list shows
// it; "warning: …" for a warning.
enum class Severity : std::uint8_t { error, warning };
std::string problem_line(Severity severity, int room, const RoomProblem& problem);
// "error: the room data takes …": the pyramid too large for the game.
std::string capacity_line(const ExportError& error);

// The report as one JSON document, for build scripts:
// {"rooms": [{"room": 0, "bytes": 0, "errors": [], "warnings": []}, ...],
//  "total_bytes": 20, "capacity": 20256, "capacity_error": null,
//  "first_room_past_capacity": null, "error_count": 0, "exportable": true}
// with each problem as {"object": 6, "line": "skull 17 25", "reason": "..."},
// the object counted from 1. Pure ASCII, two-space indentation.
std::string check_report_json(const PyramidCheck& report);

}  // namespace brakmoor

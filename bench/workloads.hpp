#pragma once
// Rooms and pyramids that stress the hot paths: drawing, export and files.
// Every workload is built from a fixed seed, so each run measures the same
// content.

#include <string>

#include "model/pyramid.hpp"

namespace brakmoor::bench {

// The room that heads the worst-case chain.
inline constexpr int WORST_CASE_ROOM = 1;
// The room that copies itself.
inline constexpr int FAN_OUT_ROOM = 7;
// The largest exportable room of small objects.
inline constexpr int LEGAL_WORST_CASE_ROOM = 9;

// `count` objects cycling through every kind the tools make, with their
// subtypes, within the tools' ranges. With `large`, triangles reach size 25
// and fire and wall blocks cover much of the room; otherwise triangles stay
// within the game's one-command size and blocks are modest. Items, enemies
// and doors are kept where the game can encode them.
ObjectList mixed_objects(int count, unsigned seed, bool large);

// Rooms 1 to 6: each holds 200 mixed large objects spread over levels 1 to 4
// (three level markers among them) and, in its first level, a copy and a
// mirrored copy of the next room, so copies chain five deep from room 1.
// Room 6 holds only its objects.
Pyramid worst_case_pyramid();

// Room 7: 100 mixed objects with 10 copies and 10 mirrored copies of room 7
// itself spread among them (20^5 nested copies when drawn literally).
Pyramid fan_out_pyramid();

// Room 9 alone, as full as the game's room data allows (at most 3 bytes
// short of the 20256 bytes): about 7,000 objects of one or a few cells each
// (1 x 1 walls and spaces, ladders, ropes and tubes one row high, chains,
// one-cell lines, size-2 triangles, and the eight items and doors and eight
// enemies that the game takes), all in the rows under the status area
// so that the room never covers the whole grid, with ten copies and ten
// mirrored copies of itself spread among them. Level markers 2, 3 and 4 stand
// before the last 90 objects only, so view level 1 sees nearly all of them.
// The whole pyramid exports without error or warning.
Pyramid legal_worst_case_pyramid();

// All 101 rooms with `per_room` mixed objects each, every tenth a special
// (a copy of another room or a level marker), all exportable.
Pyramid full_pyramid(int per_room = 60);

// Rooms 0 to 99 with 100 mixed objects each: 10,000 objects, room 100 empty.
Pyramid ten_thousand_objects();
// Rooms 0 to 99 with `per_room` mixed objects each, room 100 empty; the
// first 100 of each room are those of ten_thousand_objects().
Pyramid objects_in_rooms(int per_room);

// The text of a pyramid file whose room 0 holds one object with `fields`
// fields: its type, then extra fields "f0": 0, "f1": 1 and so on, the shape
// that costs most where a new field is looked up among those already read.
std::string one_object_of_many_fields(int fields);

}  // namespace brakmoor::bench

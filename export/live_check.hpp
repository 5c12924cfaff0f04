#pragma once
// The check of the whole pyramid kept up to date edit by edit. Every object
// of rooms 0 to MAX_ROOMS is compiled once and its result kept, so that a
// change of one object compiles that object again and changes its room's
// sums by that object's share alone; the other rooms are left as they were,
// but for the chains of copies, which are followed anew through every room
// when a room's copies change.

#include <cstdint>
#include <vector>

#include "export/line_compiler.hpp"
#include "export/room_check.hpp"
#include "model/document.hpp"

namespace brakmoor {

class LiveCheck {
 public:
  // Checks every room of the document's pyramid, then follows its change
  // notices before the views hear them, so that they read the new check.
  explicit LiveCheck(const Document& document);
  LiveCheck(const LiveCheck&) = delete;
  LiveCheck& operator=(const LiveCheck&) = delete;

  // Always equal to check_pyramid of the document's pyramid.
  const PyramidCheck& report() const { return report_; }
  // The check of a room from 0 to MAX_ROOMS.
  const RoomCheck& room(int room) const { return report_.rooms[static_cast<std::size_t>(room)]; }
  // The rooms whose errors or warnings the last change may have changed:
  // those it named, and those a chain of copies passes through.
  const std::vector<std::int32_t>& rooms_changed() const { return rooms_changed_; }
  static bool checked(std::int32_t room) { return room >= 0 && room <= MAX_ROOMS; }
  // The other rooms that draw this one through their copies, directly or
  // through other rooms, in ascending order: they change with it.
  std::vector<int> rooms_copying(int room) const;

 private:
  // Follows one change notice of a document whose pyramid is now `pyramid`
  // and whose current room is `current_room`: a row change of that room
  // compiles only the object it names; another changed room is compiled
  // whole; a new pyramid is checked anew.
  void follow(const Pyramid& pyramid, std::int32_t current_room, const DocumentChange& change);
  void check_all(const Pyramid& pyramid);
  void compile_room(const Pyramid& pyramid, int room);
  // The room's own warnings and its copies after its objects changed.
  void settle_warnings(const Pyramid& pyramid, int room);
  // Follows the chains of copies anew when a room's copies changed.
  void settle_chains();
  // False when the rows no longer match the room (the room is then compiled whole).
  bool follow_rows(const Pyramid& pyramid, int room, const RowChange& rows);
  // An object's bytes, slots and errors, counted into its room or out of it.
  static void add_share(RoomCheck& check, SlotUse& slots, const CompiledObject& object,
                        std::size_t index);
  static void take_share(RoomCheck& check, SlotUse& slots, const CompiledObject& object,
                         std::size_t index);
  // The pyramid's total, capacity error and first room past it, from the rooms' bytes.
  void settle_totals();
  CompiledObject compile(const RoomObject& object);

  PyramidCheck report_;
  std::vector<std::vector<CompiledObject>> compiled_;   // per room, per object
  std::vector<SlotUse> slots_;                          // per room
  std::vector<std::vector<RoomProblem>> own_warnings_;  // per room, without the chains
  std::vector<std::vector<CopyLink>> links_;            // per room
  std::vector<std::vector<RoomProblem>> chains_;        // per room
  bool links_changed_ = false;
  std::vector<std::int32_t> rooms_changed_;
  LineCompiler compiler_;
  Bytes scratch_;
  Subscription subscription_;
};

}  // namespace brakmoor

#include "export/live_check.hpp"

#include <algorithm>

namespace brakmoor {

LiveCheck::LiveCheck(const Pyramid& pyramid) { check_all(pyramid); }

CompiledObject LiveCheck::compile(const RoomObject& object) {
  scratch_.clear();
  return compile_object(compiler_, object, scratch_);
}

void LiveCheck::check_all(const Pyramid& pyramid) {
  report_ = PyramidCheck{};
  report_.rooms.resize(MAX_ROOMS + 1);
  compiled_.assign(MAX_ROOMS + 1, {});
  for (int room = 0; room <= MAX_ROOMS; ++room) compile_room(pyramid, room);
}

void LiveCheck::compile_room(const Pyramid& pyramid, int room) {
  std::vector<CompiledObject>& compiled = compiled_[static_cast<std::size_t>(room)];
  compiled.clear();
  const auto objects = pyramid.objects(room);
  compiled.reserve(objects.size());
  for (const RoomObject& object : objects) compiled.push_back(compile(object));
  summarise(pyramid, room);
}

bool LiveCheck::follow_rows(const Pyramid& pyramid, int room, const RowChange& rows) {
  std::vector<CompiledObject>& compiled = compiled_[static_cast<std::size_t>(room)];
  const auto objects = pyramid.objects(room);
  const auto at = [&compiled](std::size_t index) { return compiled.begin() + static_cast<std::ptrdiff_t>(index); };
  switch (rows.kind) {
    case RowChange::Kind::inserted:
      if (rows.first >= objects.size() || compiled.size() + 1 != objects.size()) return false;
      compiled.insert(at(rows.first), compile(objects[rows.first]));
      return true;
    case RowChange::Kind::removed:
      if (rows.first >= compiled.size() || compiled.size() != objects.size() + 1) return false;
      compiled.erase(at(rows.first));
      return true;
    case RowChange::Kind::moved:
      if (std::max(rows.first, rows.to) >= compiled.size() || compiled.size() != objects.size()) return false;
      // The object at `first` now stands at `to`, the ones between shifted by one.
      if (rows.first < rows.to) std::rotate(at(rows.first), at(rows.first + 1), at(rows.to + 1));
      else std::rotate(at(rows.to), at(rows.first), at(rows.first + 1));
      return true;
    case RowChange::Kind::replaced:
      if (rows.first >= compiled.size() || compiled.size() != objects.size()) return false;
      compiled[rows.first] = compile(objects[rows.first]);
      return true;
    case RowChange::Kind::reset: return false;
  }
  return false;
}

void LiveCheck::summarise(const Pyramid& pyramid, int room) {
  RoomCheck& check = report_.rooms[static_cast<std::size_t>(room)];
  report_.total_bytes -= check.bytes;
  check = summarise_room(room, pyramid.objects(room), compiled_[static_cast<std::size_t>(room)]);
  report_.total_bytes += check.bytes;
  report_.capacity_error = capacity_error(static_cast<std::size_t>(report_.total_bytes));
}

void LiveCheck::follow(const Pyramid& pyramid, std::int32_t current_room, const DocumentChange& change) {
  if (change.pyramid_replaced) {
    check_all(pyramid);
    return;
  }
  for (std::int32_t room : change.rooms) {
    if (!checked(room)) continue;  // never exported, never checked
    const bool one_row = room == current_room && change.rows && follow_rows(pyramid, room, *change.rows);
    if (one_row) summarise(pyramid, room);
    else compile_room(pyramid, room);
  }
}

}  // namespace brakmoor

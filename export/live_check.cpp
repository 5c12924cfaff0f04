/*
 * Keeps the compiled result of each object and the check of each room, and brings them up to date
 * as change notices arrive. A notice reaches follow, which tries to apply a single row change to
 * the kept sums and otherwise compiles the room again. Both ways end in settle_warnings, which
 * stores the room's own warnings apart from those of its copy chains. Chains and totals depend on
 * the rooms together, so they are settled once, after the last changed room.
 */
#include "export/live_check.hpp"

#include <algorithm>

namespace brakmoor {

// The full check comes first, since follow changes results that must already be there. The
// callback holds `this` and a reference to the document, which must therefore outlive the
// subscription. subscription_ is the last member, so it is destroyed before the caches the
// callback uses.
LiveCheck::LiveCheck(const Document& document) {
  check_all(document.pyramid());
  subscription_ = document.subscribe(
      [this, &document](const DocumentChange& change) {
        follow(document.pyramid(), document.current_room(), change);
      },
      NoticeOrder::derived);
}

CompiledObject LiveCheck::compile(const RoomObject& object) {
  scratch_.clear();
  return compile_object(compiler_, object, scratch_);
}

// The caches are emptied and sized before any room is compiled, since settle_warnings compares
// with links_ and merges chains_. A pyramid without copies then leaves links_changed_ false and
// the chains empty.
void LiveCheck::check_all(const Pyramid& pyramid) {
  report_ = PyramidCheck{};
  report_.rooms.resize(MAX_ROOMS + 1);
  compiled_.assign(MAX_ROOMS + 1, {});
  slots_.assign(MAX_ROOMS + 1, {});
  own_warnings_.assign(MAX_ROOMS + 1, {});
  links_.assign(MAX_ROOMS + 1, {});
  chains_.assign(MAX_ROOMS + 1, {});
  for (int room = 0; room <= MAX_ROOMS; ++room) compile_room(pyramid, room);
  settle_chains();
  settle_totals();
}

void LiveCheck::compile_room(const Pyramid& pyramid, int room) {
  std::vector<CompiledObject>& compiled = compiled_[static_cast<std::size_t>(room)];
  compiled.clear();
  const auto objects = pyramid.objects(room);
  compiled.reserve(objects.size());
  for (const RoomObject& object : objects) compiled.push_back(compile(object));
  SlotUse& slots = slots_[static_cast<std::size_t>(room)];
  slots = {};
  for (const CompiledObject& object : compiled) slots.add(object);
  RoomCheck& check = report_.rooms[static_cast<std::size_t>(room)];
  check = summarise_room(room, objects, compiled);
  settle_warnings(pyramid, room);
}

// Expects check.warnings to hold the room's own warnings alone: merged ones would be saved as own
// and outlast their chain. The merge here uses the chains as last followed; settle_chains merges
// again if they turn out different.
void LiveCheck::settle_warnings(const Pyramid& pyramid, int room) {
  const auto at = static_cast<std::size_t>(room);
  RoomCheck& check = report_.rooms[at];
  own_warnings_[at] = check.warnings;
  // Only a room that holds copies, or held them, is looked through for them.
  if (slots_[at].copies > 0 || !links_[at].empty()) {
    // A room that has just lost its last copy gets here through its old links; its list becomes
    // empty and the flag is set.
    std::vector<CopyLink> links = copy_links(pyramid.objects(room));
    if (links != links_[at]) links_changed_ = true;
    links_[at] = std::move(links);
  }
  check.warnings = merged_warnings(own_warnings_[at], chains_[at]);
}

void LiveCheck::settle_chains() {
  if (!links_changed_) return;
  links_changed_ = false;
  std::vector<std::vector<RoomProblem>> chains = copy_chain_warnings(links_);
  for (std::size_t room = 0; room < chains.size(); ++room) {
    if (chains[room] == chains_[room]) continue;
    chains_[room] = std::move(chains[room]);
    report_.rooms[room].warnings = merged_warnings(own_warnings_[room], chains_[room]);
    rooms_changed_.push_back(static_cast<std::int32_t>(room));
  }
}

void LiveCheck::settle_totals() { settle_capacity(report_); }

namespace {

// The room's errors in list order: those of the objects from `first` on
// move `by` places.
void shift_errors(std::vector<RoomProblem>& errors, std::size_t first, std::ptrdiff_t by) {
  for (RoomProblem& error : errors)
    if (error.object >= first)
      error.object = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(error.object) + by);
}

}  // namespace

// The place at `index` must be free of errors: an insert shifts the later ones up first, a
// replacement takes the old object's errors out first.
void LiveCheck::add_share(RoomCheck& check, SlotUse& slots, const CompiledObject& object,
                          std::size_t index) {
  check.bytes += static_cast<int>(object.bytes);
  slots.add(object);
  if (object.errors.empty()) return;
  // In list order: after the errors of the objects before it.
  auto at = std::find_if(check.errors.begin(), check.errors.end(),
                         [index](const RoomProblem& error) { return error.object >= index; });
  // An insert may move the vector's storage, so the position comes from its result; stepping past
  // it keeps the line order.
  for (const ObjectError& error : object.errors)
    at = std::next(check.errors.insert(at, {index, error.line, error.reason}));
}

void LiveCheck::take_share(RoomCheck& check, SlotUse& slots, const CompiledObject& object,
                           std::size_t index) {
  check.bytes -= static_cast<int>(object.bytes);
  slots.add(object, -1);
  if (object.errors.empty()) return;
  std::erase_if(check.errors, [index](const RoomProblem& error) { return error.object == index; });
}

// The pyramid already holds the change while `compiled` does not, so for an insert `compiled` must
// be one shorter than the room, for a removal one longer. Each case tests this before it changes
// anything, so false leaves the caches untouched.
bool LiveCheck::follow_rows(const Pyramid& pyramid, int room, const RowChange& rows) {
  std::vector<CompiledObject>& compiled = compiled_[static_cast<std::size_t>(room)];
  SlotUse& slots = slots_[static_cast<std::size_t>(room)];
  RoomCheck& check = report_.rooms[static_cast<std::size_t>(room)];
  const auto objects = pyramid.objects(room);
  const auto at = [&compiled](std::size_t index) {
    return compiled.begin() + static_cast<std::ptrdiff_t>(index);
  };
  // A run of objects in or out is compiled with its room, which is as fast
  // as one at a time and never looks through the errors once per object.
  if (rows.count != 1) return false;
  switch (rows.kind) {
    case RowChange::Kind::inserted:
      if (rows.first >= objects.size() || compiled.size() + 1 != objects.size()) return false;
      shift_errors(check.errors, rows.first, 1);
      compiled.insert(at(rows.first), compile(objects[rows.first]));
      add_share(check, slots, compiled[rows.first], rows.first);
      break;
    case RowChange::Kind::removed:
      if (rows.first >= compiled.size() || compiled.size() != objects.size() + 1) return false;
      // Taken out before the shift: with errors at objects 2 and 3 and object 2 removed, shifting
      // first would put both at 2 and erase both.
      take_share(check, slots, compiled[rows.first], rows.first);
      shift_errors(check.errors, rows.first + 1, -1);
      compiled.erase(at(rows.first));
      break;
    case RowChange::Kind::moved: {
      if (std::max(rows.first, rows.to) >= compiled.size() || compiled.size() != objects.size())
        return false;
      // The object at `first` now stands at `to`, the ones between shifted by one.
      if (rows.first < rows.to)
        std::rotate(at(rows.first), at(rows.first + 1), at(rows.to + 1));
      else
        std::rotate(at(rows.to), at(rows.first), at(rows.first + 1));
      // A move from 1 to 3 turns a b c d into a c d b: errors at 1 go to 3, those at 2 and 3 to 1
      // and 2. Bytes and slots are sums and do not change.
      const std::size_t low = std::min(rows.first, rows.to), high = std::max(rows.first, rows.to);
      for (RoomProblem& error : check.errors) {
        if (error.object == rows.first)
          error.object = rows.to;
        else if (error.object >= low && error.object <= high)
          error.object += rows.first < rows.to ? -1 : 1;
      }
      // Each object's errors keep their line order.
      std::stable_sort(
          check.errors.begin(), check.errors.end(),
          [](const RoomProblem& a, const RoomProblem& b) { return a.object < b.object; });
      break;
    }
    case RowChange::Kind::replaced:
      if (rows.first >= compiled.size() || compiled.size() != objects.size()) return false;
      take_share(check, slots, compiled[rows.first], rows.first);
      compiled[rows.first] = compile(objects[rows.first]);
      add_share(check, slots, compiled[rows.first], rows.first);
      break;
    case RowChange::Kind::reset:
      return false;
  }
  check.items_and_doors = slots.items_and_doors;
  check.enemies = slots.enemies;
  // Only a room over a limit, or with objects outside it, is looked through
  // for the objects that call for a warning.
  check.warnings = room_warnings(objects, compiled, slots);
  settle_warnings(pyramid, room);
  return true;
}

void LiveCheck::follow(const Pyramid& pyramid, std::int32_t current_room,
                       const DocumentChange& change) {
  rooms_changed_.clear();
  if (change.pyramid_replaced) {
    check_all(pyramid);
    return;
  }
  for (std::int32_t room : change.rooms) {
    if (!checked(room)) continue;  // never exported, never checked
    rooms_changed_.push_back(room);
    const bool one_row =
        room == current_room && change.rows && follow_rows(pyramid, room, *change.rows);
    if (!one_row) compile_room(pyramid, room);
  }
  if (rooms_changed_.empty()) return;
  settle_chains();
  settle_totals();
}

// Walks the links backwards with `reached` as a queue that grows while it is read. If 7 copies 5
// and 9 copies 7, room 5 reaches 7, then 9. In a cycle the room itself is marked too, and the last
// loop leaves it out; the marks let each room be queued only once, so the walk ends.
std::vector<int> LiveCheck::rooms_copying(int room) const {
  if (!checked(room)) return {};
  std::vector<bool> copying(links_.size(), false);
  std::vector<int> reached{room};
  for (std::size_t next = 0; next < reached.size(); ++next)
    for (std::size_t other = 0; other < links_.size(); ++other)
      if (!copying[other] &&
          std::any_of(links_[other].begin(), links_[other].end(),
                      [&](const CopyLink& link) { return link.target == reached[next]; })) {
        copying[other] = true;
        reached.push_back(static_cast<int>(other));
      }
  std::vector<int> rooms;
  for (std::size_t other = 0; other < copying.size(); ++other)
    if (copying[other] && static_cast<int>(other) != room) rooms.push_back(static_cast<int>(other));
  return rooms;
}

}  // namespace brakmoor

#pragma once
// The places of the member names of a JSON object being read, so that a
// repeated name finds its earlier member at once. Open addressing on the
// names' hashes in one array of places: no allocation per name, which a
// node-based map would make for every member of a large object.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace brakmoor {

class NameIndex {
 public:
  // The place of `name` among `members` (pairs whose first is the name), or
  // members.size() when it has none.
  template <typename Members>
  std::size_t find(std::string_view name, const Members& members) const {
    if (slots_.empty()) return members.size();
    for (std::size_t slot = hash(name) & mask();; slot = (slot + 1) & mask()) {
      const std::uint32_t entry = slots_[slot];
      if (entry == 0) return members.size();
      if (members.begin()[entry - 1].first == name) return entry - 1;
    }
  }

  // Notes the member just added last to `members`, whose name is new.
  template <typename Members>
  void add_last(const Members& members) {
    if (2 * members.size() > slots_.size()) {
      // Rebuilt twice as large: half the slots stay free, so probes stay short.
      slots_.assign(std::bit_ceil(std::max<std::size_t>(64, 4 * members.size())), 0);
      for (std::size_t i = 0; i < members.size(); ++i) put(members.begin()[i].first, i);
    } else {
      put(members.begin()[members.size() - 1].first, members.size() - 1);
    }
  }

 private:
  static std::size_t hash(std::string_view name) { return std::hash<std::string_view>{}(name); }
  std::size_t mask() const { return slots_.size() - 1; }
  void put(std::string_view name, std::size_t place) {
    std::size_t slot = hash(name) & mask();
    while (slots_[slot] != 0) slot = (slot + 1) & mask();
    slots_[slot] = static_cast<std::uint32_t>(place + 1);
  }

  std::vector<std::uint32_t> slots_;  // a place + 1, or 0 for a free slot; a power of two long
};

}  // namespace brakmoor

#pragma once
// The texts every text table starts with, so that they have fixed numbers:
// the kinds' types from 1 in Kind order, then the tile keys, the specials'
// subtypes and the triangles' dirs not among them. An object's kind, tile and special are
// then found from its texts' numbers without reading the texts.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/interned_text.hpp"
#include "model/object_kinds.hpp"
#include "model/tile_keys.hpp"

namespace brakmoor {

namespace known_texts_detail {
// The specials' subtypes and the triangles' dirs.
inline constexpr std::array<std::string_view, 7> WORDS = {"copy", "copy_m", "level", "ul",
                                                          "ur",   "dl",     "dr"};
struct Known {
  std::array<std::string_view, 1 + KIND_TYPES.size() + TILE_KEYS.size() + WORDS.size()> texts{};
  std::size_t count = 1;  // number 0 is the absent text
  constexpr void add(std::string_view text) {
    for (std::size_t i = 1; i < count; ++i)
      if (texts[i] == text) return;
    texts[count++] = text;
  }
};
inline constexpr Known KNOWN = [] {
  Known known;
  for (std::string_view type : KIND_TYPES) known.add(type);
  for (std::string_view key : TILE_KEYS) known.add(key);
  for (std::string_view word : WORDS) known.add(word);
  return known;
}();
}  // namespace known_texts_detail

// The known texts; the one at index 0 stands for the absent text.
inline constexpr std::size_t KNOWN_TEXT_COUNT = known_texts_detail::KNOWN.count;
inline constexpr auto KNOWN_TEXTS = [] {
  std::array<std::string_view, KNOWN_TEXT_COUNT> texts{};
  for (std::size_t i = 0; i < KNOWN_TEXT_COUNT; ++i) texts[i] = known_texts_detail::KNOWN.texts[i];
  return texts;
}();

// The number of a known text (0 for any other text).
constexpr std::uint32_t known_text_id(std::string_view text) {
  for (std::size_t i = 1; i < KNOWN_TEXT_COUNT; ++i)
    if (KNOWN_TEXTS[i] == text) return static_cast<std::uint32_t>(i);
  return 0;
}
static_assert(
    [] {
      for (std::size_t kind = 0; kind < KIND_COUNT; ++kind)
        if (known_text_id(KIND_TYPES[kind]) != FIRST_KIND_TEXT_ID + kind) return false;
      return true;
    }(),
    "the kinds' types are numbered in Kind order from FIRST_KIND_TEXT_ID");

// The tile index of each known text, -1 for a text that names no tile.
inline constexpr auto TILE_OF_KNOWN_TEXT = [] {
  std::array<std::int8_t, KNOWN_TEXT_COUNT> tiles{};
  tiles[0] = -1;
  for (std::size_t i = 1; i < KNOWN_TEXT_COUNT; ++i)
    tiles[i] = static_cast<std::int8_t>(tile_index(KNOWN_TEXTS[i]));
  return tiles;
}();

// The tile a subtype names, or -1; every tile key is a known text.
inline int tile_of(const InternedText& subtype) {
  return subtype.id() < KNOWN_TEXT_COUNT ? TILE_OF_KNOWN_TEXT[subtype.id()] : -1;
}

}  // namespace brakmoor

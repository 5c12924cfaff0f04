#pragma once
// Decoding one UTF-8 character, for the writers that escape text.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brakmoor {

// Decodes the character at text[i]: returns its length in bytes and sets
// `cp`, or returns 0 when the bytes there are not valid UTF-8 (overlong
// forms, surrogates and values beyond U+10FFFF included).
std::size_t decode_utf8(std::string_view text, std::size_t i, std::uint32_t& cp);

}  // namespace brakmoor

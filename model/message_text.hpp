#pragma once
// Values from files and command lines as messages show them. Such a value
// may be megabytes long or hold terminal control sequences, so a message
// never carries it raw: it is cut short and its control characters are
// written as escapes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brakmoor {

// The most characters of a value that a message shows before "...".
inline constexpr std::size_t MESSAGE_VALUE_LIMIT = 40;

// The value in double quotes, cut after MESSAGE_VALUE_LIMIT characters with
// "...", with \" and \\ for quotes and backslashes, \n \r \t for those, \xHH
// for other control characters and for bytes that are not UTF-8, and \uHHHH
// for the Unicode controls that reorder or break lines (U+0080 to U+009F,
// U+2028, U+2029 and the bidirectional marks). Other text is kept as it is.
std::string quote(std::string_view value);

// The same escapes without quotes, cut after `limit` characters; for
// numbers and for file names, which are long but bounded.
std::string printable(std::string_view value, std::size_t limit = MESSAGE_VALUE_LIMIT);

// Game bytes and addresses as they are written: "$3F", "$8F20".
std::string hex_byte(std::uint8_t byte);
std::string hex_address(std::uint32_t address);

}  // namespace brakmoor

/*
 * Makes values fit to show in messages and formats numbers as dollar-prefixed hex. The quoted and
 * unquoted forms share one loop, which copies or escapes a character at a time until the value or
 * the limit ends.
 */
#include "model/message_text.hpp"

#include <cstdint>

#include "model/utf8.hpp"

namespace brakmoor {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Characters a terminal or a text box may act on instead of showing: the C1
// controls, the line and paragraph separators, and the marks that reorder text.
bool is_unicode_control(std::uint32_t cp) {
  return (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
         (cp >= 0x200E && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

void append_hex(std::string& out, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

std::string escaped(std::string_view value, std::size_t limit, bool in_quotes) {
  std::string out;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < value.size(); ++shown) {
    // The limit counts characters of the value, not bytes written, and is tested only while input
    // remains: exactly 40 characters under a limit of 40 get no dots.
    if (shown == limit) {
      out += "...";
      break;
    }
    const char c = value[i];
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      // Backslashes are doubled even without quotes, so that a literal \n in the value differs
      // from an escaped line break.
      if (c == '\\' || (in_quotes && c == '"')) out += '\\';
      out += c;
      ++i;
      continue;
    }
    if (c == '\n' || c == '\r' || c == '\t') {
      out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
      ++i;
      continue;
    }
    std::uint32_t cp = 0;
    // Bytes below 0x80 that get here are controls; length 0 sends them to the \x branch without
    // decoding.
    const std::size_t length = byte < 0x80 ? 0 : decode_utf8(value, i, cp);
    if (length == 0) {  // an ASCII control character, or a byte that is not UTF-8
      out += "\\x";
      append_hex(out, byte, 2);
      ++i;
    } else if (is_unicode_control(cp)) {
      out += "\\u";
      // Four digits suffice, as is_unicode_control accepts nothing above 0xFEFF.
      append_hex(out, cp, 4);
      i += length;
    } else {
      out.append(value.substr(i, length));
      i += length;
    }
  }
  return out;
}

}  // namespace

std::string hex_byte(std::uint8_t byte) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  return {'$', DIGITS[byte >> 4], DIGITS[byte & 15]};
}

std::string hex_address(std::uint32_t address) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string text = "$";
  // Only the low 16 bits are written: 0x18F20 gives $8F20.
  for (int shift = 12; shift >= 0; shift -= 4) text += DIGITS[(address >> shift) & 0xF];
  return text;
}

std::string quote(std::string_view value) {
  return '"' + escaped(value, MESSAGE_VALUE_LIMIT, true) + '"';
}

std::string printable(std::string_view value, std::size_t limit) {
  return escaped(value, limit, false);
}

}  // namespace brakmoor

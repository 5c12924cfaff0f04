#pragma once
// The JSON reader of pyramid files and clipboard text. It reports the same
// events to the same SAX handler as nlohmann's sax_parse does, from text
// given in blocks, at a fraction of its cost (that parser takes text a
// character at a time and keeps each token's text for its messages), and
// says where a text stops being JSON.

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brakmoor {

// Where the reader is in the text: the bytes before the last object it
// reported the start of. A handler may size what it builds by it.
struct TextPosition {
  std::size_t bytes = 0;
};

// A text that is not JSON, or nests deeper than the reader was allowed:
// what is wrong and at which byte (counted from 1).
class JsonTextError : public std::runtime_error {
 public:
  JsonTextError(const std::string& reason, std::size_t byte, bool too_deep)
      : std::runtime_error(reason), byte_(byte), too_deep_(too_deep) {}
  std::size_t byte() const { return byte_; }
  bool too_deep() const { return too_deep_; }

 private:
  std::size_t byte_;
  bool too_deep_;
};

// Reads the JSON text that `next` gives block by block (an empty block ends
// it) and reports it to `sax`, event for event as nlohmann's sax_parse does;
// a UTF-8 byte order mark before it is skipped, as there. Throws
// JsonTextError, having stopped, at text that is not JSON (a syntax error,
// a NUL byte, an invalid escape or UTF-8 sequence), a number that does not
// fit a double, nesting deeper than `max_depth`, and a handler that returns
// false. `position`, when given, is kept up to date.
void read_json(const std::function<std::string_view()>& next,
               nlohmann::json_sax<nlohmann::ordered_json>& sax, int max_depth,
               TextPosition* position = nullptr);

}  // namespace brakmoor

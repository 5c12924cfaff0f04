#pragma once
// A quick reader of well-formed JSON text, for reading pyramid files.
//
// nlohmann's parser takes text a character at a time through its general
// input interface and keeps each token's text for its messages: on a file
// of thousands of objects that is most of a load. This reader reports the
// same events to the same SAX handler from text given in blocks, and leaves
// every text it is not sure of to nlohmann's parser, which then gives the
// result and its message: so there is still one judge of what a file says
// and of what is wrong with it.

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

namespace brakmoor {

// Where the quick reader is in the text: the bytes before the last object
// it reported the start of. A handler may size what it builds by it.
struct TextPosition {
  std::size_t bytes = 0;
};

// Reads the JSON text that `next` gives block by block (an empty block ends
// it) and reports it to `sax`, event for event as nlohmann's sax_parse does.
// Returns false, having stopped, at whatever it leaves to nlohmann's parser:
// any text that is not JSON (a syntax error, a byte order mark, a NUL byte,
// an invalid escape or UTF-8 sequence), a number that does not fit a double,
// nesting deeper than `max_depth`, and a handler that returns false. The
// events reported until then are to be thrown away and the text parsed
// again from its start. `position`, when given, is kept up to date.
bool quick_sax_parse(const std::function<std::string_view()>& next,
                     nlohmann::json_sax<nlohmann::ordered_json>& sax, int max_depth,
                     TextPosition* position = nullptr);

}  // namespace brakmoor

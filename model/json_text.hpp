#pragma once
// JSON string literals as the pyramid file writes them: pure ASCII, with \b
// \f \n \r \t, \" and \\, and \u escapes (lower-case hex, surrogate pairs for
// characters beyond U+FFFF) for everything outside space to tilde.

#include <string>
#include <string_view>

namespace brakmoor {

// Appends the quoted literal of a UTF-8 text. Bytes that are not valid UTF-8
// are written as U+FFFD.
void append_json_string(std::string& out, std::string_view text);

}  // namespace brakmoor

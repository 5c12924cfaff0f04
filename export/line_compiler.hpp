#pragma once
// Script text compiled line by line into room bytes: the one loop behind the
// export of the whole script and the check of each room's objects.

#include <string_view>
#include <vector>

#include "export/decoder.hpp"
#include "export/room_script.hpp"

namespace brakmoor {

// One line of script text as the compiler met it.
struct ScriptLine {
  std::string_view text;
  bool header = false;                 // a room header, which is not compiled
  std::size_t bytes = 0;               // the bytes it appended
  const EncodeError* error = nullptr;  // why it could not be compiled
  std::string_view keyword;            // its first token
};

class LineCompiler {
 public:
  // Cuts `text` at line feeds (so a line feed inside an object's text makes
  // several lines, as in the export) and compiles each line with tokens onto
  // `out`. Every header and every compiled or failed line goes to `visit`, in
  // order; a failed line appends nothing, and the loop goes on unless `visit`
  // throws.
  template <typename Visit>
  void compile(std::string_view text, Bytes& out, Visit&& visit) {
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ScriptLine line;
      line.text = text.substr(start, end - start);
      start = end + 1;
      if (looks_like_room_header(line.text)) {
        line.header = true;
        visit(line);
        continue;
      }
      split_tokens(line.text, tokens_);
      if (tokens_.empty()) continue;
      line.keyword = tokens_.front();
      const std::size_t before = out.size();
      try {
        Decoder::AppendBytes(tokens_, out, texts_);
      } catch (const EncodeError& e) {
        line.error = &e;
        visit(line);
        continue;
      }
      line.bytes = out.size() - before;
      visit(line);
    }
  }

  // The texts of its errors, in the user's language.
  EncodeTexts& texts() { return texts_; }

 private:
  std::vector<std::string_view> tokens_;
  EncodeTexts texts_;
};

}  // namespace brakmoor

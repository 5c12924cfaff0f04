/*
 * Splits a typed command line into words in one pass over its characters, with quotes and
 * backslashes as the state, then fills the placeholders in each word. The length check runs before
 * any splitting. Each error return leaves the argument list empty, so callers see either a full
 * list or an error text.
 */
#include "rules/emulator_command.hpp"

#include <algorithm>

#include "model/translation.hpp"

namespace brakmoor {

namespace {

// The search resumes behind the inserted value, so a value that contains the placeholder itself is
// not expanded again and the loop ends.
void replace_all(std::string& text, std::string_view placeholder, std::string_view value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool emulator_command_too_long(std::string_view line) {
  // Characters, not bytes: every byte but the continuation bytes of UTF-8 starts one.
  const auto characters =
      static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      }));
  return characters > MAX_EMULATOR_COMMAND_CHARS;
}

EmulatorCommand emulator_command(std::string_view line, std::string_view file, int room) {
  EmulatorCommand command;
  if (emulator_command_too_long(line)) {
    command.error = fill_in(translated("PlayTest", "the command is longer than %1 characters"),
                            {std::to_string(MAX_EMULATOR_COMMAND_CHARS)});
    return command;
  }
  std::string word;
  bool in_word = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else if (c == '\\' && quote == '"' && i + 1 < line.size() &&
                 (line[i + 1] == '"' || line[i + 1] == '\\')) {
        // Between single quotes a backslash is an ordinary character; between double quotes it
        // escapes just a double quote or another backslash.
        word += line[++i];
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      // Marks a word even if the quotes hold nothing, so '' yields an empty argument.
      in_word = true;
    } else if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
      in_word = true;
    } else if (is_blank(c)) {
      if (in_word) command.arguments.push_back(std::move(word));
      word.clear();
      in_word = false;
    } else {
      // A backslash at the very end of the line also lands here and is kept.
      word += c;
      in_word = true;
    }
  }
  if (quote != 0) {
    command.arguments.clear();
    command.error =
        fill_in(translated("PlayTest", "a quote (%1) is not closed"), {std::string(1, quote)});
    return command;
  }
  if (in_word) command.arguments.push_back(std::move(word));
  if (command.arguments.empty()) {
    command.error = translated("PlayTest", "no emulator command is set");
    return command;
  }
  const std::string room_text = std::to_string(room);
  for (std::string& argument : command.arguments) {
    // The room goes first, so a file path containing "{room}" is left as it is.
    replace_all(argument, "{room}", room_text);
    replace_all(argument, "{file}", file);
  }
  return command;
}

}  // namespace brakmoor

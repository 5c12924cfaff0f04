/*
 * Keeps one process-wide translator in an atomic pointer and reads it afresh for each text.
 */
#include "model/translation.hpp"

#include <atomic>
#include <vector>

namespace brakmoor {

namespace {
std::atomic<Translator> current_translator{nullptr};
}

void set_translator(Translator translator) { current_translator.store(translator); }

std::string translated(const char* group, const char* english) {
  // Loaded once, so the null test and the call use the same pointer even if another thread sets a
  // new one.
  const Translator translator = current_translator.load();
  return translator != nullptr ? translator(group, english) : std::string(english);
}

std::string fill_in(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> given(values);
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      // "%1" gives index 0; with two values, "%3" gives 2 and its % is copied as written.
      const std::size_t number = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (number < given.size()) {
        text += given[number];
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace brakmoor

// The quick JSON reader against nlohmann's parser: whatever text it reads
// to the end, it reports event for event as that parser does, in blocks of
// any size; whatever that parser refuses, it leaves to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "model/quick_json_reader.hpp"

namespace {

using Json = nlohmann::ordered_json;

// Every event as a line of text; numbers keep their kind, doubles their bits.
class Recorder : public nlohmann::json_sax<Json> {
 public:
  std::vector<std::string> events;
  bool failed = false;

  bool null() override { return add("null"); }
  bool boolean(bool value) override { return add(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return add("int " + std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return add("unsigned " + std::to_string(value)); }
  bool number_float(number_float_t value, const string_t& text) override {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return add("double " + std::to_string(bits) + " " + text);
  }
  bool string(string_t& value) override { return add("string " + value); }
  bool binary(binary_t& /*value*/) override { return add("binary"); }
  bool start_object(std::size_t size) override { return add("{ " + std::to_string(size)); }
  bool end_object() override { return add("}"); }
  bool start_array(std::size_t size) override { return add("[ " + std::to_string(size)); }
  bool end_array() override { return add("]"); }
  bool key(string_t& name) override { return add("key " + name); }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) override {
    failed = true;
    return false;
  }

 private:
  bool add(std::string event) {
    events.push_back(std::move(event));
    return true;
  }
};

constexpr int kMaxDepth = 6;

// nlohmann's events, or nothing when it refuses the text (deeper nesting
// than kMaxDepth counts as refused, as the pyramid reader refuses it).
std::optional<std::vector<std::string>> library_events(const std::string& text) {
  Recorder recorder;
  const bool ok = Json::sax_parse(text, &recorder);
  if (!ok || recorder.failed) return std::nullopt;
  int depth = 0, deepest = 0;
  for (const std::string& e : recorder.events) {
    if (e[0] == '{' || e[0] == '[') deepest = std::max(deepest, ++depth);
    if (e == "}" || e == "]") --depth;
  }
  if (deepest > kMaxDepth) return std::nullopt;
  return recorder.events;
}

// The quick reader's events with the text cut into blocks of `block` bytes,
// or nothing when it leaves the text to nlohmann.
std::optional<std::vector<std::string>> quick_events(const std::string& text, std::size_t block) {
  Recorder recorder;
  std::size_t at = 0;
  const auto next = [&]() -> std::string_view {
    const std::string_view part = std::string_view(text).substr(at, block);
    at += part.size();
    return part;
  };
  if (!brakmoor::quick_sax_parse(next, recorder, kMaxDepth)) return std::nullopt;
  return recorder.events;
}

// The rule: read to the end only what nlohmann reads, with its events; and
// `must_read` says that the text is one it has to read.
void expect_agreement(const std::string& text, bool must_read) {
  const auto expected = library_events(text);
  for (std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{7}, text.size() + 1}) {
    const auto got = quick_events(text, block);
    if (got) {
      ASSERT_TRUE(expected) << "read a text nlohmann refuses: " << text;
      ASSERT_EQ(*got, *expected) << text << " in blocks of " << block;
    } else {
      ASSERT_FALSE(must_read) << "left to nlohmann: " << text << " in blocks of " << block;
    }
  }
  if (must_read) {
    ASSERT_TRUE(expected) << text;
  }
}

TEST(QuickJsonReader, ReadsWhatTheLibraryReadsAndLeavesTheRest) {
  struct Case {
    std::string text;
    bool valid;
  };
  const std::vector<Case> cases = {
      // Values of every kind, and the number kinds nlohmann tells apart.
      {R"({"a": [1, -2, 0, -0, true, false, null, "x", {}, []]})", true},
      {"18446744073709551615", true},   // the largest unsigned
      {"18446744073709551616", true},   // one more: a double
      {"-9223372036854775808", true},   // the smallest signed
      {"-9223372036854775809", true},   // one less: a double
      {"[1.5, -0.0, 1e3, 1E-3, 2.5e+10, 0.1]", true},
      {" \t\r\n[ ] \n", true},
      {R"({"a": 1, "a": 2, "b": {"a": 3}})", true},  // a repeated name: both events
      // Escapes and UTF-8.
      {R"(["\" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u20ac", "\ud834\udd1e", "\u0000"])", true},
      {"[\"\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E \x7F\"]", true},
      // Not JSON, or not JSON as nlohmann reads it.
      {"", false}, {" ", false}, {"01", false}, {"-", false}, {"1.", false}, {"1e", false},
      {"1e+", false}, {".5", false}, {"+1", false}, {"1E400", false}, {"[1,]", false},
      {R"({"a":1,})", false}, {R"({"a" 1})", false}, {R"({1: 2})", false}, {"nul", false},
      {"truex", false}, {"[1] x", false}, {"{} {}", false}, {"[", false}, {"\"abc", false},
      {"\"a\x01\"", false}, {std::string("[\0]", 3), false}, {"\xEF\xBB\xBF{}", false},
      {R"("\ud834")", false}, {R"("\udd1e")", false}, {R"("\ud834\u0041")", false}, {R"("\x")", false},
      {R"("\u12G4")", false}, {"\"\xC0\x80\"", false}, {"\"\xED\xA0\x80\"", false},
      {"\"\xF4\x90\x80\x80\"", false}, {"\"\x80\"", false}, {"\"\xE2\x82\"", false},
      {"[[[[[[[]]]]]]]", false},  // deeper than kMaxDepth
      {"[[[[[[]]]]]]", true},     // as deep as it may be
  };
  for (const Case& c : cases) expect_agreement(c.text, c.valid);
}

// Random JSON texts in the layout of a pyramid file and in others, each read
// whole and then with one byte changed, inserted or taken out.
class TextMaker {
 public:
  explicit TextMaker(unsigned seed) : random_(seed) {}

  std::string value(int depth) {
    switch (pick(depth < 4 ? 9 : 7)) {
      case 0: return "null";
      case 1: return pick(2) ? "true" : "false";
      case 2: return std::to_string(static_cast<std::int64_t>(random_()) >> pick(64));
      case 3: return std::to_string(random_()) + (pick(2) ? "9" : "");
      case 4: return (pick(2) ? "-" : "") + std::to_string(pick(1000)) + "." + std::to_string(pick(1000)) +
                     (pick(2) ? "e" + std::to_string(static_cast<int>(pick(80)) - 40) : "");
      case 5:
      case 6: return string();
      case 7: {
        std::string text = "[";
        for (int i = 0, n = static_cast<int>(pick(4)); i < n; ++i) text += (i ? "," : "") + space() + value(depth + 1);
        return text + space() + "]";
      }
      default: {
        std::string text = "{";
        for (int i = 0, n = static_cast<int>(pick(4)); i < n; ++i)
          text += (i ? "," : "") + space() + string() + space() + ":" + space() + value(depth + 1);
        return text + space() + "}";
      }
    }
  }

  std::string mutated(std::string text) {
    if (text.empty()) return text;
    static const std::string bytes = std::string("{}[],:\"\\ \n0-.eE+tfnu/", 22) + '\0' + "\x80\xC3\xED\xF4";
    const std::size_t at = pick(static_cast<std::uint32_t>(text.size()));
    const char byte = bytes[pick(static_cast<std::uint32_t>(bytes.size()))];
    switch (pick(3)) {
      case 0: text[at] = byte; break;
      case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), byte); break;
      default: text.erase(at, 1);
    }
    return text;
  }

 private:
  std::uint32_t pick(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }
  std::string space() {
    static const char* const spaces[] = {"", " ", "\n  ", "\t", "\r\n"};
    return spaces[pick(5)];
  }
  std::string string() {
    static const char* const pieces[] = {"type", "x", "w", "rect", "\\n", "\\\"", "\\u00e9", "\\ud83d\\ude00",
                                         "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", " ", "\\/", "~"};
    std::string text = "\"";
    for (int i = 0, n = static_cast<int>(pick(4)); i < n; ++i) text += pieces[pick(14)];
    return text + "\"";
  }

  std::mt19937_64 random_;
};

TEST(QuickJsonReader, AgreesWithTheLibraryOnRandomTexts) {
  TextMaker maker(2027);
  for (int i = 0; i < 3000; ++i) {
    const std::string text = maker.value(0);
    expect_agreement(text, library_events(text).has_value());
    for (int j = 0; j < 4; ++j) expect_agreement(maker.mutated(text), false);
  }
}

}  // namespace

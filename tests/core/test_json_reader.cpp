// The JSON reader against nlohmann's parser: it reads the texts that parser
// reads, event for event, in blocks of any size, and refuses, saying where,
// the texts it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "model/json_reader.hpp"

namespace {

using Json = nlohmann::ordered_json;

// Every event as a line of text; numbers keep their kind, doubles their bits.
class Recorder : public nlohmann::json_sax<Json> {
 public:
  std::vector<std::string> events;
  bool failed = false;

  bool null() override { return add("null"); }
  bool boolean(bool value) override { return add(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override {
    return add("int " + std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return add("unsigned " + std::to_string(value));
  }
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
// than kMaxDepth counts as refused, as the pyramid reader refuses it, and so
// does a NUL byte, which JSON never allows but the library takes for the end
// of the text).
std::optional<std::vector<std::string>> library_events(const std::string& text) {
  if (text.find('\0') != std::string::npos) return std::nullopt;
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

// The reader's events with the text cut into blocks of `block` bytes, or
// nothing when it refuses the text, at a byte of it or just past its end.
std::optional<std::vector<std::string>> reader_events(const std::string& text, std::size_t block) {
  Recorder recorder;
  std::size_t at = 0;
  const auto next = [&]() -> std::string_view {
    const std::string_view part = std::string_view(text).substr(at, block);
    at += part.size();
    return part;
  };
  try {
    brakmoor::read_json(next, recorder, kMaxDepth);
  } catch (const brakmoor::JsonTextError& e) {
    EXPECT_GE(e.byte(), 1u);
    EXPECT_LE(e.byte(), text.size() + 1);
    return std::nullopt;
  }
  return recorder.events;
}

// The rule: read what nlohmann reads, with its events, and refuse what it
// refuses; `valid` says which of the two the text is.
void expect_agreement(const std::string& text, bool valid) {
  const auto expected = library_events(text);
  ASSERT_EQ(expected.has_value(), valid) << text;
  for (std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{7}, text.size() + 1}) {
    const auto got = reader_events(text, block);
    if (expected) {
      ASSERT_TRUE(got) << "refused a text nlohmann reads: " << text << " in blocks of " << block;
      ASSERT_EQ(*got, *expected) << text << " in blocks of " << block;
    } else {
      ASSERT_FALSE(got) << "read a text nlohmann refuses: " << text << " in blocks of " << block;
    }
  }
}

TEST(JsonReader, ReadsWhatTheLibraryReadsAndRefusesTheRest) {
  struct Case {
    std::string text;
    bool valid;
  };
  const std::vector<Case> cases = {
      // Values of every kind, and the number kinds nlohmann tells apart.
      {R"({"a": [1, -2, 0, -0, true, false, null, "x", {}, []]})", true},
      {"18446744073709551615", true},  // the largest unsigned
      {"18446744073709551616", true},  // one more: a double
      {"-9223372036854775808", true},  // the smallest signed
      {"-9223372036854775809", true},  // one less: a double
      {"[1.5, -0.0, 1e3, 1E-3, 2.5e+10, 0.1]", true},
      {" \t\r\n[ ] \n", true},
      {R"({"a": 1, "a": 2, "b": {"a": 3}})", true},  // a repeated name: both events
      // Escapes and UTF-8.
      {R"(["\" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u20ac", "\ud834\udd1e", "\u0000"])", true},
      {"[\"\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E \x7F\"]", true},
      // Not JSON, or not JSON as nlohmann reads it.
      {"", false},
      {" ", false},
      {"01", false},
      {"-", false},
      {"1.", false},
      {"1e", false},
      {"1e+", false},
      {".5", false},
      {"+1", false},
      {"1E400", false},
      {"[1,]", false},
      {R"({"a":1,})", false},
      {R"({"a" 1})", false},
      {R"({1: 2})", false},
      {"nul", false},
      {"truex", false},
      {"[1] x", false},
      {"{} {}", false},
      {"[", false},
      {"\"abc", false},
      {"\"a\x01\"", false},
      {std::string("[\0]", 3), false},
      {std::string("[1]\0x", 5), false},
      {"\xEF\xBB\xBF{}", true},
      {"\xEF\xBB{}", false},
      {"{}\xEF\xBB\xBF", false},
      {R"("\ud834")", false},
      {R"("\udd1e")", false},
      {R"("\ud834\u0041")", false},
      {R"("\x")", false},
      {R"("\u12G4")", false},
      {"\"\xC0\x80\"", false},
      {"\"\xED\xA0\x80\"", false},
      {"\"\xF4\x90\x80\x80\"", false},
      {"\"\x80\"", false},
      {"\"\xE2\x82\"", false},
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
      case 0:
        return "null";
      case 1:
        return pick(2) ? "true" : "false";
      case 2:
        return std::to_string(static_cast<std::int64_t>(random_()) >> pick(64));
      case 3:
        return std::to_string(random_()) + (pick(2) ? "9" : "");
      case 4:
        return (pick(2) ? "-" : "") + std::to_string(pick(1000)) + "." +
               std::to_string(pick(1000)) +
               (pick(2) ? "e" + std::to_string(static_cast<int>(pick(80)) - 40) : "");
      case 5:
      case 6:
        return string();
      case 7: {
        std::string text = "[";
        for (int i = 0, n = static_cast<int>(pick(4)); i < n; ++i)
          text += (i ? "," : "") + space() + value(depth + 1);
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
    static const std::string bytes =
        std::string("{}[],:\"\\ \n0-.eE+tfnu/", 22) + '\0' + "\x80\xC3\xED\xF4";
    const std::size_t at = pick(static_cast<std::uint32_t>(text.size()));
    const char byte = bytes[pick(static_cast<std::uint32_t>(bytes.size()))];
    switch (pick(3)) {
      case 0:
        text[at] = byte;
        break;
      case 1:
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), byte);
        break;
      default:
        text.erase(at, 1);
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
    static const char* const pieces[] = {"type",
                                         "x",
                                         "w",
                                         "rect",
                                         "\\n",
                                         "\\\"",
                                         "\\u00e9",
                                         "\\ud83d\\ude00",
                                         "\xC3\xA9",
                                         "\xE2\x82\xAC",
                                         "\xF0\x9F\x98\x80",
                                         " ",
                                         "\\/",
                                         "~"};
    std::string text = "\"";
    for (int i = 0, n = static_cast<int>(pick(4)); i < n; ++i) text += pieces[pick(14)];
    return text + "\"";
  }

  std::mt19937_64 random_;
};

TEST(JsonReader, AgreesWithTheLibraryOnRandomTexts) {
  TextMaker maker(2027);
  for (int i = 0; i < 3000; ++i) {
    const std::string text = maker.value(0);
    expect_agreement(text, library_events(text).has_value());
    for (int j = 0; j < 4; ++j) {
      const std::string changed = maker.mutated(text);
      expect_agreement(changed, library_events(changed).has_value());
    }
  }
}

// Where the reader stops, and what it says there.
TEST(JsonReader, SaysWhatIsWrongAndAtWhichByte) {
  struct Case {
    std::string text;
    std::size_t byte;
    std::string reason;
  };
  const Case cases[] = {
      {"[1, 2", 6, "the text ends too early"},
      {"[1 2]", 4, "'2' where it has no place"},
      {std::string("[1,\0]", 5), 4, "a NUL byte"},
      {std::string("[\"a\0\"]", 6), 4, "a NUL byte"},
      {"{\"a\": \"b}", 10, "a string is not closed"},
      {"[\"\\q\"]", 4, "an escape that JSON does not have"},
      {"[\"\xC3\"]", 4, "a byte that is not UTF-8"},
      {"[1] [", 5, "only white space may follow the value"},
      {"[[[[[[[1]]]]]]]", 7, "lists or objects nested more than 6 deep"},
      {"[1e999]", 7, "a number too large for the reader"},
      {"\"\\ud834x\"", 8, "a \\u escape of half a character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::size_t given = 0;
    const auto next = [&]() -> std::string_view {
      const std::string_view part = std::string_view(c.text).substr(given);
      given = c.text.size();
      return part;
    };
    Recorder recorder;
    try {
      brakmoor::read_json(next, recorder, kMaxDepth);
      ADD_FAILURE() << "read";
    } catch (const brakmoor::JsonTextError& e) {
      EXPECT_EQ(e.what(), c.reason);
      EXPECT_EQ(e.byte(), c.byte);
      EXPECT_EQ(e.too_deep(), c.reason.starts_with("lists or objects"));
    }
  }
}

}  // namespace

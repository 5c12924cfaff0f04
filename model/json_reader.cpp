#include "model/json_reader.hpp"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/translation.hpp"

namespace brakmoor {
namespace {

using Json = nlohmann::ordered_json;

constexpr int END = -1;

// strtod in the "C" locale, whatever locale the program runs in.
double c_locale_strtod(const char* text) {
  static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return ::strtod_l(text, nullptr, c_locale);
}

// Bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr bool is_plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

class Reader {
 public:
  Reader(const std::function<std::string_view()>& next, nlohmann::json_sax<Json>& sax,
         int max_depth, TextPosition* position)
      : next_(next), sax_(sax), max_depth_(max_depth), position_(position) {}

  void read_document() {
    skip_byte_order_mark();
    read_value(skip_space(), 0);
    if (skip_space() != END)
      fail(translated("PyramidFile", "only white space may follow the value"));
  }

 private:
  // Stops at the byte the reader has come to.
  [[noreturn]] void fail(const std::string& reason, bool too_deep = false) const {
    throw JsonTextError(reason, before_block_ + static_cast<std::size_t>(at_ - block_) + 1,
                        too_deep);
  }
  // Stops at a byte that has no place where it stands.
  [[noreturn]] void unexpected(int c) const {
    if (c == END) fail(translated("PyramidFile", "the text ends too early"));
    if (c == 0) fail(translated("PyramidFile", "a NUL byte"));
    if (c >= 0x20 && c < 0x7F)
      fail(fill_in(translated("PyramidFile", "'%1' where it has no place"),
                   {std::string(1, static_cast<char>(c))}));
    fail(fill_in(translated("PyramidFile", "byte %1 where it has no place"), {std::to_string(c)}));
  }

  void skip_byte_order_mark() {
    static constexpr std::string_view MARK = "\xEF\xBB\xBF";
    if (peek() != 0xEF) return;
    for (const char c : MARK)
      if (take() != static_cast<unsigned char>(c))
        fail(translated("PyramidFile", "an incomplete byte order mark"));
  }

  // The next byte without taking it, or END.
  int peek() {
    if (at_ == end_ && !refill()) return END;
    return static_cast<unsigned char>(*at_);
  }
  int take() {
    const int c = peek();
    if (c == END) unexpected(c);
    ++at_;
    return c;
  }
  bool refill() {
    if (ended_) return false;
    const std::string_view block = next_();
    if (block.empty()) {
      ended_ = true;
      return false;
    }
    before_block_ += static_cast<std::size_t>(end_ - block_);
    block_ = at_ = block.data();
    end_ = block.data() + block.size();
    return true;
  }

  // Skips JSON white space; the next byte, not taken, or END.
  int skip_space() {
    for (;;) {
      while (at_ < end_) {
        const char c = *at_;
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return static_cast<unsigned char>(c);
        ++at_;
      }
      if (!refill()) return END;
    }
  }

  void expect(int c) {
    const int got = peek();
    if (got != c) unexpected(got);
    ++at_;
  }

  void check(bool go_on) {
    if (!go_on) fail(translated("PyramidFile", "the reader of the text stopped"));
  }

  // A value that begins with `first`, not taken yet; `depth` containers are open.
  void read_value(int first, int depth) {
    switch (first) {
      case '{':
        read_object(depth + 1);
        break;
      case '[':
        read_array(depth + 1);
        break;
      case '"':
        ++at_;
        read_string();
        check(sax_.string(text_));
        break;
      case 't':
        read_word("true"), check(sax_.boolean(true));
        break;
      case 'f':
        read_word("false"), check(sax_.boolean(false));
        break;
      case 'n':
        read_word("null"), check(sax_.null());
        break;
      default:
        if (first == '-' || (first >= '0' && first <= '9'))
          read_number();
        else
          unexpected(first);
    }
  }

  void read_word(std::string_view word) {
    for (const char c : word) expect(static_cast<unsigned char>(c));
  }

  void read_object(int depth) {
    if (position_) position_->bytes = before_block_ + static_cast<std::size_t>(at_ - block_);
    open(depth);
    check(sax_.start_object(static_cast<std::size_t>(-1)));
    read_members('}', [&](int first) {
      if (first != '"') unexpected(first);
      ++at_;
      read_string();
      check(sax_.key(text_));
      if (const int c = skip_space(); c != ':') unexpected(c);
      ++at_;
      read_value(skip_space(), depth);
    });
    check(sax_.end_object());
  }

  void read_array(int depth) {
    open(depth);
    check(sax_.start_array(static_cast<std::size_t>(-1)));
    read_members(']', [&](int first) { read_value(first, depth); });
    check(sax_.end_array());
  }

  // Takes the opening bracket of a list or object `depth` deep.
  void open(int depth) {
    if (depth > max_depth_)
      fail(fill_in(translated("PyramidFile", "lists or objects nested more than %1 deep"),
                   {std::to_string(max_depth_)}),
           true);
    ++at_;
  }

  // The members of a list or object up to the closing bracket `close`,
  // which is taken; read_member reads each, given its first byte.
  template <typename ReadMember>
  void read_members(int close, ReadMember read_member) {
    int c = skip_space();
    if (c != close) {
      for (;;) {
        read_member(c);
        c = skip_space();
        if (c == close) break;
        if (c != ',') unexpected(c);
        ++at_;
        c = skip_space();
      }
    }
    ++at_;
  }

  // The text of a string into text_, its opening quote taken.
  void read_string() {
    text_.clear();
    for (;;) {
      const char* run = at_;
      while (at_ < end_ && is_plain(static_cast<unsigned char>(*at_))) ++at_;
      text_.append(run, at_);
      const int c = peek();  // the next block may go on with plain bytes
      if (c == END) fail(translated("PyramidFile", "a string is not closed"));
      if (is_plain(static_cast<unsigned char>(c))) continue;
      if (c < 0x20)
        fail(c == 0 ? translated("PyramidFile", "a NUL byte")
                    : translated("PyramidFile",
                                 "a control character in a string, which must be escaped"));
      ++at_;
      if (c == '"') return;
      if (c == '\\')
        read_escape();
      else
        read_utf8(c);
    }
  }

  void read_escape() {
    const int c = peek();
    if (c == END) unexpected(c);
    if (std::string_view("\"\\/bfnrtu").find(static_cast<char>(c)) == std::string_view::npos)
      fail(translated("PyramidFile", "an escape that JSON does not have"));
    ++at_;
    switch (c) {
      case '"':
        text_ += '"';
        break;
      case '\\':
        text_ += '\\';
        break;
      case '/':
        text_ += '/';
        break;
      case 'b':
        text_ += '\b';
        break;
      case 'f':
        text_ += '\f';
        break;
      case 'n':
        text_ += '\n';
        break;
      case 'r':
        text_ += '\r';
        break;
      case 't':
        text_ += '\t';
        break;
      default:
        append_code_point(read_code_point());
        break;
    }
  }

  // The code point of one or two \u escapes, the first "\u" taken.
  std::uint32_t read_code_point() {
    const std::uint32_t first = read_hex4();
    if (first >= 0xDC00 && first <= 0xDFFF)
      fail(translated("PyramidFile", "a \\u escape of half a character"));
    if (first < 0xD800 || first > 0xDBFF) return first;
    if (peek() != '\\') fail(translated("PyramidFile", "a \\u escape of half a character"));
    ++at_;
    if (peek() != 'u') fail(translated("PyramidFile", "a \\u escape of half a character"));
    ++at_;
    const std::uint32_t second = read_hex4();
    if (second < 0xDC00 || second > 0xDFFF)
      fail(translated("PyramidFile", "a \\u escape of half a character"));
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
  }

  std::uint32_t read_hex4() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const int c = take();
      int digit;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      else
        fail(translated("PyramidFile", "a \\u escape without four hex digits"));
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
  }

  void append_code_point(std::uint32_t cp) {
    const auto byte = [](std::uint32_t b) { return static_cast<char>(b); };
    if (cp < 0x80) {
      text_ += byte(cp);
    } else if (cp < 0x800) {
      text_ += byte(0xC0 | (cp >> 6));
      text_ += byte(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      text_ += byte(0xE0 | (cp >> 12));
      text_ += byte(0x80 | ((cp >> 6) & 0x3F));
      text_ += byte(0x80 | (cp & 0x3F));
    } else {
      text_ += byte(0xF0 | (cp >> 18));
      text_ += byte(0x80 | ((cp >> 12) & 0x3F));
      text_ += byte(0x80 | ((cp >> 6) & 0x3F));
      text_ += byte(0x80 | (cp & 0x3F));
    }
  }

  // A well-formed UTF-8 sequence whose lead byte, taken, is `lead`: the
  // ranges of RFC 3629, which exclude overlong forms, surrogates and code
  // points past U+10FFFF.
  void read_utf8(int lead) {
    int low = 0x80, high = 0xBF, more = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      fail(translated("PyramidFile", "a byte that is not UTF-8"));
    }
    text_ += static_cast<char>(lead);
    for (int i = 0; i < more; ++i) {
      const int c = peek();
      if (c < low || c > high) fail(translated("PyramidFile", "a byte that is not UTF-8"));
      ++at_;
      text_ += static_cast<char>(c);
      low = 0x80, high = 0xBF;  // only the second byte has narrower bounds
    }
  }

  // A number, by JSON's grammar: a whole number without sign is reported
  // unsigned, one with a minus sign signed, and one with a fraction, an
  // exponent or too many digits for 64 bits as a double, as nlohmann does.
  void read_number() {
    number_.clear();
    const auto take_digits = [&] {
      const std::size_t before = number_.size();
      for (int c = peek(); c >= '0' && c <= '9'; c = peek()) {
        number_ += static_cast<char>(c);
        ++at_;
      }
      return number_.size() > before;
    };
    if (peek() == '-') number_ += static_cast<char>(take());
    if (peek() == '0') {
      number_ += static_cast<char>(take());
    } else if (!take_digits()) {
      fail(translated("PyramidFile", "a number without digits"));
    }
    bool whole = true;
    if (peek() == '.') {
      whole = false;
      number_ += static_cast<char>(take());
      if (!take_digits())
        fail(translated("PyramidFile", "a number without digits after its point"));
    }
    if (peek() == 'e' || peek() == 'E') {
      whole = false;
      number_ += static_cast<char>(take());
      if (peek() == '+' || peek() == '-') number_ += static_cast<char>(take());
      if (!take_digits())
        fail(translated("PyramidFile", "a number without digits in its exponent"));
    }
    const char* begin = number_.data();
    const char* end = begin + number_.size();
    if (whole && number_.front() == '-') {
      std::int64_t value = 0;
      if (std::from_chars(begin, end, value).ec == std::errc{})
        return check(sax_.number_integer(value));
    } else if (whole) {
      std::uint64_t value = 0;
      if (std::from_chars(begin, end, value).ec == std::errc{})
        return check(sax_.number_unsigned(value));
    }
    double value = 0;
    const std::errc error = std::from_chars(begin, end, value).ec;
    // A number too small for a double is read as the C library reads it,
    // as nlohmann's parser does: zero or the nearest denormal.
    if (error == std::errc::result_out_of_range)
      value = c_locale_strtod(number_.c_str());
    else if (error != std::errc{})
      fail(translated("PyramidFile", "a number the reader cannot read"));
    if (!std::isfinite(value)) fail(translated("PyramidFile", "a number too large for the reader"));
    check(sax_.number_float(value, number_));
  }

  const std::function<std::string_view()>& next_;
  nlohmann::json_sax<Json>& sax_;
  const int max_depth_;
  TextPosition* position_;
  std::size_t before_block_ = 0;  // the bytes of the blocks before this one
  const char* block_ = nullptr;
  const char* at_ = nullptr;
  const char* end_ = nullptr;
  bool ended_ = false;
  std::string text_;    // the string being read
  std::string number_;  // the number being read
};

}  // namespace

void read_json(const std::function<std::string_view()>& next, nlohmann::json_sax<Json>& sax,
               int max_depth, TextPosition* position) {
  Reader(next, sax, max_depth, position).read_document();
}

}  // namespace brakmoor

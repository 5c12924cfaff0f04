#pragma once
// The texts of room objects (type, subtype, dir) as small numbers.
//
// A room holds thousands of objects but only a few dozen distinct texts:
// each distinct text is kept once, in a table that only grows, and an
// object holds its number. Equal texts have equal numbers, so comparing two
// texts compares two numbers, and the kinds and tiles the editor knows have
// fixed numbers (see model/known_texts.hpp).
//
// InternedText reads like std::optional<std::string>: it may be absent,
// `*text` is the text, and it is assigned texts or std::nullopt.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brakmoor {

namespace text_table {
// The texts by number, in chunks that never move once made, so that a
// text's place stays valid while the table grows.
inline constexpr unsigned CHUNK_BITS = 10;
inline constexpr std::size_t CHUNK_SIZE = std::size_t{1} << CHUNK_BITS;
inline constexpr std::size_t MAX_CHUNKS = std::size_t{1} << 18;
extern std::atomic<const std::string*> chunks[MAX_CHUNKS];
// The text of a number whose chunk was not seen yet: makes the table first.
const std::string& text_before_table(std::uint32_t id);
}  // namespace text_table

class InternedText {
 public:
  InternedText() = default;
  InternedText(std::nullopt_t) {}                               // NOLINT: reads like an optional
  InternedText(std::string_view text) : id_(intern(text)) {}    // NOLINT
  InternedText(const std::string& text) : id_(intern(text)) {}  // NOLINT
  InternedText(const char* text) : id_(intern(text)) {}         // NOLINT
  InternedText(const std::optional<std::string>& text) : id_(text ? intern(*text) : 0) {}  // NOLINT

  // The text with this number; 0 is the absent text.
  static InternedText from_id(std::uint32_t id) {
    InternedText text;
    text.id_ = id;
    return text;
  }
  std::uint32_t id() const { return id_; }

  explicit operator bool() const { return id_ != 0; }
  bool has_value() const { return id_ != 0; }
  void reset() { id_ = 0; }

  // The text; only when present.
  const std::string& operator*() const { return text_of(id_); }
  const std::string* operator->() const { return &text_of(id_); }
  // The text; throws std::bad_optional_access when absent.
  const std::string& value() const;
  std::string value_or(std::string_view fallback) const {
    return id_ != 0 ? text_of(id_) : std::string(fallback);
  }
  // The text, or an empty text when absent.
  std::string_view view_or_empty() const {
    return id_ != 0 ? std::string_view(text_of(id_)) : std::string_view();
  }

  friend bool operator==(const InternedText& a, const InternedText& b) { return a.id_ == b.id_; }
  friend bool operator==(const InternedText& a, std::nullopt_t) { return a.id_ == 0; }
  friend bool operator==(const InternedText& a, std::string_view b) {
    return a.id_ != 0 && text_of(a.id_) == b;
  }
  friend bool operator==(const InternedText& a, const std::string& b) {
    return a == std::string_view(b);
  }
  friend bool operator==(const InternedText& a, const char* b) { return a == std::string_view(b); }

  // The number of a text, entering it in the table when new.
  static std::uint32_t intern(std::string_view text);
  // The text of a number handed out by intern(); an empty text for 0.
  static const std::string& text_of(std::uint32_t id) {
    const std::string* chunk =
        text_table::chunks[id >> text_table::CHUNK_BITS].load(std::memory_order_acquire);
    if (chunk == nullptr) [[unlikely]]
      return text_table::text_before_table(id);
    return chunk[id & (text_table::CHUNK_SIZE - 1)];
  }

 private:
  std::uint32_t id_ = 0;
};

}  // namespace brakmoor

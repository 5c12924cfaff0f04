#include "model/interned_text.hpp"

#include <mutex>
#include <stdexcept>

#include "model/known_texts.hpp"
#include "model/name_index.hpp"

namespace brakmoor {

namespace text_table {
std::atomic<const std::string*> chunks[MAX_CHUNKS];
}  // namespace text_table

namespace {

using text_table::CHUNK_SIZE;

// Every text once, numbered in the order it was first met, the known texts
// first. Texts are only ever added; a number stays valid for the process.
class TextTable {
 public:
  TextTable() {
    // Number 0, the absent text, is no text: it is left out of the index.
    add_chunk();
    count_ = 1;
    for (std::size_t i = 1; i < KNOWN_TEXT_COUNT; ++i) add(KNOWN_TEXTS[i]);
  }

  std::uint32_t intern(std::string_view text) {
    const std::lock_guard lock(mutex_);
    const std::size_t place = index_.find(text, Texts{this});
    return place < count_ - 1 ? static_cast<std::uint32_t>(place + 1) : add(text);
  }

 private:
  // The texts from number 1 on as NameIndex sees members: each with its
  // text as `first`, number n at place n - 1.
  struct Texts {
    const TextTable* table;
    struct Entry {
      std::string_view first;
    };
    struct Places {
      const TextTable* table;
      Entry operator[](std::size_t i) const { return {table->text(i + 1)}; }
    };
    std::size_t size() const { return table->count_ - 1; }
    Places begin() const { return {table}; }
  };

  static const std::string& text(std::size_t id) {
    return text_table::chunks[id / CHUNK_SIZE].load(std::memory_order_relaxed)[id % CHUNK_SIZE];
  }

  std::uint32_t add(std::string_view text) {
    const std::size_t id = count_;
    const std::size_t chunk = id / CHUNK_SIZE;
    if (chunk == text_table::MAX_CHUNKS)
      throw std::length_error("too many distinct texts in room objects");
    if (id % CHUNK_SIZE == 0) add_chunk();
    last_chunk_[id % CHUNK_SIZE] = text;
    ++count_;
    index_.add_last(Texts{this});
    return static_cast<std::uint32_t>(id);
  }

  // Readers that do not lock see a chunk only once it is made.
  void add_chunk() {
    last_chunk_ = new std::string[CHUNK_SIZE];  // kept for the process
    text_table::chunks[count_ / CHUNK_SIZE].store(last_chunk_, std::memory_order_release);
  }

  std::mutex mutex_;
  std::string* last_chunk_ = nullptr;
  std::size_t count_ = 0;
  NameIndex index_;
};

TextTable& table() {
  // Made on first use and never destroyed, as texts may be read until the process ends.
  static TextTable* const instance = new TextTable;
  return *instance;
}

}  // namespace

const std::string& text_table::text_before_table(std::uint32_t id) {
  table();
  const std::string* chunk = chunks[id >> CHUNK_BITS].load(std::memory_order_acquire);
  static const std::string none;
  return chunk != nullptr ? chunk[id & (CHUNK_SIZE - 1)] : none;  // none: a number never handed out
}

std::uint32_t InternedText::intern(std::string_view text) { return table().intern(text); }

const std::string& InternedText::value() const {
  if (id_ == 0) throw std::bad_optional_access();
  return text_of(id_);
}

}  // namespace brakmoor

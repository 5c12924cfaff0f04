/*
 * Picks a menu letter in up to three passes of falling preference, each skipped once `chosen` is
 * set, then builds the marked label. The caller's `taken` string carries the used letters from one
 * label of a menu to the next.
 */
#include "rules/mnemonics.hpp"

#include <cctype>
#include <optional>

namespace brakmoor {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string with_mnemonic(std::string_view label, char preferred, std::string& taken) {
  const auto free = [&](std::size_t i) {
    return letter(label[i]) && taken.find(lower(label[i])) == std::string::npos;
  };
  std::optional<std::size_t> chosen;
  if (preferred != 0)
    for (std::size_t i = 0; i < label.size() && !chosen; ++i)
      if (lower(label[i]) == lower(preferred) && free(i)) chosen = i;
  for (std::size_t i = 0; i < label.size() && !chosen; ++i)
    if ((i == 0 || label[i - 1] == ' ') && free(i)) chosen = i;
  for (std::size_t i = 0; i < label.size() && !chosen; ++i)
    if (free(i)) chosen = i;

  // With `taken` holding "c" and no preference, "Copy" becomes "C&opy" and `taken` becomes "co".
  std::string text;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (chosen == i) text += '&';
    text += label[i];
    if (label[i] == '&') text += '&';
  }
  if (chosen) taken += lower(label[*chosen]);
  return text;
}

}  // namespace brakmoor

#pragma once
// The letters that open menu entries with the keyboard (Alt+F for File, then
// a letter for an entry), given to the labels of menus made from a table.

#include <string>
#include <string_view>

namespace brakmoor {

// The label with an '&' before the letter that opens it: `preferred` when the
// label holds it, else the first free letter that begins a word, else the
// first free letter; none when every letter is taken. `taken` holds the
// letters the menu has given (in lower case) and gains the one chosen. A '&'
// of the label itself is doubled, so that it shows.
std::string with_mnemonic(std::string_view label, char preferred, std::string& taken);

}  // namespace brakmoor

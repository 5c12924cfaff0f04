#pragma once
// The core's texts in the user's language. The core writes its texts in
// English and passes each one a person reads through `translated`, with the
// name of the group it belongs to. A front end that speaks the user's
// language sets a translator once at start, before any worker starts; the
// editor sets one when it has a catalogue for the user's locale, the command
// line never does, so without one every text is the English as written.
//
// The translation tools find the texts by these two names: a call of
// `translated("Group", "English")`, and `TRANSLATABLE("Group", "English")`
// for a text kept in a table and translated where it is shown.

#include <initializer_list>
#include <string>
#include <string_view>

#define TRANSLATABLE(group, english) english

namespace brakmoor {

// Gives the text of `english` in the user's language, or `english` itself
// where its catalogue has none. It must be safe to call from any thread.
using Translator = std::string (*)(const char* group, const char* english);

// Sets the translator; nullptr goes back to the English texts.
void set_translator(Translator translator);

// The text in the user's language.
std::string translated(const char* group, const char* english);

// The pattern with %1 to %9 replaced by the values in order, as the
// catalogues write the places a text fills in, so that a language may put
// them in its own order. A value is put in as it is, never read for places
// itself; a % with no value of its number stays as it is.
std::string fill_in(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace brakmoor

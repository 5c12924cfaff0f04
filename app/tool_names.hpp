#pragma once
// The names of the Tools menu's entries and of the tools in the user's
// language. The names are the object table's (model/object_kinds), which
// knows no toolkit; they are listed again here so that the translation tools
// find them.

#include <QString>
#include <span>
#include <string_view>

namespace brakmoor {

// Every name the Tools menu and the tools' tips show, in English.
std::span<const char* const> translatable_tool_names();
// The name in the user's language; the English name where the catalogue has none.
QString translated_tool_name(std::string_view english);

}  // namespace brakmoor

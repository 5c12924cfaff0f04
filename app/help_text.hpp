#pragma once
// The text of the help window (Help ▸ FAQ) and of Help ▸ Keyboard Shortcuts,
// free of any toolkit, in the user's language: each heading, paragraph and
// shortcut goes through `translated` on its own (group "Help"), so each is
// made anew when asked for.

#include <string>
#include <string_view>

namespace brakmoor {

// The whole help text: the sections "WELCOME", "HOW TO USE", "THE TOOLS" and
// "GUIDELINES", each headed by its name on a line of its own. Paragraphs are
// separated by one blank line; two sections by a blank line, a line of 27
// hyphens and a blank line.
std::string faq_text();

// The same sections for the help window: each heading a heading and each
// paragraph a paragraph, as HTML.
std::string faq_html();

// Names a key sequence, given as written in English ("Ctrl+Shift+Z"), as the
// desktop names it to the user.
using KeyNamer = std::string (*)(std::string_view keys);

// The text of Help > Keyboard Shortcuts: the keys of the tools, as the Tools
// menu shows them, and of editing, files and help, one "key: what" per line
// under a heading for each group. `name_keys` names the keys; without it
// they are as written.
std::string keyboard_shortcuts_text(KeyNamer name_keys = nullptr);

}  // namespace brakmoor

#pragma once
// The text of the help window (Help ▸ FAQ), free of any toolkit.

#include <string>

namespace brakmoor {

// The whole help text: the sections "WELCOME", "HOW TO USE", "THE TOOLS" and
// "GUIDELINES", each headed by its name on a line of its own. Paragraphs are
// separated by one blank line; two sections by a blank line, a line of 27
// hyphens and a blank line.
const std::string& faq_text();

// The same sections for the help window: each heading a heading and each
// paragraph a paragraph, as HTML.
const std::string& faq_html();

// The text of Help > Keyboard Shortcuts: the keys of the tools, as the Tools
// menu shows them, and of editing, files and help, one "key: what" per line
// under a heading for each group.
const std::string& keyboard_shortcuts_text();

}  // namespace brakmoor

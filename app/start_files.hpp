#pragma once
// The editor's command line: brakmoor-editor [PYRAMID.json | GAME.xex] [--original GAME.xex].
// The file names are kept as the bytes they were given as, UTF-8 or not.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QTranslator;

namespace brakmoor {

// The files named on the command line.
struct StartFiles {
  // Opened at start, when given: a pyramid file or a game file.
  std::optional<std::filesystem::path> pyramid;
  // Imported at start in place of the remembered one, when given.
  std::optional<std::filesystem::path> original;
};

struct StartArguments {
  StartFiles files;
  std::string error;  // why the arguments are refused, or empty
};

// Reads the command line as the program was given it (its name first),
// before any window exists: the window system's own options ("-platform
// xcb", "-style=fusion") are passed over for Qt to take; `--original FILE`
// or `--original=FILE`, at most one pyramid file, and `--` before names that
// begin with a dash. Unknown options and more than one pyramid file are
// refused, the reason said in the language of `catalogue` (English without
// one).
StartArguments parse_start_arguments(const std::vector<std::string>& arguments,
                                     const QTranslator* catalogue = nullptr);

}  // namespace brakmoor

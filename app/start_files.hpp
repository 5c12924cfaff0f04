#pragma once
// The editor's command line: brakmoor-editor [PYRAMID.json | GAME.xex] [--original GAME.xex].

#include <QString>
#include <QStringList>

namespace brakmoor {

// The files named on the command line.
struct StartFiles {
  QString pyramid;   // opened at start, when given: a pyramid file or a game file
  QString original;  // imported at start in place of the remembered one, when given
};

struct StartArguments {
  StartFiles files;
  QString error;  // why the arguments are refused, or empty
};

// Reads the command line as the program was given it (its name first),
// before any window exists: the window system's own options ("-platform
// xcb", "-style=fusion") are passed over for Qt to take; unknown options and
// more than one pyramid file are refused.
StartArguments parse_start_arguments(const QStringList& arguments);

}  // namespace brakmoor

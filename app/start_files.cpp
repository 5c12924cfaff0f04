#include "app/start_files.hpp"

#include <QCommandLineParser>
#include <algorithm>
#include <iterator>

namespace brakmoor {

namespace {

// The options Qt's window system takes from the command line itself
// (QGuiApplication's, QApplication's and X11's), with one or two leading
// dashes, and whether the next argument is their value ("-platform xcb");
// "-style=fusion" carries its value along.
struct WindowSystemOption {
  const char* name;
  bool valued;
};
constexpr WindowSystemOption WINDOW_SYSTEM_OPTIONS[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true},  {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},  {"session", true},
    {"display", true},   {"geometry", true},           {"style", true},          {"stylesheet", true},
    {"qmljsdebugger", true}, {"reverse", false},       {"widgetcount", false},   {"nograb", false},
    {"dograb", false},
};

// The arguments without the window system's options and their values.
QStringList without_window_system_options(const QStringList& arguments) {
  QStringList kept = arguments.mid(0, 1);
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QStringLiteral("--")) {
      kept.append(arguments.mid(i));  // the rest are files, whatever their names
      break;
    }
    if (!argument.startsWith(u'-')) {
      kept.append(argument);
      continue;
    }
    const QString bare = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    const QString name = bare.section(u'=', 0, 0);
    const auto known = std::find_if(std::begin(WINDOW_SYSTEM_OPTIONS), std::end(WINDOW_SYSTEM_OPTIONS),
                                    [&](const WindowSystemOption& option) { return name == QLatin1String(option.name); });
    if (known == std::end(WINDOW_SYSTEM_OPTIONS)) {
      kept.append(argument);
    } else if (known->valued && !bare.contains(u'=')) {
      ++i;  // its value
    }
  }
  return kept;
}

}  // namespace

StartArguments parse_start_arguments(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption original(QStringLiteral("original"),
                                    QStringLiteral("The original game file (.xex) to export with."),
                                    QStringLiteral("GAME.xex"));
  parser.addOption(original);
  parser.addPositionalArgument(QStringLiteral("pyramid"),
                               QStringLiteral("A pyramid file (.json), or a game file (.xex) whose rooms to open."),
                               QStringLiteral("[PYRAMID.json | GAME.xex]"));
  StartArguments result;
  if (!parser.parse(without_window_system_options(arguments))) {
    result.error = parser.errorText();
    return result;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    result.error = QStringLiteral("give at most one pyramid file");
    return result;
  }
  if (!files.isEmpty()) result.files.pyramid = files.front();
  result.files.original = parser.value(original);
  if (parser.isSet(original) && result.files.original.isEmpty())
    result.error = QStringLiteral("--original needs a game file");
  return result;
}

}  // namespace brakmoor

/*
 * Turns the command line into the file to open, the original game file and, on a refusal, a
 * reason. One pass sorts the arguments into file names, the --original option and options meant
 * for Qt, which are stepped over with their values; the first option it cannot accept ends the
 * pass. The number of pyramid files is checked only after the pass, so a bad option is reported
 * before a surplus file.
 */
#include "app/start_files.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include <QCoreApplication>

#include "app/translations.hpp"
#include "model/message_text.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

// The options Qt's window system takes from the command line itself
// (QGuiApplication's, QApplication's and X11's), with one or two leading
// dashes, and whether the next argument is their value ("-platform xcb");
// "-style=fusion" carries its value along.
struct WindowSystemOption {
  std::string_view name;
  bool valued;
};
constexpr WindowSystemOption WINDOW_SYSTEM_OPTIONS[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},
};

const WindowSystemOption* window_system_option(std::string_view argument) {
  // The argument must begin with a dash, as the caller has made sure. "--style=fusion" is cut to
  // "style=fusion" here and to "style" on the next line.
  const std::string_view bare = argument.substr(argument.starts_with("--") ? 2 : 1);
  const std::string_view name = bare.substr(0, bare.find('='));
  const auto known =
      std::find_if(std::begin(WINDOW_SYSTEM_OPTIONS), std::end(WINDOW_SYSTEM_OPTIONS),
                   [&](const WindowSystemOption& option) { return option.name == name; });
  return known == std::end(WINDOW_SYSTEM_OPTIONS) ? nullptr : known;
}

}  // namespace

StartArguments parse_start_arguments(const std::vector<std::string>& arguments,
                                     const QTranslator* catalogue) {
  StartArguments result;
  // The reason, its argument put in where the text names one.
  const auto refuse = [&](const char* why, std::string_view argument = {}) {
    // The files gathered so far are returned as well, so a non-empty error is what marks a
    // refusal.
    result.error = fill_in(command_line_text(catalogue, why), {argument});
    return result;
  };
  const std::string original_option = "--original";
  std::vector<std::string> files;
  bool options_ended = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" counts as a file name.
    if (options_ended || argument == "-" || !argument.starts_with('-')) {
      files.push_back(argument);
    } else if (argument == "--") {
      options_ended = true;  // the rest are files, whatever their names
    } else if (argument == original_option) {
      if (i + 1 == arguments.size())
        return refuse(QT_TRANSLATE_NOOP("CommandLine", "Missing value after '--original'."));
      if (result.files.original)
        return refuse(QT_TRANSLATE_NOOP("CommandLine", "--original is given twice"));
      // The next argument is taken as the value whatever it looks like, even "--".
      result.files.original = arguments[++i];
    } else if (argument.starts_with(original_option + "=")) {
      if (result.files.original)
        return refuse(QT_TRANSLATE_NOOP("CommandLine", "--original is given twice"));
      result.files.original = argument.substr(original_option.size() + 1);
    } else if (const WindowSystemOption* option = window_system_option(argument)) {
      // For "-platform xcb" this passes over "xcb"; if no argument follows, the loop simply ends.
      if (option->valued && argument.find('=') == std::string::npos) ++i;  // its value
    } else {
      // The dashes are left out of the message: "--foo" is reported as "foo".
      const std::size_t dashes = argument.starts_with("--") ? 2 : 1;
      return refuse(QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'."),
                    printable(argument.substr(dashes)));
    }
    // Catches both "--original=" and an empty argument after "--original".
    if (result.files.original && result.files.original->empty())
      return refuse(QT_TRANSLATE_NOOP("CommandLine", "--original needs a game file"));
  }
  if (files.size() > 1)
    return refuse(QT_TRANSLATE_NOOP("CommandLine", "give at most one pyramid file"));
  if (!files.empty()) result.files.pyramid = files.front();
  return result;
}

}  // namespace brakmoor

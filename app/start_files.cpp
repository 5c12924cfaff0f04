/*
 * Turns the argument list into the file names to open or an error text, leaving the splitting to
 * QCommandLineParser.
 */
#include "app/start_files.hpp"

#include <QCommandLineParser>

namespace brakmoor {

StartArguments parse_start_arguments(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption original(QStringLiteral("original"),
                                    QStringLiteral("The original game file (.xex) to export with."),
                                    QStringLiteral("GAME.xex"));
  parser.addOption(original);
  parser.addPositionalArgument(QStringLiteral("pyramid"), QStringLiteral("A pyramid file (.json) to open."),
                               QStringLiteral("[PYRAMID.json]"));
  StartArguments result;
  // parse() reports a bad option through its result, where process() would end the program itself.
  if (!parser.parse(arguments)) {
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
  // An empty value alone does not tell a missing option from `--original=`; isSet() does, and only
  // the latter is refused.
  if (parser.isSet(original) && result.files.original.isEmpty())
    result.error = QStringLiteral("--original needs a game file");
  return result;
}

}  // namespace brakmoor

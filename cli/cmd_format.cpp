// brakmoor-cli format: load a pyramid file and save it again.

#include "cli/command.hpp"
#include "model/pyramid_file.hpp"

namespace brakmoor::cli {
namespace {

int run_format(const std::vector<std::string>& argv) {
  Args args(argv, {"-o"});
  args.expect_positionals(1);
  const std::string out = args.required_option("-o");
  auto pyramid = load_pyramid_or_report(args.positionals()[0]);
  if (!pyramid) return EXIT_FAILED;
  write_output(out, format_pyramid(*pyramid));  // a FileError is reported by main, exit 1
  return EXIT_OK;
}

}  // namespace

const Command format_command{
    "format", "format PYRAMID.json -o OUT.json",
    "Loads a pyramid file and writes it again in the editor's own layout.",
    "\nThe file is checked as the editor checks it on load; a refused file\n"
    "writes nothing. OUT.json is replaced safely, as every output is (see the\n"
    "README).\n",
    run_format};

}  // namespace brakmoor::cli

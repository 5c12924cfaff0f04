/*
 * Joins a program's name to the version text, which the build must define or compilation stops
 * here.
 */
#include "model/version.hpp"

#ifndef BRAKMOOR_VERSION
#error "the build defines BRAKMOOR_VERSION from the project's version"
#endif

namespace brakmoor {

std::string_view version() { return BRAKMOOR_VERSION; }

std::string version_line(std::string_view program) {
  return std::string(program) + " " + std::string(version());
}

}  // namespace brakmoor

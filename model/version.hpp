#pragma once
// The version of the editor and of brakmoor-cli, as the build names it.

#include <string>
#include <string_view>

namespace brakmoor {

// "1.0"
std::string_view version();

// What --version prints: "brakmoor-cli 1.0".
std::string version_line(std::string_view program);

}  // namespace brakmoor

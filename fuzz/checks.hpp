#pragma once
// What every fuzz target asserts about a pyramid the reader accepted: each
// reader of the pyramid runs without fault, the export is either refused with
// a reason or well formed, and a save reads back as the same pyramid.
//
// A failed expectation prints what went wrong and aborts, which libFuzzer
// reports as a crash with the input that caused it.

#include <cstdint>
#include <span>
#include <string_view>

#include "export/decoder.hpp"
#include "model/pyramid.hpp"

namespace brakmoor::fuzz {

// Prints the message on standard error and aborts.
[[noreturn]] void fail(std::string_view what);
inline void expect(bool condition, std::string_view what) {
  if (!condition) fail(what);
}

// A message for the user: not empty, at most a few hundred characters
// whatever the input, and free of control characters.
void expect_fit_for_a_message(std::string_view message);

// The original game file every fuzzed export appends to: a binary load header
// and a short segment, never parsed by the export.
const Bytes& sample_original_game();

// Checks the exported game file against the pyramid: the original bytes, the
// address-table segment ($8F20..$8FED, 103 ascending words from $4000), the
// room-data segment ($4000..$4000+R-1, none when R is 0), R within the
// capacity, and each room's share equal to what the check report counts.
// A refused export must carry a reason and agree with the check report; an
// original that is no binary load file must be refused.
void verify_export(const Pyramid& pyramid, const Bytes& original);

// Lists every object; draws every room at view levels 1 to 4, plain and
// mirrored, and checks the copies against copies drawn literally (when that
// takes at most 20000 object draws); verifies the export; saves and reloads.
void exercise_accepted_pyramid(const Pyramid& pyramid);

}  // namespace brakmoor::fuzz

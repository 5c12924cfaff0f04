#pragma once
// A list of room objects as JSON text, in the pyramid file's own form for
// objects: what Cut and Copy put on the clipboard and Paste reads back, so
// that objects travel between rooms, between editors and through a text
// editor unchanged.

#include <span>
#include <string>
#include <string_view>

#include "model/pyramid.hpp"

namespace brakmoor {

// "[\n  {\n    \"type\": \"rect\",\n    ...\n  }\n]": each object as the
// pyramid file writes it, fields in their order, extra fields kept.
std::string format_object_list(std::span<const RoomObject> objects);

// The objects of a JSON list of objects, or of a single object, checked as
// the pyramid file's reader checks a room's objects. Throws PyramidFileError
// naming the object at fault ("object 2: \"w\" is missing").
ObjectList parse_object_list(std::string_view text);

}  // namespace brakmoor

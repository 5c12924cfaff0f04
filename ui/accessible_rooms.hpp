#pragma once
// What a screen reader hears of the room selector and the pyramid map: each
// is a list, and each room's square or picture one item of it, with the
// room's number, objects and bytes as its name ("Room 7, 12 objects, 48
// bytes") and whether it is the current room or has problems as its
// description. The rooms are painted, not widgets, so they are given to
// QAccessible here, from outside the drawing.

#include <QRect>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "rules/selector_rules.hpp"

class QWidget;

namespace brakmoor {

struct AccessibleRoom {
  QString name;
  QString description;
  QRect box;  // the square, in the selector's own pixels
  bool current = false;
};

// A room as a screen reader speaks it, its box in the widget's own pixels.
AccessibleRoom spoken_room(int room, std::size_t objects, int bytes, bool current, RoomMark mark,
                           QRect box);

// Makes `selector` answer QAccessible as a list of the rooms 0 to MAX_ROOMS;
// `room_of` tells an item, or nothing while the selector has no squares (it
// was never laid out), and then the list is empty. Lasts as long as the
// widget does.
void make_rooms_accessible(QWidget* selector,
                           std::function<std::optional<AccessibleRoom>(int room)> room_of);

}  // namespace brakmoor

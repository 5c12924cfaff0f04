/*
 * Presents a room selector, a single widget that has no child widgets for its rooms, to screen
 * readers as a list with one item per room. make_rooms_accessible() stores a callback for the
 * widget in selectors() and installs a factory; when Qt asks about that widget, the factory builds
 * a RoomList, which makes each RoomSquare on first request. List and squares share the callback
 * and ask it anew for each answer, so names, boxes and the current room are not cached here.
 * spoken_room() puts one such answer into words.
 */
#include "ui/accessible_rooms.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

#include "model/constants.hpp"

namespace brakmoor {

namespace {

// The words a screen reader speaks of a room, in the user's language.
struct AccessibleRooms {
  // Gives the struct a static tr() without making it a QObject. The struct's name is the
  // translation context, so renaming it loses the existing translations.
  Q_DECLARE_TR_FUNCTIONS(AccessibleRooms)
};

// Zero takes the plural form, "0 objects". The cast selects one arg() overload whatever type
// size_t is.
QString objects_counted(std::size_t count) {
  return count == 1 ? AccessibleRooms::tr("1 object")
                    : AccessibleRooms::tr("%1 objects").arg(static_cast<qulonglong>(count));
}

QString bytes_counted(int count) {
  return count == 1 ? AccessibleRooms::tr("1 byte") : AccessibleRooms::tr("%1 bytes").arg(count);
}

using RoomOf = std::function<std::optional<AccessibleRoom>(int)>;
using SharedRoomOf = std::shared_ptr<const RoomOf>;

// The selectors made accessible, by widget; a widget leaves when destroyed.
QHash<const QObject*, SharedRoomOf>& selectors() {
  // Built on first use, so it does not depend on the order in which static objects are set up.
  static QHash<const QObject*, SharedRoomOf> known;
  return known;
}

// One room's square: a list item with no object of its own.
class RoomSquare : public QAccessibleInterface {
 public:
  // The list is borrowed, and ~RoomList() deletes its squares before it goes. The callback is
  // shared, so it stays alive even after the widget's entry has left selectors().
  RoomSquare(QAccessibleInterface* list, SharedRoomOf room_of, int room)
      : list_(list), room_of_(std::move(room_of)), room_(room) {}

  // The list is asked first, so the callback is not called for a widget that is gone.
  bool isValid() const override { return list_->isValid() && room_of(room_).has_value(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return list_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    const std::optional<AccessibleRoom> room = room_of(room_);
    if (!room) return {};
    if (t == QAccessible::Name) return room->name;
    if (t == QAccessible::Description) return room->description;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const std::optional<AccessibleRoom> room = room_of(room_);
    const auto* widget = static_cast<const QWidget*>(list_->object());
    if (!room || widget == nullptr) return {};
    // The box is in the widget's coordinates, and only its corner needs moving: with the widget at
    // (100, 50) on the screen, a box at (10, 20) is reported at (110, 70), its size unchanged.
    return QRect(widget->mapToGlobal(room->box.topLeft()), room->box.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    const std::optional<AccessibleRoom> room = room_of(room_);
    state.selected = room && room->current;
    // A room the callback has no answer for is reported as invisible and not selected.
    state.invisible = !room;
    return state;
  }

 private:
  std::optional<AccessibleRoom> room_of(int room) const { return (*room_of_)(room); }

  QAccessibleInterface* list_;
  SharedRoomOf room_of_;
  int room_;
};

// The selector: a list whose items are the squares, made when first asked for.
class RoomList : public QAccessibleWidget {
 public:
  RoomList(QWidget* widget, SharedRoomOf room_of)
      : QAccessibleWidget(widget, QAccessible::List), room_of_(std::move(room_of)) {}
  // Qt's registry owns the squares, and they hold a bare pointer to this list, so they must be
  // removed with it. An id of 0 marks a square that was never made.
  ~RoomList() override {
    for (QAccessible::Id id : ids_)
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }

  // Room 0 stands for the whole selector: if the callback answers for it, rooms 0 to MAX_ROOMS are
  // counted, otherwise the list is empty and child() refuses every index.
  int childCount() const override { return room_of(0) ? MAX_ROOMS + 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    // Registering hands the square to Qt and yields an id; later calls look that id up, so a room
    // keeps the same interface.
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(
          new RoomSquare(const_cast<RoomList*>(this), room_of_, index));
    return QAccessible::accessibleInterface(id);
  }
  // Compares only squares already made; one that was never asked for cannot be the child in
  // question.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < ids_.size(); ++i)
      if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child)
        return static_cast<int>(i);
    return -1;
  }
  // Tests the boxes through the callback, so that only the square that was hit gets made.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int room = 0; room < childCount(); ++room)
      if (const auto square = room_of(room); square && square->box.contains(local))
        return child(room);
    return nullptr;
  }

 private:
  std::optional<AccessibleRoom> room_of(int room) const { return (*room_of_)(room); }

  SharedRoomOf room_of_;
  // The index is the room number. Mutable because child() is const but fills it on demand.
  mutable std::array<QAccessible::Id, MAX_ROOMS + 1> ids_{};
};

QAccessibleInterface* room_list_factory(const QString&, QObject* object) {
  const auto known = selectors().constFind(object);
  // Null leaves the object to Qt's other factories. The lookup comes first, so a null object,
  // which is not in the table, is not dereferenced.
  if (known == selectors().cend() || !object->isWidgetType()) return nullptr;
  return new RoomList(static_cast<QWidget*>(object), known.value());
}

}  // namespace

// Room 7 with 1 object and 12 bytes is named "Room 7, 1 object, 12 bytes" before translation; if
// it is current and has warnings, its description is "the current room; has warnings". With no
// notes the description is empty.
AccessibleRoom spoken_room(int room, std::size_t objects, int bytes, bool current, RoomMark mark,
                           QRect box) {
  AccessibleRoom item;
  item.name = AccessibleRooms::tr("Room %1, %2, %3")
                  .arg(room)
                  .arg(objects_counted(objects), bytes_counted(bytes));
  item.current = current;
  QStringList notes;
  if (current) notes << AccessibleRooms::tr("the current room");
  if (mark == RoomMark::errors)
    notes << AccessibleRooms::tr("has errors that stop the export");
  else if (mark == RoomMark::warnings)
    notes << AccessibleRooms::tr("has warnings");
  item.description = notes.join(QStringLiteral("; "));
  item.box = box;
  return item;
}

void make_rooms_accessible(QWidget* selector, RoomOf room_of) {
  // The static makes the installation happen once, however many selectors are registered.
  static const bool installed = [] {
    QAccessible::installFactory(room_list_factory);
    return true;
  }();
  (void)installed;
  // Must come before the query below, which may call the factory: with the entry in place it
  // builds a RoomList at once.
  selectors().insert(selector, std::make_shared<const RoomOf>(std::move(room_of)));
  // An interface Qt made for the widget before (a change of its name makes
  // one) goes, so that the next question finds the list.
  if (QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(selector);
      earlier != nullptr && dynamic_cast<RoomList*>(earlier) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
  // The pointer serves only as a key here and is not dereferenced. Without the removal, a later
  // object at the same address could be taken for this selector.
  QObject::connect(selector, &QObject::destroyed, [selector] { selectors().remove(selector); });
}

}  // namespace brakmoor

// The object list of the current room and the room commands: selection,
// insertion, switching rooms, clearing, deleting, moving and the special
// commands.

#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

#include "app/tile_map_editor.hpp"
#include "export/room_check.hpp"
#include "export/room_script.hpp"
#include "model/constants.hpp"
#include "ui/rules/room_check_text.hpp"

namespace brakmoor {

// The rebuild loses the list's selection but leaves selected_object_index_ alone, so a caller that
// wants a row selected must select it again afterwards.
void TileMapEditor::update_object_listbox() {
  // Programmatic changes do not count as the user's choice of a row.
  const QSignalBlocker quiet(object_listbox_);
  object_listbox_->clear();
  for (const RoomObject& object : rooms_.objects(current_room_id_))
    object_listbox_->addItem(QString::fromStdString(format_object_as_string(object)));
}

// Reads the selected items, not the current row, because clearSelection leaves the current row in
// place.
std::optional<int> TileMapEditor::selected_row() const {
  const QList<QListWidgetItem*> selected = object_listbox_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return object_listbox_->row(selected.front());
}

// Signals are blocked, so on_object_select does not run: the caller has to bring
// selected_object_index_ into line itself. A row outside the list changes nothing.
void TileMapEditor::select_row(int row) {
  const QSignalBlocker quiet(object_listbox_);
  QListWidgetItem* item = object_listbox_->item(row);
  if (item == nullptr) return;
  object_listbox_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
  object_listbox_->scrollToItem(item);
}

void TileMapEditor::on_object_select() {
  selected_object_index_ = selected_row();
  render_and_draw();
}

bool TileMapEditor::deselect_object() {
  if (selected_object_index_) {
    selected_object_index_.reset();
    const QSignalBlocker quiet(object_listbox_);
    object_listbox_->clearSelection();
    render_and_draw();
  }
  return true;
}

void TileMapEditor::on_level_view_change() { render_and_draw(); }

void TileMapEditor::insert_object(RoomObject object) {
  const std::optional<int> row = selected_row();
  // A room a load left absent is entered with a list first, so the object is kept.
  ObjectList& objects = rooms_.enter(current_room_id_);
  // The new object goes right after the selected one: with row 2 of 5 selected it lands at index
  // 3, and with no selection at index 5, the end.
  const std::size_t index = row ? static_cast<std::size_t>(*row) + 1 : objects.size();
  objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(std::min(index, objects.size())),
                 std::move(object));
  update_object_listbox();
  // The row exists only once the list is rebuilt, and selecting it is silent, so on_object_select
  // is called by hand to take over the index and redraw.
  select_row(static_cast<int>(index));
  on_object_select();
  draw_pyramid_selector();
  update_room_check();
}

void TileMapEditor::load_room(int room) {
  current_room_id_ = room;
  // The index counts rows of the room being left, so it is dropped before anything is drawn for
  // the new one.
  selected_object_index_.reset();
  render_and_draw();
  update_object_listbox();
  draw_pyramid_selector();
  update_title();
  update_room_check();
}

// Taken before objects are removed, while the row count still matches the scroll position: top row
// 6 of 24 gives 0.25.
double TileMapEditor::list_scroll_fraction() const {
  const int rows = object_listbox_->count();
  if (rows == 0) return 0;
  return static_cast<double>(object_listbox_->verticalScrollBar()->value()) / rows;
}

void TileMapEditor::scroll_list_to(double fraction) {
  // The row that held the same share of the list goes back to the top.
  const int top_row = static_cast<int>(fraction * object_listbox_->count() + 0.5);
  // With 0.25 and 23 rows left, 5.75 + 0.5 is cut to row 6. The scroll bar holds the value to its
  // own range, so a much shorter list needs no check here.
  object_listbox_->verticalScrollBar()->setValue(top_row);
}

// After objects left the room: no selection, everything redrawn, and the
// list scrolled back to where it was.
void TileMapEditor::refresh_after_removal(double scroll) {
  deselect_object();
  // deselect_object redraws only if something was selected, so this call covers a removal without
  // a selection, such as clearing a room.
  render_and_draw();
  update_object_listbox();
  draw_pyramid_selector();
  scroll_list_to(scroll);
  update_room_check();
}

void TileMapEditor::clear_room() {
  const QString text = QStringLiteral("Revert Room %1 to default?").arg(current_room_id_);
  if (!dialogs_->ask_yes_no(&root_, QStringLiteral("Clear Room"), text)) return;
  const double scroll = list_scroll_fraction();
  // Using enter instead of find means a room without a list ends up with an empty one.
  rooms_.enter(current_room_id_).clear();
  refresh_after_removal(scroll);
}

void TileMapEditor::delete_object() {
  const std::optional<int> row = selected_row();
  if (!row) return;
  const double scroll = list_scroll_fraction();
  // The row comes from the widget, so it is checked against the room's own list before erasing.
  // The refresh below runs either way and rebuilds the rows from the objects.
  if (ObjectList* objects = rooms_.find(current_room_id_);
      objects != nullptr && static_cast<std::size_t>(*row) < objects->size())
    objects->erase(objects->begin() + *row);
  refresh_after_removal(scroll);
}

// `direction` is an offset in rows; a move past either end does nothing.
void TileMapEditor::move_object(int direction) {
  const std::optional<int> row = selected_row();
  if (!row) return;
  ObjectList* objects = rooms_.find(current_room_id_);
  if (objects == nullptr) return;
  const int target = *row + direction;
  if (target < 0 || target >= static_cast<int>(objects->size())) return;
  RoomObject moving = std::move((*objects)[static_cast<std::size_t>(*row)]);
  // `target` is the final position, counted after the erase, so one insert serves both directions:
  // moving A in A B C by 1 leaves B C, and inserting at 1 gives B A C.
  objects->erase(objects->begin() + *row);
  objects->insert(objects->begin() + target, std::move(moving));
  selected_object_index_ = target;
  update_object_listbox();
  select_row(target);
  render_and_draw();
  update_room_check();
}

// Only the current room is measured again; the total takes the other rooms from room_bytes_ as
// last counted. A change to several rooms therefore needs count_all_room_bytes first.
void TileMapEditor::update_room_check() {
  const RoomCheck check = check_room(current_room_id_, rooms_.objects(current_room_id_));
  if (current_room_id_ >= 0 && current_room_id_ <= MAX_ROOMS)
    room_bytes_[static_cast<std::size_t>(current_room_id_)] = check.bytes;
  int total = 0;
  for (int bytes : room_bytes_) total += bytes;
  const QString text = QString::fromStdString(room_check_text(check, total));
  room_check_label_->setText(text);
  room_check_label_->setToolTip(text);
}

// Room numbers run from 0 to MAX_ROOMS inclusive, so room_bytes_ needs MAX_ROOMS + 1 entries. The
// label is not touched here; update_room_check has to follow for the new total to show.
void TileMapEditor::count_all_room_bytes() {
  for (int room = 0; room <= MAX_ROOMS; ++room)
    room_bytes_[static_cast<std::size_t>(room)] = check_room(room, rooms_.objects(room)).bytes;
}

void TileMapEditor::add_special_command(const std::string& subtype) {
  const bool level = subtype == "level";
  const QString prompt = level ? QStringLiteral("Enter level number (2-4):")
                               : QStringLiteral("Enter room number for '%1':")
                                     .arg(QString::fromStdString(subtype));
  // The level limits are also written out in the prompt above, so the two must change together.
  // Any subtype other than "level" takes a room number.
  const int smallest = level ? 2 : 0;
  const int largest = level ? 4 : MAX_ROOMS;
  const std::optional<int> number =
      dialogs_->ask_integer(&root_, QStringLiteral("Input"), prompt, smallest, largest);
  if (!number) return;
  insert_object(RoomObject::special(subtype, *number));
}

}  // namespace brakmoor

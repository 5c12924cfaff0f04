#pragma once
// The field editor beside the object list: the selected object's fields by
// its kind, each held to the range the game can hold, a chooser among the
// kind's subtypes (and a triangle's directions), the object's command line
// with its bytes in hex, and the size of the room's data. Every change is
// one undoable step through the document; changes of one field of one
// object that follow each other (typing, the spin arrows) are one step. With
// several objects selected it shows the lead one.

#include <QFrame>
#include <QSpinBox>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "model/document.hpp"
#include "model/object_kinds.hpp"
#include "rules/field_rules.hpp"
#include "rules/room_edits.hpp"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace brakmoor {
class StatusText;
}

namespace brakmoor {

// A spin box that steps through a list of allowed values when it has one.
class FieldSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;
  void set_steps(std::vector<int> steps) { steps_ = std::move(steps); }
  void stepBy(int steps) override;

 private:
  std::vector<int> steps_;
};

class FieldEditorPanel {
 public:
  // The compiled size of the current room's data, as the window counts it
  // for the status bar.
  using RoomBytes = std::function<int()>;

  FieldEditorPanel(Document& document, RoomBytes room_bytes);
  FieldEditorPanel(const FieldEditorPanel&) = delete;
  FieldEditorPanel& operator=(const FieldEditorPanel&) = delete;

  // The panel, owned by the caller's layout.
  QWidget* widget() const { return box_; }
  // Puts the keyboard focus on the first field (double-click or Enter on a
  // row), once the event loop has finished the event that asked for it.
  void focus_first_field();

  // The editors, for the window's tests.
  FieldSpinBox* spin_box(Field field) const;
  QComboBox* subtype_chooser() const { return subtype_; }
  QComboBox* direction_chooser() const { return direction_; }
  QLineEdit* script_line() const { return script_; }
  QLineEdit* bytes_line() const { return bytes_; }
  QLineEdit* room_bytes_line() const { return room_bytes_; }

 private:
  // The whole-number fields the panel can show, in their order.
  static constexpr std::array<Field, 6> NUMBER_FIELDS = {Field::x, Field::y, Field::w, Field::h, Field::size,
                                                         Field::target_room};

  void on_change(const DocumentChange& change);
  // Shows the lead object's fields, ranges and bytes; hides what it has not.
  void refresh();
  // Shows the rows of the object's fields (none: the "no object" line).
  void show_rows_for(const RoomObject* object, const std::vector<ShownField>& fields);
  // The panel asks for the height of its tallest kind's form, so that
  // selecting an object of another kind never moves the list and buttons
  // beside it.
  void reserve_tallest_form();
  // Applies the lead object's new version as one step, or as part of the
  // last one when it changed the same field of the same object.
  void change_to(RoomObject object, std::string_view field);
  std::optional<std::size_t> lead() const;
  void take_focus();

  Document& document_;
  RoomBytes room_bytes_count_;
  QFrame* box_ = nullptr;
  StatusText* title_ = nullptr;
  QFormLayout* form_ = nullptr;
  QLabel* nothing_ = nullptr;
  QComboBox* subtype_ = nullptr;
  QComboBox* direction_ = nullptr;
  std::array<FieldSpinBox*, NUMBER_FIELDS.size()> spins_{};
  QLineEdit* script_ = nullptr;
  QLineEdit* bytes_ = nullptr;
  QLineEdit* room_bytes_ = nullptr;
  bool refreshing_ = false;
  std::optional<Kind> listed_kind_;  // whose subtypes the chooser lists
  Subscription subscription_;
};

}  // namespace brakmoor

#pragma once
// The field editor beside the object list: the selected object's fields by
// its kind, each held to the range the game can hold, a chooser among the
// kind's subtypes (and a triangle's directions), the object's command line
// with its bytes in hex, and the size of the room's data. Sizes the game
// never reads stand apart, greyed. Every change is one undoable step through
// the document; changes of one field of one object that follow each other
// (typing, the spin arrows) are one step. With several objects selected it
// shows the lead one, and a change goes to every selected object that has
// the field. A value typed beyond what fits is held to it, and the status
// bar says so.

#include <QCoreApplication>
#include <QFrame>
#include <QScrollArea>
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
// It takes any number typed, so that a value beyond the allowed ones is
// answered in words rather than refused key by key; its arrows stay within
// the allowed values.
class FieldSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;
  void set_steps(std::vector<int> steps) { steps_ = std::move(steps); }
  void set_allowed(int smallest, int largest) { allowed_ = {smallest, largest}; }
  int allowed_minimum() const { return allowed_.first; }
  int allowed_maximum() const { return allowed_.second; }
  void stepBy(int steps) override;

 private:
  std::vector<int> steps_;
  std::pair<int, int> allowed_{0, 0};
};

class FieldEditorPanel {
  Q_DECLARE_TR_FUNCTIONS(FieldEditorPanel)

 public:
  // The compiled size of the current room's data, as the window counts it
  // for the status bar.
  using RoomBytes = std::function<int()>;
  // Puts a text in the window's status bar.
  using Tell = std::function<void(const std::string&)>;

  FieldEditorPanel(Document& document, RoomBytes room_bytes, Tell tell = {});
  FieldEditorPanel(const FieldEditorPanel&) = delete;
  FieldEditorPanel& operator=(const FieldEditorPanel&) = delete;

  // The panel, owned by the caller's layout: the box of fields in an area
  // that scrolls when the window is too low for all its rows, so that the
  // room and the object list keep their share of a small screen.
  QWidget* widget() const { return scroll_; }
  // Puts the keyboard focus on the first field (double-click or Enter on a
  // row), once the event loop has finished the event that asked for it.
  void focus_first_field();

  // The editors, for the window's tests: the shown one of a field.
  FieldSpinBox* spin_box(Field field) const;
  QComboBox* subtype_chooser() const { return subtype_; }
  QComboBox* direction_chooser() const { return direction_; }
  QLineEdit* script_line() const { return script_; }
  QLineEdit* bytes_line() const { return bytes_; }
  QLineEdit* room_bytes_line() const { return room_bytes_; }

 private:
  // The whole-number fields the panel can show, in their order: those the
  // game reads, then, apart, the sizes it does not.
  struct NumberRow {
    Field field;
    bool drawn;
  };
  static constexpr std::array<NumberRow, 8> NUMBER_FIELDS = {{{Field::x, true},
                                                              {Field::y, true},
                                                              {Field::w, true},
                                                              {Field::h, true},
                                                              {Field::size, true},
                                                              {Field::target_room, true},
                                                              {Field::w, false},
                                                              {Field::h, false}}};
  static bool shows(const ShownField& shown, NumberRow row) {
    return shown.field == row.field && shown.drawn == row.drawn;
  }

  void on_change(const DocumentChange& change);
  // Shows the lead object's fields, ranges and bytes; hides what it has not.
  void refresh();
  // Shows the rows of the object's fields (none: the "no object" line).
  void show_rows_for(const RoomObject* object, const std::vector<ShownField>& fields);
  // The panel asks for the height of its tallest kind's form, so that
  // selecting an object of another kind never moves the list and buttons
  // beside it.
  void reserve_tallest_form();
  // Applies `change` to every selected object as one step, or as part of
  // the last one when it changed the same field of the same objects.
  void change_all(const std::function<RoomObject(const RoomObject&)>& change,
                  std::string_view field);
  // A typed number: applied to every selected object that has the field;
  // the status bar says when the lead's value was held to what fits.
  void change_number(Field field, bool drawn, int value);
  std::optional<std::size_t> lead() const;
  void take_focus();

  Document& document_;
  RoomBytes room_bytes_count_;
  Tell tell_;
  QLabel* apart_ = nullptr;  // the heading of the sizes the game does not read
  QScrollArea* scroll_ = nullptr;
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

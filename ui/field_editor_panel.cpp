#include "ui/field_editor_panel.hpp"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "export/object_compile.hpp"
#include "export/room_script.hpp"
#include "model/object_kinds.hpp"
#include "rules/field_rules.hpp"
#include "ui/palette_follower.hpp"
#include "ui/status_text.hpp"

namespace brakmoor {

namespace {

QString text_of(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Shows or hides a row of the form. Qt lays the form out again on every
// call, so a row is touched only when it really comes or goes: a selection
// that moves between objects of one kind then changes only the fields' values.
void show_row_of(QFormLayout& form, QWidget* field, bool visible) {
  if (form.isRowVisible(field) != visible) form.setRowVisible(field, visible);
}

// Qt measures a label again whenever its text is set and lays the form out
// again; a text that stays is not set again.
void set_text_of(QLabel& label, const QString& text) {
  if (label.text() != text) label.setText(text);
}

// A line of text to read and copy, drawn like a label. Its size never
// follows its text, so showing another object's command or bytes never lays
// the form out again; a text wider than the panel scrolls, and its tooltip
// holds all of it.
QLineEdit* info_line(const char* name) {
  auto* line = new QLineEdit();
  line->setObjectName(QString::fromLatin1(name));
  line->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  line->setReadOnly(true);
  line->setFrame(false);
  line->setFocusPolicy(Qt::ClickFocus);
  // No ground of its own: the panel's shows through, in any palette.
  QPalette flat = line->palette();
  flat.setBrush(QPalette::Base, Qt::transparent);
  line->setPalette(flat);
  return line;
}

void set_text_of(QLineEdit& line, const QString& text) {
  if (line.text() == text) return;
  line.setText(text);
  line.setCursorPosition(0);  // the start of a long text shows
  line.setToolTip(text);
}

// The panel's frame, asking for the height it was given to keep (the
// tallest kind's form) while it may still shrink to its rows in a small
// window.
// With no object to show it asks only for its one line, so that the
// object list above it takes the height.
class KeptHeightBox : public QFrame {
 public:
  using QFrame::QFrame;
  void keep_height(int height) {
    kept_height_ = height;
    updateGeometry();
  }
  // True when the height it asks for changed.
  bool set_empty(bool empty) {
    if (empty == empty_) return false;
    empty_ = empty;
    updateGeometry();
    return true;
  }
  QSize sizeHint() const override {
    return empty_ ? QFrame::sizeHint() : QFrame::sizeHint().expandedTo(QSize(0, kept_height_));
  }

 private:
  int kept_height_ = 0;
  bool empty_ = false;
};

// Qt's scroll area keeps the size its widget first asked for; this one asks
// the box each time, so that the layout follows what the box holds.
class FieldArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
  }
};

// The triangle's directions as the chooser names them, in the order of
// TRIANGLE_DIRECTIONS.
constexpr const char* DIRECTION_LABELS[] = {
    QT_TRANSLATE_NOOP("FieldEditorPanel", "up, left"),
    QT_TRANSLATE_NOOP("FieldEditorPanel", "up, right"),
    QT_TRANSLATE_NOOP("FieldEditorPanel", "down, left"),
    QT_TRANSLATE_NOOP("FieldEditorPanel", "down, right"),
};

// The numbers a field takes as typed, before they are held to what fits.
constexpr int TYPED_LIMIT = 99999;

}  // namespace

void FieldSpinBox::stepBy(int steps) {
  if (steps_.empty()) {
    const int low = std::min(allowed_.first, value()), high = std::max(allowed_.second, value());
    setValue(std::clamp(value() + steps, low, std::max(low, high)));
    return;
  }
  // To the next allowed value that way, as often as asked.
  int value = this->value();
  for (int i = 0; i < std::abs(steps); ++i) {
    if (steps > 0) {
      const auto next = std::upper_bound(steps_.begin(), steps_.end(), value);
      if (next != steps_.end()) value = *next;
    } else {
      const auto next = std::lower_bound(steps_.begin(), steps_.end(), value);
      if (next != steps_.begin()) value = *std::prev(next);
    }
  }
  setValue(value);
}

FieldEditorPanel::FieldEditorPanel(Document& document, RoomBytes room_bytes, Tell tell)
    : document_(document), room_bytes_count_(std::move(room_bytes)), tell_(std::move(tell)) {
  // A plain frame with its title on the first line: a group box's frame is
  // a stretched picture, which Qt scales again on worker threads whenever
  // a field inside it changes.
  box_ = new KeptHeightBox();
  box_->setObjectName("field_editor");
  box_->setFrameShape(QFrame::StyledPanel);
  auto* column = new QVBoxLayout(box_);
  column->setContentsMargins(6, 6, 6, 6);
  column->setSpacing(6);
  title_ = new StatusText(box_);
  title_->setObjectName("field_editor_title");
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  column->addWidget(title_);
  form_ = new QFormLayout();
  form_->setContentsMargins(0, 0, 0, 0);
  form_->setVerticalSpacing(3);
  column->addLayout(form_);
  column->addStretch(1);  // the rows stay at the top of the kept height

  nothing_ = new QLabel(tr("No object selected"), box_);
  form_->addRow(nothing_);

  subtype_ = new QComboBox(box_);
  subtype_->setObjectName("subtype_chooser");
  form_->addRow(tr("Subtype:"), subtype_);
  QObject::connect(subtype_, &QComboBox::activated, box_, [this](int index) {
    const std::string subtype = subtype_->itemData(index).toString().toStdString();
    change_all([&](const RoomObject& object) { return with_subtype(object, subtype); }, "subtype");
  });

  direction_ = new QComboBox(box_);
  direction_->setObjectName("direction_chooser");
  for (std::size_t i = 0; i < std::size(TRIANGLE_DIRECTIONS); ++i)
    direction_->addItem(tr(DIRECTION_LABELS[i]), text_of(TRIANGLE_DIRECTIONS[i]));
  form_->addRow(tr("Direction:"), direction_);
  QObject::connect(direction_, &QComboBox::activated, box_, [this](int index) {
    const std::string dir = direction_->itemData(index).toString().toStdString();
    change_all([&](const RoomObject& object) { return with_direction(object, dir); }, "direction");
  });

  for (std::size_t i = 0; i < NUMBER_FIELDS.size(); ++i) {
    const NumberRow row = NUMBER_FIELDS[i];
    if (!row.drawn && apart_ == nullptr) {
      apart_ = new QLabel(tr("Not read by the game:"), box_);
      apart_->setObjectName("fields_apart");
      apart_->setEnabled(false);
      form_->addRow(apart_);
    }
    auto* spin = new FieldSpinBox(box_);
    spin->setObjectName(QStringLiteral("field_") + text_of(field_name(row.field)) +
                        (row.drawn ? "" : "_kept"));
    // One step per finished entry or arrow press, not per typed digit.
    spin->setKeyboardTracking(false);
    // Any number may be typed; what does not fit is answered in words.
    spin->setRange(-TYPED_LIMIT, TYPED_LIMIT);
    spins_[i] = spin;
    auto* label = new QLabel(box_);  // its text follows the kind
    form_->addRow(label, spin);
    if (!row.drawn) {
      // Greyed, yet open to change: a mirrored copy reads a kept width.
      // Grey half way between the palette's text and its ground, so that it
      // reads as set apart yet stays legible in light and dark palettes;
      // taken again when the palette changes.
      const auto greyed = [](QWidget* widget) {
        QPalette grey = QApplication::palette(widget);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
          const QColor text = grey.color(QPalette::Active, role);
          const QColor ground = grey.color(
              QPalette::Active, role == QPalette::Text ? QPalette::Base : QPalette::Window);
          const QColor half((text.red() + ground.red()) / 2, (text.green() + ground.green()) / 2,
                            (text.blue() + ground.blue()) / 2);
          for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            grey.setColor(group, role, half);
        }
        widget->setPalette(grey);
      };
      follow_palette(spin, greyed);
      follow_palette(label, greyed);
    }
    QObject::connect(spin, &QSpinBox::valueChanged, box_,
                     [this, row](int value) { change_number(row.field, row.drawn, value); });
  }

  script_ = info_line("script_line");
  form_->addRow(tr("Command:"), script_);
  bytes_ = info_line("bytes_line");
  form_->addRow(tr("Bytes:"), bytes_);
  room_bytes_ = info_line("room_bytes_line");
  form_->addRow(tr("Room data:"), room_bytes_);

  scroll_ = new FieldArea();
  scroll_->setObjectName("field_editor_area");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidget(box_);

  subscription_ = document_.subscribe([this](const DocumentChange& change) { on_change(change); });
  reserve_tallest_form();
  refresh();
}

FieldSpinBox* FieldEditorPanel::spin_box(Field field) const {
  FieldSpinBox* first = nullptr;
  for (std::size_t i = 0; i < NUMBER_FIELDS.size(); ++i) {
    if (NUMBER_FIELDS[i].field != field) continue;
    if (form_->isRowVisible(spins_[i])) return spins_[i];
    if (first == nullptr) first = spins_[i];
  }
  return first;
}

std::optional<std::size_t> FieldEditorPanel::lead() const {
  const std::optional<std::size_t> index = document_.selection();
  if (!index || *index >= document_.pyramid().objects(document_.current_room()).size())
    return std::nullopt;
  return index;
}

void FieldEditorPanel::focus_first_field() {
  // After the event that asked for it, so that the rest of a double-click
  // does not take the focus back to the list.
  QMetaObject::invokeMethod(
      box_, [this] { take_focus(); }, Qt::QueuedConnection);
}

void FieldEditorPanel::take_focus() {
  for (FieldSpinBox* spin : spins_) {
    if (spin->isVisibleTo(box_)) {
      spin->setFocus(Qt::OtherFocusReason);
      spin->selectAll();
      return;
    }
  }
  if (subtype_->isVisibleTo(box_)) subtype_->setFocus(Qt::OtherFocusReason);
}

void FieldEditorPanel::on_change(const DocumentChange& change) {
  if (change.selection || change.objects_changed() || change.current_room) refresh();
}

void FieldEditorPanel::change_number(Field field, bool drawn, int value) {
  if (refreshing_) return;
  const std::optional<std::size_t> at = lead();
  if (!at) return;
  const RoomObject& object = document_.pyramid().objects(document_.current_room())[*at];
  std::string held;
  for (const ShownField& shown : editable_fields(object)) {
    if (!shows(shown, {field, drawn})) continue;
    if (const std::optional<int> taken = stored(with_field(object, field, value), field))
      held = held_value_text(shown, value, *taken + shown.shown_offset);
  }
  change_all([&](const RoomObject& one) { return with_field(one, field, value); },
             field_name(field));
  // After the change, whose notice clears the status bar.
  if (!held.empty() && tell_) tell_(held);
}

void FieldEditorPanel::change_all(const std::function<RoomObject(const RoomObject&)>& change,
                                  std::string_view field) {
  const std::optional<std::size_t> at = lead();
  if (!at) return;
  const auto objects = document_.pyramid().objects(document_.current_room());
  std::vector<std::pair<std::size_t, RoomObject>> changes;
  // The objects without the field come back as they were and are left out.
  for (std::size_t index : document_.selected().indices())
    if (index < objects.size()) changes.emplace_back(index, change(objects[index]));
  if (std::optional<PlannedEdit> planned =
          replace_edit(document_, std::move(changes), StepAction::change)) {
    planned->merge_key = "field " + std::string(field) + " of " +
                         std::to_string(document_.current_room()) + ":" + std::to_string(*at);
    document_.try_apply(std::move(*planned));
  } else
    refresh();  // a value held to its range shows as it stays
}

void FieldEditorPanel::show_rows_for(const RoomObject* object,
                                     const std::vector<ShownField>& fields) {
  const Kind kind = object ? kind_of(*object) : Kind::unknown;
  // Qt lays out the form and every layout around it, up to the window, at
  // each widget it shows; the rows change first, with those layouts held,
  // and the form is laid out once (the box keeps its size, so the layouts
  // around it keep theirs).
  std::vector<QLayout*> held;
  for (QWidget* widget = box_; widget != nullptr; widget = widget->parentWidget()) {
    if (QLayout* layout = widget->layout(); layout != nullptr && layout->isEnabled()) {
      layout->setEnabled(false);
      held.push_back(layout);
    }
    if (widget->isWindow()) break;
  }
  const struct LayOutOnce {
    const std::vector<QLayout*>& held;
    QFormLayout* form;
    ~LayOutOnce() {
      for (QLayout* layout : held) layout->setEnabled(true);
      form->invalidate();
    }
  } lay_out_once{held, form_};
  show_row_of(*form_, nothing_, object == nullptr);
  show_row_of(*form_, subtype_, object && kind != Kind::unknown);
  show_row_of(*form_, direction_, object && kind == Kind::triangle);
  for (std::size_t i = 0; i < NUMBER_FIELDS.size(); ++i)
    show_row_of(*form_, spins_[i],
                std::any_of(fields.begin(), fields.end(), [&](const ShownField& shown) {
                  return shows(shown, NUMBER_FIELDS[i]);
                }));
  show_row_of(*form_, apart_, std::any_of(fields.begin(), fields.end(), [](const ShownField& f) {
    return !f.drawn;
  }));
  for (QWidget* info : {script_, bytes_, room_bytes_}) show_row_of(*form_, info, object != nullptr);
}

void FieldEditorPanel::reserve_tallest_form() {
  int tallest = 0;
  for (const KindRow& row : kind_table()) {
    const RoomObject sample = RoomObject::placed(
        row.type, row.subtypes.empty() ? std::string_view() : row.subtypes.front().subtype, 0, 0);
    show_rows_for(&sample, editable_fields(sample));
    tallest = std::max(tallest, box_->sizeHint().height());
  }
  static_cast<KeptHeightBox*>(box_)->keep_height(tallest);
}

void FieldEditorPanel::refresh() {
  refreshing_ = true;
  const std::optional<std::size_t> at = lead();
  const auto objects = document_.pyramid().objects(document_.current_room());
  const RoomObject* object = at ? &objects[*at] : nullptr;
  const Kind kind = object ? kind_of(*object) : Kind::unknown;
  const std::vector<ShownField> shown_fields =
      object ? editable_fields(*object) : std::vector<ShownField>();
  show_rows_for(object, shown_fields);
  if (static_cast<KeptHeightBox*>(box_)->set_empty(object == nullptr)) scroll_->updateGeometry();

  QString title = tr("Selected Object");
  if (object) {
    // Named by its line of the object list, apart from the Row field.
    title = tr("Line %1 of the list: ").arg(*at + 1) +
            (kind == Kind::unknown ? text_of(object->type_or_empty())
                                   : QString::fromStdString(shown_kinds_text(kind_row(kind).name)));
    if (document_.selected().size() > 1)
      title += tr(" (%1 selected)").arg(document_.selected().size());
  }
  title_->setText(title);

  // The kind's subtypes; a subtype a file gave that the kind does not list
  // shows as it is.
  if (object && kind != Kind::unknown) {
    const QString subtype = text_of(object->subtype_or_empty());
    // Rebuilt only for another kind, so that a choice never clears the
    // chooser it was made in.
    if (listed_kind_ != kind || subtype_->findData(subtype) < 0) {
      subtype_->clear();
      for (const SubtypeRow& row : kind_row(kind).subtypes)
        subtype_->addItem(QString::fromStdString(shown_kinds_text(row.label)),
                          text_of(row.subtype));
      if (subtype_->findData(subtype) < 0) subtype_->addItem(subtype, subtype);
      listed_kind_ = kind;
    }
    subtype_->setCurrentIndex(subtype_->findData(subtype));
  }
  if (object && kind == Kind::triangle)
    direction_->setCurrentIndex(direction_->findData(text_of(object->dir.value_or(""))));

  for (std::size_t i = 0; i < NUMBER_FIELDS.size(); ++i) {
    FieldSpinBox* spin = spins_[i];
    const auto shown =
        std::find_if(shown_fields.begin(), shown_fields.end(),
                     [&](const ShownField& f) { return shows(f, NUMBER_FIELDS[i]); });
    if (shown == shown_fields.end()) continue;
    auto* label = qobject_cast<QLabel*>(form_->labelForField(spin));
    if (label != nullptr)
      set_text_of(*label, QString::fromStdString(field_text(shown->label)) + ':');
    if (!shown->drawn) {
      const QString why = QString::fromStdString(field_text(shown->kept_for));
      if (spin->toolTip() != why) spin->setToolTip(why);
      if (label != nullptr && label->toolTip() != why) label->setToolTip(why);
    }
    spin->set_allowed(shown->allowed.min, std::max(shown->allowed.min, shown->allowed.max));
    spin->set_steps(std::vector<int>(shown->steps.begin(), shown->steps.end()));
    const std::optional<int> value = stored(*object, shown->field);
    spin->setValue(value ? *value + shown->shown_offset : shown->range.min);
  }

  if (object) {
    set_text_of(*script_, QString::fromStdString(format_object_as_string(*object)));
    LineCompiler compiler;
    Bytes own_bytes;
    const CompiledObject own = compile_object(compiler, *object, own_bytes);
    if (!own.errors.empty())
      set_text_of(
          *bytes_,
          tr("cannot be exported: %1").arg(QString::fromStdString(own.errors.front().reason)));
    else if (own_bytes.empty())
      set_text_of(*bytes_, tr("none (not a game instruction)"));
    else
      set_text_of(*bytes_, QString::fromStdString(hex_bytes(own_bytes)) +
                               QStringLiteral(" (%1)").arg(own_bytes.size()));
    set_text_of(*room_bytes_,
                tr("Room %1: %2 bytes").arg(document_.current_room()).arg(room_bytes_count_()));
  }
  refreshing_ = false;
}

}  // namespace brakmoor

#include "ui/object_list_panel.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "export/room_script.hpp"
#include "ui/event_hook.hpp"

namespace brakmoor {

namespace {

constexpr int LIST_WIDTH_CHARS = 35;

int count_of(const Document& document) {
  return static_cast<int>(document.pyramid().objects(document.current_room()).size());
}

}  // namespace

int ObjectListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ObjectListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const auto objects = document_.pyramid().objects(document_.current_room());
  const auto row = static_cast<std::size_t>(index.row());
  if (row >= objects.size()) return {};
  // The text is made when the row is shown, never for rows out of sight.
  return QString::fromStdString(format_object_as_string(objects[row]));
}

void ObjectListModel::follow(const DocumentChange& change) {
  const int count = count_of(document_);
  if (change.current_room || change.pyramid_replaced || (change.rows && change.rows->kind == RowChange::Kind::reset)) {
    beginResetModel();
    rows_ = count;
    endResetModel();
    return;
  }
  if (!change.rows) return;
  const RowChange& rows = *change.rows;
  const int first = static_cast<int>(rows.first);
  switch (rows.kind) {
    case RowChange::Kind::inserted:
      beginInsertRows({}, first, first);
      rows_ = count;
      endInsertRows();
      break;
    case RowChange::Kind::removed:
      beginRemoveRows({}, first, first);
      rows_ = count;
      endRemoveRows();
      break;
    case RowChange::Kind::moved: {
      const int to = static_cast<int>(rows.to);
      // Qt names the row before which the moved row lands.
      if (to != first) {
        beginMoveRows({}, first, first, {}, to > first ? to + 1 : to);
        endMoveRows();
      }
      break;
    }
    case RowChange::Kind::replaced:
      emit dataChanged(index(first), index(first));
      break;
    case RowChange::Kind::reset:
      beginResetModel();
      rows_ = count;
      endResetModel();
      break;
  }
}

int ObjectListView::count() const { return model() ? model()->rowCount() : 0; }

void ObjectListView::setCurrentRow(int row) {
  if (row < 0 || row >= count()) {
    selectionModel()->clearSelection();
    return;
  }
  selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

int ObjectListView::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

QString ObjectListView::row_text(int row) const { return model()->index(row, 0).data().toString(); }

bool ObjectListView::is_row_selected(int row) const {
  return selectionModel()->isRowSelected(row, QModelIndex());
}

std::vector<int> ObjectListView::selected_rows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  return rows;
}

ObjectListPanel::ObjectListPanel(Document& document, Actions actions)
    : document_(document), actions_(std::move(actions)) {
  view_ = new ObjectListView();
  view_->setObjectName("object_listbox");
  model_ = new ObjectListModel(document_, view_);
  DocumentChange whole_room;
  whole_room.pyramid_replaced = true;
  model_->follow(whole_room);
  view_->setModel(model_);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // Rows of one height let the list lay out a room of any size at once.
  view_->setUniformItemSizes(true);
  view_->setMinimumWidth(view_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * LIST_WIDTH_CHARS +
                         2 * view_->frameWidth());

  QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_, [this] {
    if (showing_) return;
    const std::vector<int> rows = view_->selected_rows();
    std::optional<std::size_t> row;
    if (!rows.empty()) row = static_cast<std::size_t>(rows.front());
    actions_.select(row);
  });

  // A right-button press drops the selection and goes no further, so the
  // list does not select the row under the pointer.
  right_press_hook_ = std::make_unique<EventHook>([this](QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
    actions_.deselect();
    return true;
  });
  view_->viewport()->installEventFilter(right_press_hook_.get());

  delete_key_hook_ = std::make_unique<EventHook>([this](QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) return false;
    actions_.delete_selected();
    return true;
  });
  view_->installEventFilter(delete_key_hook_.get());

  document.subscribe([this](const DocumentChange& change) { on_change(change); });
}

ObjectListPanel::~ObjectListPanel() = default;

void ObjectListPanel::on_change(const DocumentChange& change) {
  showing_ = true;
  model_->follow(change);
  showing_ = false;
  if (change.selection || change.objects_changed() || change.current_room) show_selection();
}

void ObjectListPanel::show_selection() {
  showing_ = true;
  const std::optional<std::size_t> selected = document_.selection();
  if (!selected) {
    view_->selectionModel()->clearSelection();
  } else {
    const QModelIndex index = model_->index(static_cast<int>(*selected), 0);
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(index);
  }
  showing_ = false;
}

}  // namespace brakmoor

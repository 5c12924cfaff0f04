#include "ui/object_list_panel.hpp"

#include <QCache>
#include <QColor>
#include <QPixmap>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <optional>

#include "export/room_script.hpp"
#include "ui/event_hook.hpp"
#include "rules/room_edits.hpp"

namespace brakmoor {

namespace {

constexpr int LIST_WIDTH_CHARS = 35;
constexpr int LIST_MINIMUM_ROWS = 3;
constexpr int LIST_WANTED_ROWS = 12;

int count_of(const Document& document) {
  return static_cast<int>(document.pyramid().objects(document.current_room()).size());
}

// Draws a row, and the insertion rule's line under the row after which the
// next object goes in. The style's drawing of a row (its text laid out and
// shaped each time) is kept as a picture per text, state and width: a
// room's rows repeat the same few texts, and an insert or a removal shifts
// every row below it, which then shows a text it has already drawn.
class InsertionMarkDelegate : public QStyledItemDelegate {
 public:
  InsertionMarkDelegate(const Document& document, QObject* parent)
      : QStyledItemDelegate(parent), document_(document), rows_(ROW_PICTURES) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const RowKey key{row.text,
                     row.palette.brush(QPalette::Text).color().rgba(),
                     row.palette.cacheKey(),
                     static_cast<int>(row.state),
                     row.rect.size(),
                     ratio};
    const QPixmap* picture = rows_.object(key);
    if (picture == nullptr) {
      auto* drawn = new QPixmap(row.rect.size() * ratio);
      drawn->setDevicePixelRatio(ratio);
      drawn->fill(row.palette.color(QPalette::Active, QPalette::Base));
      {
        QPainter on_picture(drawn);
        row.rect = QRect(QPoint(0, 0), row.rect.size());
        QStyledItemDelegate::paint(&on_picture, row, index);
      }
      rows_.insert(key, drawn);
      picture = drawn;
    }
    painter->drawPixmap(option.rect.topLeft(), *picture);
    if (static_cast<std::size_t>(index.row()) + 1 != insertion_index(document_)) return;
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom() + 1 - INSERTION_MARK_HEIGHT,
                            option.rect.width(), INSERTION_MARK_HEIGHT),
                      QColor(QString::fromLatin1(INSERTION_MARK_COLOR)));
  }

 private:
  struct RowKey {
    QString text;
    QRgb colour;
    qint64 palette;
    int state;
    QSize size;
    qreal ratio;
    bool operator==(const RowKey&) const = default;
  };
  friend size_t qHash(const RowKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.colour, key.palette, key.state, key.size.width(),
                      key.size.height(), key.ratio);
  }

  static constexpr int INSERTION_MARK_HEIGHT = 2;
  // Enough for every row of a tall list, and each state of each.
  static constexpr int ROW_PICTURES = 1024;
  const Document& document_;
  mutable QCache<RowKey, QPixmap> rows_;
};

// A scroll bar that paints again only when it would look different: an
// insert or a removal in a long list changes its range by one row, which
// seldom moves the handle by a pixel, and the style's scroll bar is costly
// to paint.
class SteadyScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void sliderChange(SliderChange change) override {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const Look look{
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() > minimum(), value() < maximum(), minimum() < maximum()};
    if (change != SliderOrientationChange && look == look_) return;
    look_ = look;
    QScrollBar::sliderChange(change);
  }

 private:
  struct Look {
    QRect handle;
    bool goes_up = false;
    bool goes_down = false;
    bool scrolls = false;
    bool operator==(const Look&) const = default;
  };
  std::optional<Look> look_;
};

}  // namespace

int ObjectListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const {
  if ((role != Qt::DisplayRole && role != Qt::ForegroundRole) || !index.isValid()) return {};
  const auto objects = document_.pyramid().objects(document_.current_room());
  const auto row = static_cast<std::size_t>(index.row());
  if (row >= objects.size()) return {};
  if (role == Qt::ForegroundRole) {
    if (!levels_) levels_.emplace(objects);
    if (levels_->level_at(row) <= view_level_) return {};
    return QColor(QString::fromLatin1(HIDDEN_ROW_COLOR));
  }
  // The text is made when the row is shown, never for rows out of sight.
  return QString::fromStdString(format_object_as_string(objects[row]));
}

void ObjectListModel::set_view_level(int level) {
  if (level == view_level_) return;
  view_level_ = level;
  if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1), {Qt::ForegroundRole});
}

void ObjectListModel::follow(const DocumentChange& change) {
  if (change.current_room || change.objects_changed()) levels_.reset();
  const int count = count_of(document_);
  if (change.current_room || change.pyramid_replaced ||
      (change.rows && change.rows->kind == RowChange::Kind::reset)) {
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
      beginInsertRows({}, first, first + static_cast<int>(rows.count) - 1);
      rows_ = count;
      endInsertRows();
      break;
    case RowChange::Kind::removed:
      beginRemoveRows({}, first, first + static_cast<int>(rows.count) - 1);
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

Qt::ItemFlags ObjectListModel::flags(const QModelIndex& index) const {
  // Rows are dragged, and dropped between, never onto, each other.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

QStringList ObjectListModel::mimeTypes() const { return {QString::fromLatin1(OBJECT_ROWS_MIME)}; }

namespace {

// Dragged rows carry the process and the model they come from, so that a
// drop of another list's rows (of another window or program) is never taken
// for this one's: "pid:model:room:row,row,…".
QString rows_origin(const QAbstractItemModel* model) {
  return QStringLiteral("%1:%2")
      .arg(QCoreApplication::applicationPid())
      .arg(reinterpret_cast<quintptr>(model));
}

}  // namespace

QMimeData* ObjectListModel::mimeData(const QModelIndexList& indexes) const {
  QStringList rows;
  for (const QModelIndex& index : indexes) rows << QString::number(index.row());
  auto* dragged = new QMimeData();
  dragged->setData(QString::fromLatin1(OBJECT_ROWS_MIME), QStringLiteral("%1:%2:%3")
                                                              .arg(rows_origin(this))
                                                              .arg(document_.current_room())
                                                              .arg(rows.join(','))
                                                              .toLatin1());
  return dragged;
}

std::optional<ObjectListView::DraggedRows> ObjectListView::dragged_rows(
    const QMimeData* payload) const {
  if (payload == nullptr || !payload->hasFormat(QString::fromLatin1(OBJECT_ROWS_MIME)))
    return std::nullopt;
  const QString text = QString::fromLatin1(payload->data(QString::fromLatin1(OBJECT_ROWS_MIME)));
  const QString origin = rows_origin(model());
  if (!text.startsWith(origin + ':')) return std::nullopt;
  const QStringList parts = text.mid(origin.size() + 1).split(':');
  bool room_ok = false;
  DraggedRows dragged;
  dragged.room = parts.size() == 2 ? parts[0].toInt(&room_ok) : 0;
  if (!room_ok) return std::nullopt;
  for (const QString& row : parts[1].split(',', Qt::SkipEmptyParts))
    dragged.rows.push_back(row.toULongLong());
  return dragged;
}

void ObjectListView::dragEnterEvent(QDragEnterEvent* event) {
  if (!dragged_rows(event->mimeData())) return QTableView::dragEnterEvent(event);
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void ObjectListView::dragMoveEvent(QDragMoveEvent* event) {
  if (!dragged_rows(event->mimeData())) return QTableView::dragMoveEvent(event);
  QTableView::dragMoveEvent(event);  // the drop indicator and the scrolling
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

void ObjectListView::dropEvent(QDropEvent* event) {
  std::optional<DraggedRows> dragged = dragged_rows(event->mimeData());
  if (!dragged || !rows_dropped) {
    event->ignore();
    return;
  }
  // Before the row under the pointer when in its upper half, else after it.
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  std::size_t before = static_cast<std::size_t>(count());
  if (index.isValid())
    before = static_cast<std::size_t>(at.y() < visualRect(index).center().y() ? index.row()
                                                                              : index.row() + 1);
  event->setDropAction(Qt::MoveAction);
  event->accept();
  setState(NoState);
  rows_dropped(dragged->room, std::move(dragged->rows), before);
}

ObjectListView::ObjectListView(QWidget* parent) : QTableView(parent) {
  setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, this));
  horizontalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // A list's row: the text's height and a little space.
  constexpr int ROW_PADDING = 4;
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + ROW_PADDING);
  setShowGrid(false);
  setWordWrap(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab moves the focus on to the buttons; the arrows move the selection.
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ObjectListView::height_for_rows(int rows) const {
  return verticalHeader()->defaultSectionSize() * rows + 2 * frameWidth();
}

int ObjectListView::wanted_rows() const {
  return std::clamp(count(), LIST_MINIMUM_ROWS, LIST_WANTED_ROWS);
}

QSize ObjectListView::sizeHint() const {
  return {QTableView::sizeHint().width(), height_for_rows(wanted_rows())};
}

QSize ObjectListView::minimumSizeHint() const {
  return {QTableView::minimumSizeHint().width(), height_for_rows(LIST_MINIMUM_ROWS)};
}

void ObjectListView::follow_row_count() {
  if (wanted_rows() == asked_rows_) return;
  asked_rows_ = wanted_rows();
  updateGeometry();
}

int ObjectListView::count() const { return model() ? model()->rowCount() : 0; }

void ObjectListView::setCurrentRow(int row) {
  if (row < 0 || row >= count()) {
    selectionModel()->clearSelection();
    return;
  }
  selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

int ObjectListView::currentRow() const {
  return currentIndex().isValid() ? currentIndex().row() : -1;
}

QString ObjectListView::row_text(int row) const { return model()->index(row, 0).data().toString(); }

bool ObjectListView::is_row_selected(int row) const {
  return selectionModel()->isRowSelected(row, QModelIndex());
}

std::vector<int> ObjectListView::selected_rows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  return rows;
}

ObjectListPanel::ObjectListPanel(Document& document, std::function<void()> activate)
    : document_(document), activate_(std::move(activate)) {
  view_ = new ObjectListView();
  view_->setObjectName("object_listbox");
  model_ = new ObjectListModel(document_, view_);
  DocumentChange whole_room;
  whole_room.pyramid_replaced = true;
  model_->follow(whole_room);
  view_->setModel(model_);
  view_->setItemDelegate(new InsertionMarkDelegate(document_, view_));
  // Shift and Ctrl pick several rows; rows are dragged to another place.
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setDragEnabled(true);
  view_->setAcceptDrops(true);
  view_->viewport()->setAcceptDrops(true);
  view_->setDropIndicatorShown(true);
  view_->setDragDropMode(QAbstractItemView::InternalMove);
  view_->setDefaultDropAction(Qt::MoveAction);
  view_->rows_dropped = [this](std::int32_t room, std::vector<std::size_t> rows,
                               std::size_t before) {
    // Rows of another room (the room changed during the drag) are not this list's.
    if (room != document_.current_room()) return;
    if (std::optional<PlannedEdit> planned = reorder_edit(document_, std::move(rows), before))
      document_.try_apply(std::move(*planned));
  };
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  view_->setMinimumWidth(view_->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                             LIST_WIDTH_CHARS +
                         2 * view_->frameWidth());
  QObject::connect(model_, &QAbstractItemModel::rowsInserted, view_,
                   [this] { view_->follow_row_count(); });
  QObject::connect(model_, &QAbstractItemModel::rowsRemoved, view_,
                   [this] { view_->follow_row_count(); });
  QObject::connect(model_, &QAbstractItemModel::modelReset, view_,
                   [this] { view_->follow_row_count(); });

  QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_, [this] {
    if (showing_) return;
    std::vector<std::size_t> rows;
    for (int row : view_->selected_rows()) rows.push_back(static_cast<std::size_t>(row));
    // The row the user last clicked leads.
    std::optional<std::size_t> lead;
    if (view_->currentRow() >= 0) lead = static_cast<std::size_t>(view_->currentRow());
    document_.select(ObjectSelection(std::move(rows), lead));
  });

  // A right-button press drops the selection and goes no further, so the
  // list does not select the row under the pointer.
  right_press_hook_ = std::make_unique<EventHook>([this](QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
      return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
    document_.select(std::nullopt);
    return true;
  });
  view_->viewport()->installEventFilter(right_press_hook_.get());

  key_hook_ = std::make_unique<EventHook>([this](QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Delete:
        if (std::optional<PlannedEdit> planned = delete_edit(document_))
          document_.try_apply(std::move(*planned));
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (activate_ && document_.selection()) activate_();
        return true;
      default:
        return false;
    }
  });
  view_->installEventFilter(key_hook_.get());
  QObject::connect(view_, &QAbstractItemView::doubleClicked, view_, [this] {
    if (activate_) activate_();
  });

  subscription_ = document_.subscribe([this](const DocumentChange& change) { on_change(change); });
}

ObjectListPanel::~ObjectListPanel() = default;

void ObjectListPanel::on_change(const DocumentChange& change) {
  showing_ = true;
  // A removed current row would hand the current mark to its neighbour,
  // and the list would scroll to show it: the scroll position stays instead.
  if (change.rows && change.rows->kind == RowChange::Kind::removed && view_->currentRow() >= 0 &&
      static_cast<std::size_t>(view_->currentRow()) - change.rows->first < change.rows->count)
    view_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  model_->follow(change);
  showing_ = false;
  if (change.selection || change.objects_changed() || change.current_room) {
    show_selection();
    view_->viewport()->update();  // the insertion line follows the selection
  }
}

void ObjectListPanel::show_selection() {
  showing_ = true;
  const ObjectSelection& selected = document_.selected();
  QItemSelectionModel* selection = view_->selectionModel();
  if (selected.empty()) {
    selection->clearSelection();
  } else {
    // Runs of neighbouring rows as single ranges: a large selection stays cheap.
    QItemSelection rows;
    const std::vector<std::size_t>& indices = selected.indices();
    for (std::size_t i = 0; i < indices.size();) {
      std::size_t j = i;
      while (j + 1 < indices.size() && indices[j + 1] == indices[j] + 1) ++j;
      rows.select(model_->index(static_cast<int>(indices[i]), 0),
                  model_->index(static_cast<int>(indices[j]), 0));
      i = j + 1;
    }
    const QModelIndex lead = model_->index(static_cast<int>(*selected.lead()), 0);
    selection->setCurrentIndex(lead, QItemSelectionModel::NoUpdate);
    selection->select(rows, QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(lead);
  }
  showing_ = false;
}

}  // namespace brakmoor

#pragma once
// The object list of the current room: one row per object, its command line,
// in the room's order. The rows come from a model over the document that
// follows each change notice row by row, so an edit costs the same in a room
// of ten objects as in one of ten thousand. The list's selection and the
// document's selection are kept equal both ways. Rows the level view hides
// are grey, and a line marks where the next object will go in.

#include <QAbstractListModel>
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/document.hpp"
#include "rules/hit_test.hpp"

namespace brakmoor {

class EventHook;

class ObjectListModel : public QAbstractListModel {
 public:
  explicit ObjectListModel(const Document& document, QObject* parent = nullptr)
      : QAbstractListModel(parent), document_(document) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Rows can be dragged to another place in the list.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  QStringList mimeTypes() const override;
  // The dragged rows of the current room, for a drop in this list.
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  // Follows a change of the document's current room.
  void follow(const DocumentChange& change);
  // Rows of objects above the view level are greyed.
  void set_view_level(int level);

 private:
  const Document& document_;
  int rows_ = 0;
  int view_level_ = 1;
  // The level of each row, found when a row's colour is first asked for
  // after a change.
  mutable std::optional<RowLevels> levels_;
};

// The grey of a row whose object the view level hides, and the line under
// the row after which the next object goes in.
inline constexpr const char* HIDDEN_ROW_COLOR = "#909090";
inline constexpr const char* INSERTION_MARK_COLOR = "#d4a800";

// The data of dragged rows.
inline constexpr const char* OBJECT_ROWS_MIME = "application/x-brakmoor-object-rows";

// The list widget, with the few row helpers the editor and its tests use.
// A one-column table without headers or grid lines: its rows all have one
// height, so inserting or removing a row costs the same in a room of ten
// objects as in one of a hundred thousand, where a QListView lays out every
// row again.
class ObjectListView : public QTableView {
 public:
  explicit ObjectListView(QWidget* parent = nullptr);
  // Rows of a room's list dropped before row `before` (the end when past it).
  std::function<void(std::int32_t room, std::vector<std::size_t> rows, std::size_t before)>
      rows_dropped;
  int count() const;
  // Selects the row as the user's click does (none for -1).
  void setCurrentRow(int row);
  int currentRow() const;
  QString row_text(int row) const;
  bool is_row_selected(int row) const;
  std::vector<int> selected_rows() const;
  // The height of the rows it holds, from a few to a dozen: on a small
  // screen the list and the field editor below it share the height by what
  // each holds.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Asks the layout again when the rows it wants change.
  void follow_row_count();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct DraggedRows {
    std::int32_t room = 0;
    std::vector<std::size_t> rows;
  };
  // The rows a drag carries when they are this list's own.
  std::optional<DraggedRows> dragged_rows(const QMimeData* payload) const;
  int height_for_rows(int rows) const;
  int wanted_rows() const;
  int asked_rows_ = -1;
};

class ObjectListPanel {
 public:
  // The list selects, deletes (the Delete key) and reorders (rows dragged
  // before another row) in the document itself; `activate` runs for a
  // double-click or Enter on a row.
  ObjectListPanel(Document& document, std::function<void()> activate);
  ~ObjectListPanel();
  ObjectListPanel(const ObjectListPanel&) = delete;
  ObjectListPanel& operator=(const ObjectListPanel&) = delete;

  ObjectListView* view() const { return view_; }
  void set_view_level(int level) { model_->set_view_level(level); }

 private:
  void on_change(const DocumentChange& change);
  // Shows the document's selection in the list, without reporting it back.
  void show_selection();

  Document& document_;
  std::function<void()> activate_;
  ObjectListView* view_ = nullptr;
  ObjectListModel* model_ = nullptr;
  bool showing_ = false;
  std::unique_ptr<EventHook> right_press_hook_;
  std::unique_ptr<EventHook> key_hook_;
  Subscription subscription_;
};

}  // namespace brakmoor

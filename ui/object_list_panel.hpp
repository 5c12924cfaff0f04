#pragma once
// The object list of the current room: one row per object, its command line,
// in the room's order. The rows come from a model over the document that
// follows each change notice row by row, so an edit costs the same in a room
// of ten objects as in one of ten thousand. The list's selection and the
// document's selection are kept equal both ways.

#include <QAbstractListModel>
#include <QListView>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/document.hpp"

namespace brakmoor {

class EventHook;

class ObjectListModel : public QAbstractListModel {
 public:
  explicit ObjectListModel(const Document& document, QObject* parent = nullptr)
      : QAbstractListModel(parent), document_(document) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Follows a change of the document's current room.
  void follow(const DocumentChange& change);

 private:
  const Document& document_;
  int rows_ = 0;
};

// The list widget, with the few row helpers the editor and its tests use.
class ObjectListView : public QListView {
 public:
  using QListView::QListView;
  int count() const;
  // Selects the row as the user's click does (none for -1).
  void setCurrentRow(int row);
  int currentRow() const;
  QString row_text(int row) const;
  bool is_row_selected(int row) const;
  std::vector<int> selected_rows() const;
};

class ObjectListPanel {
 public:
  struct Actions {
    std::function<void(std::optional<std::size_t>)> select;  // the user chose a row, or none
    std::function<void()> deselect;                          // right-button press on the list
    std::function<void()> delete_selected;                   // the Delete key
  };

  ObjectListPanel(Document& document, Actions actions);
  ~ObjectListPanel();
  ObjectListPanel(const ObjectListPanel&) = delete;
  ObjectListPanel& operator=(const ObjectListPanel&) = delete;

  ObjectListView* view() const { return view_; }

 private:
  void on_change(const DocumentChange& change);
  // Shows the document's selection in the list, without reporting it back.
  void show_selection();

  const Document& document_;
  Actions actions_;
  ObjectListView* view_ = nullptr;
  ObjectListModel* model_ = nullptr;
  bool showing_ = false;
  std::unique_ptr<EventHook> right_press_hook_;
  std::unique_ptr<EventHook> delete_key_hook_;
};

}  // namespace brakmoor

#pragma once
// The undo history (View ▸ History): every step by its name, oldest first,
// under the state before the first; the current state is marked, steps
// undone are greyed. Activating a row goes back or forward to that step.

#include <QCoreApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QPointer>
#include <functional>

#include "model/document.hpp"

namespace brakmoor {

class HistoryPanel {
  Q_DECLARE_TR_FUNCTIONS(HistoryPanel)

 public:
  // `undo` and `redo` take one step back or forward, as the Edit menu does.
  HistoryPanel(const Document& document, std::function<void()> undo, std::function<void()> redo);
  ~HistoryPanel();
  HistoryPanel(const HistoryPanel&) = delete;
  HistoryPanel& operator=(const HistoryPanel&) = delete;

  // The dock, owned by the window it is added to.
  QDockWidget* dock() const { return dock_; }
  QListWidget* list() const { return list_; }
  // Goes to the state after the first `row` steps (row 0: before any).
  void go_to(int row);

 private:
  void refresh();

  const Document& document_;
  std::function<void()> undo_, redo_;
  QPointer<QDockWidget> dock_;
  QListWidget* list_ = nullptr;
  Subscription subscription_;
};

}  // namespace brakmoor

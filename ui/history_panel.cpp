#include "ui/history_panel.hpp"

#include <QFont>
#include <QPalette>

namespace brakmoor {

HistoryPanel::HistoryPanel(const Document& document, std::function<void()> undo,
                           std::function<void()> redo)
    : document_(document), undo_(std::move(undo)), redo_(std::move(redo)) {
  dock_ = new QDockWidget(tr("History"));
  dock_->setObjectName("history_dock");
  list_ = new QListWidget(dock_);
  list_->setObjectName("history_list");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  dock_->setWidget(list_);
  QObject::connect(list_, &QListWidget::itemActivated, list_,
                   [this](QListWidgetItem* item) { go_to(list_->row(item)); });
  QObject::connect(list_, &QListWidget::itemClicked, list_,
                   [this](QListWidgetItem* item) { go_to(list_->row(item)); });
  // Only while it is shown does it follow the steps.
  QObject::connect(dock_, &QDockWidget::visibilityChanged, list_, [this](bool visible) {
    if (visible) refresh();
  });
  subscription_ = document_.subscribe([this](const DocumentChange& change) {
    if ((change.file || change.objects_changed()) && dock_->isVisible()) refresh();
  });
}

// The dock lives in the window, which may outlive the panel.
HistoryPanel::~HistoryPanel() {
  subscription_.end();
  delete dock_.data();
}

void HistoryPanel::refresh() {
  const std::vector<std::string> steps = document_.history();
  const int done = static_cast<int>(document_.steps_done());
  const int rows = static_cast<int>(steps.size()) + 1;
  // The rows are changed in place: a click that went back or forward is
  // still being handled by the row it clicked.
  while (list_->count() > rows) delete list_->takeItem(list_->count() - 1);
  while (list_->count() < rows) list_->addItem(QString());
  const QColor undone = list_->palette().color(QPalette::Disabled, QPalette::Text);
  const QColor normal = list_->palette().color(QPalette::Active, QPalette::Text);
  for (int row = 0; row < rows; ++row) {
    QListWidgetItem* item = list_->item(row);
    const QString name = row == 0
                             ? tr("(the pyramid as it was loaded or begun)")
                             : QString::fromStdString(steps[static_cast<std::size_t>(row - 1)]);
    item->setText(row == done ? QStringLiteral("\u25b8 ") + name : name);
    QFont font = item->font();
    font.setBold(row == done);
    item->setFont(font);
    item->setForeground(row > done ? undone : normal);
  }
  list_->setCurrentRow(done);
  list_->scrollToItem(list_->item(done));
}

void HistoryPanel::go_to(int row) {
  if (row < 0) return;
  const auto target = static_cast<std::size_t>(row);
  // One step at a time, as the Edit menu's Undo and Redo go.
  while (document_.steps_done() > target && document_.can_undo()) undo_();
  while (document_.steps_done() < target && document_.can_redo()) redo_();
  refresh();
}

}  // namespace brakmoor

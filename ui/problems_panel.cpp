/*
 * Lists the live check's errors and warnings as flat rows without storing them: the model keeps
 * just the row count of each block and the running sums, and reads the problems from the check
 * when a view asks. A document change goes through the panel's subscription to the model, which
 * adjusts the blocks of the changed rooms and the capacity row, or resets itself when the whole
 * pyramid was replaced. The check must have followed the change first, as its counts are read at
 * that moment. An activated row is turned back into a room and an object for the callback.
 */
#include "ui/problems_panel.hpp"

#include <QColor>
#include <QDockWidget>
#include <QMainWindow>
#include <algorithm>

#include "ui/canvas_widget.hpp"
#include "rules/selector_rules.hpp"

namespace brakmoor {

ProblemListModel::ProblemListModel(const LiveCheck& check, QObject* parent)
    : QAbstractListModel(parent), check_(check) {
  for (std::size_t block = 0; block < BLOCKS; ++block) counts_[block] = count_now(block);
  recount_starts();
}

// Subtracting ROOMS + 1 undoes warning_block. Were ROOMS 3, blocks 0 to 2 would hold errors, 3 the
// capacity and 4 to 6 warnings, so block 5 would be the warnings of room 1.
std::size_t ProblemListModel::count_now(std::size_t block) const {
  if (block < CAPACITY_BLOCK) return check_.room(static_cast<int>(block)).errors.size();
  if (block == CAPACITY_BLOCK) return check_.report().capacity_error ? 1 : 0;
  return check_.room(static_cast<int>(block - ROOMS - 1)).warnings.size();
}

void ProblemListModel::recount_starts() {
  starts_[0] = 0;
  for (std::size_t block = 0; block < BLOCKS; ++block)
    starts_[block + 1] = starts_[block] + counts_[block];
}

int ProblemListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(starts_[BLOCKS]);
}

// Finds the first start greater than the row and steps back one, which passes over empty blocks.
// Counts 2, 0, 3 give starts 0, 2, 2, 5; for row 2 the first greater start is the 5 at place 3, so
// the row lies in block 2. The row must be at least 0 and below rowCount.
std::size_t ProblemListModel::block_of(int row) const {
  const auto after =
      std::upper_bound(starts_.begin(), starts_.end(), static_cast<std::size_t>(row));
  return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

bool ProblemListModel::is_error(int row) const { return block_of(row) <= CAPACITY_BLOCK; }

std::optional<ProblemListModel::Place> ProblemListModel::place(int row) const {
  if (row < 0 || row >= rowCount()) return std::nullopt;
  const std::size_t block = block_of(row);
  const std::size_t offset = static_cast<std::size_t>(row) - starts_[block];
  // This must come before problem_at, which takes each block from CAPACITY_BLOCK on for a room's
  // warnings and would ask for room -1 here.
  if (block == CAPACITY_BLOCK) return std::nullopt;
  const RoomProblem* problem = problem_at(block, offset);
  if (problem == nullptr) return std::nullopt;
  return Place{
      block < CAPACITY_BLOCK ? static_cast<int>(block) : static_cast<int>(block - ROOMS - 1),
      problem->object};
}

const RoomProblem* ProblemListModel::problem_at(std::size_t block, std::size_t offset) const {
  // While several rooms' rows are brought up to date one after the other, a
  // row of a room not yet done may lie past its room's problems.
  const auto& problems = block < CAPACITY_BLOCK
                             ? check_.room(static_cast<int>(block)).errors
                             : check_.room(static_cast<int>(block - ROOMS - 1)).warnings;
  return offset < problems.size() ? &problems[offset] : nullptr;
}

QVariant ProblemListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int row = index.row();
  if (role == Qt::DecorationRole)
    return colour_of(is_error(row) ? PROBLEM_ERROR_COLOR : PROBLEM_WARNING_COLOR);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  const std::size_t block = block_of(row);
  const std::size_t offset = static_cast<std::size_t>(row) - starts_[block];
  if (block == CAPACITY_BLOCK) {
    if (!check_.report().capacity_error) return {};
    return QString::fromStdString(capacity_line(*check_.report().capacity_error));
  }
  const RoomProblem* problem = problem_at(block, offset);
  if (problem == nullptr) return {};
  const bool error = block < CAPACITY_BLOCK;
  const int room = error ? static_cast<int>(block) : static_cast<int>(block - ROOMS - 1);
  return QString::fromStdString(
      problem_line(error ? Severity::error : Severity::warning, room, *problem));
}

// Rows are added or removed at the end of the block, whichever problem came or went, and the rows
// kept are announced as changed. A block at row 10 that grows from 2 to 5 inserts rows 12 to 14,
// then announces 10 and 11.
void ProblemListModel::resize_block(std::size_t block) {
  const std::size_t before = counts_[block];
  const std::size_t after = count_now(block);
  // Still right after the recount, since a block's start depends on the counts before it and not
  // on its own.
  const int first = static_cast<int>(starts_[block]);
  if (after > before) {
    beginInsertRows({}, first + static_cast<int>(before), first + static_cast<int>(after) - 1);
    // The counts change between the begin and end calls because Qt's views expect the old row
    // count until the first and the new one by the second.
    counts_[block] = after;
    recount_starts();
    endInsertRows();
  } else if (after < before) {
    beginRemoveRows({}, first + static_cast<int>(after), first + static_cast<int>(before) - 1);
    counts_[block] = after;
    recount_starts();
    endRemoveRows();
  }
  // The rows kept may name other objects now: an object moved, or one before it went.
  if (const std::size_t kept = std::min(before, after); kept > 0)
    emit dataChanged(index(first), index(first + static_cast<int>(kept) - 1));
}

void ProblemListModel::follow(const DocumentChange& change) {
  if (change.pyramid_replaced) {
    beginResetModel();
    for (std::size_t block = 0; block < BLOCKS; ++block) counts_[block] = count_now(block);
    recount_starts();
    endResetModel();
    return;
  }
  // The rooms the change named, and those a chain of copies passes through.
  const std::vector<std::int32_t>& rooms = check_.rooms_changed();
  if (rooms.empty()) return;
  for (std::int32_t room : rooms) resize_block(error_block(room));
  // The capacity error belongs to no single room, so a change in any room may raise or clear it;
  // if it stays, its text is announced as changed.
  resize_block(CAPACITY_BLOCK);
  for (std::int32_t room : rooms) resize_block(warning_block(room));
}

ProblemsPanel::ProblemsPanel(const Document& document, const LiveCheck& check,
                             std::function<void(int, std::size_t)> go_to)
    : go_to_(std::move(go_to)) {
  dock_ = new QDockWidget(tr("Problems"));
  dock_->setObjectName("problems_dock");
  view_ = new QListView(dock_);
  view_->setObjectName("problems_list");
  // The model is a child of the view and the view of the dock, so deleting the dock deletes all
  // three.
  model_ = new ProblemListModel(check, view_);
  view_->setModel(model_);
  view_->setUniformItemSizes(true);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  dock_->setWidget(view_);
  // The first time it is shown, the panel takes a few rows' height under the
  // room rather than half the window; later the user's height stays.
  QObject::connect(dock_, &QDockWidget::visibilityChanged, dock_, [this](bool visible) {
    auto* window = qobject_cast<QMainWindow*>(dock_->parentWidget());
    // While the dock is in no main window, sized_ stays false, so the height is set at a later
    // showing.
    if (!visible || sized_ || window == nullptr) return;
    sized_ = true;
    window->resizeDocks({dock_.data()}, {view_->fontMetrics().height() * FIRST_ROWS}, Qt::Vertical);
  });
  QObject::connect(view_, &QAbstractItemView::activated, view_,
                   [this](const QModelIndex& index) { activate(index.row()); });
  subscription_ =
      document.subscribe([this](const DocumentChange& change) { model_->follow(change); });
}

// The dock lives in the window, which may outlive the panel; its list reads the panel's check.
ProblemsPanel::~ProblemsPanel() {
  // Ended first, so that no notice reaches the model after the dock has taken it along.
  subscription_.end();
  // The pointer is null if the window has already deleted the dock, and deleting null does
  // nothing.
  delete dock_.data();
}

// The capacity row and a row out of range have no place, so activating them does nothing.
void ProblemsPanel::activate(int row) {
  if (const std::optional<ProblemListModel::Place> place = model_->place(row))
    go_to_(place->room, place->object);
}

}  // namespace brakmoor

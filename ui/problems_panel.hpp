#pragma once
// The Problems panel: every error and warning of every room, in the words of
// `brakmoor-cli check`, kept up to date from the live check. An edit changes
// only the rows of the rooms it touched, so a room of thousands of problems
// does not rebuild the list on every change. Activating a row goes to its
// room and object.

#include <QCoreApplication>
#include <QAbstractListModel>
#include <QDockWidget>
#include <QListView>
#include <QPointer>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "export/live_check.hpp"

namespace brakmoor {

class ProblemListModel : public QAbstractListModel {
 public:
  explicit ProblemListModel(const LiveCheck& check, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Where a row's problem lies: its room and the object's place in the list.
  struct Place {
    int room = 0;
    std::size_t object = 0;
  };
  // None for the pyramid's capacity, which lies in no room.
  std::optional<Place> place(int row) const;
  bool is_error(int row) const;

  // Follows the live check after it followed a change notice.
  void follow(const DocumentChange& change);

 private:
  // The rows, in the order `brakmoor-cli check` prints them: the errors of
  // each room, the capacity error, then the warnings of each room.
  static constexpr std::size_t ROOMS = MAX_ROOMS + 1;
  static constexpr std::size_t CAPACITY_BLOCK = ROOMS;
  static constexpr std::size_t BLOCKS = 2 * ROOMS + 1;
  static std::size_t error_block(int room) { return static_cast<std::size_t>(room); }
  static std::size_t warning_block(int room) { return ROOMS + 1 + static_cast<std::size_t>(room); }

  std::size_t count_now(std::size_t block) const;
  // Brings one block of rows to its count in the live check.
  void resize_block(std::size_t block);
  void recount_starts();
  // The block a row lies in.
  std::size_t block_of(int row) const;
  // A room's error or warning by its block and place in it, or none.
  const RoomProblem* problem_at(std::size_t block, std::size_t offset) const;

  const LiveCheck& check_;
  std::array<std::size_t, BLOCKS> counts_{};
  std::array<std::size_t, BLOCKS + 1> starts_{};  // prefix sums of counts_
};

class ProblemsPanel {
  Q_DECLARE_TR_FUNCTIONS(ProblemsPanel)

 public:
  // `go_to` runs for an activated problem (double-click or Enter).
  // Follows the document's changes once the live check has followed them.
  ProblemsPanel(const Document& document, const LiveCheck& check,
                std::function<void(int room, std::size_t object)> go_to);
  ~ProblemsPanel();
  ProblemsPanel(const ProblemsPanel&) = delete;
  ProblemsPanel& operator=(const ProblemsPanel&) = delete;

  // The dock, owned by the window it is added to.
  QDockWidget* dock() const { return dock_; }
  QListView* view() const { return view_; }
  ProblemListModel* model() const { return model_; }
  // Goes to the problem of a row, as activating it does.
  void activate(int row);

 private:
  static constexpr int FIRST_ROWS = 7;
  std::function<void(int, std::size_t)> go_to_;
  bool sized_ = false;
  QPointer<QDockWidget> dock_;
  QListView* view_ = nullptr;
  ProblemListModel* model_ = nullptr;
  Subscription subscription_;
};

}  // namespace brakmoor

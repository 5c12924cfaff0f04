// The editing document: edits and their inverses, undo and redo, the
// selection they bring back, the saved point and the change notices.

#include <gtest/gtest.h>

#include <random>

#include "model/document.hpp"
#include "model/pyramid_file.hpp"

using namespace brakmoor;

namespace {

// Drives a Document through apply, undo and redo and compares its pyramid, selection, saved state
// and notices with what each step should leave behind. The main test applies random edits to
// random pyramids and uses the text from format_pyramid as the measure of equality, so the order
// of rooms counts as well as their objects. The remaining tests walk through short fixed
// histories. The last argument of apply is the selection that holds after the step.
RoomObject wall(int x) { return RoomObject::dragged("rect", "wall", x % 40, 3, 2, 1); }

// A pyramid with some rooms missing and some objects in the rest.
Pyramid random_pyramid(std::mt19937& random) {
  Pyramid pyramid;
  for (int room = 0; room <= 12; ++room) {
    // Leaves out about a quarter of the rooms, so that edits also meet absent rooms, which are not
    // the same as empty ones.
    if (random() % 4 == 0) continue;
    ObjectList& list = pyramid.enter(room);
    const int count = static_cast<int>(random() % 5);
    for (int i = 0; i < count; ++i) list.push_back(wall(static_cast<int>(random() % 40)));
  }
  return pyramid;
}

// One edit that fits the pyramid, of any kind.
Edit random_edit(const Pyramid& pyramid, std::mt19937& random) {
  // Rooms run to 13, one past the last that random_pyramid enters, so the first edit of room 13
  // finds it absent.
  const std::int32_t room = static_cast<std::int32_t>(random() % 14);
  const std::size_t size = pyramid.objects(room).size();
  // The bound must be above zero because of the modulo, so the cases that need an existing object
  // test size first and otherwise fall through to the group below.
  const auto any = [&random](std::size_t below) { return static_cast<std::size_t>(random() % below); };
  switch (random() % 6) {
    case 0:
      // Inserting at index size appends, hence size + 1 choices. An absent room accepts index 0
      // only.
      return Edit{InsertObject{room, pyramid.holds(room) ? any(size + 1) : 0, wall(static_cast<int>(random()))}};
    case 1:
      if (size > 0) return Edit{RemoveObject{room, any(size)}};
      break;
    case 2:
      if (size > 0) return Edit{MoveObject{room, any(size), any(size)}};
      break;
    case 3:
      if (size > 0) return Edit{ReplaceObject{room, any(size), RoomObject::special("copy", 7)}};
      break;
    case 4: {
      std::optional<ObjectList> list;
      // In about one case of three the optional stays empty, which differs from a list with no
      // objects.
      if (random() % 3 != 0) list = ObjectList(any(3), wall(1));
      return Edit{ReplaceRoom{room, std::move(list)}};
    }
    default:
      break;
  }
  // A group of two that work on the same room one after the other.
  EditGroup group;
  group.edits.push_back(Edit{InsertObject{room, pyramid.holds(room) ? size : 0, wall(5)}});
  // In an empty or absent room this edit fits only because the insert before it has run, so a
  // group must be applied in order and undone in reverse.
  group.edits.push_back(Edit{RemoveObject{room, 0}});
  return Edit{std::move(group)};
}

TEST(Document, UndoingEverythingGivesBackTheStartByteForByteAndRedoingTheEnd) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Document document;
    document.replace_pyramid(random_pyramid(random), std::nullopt);
    const std::string start = format_pyramid(document.pyramid());
    const int steps = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < steps; ++i)
      document.apply(random_edit(document.pyramid(), random), "step", std::nullopt);
    const std::string end = format_pyramid(document.pyramid());
    // Holds even when a step changes nothing visible, such as a move from an index to itself: the
    // position in the history decides, not the content.
    EXPECT_TRUE(document.modified());

    while (document.can_undo()) document.undo();
    EXPECT_EQ(format_pyramid(document.pyramid()), start);
    EXPECT_FALSE(document.modified());
    while (document.can_redo()) document.redo();
    EXPECT_EQ(format_pyramid(document.pyramid()), end);
    EXPECT_TRUE(document.modified());
  }
}

TEST(Document, ModifiedFollowsTheSavedPoint) {
  Document document;
  EXPECT_FALSE(document.modified());
  document.apply(Edit{InsertObject{0, 0, wall(1)}}, "Add", 0);
  document.apply(Edit{InsertObject{0, 1, wall(2)}}, "Add", 1);
  document.mark_saved("/tmp/saved.json");
  EXPECT_FALSE(document.modified());
  document.undo();
  EXPECT_TRUE(document.modified());
  document.redo();
  EXPECT_FALSE(document.modified());  // back at the saved state
  document.undo();
  document.undo();
  // A new step after undoing past the saved point makes that state unreachable.
  document.apply(Edit{InsertObject{0, 0, wall(3)}}, "Add", 0);
  EXPECT_TRUE(document.modified());
  document.undo();
  // The history is back at its start, yet the saved point belonged to the state with two walls,
  // which can no longer be reached.
  EXPECT_TRUE(document.modified());
}

TEST(Document, UndoBringsBackTheRoomAndItsSelection) {
  Document document;
  document.apply(Edit{InsertObject{4, 0, wall(1)}}, "Add wall", 0);
  document.apply(Edit{InsertObject{4, 1, wall(2)}}, "Add wall", 1);
  document.select(0);
  document.apply(Edit{RemoveObject{4, 0}}, "Delete wall", std::nullopt);
  EXPECT_EQ(document.undo_label(), "Delete wall");
  document.set_current_room(9);

  document.undo();
  EXPECT_EQ(document.current_room(), 4);
  // Selection is an optional, so index 0 is a real selection and differs from none.
  EXPECT_EQ(document.selection(), 0u);  // selected when it was deleted
  EXPECT_EQ(document.redo_label(), "Delete wall");
  document.redo();
  EXPECT_EQ(document.pyramid().objects(4).size(), 1u);
  EXPECT_FALSE(document.selection());
}

// Rooms keep the order in which they were entered, not that of their numbers: room 0 comes after
// room 3, and redo has to put it there again.
TEST(Document, InsertingIntoAnAbsentRoomEntersItLastAndUndoingLeavesItAbsent) {
  Document document;
  Pyramid pyramid;
  pyramid.enter(3);
  document.replace_pyramid(std::move(pyramid), std::nullopt);
  document.apply(Edit{InsertObject{0, 0, wall(1)}}, "Add", 0);
  EXPECT_EQ(document.pyramid().rooms().back().number, 0);
  document.undo();
  EXPECT_FALSE(document.pyramid().holds(0));
  document.redo();
  EXPECT_EQ(document.pyramid().rooms().back().number, 0);
}

// Room 0 holds one object, so only index 0 names an object and only 0 and 1 are places to insert.
// The final history size of 1 shows that refused edits leave no undo step.
TEST(Document, EditsThatDoNotFitChangeNothing) {
  Document document;
  document.apply(Edit{InsertObject{0, 0, wall(1)}}, "Add", 0);
  const std::string before = format_pyramid(document.pyramid());
  const Edit refused[] = {
      Edit{InsertObject{0, 5, wall(2)}},
      Edit{RemoveObject{0, 1}},
      Edit{MoveObject{0, 0, 1}},
      Edit{ReplaceObject{0, 3, wall(2)}},
      Edit{RemoveObject{200, 0}},
  };
  for (const Edit& edit : refused) EXPECT_THROW(document.apply(edit, "x", std::nullopt), EditError);
  // A group that fails part-way takes back its first part.
  EditGroup group;
  group.edits.push_back(Edit{InsertObject{0, 0, wall(9)}});
  group.edits.push_back(Edit{RemoveObject{0, 7}});
  EXPECT_THROW(document.apply(Edit{std::move(group)}, "x", std::nullopt), EditError);
  EXPECT_EQ(format_pyramid(document.pyramid()), before);
  EXPECT_EQ(document.history_size(), 1u);
}

TEST(Document, NoticesSayWhatChanged) {
  Document document;
  std::vector<DocumentChange> seen;
  // Copies each notice, so the test can look at it after the callback has returned.
  document.subscribe([&seen](const DocumentChange& change) { seen.push_back(change); });

  document.apply(Edit{InsertObject{0, 0, wall(1)}}, "Add", 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].rooms, std::vector<std::int32_t>{0});
  ASSERT_TRUE(seen[0].rows);
  EXPECT_EQ(seen[0].rows->kind, RowChange::Kind::inserted);
  EXPECT_TRUE(seen[0].selection);
  EXPECT_FALSE(seen[0].current_room);

  document.select(std::nullopt);
  EXPECT_TRUE(seen.back().selection);
  EXPECT_FALSE(seen.back().objects_changed());
  const std::size_t count = seen.size();
  document.select(std::nullopt);  // nothing to say
  EXPECT_EQ(seen.size(), count);

  // A step in another room brings that room back whole.
  document.set_current_room(2);
  // The undone step belongs to room 0 while room 2 is shown, so the notice reports a change of
  // room and carries no row detail.
  document.undo();
  EXPECT_TRUE(seen.back().current_room);
  EXPECT_FALSE(seen.back().rows);
}

}  // namespace

// The editing document: edits and their inverses, undo and redo, the
// selection they bring back, the saved point and the change notices.

#include <gtest/gtest.h>

#include <random>

#include "model/document.hpp"
#include "model/pyramid_file.hpp"

using namespace brakmoor;

namespace {

// Only the column differs between these walls, which is how the tests tell them apart. Numbers
// that differ by 40 give the same wall.
RoomObject wall(int x) { return RoomObject::dragged("rect", "wall", x % 40, 3, 2, 1); }

// A pyramid with some rooms missing and some objects in the rest.
Pyramid random_pyramid(std::mt19937& random) {
  // About one room in four is left absent, while a count of 0 gives a room that is held but empty.
  // The two are different states that undo must keep apart.
  Pyramid pyramid;
  for (int room = 0; room <= 12; ++room) {
    if (random() % 4 == 0) continue;
    ObjectList& list = pyramid.enter(room);
    const int count = static_cast<int>(random() % 5);
    for (int i = 0; i < count; ++i) list.push_back(wall(static_cast<int>(random() % 40)));
  }
  return pyramid;
}

// One edit that fits the pyramid, of any kind.
Edit random_edit(const Pyramid& pyramid, std::mt19937& random) {
  // Runs to 13, one past the last room random_pyramid can enter, so edits of an absent room turn
  // up as well. The size of such a room is taken as 0.
  const std::int32_t room = static_cast<std::int32_t>(random() % 14);
  const std::size_t size = pyramid.objects(room).size();
  // Needs a bound above 0, since it takes a remainder by it. The callers see to this with size > 0
  // or by passing size + 1.
  const auto any = [&random](std::size_t below) {
    return static_cast<std::size_t>(random() % below);
  };
  switch (random() % 6) {
    case 0: {
      // One object or a run of them.
      ObjectList run;
      // Half the runs hold one object and the rest one to four, so the single and the several case
      // are both well covered.
      for (std::size_t i = random() % 2 ? 1 : 1 + any(4); i > 0; --i)
        run.push_back(wall(static_cast<int>(random())));
      // A held room takes the run at any place from 0 to its size, the end included; an absent one
      // only at 0.
      return Edit{InsertObjects{room, pyramid.holds(room) ? any(size + 1) : 0, std::move(run)}};
    }
    case 1:
      if (size > 0) {
        const std::size_t index = any(size);
        // The count never reaches past the end: with 5 objects and index 3, any(2) gives 0 or 1,
        // so 1 or 2 are removed.
        return Edit{RemoveObjects{room, index, random() % 2 ? 1 : 1 + any(size - index)}};
      }
      break;
    case 2:
      if (size > 0) return Edit{MoveObject{room, any(size), any(size)}};
      break;
    case 3:
      // A "copy" object is unlike the walls that fill the rooms, so a replacement that was not
      // undone shows in the text.
      if (size > 0) return Edit{ReplaceObject{room, any(size), RoomObject::special("copy", 7)}};
      break;
    case 4: {
      // Left without a value one time in three, and otherwise a list of 0 to 2 walls, so no list
      // and an empty list both occur.
      std::optional<ObjectList> list;
      if (random() % 3 != 0) list = ObjectList(any(3), wall(1));
      return Edit{ReplaceRoom{room, std::move(list)}};
    }
    // Reached by the sixth draw. Cases 1 to 3 also leave the switch when the room has no objects,
    // and all of these end in the group below.
    default:
      break;
  }
  // A group of two that work on the same room one after the other.
  EditGroup group;
  group.edits.push_back(Edit{InsertObjects{room, pyramid.holds(room) ? size : 0, wall(5)}});
  // In a room that was empty or absent this removes the wall just inserted, so it fits only
  // because the first edit of the group has already been made. Undoing the group therefore has to
  // go backwards.
  group.edits.push_back(Edit{RemoveObjects{room, 0}});
  return Edit{std::move(group)};
}

TEST(Document, UndoingEverythingGivesBackTheStartByteForByteAndRedoingTheEnd) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    // The generator is seeded with this number alone, so a failure can be repeated from the seed
    // in the trace.
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    Document document;
    document.replace_pyramid(random_pyramid(random), std::nullopt);
    const std::string start = format_pyramid(document.pyramid());
    const int steps = 1 + static_cast<int>(random() % 40);
    // Each edit is drawn from the pyramid as it stands after the one before. Drawn ahead of time,
    // its indexes might no longer fit and apply would throw.
    for (int i = 0; i < steps; ++i)
      document.apply(random_edit(document.pyramid(), random), "step", std::nullopt);
    const std::string end = format_pyramid(document.pyramid());
    // At least one step was made. The flag must be set whatever edits were drawn, even ones that
    // leave the text as it was, so it cannot rest on comparing contents.
    EXPECT_TRUE(document.modified());

    while (document.can_undo()) document.undo();
    // Compared as formatted text, so that whatever the file would show, such as the order of the
    // rooms, has to come back too.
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
  // The last argument of apply is the selection after the edit, here the object just added.
  document.apply(Edit{InsertObjects{0, 0, wall(1)}}, "Add", 0);
  document.apply(Edit{InsertObjects{0, 1, wall(2)}}, "Add", 1);
  document.mark_saved("/tmp/saved.json");
  EXPECT_FALSE(document.modified());
  document.undo();
  EXPECT_TRUE(document.modified());
  document.redo();
  EXPECT_FALSE(document.modified());  // back at the saved state
  document.undo();
  // Two steps back from the saved point, which lay after the second step. The next edit replaces
  // the steps that could be redone, and the saved state goes with them.
  document.undo();
  // A new step after undoing past the saved point makes that state unreachable.
  document.apply(Edit{InsertObjects{0, 0, wall(3)}}, "Add", 0);
  EXPECT_TRUE(document.modified());
  document.undo();
  // Back at the very start, which was never saved. Nothing in the history equals the file any
  // more, so the document stays modified.
  EXPECT_TRUE(document.modified());
}

TEST(Document, UndoBringsBackTheRoomAndItsSelection) {
  Document document;
  document.apply(Edit{InsertObjects{4, 0, wall(1)}}, "Add wall", 0);
  document.apply(Edit{InsertObjects{4, 1, wall(2)}}, "Add wall", 1);
  document.select(0);
  // The step has to keep two selections: object 0, chosen just before, for undo, and none for
  // redo.
  document.apply(Edit{RemoveObjects{4, 0}}, "Delete wall", std::nullopt);
  EXPECT_EQ(document.undo_label(), "Delete wall");
  // Moves away first, so that undo has to bring room 4 back itself.
  document.set_current_room(9);

  document.undo();
  EXPECT_EQ(document.current_room(), 4);
  EXPECT_EQ(document.selection(), 0u);  // selected when it was deleted
  EXPECT_EQ(document.redo_label(), "Delete wall");
  document.redo();
  EXPECT_EQ(document.pyramid().objects(4).size(), 1u);
  EXPECT_FALSE(document.selection());
}

TEST(Document, InsertingIntoAnAbsentRoomEntersItLastAndUndoingLeavesItAbsent) {
  Document document;
  Pyramid pyramid;
  pyramid.enter(3);
  document.replace_pyramid(std::move(pyramid), std::nullopt);
  document.apply(Edit{InsertObjects{0, 0, wall(1)}}, "Add", 0);
  // An absent room is put at the end, not sorted by number: room 0 comes after room 3. Redo has to
  // repeat that place, or the written text would differ.
  EXPECT_EQ(document.pyramid().rooms().back().number, 0);
  document.undo();
  EXPECT_FALSE(document.pyramid().holds(0));
  document.redo();
  EXPECT_EQ(document.pyramid().rooms().back().number, 0);
}

// Runs of objects in and out at every place of a room, each undone and
// done again: the room is as it was, byte for byte, and as the edit left it.
TEST(Document, RunsOfObjectsGoInAndOutInOneStepAndTheirUndoIsExact) {
  ObjectList five;
  for (int x = 0; x < 5; ++x) five.push_back(wall(x));
  // Three objects that are unlike each other and the walls 0 to 4, so a run put back in the wrong
  // order or place is noticed.
  const ObjectList three = {RoomObject::special("copy", 7), wall(30),
                            RoomObject::special("level", 2)};
  struct Case {
    const char* name;
    Edit edit;
    ObjectList after;
  };
  // Builds the expected lists with plain vector operations, apart from the document's own edit
  // code.
  const auto with = [&](std::size_t at) {
    ObjectList list = five;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), three.begin(), three.end());
    return list;
  };
  const auto without = [&](std::size_t at, std::size_t count) {
    ObjectList list = five;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at),
               list.begin() + static_cast<std::ptrdiff_t>(at + count));
    return list;
  };
  // The filled room has 5 objects, so 5 is the last place an insertion may take, and a removal's
  // index and count may add up to 5 at most.
  const Case cases[] = {
      {"in at the start", Edit{InsertObjects{0, 0, three}}, with(0)},
      {"in in the middle", Edit{InsertObjects{0, 2, three}}, with(2)},
      {"in at the end", Edit{InsertObjects{0, 5, three}}, with(5)},
      {"out from the start", Edit{RemoveObjects{0, 0, 2}}, without(0, 2)},
      {"out of the middle", Edit{RemoveObjects{0, 1, 3}}, without(1, 3)},
      {"out to the end", Edit{RemoveObjects{0, 3, 2}}, without(3, 2)},
      {"all out", Edit{RemoveObjects{0, 0, 5}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document document;
    document.apply(Edit{ReplaceRoom{0, five}}, "Fill", std::nullopt);
    const std::string before = format_pyramid(document.pyramid());
    std::vector<DocumentChange> seen;
    // The room is filled before this, so its notice is not in seen. The subscription must be kept
    // in a variable, as listening stops when it is destroyed, and seen is declared first so that
    // it outlives the listener.
    const Subscription listening =
        document.subscribe([&seen](const DocumentChange& change) { seen.push_back(change); });
    document.apply(c.edit, "Run", std::nullopt);
    const ObjectList now(document.pyramid().objects(0).begin(),
                         document.pyramid().objects(0).end());
    EXPECT_EQ(now, c.after);
    ASSERT_TRUE(seen.back().rows);
    // One notice covers the whole run. After an insertion 8 objects are left, more than 5, and the
    // count is 3; after removing 2 there are 3 left, and 5 - 3 gives 2.
    EXPECT_EQ(seen.back().rows->count, c.after.size() > 5 ? 3u : 5u - c.after.size());
    const std::string done = format_pyramid(document.pyramid());
    document.undo();
    EXPECT_EQ(format_pyramid(document.pyramid()), before);
    ASSERT_TRUE(seen.back().rows);
    // Undoing moves the same number of rows the other way, so the expected count does not change.
    EXPECT_EQ(seen.back().rows->count, c.after.size() > 5 ? 3u : 5u - c.after.size());
    document.redo();
    EXPECT_EQ(format_pyramid(document.pyramid()), done);
  }

  // A run into an absent room enters it; its undo leaves it absent again.
  Document document;
  document.apply(Edit{InsertObjects{150, 0, three}}, "Paste", std::nullopt);
  EXPECT_EQ(document.pyramid().objects(150).size(), 3u);
  document.undo();
  EXPECT_FALSE(document.pyramid().holds(150));
}

TEST(Document, EditsThatDoNotFitChangeNothing) {
  Document document;
  document.apply(Edit{InsertObjects{0, 0, wall(1)}}, "Add", 0);
  const std::string before = format_pyramid(document.pyramid());
  // The room holds one object, so insertion is allowed at 0 and 1 and the only index to remove,
  // move or replace is 0. Empty runs are refused as well, both a count of 0 and an empty list. The
  // place of a run is judged by the size before it goes in: two walls at 2 do not fit.
  const Edit refused[] = {
      Edit{InsertObjects{0, 5, wall(2)}},
      Edit{RemoveObjects{0, 1}},
      Edit{MoveObject{0, 0, 1}},
      Edit{ReplaceObject{0, 3, wall(2)}},
      Edit{RemoveObjects{200, 0}},
      Edit{RemoveObjects{0, 0, 2}},
      Edit{RemoveObjects{0, 0, 0}},
      Edit{InsertObjects{0, 0, ObjectList{}}},
      Edit{InsertObjects{0, 2, ObjectList{wall(1), wall(2)}}},
  };
  for (const Edit& edit : refused) EXPECT_THROW(document.apply(edit, "x", std::nullopt), EditError);
  // A group that fails part-way takes back its first part.
  EditGroup group;
  // This part fits and is made; the next one fails on index 7 in a room of two. The wall has to be
  // taken out again before the error leaves apply.
  group.edits.push_back(Edit{InsertObjects{0, 0, wall(9)}});
  group.edits.push_back(Edit{RemoveObjects{0, 7}});
  EXPECT_THROW(document.apply(Edit{std::move(group)}, "x", std::nullopt), EditError);
  EXPECT_EQ(format_pyramid(document.pyramid()), before);
  // Only the first insertion counts as a step. A refused edit must not leave one that undo would
  // then try to take back.
  EXPECT_EQ(document.history_size(), 1u);
}

TEST(Document, NoticesSayWhatChanged) {
  Document document;
  std::vector<DocumentChange> seen;
  const Subscription listening =
      document.subscribe([&seen](const DocumentChange& change) { seen.push_back(change); });

  document.apply(Edit{InsertObjects{0, 0, wall(1)}}, "Add", 0);
  // The rows and the new selection arrive in a single notice, so a listener never sees the one
  // without the other.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].rooms, std::vector<std::int32_t>{0});
  ASSERT_TRUE(seen[0].rows);
  EXPECT_EQ(seen[0].rows->kind, RowChange::Kind::inserted);
  EXPECT_TRUE(seen[0].selection);
  EXPECT_FALSE(seen[0].current_room);

  document.select(std::nullopt);
  EXPECT_TRUE(seen.back().selection);
  EXPECT_FALSE(seen.back().objects_changed());
  // Selecting what is already selected sends nothing, which the unchanged count shows.
  const std::size_t count = seen.size();
  document.select(std::nullopt);  // nothing to say
  EXPECT_EQ(seen.size(), count);

  // A step in another room brings that room back whole.
  document.set_current_room(2);
  document.undo();
  EXPECT_TRUE(seen.back().current_room);
  EXPECT_FALSE(seen.back().rows);
}

TEST(Document, ListenersHearNoticesByTheirOrderAndStopWhenTheirSubscriptionEnds) {
  Document document;
  std::vector<std::string> heard;
  // The name is copied into the listener because the parameter is gone once hear returns; heard is
  // shared by reference and has to outlive the subscriptions.
  const auto hear = [&heard](std::string name) {
    return [&heard, name](const DocumentChange&) { heard.push_back(name); };
  };
  // Subscribed in the reverse of the order they hear in.
  Subscription window = document.subscribe(hear("window"), NoticeOrder::window);
  // Without an order given, a listener hears after the derived ones and before the views.
  Subscription list = document.subscribe(hear("list"));
  Subscription canvas = document.subscribe(hear("canvas"), NoticeOrder::views);
  Subscription check = document.subscribe(hear("check"), NoticeOrder::derived);
  document.set_current_room(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"check", "list", "canvas", "window"}));

  heard.clear();
  { const Subscription gone = std::move(canvas); }
  // Ending a subscription by hand has the same effect as destroying it, which the block above does
  // to the canvas by moving it into a local.
  list.end();
  document.set_current_room(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"check", "window"}));

  // A listener that ends another's subscription while hearing a notice:
  // the other hears nothing more, this notice included.
  heard.clear();
  Subscription late = document.subscribe(hear("late"), NoticeOrder::window);
  // Its derived order puts it ahead of the window listener it ends. When it runs, the notice is
  // already on its way, so whether late still listens has to be looked at just before its turn and
  // not once at the start.
  Subscription ender =
      document.subscribe([&late](const DocumentChange&) { late.end(); }, NoticeOrder::derived);
  document.set_current_room(5);
  EXPECT_EQ(heard, (std::vector<std::string>{"check", "window"}));
}

TEST(Document, ASubscriptionMayOutliveItsDocument) {
  // Declared outside the inner block, so it is still there when the document has been destroyed.
  Subscription kept;
  {
    Document document;
    kept = document.subscribe([](const DocumentChange&) {});
  }
  kept.end();  // nothing to end: the document went first
  // There is no value to compare: the test passes by getting here without the subscription
  // reaching for the destroyed document.
  SUCCEED();
}

TEST(Document, ARefusedEditChangesNothingAndSaysWhy) {
  Document document;
  document.apply(Edit{InsertObjects{0, 0, wall(1)}}, "Add", 0);
  std::vector<DocumentChange> seen;
  const Subscription listening =
      document.subscribe([&seen](const DocumentChange& change) { seen.push_back(change); });
  const std::string before = format_pyramid(document.pyramid());

  // Where apply throws EditError, try_apply returns false and tells the listeners. The planned
  // edit carries the edit, its label, the selection afterwards and a merge key, empty here.
  EXPECT_FALSE(document.try_apply(
      PlannedEdit{Edit{RemoveObjects{0, 4}}, "Delete wall", ObjectSelection(), {}}));
  EXPECT_EQ(format_pyramid(document.pyramid()), before);
  EXPECT_EQ(document.history_size(), 1u);
  EXPECT_EQ(document.selection(), 0u);
  ASSERT_EQ(seen.size(), 1u);
  ASSERT_TRUE(seen[0].refused);
  // The text is made of the step's label and the reason the edit did not fit.
  EXPECT_EQ(*seen[0].refused, "Delete wall was refused: object index past the end of the room");
  EXPECT_FALSE(seen[0].objects_changed() || seen[0].selection || seen[0].file ||
               seen[0].current_room);

  // The same plan with an index that fits. Its notice must carry no refusal left from the one
  // before.
  EXPECT_TRUE(document.try_apply(
      PlannedEdit{Edit{RemoveObjects{0, 0}}, "Delete wall", ObjectSelection(), {}}));
  EXPECT_FALSE(seen.back().refused);
  EXPECT_TRUE(document.pyramid().objects(0).empty());
}

// Steps with a merge key, and what happens between them.
TEST(Document, StepsWithOneMergeKeyThatFollowEachOtherAreOneStep) {
  // What comes between two changes of the same object. Selecting, undoing and changing rooms each
  // end where they began, so the state alone would not show that something happened.
  enum class Between { nothing, select, undo_redo, save, other_edit, room };
  struct Case {
    const char* name;
    Between between;
    std::string second_key;
    std::size_t steps;  // in the history after both
  };
  // Without merging, the two changes make 2 steps, and 3 with another edit between them. Only an
  // equal key with nothing between brings them down to 1; an empty second key does not merge with
  // "x".
  const Case cases[] = {
      {"one run", Between::nothing, "x", 1},
      {"another key", Between::nothing, "y", 2},
      {"no key", Between::nothing, "", 2},
      {"a selection between", Between::select, "x", 2},
      {"undo and redo between", Between::undo_redo, "x", 2},
      {"a save between", Between::save, "x", 2},
      {"another edit between", Between::other_edit, "x", 3},
      {"another room between", Between::room, "x", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document document;
    document.apply(Edit{InsertObjects{0, 0, wall(1)}}, "Add", 0);
    document.apply(Edit{InsertObjects{0, 1, wall(2)}}, "Add", 1);
    while (document.can_undo()) document.undo();
    while (document.can_redo()) document.redo();
    document.mark_saved("saved.json");
    const std::string start = format_pyramid(document.pyramid());
    // The two insertions are already in the history, so the steps are counted from here.
    const std::size_t history = document.history_size();

    const auto change = [&document](int x, std::string key) {
      return document.try_apply(PlannedEdit{Edit{ReplaceObject{0, 0, wall(x)}}, "Change x of wall",
                                            ObjectSelection(std::size_t{0}), std::move(key)});
    };
    ASSERT_TRUE(change(10, "x"));
    switch (c.between) {
      case Between::nothing:
        break;
      case Between::select:
        // Goes to the other object and back, so the selection is again the one the first change
        // left. The visit alone has to end the run.
        document.select(1);
        document.select(0);
        break;
      case Between::undo_redo:
        document.undo();
        document.redo();
        break;
      case Between::save:
        // The saved point now lies after the first change. Merging the second into that step would
        // change the very state that was saved.
        document.mark_saved("saved.json");
        break;
      case Between::other_edit:
        // Works on the second wall, so the first still has x at 10 when the next change comes.
        document.apply(Edit{ReplaceObject{0, 1, wall(30)}}, "Change", 1);
        break;
      case Between::room:
        document.set_current_room(1);
        document.set_current_room(0);
        break;
    }
    ASSERT_TRUE(change(11, c.second_key));
    EXPECT_EQ(document.history_size() - history, c.steps);
    EXPECT_EQ(document.pyramid().objects(0)[0], wall(11));
    EXPECT_TRUE(document.modified());

    // Undoing every new step gives back the start exactly, and the saved
    // point where it was.
    for (std::size_t i = 0; i < c.steps; ++i) document.undo();
    // For the merged case a single undo goes from wall(11) straight back to wall(1). The merged
    // step must keep the object from before the first change, not the one in between.
    EXPECT_EQ(format_pyramid(document.pyramid()), start);
    // In the save case the saved point is after the first change, so the start counts as modified
    // there and is left out.
    if (c.between != Between::save) {
      EXPECT_FALSE(document.modified());
    }
    for (std::size_t i = 0; i < c.steps; ++i) document.redo();
    // Redoing a merged step has to give the last value, 11, and not the 10 it was first made with.
    EXPECT_EQ(document.pyramid().objects(0)[0], wall(11));
  }
}

}  // namespace

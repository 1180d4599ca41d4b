// The world's objects: the per-tick walk and its deletions, the typed look-ups and removals, the
// deferred skill-object removals, ClearObjects, and the object ids.
#include <gtest/gtest.h>

#include <memory>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/world/WorldDoubles.h"
#include "world/View.h"
#include "world/World.h"

namespace {

class WorldObjects : public ::testing::Test {
 protected:
  // Appends a test object of that server id to the object list and, by kind, to a typed list.
  enum class Kind { kPlain, kActor, kItem, kSkill };
  TestObject* Add(Kind kind, std::uint32_t id = 0) {
    auto object = std::make_unique<TestObject>(id, &deletions);
    TestObject* raw = object.get();
    switch (kind) {
      case Kind::kPlain:
        world.AddObject(std::move(object));
        break;
      case Kind::kActor:
        world.AddActor(std::move(object));
        break;
      case Kind::kItem:
        world.AddGroundItem(std::move(object));
        break;
      case Kind::kSkill:
        world.AddSkillObject(std::move(object));
        break;
    }
    return raw;
  }
  bool Holds(const TestObject* o) const {
    for (const auto& p : world.Objects())
      if (p.get() == o) return true;
    return false;
  }

  RecordingEffectMgr effects;
  RecordingObjectFactory factory;
  int deletions = 0;
  CWorld world;
};

TEST_F(WorldObjects, ObjectsEndingOnOneTickAreAllGoneAndTheWalkGoesOn) {
  TestObject* a = Add(Kind::kPlain);
  TestObject* b = Add(Kind::kActor, 5);
  TestObject* c = Add(Kind::kPlain);
  TestObject* d = Add(Kind::kPlain);
  a->keep = false;
  b->keep = false;
  world.Process();
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(world.Objects().size(), 2u);
  EXPECT_EQ(world.Objects().front().get(), c);
  EXPECT_EQ(c->ticks, 1) << "the walk went on past the deleted ones";
  EXPECT_EQ(d->ticks, 1);
}

// An object that a tick deletes leaves every typed list, so none keeps a dangling pointer.
TEST_F(WorldObjects, AnObjectEndedByItsTickLeavesEveryTypedList) {
  struct Row {
    Kind kind;
    const char* what;
  } rows[] = {{Kind::kActor, "monster"}, {Kind::kItem, "ground item"}, {Kind::kSkill, "skill object"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    world.ClearObjects();
    TestObject* o = Add(row.kind, 31);
    TestObject* other = Add(row.kind, 32);
    o->keep = false;
    world.Process();
    EXPECT_EQ(world.GetActor(31), nullptr);
    EXPECT_EQ(world.GetGroundItem(31), nullptr);
    EXPECT_EQ(world.GetSkillObject(31), nullptr);
    const std::size_t left = world.Actors().size() + world.GroundItems().size() + world.SkillObjects().size();
    EXPECT_EQ(left, 1u);
    EXPECT_TRUE(world.GetActor(32) == other || world.GetGroundItem(32) == other ||
                world.GetSkillObject(32) == other);
  }
}

TEST_F(WorldObjects, ThePlayerIsFoundOnlyByItsAccountId) {
  ScopedValue<std::int32_t> account(g_clientState.m_accountId, 2000001);
  world.CreatePlayer();
  ASSERT_NE(world.player, nullptr);
  TestObject* monster = Add(Kind::kActor, 7);
  EXPECT_EQ(world.GetActor(2000001), nullptr);
  EXPECT_EQ(world.GetActorOrPlayer(2000001), world.player);
  EXPECT_EQ(world.GetActorOrPlayer(7), monster);
  EXPECT_EQ(world.GetActor(7), monster);
  EXPECT_EQ(world.GetActorOrPlayer(8), nullptr);
  // Of two actors with one id the first is found.
  Add(Kind::kActor, 7);
  EXPECT_EQ(world.GetActor(7), monster);
}

TEST_F(WorldObjects, RemovalsDeleteByIdAndAnswerWhetherTheyFoundIt) {
  TestObject* actor = Add(Kind::kActor, 10);
  Add(Kind::kItem, 20);
  Add(Kind::kSkill, 30);
  EXPECT_FALSE(world.RemoveActor(11));
  EXPECT_FALSE(world.RemoveGroundItem(21));
  EXPECT_FALSE(world.RemoveSkillObject(31));
  EXPECT_EQ(deletions, 0);
  EXPECT_TRUE(world.RemoveActor(10));
  EXPECT_TRUE(world.RemoveGroundItem(20));
  EXPECT_TRUE(world.RemoveSkillObject(30));
  EXPECT_EQ(deletions, 3);
  EXPECT_TRUE(world.Objects().empty());
  EXPECT_TRUE(world.Actors().empty() && world.GroundItems().empty() && world.SkillObjects().empty());
  // DeleteObject of an object that is not in the list does nothing.
  TestObject outside(1);
  world.DeleteObject(&outside);
  world.DeleteObject(actor);  // already gone
  EXPECT_EQ(deletions, 3);
}

TEST_F(WorldObjects, ASkillObjectWithQueuedMessagesGoesTheTickAfterTheQueueDrains) {
  TestObject* skill = Add(Kind::kSkill, 44);
  skill->delayedMsgs = 2;
  EXPECT_FALSE(world.RemoveSkillObject(44));
  EXPECT_FALSE(world.RemoveSkillObject(44));
  EXPECT_EQ(world.PendingSkillRemovals(), std::vector<std::uint32_t>{44}) << "appended once";
  world.Process();
  EXPECT_EQ(deletions, 0) << "the queue still holds messages";
  EXPECT_EQ(world.GetSkillObject(44), skill);
  skill->delayedMsgs = 0;
  world.Process();
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(world.GetSkillObject(44), nullptr);
  EXPECT_TRUE(world.PendingSkillRemovals().empty()) << "the id left the list with its object";
  // A new skill object with the same id is not taken for the old one.
  TestObject* next = Add(Kind::kSkill, 44);
  world.Process();
  world.Process();
  EXPECT_EQ(world.GetSkillObject(44), next);
  EXPECT_EQ(deletions, 1);
}

TEST_F(WorldObjects, ADeferredSkillRemovalCanBeCalledOff) {
  TestObject* skill = Add(Kind::kSkill, 46);
  EXPECT_FALSE(world.CancelSkillRemoval(46)) << "none waits";
  skill->delayedMsgs = 1;
  EXPECT_FALSE(world.RemoveSkillObject(46));
  EXPECT_TRUE(world.CancelSkillRemoval(46));
  EXPECT_TRUE(world.PendingSkillRemovals().empty());
  skill->delayedMsgs = 0;
  world.Process();
  EXPECT_EQ(world.GetSkillObject(46), skill) << "the object stays";
  EXPECT_EQ(deletions, 0);
}

TEST_F(WorldObjects, ADeferredSkillRemovalEndsWhenItsObjectGoesAnotherWay) {
  TestObject* skill = Add(Kind::kSkill, 45);
  skill->delayedMsgs = 1;
  EXPECT_FALSE(world.RemoveSkillObject(45));
  skill->keep = false;  // ended by its own tick
  world.Process();
  EXPECT_EQ(deletions, 1);
  EXPECT_TRUE(world.PendingSkillRemovals().empty());
  Add(Kind::kSkill, 45);
  world.Process();
  EXPECT_NE(world.GetSkillObject(45), nullptr);
}

TEST_F(WorldObjects, ClearObjectsDeletesEverythingAndEndsTheEffects) {
  world.CreatePlayer();
  Add(Kind::kActor, 1);
  Add(Kind::kItem, 2);
  TestObject* skill = Add(Kind::kSkill, 3);
  skill->delayedMsgs = 1;
  world.RemoveSkillObject(3);
  // A destructor that looks at the world sees its lists already empty.
  std::size_t actorsSeen = 99;
  skill->onDelete = [&] { actorsSeen = world.Actors().size(); };
  world.ClearObjects();
  EXPECT_EQ(world.player, nullptr);
  EXPECT_EQ(deletions, 3);
  EXPECT_EQ(actorsSeen, 0u);
  EXPECT_TRUE(world.Objects().empty());
  EXPECT_TRUE(world.PendingSkillRemovals().empty());
  EXPECT_EQ(effects.clears, 1);
  world.CreatePlayer();
  EXPECT_NE(world.player, nullptr);
  EXPECT_EQ(factory.players, 2);
}

TEST_F(WorldObjects, AnObjectRemovedDuringItsOwnTickGoesWhenTheTickReturns) {
  TestObject* actor = Add(Kind::kActor, 9);
  TestObject* after = Add(Kind::kPlain);
  actor->onTick = [&] { EXPECT_TRUE(world.RemoveActor(9)); };
  world.Process();
  EXPECT_EQ(deletions, 1);
  EXPECT_FALSE(Holds(actor));
  EXPECT_EQ(after->ticks, 1);
  // A tick that removes the next object: the walk goes on with the one after it.
  TestObject* first = Add(Kind::kPlain);
  TestObject* second = Add(Kind::kActor, 12);
  TestObject* third = Add(Kind::kPlain);
  first->onTick = [&] { world.RemoveActor(12); };
  world.Process();
  EXPECT_FALSE(Holds(second));
  EXPECT_EQ(third->ticks, 1);
}

TEST_F(WorldObjects, IdsCountUpFromOneObjectToTheNext) {
  TestObject a, b;
  EXPECT_EQ(b.m_id, a.m_id + 1);
  EXPECT_GE(a.m_id, 1u);
  EXPECT_EQ(CGameObjectIDGenerator, b.m_id);
}

TEST_F(WorldObjects, MapFlagsStartClearAndTakeWhatIsSet) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(world.GetMapFlag(i), 0);
  world.SetMapFlag(CWorld::kFlagGuildWar, 1);
  world.SetMapFlag(7, 1);  // no such flag
  EXPECT_EQ(world.GetMapFlag(CWorld::kFlagGuildWar), 1);
  EXPECT_EQ(world.GetMapFlag(7), 0);
}

// A game mode that the mode controller runs and that answers the world's link.
class LinkedGameMode : public CMode, public RecordingGameMode {};

TEST(GameObjectScreenDir, CountsEighthsFromTheCameraHeading) {
  LinkedGameMode mode;
  CView view;
  mode.view = &view;
  ScopedValue<CMode*> current(g_modeController.current, &mode);
  ScopedValue<std::int32_t> type(g_modeController.currentType, kModeGame);
  TestObject o;
  struct Row {
    float heading, angle;
    int dir;
  } rows[] = {{0, 359.9f, 0}, {0, 22, 7}, {0, 0, 0}, {0, 45, 7}, {0, 315, 1}, {90, 0, 6}, {350, 10, 0}};
  for (const Row& r : rows) {
    view.longitude = r.heading;
    EXPECT_EQ(o.GetScreenDir(r.angle), r.dir) << r.heading << " " << r.angle;
  }
  type.Set(kModeLogin);
  EXPECT_EQ(o.GetScreenDir(22), 0) << "no game mode";
}

TEST(WorldCells, TheAttributeGridsCellsAndTheirSixteenths) {
  C3dAttr attr;
  attr.SetSize(10, 8);  // cells of 5 units, 50 x 40 around the origin
  CWorld world;
  world.attr = &attr;
  const struct {
    const char* what;
    const CWorld* world;
    float x, z;
    int cellX, cellY, subX, subY;
  } cases[] = {
      {"the grid's middle", &world, 0.0f, 0.0f, 5, 4, 0, 0},
      {"its low corner", &world, -25.0f, -20.0f, 0, 0, 0, 0},
      {"inside a cell", &world, 2.5f, 4.6875f, 5, 4, 8, 15},
      {"no world: 5-unit cells from the origin", nullptr, -2.5f, 7.5f, -1, 1, 8, 8},
  };
  for (const auto& c : cases) {
    int cellX = -9, cellY = -9, subX = -9, subY = -9;
    WorldToCell(c.world, c.x, c.z, cellX, cellY);
    EXPECT_EQ(cellX, c.cellX) << c.what;
    EXPECT_EQ(cellY, c.cellY) << c.what;
    WorldToCellFine(c.world, c.x, c.z, cellX, cellY, subX, subY);
    EXPECT_EQ(cellX, c.cellX) << c.what;
    EXPECT_EQ(cellY, c.cellY) << c.what;
    EXPECT_EQ(subX, c.subX) << c.what;
    EXPECT_EQ(subY, c.subY) << c.what;
    float x = 0.0f, z = 0.0f;
    CellToWorldFine(c.world, cellX, cellY, subX, subY, x, z);
    EXPECT_FLOAT_EQ(x, c.x) << c.what << ": back from the sixteenths";
    EXPECT_FLOAT_EQ(z, c.z) << c.what << ": back from the sixteenths";
    CellToWorld(c.world, cellX, cellY, x, z);
    EXPECT_FLOAT_EQ(x - c.x, (0.5f - static_cast<float>(c.subX) / 16.0f) * 5.0f) << c.what << ": the centre";
  }
  world.attr = nullptr;
}

}  // namespace

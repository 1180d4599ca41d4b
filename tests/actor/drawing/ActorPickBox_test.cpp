// The pick box a drawn actor files in the pick tree: its kind, depth bias, id, job and tag by what the
// actor is (player, in or out of a guild-war world and the player's guild, NPC, monster of kind 'd' or
// not, companion, anything else) and the game mode's two pick preferences; the minimum size; and the
// actors that file nothing (off screen, not pickable).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "actor/GameActor.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/actor/SpriteDrawFixture.h"
#include "support/state/StateLinkDoubles.h"
#include "world/ActorPickNode.h"

namespace {

// A game mode whose two pick preferences the test sets.
struct PickPreferenceGameMode : RecordingGameMode {
  bool PickPreference(int index) override {
    return (index == kPickShiftHeld && shift) || (index == kPickAimFriendly && aimFriendly);
  }
  bool shift = false, aimFriendly = false;
};

constexpr int kPlayerId = 500;
constexpr int kPlayerGuild = 7;

class ActorPickBoxTest : public SpriteDrawFixture {
 protected:
  ActorPickBoxTest() {
    pickMode_.view = &view_;
    SetGameModeLink(&pickMode_);
    world_.playerId = kPlayerId;
    world_.actors.emplace_back(kPlayerId, 0, kPlayerGuild);
    g_actorPickRoot.Clear();
    // A 10 x 10 body standing on its anchor.
    AddFile("t\\pick.act", MakeLayers({Layer(0, -5, -10)}));
    AddFile("t\\pick.spr", MakeSpr({{10, 10}}));
    MountFiles();
  }
  ~ActorPickBoxTest() override {
    g_actorPickRoot.Clear();
    SetGameModeLink(nullptr);
  }

  std::unique_ptr<CGameActor> MakeActor(std::uint32_t id, int job) {
    auto actor = std::make_unique<CGameActor>();
    actor->LoadActRes("t\\pick.act");
    actor->LoadSprRes("t\\pick.spr");
    actor->m_hasShadow = 0;
    actor->m_actorId = id;
    actor->m_job = job;
    return actor;
  }
  // Draws the actor and answers the one box it filed (null when it filed none).
  const PickBox* DrawAndTakeBox(CGameActor& actor) {
    g_actorPickRoot.Clear();
    actor.Render(camera_);
    if (g_actorPickRoot.boxes.size() != 1) return nullptr;
    return g_actorPickRoot.boxes.front().get();
  }

  PickPreferenceGameMode pickMode_;
  FakeStateWorldLink world_;
  ScopedValue<std::int32_t> account_{g_clientState.m_accountId, kPlayerId};
};

TEST_F(ActorPickBoxTest, KindBiasAndIdentityByWhatTheActorIs) {
  // The projected depth of the anchor: the box of an actor that gets no bias.
  auto plain = MakeActor(1, 32);
  const PickBox* base = DrawAndTakeBox(*plain);
  ASSERT_NE(base, nullptr);
  const float depth = base->depth1;
  EXPECT_GT(depth, 0.0f);
  EXPECT_LT(depth, 1.0f);

  struct Case {
    const char* what;
    std::uint32_t id;
    int job, actorKind, guild;
    bool guildWar, shift, aimFriendly;
    float bias;
    std::uint32_t kind;
  } cases[] = {
      {"player, no guild war, flags clear", 2001, 0, 0, 0, false, false, false, 100, 0},
      {"player, no guild war, Shift", 2001, 4001, 0, 0, false, true, false, 400, 0},
      {"player, no guild war, both flags", 2001, 0, 0, 0, false, true, true, 100, 0},
      {"player, guild war, own guild", 2001, 0, 0, kPlayerGuild, true, false, false, 100, 0},
      {"player, guild war, own guild, aim friendly", 2001, 0, 0, kPlayerGuild, true, false, true, 400, 0},
      {"player, guild war, other guild", 2001, 0, 0, 8, true, false, false, 400, 0},
      {"player, guild war, other guild, Shift", 2001, 0, 0, 8, true, true, false, 100, 0},
      {"player, guild war, no guild", 2001, 0, 0, 0, true, false, false, 400, 0},
      {"the local player, guild war, no guild", kPlayerId, 0, 0, 0, true, false, false, 100, 0},
      {"NPC", 3001, 100, 0, 0, false, false, false, 200, 0},
      {"NPC, Shift", 3001, 100, 0, 0, false, true, false, 100, 0},
      {"monster of kind 'd'", 4001, 1002, 'd', 0, false, false, false, 50, 3},
      {"monster of kind 'd', Shift", 4001, 1002, 'd', 0, false, true, false, 50, 3},
      {"monster", 4002, 1002, 0, 0, false, false, false, 400, 0},
      {"monster, aim friendly", 4002, 1002, 0, 0, false, false, true, 200, 0},
      {"homunculus", 5001, 6001, 0, 0, false, false, false, 200, 4},
      {"mercenary, Shift", 5002, 6030, 0, 0, false, true, false, 200, 4},
      {"a job of no class", 6001, 7000, 0, 0, false, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world_.flags[IStateWorldLink::kPropertyGuildWar] = c.guildWar ? 1 : 0;
    pickMode_.shift = c.shift;
    pickMode_.aimFriendly = c.aimFriendly;
    auto actor = MakeActor(c.id, c.job);
    actor->m_actorKind = c.actorKind;
    actor->m_guildId = c.guild;
    actor->SetPickTag(9);
    const PickBox* box = DrawAndTakeBox(*actor);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->depth1 - depth, c.bias, 1e-3);
    EXPECT_EQ(box->depth1, box->depth2);
    EXPECT_EQ(box->kind, c.kind);
    EXPECT_EQ(box->id, c.id);
    EXPECT_EQ(box->job, static_cast<std::uint32_t>(c.job));
    EXPECT_EQ(box->extra, 9u);
    EXPECT_EQ(actor->m_screenX, 320);
    EXPECT_EQ(actor->m_screenY, 240);
  }
}

TEST_F(ActorPickBoxTest, ATenPixelBodyFilesABoxOfTheMinimumSizeFoundUnderTheMouse) {
  auto actor = MakeActor(77, 1002);
  const PickBox* box = DrawAndTakeBox(*actor);
  ASSERT_NE(box, nullptr);
  // 40 pixels on the 640-pixel-wide screen, centred on the drawn 10 pixels.
  EXPECT_FLOAT_EQ(box->right - box->left, 40.0f);
  EXPECT_FLOAT_EQ(box->bottom - box->top, 40.0f);
  EXPECT_LT(box->left, 320.0f);
  EXPECT_GT(box->right, 320.0f);
  // What the game mode asks: the box under a point 15 pixels beside the body.
  const PickBox* hit = g_actorPickRoot.Query(box->left + 1.0f, box->top + 1.0f);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->id, 77u);
  EXPECT_EQ(g_actorPickRoot.Query(box->left - 1.0f, box->top + 1.0f), nullptr);
}

TEST_F(ActorPickBoxTest, ActorsThatFileNoBoxStillTakeTheirScreenPoint) {
  struct Case {
    const char* what;
    float x;
    bool pickable;
    bool drawn;
  } cases[] = {
      {"not pickable, on screen", 0.0f, false, true},
      {"pickable, off screen", -500.0f, true, false},
      {"not pickable, off screen", -500.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto actor = MakeActor(88, 1002);
    actor->m_isPickable = c.pickable ? 1 : 0;
    actor->m_pos = Vector3(c.x, 0.0f, 0.0f);
    g_actorPickRoot.Clear();
    renderer_.ResetRenderLists();
    actor->Render(camera_);
    EXPECT_TRUE(g_actorPickRoot.boxes.empty());
    EXPECT_EQ(Queued().empty(), !c.drawn);
    float x = 0, y = 0, rhw = 0;
    renderer_.ProjectPoint(actor->m_pos, camera_, x, y, rhw);
    EXPECT_EQ(actor->m_screenX, static_cast<int>(x));
    EXPECT_EQ(actor->m_screenY, static_cast<int>(y));
  }
}

}  // namespace

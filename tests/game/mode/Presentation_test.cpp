// What the game mode puts into the world or above an actor: effects between two objects, the sprite
// kinds over actors, corpses, and the guild emblem and word windows that follow an actor.
#include <gtest/gtest.h>

#include "actor/Corpse.h"
#include "actor/MsgEffect.h"
#include "actor/Npc.h"
#include "core/ClientInfo.h"
#include "game/mode/GameModeTest.h"
#include "ui/UIEmblemWnd.h"
#include "ui/UIWordDisplayWnd.h"

namespace {

class GamePresentationTest : public GameModeTest {
 protected:
  CNpc* ListedNpc(std::uint32_t id, std::uint32_t option = 0) {
    auto made = CGameMode::CreateNpcActor(1002);
    auto* npc = static_cast<CNpc*>(made.get());
    npc->m_actorId = id;
    npc->m_option = option;
    mode->m_world->AddActor(std::move(made));
    return npc;
  }
};

TEST_F(GamePresentationTest, EffectsBetweenTwoObjects) {
  Start();
  CNpc* source = ListedNpc(1);
  CNpc* target = ListedNpc(2);
  EXPECT_FALSE(mode->LaunchEffectBetween(18, source, nullptr, -1)) << "no target";
  EXPECT_FALSE(mode->LaunchEffectBetween(18, nullptr, target, -1)) << "no source";
  EXPECT_TRUE(log.With("effect").empty());
  EXPECT_TRUE(mode->LaunchEffectBetween(18, source, target, 3));
  EXPECT_TRUE(log.Has("effect 18"));
  EXPECT_TRUE(log.Has("effect 18 msg 44 3")) << "the extra value";
  EXPECT_TRUE(source->HasEffect(18));
}

TEST_F(GamePresentationTest, SpriteKindsWithoutARowShowThePlainMessageSprite) {
  Start();
  CNpc* npc = ListedNpc(3);
  Vector3 at;
  npc->GetWorldPos(at);
  for (int kind : {15, 53, 60, 61, 62, 63, 64, 65, 66, 68, 500}) {
    SCOPED_TRACE(kind);
    auto* sprite = dynamic_cast<CMsgEffect*>(mode->ShowSpriteEffect(kind, &at, 3, true));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Kind(), 0);
    EXPECT_EQ(sprite->m_curAction, 0);
  }
  auto* shown = dynamic_cast<CMsgEffect*>(mode->ShowSpriteEffect(10, &at, 3, true));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Kind(), 11) << "a kind with a row keeps its own";
  EXPECT_EQ(shown->m_curAction, 1);
}

TEST_F(GamePresentationTest, FollowingWindowsOnePerActorAndNoneOverTheHidden) {
  Start();
  ClientInfoValues& info = ClientInfo();
  ScopedValue<std::vector<std::uint32_t>> admins(info.adminList);
  g_clientState.m_accountId = 9000;
  struct Case {
    const char* what;
    std::uint32_t option;
    bool playerIsAdmin;
    std::int32_t guild;
    bool shown;
  };
  const Case cases[] = {
      {"a visible actor", 0, false, 7, true},
      {"no guild", 0, false, 0, false},
      {"hiding bit 1", 0x2, false, 7, false},
      {"hiding bit 2", 0x4, false, 7, false},
      {"hiding bit 6", 0x40, false, 7, false},
      {"hiding bit 1, the player an administrator", 0x2, true, 7, true},
  };
  std::uint32_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    info.adminList = c.playerIsAdmin ? std::vector<std::uint32_t>{9000} : std::vector<std::uint32_t>{};
    CNpc* npc = ListedNpc(++id, c.option);
    mode->AttachEmblemWnd(npc, c.guild, 2);
    ASSERT_EQ(npc->m_emblemWnd != nullptr, c.shown);
    if (!c.shown) continue;
    auto* emblem = dynamic_cast<UIEmblemWnd*>(npc->m_emblemWnd);
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->ActorId(), id);
    EXPECT_EQ(emblem->GuildId(), 7);
    EXPECT_EQ(emblem->EmblemVersion(), 2);
    UIWindow* first = npc->m_emblemWnd;
    mode->AttachEmblemWnd(npc, 8, 3);
    EXPECT_EQ(npc->m_emblemWnd, first) << "one emblem window per actor";
    mode->AttachWordDisplayWnd(*npc);
    auto* word = dynamic_cast<UIWordDisplayWnd*>(npc->m_wordWnd);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->ActorId(), id);
  }
  EXPECT_EQ(mode->EmblemName(0, 3), "");
}

TEST_F(GamePresentationTest, ACorpseLiesWhereItWasPut) {
  Start();
  const Vector3 at(10.0f, -2.0f, 5.0f);
  mode->SpawnCorpse(at, "none.act", "none.spr", 8, 3, 90.0f);
  CCorpse* corpse = nullptr;
  for (const auto& o : mode->m_world->Objects())
    if (auto* c = dynamic_cast<CCorpse*>(o.get())) corpse = c;
  ASSERT_NE(corpse, nullptr);
  EXPECT_FLOAT_EQ(corpse->m_pos.x, 10.0f);
  EXPECT_EQ(corpse->m_curAction, 8);
  EXPECT_EQ(corpse->m_curFrame, 3);
  EXPECT_FLOAT_EQ(corpse->m_angle, 90.0f);
}

}  // namespace

// What an item use shows, driven by the use reply (0x01C8) through the game mode's connection: the
// effects of the item table in their order, the direct effects, the running instance ended before a
// new one, the sounds, the player's own chat lines, and nothing for ids of no row or unknown actors.
#include <string>
#include <vector>

#include "game/packets/ItemsTest.h"

namespace {

class ItemUseTest : public ItemsTest {
 protected:
  void StartWithTestPlayer() {
    StartOnGrid();
    ClearLogs();
  }
  // The use reply of an actor with a used result (the inventory does not hold the index).
  void Used(int itemId, std::uint32_t account = kAccount) {
    Bytes p = Make(0x01C8, 13, false);
    Put(p, 2, 2, 40);
    Put(p, 4, 2, itemId);
    Put(p, 6, 4, account);
    Put(p, 12, 1, 1);
    FeedAndPass(p);
  }
  std::vector<std::string> Effects() const { return log.With("effect "); }
};

TEST_F(ItemUseTest, TheTableStartsEachItemsEffectsInTheirOrder) {
  StartWithTestPlayer();
  struct Case {
    int itemId;
    std::vector<std::string> effects;
  };
  const Case cases[] = {
      {501, {"effect 204"}},
      {684, {"effect 261", "effect 220"}},  // the direct effect first
      {12218, {"effect 375", "effect 440"}},
      {556, {"effect 207"}},    // within a range
      {12030, {"effect 578"}},  // a range whose ids map to effects in order
      {14548, {"effect 684"}},
      {12120, {"effect 147"}},
      {100148, {"effect 1597", "effect 1598"}},
      {522, {}},  // a sound only
      {600, {}},  // no row
      {65535, {}},
      {100150 + 0x10000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    ClearLogs();
    factory.player->StopAllEffects();
    ClearLogs();
    // The use reply carries 16-bit ids; the rows above them are reached by the presentation's callers.
    if (c.itemId > 0xFFFF)
      mode->ShowItemUseEffect(c.itemId, kAccount);
    else
      Used(c.itemId);
    EXPECT_EQ(Effects(), c.effects);
  }
}

TEST_F(ItemUseTest, ASecondUseEndsTheRunningInstanceFirst) {
  StartWithTestPlayer();
  Used(501);
  EXPECT_TRUE(mode->ActorMessages(CAbleToMakeEffect::kMsgStopEffect).empty());
  EXPECT_TRUE(factory.player->HasEffect(204));
  ClearLogs();
  Used(501);
  const auto ended = mode->ActorMessages(CAbleToMakeEffect::kMsgStopEffect);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].a1, 204);
  EXPECT_EQ(Effects(), std::vector<std::string>{"effect 204"});
}

TEST_F(ItemUseTest, SoundsPlayAtTheListener) {
  StartWithTestPlayer();
  struct Case {
    int itemId;
    std::vector<std::string> waves;
  };
  const Case cases[] = {
      {522, {"_heal_effect.wav"}},
      {523, {"effect\\EF_Blessing.wav"}},
      {12197, {"_heal_effect.wav"}},
      {12121, {"evil_cloud_hermit_attack.wav"}},
      {501, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemId);
    sound.waves.clear();
    Used(c.itemId);
    EXPECT_EQ(sound.waves, c.waves);
  }
}

TEST_F(ItemUseTest, ThePlayersOwnLinesAndTheJobsOfTheThirdText) {
  StartWithTestPlayer();
  struct Case {
    int itemId, job;
    std::uint32_t account;
    const char* line;  // null: none
  };
  const Case cases[] = {
      {12563, 4054, kAccount, "chat M1796 FFFF00"},
      {12563, 4112, kAccount, "chat M1796 FFFF00"},
      {12563, 4053, kAccount, "chat M1795 FFFF00"},
      {12563, 4113, kAccount, "chat M1795 FFFF00"},
      {12208, 0, kAccount, "chat M1249 FFFF00"},
      {14533, 0, kAccount, "chat M1385 FFFF00"},
      {12563, 4060, 77, nullptr},  // another player's use: no line (and no such actor)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.itemId << " " << c.job);
    ClearLogs();
    g_clientState.m_job = c.job;
    Used(c.itemId, c.account);
    const std::vector<std::string> expected =
        c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
    EXPECT_EQ(ChatEvents(), expected);
    EXPECT_TRUE(Effects().empty());
  }
}

TEST_F(ItemUseTest, NoPlayerOrAnUnknownActorShowsNothing) {
  StartWithTestPlayer();
  Used(501, 12345);  // no actor of that id
  EXPECT_TRUE(Effects().empty());
  mode->m_world->player = nullptr;
  Used(12208);
  EXPECT_TRUE(Effects().empty());
  EXPECT_TRUE(ChatEvents().empty());
  mode->m_world->player = factory.player;
}

}  // namespace

// The status words: what a change of the body state, option word and health state shows and plays, and
// that the same words again change nothing but the health steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "core/ClientInfo.h"
#include "support/ScopedValue.h"
#include "support/actor/MessageFixture.h"

namespace {

class StatusWordsTest : public MessageFixture {
 protected:
  StatusWordsTest() {
    g_clientState.m_accountId = 7000;
    player_ = Actor(0, 7000);
    msgGame_.player = player_;
  }
  // A monster in the world, its log emptied.
  LoggingActor* Monster() {
    LoggingActor* m = Actor<LoggingActor>(1002, 6000);
    m->sent.clear();
    return m;
  }
  // Message 43 with the three words.
  void Words(LoggingActor& a, int body, std::uint32_t option, std::uint32_t health) {
    StatusWordsRecord r{body, static_cast<std::int32_t>(option), static_cast<std::int32_t>(health), 5};
    a.sent.clear();
    sound_.waves.clear();
    a.SendMsg(nullptr, kActorMsgStatusWords, Ptr(&r), 0, 0, 0);
  }
  static std::uint32_t Rgb(const CGameActor& a) { return a.m_color & 0xFFFFFFu; }

  CGameActor* player_ = nullptr;
};

TEST_F(StatusWordsTest, TheSameWordsTwice) {
  LoggingActor* m = Monster();
  Words(*m, 3, 0x10, 0x20);  // stunned, with the falcon and health bit 0x20
  EXPECT_EQ(m->Own(), (std::vector<int>{101, 71, 68, 74, 75}));
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"_stun.wav"}));
  EXPECT_EQ(m->m_pickTag, 5);
  Words(*m, 3, 0x10, 0x20);
  EXPECT_EQ(m->Own(), (std::vector<int>{68, 74, 75})) << "only the health steps run again";
  EXPECT_EQ(sound_.waves, std::vector<std::string>{});
}

TEST_F(StatusWordsTest, FrozenAndBack) {
  LoggingActor* m = Monster();
  Words(*m, 2, 0, 0);
  EXPECT_EQ(m->Own(), (std::vector<int>{58, 68, 74, 76}));
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"_stonecurse.wav"}));
  EXPECT_EQ(Rgb(*m), 0x0080FFu);  // red 0, green 128, blue 255
  EXPECT_EQ(m->m_color >> 24, 0xFFu);
  EXPECT_EQ(m->m_colorLocked, 1);
  EXPECT_EQ(m->m_motionFrozen, 1);

  Words(*m, 0, 0, 0);
  EXPECT_EQ(m->Own(), (std::vector<int>{59, 62, 68, 74, 76}));
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"_frozen_explosion.wav"}));
  EXPECT_EQ(Rgb(*m), 0xFFFFFFu);
  EXPECT_EQ(m->m_colorLocked, 0);
  EXPECT_EQ(m->m_motionFrozen, 0);

  // Silently (the appear messages): no sound for the state that begins; the ending state's sound plays.
  sound_.waves.clear();
  m->SetStatusWords(2, 0, 0, 0);
  EXPECT_EQ(sound_.waves, std::vector<std::string>{});
  sound_.waves.clear();
  m->SetStatusWords(0, 0, 0, 0);
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"_frozen_explosion.wav"}));
}

TEST_F(StatusWordsTest, Tints) {
  struct Case {
    const char* what;
    int body;
    std::uint32_t health;
    std::uint32_t rgb;
    std::uint8_t locked;
  } cases[] = {{"poison", 0, 0x01, 0xFF80FF, 1},
               {"heavy poison", 0, 0x80, 0xFF32FF, 1},
               {"poison with curse: the curse wins", 0, 0x03, 0xC83232, 1},
               {"stone", 1, 0, 0x404040, 1},
               {"body state 6", 6, 0, 0x808080, 1},
               {"silence alone leaves white", 0, 0x04, 0xFFFFFF, 0}};
  for (const Case& c : cases) {
    LoggingActor* m = Monster();
    Words(*m, c.body, 0, c.health);
    EXPECT_EQ(Rgb(*m), c.rgb) << c.what;
    EXPECT_EQ(m->m_colorLocked, c.locked) << c.what;
    EXPECT_EQ(m->m_color >> 24, 0xFFu) << c.what;
  }
}

TEST_F(StatusWordsTest, HidingAndTheAdminsSight) {
  ClientInfoValues& info = ClientInfo();
  ScopedValue<std::vector<std::uint32_t>> admins(info.adminList);
  struct Case {
    const char* what;
    bool admin;
    std::uint8_t shadow;
  } cases[] = {{"hidden from a player", false, 0}, {"an admin sees the shadow", true, 1}};
  for (const Case& c : cases) {
    info.adminList = c.admin ? std::vector<std::uint32_t>{7000} : std::vector<std::uint32_t>{};
    LoggingActor* other = Actor<LoggingActor>(0, 6001);  // another player's character
    other->m_hasShadow = 1;
    Words(*other, 0, 0x2, 0);
    EXPECT_EQ(other->m_isBodyShown, 0) << c.what;
    EXPECT_EQ(other->m_hasShadow, c.shadow) << c.what;
    EXPECT_FALSE(other->IsShownToPlayer());
    Words(*other, 0, 0, 0);
    EXPECT_EQ(other->m_isBodyShown, 1) << c.what;
    EXPECT_EQ(other->m_hasShadow, 1) << c.what;
  }
}

TEST_F(StatusWordsTest, TheCartGoesWithTheHiding) {
  LoggingActor* m = Monster();
  m->m_countedStatus = 2;
  Words(*m, 0, 0x4, 0);
  EXPECT_EQ(m->m_isVisible, 0);
  const std::vector<int> hidden = m->Own();
  EXPECT_NE(std::find(hidden.begin(), hidden.end(), 52), hidden.end());
  EXPECT_EQ(std::find(hidden.begin(), hidden.end(), 51), hidden.end());
  Words(*m, 0, 0, 0);
  EXPECT_EQ(m->m_isVisible, 1);
  const std::vector<int> shown = m->Own();
  EXPECT_NE(std::find(shown.begin(), shown.end(), 51), shown.end());
  EXPECT_EQ(std::find(shown.begin(), shown.end(), 52), shown.end());
}

TEST_F(StatusWordsTest, HidingBit6TakesTheAttachedObjectsAlong) {
  LoggingActor* m = Monster();
  CRenderObject* attached = Add(std::make_unique<CRenderObject>());
  m->m_attached.push_back(attached);
  m->m_auraPending = 1;
  m->m_auraLevel = 3;
  Words(*m, 0, 0x40, 0);
  EXPECT_EQ(m->m_isVisible, 0);
  EXPECT_EQ(m->m_hasShadow, 0);
  EXPECT_EQ(attached->m_isVisible, 0) << "hidden with another player's actor";
  EXPECT_EQ(m->m_auraLevel, 0) << "the auras go";
  const std::vector<int> hidden = m->Own();
  EXPECT_EQ(std::count(hidden.begin(), hidden.end(), CAbleToMakeEffect::kMsgStopEffect), 15);
  Words(*m, 0, 0, 0);
  EXPECT_EQ(m->m_isVisible, 1);
  EXPECT_EQ(attached->m_isVisible, 1);
  const std::vector<int> shown = m->Own();
  EXPECT_NE(std::find(shown.begin(), shown.end(), 125), shown.end()) << "the pending aura comes back";
  m->m_attached.clear();
}

TEST_F(StatusWordsTest, ThePlayersPoisonEffect) {
  LoggingActor* self = Actor<LoggingActor>(0, 7000);
  Words(*self, 0, 0, 0x01);
  EXPECT_TRUE(self->HasEffect(335));
  Words(*self, 0, 0, 0x01);
  int launched = 0;
  for (const auto& made : effects_.made) launched += made.id == 335;
  EXPECT_EQ(launched, 1) << "not launched twice";
  Words(*self, 0, 0, 0);
  EXPECT_FALSE(self->HasEffect(335));
}

}  // namespace

// Status effects: the effects a status starts and stops, the sleep sprite, the form status and the
// transforms, and the level aura.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "actor/combat/CombatFixture.h"
#include "state/EffectMgrLink.h"
#include "state/OptionBits.h"

namespace {

// An actor that counts its body reloads.
class FormActor : public LoggingActor {
 public:
  void SetBodySprite(int displayJob) override { bodies.push_back(displayJob); }
  std::vector<int> bodies;
};

// The effect manager that notes its launches by owner id.
struct AuraManager : RecordingSkillEffectMgr {
  IStateEffect* LaunchEffectFor(int, int effectId, const Vector3&, IStateEffectActor*, int, bool) override {
    launches.push_back(effectId);
    return nullptr;
  }
  std::vector<int> launches;
};

class StatusesTest : public CombatFixture {
 protected:
  static int Count(const CGameActor& a, int effectId) {
    int n = 0;
    for (ISkillEffect* e : a.Effects())
      if (e->EffectId() == effectId) ++n;
    return n;
  }
  static void Status(CGameActor* a, int status, int on, int value = 0) {
    a->SendMsg(nullptr, 110, status, on, value, 0);
  }
  AuraManager aura_;
};

TEST_F(StatusesTest, EffectsOfStatuses) {
  struct Case {
    const char* name;
    std::vector<int> before;  // effects running first
    int status, on, value;
    std::vector<int> running;  // effect ids that run after
    std::vector<int> gone;     // effect ids that no longer run
  } cases[] = {
      {"2 twice leaves one", {166}, 2, 1, 0, {166}, {}},
      {"2 off", {166}, 2, 0, 0, {}, {166}},
      {"339 with 11 starts none", {760}, 339, 1, 11, {}, {760, 768}},
      {"339 with 3 starts 760", {758}, 339, 1, 3, {760}, {758}},
      {"363 with 6 starts 737", {}, 363, 1, 6, {737}, {}},
      {"363 with 4 starts 735", {}, 363, 1, 4, {735}, {}},
      {"363 off stops the first running", {736, 738}, 363, 0, 0, {738}, {736}},
      {"434 with 2 stops", {879}, 434, 2, 0, {}, {879}},
      {"an id out of range", {166}, 1168, 1, 0, {166}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* a = Actor<LoggingActor>(kNovice, 7100);
    a->m_isPlayerChar = 1;  // effect 166 is shown on player characters only
    for (int e : c.before) a->LaunchEffect(e, 0.0f, 0.0f, 0.0f, 0);
    Status(a, c.status, c.on, c.value);
    for (int e : c.running) EXPECT_EQ(Count(*a, e), 1) << e;
    for (int e : c.gone) EXPECT_EQ(Count(*a, e), 0) << e;
    world_.RemoveActor(7100);
  }
}

TEST_F(StatusesTest, SleepFormAndTransforms) {
  struct Case {
    int on;
    int message;
  } sleeps[] = {{1, 69}, {2, 70}, {0, 70}};
  for (const auto& c : sleeps) {
    monster_->sent.clear();
    Status(monster_, 435, c.on);
    const auto own = monster_->Own();
    EXPECT_NE(std::find(own.begin(), own.end(), c.message), own.end()) << c.on;
  }

  auto* form = Actor<FormActor>(kNovice, 7200);
  form->m_job = 4150;
  form->bodies.clear();
  ASSERT_EQ(form->GetDisplayJob(), 4150);
  Status(form, 613, 0);
  EXPECT_EQ(form->m_job, 4012);
  EXPECT_EQ(form->bodies, (std::vector<int>{form->GetDisplayJob()}));
  Status(form, 613, 1);
  EXPECT_EQ(form->m_formFlag, 1);
  EXPECT_EQ(form->bodies.size(), 2u);

  Status(monster_, 621, 1, 1002);
  EXPECT_EQ(monster_->GetTransformJob(), 1002);
  Status(monster_, 621, 0);
  EXPECT_EQ(monster_->GetTransformJob(), -1);
}

TEST_F(StatusesTest, ANewCartValueShowsTheCartUnlessHidden) {
  struct Case {
    const char* name;
    bool player;
    std::uint32_t option;
    std::vector<int> own;
  } cases[] = {
      {"a shown monster", false, 0, {52, 51}},       {"a hidden monster", false, 0x4, {}},
      {"the shown player", true, 0, {52, 51}},       {"the player hidden by bit 1", true, 0x2, {}},
      {"the player hidden by bit 2", true, 0x4, {}}, {"the player hidden by bit 6", true, 0x40, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoggingActor* a = c.player ? player_ : monster_;
    a->m_option = c.option;
    a->m_countedStatus = 0;
    a->sent.clear();
    Status(a, 673, 1, 2);
    EXPECT_EQ(a->m_countedStatus, 2);
    EXPECT_EQ(a->Own(), c.own);
  }
}

TEST_F(StatusesTest, TheLevelAura) {
  combat_.auraOption = 1;
  auto* novice = Actor<CGameActor>(kNovice, 7300);
  novice->m_level = 99;
  novice->SendMsg(nullptr, 125, 0, 0, 0, 0);
  EXPECT_EQ(aura_.launches, (std::vector<int>{200, 977}));
  EXPECT_EQ(novice->m_auraPending, 1u);
  novice->SendMsg(nullptr, 125, 0, 0, 0, 0);
  EXPECT_EQ(aura_.launches.size(), 2u);
  novice->RemoveAuraEffects();
  novice->SendMsg(nullptr, 125, 0, 0, 0, 0);
  EXPECT_EQ(aura_.launches.size(), 4u);

  struct Case {
    int option, job;
    std::vector<int> effects;
  } cases[] = {{1, 4060, {978, 979}}, {1, 4008, {200, 976}}, {1, 1340, {}},    {1, 1640, {976}},
               {1, 1700, {200, 976}}, {0, 0, {977}},         {0, 4060, {979}}, {0, 4008, {976}},
               {0, 1340, {}},         {0, 1700, {976}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.job));
    combat_.auraOption = c.option;
    aura_.launches.clear();
    auto* a = Actor<CGameActor>(kNovice, 7400);
    a->m_job = c.job;
    a->SendMsg(nullptr, 125, 0, 0, 0, 0);
    EXPECT_EQ(aura_.launches, c.effects);
    EXPECT_EQ(a->m_auraPending, 1u);
    world_.RemoveActor(7400);
  }

  // A hidden actor's aura changes nothing.
  aura_.launches.clear();
  auto* hidden = Actor<CGameActor>(kNovice, 7500);
  hidden->m_option = 1u << 1;
  ASSERT_TRUE(IsOptionHiddenBit1(hidden->m_option));
  hidden->SendMsg(nullptr, 125, 0, 0, 0, 0);
  EXPECT_TRUE(aura_.launches.empty());
  EXPECT_EQ(hidden->m_auraLevel, 0);
}

}  // namespace

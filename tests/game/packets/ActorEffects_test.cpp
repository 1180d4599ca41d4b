// The effects on actors through the game mode's connection: the effect manager's effect or a skill
// effect object on the actor, the map flag's other forms, the spheres and their counts, the greyed
// pair and the ranking number.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "actor/SkillEffectObject.h"
#include "game/GameGlobals.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "world/World.h"
#include "world/WorldStateLink.h"

namespace {

constexpr std::int32_t kFxOwnId = 2000001;
constexpr std::uint32_t kFxOtherId = 3000, kFxSecondId = 3001;

// An effect manager that runs the ids it is given (and logs "manager <id> <owner>"); every other id it
// leaves to the skill effect objects.
class KnownIdsEffectMgr : public GameRecordingEffectMgr {
 public:
  using GameRecordingEffectMgr::GameRecordingEffectMgr;
  IStateEffect* LaunchEffectFor(int ownerId, int effectId, const Vector3&, IStateEffectActor*, int,
                                bool) override {
    for (int id : known)
      if (id == effectId) {
        events->push_back("manager " + std::to_string(effectId) + " " + std::to_string(ownerId));
        return &effect;
      }
    return nullptr;
  }
  struct Quiet : IStateEffect {
    std::int64_t SendMsg(int, std::int64_t) override { return 0; }
  } effect;
  std::vector<int> known;
  std::vector<std::string>* events = nullptr;
};

class ActorEffectsTest : public ActorPacketsTest {
 protected:
  ActorEffectsTest() {
    // The ranking lines take the name and the rank.
    LoadTextsWith({{582, "%s in at %d"}, {583, "%s out at %d"}});
    manager.events = &log.events;
    g_clientState.isEffectOn = 1;
  }
  CGameActor* Stand(std::uint32_t id, int job) {
    Bytes p = Make(0x0078, 55, false);
    Put(p, 3, 4, id);
    Put(p, 15, 2, job);
    PutPosition(p, 47, 22, 22, 0);
    FeedAndPass(p);
    return Actor(id);
  }
  static Bytes Pkt(int id, int length,
                   std::initializer_list<std::pair<int, std::pair<int, std::int64_t>>> fields) {
    Bytes p = Make(id, length, false);
    for (const auto& [at, value] : fields) Put(p, at, value.first, value.second);
    return p;
  }
  static Bytes Effect(std::uint32_t actor, std::int64_t effect) {
    return Pkt(0x01F3, 10, {{2, {4, actor}}, {6, {4, effect}}});
  }
  static Bytes Sphere(int id, std::uint32_t actor, int count, int state = 0) {
    if (id != 0x0440) return Pkt(id, 8, {{2, {4, actor}}, {6, {2, count}}});
    return Pkt(id, 10, {{2, {4, actor}}, {6, {2, count}}, {8, {2, state}}});
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : log.events) n += e == event;
    return n;
  }
  std::vector<std::int64_t> Stopped(CGameObject* actor) const {
    std::vector<std::int64_t> ids;
    for (const LoggedActorMsg& m : mode->actorMessages)
      if (m.message == 109 && m.actor == actor) ids.push_back(m.a1);
    return ids;
  }
  void Clear() {
    log.events.clear();
    mode->actorMessages.clear();
  }

  KnownIdsEffectMgr manager{log};
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kFxOwnId};
};

TEST_F(ActorEffectsTest, NumberedEffectGoesToTheManagerOrBecomesASkillEffectObject) {
  StartOnGrid();
  Player().serverId = kFxOwnId;
  CGameActor* other = Stand(kFxOtherId, 7);
  ASSERT_NE(other, nullptr);
  manager.known = {500};
  struct Case {
    const char* what;
    std::uint32_t actor;
    std::int64_t effect;
    int flagA;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"flag A turns 90 into 1162", kFxOtherId, 90, 1, {"effect 1162"}},
      {"flag A turns 92 into 1163", kFxOtherId, 92, 1, {"effect 1163"}},
      {"flag A turns 95 into 1161", kFxOtherId, 95, 1, {"effect 1161"}},
      {"without flag A 90 stays", kFxOtherId, 90, 0, {"effect 90"}},
      {"the manager runs its own ids", kFxOtherId, 500, 0, {"manager 500 3000"}},
      {"the player for the own id", static_cast<std::uint32_t>(kFxOwnId), 91, 0, {"effect 91"}},
      {"an id past 60000 starts nothing", kFxOtherId, 60001, 0, {}},
      {"the highest 32-bit id starts nothing", kFxOtherId, 0xFFFFFFFFll, 0, {}},
      {"an unknown actor", 9999, 90, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.m_mapFlags[0] = c.flagA;
    Clear();
    FeedAndPass(Effect(c.actor, c.effect));
    EXPECT_EQ(log.events, c.events);
  }
  // 1021: the smoke emitter (30 particles, 1,250 frames) before the effect itself.
  g_clientState.m_mapFlags[0] = 0;
  Clear();
  FeedAndPass(Effect(kFxOtherId, 1021));
  EXPECT_EQ(log.events, (std::vector<std::string>{"emitter 30 1250", "effect 1021"}));
}

TEST_F(ActorEffectsTest, LevelEffectRaisesAHomunculusLevel) {
  StartOnGrid();
  CGameActor* homun = Stand(kFxOtherId, 6001);
  CGameActor* pc = Stand(kFxSecondId, 7);
  ASSERT_NE(homun, nullptr);
  ASSERT_NE(pc, nullptr);
  homun->m_level = 10;
  pc->m_level = 10;
  FeedAndPass(Effect(kFxOtherId, 568));
  FeedAndPass(Effect(kFxSecondId, 568));
  EXPECT_EQ(homun->m_level, 11);
  EXPECT_EQ(pc->m_level, 10) << "only a homunculus levels up";
  // Under flag A the level still follows the packet's id.
  homun->m_level = INT16_MAX;
  FeedAndPass(Effect(kFxOtherId, 568));
  EXPECT_EQ(homun->m_level, INT16_MAX) << "the level never wraps";
}

TEST_F(ActorEffectsTest, EffectByTypeOnlyForListedActors) {
  StartOnGrid();
  Player().serverId = kFxOwnId;
  Stand(kFxOtherId, 7);
  const std::pair<int, const char*> cases[] = {
      {0, "effect 371"}, {3, "effect 154"}, {9, "effect 582"}, {10, nullptr}, {4, nullptr}};
  for (const auto& [type, event] : cases) {
    SCOPED_TRACE(type);
    Clear();
    FeedAndPass(Pkt(0x019B, 10, {{2, {4, kFxOtherId}}, {6, {4, type}}}));
    EXPECT_EQ(log.events, event ? std::vector<std::string>{event} : std::vector<std::string>{});
  }
  EXPECT_EQ(g_gameGlobals.EffectType4Flag, 1);
  Clear();
  FeedAndPass(Pkt(0x019B, 10, {{2, {4, kFxOwnId}}, {6, {4, 0}}}));
  EXPECT_TRUE(log.events.empty()) << "the player is never in the actor list";

  // 0x01EA: effect 347 while effects are shown, never for id 0.
  Clear();
  FeedAndPass(Pkt(0x01EA, 6, {{2, {4, kFxOtherId}}}));
  FeedAndPass(Pkt(0x01EA, 6, {{2, {4, 0}}}));
  g_clientState.isEffectOn = 0;
  FeedAndPass(Pkt(0x01EA, 6, {{2, {4, kFxOtherId}}}));
  EXPECT_EQ(log.events, std::vector<std::string>{"effect 347"});
}

TEST_F(ActorEffectsTest, SpheresKeepOneEffectAndFollowTheJob) {
  StartOnGrid();
  CGameActor* actor = Stand(kFxOtherId, 7);
  ASSERT_NE(actor, nullptr);
  // 0x01E1 starts the sphere once; a running one is left as it is.
  FeedAndPass(Sphere(0x01E1, kFxOtherId, 2));
  Clear();
  FeedAndPass(Sphere(0x01E1, kFxOtherId, 3));
  EXPECT_TRUE(log.events.empty());
  EXPECT_TRUE(Stopped(actor).empty());
  // 0x01D0 restarts it with the new count.
  FeedAndPass(Sphere(0x01D0, kFxOtherId, 3));
  EXPECT_EQ(Stopped(actor), std::vector<std::int64_t>{228});
  EXPECT_EQ(log.events, (std::vector<std::string>{"effect 228", "effect 228 msg 14 1"}));
  EXPECT_TRUE(actor->HasEffect(228));

  // 0x0440 state 2: nothing on a shown actor, only the removal on a hidden one.
  Clear();
  FeedAndPass(Sphere(0x0440, kFxOtherId, 3, 2));
  EXPECT_TRUE(Stopped(actor).empty());
  actor->m_option = 1u << 1;
  FeedAndPass(Sphere(0x0440, kFxOtherId, 3, 2));
  EXPECT_EQ(Stopped(actor), std::vector<std::int64_t>{228});
  EXPECT_TRUE(log.events.empty());
  // A hidden actor's 0x01E1 removes the sphere and starts none.
  Clear();
  FeedAndPass(Sphere(0x01E1, kFxOtherId, 3));
  EXPECT_EQ(Stopped(actor), std::vector<std::int64_t>{228});
  EXPECT_TRUE(log.events.empty());
  actor->m_option = 0;

  // The sphere by job (0x01D0 starts it whatever runs).
  const std::pair<int, const char*> jobs[] = {
      {4038, "effect 504"}, {24, "effect 629"}, {4215, "effect 629"}, {1, "effect 228"}};
  std::uint32_t id = 4000;
  for (const auto& [job, event] : jobs) {
    SCOPED_TRACE(job);
    ASSERT_NE(Stand(++id, job), nullptr);
    Clear();
    FeedAndPass(Sphere(0x01D0, id, 1));
    EXPECT_EQ(log.events, (std::vector<std::string>{event, std::string(event) + " msg 14 1"}));
  }
  // While effects are not shown the sphere packets do nothing.
  g_clientState.isEffectOn = 0;
  Clear();
  FeedAndPass(Sphere(0x01D0, kFxOtherId, 3));
  FeedAndPass(Sphere(0x0440, kFxOtherId, 3, 0));
  EXPECT_TRUE(log.events.empty());
  EXPECT_TRUE(mode->actorMessages.empty());
}

TEST_F(ActorEffectsTest, SphereCountReachesTheEffectAsItsOffset) {
  StartOnGrid();
  struct Case {
    const char* what;
    Bytes packet;
    std::uint32_t actor;
    int job, effect, count;
  };
  const Case cases[] = {
      {"0x01E1", Sphere(0x01E1, 5001, 3), 5001, 7, 228, 3},
      {"0x01D0", Sphere(0x01D0, 5002, 5), 5002, 7, 228, 5},
      {"0x01D0 for job 4038", Sphere(0x01D0, 5003, 2), 5003, 4038, 504, 2},
      {"0x0440 state 0", Sphere(0x0440, 5004, 4, 0), 5004, 7, 228, 4},
      {"0x0440 state 1", Sphere(0x0440, 5005, 1, 1), 5005, 7, 228, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CGameActor* actor = Stand(c.actor, c.job);
    ASSERT_NE(actor, nullptr);
    FeedAndPass(c.packet);
    ISkillEffect* effect = actor->FindEffect(c.effect);
    ASSERT_NE(effect, nullptr);
    const auto* object = dynamic_cast<CSkillEffectObject*>(effect->Object());
    ASSERT_NE(object, nullptr);
    // The count is the x of the offset; the effect keeps the duration it was launched with.
    EXPECT_EQ(object->Offset().x, static_cast<float>(c.count));
    EXPECT_EQ(object->GetDuration(), manager.duration);
  }
}

TEST_F(ActorEffectsTest, GreyedPairIsHeldAndColouredThenReleased) {
  StartOnGrid();
  CGameActor* first = Stand(kFxOtherId, 7);
  CGameActor* second = Stand(kFxSecondId, 7);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const auto grey = [](std::uint32_t a, std::uint32_t b, int on) {
    return Pkt(0x01D1, 14, {{2, {4, a}}, {6, {4, b}}, {10, {4, on}}});
  };
  const auto rgb = [](const CGameActor* a) { return a->m_color & 0xFFFFFFu; };
  // Only when both exist.
  FeedAndPass(grey(kFxOtherId, 9999, 1));
  EXPECT_EQ(first->m_isHeld, 0);
  EXPECT_EQ(rgb(first), 0xFFFFFFu);
  FeedAndPass(grey(kFxOtherId, kFxSecondId, 1));
  EXPECT_EQ(first->m_isHeld, 1);
  EXPECT_EQ(first->m_isGreyed, 0);
  EXPECT_EQ(first->m_fixedMotion.action, 96);
  EXPECT_EQ(second->m_isHeld, 1);
  EXPECT_EQ(second->m_isGreyed, 1);
  EXPECT_EQ(rgb(first), 0x404040u);
  EXPECT_EQ(rgb(second), 0x404040u);
  FeedAndPass(grey(kFxOtherId, kFxSecondId, 0));
  EXPECT_EQ(first->m_isHeld, 0);
  EXPECT_EQ(second->m_isHeld, 0);
  EXPECT_EQ(second->m_isGreyed, 0);
  EXPECT_EQ(rgb(first), 0xFFFFFFu);
  EXPECT_EQ(rgb(second), 0xFFFFFFu);
}

TEST_F(ActorEffectsTest, RankingNumberForThePlayerAndOthers) {
  StartOnGrid();
  Player().serverId = kFxOwnId;
  g_clientState.SetCharName("Ria");
  CGameActor* other = Stand(kFxOtherId, 7);
  ASSERT_NE(other, nullptr);
  const auto rank = [](std::uint32_t id, int r) {
    return Pkt(0x019A, 14, {{2, {4, id}}, {6, {4, r}}, {10, {4, 77}}});
  };
  // Without map flag C or world flag W1 nothing.
  Clear();
  FeedAndPass(rank(kFxOtherId, 3));
  EXPECT_TRUE(mode->actorMessages.empty());
  g_clientState.m_mapFlags[2] = 1;

  g_gameGlobals.PlayerRank = 12;
  struct Case {
    int rank;
    const char* line;  // nullptr: none
    bool sound;
    bool numberShown;
  };
  const Case cases[] = {
      {7, "chat Ria in at 7 FFFF", true, true},
      {3, nullptr, true, true},
      {3, nullptr, false, true},
      {11, "chat Ria out at 11 FFFF", true, false},
      {1, "chat Ria in at 1 FFFF", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Clear();
    sound.waves.clear();
    FeedAndPass(rank(kFxOwnId, c.rank));
    const auto chat = log.With("chat ");
    if (c.line)
      EXPECT_EQ(chat, std::vector<std::string>{c.line});
    else
      EXPECT_TRUE(chat.empty());
    EXPECT_EQ(sound.waves,
              c.sound ? std::vector<std::string>{"effect\\number_change.wav"} : std::vector<std::string>{});
    const auto shown = mode->ActorMessages(114);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].a1, 77);
    EXPECT_EQ(shown[0].a2, c.rank);
    EXPECT_EQ(log.Has("effect 159 msg 44 " + std::to_string(c.rank)), c.numberShown);
  }
  // Rank 1 was taken now; rank 1 again keeps the time, any other rank clears it.
  const std::uint32_t taken = g_gameGlobals.RankOneTime;
  EXPECT_NE(taken, 0u);
  clock.Advance(5000);
  FeedAndPass(rank(kFxOwnId, 1));
  EXPECT_EQ(g_gameGlobals.RankOneTime, taken);
  FeedAndPass(rank(kFxOwnId, 2));
  EXPECT_EQ(g_gameGlobals.RankOneTime, 0u);

  // Another actor: hidden ones are skipped.
  Clear();
  FeedAndPass(rank(kFxOtherId, 4));
  ASSERT_EQ(mode->ActorMessages(114).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(114)[0].actor, other);
  EXPECT_TRUE(log.With("chat ").empty());
  other->m_option = 1u << 2;
  Clear();
  FeedAndPass(rank(kFxOtherId, 4));
  EXPECT_TRUE(mode->actorMessages.empty());
}

TEST_F(ActorEffectsTest, SphereKindPairReachesTheActor) {
  // Other ids are found through the client state's world link.
  struct ScopedLink {
    ScopedLink() { SetStateWorldLink(&link); }
    ~ScopedLink() { SetStateWorldLink(nullptr); }
    CWorldStateLink link;
  } worldLink;
  StartOnGrid();
  CGameActor* actor = Stand(kFxOtherId, 7);
  ASSERT_NE(actor, nullptr);
  FeedAndPass(Pkt(0x08CF, 10, {{2, {4, kFxOtherId}}, {6, {2, 2}}, {8, {2, 3}}}));
  EXPECT_EQ(actor->m_orbKind, 2);
  EXPECT_EQ(actor->m_orbCount, 3);
  EXPECT_TRUE(actor->HasEffect(738));
  // While effects are not shown nothing changes.
  g_clientState.isEffectOn = 0;
  FeedAndPass(Pkt(0x08CF, 10, {{2, {4, kFxOtherId}}, {6, {2, 1}}, {8, {2, 1}}}));
  EXPECT_EQ(actor->m_orbKind, 2);
}

}  // namespace

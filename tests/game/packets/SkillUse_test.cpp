// The skill use packets through the game mode's connection: the shout, pose and turn of 0x011A before
// its result is read, the rows of the skill table (numbers, heals, stops, rings, sounds at the target,
// rows that need an actor), and the damage packets' records, announcements and the dropped 0x01DE.
#include <string>
#include <vector>

#include "actor/Pc.h"
#include "core/WindowIds.h"
#include "core/WindowMgrLink.h"
#include "game/packets/ActorPacketsTest.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "support/ScopedValue.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"

namespace {

constexpr std::int32_t kUseOwnId = 2000001;
constexpr std::uint32_t kUsePc = 3000, kUsePc2 = 3001, kUseMonster = 5000;

// The effect manager's effects by owner id, logged ("manager <owner> <id>").
class UseManagerEffects : public GameRecordingEffectMgr {
 public:
  using GameRecordingEffectMgr::GameRecordingEffectMgr;
  IStateEffect* LaunchEffectFor(int ownerId, int effectId, const Vector3&, IStateEffectActor*, int,
                                bool) override {
    launched.push_back("manager " + std::to_string(ownerId) + " " + std::to_string(effectId));
    return nullptr;
  }
  std::vector<std::string> launched;
};

// Every wave with its offset from the listener.
struct UseWaves : RecordingSoundMgr {
  bool PlayWave(const char* name, float dx, float dy, float dz, int far, int near, float volume) override {
    offsets.push_back({dx, dz});
    return RecordingSoundMgr::PlayWave(name, dx, dy, dz, far, near, volume);
  }
  std::vector<std::pair<float, float>> offsets;
};

class SkillUseTest : public ActorPacketsTest {
 protected:
  SkillUseTest() {
    for (int id : {kHomunInfoWnd, kHomunSkillListWnd}) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
      RegisterWindowClass(id, c);
    }
  }
  ~SkillUseTest() override {
    Stop();
    for (int id : {kHomunInfoWnd, kHomunSkillListWnd}) UnregisterWindowClass(id);
  }
  void Start() {
    StartOnGrid();
    Player().serverId = kUseOwnId;
    g_clientState.m_jobDisplayNames.assign(1100, "");
    g_clientState.m_jobDisplayNames[1002] = "poring";
  }
  void Used(int skill, int level, std::uint32_t target, std::uint32_t source, int result = 1) {
    Bytes p = Make(0x011A, 15, false);
    Put(p, 2, 2, skill);
    Put(p, 4, 2, level);
    Put(p, 6, 4, target);
    Put(p, 10, 4, source);
    Put(p, 14, 1, result);
    FeedAndPass(p);
  }
  // Clears the logs before the next packet.
  void Clear() {
    log.events.clear();
    mode->actorMessages.clear();
    mode->modeMessages.clear();
    sound.waves.clear();
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : log.events) n += e == event;
    return n;
  }
  bool Shouted(int skill) const {
    for (const std::string& m : mode->modeMessages)
      if (m == "86 " + std::to_string(skill)) return true;
    return false;
  }
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kUseOwnId};
};

TEST_F(SkillUseTest, AFailedUseStillShoutsPosesAndTurnsButStartsNothing) {
  Start();
  CGameActor* source = StandPc(kUsePc, 20, 20);
  CGameActor* target = StandMonster(kUseMonster, 25, 20);
  ASSERT_TRUE(source && target);
  source->m_angle = 0.0f;
  Clear();
  Used(6, 3, kUseMonster, kUsePc, 0);
  EXPECT_TRUE(Shouted(6));
  EXPECT_EQ(source->m_state, 7);  // the begin pose of a skill without its own
  EXPECT_FLOAT_EQ(source->m_angle,
                  AngleBetweenPoints(source->m_pos.x, source->m_pos.z, target->m_pos.x, target->m_pos.z));
  EXPECT_EQ(Count("effect 67"), 0);
  EXPECT_EQ(target->FindEffect(67), nullptr);
  // The same use with its result starts the row's effect on the target.
  Clear();
  Used(6, 3, kUseMonster, kUsePc, 1);
  EXPECT_NE(target->FindEffect(67), nullptr);
  EXPECT_EQ(source->FindEffect(67), nullptr);
}

TEST_F(SkillUseTest, NumbersAndHealsShowTheirAmounts) {
  Start();
  StandPc(kUsePc, 20, 20);
  CGameActor* target = StandMonster(kUseMonster, 22, 20);
  UseManagerEffects manager(log);
  struct Case {
    int skill, level;
    std::int64_t shown;
    std::uint32_t colour;
    int effect;  // on the target; -1: the manager's 325
  };
  const Case cases[] = {
      {9, 0, 1, 0xFF0000FF, -2},         {9, 25, 25, 0xFF0000FF, -2},       {28, 4000, 4000, 0xFF00FF00, -1},
      {28, 3999, 3999, 0xFF00FF00, 313}, {28, 2000, 2000, 0xFF00FF00, 313}, {28, 1999, 1999, 0xFF00FF00, 312},
      {28, 200, 200, 0xFF00FF00, 312},   {8001, 199, 199, 0xFF00FF00, 7},   {335, 25, 25, 0xFF0000FF, 253},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " " << c.level);
    Clear();
    manager.launched.clear();
    target->StopAllEffects();
    Used(c.skill, c.level, kUseMonster, kUsePc);
    const auto numbers = mode->ActorMessages(88);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].actor, target);
    EXPECT_EQ(numbers[0].a1, c.shown);
    EXPECT_EQ(static_cast<std::uint32_t>(numbers[0].a2), c.colour);
    EXPECT_EQ(numbers[0].a3, 114);
    if (c.effect == -1) {
      EXPECT_EQ(manager.launched, std::vector<std::string>{"manager 5000 325"});
      EXPECT_TRUE(target->Effects().empty());
    } else if (c.effect >= 0) {
      EXPECT_TRUE(manager.launched.empty());
      ASSERT_EQ(target->Effects().size(), 1u);
      EXPECT_EQ(target->Effects().front()->EffectId(), c.effect);
    }
  }
  // The player's heal names the target in a chat line.
  Clear();
  Used(211, 50, kUseMonster, kUseOwnId);
  EXPECT_EQ(log.With("chat").size(), 1u);
  Clear();
  Used(211, 50, kUseMonster, kUsePc);
  EXPECT_TRUE(log.With("chat").empty());
  // A heal on nobody shows nothing.
  Clear();
  Used(28, 500, 9999, kUsePc);
  EXPECT_TRUE(mode->ActorMessages(88).empty());
}

TEST_F(SkillUseTest, TheHomunculusWindowsCloseOnlyForThePlayersOwnUse) {
  Start();
  StandPc(kUsePc, 22, 20);
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  for (int result : {0, 1}) {
    SCOPED_TRACE(result);
    windows->MakeWindow(kHomunInfoWnd);
    windows->MakeWindow(kHomunSkillListWnd);
    g_clientState.m_homunValues.present = 1;
    Used(244, 1, kUsePc, kUsePc, result);  // another player's
    EXPECT_TRUE(WindowMgrLink().IsWindowOpen(kHomunInfoWnd));
    EXPECT_EQ(g_clientState.m_homunValues.present, 1);
    Used(244, 1, kUsePc, kUseOwnId, result);
    EXPECT_FALSE(WindowMgrLink().IsWindowOpen(kHomunInfoWnd));
    EXPECT_FALSE(WindowMgrLink().IsWindowOpen(kHomunSkillListWnd));
    EXPECT_EQ(g_clientState.m_homunValues.present, 0);
  }
}

TEST_F(SkillUseTest, GroundSkillsFaceTheirCellAndRowsNeedTheirActors) {
  Start();
  CGameActor* source = StandPc(kUsePc, 20, 20);
  CGameActor* other = StandPc(kUsePc2, 20, 25);
  CGameActor* monster = StandMonster(kUseMonster, 24, 24);
  // Skill 12: the target field is cell (5, 7).
  Used(12, 1, 5 * 65536 + 7, kUsePc);
  float x = 0.0f, z = 0.0f;
  mode->CellToWorld(5, 7, x, z);
  EXPECT_FLOAT_EQ(source->m_angle, AngleBetweenPoints(source->m_pos.x, source->m_pos.z, x, z));

  // Skill 54 adds 140 only over a player's job.
  Used(54, 1, kUsePc2, kUsePc);
  EXPECT_NE(other->FindEffect(77), nullptr);
  EXPECT_NE(other->FindEffect(140), nullptr);
  Used(54, 1, kUseMonster, kUsePc);
  EXPECT_NE(monster->FindEffect(77), nullptr);
  EXPECT_EQ(monster->FindEffect(140), nullptr);

  // A row whose actor is missing does nothing, a row that needs both needs both.
  Clear();
  Used(6, 1, 9999, kUsePc);
  Used(374, 1, 9999, kUsePc);
  Used(7, 1, kUsePc, 9999);
  EXPECT_TRUE(log.With("effect").empty());
  EXPECT_EQ(source->FindEffect(384), nullptr);

  // 71 only for service type 0.
  Used(71, 1, kUseMonster, kUsePc);
  EXPECT_EQ(monster->FindEffect(136), nullptr);
  {
    ScopedValue<int> korean(ServiceType, 0);
    Used(71, 1, kUseMonster, kUsePc);
  }
  EXPECT_NE(monster->FindEffect(136), nullptr);
}

// Skill 131 on a skill object: the source's companion (the falcon message 101 makes) is sent 29 with
// the object's place; a source without a companion sends nothing.
TEST_F(SkillUseTest, Skill131SendsTheCompanionToTheSkillObject) {
  Start();
  CGameActor* source = StandPc(kUsePc, 20, 20);
  Bytes appear = Make(0x011F, 16, false);
  Put(appear, 2, 4, 901);
  Put(appear, 6, 4, kUsePc);
  Put(appear, 10, 2, 24), Put(appear, 12, 2, 22), Put(appear, 14, 1, 45);
  FeedAndPass(appear);
  auto* object = dynamic_cast<CRenderObject*>(mode->m_world->GetSkillObject(901));
  ASSERT_NE(object, nullptr);
  Clear();
  Used(131, 1, 901, kUsePc);
  EXPECT_TRUE(mode->ActorMessages(29).empty()) << "no companion";
  source->SendMsg(nullptr, 101, 0, 0, 0, 0);
  CGameObject* falcon = source->m_attachedSlots[0];
  ASSERT_NE(falcon, nullptr);
  Clear();
  Used(131, 1, 901, kUsePc);
  const auto flights = mode->ActorMessages(29);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].actor, falcon);
  EXPECT_EQ(flights[0].a1, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&object->m_pos)));
  // Without the skill object the row does nothing.
  Clear();
  Used(131, 1, 902, kUsePc);
  EXPECT_TRUE(mode->ActorMessages(29).empty());
}

TEST_F(SkillUseTest, StopsRingsAndSoundsGoInOrder) {
  Start();
  CGameActor* source = StandPc(kUsePc, 20, 20);
  CGameActor* target = StandMonster(kUseMonster, 24, 20);
  UseWaves waves;

  // 60 stops the running 130 before it starts a new one.
  source->LaunchEffect(130, 0.0f, 0.0f, 0.0f, 0);
  Clear();
  Used(60, 1, kUsePc, kUsePc);
  const auto stops = mode->ActorMessages(109);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].actor, source);
  EXPECT_EQ(stops[0].a1, 130);
  EXPECT_EQ(Count("effect 130"), 1);
  int running = 0;
  for (ISkillEffect* e : source->Effects()) running += e->EffectId() == 130;
  EXPECT_EQ(running, 1);

  // 720: ten 801s placed round the source, then the wave.
  Clear();
  waves.waves.clear();
  Used(720, 1, kUseMonster, kUsePc);
  EXPECT_EQ(Count("effect 801"), 10);
  EXPECT_EQ(Count("effect 801 msg 14 1"), 10);
  EXPECT_EQ(waves.waves, std::vector<std::string>{"jack_frost.wav"});

  // 16: the wave at the target's offset from the player.
  waves.waves.clear();
  waves.offsets.clear();
  Used(16, 1, kUseMonster, kUsePc);
  ASSERT_EQ(waves.waves, std::vector<std::string>{"_stonecurse.wav"});
  EXPECT_FLOAT_EQ(waves.offsets[0].first, target->m_pos.x - Player().m_pos.x);
  EXPECT_FLOAT_EQ(waves.offsets[0].second, target->m_pos.z - Player().m_pos.z);
  EXPECT_NE(target->FindEffect(23), nullptr);

  // A wave-only row needs no actor; a row that needs the source plays nothing without it.
  waves.waves.clear();
  Used(306, 1, 0, 9999);
  Used(692, 1, 0, 9999);
  EXPECT_EQ(waves.waves,
            std::vector<std::string>{"effect\\\xC0\xDA\xC0\xE5\xB0\xA1.wav"});  // "effect\자장가.wav"
}

TEST_F(SkillUseTest, DamageRecordsReachTheSourceAndAnnounceIt) {
  Start();
  CGameActor* pc = StandPc(kUsePc, 20, 20);
  CGameActor* monster = StandMonster(kUseMonster, 24, 20);
  ASSERT_TRUE(pc && monster);
  auto damage = [](int id, int skill, std::uint32_t source, std::uint32_t target) {
    const int length = id == 0x0114 ? 31 : id == 0x0115 ? 35 : 33;
    Bytes p = Make(id, length, false);
    Put(p, 2, 2, skill);
    Put(p, 4, 4, source);
    Put(p, 8, 4, target);
    Put(p, 12, 4, 777);
    Put(p, 16, 4, 300);
    Put(p, 20, 4, 400);
    if (id == 0x0114) {
      Put(p, 24, 2, 55), Put(p, 26, 2, 3), Put(p, 28, 2, 2), Put(p, 30, 1, 8);
    } else if (id == 0x0115) {
      Put(p, 24, 2, 12), Put(p, 26, 2, 14), Put(p, 28, 2, 55), Put(p, 30, 2, 3), Put(p, 32, 2, 2),
          Put(p, 34, 1, 8);
    } else {
      Put(p, 24, 4, 100000), Put(p, 28, 2, 3), Put(p, 30, 2, 2), Put(p, 32, 1, 8);
    }
    return p;
  };
  struct Case {
    int id, cellX, cellY, damage;
  };
  for (const Case& c : {Case{0x0114, -1, -1, 55}, Case{0x0115, 12, 14, 55}, Case{0x01DE, -1, -1, 100000}}) {
    SCOPED_TRACE(c.id);
    Clear();
    FeedAndPass(damage(c.id, 5, kUsePc, kUseMonster));
    const auto hits = mode->ActorMessages(37);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].actor, pc);
    const SkillHitRecord& r = hits[0].skillHit;
    EXPECT_EQ(r.skillId, 5);
    EXPECT_EQ(r.damage, c.damage);
    EXPECT_EQ(r.actionType, 8);
    EXPECT_EQ(r.targetId, static_cast<std::int32_t>(kUseMonster));
    EXPECT_EQ(r.spare, 777);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.hitCount, 2);
    EXPECT_EQ(r.slideX, c.cellX);
    EXPECT_EQ(r.slideY, c.cellY);
    EXPECT_EQ(r.attackMs, 300);
    EXPECT_EQ(r.damageMs, 400);
    EXPECT_TRUE(Shouted(5));
  }

  // 2242 on the player: dropped before anything, also the pose.
  Clear();
  const int stateBefore = monster->m_state;
  FeedAndPass(damage(0x01DE, 2242, kUseMonster, kUseOwnId));
  EXPECT_TRUE(mode->actorMessages.empty());
  EXPECT_EQ(monster->m_state, stateBefore);

  // A monster source plays its skill action (action 5: 5 x 8 - 8, looping).
  const std::string xml =
      "<Monster_Action_Table><poring><_46><action>5</action><loopType>1</loopType></_46></poring>"
      "</Monster_Action_Table>";
  g_clientState.m_monsterSkillXml.Parse(xml.data(), xml.data() + xml.size());
  Clear();
  FeedAndPass(damage(0x0114, 46, kUseMonster, kUsePc));
  EXPECT_FALSE(Shouted(46));
  EXPECT_EQ(monster->m_baseAction, 32);
  EXPECT_EQ(monster->m_motionType, 0);

  // A skill object as the source takes the record and announces nothing.
  Bytes appear = Make(0x011F, 16, false);
  Put(appear, 2, 4, 900);
  Put(appear, 6, 4, kUsePc);
  Put(appear, 10, 2, 21), Put(appear, 12, 2, 21), Put(appear, 14, 1, 45);
  FeedAndPass(appear);
  CGameObject* object = mode->m_world->GetSkillObject(900);
  ASSERT_NE(object, nullptr);
  Clear();
  FeedAndPass(damage(0x0114, 5, 900, kUsePc));
  const auto hits = mode->ActorMessages(37);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].actor, object);
  EXPECT_TRUE(mode->modeMessages.empty());
}

TEST_F(SkillUseTest, EveryRowRunsCleanWithAndWithoutItsActors) {
  Start();
  StandPc(kUsePc, 20, 20);
  StandMonster(kUseMonster, 22, 22);
  // Every skill id with a row, on both actors, on none, and with out-of-range levels.
  for (int skill = 0; skill <= 8300; skill = skill == 2600 ? 8000 : skill + 1) {
    Used(skill, 32767, kUseMonster, kUsePc);
    Used(skill, -32768, 9999, 9998);
  }
  Clear();
  Used(425, 15, kUsePc, kUsePc);  // the clamped level 10 is its second effect
  EXPECT_EQ(log.With("effect"), (std::vector<std::string>{"effect 461", "effect 10"}));
}

}  // namespace

// The casting, skill failure and skill cooldown packets through the game mode's connection: the chat
// lines of the player's and the party members' casts, the cast effect, bar, target mark and ground
// mark, the poses; the failure causes with their texts and the notice option; the skill cooldown list
// with the overlays of the skill's icons, bounded and stamped with the replay clock during playback;
// and the window manager's display mode that keeps the player's own effect from being refreshed.
#include <memory>
#include <string>
#include <vector>

#include "actor/GroundScope.h"
#include "actor/Pc.h"
#include "actor/Player.h"
#include "actor/RenderObject.h"
#include "core/WindowIds.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "support/ScopedValue.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "world/WorldObjectFactory.h"

namespace {

constexpr std::int32_t kCastOwnId = 2000001;
constexpr std::uint32_t kCastPc = 3100, kCastMember = 3200, kCastMonster = 5100;
constexpr std::uint32_t kCastNow = 100000;  // the fixture's clock

// The manager's effects by owner id, logged, for the effect ids it is given.
class CastManagerEffects : public GameRecordingEffectMgr {
 public:
  using GameRecordingEffectMgr::GameRecordingEffectMgr;
  bool HasEffectType(int effectId) override { return effectId == known; }
  IStateEffect* LaunchEffectFor(int ownerId, int effectId, const Vector3&, IStateEffectActor*, int,
                                bool) override {
    launched.push_back(std::to_string(ownerId) + " " + std::to_string(effectId));
    return nullptr;
  }
  int known = -1;
  std::vector<std::string> launched;
};

// Makes a player character as the world's player, so the player has a casting flag.
class CastPcPlayerFactory : public IWorldObjectFactory {
 public:
  CastPcPlayerFactory() { SetWorldObjectFactory(this); }
  ~CastPcPlayerFactory() override { SetWorldObjectFactory(nullptr); }
  CastPcPlayerFactory(const CastPcPlayerFactory&) = delete;
  CastPcPlayerFactory& operator=(const CastPcPlayerFactory&) = delete;
  std::unique_ptr<CGameObject> CreatePlayer(CWorld&) override { return std::make_unique<CPc>(); }
  std::unique_ptr<CGameObject> CreateEffectMaker() override { return nullptr; }
  std::unique_ptr<CGameObject> CreateSoundMaker() override { return nullptr; }
};

class CastingTest : public ActorPacketsTest {
 protected:
  CastingTest() {
    WindowClass recorder;
    recorder.make = [this](int, int) { return new RecordingChatLines(lines); };
    RegisterWindowClass(kNewChatWnd, recorder);
    CGameMode::s_skillCooldowns.clear();
  }
  ~CastingTest() override {
    UnregisterWindowClass(kNewChatWnd);
    CGameMode::s_skillCooldowns.clear();
  }
  void Begin() {
    LoadLoopTexts({{1604, "someone"},
                   {1612, "[%s] "},
                   {1624, "on %s: "},
                   {1625, "casts %s"},
                   {1460, "%s failed"},
                   {1536, "needs %s x%d"},
                   {1304, "M1304"},
                   {2000, "100%d done"}});
    StartOnGrid();
    Player().serverId = kCastOwnId;
    pc = StandPc(kCastPc, 22, 20);
    member = StandPc(kCastMember, 18, 20);
    monster = StandMonster(kCastMonster, 25, 20);
    ASSERT_TRUE(pc && member && monster);
    mode->m_actorNames[kCastPc] = "Pia";
    mode->m_actorNames[kCastMember] = "Mel";
    PartyMemberInfo info;
    info.valid = 1;
    info.accountId = static_cast<std::int32_t>(kCastMember);
    info.name = "Mel";
    g_clientState.AddOrUpdatePartyMember(info);
    UIWindowMgr::GetInstance()->MakeWindow(kNewChatWnd);
    Clear();
  }
  void Clear() {
    lines.clear();
    log.events.clear();
    mode->actorMessages.clear();
    mode->modeMessages.clear();
    sound.waves.clear();
  }
  // 0x013E, or 0x07FB with its last byte.
  static Bytes Cast(std::uint32_t source, std::uint32_t target, int skill, std::uint32_t ms, int x = 0,
                    int y = 0, int flagged = -1) {
    Bytes p = flagged < 0 ? Make(0x013E, 24, false) : Make(0x07FB, 25, false);
    Put(p, 2, 4, source);
    Put(p, 6, 4, target);
    Put(p, 10, 2, x);
    Put(p, 12, 2, y);
    Put(p, 14, 2, skill);
    Put(p, 20, 4, ms);
    if (flagged >= 0) Put(p, 24, 1, flagged);
    return p;
  }
  static Bytes Failed(int skill, std::uint32_t detail, int result, int cause) {
    Bytes p = Make(0x0110, 10, false);
    Put(p, 2, 2, skill);
    Put(p, 4, 4, detail);
    Put(p, 8, 1, result);
    Put(p, 9, 1, cause);
    return p;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const SeenChatLine& l : lines) texts.push_back(l.text);
    return texts;
  }
  // The messages of an id as "<a1> <a2>", to one actor.
  std::vector<std::string> MessagesTo(CGameObject* actor, int message) const {
    std::vector<std::string> found;
    for (const LoggedActorMsg& m : mode->ActorMessages(message))
      if (m.actor == actor) found.push_back(std::to_string(m.a1) + " " + std::to_string(m.a2));
    return found;
  }
  bool Shouted() const {
    for (const std::string& m : mode->modeMessages)
      if (m.rfind("86 ", 0) == 0) return true;
    return false;
  }

  std::vector<SeenChatLine> lines;
  CGameActor* pc = nullptr;
  CGameActor* member = nullptr;
  CGameActor* monster = nullptr;
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kCastOwnId};
};

TEST_F(CastingTest, CastsOfThePlayerAndThePartyShowALine) {
  Begin();
  struct Case {
    const char* name;
    Bytes packet;
    std::vector<std::string> texts;
    int kind;
    std::size_t bars;  // actor messages 82
  };
  const Case cases[] = {
      {"own cast without time: the line alone", Cast(kCastOwnId, kCastPc, 28, 0), {"on Pia: casts "}, 15, 0},
      {"own cast on the ground", Cast(kCastOwnId, 0, 28, 0, 21, 21), {"casts "}, 15, 0},
      {"flagged with byte 24: no line, the rest", Cast(kCastOwnId, kCastPc, 28, 800, 0, 0, 1), {}, 0, 1},
      {"flagged without byte 24", Cast(kCastOwnId, kCastPc, 28, 0, 0, 0, 0), {"on Pia: casts "}, 15, 0},
      {"a player outside the party", Cast(kCastPc, kCastMonster, 28, 800), {}, 0, 1},
      {"a party member", Cast(kCastMember, kCastPc, 28, 0), {"[Mel] on Pia: casts "}, 16, 0},
      {"a party member on someone unnamed",
       Cast(kCastMember, kCastMonster, 28, 0),
       {"[Mel] on someone: casts "},
       16,
       0},
      {"an absent source: nothing", Cast(999, kCastPc, 28, 800), {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    FeedAndPass(c.packet);
    std::vector<std::string> texts = Texts();
    // The skill's name comes from the skill tables, which these tests leave empty.
    for (std::string& t : texts) t = t.substr(0, t.rfind("casts ") + 6);
    EXPECT_EQ(texts, c.texts);
    if (!lines.empty()) {
      EXPECT_EQ(lines.back().colour, 0xFFFFu);
      EXPECT_EQ(lines.back().kind, c.kind);
    }
    EXPECT_EQ(mode->ActorMessages(82).size(), c.bars);
    if (c.bars == 0) {
      EXPECT_FALSE(Shouted());
    }
  }
  // A member who is not present shows no line.
  PartyMemberInfo away;
  away.valid = 1;
  away.accountId = static_cast<std::int32_t>(kCastMember);
  away.name = "Mel";
  away.state = 1;
  g_clientState.AddOrUpdatePartyMember(away);
  Clear();
  FeedAndPass(Cast(kCastMember, kCastPc, 28, 0));
  EXPECT_TRUE(lines.empty());
}

TEST_F(CastingTest, ACastPosesItsSourceAndMarksItsTarget) {
  Begin();
  // The cast effect as the actor's own, the bar, the shout and the target's mark.
  int castEffect = 0, motion = 0;
  g_clientState.GetSkillCastEffect(28, castEffect, motion, 0);
  FeedAndPass(Cast(kCastPc, kCastMonster, 28, 1600));
  EXPECT_EQ(MessagesTo(pc, 85), std::vector<std::string>{std::to_string(castEffect) + " 100"});
  EXPECT_EQ(MessagesTo(pc, 82), std::vector<std::string>{"1600 0"});
  EXPECT_EQ(MessagesTo(pc, 81), std::vector<std::string>{std::to_string(kCastMonster) + " 0"});
  EXPECT_EQ(MessagesTo(monster, 86), std::vector<std::string>{"60 100"});
  EXPECT_TRUE(Shouted());
  EXPECT_EQ(pc->m_isCasting, 0);
  // The manager launches a cast effect it has the type of, in place of the actor's own.
  {
    CastManagerEffects manager(log);
    manager.known = castEffect;
    Clear();
    FeedAndPass(Cast(kCastPc, kCastMonster, 28, 1600));
    EXPECT_EQ(manager.launched,
              std::vector<std::string>{std::to_string(kCastPc) + " " + std::to_string(castEffect)});
    EXPECT_TRUE(MessagesTo(pc, 85).empty());
    EXPECT_EQ(MessagesTo(pc, 82).size(), 1u);
  }
  // 57 and 62 only set the casting flag and the end time.
  for (int skill : {57, 62}) {
    SCOPED_TRACE(skill);
    Clear();
    pc->m_isCasting = 0;
    FeedAndPass(Cast(kCastPc, kCastMonster, skill, 700));
    EXPECT_EQ(pc->m_isCasting, 1);
    EXPECT_EQ(pc->m_castEndTime, kCastNow + 700);
    EXPECT_TRUE(mode->ActorMessages(82).empty());
    EXPECT_TRUE(mode->ActorMessages(85).empty());
    EXPECT_FALSE(Shouted());
    EXPECT_EQ(MessagesTo(monster, 86).size(), 1u);
  }
  // 2217: four effect values to the source, in their order.
  Clear();
  FeedAndPass(Cast(kCastPc, kCastMonster, 2217, 800));
  std::vector<std::int64_t> values;
  for (const LoggedActorMsg& m : mode->ActorMessages(143)) values.push_back(m.a1);
  EXPECT_EQ(values, (std::vector<std::int64_t>{735, 737, 736, 738}));
  // A cast on itself marks nothing.
  Clear();
  FeedAndPass(Cast(kCastPc, kCastPc, 28, 800));
  EXPECT_TRUE(mode->ActorMessages(86).empty());
  EXPECT_TRUE(mode->ActorMessages(81).empty());
}

TEST_F(CastingTest, AGroundCastPlacesAGroundMarkUntilTheCastEnds) {
  Begin();
  FeedAndPass(Cast(kCastPc, 0, 21, 2000, 30, 12));
  std::vector<CGroundScope*> scopes;
  for (const auto& object : mode->m_world->Objects())
    if (auto* scope = dynamic_cast<CGroundScope*>(object.get())) scopes.push_back(scope);
  ASSERT_EQ(scopes.size(), 1u);
  EXPECT_EQ(scopes[0]->m_value, static_cast<std::int32_t>(kCastPc));
  EXPECT_EQ(scopes[0]->m_cellX, 30);
  EXPECT_EQ(scopes[0]->m_cellY, 12);
  EXPECT_EQ(scopes[0]->m_endTime, kCastNow + 2000);
  EXPECT_EQ(scopes[0]->m_skillId, 21);
  EXPECT_TRUE(mode->ActorMessages(86).empty());
  // The source faces the cell.
  float x = 0.0f, z = 0.0f;
  mode->CellToWorld(30, 12, x, z);
  EXPECT_FLOAT_EQ(pc->m_angle, AngleBetweenPoints(pc->m_pos.x, pc->m_pos.z, x, z));
  // The cell's x is a signed field and its y an unsigned one.
  FeedAndPass(Cast(kCastPc, 0, 21, 2000, 0xFFFF, 0xFFFF));
  CGroundScope* last = nullptr;
  for (const auto& object : mode->m_world->Objects())
    if (auto* scope = dynamic_cast<CGroundScope*>(object.get())) last = scope;
  ASSERT_NE(last, scopes[0]);
  EXPECT_EQ(last->m_cellX, -1);
  EXPECT_EQ(last->m_cellY, 65535);
}

TEST_F(CastingTest, SomeSkillsHoldAFixedPose) {
  Begin();
  struct Case {
    int skill;
    std::uint32_t timed, endTime;
  };
  const Case cases[] = {{401, 0, 0}, {261, 0, 0}, {1015, 0, 0}, {268, 1, kCastNow + 1500 + 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    pc->m_fixedMotion = FixedMotion{};
    FeedAndPass(Cast(kCastPc, kCastMonster, c.skill, 1500));
    EXPECT_EQ(pc->m_fixedMotion.holdActive, 1u);
    EXPECT_EQ(pc->m_fixedMotion.action, 96);
    EXPECT_EQ(pc->m_fixedMotion.timed, c.timed);
    EXPECT_EQ(pc->m_fixedMotion.endTime, c.endTime);
  }
  // Other skills keep the pose they had.
  pc->m_fixedMotion = FixedMotion{};
  FeedAndPass(Cast(kCastPc, kCastMonster, 28, 1500));
  EXPECT_EQ(pc->m_fixedMotion.holdActive, 0u);
}

// A monster's cast of 193 plays its skill action at the motion speed cast time / 300; without an action
// for the skill its speed stays.
TEST_F(CastingTest, AMonstersCastOf193SetsItsMotionSpeed) {
  Begin();
  g_clientState.m_jobDisplayNames.assign(1100, "");
  g_clientState.m_jobDisplayNames[1002] = "poring";
  const std::string xml =
      "<Monster_Action_Table><poring><_193><action>5</action><loopType>1</loopType></_193></poring>"
      "</Monster_Action_Table>";
  g_clientState.m_monsterSkillXml.Parse(xml.data(), xml.data() + xml.size());
  monster->m_frameDelay = 1.0f;
  FeedAndPass(Cast(kCastMonster, kCastPc, 194, 1500));
  EXPECT_FLOAT_EQ(monster->m_frameDelay, 1.0f) << "no action for 194";
  FeedAndPass(Cast(kCastMonster, kCastPc, 193, 1500));
  EXPECT_EQ(monster->m_baseAction, 32);
  EXPECT_FLOAT_EQ(monster->m_frameDelay, 5.0f);
  const std::string none = "<Monster_Action_Table></Monster_Action_Table>";
  g_clientState.m_monsterSkillXml.Parse(none.data(), none.data() + none.size());
}

TEST_F(CastingTest, FailuresShowTheTextOfTheirCause) {
  Begin();
  struct Case {
    const char* name;
    int skill;
    std::uint32_t detail;
    int result, cause;
    bool option;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"basic skill, detail 7: two lines", 1, 7, 0, 0, true, {"M383", "M1304"}},
      {"basic skill, detail 8", 1, 8, 0, 0, true, {"M1304"}},
      {"basic skill, detail 9: none", 1, 9, 0, 0, true, {}},
      {"skill 27", 27, 0, 0, 0, false, {"M214"}},
      {"another skill with the option", 5, 0, 0, 0, true, {"M204"}},
      {"another skill without the option", 5, 0, 0, 0, false, {}},
      {"cause 4 without the option", 5, 0, 0, 4, false, {}},
      {"a result other than 0", 5, 0, 1, 3, true, {}},
      {"a plain row", 5, 0, 0, 24, false, {"M1425"}},
      {"cause 71: item name and count", 5, 3u | 501u << 16, 0, 71, false, {"needs  x3"}},
      {"cause 78 by detail", 5, 14, 0, 78, false, {"M1692"}},
      {"cause 78 other detail", 5, 15, 0, 78, false, {}},
      {"cause 85 without value", 5, 0, 0, 85, false, {"M2552"}},
      {"cause 86 names a text with a conversion", 5, 2000, 0, 86, false, {"100%d done"}},
      {"cause 86 past the table", 5, 90000, 0, 86, false, {}},
      {"cause 86 negative", 5, 0xFFFFFFFF, 0, 86, false, {}},
      {"a cause without a row", 5, 0, 0, 99, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    ScopedValue<std::int32_t> option(g_clientState.m_isSkillFailMsg, c.option ? 1 : 0);
    FeedAndPass(Failed(c.skill, c.detail, c.result, c.cause));
    std::vector<std::string> texts = Texts();
    // The item name comes from the item tables, which these tests leave empty.
    for (std::string& t : texts)
      if (t.rfind("needs ", 0) == 0) t = "needs  " + t.substr(t.rfind(" x") + 1);
    EXPECT_EQ(texts, c.texts);
    for (const SeenChatLine& l : lines) {
      EXPECT_EQ(l.colour, 0xFFu);
      EXPECT_EQ(l.kind, 10);
    }
  }
  // Detail 1 of the basic skill also ends a pending emotion.
  mode->m_emotionPending = 1;
  FeedAndPass(Failed(1, 1, 0, 0));
  EXPECT_EQ(mode->m_emotionPending, 0);
  // Cause 10 of 2217 tells the player four values before its optional text.
  Clear();
  FeedAndPass(Failed(2217, 0, 0, 10));
  std::vector<std::int64_t> values;
  for (const LoggedActorMsg& m : mode->ActorMessages(143)) values.push_back(m.a1);
  EXPECT_EQ(values, (std::vector<std::int64_t>{735, 736, 737, 738}));
}

TEST_F(CastingTest, AnyFailureEndsThePlayersCast) {
  CastPcPlayerFactory pcPlayer;
  LoadLoopTexts();
  StartLoop();
  mode->m_world->CreatePlayer();
  auto* player = dynamic_cast<CGameActor*>(mode->m_world->player);
  ASSERT_NE(player, nullptr);
  for (int result : {0, 1}) {
    player->m_isCasting = 1;
    FeedAndPass(Failed(5, 0, result, 3));
    EXPECT_EQ(player->m_isCasting, 0);
  }
}

TEST_F(CastingTest, CooldownsKeepOneEntryWithTheOverlaysOfTheSkillsIcons) {
  Begin();
  g_clientState.m_shortCutIcons = {{40, 10, 20, 32}, {41, 50, 20, 32}, {40, 90, 20, 24}};
  g_clientState.m_quikSlotIcons = {{40, 300, 400, 28}, {42, 340, 400, 28}};
  auto delay = [](int skill, std::uint32_t ms) {
    Bytes p = Make(0x043D, 8, false);
    Put(p, 2, 2, skill);
    Put(p, 4, 4, ms);
    return p;
  };
  auto progress = [](int skill, std::uint32_t remaining, std::uint32_t total) {
    Bytes p = Make(0x0A3A, 12, false);
    Put(p, 2, 2, skill);
    Put(p, 4, 4, remaining);
    Put(p, 8, 4, total);
    return p;
  };
  // 0x043D: one entry with two shortcut and one quick-slot overlay; a second for the skill adds nothing.
  FeedAndPass(delay(40, 5000));
  FeedAndPass(delay(40, 9000));
  ASSERT_EQ(CGameMode::s_skillCooldowns.size(), 1u);
  const CGameMode::SkillCooldown& first = CGameMode::s_skillCooldowns[0];
  EXPECT_EQ(first.endTime, kCastNow + 5000);
  EXPECT_EQ(first.totalTime, 5000u);
  ASSERT_EQ(first.shortCutOverlays.size(), 2u);
  ASSERT_EQ(first.quikSlotOverlays.size(), 1u);
  EXPECT_EQ(first.shortCutOverlays[1].x, 90);
  EXPECT_EQ(first.shortCutOverlays[1].size, 24);
  EXPECT_EQ(first.quikSlotOverlays[0].y, 400);
  EXPECT_EQ(first.quikSlotOverlays[0].elapsed, 0u);
  EXPECT_EQ(first.quikSlotOverlays[0].startTime, kCastNow);
  // 0x0A3A: the overlays carry total - remaining; more remaining than total counts as none elapsed.
  FeedAndPass(progress(41, 3000, 10000));
  FeedAndPass(progress(42, 7000, 5000));
  ASSERT_EQ(CGameMode::s_skillCooldowns.size(), 3u);
  EXPECT_EQ(CGameMode::s_skillCooldowns[1].endTime, kCastNow + 3000);
  EXPECT_EQ(CGameMode::s_skillCooldowns[1].totalTime, 10000u);
  ASSERT_EQ(CGameMode::s_skillCooldowns[1].shortCutOverlays.size(), 1u);
  EXPECT_EQ(CGameMode::s_skillCooldowns[1].shortCutOverlays[0].elapsed, 7000u);
  ASSERT_EQ(CGameMode::s_skillCooldowns[2].quikSlotOverlays.size(), 1u);
  EXPECT_EQ(CGameMode::s_skillCooldowns[2].quikSlotOverlays[0].elapsed, 0u);
  // 0x043E appends every record, also for listed skills, without overlays; a cut record is not read.
  Bytes list = Make(0x043E, 4 + 6 * 2 + 3, true);
  Put(list, 4, 2, 40);
  Put(list, 6, 4, 100);
  Put(list, 10, 2, 43);
  Put(list, 12, 4, 200);
  FeedAndPass(list);
  ASSERT_EQ(CGameMode::s_skillCooldowns.size(), 5u);
  EXPECT_EQ(CGameMode::s_skillCooldowns[3].skillId, 40);
  EXPECT_TRUE(CGameMode::s_skillCooldowns[3].shortCutOverlays.empty());
  EXPECT_EQ(CGameMode::s_skillCooldowns[4].endTime, kCastNow + 200);
  // 0x0985 empties the list first; of 4 bytes it only empties it.
  Bytes full = Make(0x0985, 4 + 10, true);
  Put(full, 4, 2, 40);
  Put(full, 6, 4, 8000);
  Put(full, 10, 4, 2000);
  FeedAndPass(full);
  ASSERT_EQ(CGameMode::s_skillCooldowns.size(), 1u);
  EXPECT_EQ(CGameMode::s_skillCooldowns[0].endTime, kCastNow + 2000);
  EXPECT_EQ(CGameMode::s_skillCooldowns[0].shortCutOverlays[0].elapsed, 6000u);
  FeedAndPass(Make(0x0985, 4, true));
  EXPECT_TRUE(CGameMode::s_skillCooldowns.empty());
  // Lists that repeat skills keep at most the list's bound.
  Bytes many = Make(0x043E, 4 + 6 * 1200, true);
  for (int i = 0; i < 1200; ++i) Put(many, 4 + 6 * i, 2, 40);
  FeedAndPass(many);
  FeedAndPass(many);
  EXPECT_EQ(CGameMode::s_skillCooldowns.size(), CGameMode::kMaxSkillCooldowns);
}

// The ends of a cast, of its ground mark and of a skill cooldown are the clock's reading that many ms
// later, wrapping with it; a time from the packet beyond what a signed clock difference tells apart is
// held at 2^31 - 1 ms, so the end still lies ahead of the clock.
TEST_F(CastingTest, CastAndCooldownEndsFollowTheClockAcrossItsWrap) {
  Begin();
  clock.Advance(0xFFFFFF00u - clock.NowMs());
  const std::uint32_t now = 0xFFFFFF00u;
  const struct {
    std::uint32_t ms, end;
  } rows[] = {
      {1000, 0x000002E8u}, {0x100, 0}, {0x7FFFFFFFu, now + 0x7FFFFFFFu}, {0xFFFFFFFFu, now + 0x7FFFFFFFu}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ms);
    FeedAndPass(Cast(kCastPc, kCastMonster, 57, row.ms));
    EXPECT_EQ(pc->m_castEndTime, row.end);
    FeedAndPass(Cast(kCastPc, 0, 21, row.ms, 30, 12));
    const CGroundScope* scope = nullptr;
    for (const auto& object : mode->m_world->Objects())
      if (auto* s = dynamic_cast<CGroundScope*>(object.get())) scope = s;
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->m_endTime, row.end);
    CGameMode::s_skillCooldowns.clear();
    Bytes delay = Make(0x043D, 8, false);
    Put(delay, 2, 2, 40);
    Put(delay, 4, 4, row.ms);
    FeedAndPass(delay);
    ASSERT_EQ(CGameMode::s_skillCooldowns.size(), 1u);
    EXPECT_EQ(CGameMode::s_skillCooldowns[0].endTime, row.end);
    EXPECT_FALSE(plat::ClockReached(now, row.end)) << "the end is still ahead";
  }
}

TEST_F(CastingTest, DuringPlaybackTheReplayClockStampsTheCooldowns) {
  Begin();
  // The recorded packets come from a replay whose clock stands at 7,000 ms.
  struct CastPlayback : LoopReplay {
    using LoopReplay::LoopReplay;
    bool IsPlayingBack() override { return true; }
    std::uint32_t GetPlaybackClock() override { return 7000; }
  };
  CastPlayback replay(connection);
  replay.state = ReplayState::kPlaying;
  ReplayPlayback = true;
  Bytes delay = Make(0x043D, 8, false);
  Put(delay, 2, 2, 40);
  Put(delay, 4, 4, 500);
  Bytes list = Make(0x043E, 10, true);
  Put(list, 4, 2, 41);
  Put(list, 6, 4, 500);
  replay.due.push_back(delay);
  replay.due.push_back(list);
  Pass();
  ASSERT_EQ(CGameMode::s_skillCooldowns.size(), 2u);
  EXPECT_EQ(CGameMode::s_skillCooldowns[0].endTime, 7500u);
  // The delay list keeps the local clock.
  EXPECT_EQ(CGameMode::s_skillCooldowns[1].endTime, kCastNow + 500);
}

TEST_F(CastingTest, DisplayModeTwoKeepsThePlayersOwnEffectAsItIs) {
  Begin();
  Player().LaunchEffect(CPlayer::kOwnEffectId, 0.0f, 0.0f, 0.0f, 0);
  auto status = [] {
    Bytes p = Make(0x0196, 9, false);
    Put(p, 2, 2, 35);
    Put(p, 4, 4, kCastOwnId);
    Put(p, 8, 1, 1);
    return p;
  };
  for (int displayMode : {0, 2, 1}) {
    SCOPED_TRACE(displayMode);
    UIWindowMgr::GetInstance()->displayMode = displayMode;
    Clear();
    FeedAndPass(status());
    EXPECT_EQ(log.With("effect 164 msg 44").size(), displayMode == 2 ? 0u : 1u);
  }
}

}  // namespace

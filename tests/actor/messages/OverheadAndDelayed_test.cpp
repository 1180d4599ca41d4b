// The actor's per-tick upkeep: delayed hits delivered when due with their damage lines in the chat,
// the option effects' periods, the level aura, the orbs, and the windows over the head (balloon and
// cast gauge).
#include <gtest/gtest.h>

#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "actor/SkillEffectObject.h"
#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "state/ClientState.h"
#include "support/actor/MessageFixture.h"
#include "ui/UIRechargeGage.h"
#include "ui/UIWindow.h"
#include "ui/UiState.h"
#include "uidriver/ScopedWindowMgr.h"

namespace {

// A game mode that knows the actors' names and the draw-effect suppression value.
struct NamingGameMode : MessageGameMode {
  std::string FindActorName(int actorId) override {
    for (const auto& [id, name] : names)
      if (id == actorId) return name;
    return "";
  }
  int DrawEffectSuppression() override { return suppression; }
  std::vector<std::pair<int, std::string>> names;
  int suppression = 0;
};

// An actor that notes each delivered hit (message id and damage) and may, on the first, queue another
// hit due at once and empty its own list, as a hit handler may.
class HitTaker : public CGameActor {
 public:
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    if (message == kHitMsg) {
      const auto* r = reinterpret_cast<const DamageRecord*>(a1);
      delivered.push_back(r->damage);
      if (queueOnHit) {
        queueOnHit = false;
        m_delayedMsgs.clear();
        DamageRecord more = *r;
        more.damage = r->damage + 1;
        m_delayedMsgs.push_back(more);
      }
    }
    sent.push_back(static_cast<int>(message));
    return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
  static constexpr int kHitMsg = 26;  // a plain hit shown
  std::vector<int> delivered;
  std::vector<int> sent;
  bool queueOnHit = false;
};

constexpr int kSelf = 2000001;
constexpr int kMate = 2000002;
constexpr int kStranger = 2000003;
constexpr int kMonster = 6001;

class OverheadAndDelayedTest : public MessageFixture {
 protected:
  OverheadAndDelayedTest() {
    static const std::vector<std::string> texts = [] {
      std::vector<std::string> t(1610, "NO MSG");
      t[1604] = "Someone";
      t[1605] = "You hit %s for %d";
      t[1606] = "%s hit %s for %d";
      t[1607] = "%s hit you for %d";
      t[1608] = "%s took %s's %d";
      return t;
    }();
    static const std::vector<const char*> pointers = [] {
      std::vector<const char*> p;
      for (const std::string& s : texts) p.push_back(s.c_str());
      return p;
    }();
    SetBuiltinMessageTable(pointers.data(), pointers.size());
    LoadMessageTable();
    SetBuiltinMessageTable(nullptr, 0);
    names_.view = &view_;
    names_.world = &world_;
    SetGameModeLink(&names_);
    g_clientState.m_accountId = kSelf;
    PartyMemberInfo mate;
    mate.valid = 1;
    mate.accountId = kMate;
    g_clientState.m_partyMembers.push_back(mate);
  }
  ~OverheadAndDelayedTest() override {
    ResetMessageTable();
    g_clientState.m_luaHost = nullptr;
  }

  DamageRecord Hit(int attacker, int target, int damage, std::uint32_t due) {
    DamageRecord r;
    r.attackerId = attacker;
    r.targetId = target;
    r.damage = damage;
    r.message = HitTaker::kHitMsg;
    r.dueTime = due;
    return r;
  }
  std::vector<UIWindowMgr::PendingChatLine> Lines() const { return mgr_->PendingChatLines(); }

  ScopedWindowMgr mgr_;
  NamingGameMode names_;
};

TEST_F(OverheadAndDelayedTest, DueHitsAreDeliveredWithTheirDamageLines) {
  names_.names = {{kSelf, "Me"},        {kMate, "Mate#guild"},    {kStranger, ""},
                  {kMonster, "Poring"}, {kMonster + 1, "%s%n%d"}, {kMonster + 2, std::string(30, 'L')}};
  struct Case {
    const char* what;
    int job;  // of the actor the hit is queued on
    int attacker, target, damage;
    const char* line;  // "" for none
    std::uint32_t colour;
    int channel;
  } cases[] = {
      {"the player hits a monster", 0, kSelf, kMonster, 12, "You hit Poring for 12", 0xFFFF, 15},
      {"a party member hits; the name is cut at #", 0, kMate, kMonster, 7, "Mate hit Poring for 7", 0xC8C8FF,
       16},
      {"a stranger hits: no line", 0, kStranger, kMonster, 7, "", 0, 0},
      {"a monster hits the player", 1002, kMonster, kSelf, 30, "Poring hit you for 30", 0xFFFF, 15},
      {"a monster hits a party member", 1002, kMonster, kMate, 9, "Mate took Poring's 9", 0xC8C8FF, 16},
      {"an unknown attacker", 1002, kStranger, kSelf, 5, "Someone hit you for 5", 0xFFFF, 15},
      {"a name with conversions stands as it is", 1002, kMonster + 1, kSelf, 4, "%s%n%d hit you for 4",
       0xFFFF, 15},
      {"a long name is cut at its field", 0, kSelf, kMonster + 2, 3, "You hit LLLLLLLLLLLLLLLLLLLLLLLL for 3",
       0xFFFF, 15},
      {"damage 0: delivered without a line", 1002, kMonster, kSelf, 0, "", 0, 0},
  };
  for (const Case& c : cases) {
    auto* a = Actor<HitTaker>(c.job, 7000);
    const std::size_t before = Lines().size();
    const std::uint32_t now = plat::TimeGetTime();
    a->m_delayedMsgs.push_back(Hit(c.attacker, c.target, c.damage, now + 100));
    a->PlayDelayedMessages();
    EXPECT_TRUE(a->delivered.empty()) << c.what << ": not due yet";
    EXPECT_TRUE(a->HasDelayedMessages()) << c.what;
    clock_.Advance(100);
    a->PlayDelayedMessages();
    EXPECT_EQ(a->delivered, std::vector<int>{c.damage}) << c.what;
    EXPECT_FALSE(a->HasDelayedMessages()) << c.what;
    const auto lines = Lines();
    if (c.line[0] == '\0') {
      EXPECT_EQ(lines.size(), before) << c.what;
      continue;
    }
    ASSERT_EQ(lines.size(), before + 1) << c.what;
    EXPECT_EQ(lines.back().text, c.line) << c.what;
    EXPECT_EQ(lines.back().colour, c.colour) << c.what;
    EXPECT_EQ(lines.back().kind, c.channel) << c.what;
  }
}

TEST_F(OverheadAndDelayedTest, AHitThatQueuesAnotherWaitsForTheNextTick) {
  auto* a = Actor<HitTaker>(1002, 7000);
  const std::uint32_t now = plat::TimeGetTime();
  // Two due hits and one later: the first hit's handler empties the list and queues a new due hit.
  a->m_delayedMsgs.push_back(Hit(kMonster, kStranger, 1, now));
  a->m_delayedMsgs.push_back(Hit(kMonster, kStranger, 10, now + 500));
  a->m_delayedMsgs.push_back(Hit(kMonster, kStranger, 20, now - 5));
  a->queueOnHit = true;
  a->PlayDelayedMessages();
  EXPECT_EQ(a->delivered, (std::vector<int>{1, 20})) << "both due hits, in list order";
  ASSERT_EQ(a->m_delayedMsgs.size(), 1u);
  EXPECT_EQ(a->m_delayedMsgs.front().damage, 2);
  a->PlayDelayedMessages();
  EXPECT_EQ(a->delivered, (std::vector<int>{1, 20, 2}));
  EXPECT_FALSE(a->HasDelayedMessages());
  EXPECT_FALSE(a->HasDelayedMsgs());
}

TEST_F(OverheadAndDelayedTest, OptionEffectsComeAtTheirPeriods) {
  names_.ticks = 1;  // each call one logic tick
  struct Case {
    const char* what;
    std::uint32_t option;
    int effect;
    std::vector<int> calls;  // the calls (from 1) that launch the effect
  } cases[] = {
      {"bit 0: effect 22 every 270 ticks", 1u, 22, {1, 271, 541}},
      {"bit 13: effect 33 every 200 ticks", 1u << 13, 33, {1, 201, 401}},
  };
  for (const Case& c : cases) {
    CGameActor* a = Actor(1002, 7000);
    a->m_option = c.option;
    std::vector<int> launched;
    for (int call = 1; call <= 600; ++call) {
      const std::size_t before = effects_.made.size();
      a->ProcessOptionEffects();
      if (effects_.made.size() != before) {
        EXPECT_EQ(effects_.made.back().id, c.effect) << c.what;
        launched.push_back(call);
      }
    }
    EXPECT_EQ(launched, c.calls) << c.what;
    const std::string value = std::to_string(plat::TimeGetTime() / 16 % 10 + 1);
    EXPECT_EQ(effects_.log->back(), "44 of " + std::to_string(c.effect) + " (" + value + ", 0)") << c.what;

    // No bits: the counter waits at 36000, so the effect comes at once when the bit is set again.
    a->m_option = 0;
    a->ProcessOptionEffects();
    EXPECT_EQ(a->m_optionEffectTicks, 36000) << c.what;
    a->m_option = c.option;
    const std::size_t before = effects_.made.size();
    a->ProcessOptionEffects();
    EXPECT_EQ(effects_.made.size(), before + 1) << c.what;
  }

  // The suppression value drops the special drawing once.
  CGameActor* a = Actor(1002, 7001);
  a->m_drawFlags = 5;
  names_.suppression = 1;
  a->ProcessOptionEffects();
  EXPECT_EQ(a->m_drawFlags, 0u);
  EXPECT_EQ(a->m_drawn, 0);
}

TEST_F(OverheadAndDelayedTest, OptionEffectsCountLogicTicksAtAnyFrameRate) {
  // 600 logic ticks at about 30, 60 and 144 frames a second: the frame's tick count comes from 16 ms
  // periods of the clock, and the actor's update runs once per tick, or once in a frame that ran none,
  // as the game mode's world does. Effect 22 comes at the same ticks at every rate.
  std::vector<std::vector<int>> launches;
  std::uint32_t id = 7100;
  for (std::uint32_t frameMs : {16u, 32u, 7u}) {
    CGameActor* a = Actor(1002, ++id);
    a->m_option = 1u;
    std::vector<int> at;
    std::uint32_t carried = 0;
    int ticksRun = 0;
    while (ticksRun < 600) {
      clock_.Advance(frameMs);
      carried += frameMs;
      const int ticks = static_cast<int>(carried / 16);
      carried %= 16;
      names_.ticks = ticks;
      for (int i = 0; i < (ticks > 0 ? ticks : 1); ++i) {
        const std::size_t before = effects_.made.size();
        a->ProcessOptionEffects();
        if (effects_.made.size() != before) at.push_back(ticksRun + (ticks > 0 ? i + 1 : 0));
      }
      ticksRun += ticks;
    }
    launches.push_back(at);
  }
  EXPECT_EQ(launches[0], (std::vector<int>{1, 271, 541}));
  EXPECT_EQ(launches[1], launches[0]) << "at 32 ms frames";
  EXPECT_EQ(launches[2], launches[0]) << "at 7 ms frames";
}

TEST_F(OverheadAndDelayedTest, LevelAuraAndOrbs) {
  struct Case {
    const char* what;
    int job, level;
    bool aura;
  } cases[] = {
      {"a first job at 99", 1, 99, true},      {"a first job at 150", 1, 150, true},
      {"a first job at 98", 1, 98, false},     {"a third job at 99", 4054, 99, false},
      {"a third job at 150", 4054, 150, true}, {"a novice at 99", 0, 99, true},
  };
  for (const Case& c : cases) {
    auto* a = Actor<LoggingActor>(c.job, 7000);
    a->m_level = static_cast<std::int16_t>(c.level);
    a->m_auraPending = 1;
    a->sent.clear();
    a->ApplyLevelAura();
    const bool sent125 = !a->sent.empty() && a->sent[0].first == 125;
    EXPECT_EQ(sent125, c.aura) << c.what;
    EXPECT_EQ(a->m_auraPending, c.aura ? 1u : 0u) << c.what;
  }

  // Orbs: count 0 only stops them; a count shows the kind's effect with the count; hidden, none.
  auto* a = Actor<LoggingActor>(1, 7100);
  a->SetOrbEffect(1, 3);
  ASSERT_EQ(effects_.made.size(), 1u);
  EXPECT_EQ(effects_.made.back().id, 737);
  // The count reaches the orb effect as the x of its offset (message 14); its duration stays.
  EXPECT_EQ(effects_.log->back().rfind("14 of 737 (", 0), 0u) << effects_.log->back();
  const auto* orbs =
      a->FindEffect(737) ? dynamic_cast<CSkillEffectObject*>(a->FindEffect(737)->Object()) : nullptr;
  ASSERT_NE(orbs, nullptr);
  EXPECT_EQ(orbs->Offset().x, 3.0f);
  EXPECT_EQ(orbs->GetDuration(), 0);
  EXPECT_EQ(a->m_orbCount, 3);
  a->sent.clear();
  a->SetOrbEffect(2, 0);
  std::vector<std::pair<int, std::int64_t>> stops = {{109, 737}, {109, 738}, {109, 735}, {109, 736}};
  EXPECT_EQ(a->sent, stops);
  EXPECT_FALSE(a->HasEffect(737));
  EXPECT_EQ(effects_.made.size(), 1u);
  EXPECT_EQ(a->m_orbKind, 1);
  a->m_option = 1u << 1;
  a->SetOrbEffect(2, 4);
  EXPECT_EQ(effects_.made.size(), 1u) << "a hidden actor shows no orbs";
  a->m_option = 0;
  a->SetOrbEffect(5, 2);
  EXPECT_EQ(effects_.made.back().id, 228);
}

TEST_F(OverheadAndDelayedTest, BalloonAndCastGaugeFollowTheHead) {
  SetUiScreenSize(800, 600);
  CGameActor* a = Actor(1002, 7000);
  auto* balloon = new UIWindow;
  balloon->Create(120, 40);
  mgr_->AddWindow(balloon);
  a->m_balloonWnd = balloon;
  a->m_balloonTime = plat::TimeGetTime();
  a->m_balloonWidth = 120;
  a->m_balloonHeight = 40;
  a->m_screenScale = 1.0f;
  const int head = 300 - 600 * 81 / 480;
  struct Case {
    const char* what;
    int sx, sy;
    int x, y;
  } cases[] = {
      {"in the middle", 400, 300, 340, head - 40},
      {"at the left edge", 10, 300, -3, head - 40},
      {"at the right edge", 790, 300, 800 - 120 + 3, head - 40},
      {"at the top", 400, 20, 340, -3},
  };
  for (const Case& c : cases) {
    a->m_screenX = c.sx;
    a->m_screenY = c.sy;
    a->PlaceOverheadWindows();
    EXPECT_EQ(balloon->X(), c.x) << c.what;
    EXPECT_EQ(balloon->Y(), c.y) << c.what;
  }
  clock_.Advance(5000);
  a->PlaceOverheadWindows();
  EXPECT_EQ(a->m_balloonWnd, nullptr) << "the balloon goes after 5 s";

  // A 2000 ms cast: halfway the gauge shows 1000 of 2000; past its end it goes and state 8 ends.
  auto* gauge = new UIRechargeGage;
  gauge->Create(60, 6);
  mgr_->AddWindow(gauge);
  a->m_castGaugeWnd = gauge;
  a->m_castStartTime = plat::TimeGetTime();
  a->m_castEndTime = a->m_castStartTime + 2000;
  a->m_state = 8;
  a->m_screenX = 400;
  a->m_screenY = 300;
  clock_.Advance(1000);
  a->PlaceOverheadWindows();
  EXPECT_EQ(gauge->Done(), 1000);
  EXPECT_EQ(gauge->Total(), 2000);
  EXPECT_EQ(gauge->X(), 370);
  EXPECT_EQ(gauge->Y(), head);
  clock_.Advance(1000);
  a->PlaceOverheadWindows();
  EXPECT_EQ(gauge->Done(), 2000) << "at the end itself the gauge is full";
  EXPECT_EQ(a->m_state, 8);
  clock_.Advance(1);
  a->PlaceOverheadWindows();
  EXPECT_EQ(a->m_castGaugeWnd, nullptr);
  EXPECT_EQ(a->m_state, kActorIdle);
}

TEST_F(OverheadAndDelayedTest, PetrifiedBodiesHoldTheirMotion) {
  for (int body : {0, 1, 2, 3}) {
    CGameActor* a = Actor(1002, 7000);
    a->m_motionFrozen = 0;
    a->m_bodyState = body;
    a->FreezeIfPetrified();
    EXPECT_EQ(a->m_motionFrozen, body == 1 || body == 2 ? 1 : 0) << body;
  }
}

TEST_F(OverheadAndDelayedTest, HeadgearEffectsFromTheScript) {
  CLuaBridge lua;
  lua.Open();
  ASSERT_EQ(luaL_dostring(lua.State(),
                          "function GetHatEffectID(id)\n"
                          "  if id == 1 then return 50 end\n"
                          "  if id == 2 then return -1 end\n"
                          "  error('no effect')\n"
                          "end\n"),
            0);
  lua_settop(lua.State(), 0);
  g_clientState.m_luaHost = &lua;
  CGameActor* wearer = Actor(1, 7000);
  CGameActor* other = Actor(1, 7001);
  const std::pair<int, int> managed50{7000, 50};

  other->ToggleHatEffectOn(7000, 2303, true);
  ASSERT_EQ(effects_.made.size(), 1u) << "the manager does not run it: the wearer's own effect";
  EXPECT_EQ(effects_.made.back().id, 50);
  EXPECT_TRUE(wearer->HasEffect(50));
  EXPECT_FALSE(other->HasEffect(50));

  wearer->ToggleHatEffect(2303, false);
  EXPECT_FALSE(wearer->HasEffect(50));
  EXPECT_TRUE(effects_.stopped.empty());

  effects_.running.insert(managed50);
  wearer->ToggleHatEffect(2303, true);
  ASSERT_EQ(effects_.stopped.size(), 1u) << "a running managed effect is stopped before the launch";
  EXPECT_EQ(effects_.stopped.back(), managed50);
  wearer->ToggleHatEffect(2303, false);
  EXPECT_EQ(effects_.stopped.size(), 2u);
  EXPECT_TRUE(wearer->HasEffect(50)) << "off stops the manager's effect, not its own";

  // -1: the headgear id is the manager's effect.
  wearer->ToggleHatEffect(2304, false);
  EXPECT_EQ(effects_.stopped.back(), std::make_pair(7000, 2304));
  // No actor of that id: nothing.
  const std::size_t made = effects_.made.size();
  wearer->ToggleHatEffectOn(9999, 2303, true);
  EXPECT_EQ(effects_.made.size(), made);
}

TEST_F(OverheadAndDelayedTest, PartyMarkerOnPlayerVersusPlayerMaps) {
  CGameActor* mate = Actor(1, kMate);
  CGameActor* stranger = Actor(1, kStranger);
  mate->EnsurePartyMarker(kMate);
  EXPECT_FALSE(mate->HasEffect(160)) << "no marker flag";
  for (int flag : {CWorld::kFlagMapMode, CWorld::kFlagGuildWar}) {
    world_.SetMapFlag(CWorld::kFlagMapMode, 0);
    world_.SetMapFlag(CWorld::kFlagGuildWar, 0);
    world_.SetMapFlag(flag, 1);
    mate->SendMsg(nullptr, CAbleToMakeEffect::kMsgStopEffect, 160, 0, 0, 0);
    const std::size_t before = effects_.made.size();
    mate->EnsurePartyMarker(kMate);
    mate->EnsurePartyMarker(kMate);
    EXPECT_EQ(effects_.made.size(), before + 1) << flag << ": once";
    stranger->EnsurePartyMarker(kStranger);
    EXPECT_FALSE(stranger->HasEffect(160)) << flag;
  }
}

}  // namespace

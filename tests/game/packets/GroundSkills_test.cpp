// The ground skill packet and the skill objects through the game mode's connection: the caster's
// record and the ground effects by skill (arrows into the grid, the cloud grid, a monster's action
// alone), the objects made or refreshed by kind, the visible list, graffiti texts and the change and
// text packets.
#include <algorithm>
#include <string>
#include <vector>

#include "actor/ArrowEffect.h"
#include "actor/DummyEffectLauncher.h"
#include "actor/GraffiSkill.h"
#include "actor/Skill.h"
#include "game/packets/ActorPacketsTest.h"
#include "render/TextureMgr.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"

namespace {

constexpr std::int32_t kGroundOwnId = 2000001;
constexpr std::uint32_t kGroundPc = 3100, kGroundMonster = 5100, kGroundOther = 3200;

class GroundSkillsTest : public ActorPacketsTest {
 protected:
  // The texture manager keeps the graffiti's glyph sheet until it is told to let go.
  ~GroundSkillsTest() override {
    Stop();
    g_texMgr.ReleaseAll();
  }
  void Start() {
    StartOnGrid();
    Player().serverId = kGroundOwnId;
    g_clientState.m_jobDisplayNames.assign(1100, "");
    g_clientState.m_jobDisplayNames[1002] = "poring";
  }
  static Bytes Ground(int skill, std::uint32_t source, int x, int y, int level = 3) {
    Bytes p = Make(0x0117, 18, false);
    Put(p, 2, 2, skill);
    Put(p, 4, 4, source);
    Put(p, 8, 2, level);
    Put(p, 10, 2, x);
    Put(p, 12, 2, y);
    Put(p, 14, 4, 4242);
    return p;
  }
  // The appear packets: 0x011F and 0x01C9 (one-byte kind), 0x08C7 and 0x099F (a visible flag, a text).
  static Bytes Appear(int id, std::uint32_t object, std::uint32_t creator, std::uint32_t kind,
                      int visible = 1, const std::string& text = "", bool graffiti = false) {
    const bool range = id == 0x08C7, wide = id == 0x099F;
    const int head = id == 0x011F ? 16 : id == 0x01C9 ? 97 : range ? 19 : 22;
    const int length = head + (range || wide ? static_cast<int>(text.size()) : 0);
    Bytes p = Make(id, length, range || wide);
    const int at = range || wide ? 4 : 2;
    Put(p, at, 4, object);
    Put(p, at + 4, 4, creator);
    Put(p, at + 8, 2, 21);
    Put(p, at + 10, 2, 22);
    if (wide) {
      Put(p, 16, 4, kind);
      Put(p, 20, 1, 2);
      Put(p, 21, 1, visible);
    } else if (range) {
      Put(p, 16, 1, kind);
      Put(p, 17, 1, 2);
      Put(p, 18, 1, visible);
    } else {
      Put(p, 14, 1, kind);
    }
    if (id == 0x01C9) {
      Put(p, 16, 1, graffiti ? 1 : 0);
      std::copy(text.begin(), text.end(), p.begin() + 17);
    } else if (range || wide) {
      std::copy(text.begin(), text.end(), p.begin() + head);
    }
    return p;
  }
  int Objects() const { return static_cast<int>(mode->m_world->SkillObjects().size()); }
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kGroundOwnId};
};

TEST_F(GroundSkillsTest, GroundEffectsByCasterAndSkill) {
  Start();
  CGameActor* pc = StandPc(kGroundPc, 20, 20);
  CGameActor* monster = StandMonster(kGroundMonster, 24, 20);
  ASSERT_TRUE(pc && monster);
  auto arrows = [this] {
    return static_cast<int>(
        std::count_if(mode->m_world->Objects().begin(), mode->m_world->Objects().end(),
                      [](const auto& o) { return dynamic_cast<CArrowEffect*>(o.get()); }));
  };
  // 47: the caster's record, then nine arrows; at the grid's corner only those into the grid.
  mode->actorMessages.clear();
  const int before = arrows();
  FeedAndPass(Ground(47, kGroundPc, 10, 11));
  const auto cast = mode->ActorMessages(38);
  ASSERT_EQ(cast.size(), 1u);
  EXPECT_EQ(cast[0].actor, pc);
  EXPECT_EQ(cast[0].ground.skillId, 47);
  EXPECT_EQ(cast[0].ground.cellX, 10);
  EXPECT_EQ(cast[0].ground.cellY, 11);
  EXPECT_EQ(cast[0].ground.level, 3);
  EXPECT_EQ(cast[0].ground.spare, 4242);
  EXPECT_EQ(arrows() - before, 9);
  FeedAndPass(Ground(47, kGroundPc, 0, 0));
  EXPECT_EQ(arrows() - before, 9 + 4);
  FeedAndPass(Ground(47, 9999, 10, 11));
  EXPECT_EQ(arrows() - before, 13);

  // 739: the caster's 886 and 36 ground effects 924.
  log.events.clear();
  sound.waves.clear();
  auto launchers = [this] {
    return static_cast<int>(
        std::count_if(mode->m_world->Objects().begin(), mode->m_world->Objects().end(),
                      [](const auto& o) { return dynamic_cast<CDummyEffectLauncher*>(o.get()); }));
  };
  const int launched = launchers();
  FeedAndPass(Ground(739, kGroundPc, 10, 11));
  EXPECT_NE(pc->FindEffect(886), nullptr);
  EXPECT_EQ(launchers() - launched, 36);
  EXPECT_EQ(sound.waves,
            std::vector<std::string>{
                "effect\\S\xC5\xAC\xB6\xF3\xBF\xEC\xB5\xE5\xC5\xB3.wav"});  // "effect\S클라우드킬.wav"

  // A monster caster: only its action, and 409 for 712; no shout.
  const std::string xml =
      "<Monster_Action_Table><poring><_712><action>3</action><loopType>0</loopType></_712></poring>"
      "</Monster_Action_Table>";
  g_clientState.m_monsterSkillXml.Parse(xml.data(), xml.data() + xml.size());
  mode->modeMessages.clear();
  sound.waves.clear();
  FeedAndPass(Ground(712, kGroundMonster, 10, 11));
  EXPECT_EQ(monster->m_baseAction, 16);
  EXPECT_EQ(monster->m_motionType, 1);
  EXPECT_NE(monster->FindEffect(409), nullptr);
  FeedAndPass(Ground(739, kGroundMonster, 10, 11));
  EXPECT_EQ(monster->FindEffect(886), nullptr);
  EXPECT_TRUE(mode->modeMessages.empty());
  EXPECT_TRUE(sound.waves.empty());
}

TEST_F(GroundSkillsTest, ObjectsAreMadeByKindAndRefreshedById) {
  Start();
  struct Case {
    Bytes packet;
    int made;
  };
  const Case cases[] = {
      {Appear(0x011F, 701, kGroundOther, 44), 0},         {Appear(0x011F, 702, kGroundOther, 45), 1},
      {Appear(0x011F, 703, kGroundOther, 200), 1},        {Appear(0x099F, 704, kGroundOther, 1500), 1},
      {Appear(0x099F, 705, kGroundOther, 1000), 0},       {Appear(0x099F, 706, kGroundOther, 4000), 0},
      {Appear(0x099F, 707, kGroundOther, 0xFFFFFFFF), 0}, {Appear(0x08C7, 708, kGroundOther, 176), 0},
      {Appear(0x01C9, 709, kGroundOther, 60), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << (c.packet[0] | c.packet[1] << 8) << " " << Objects());
    const int before = Objects();
    mode->actorMessages.clear();
    FeedAndPass(c.packet);
    EXPECT_EQ(Objects() - before, c.made);
    EXPECT_EQ(mode->ActorMessages(45).size(), static_cast<std::size_t>(c.made));
  }
  // Again for an existing id: message 45 with the new values, nothing made.
  CGameObject* object = mode->m_world->GetSkillObject(702);
  ASSERT_NE(object, nullptr);
  const int before = Objects();
  mode->actorMessages.clear();
  FeedAndPass(Appear(0x011F, 702, kGroundOwnId, 46));
  EXPECT_EQ(Objects(), before);
  const auto again = mode->ActorMessages(45);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].actor, object);
  EXPECT_EQ(again[0].object.unitId, 46);
  EXPECT_EQ(again[0].object.ownerId, kGroundOwnId);
  EXPECT_EQ(again[0].object.cellX, 21);
  EXPECT_EQ(again[0].object.cellY, 22);
  EXPECT_EQ(again[0].object.shown, 1);
  EXPECT_EQ(again[0].object.range, 0);
  EXPECT_EQ(dynamic_cast<CSkill*>(object)->m_ownerId, static_cast<std::uint32_t>(kGroundOwnId));
}

TEST_F(GroundSkillsTest, TheVisibleListFollowsCreatorAndFlag) {
  Start();
  auto visible = [this] { return mode->m_visibleSkillObjects; };
  FeedAndPass(Appear(0x08C7, 801, kGroundOther, 45, 1));
  FeedAndPass(Appear(0x08C7, 801, kGroundOther, 45, 1));
  FeedAndPass(Appear(0x08C7, 802, kGroundOwnId, 45, 1));
  EXPECT_EQ(visible(), (std::vector<std::uint32_t>{801, 801, 802}));
  FeedAndPass(Appear(0x08C7, 802, kGroundOwnId, 45, 0));  // the player's own: stays
  FeedAndPass(Appear(0x08C7, 801, kGroundOther, 45, 0));  // another's: the first entry goes
  EXPECT_EQ(visible(), (std::vector<std::uint32_t>{801, 802}));
  // An object of a kind that makes nothing still counts; the list keeps at most 1,024 ids.
  for (std::uint32_t id = 1; id <= 1100; ++id) FeedAndPass(Appear(0x011F, 10000 + id, kGroundOther, 1));
  ASSERT_EQ(visible().size(), CGameMode::kMaxVisibleSkillObjects);
  EXPECT_EQ(visible().back(), 11100u);
  EXPECT_EQ(visible().front(), 11100u - 1023u);
}

TEST_F(GroundSkillsTest, GraffitiTakesItsOwnCopyOfTheText) {
  Start();
  const int before = Objects();
  mode->actorMessages.clear();
  FeedAndPass(Appear(0x08C7, 901, kGroundOther, 176, 1, "hello there"));
  ASSERT_EQ(Objects(), before + 1);
  auto* graffiti = dynamic_cast<CGraffiSkill*>(mode->m_world->SkillObjects().back());
  ASSERT_NE(graffiti, nullptr);
  const auto ids = mode->ActorMessages(CGraffiSkill::kMsgObjectId);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0].a1, 901);
  const auto texts = mode->ActorMessages(CGraffiSkill::kMsgText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "hello there");
  EXPECT_EQ(texts[0].a2, 21);
  EXPECT_EQ(texts[0].a3, 22);
  // The next packet overwrites the packet buffer; the object's text stays.
  FeedAndPass(Appear(0x08C7, 902, kGroundOther, 176, 1, "zzzzzzzzzzzzzzzzzzzz"));
  EXPECT_STREQ(graffiti->Text(), "hello there");
  EXPECT_TRUE(mode->m_visibleSkillObjects.empty());
  // 0x01C9 with its flag: a graffiti of the 80-byte field; 0x099F of a long text: cut by the object.
  FeedAndPass(Appear(0x01C9, 903, kGroundOther, 60, 1, "on the wall", true));
  EXPECT_STREQ(dynamic_cast<CGraffiSkill*>(mode->m_world->SkillObjects().back())->Text(), "on the wall");
  FeedAndPass(Appear(0x099F, 904, kGroundOther, 176, 1, std::string(300, 'q')));
  EXPECT_EQ(std::string(dynamic_cast<CGraffiSkill*>(mode->m_world->SkillObjects().back())->Text()),
            std::string(CGraffiSkill::kMaxTextBytes - 1, 'q'));
}

// A graffiti whose appear comes again is one object: the removal of its id leaves none behind.
TEST_F(GroundSkillsTest, AGraffitiAppearingAgainIsOneObject) {
  Start();
  const Bytes forms[] = {Appear(0x08C7, 905, kGroundOther, 176, 1, "hello"),
                         Appear(0x01C9, 905, kGroundOther, 60, 1, "hello", true),
                         Appear(0x099F, 905, kGroundOther, 176, 1, "hello")};
  for (const Bytes& again : forms) {
    SCOPED_TRACE(again[0] | again[1] << 8);
    const int before = Objects();
    FeedAndPass(Appear(0x08C7, 905, kGroundOther, 176, 1, "hello"));
    FeedAndPass(again);
    EXPECT_EQ(Objects(), before + 1);
    Bytes gone = Make(0x0120, 6, false);
    Put(gone, 2, 4, 905);
    FeedAndPass(gone);
    EXPECT_EQ(Objects(), before);
    EXPECT_EQ(mode->m_world->GetSkillObject(905), nullptr);
  }
}

TEST_F(GroundSkillsTest, ChangeAndTextReachExistingObjectsOnly) {
  Start();
  FeedAndPass(Appear(0x011F, 950, kGroundOther, 140));
  FeedAndPass(Appear(0x011F, 951, kGroundOther, 60));
  auto* trap = dynamic_cast<CGameActor*>(mode->m_world->GetSkillObject(950));
  ASSERT_NE(trap, nullptr);
  auto idPacket = [](int id, int length, std::uint32_t object) {
    Bytes p = Make(id, length, false);
    Put(p, 2, 4, object);
    return p;
  };
  mode->actorMessages.clear();
  for (std::uint32_t object : {950u, 951u, 999u}) FeedAndPass(idPacket(0x01AC, 6, object));
  std::vector<CGameObject*> revealed;
  for (const auto& m : mode->ActorMessages(119)) revealed.push_back(m.actor);
  EXPECT_EQ(revealed.size(),
            static_cast<std::size_t>(trap->GetDisplayJob() >= 139 && trap->GetDisplayJob() <= 153));
  // 0x0191: 21 bytes without a terminator arrive terminated.
  Bytes text = idPacket(0x0191, 27, 951);
  std::fill(text.begin() + 6, text.end(), 'w');
  mode->actorMessages.clear();
  FeedAndPass(text);
  FeedAndPass(idPacket(0x0191, 27, 999));
  const auto said = mode->ActorMessages(7);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text, std::string(21, 'w'));
}

// A skill object taken away (0x0120) while its queued hits still play waits for them; shown again by
// the server meanwhile, it stays: the waiting removal no longer applies to it.
TEST_F(GroundSkillsTest, AnObjectShownAgainWhileItsRemovalWaitsStays) {
  struct Case {
    const char* what;
    bool shownAgain;
  } const cases[] = {{"taken away only", false}, {"shown again", true}};
  Start();
  StandMonster(kGroundMonster, 23, 22);
  std::uint32_t id = 720;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++id;
    FeedAndPass(Appear(0x011F, id, kGroundOther, 45));
    ASSERT_NE(mode->m_world->GetSkillObject(id), nullptr);
    // The monster hits the object (an ice wall, say): the hit waits on the object for its delays.
    Bytes hit = Make(0x008A, 29, false);
    Put(hit, 2, 4, kGroundMonster);
    Put(hit, 6, 4, id);
    Put(hit, 14, 4, 400);
    Put(hit, 18, 4, 300);
    Put(hit, 22, 2, 10);
    Put(hit, 24, 2, 1);
    FeedAndPass(hit);
    ASSERT_TRUE(mode->m_world->GetSkillObject(id)->HasDelayedMsgs());
    Bytes gone = Make(0x0120, 6, false);
    Put(gone, 2, 4, id);
    FeedAndPass(gone);
    ASSERT_NE(mode->m_world->GetSkillObject(id), nullptr) << "its hits still play";
    if (c.shownAgain) FeedAndPass(Appear(0x011F, id, kGroundOther, 45));
    for (int i = 0; i < 40; ++i) {
      clock.Advance(50);
      mode->OnUpdate();
    }
    EXPECT_EQ(mode->m_world->GetSkillObject(id) != nullptr, c.shownAgain);
  }
}

}  // namespace

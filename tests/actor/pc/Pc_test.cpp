// The player character: a new one, its states, its look setters and the files they choose, and the
// yellow-name operator sprites.
#include "actor/Pc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/ActorObjectFactory.h"
#include "core/ClientInfo.h"
#include "res/ActRes.h"
#include "state/ClientState.h"
#include "support/actor/NpcDoubles.h"
#include "support/actor/PcFixture.h"
#include "ui/UIPcGage.h"
#include "ui/UiState.h"

namespace {

class PcTest : public PcFixture {};

TEST_F(PcTest, ANewCharacterHasNineEmptyLayersAndNoGarment) {
  CPc pc;
  for (int l = 0; l <= kPcLayerCount; ++l) {
    EXPECT_EQ(pc.GetLayerAct(l), nullptr) << l;
    EXPECT_EQ(pc.GetLayerSpr(l), nullptr) << l;
  }
  EXPECT_EQ(pc.GetLayerAct(-1), nullptr);
  EXPECT_EQ(pc.GetLayerActNames(), std::vector<std::string>(9));
  EXPECT_EQ(pc.m_garment, -1);
  EXPECT_EQ(pc.m_isPlayerChar, 1u);
  EXPECT_EQ(pc.m_bodyDrawFlags, -1) << "no garment is drawn before the body was";
  EXPECT_EQ(pc.m_bodyLayerX, -1);
}

TEST_F(PcTest, AttackMotionOfJob4046FollowsTheRandomNumber) {
  AddLook(4046, 0, 2, 0, 0, 0, 0, 0);
  struct Case {
    int random;
    int state;
  } cases[] = {{0, kActorAttacking2},
               {6, kActorAttacking2},
               {7, kActorAttacking},
               {9, kActorAttacking},
               {16, kActorAttacking2}};
  std::uint32_t id = 5000;
  for (const Case& c : cases) {
    CPc* pc = Pc(++id, 4046, 0);
    random_.values = {c.random};
    random_.drawn = 0;
    pc->SetState(kActorAttacking, 1);
    EXPECT_EQ(pc->m_state, c.state) << "random " << c.random;
  }
}

TEST_F(PcTest, BowsAndGunsShootAtTheTarget) {
  AddLook(0, 1, 2, 0, 0, 0, 0, 0);
  struct Case {
    const char* what;
    int weapon;
    int state;
    std::size_t arrows;
  } cases[] = {
      {"a bow type attacks with an arrow", 11, kActorAttacking, 1},
      {"a bow item (above 105) by its type", 1701, kActorAttacking, 1},
      {"a dagger does not shoot", 1, kActorAttacking, 0},
      {"the second attack state shoots for type 13", 13, kActorAttacking2, 1},
      {"the second attack state not for type 11", 11, kActorAttacking2, 0},
  };
  std::uint32_t id = 5050;
  for (const Case& c : cases) {
    msgGame_.arrows.clear();
    CPc* pc = Pc(++id);
    pc->m_weapon = c.weapon;
    pc->m_targetId = 4242;
    pc->m_frameDelay = 1e30f;  // a file's delay far out of range is held, not overflowed
    pc->SetState(c.state, 1);
    ASSERT_EQ(msgGame_.arrows.size(), c.arrows) << c.what;
    if (c.arrows) {
      EXPECT_EQ(msgGame_.arrows[0].targetId, 4242u) << c.what;
    }
  }
}

TEST_F(PcTest, IdleAfterAnAttackShowsTheHeadDirectionFrameOfTheStandby) {
  AddLook(0, 1, 2, 0, 0, 0, 0, 0);
  CPc* pc = Pc(5101);
  pc->m_angle = 180.0f;
  pc->SetState(kActorAttacking, 1);
  pc->m_headDir = 2;
  pc->SetState(kActorIdle, 1);
  EXPECT_EQ(pc->m_baseAction, 32);
  EXPECT_EQ(pc->m_curAction - pc->m_baseAction, pc->GetScreenDir(pc->m_angle));
  EXPECT_EQ(pc->m_curFrame, 2);
  EXPECT_EQ(pc->m_state, kActorIdle);

  // Standing up without an attack keeps the standing action.
  CPc* other = Pc(5102);
  other->m_headDir = 1;
  other->SetState(kActorIdle, 1);
  EXPECT_EQ(other->m_baseAction, 0);
  EXPECT_EQ(other->m_curFrame, 1);

  // A dead character stays dead.
  pc->SetState(kActorDead, 1);
  pc->SetState(kActorIdle, 1);
  EXPECT_EQ(pc->m_state, kActorDead);
}

TEST_F(PcTest, YellowNameAccountsWearTheOperatorSprites) {
  ClientInfoValues& info = ClientInfo();
  const auto saved = info.yellowList;
  info.yellowList.push_back(5201);
  AddLook(0, 1, 2, 0, 0, 0, 1, 0);
  // The operator's files, male.
  const std::string body =
      "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\\xB3\xB2\\\xBF\xEE\xBF\xB5\xC0\xDA_\xB3\xB2";
  AddLayer(body + ".Act", body + ".Spr");
  MountFiles();
  CPc* op = Pc(5201, 0, 1, 2, 1);
  CPc* plain = Pc(5202, 0, 1, 2, 1);
  info.yellowList = saved;
  EXPECT_EQ(op->GetLayerActNames()[kPcLayerBody], body + ".Act");
  EXPECT_NE(op->GetLayerAct(kPcLayerBody), nullptr);
  EXPECT_EQ(op->GetLayerAct(kPcLayerWeaponLight), nullptr) << "no weapon light";
  EXPECT_EQ(op->GetLayerActNames()[kPcLayerWeaponLight], "");
  EXPECT_EQ(plain->GetLayerActNames()[kPcLayerBody], g_clientState.GetBodyActName(0, 1));
  EXPECT_NE(plain->GetLayerAct(kPcLayerWeaponLight), nullptr);
}

TEST_F(PcTest, TheGaugeFollowsTheCharacter) {
  SetUiScreenSize(800, 600);
  CPc* pc = Pc(5301);
  pc->m_screenX = 300;
  pc->m_screenY = 200;
  pc->m_screenScale = 1.0f;
  pc->SendMsg(nullptr, CPc::kMsgShowGauge, 40, 100, 0, 0);
  ASSERT_NE(pc->m_hpGauge, nullptr);
  pc->m_screenY = 210;
  pc->OnProcess();
  EXPECT_EQ(pc->m_hpGauge->X(), 270);
  EXPECT_EQ(pc->m_hpGauge->Y(), 225) << "15 pixels below at height 600";
  SetUiScreenSize(640, 480);
}

TEST_F(PcTest, CostumeMarkerShowsWhileATransformJobIsShown) {
  SpriteGameMode sprites;
  sprites.view = &view_;
  sprites.world = &world_;
  SetGameModeLink(&sprites);
  CPc* pc = Pc(5350);
  struct Step {
    const char* what;
    int transform;
    std::uint32_t option;
    std::size_t made;
    bool shown;
  } steps[] = {
      {"no transform job", -1, 0, 0, false},  {"a transform job", 1002, 0, 1, true},
      {"still one marker", 1002, 0, 1, true}, {"hidden by option bit 1", 1002, 0x2, 1, false},
      {"shown again", 1002, 0, 2, true},      {"the transform ends", -1, 0, 2, false},
  };
  for (const Step& s : steps) {
    pc->m_transformJobs[3] = s.transform;
    pc->m_option = s.option;
    pc->OnProcess();
    world_.Process();  // an ended marker leaves the world
    EXPECT_EQ(sprites.CountOf(44), s.made) << s.what;
    EXPECT_EQ(pc->m_costumeMarker != nullptr, s.shown) << s.what;
  }
  // A marker the world deletes while shown is forgotten.
  pc->m_transformJobs[3] = 1002;
  pc->OnProcess();
  ASSERT_NE(pc->m_costumeMarker, nullptr);
  world_.DeleteObject(pc->m_costumeMarker);
  EXPECT_EQ(pc->m_costumeMarker, nullptr);
  world_.ClearObjects();
  SetGameModeLink(&msgGame_);
}

// ---- Looks ----

TEST_F(PcTest, CostumesChooseTheBodyAndKeepTheWeapon) {
  AddLook(0, 1, 2, 0, 0, 0, 1, 0);
  AddLook(22, 1, 2, 0, 0, 0, 0, 0);
  CPc* pc = Pc(5401, 0, 1, 2, 1);
  const std::string weapon = pc->GetLayerActNames()[kPcLayerWeapon];
  ASSERT_FALSE(weapon.empty());
  pc->m_option = 1u << 12;  // married
  pc->SetBodySprite(pc->GetDisplayJob());
  EXPECT_EQ(pc->GetDisplayJob(), 22);
  EXPECT_EQ(pc->GetLayerActNames()[kPcLayerBody], g_clientState.GetBodyActName(22, 1));
  pc->SetWeapon(1201);
  EXPECT_EQ(pc->GetLayerActNames()[kPcLayerWeapon], weapon) << "a costume keeps the weapon layers";
  EXPECT_EQ(pc->m_weapon, 1201);
}

TEST_F(PcTest, TwoWeaponsCombineByTheirRanges) {
  struct Case {
    int right, left, type;
  } cases[] = {
      {1201, 1101, 28}, {1101, 1201, 2},  {1101, 1102, 26}, {1201, 1202, 25},
      {1101, 1301, 30}, {1201, 1301, 29}, {1301, 1302, 27}, {1301, 1101, 6},
      {0, 1201, 1},     {0, 0, 0},        {501, 1101, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CPc::GetDualWieldType(c.right, c.left), c.type) << c.right << "," << c.left;

  // 1201 + 65536 x 1101 draws the combined type's files.
  AddLook(12, 1, 2, 0, 0, 0, 28, 0);
  CPc* pc = Pc(5501, 12, 1);
  pc->SetWeapon(1201 + 65536 * 1101);
  const int row = CClientState::FoldJobIndex(12);
  EXPECT_EQ(pc->GetLayerActNames()[kPcLayerWeapon], g_clientState.GetWeaponActName(row, 1, 28, -1));
}

TEST_F(PcTest, WeaponLookRules) {
  AddLook(8, 1, 2, 0, 0, 0, 0, 0);
  const int row = CClientState::FoldJobIndex(8);
  const int type12 = CClientState::GetWeaponTypeByItemId(1801);
  // The type files of every weapon type the test's items name exist.
  for (int t = 1; t <= 30; ++t)
    AddLayer(g_clientState.GetWeaponActName(row, 1, t, -1), g_clientState.GetWeaponSprName(row, 1, t, -1));
  MountFiles();
  CPc* pc = Pc(5601, 8, 1);
  pc->SetWeapon(1801);
  EXPECT_EQ(type12, 12);
  EXPECT_EQ(pc->GetLayerAct(kPcLayerWeapon), nullptr) << "a type-12 item on job 8 draws no weapon";
  pc->SetWeapon(1201);
  EXPECT_NE(pc->GetLayerAct(kPcLayerWeapon), nullptr);
  pc->SetWeapon(0);
  EXPECT_EQ(pc->GetLayerAct(kPcLayerWeapon), nullptr);
}

TEST_F(PcTest, PalettesHairAndForm) {
  AddLook(4003, 1, 2, 0, 0, 0, 0, 1);
  AddLook(7, 1, 2, 0, 0, 0, 0, 1);
  struct Case {
    int job, number, stored;
  } cases[] = {{4003, 1, 1}, {7, 1, 0}, {7, 0, 0}, {4003, 0, 1}, {7, 3, 3}};
  std::uint32_t id = 5700;
  for (const Case& c : cases) {
    CPc* pc = Pc(++id, c.job);
    pc->SetBodyPalette(c.number);
    EXPECT_EQ(pc->m_paletteNum, static_cast<std::uint32_t>(c.stored)) << c.job << " " << c.number;
  }

  int thirteen = 13;
  AddLayer(g_clientState.GetHeadActName(0, 1, thirteen), g_clientState.GetHeadSprName(0, 1, thirteen));
  MountFiles();
  CPc* hair = Pc(5790, 0, 1, 2);
  hair->SetHair(40);
  EXPECT_EQ(hair->m_hairStyle, 13);
  EXPECT_EQ(hair->GetLayerActNames()[kPcLayerHead], g_clientState.GetHeadActName(0, 1, thirteen));

  CPc* shield = Pc(5791, 7, 1, 2, 0, 0, 0, 0, 2101);
  ASSERT_NE(shield->GetLayerAct(kPcLayerShield), nullptr);
  shield->SetFormFlag(1);
  EXPECT_EQ(shield->GetLayerAct(kPcLayerShield), nullptr);
  shield->SetFormFlag(0);
  EXPECT_NE(shield->GetLayerAct(kPcLayerShield), nullptr);
}

TEST_F(PcTest, LayerNamesCopyToAnotherCharacter) {
  AddLook(0, 1, 2, 0, 0, 0, 1, 0);
  CPc* source = Pc(5801, 0, 1, 2, 1);
  CPc copy;
  copy.CopyLayerActs(source->GetLayerActNames());
  copy.CopyLayerSprs(source->GetLayerSprNames());
  EXPECT_EQ(copy.GetLayerActNames(), source->GetLayerActNames());
  for (int l = 0; l < kPcLayerCount; ++l) EXPECT_EQ(copy.GetLayerAct(l), source->GetLayerAct(l)) << l;
  copy.CopyLayerActs({});
  EXPECT_EQ(copy.GetLayerAct(kPcLayerBody), nullptr);
}

TEST_F(PcTest, TheFactoryMakesPlayerCharactersForPlayerJobs) {
  struct Case {
    int job;
    bool player;
  } cases[] = {{0, true}, {30, true}, {4001, true}, {5999, true}, {31, false}, {1002, false}, {6001, false}};
  for (const Case& c : cases) {
    const auto actor = CActorObjectFactory::CreateActorForJob(c.job);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(dynamic_cast<CPc*>(actor.get()) != nullptr, c.player) << c.job;
  }
}

}  // namespace

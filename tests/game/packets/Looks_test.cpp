// The look, job and pet-look packets through the game mode's connection: the own look values for the
// own account id, the setters of an actor in view, a skill object shown with a job's look, and the own
// pet's values.
#include <memory>
#include <string>

#include "actor/Npc.h"
#include "actor/Pc.h"
#include "game/packets/ActorPacketsTest.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"
#include "support/res/ScopedEmptyResources.h"
#include "writers/SpriteWriters.h"

namespace {

constexpr std::int32_t kOwnId = 2000001;
constexpr std::uint32_t kOtherId = 3000;
constexpr std::uint32_t kPetId = 4242;

// The recording window link that also counts the data window refreshes (a job change refreshes them).
class RefreshCountingLink : public GameRecordingWindowMgrLink {
 public:
  using GameRecordingWindowMgrLink::GameRecordingWindowMgrLink;
  void RefreshDataWindows() override {
    ++refreshes;
    GameRecordingWindowMgrLink::RefreshDataWindows();
  }
  int refreshes = 0;
};

class LooksTest : public ActorPacketsTest {
 protected:
  static Bytes Look(std::uint32_t id, int kind, std::int64_t value, bool wide) {
    Bytes p = Make(wide ? 0x01D7 : 0x00C3, wide ? 11 : 8, false);
    Put(p, 2, 4, id);
    Put(p, 6, 1, kind);
    Put(p, 7, wide ? 4 : 1, value);
    return p;
  }
  static Bytes PetInfo(int kind, std::uint32_t id, std::int32_t value) {
    Bytes p = Make(0x01A4, 11, false);
    Put(p, 2, 1, kind);
    Put(p, 3, 4, id);
    Put(p, 7, 4, value);
    return p;
  }
  // An actor standing in view (0x0078): a player job makes a CPc, a monster job a CNpc.
  void Stand(std::uint32_t id, int job) {
    Bytes p = Make(0x0078, 55, false);
    Put(p, 3, 4, id);
    Put(p, 15, 2, job);
    PutPosition(p, 47, 22, 22, 0);
    FeedAndPass(p);
  }

  CClientState& state = g_clientState;
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kOwnId};
  ScopedValue<std::int32_t> job{g_clientState.m_job, 7};
  ScopedValue<std::int32_t> head{g_clientState.m_lookHead, 0}, weapon{g_clientState.m_lookWeapon, 0},
      shield{g_clientState.m_lookShield, 0}, cloth{g_clientState.m_lookClothColor, 0},
      hair{g_clientState.m_lookHairColor, 0}, bottom{g_clientState.m_lookHeadBottom, 0},
      top{g_clientState.m_lookHeadTop, 0}, mid{g_clientState.m_lookHeadMid, 0},
      robe{g_clientState.m_lookRobe, 0};
  ScopedValue<std::int32_t> petId{g_clientState.m_petId, 0}, petAccessory{g_clientState.m_petAccessory, 0},
      petJob{g_clientState.m_petJob, 0}, petIntimacy{g_clientState.m_petIntimacy, 0},
      petFullness{g_clientState.m_petFullness, 0}, petPrevFullness{g_clientState.m_petPrevFullness, 0};
  ScopedValue<std::uint32_t> effectState{g_clientState.m_effectState, 0};
};

TEST_F(LooksTest, OwnLookValuesChangeByKindForTheOwnAccountOnly) {
  StartOnGrid();
  // Item 5 is of no weapon range: the high half of a two-hand value is a shield.
  ASSERT_EQ(CClientState::GetWeaponTypeByItemId(5), -1);
  ASSERT_NE(CClientState::GetWeaponTypeByItemId(1200), -1);
  struct Case {
    bool wide;
    int kind;
    std::int64_t value;
    std::int32_t CClientState::*field;
    std::int32_t expected;
    std::int32_t CClientState::*other;  // a second field the kind sets, or null
    std::int32_t otherExpected;
  };
  const Case cases[] = {
      {true, 2, 5 * 65536 + 1200, &CClientState::m_lookWeapon, 5 * 65536 + 1200, &CClientState::m_lookShield,
       5},
      {true, 2, 1200 * 65536 + 1201, &CClientState::m_lookWeapon, 1200 * 65536 + 1201,
       &CClientState::m_lookShield, 0},
      {true, 2, 5 * 65536, &CClientState::m_lookWeapon, 5 * 65536, &CClientState::m_lookShield, 0},
      {false, 2, 9, &CClientState::m_lookWeapon, 9, &CClientState::m_lookShield, 0},
      {true, 1, 17, &CClientState::m_lookHead, 17, nullptr, 0},
      {false, 3, 40, &CClientState::m_lookHeadBottom, 40, nullptr, 0},
      {true, 4, 41, &CClientState::m_lookHeadTop, 41, nullptr, 0},
      {true, 5, 42, &CClientState::m_lookHeadMid, 42, nullptr, 0},
      {true, 6, 3, &CClientState::m_lookHairColor, 3, nullptr, 0},
      {false, 7, 4, &CClientState::m_lookClothColor, 4, nullptr, 0},
      {false, 8, 6, &CClientState::m_lookShield, 6, nullptr, 0},
      {true, 8, 6, &CClientState::m_lookShield, 0, nullptr, 0},
      {true, 12, 77, &CClientState::m_lookRobe, 77, nullptr, 0},
      {false, 12, 77, &CClientState::m_lookRobe, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.wide ? "0x01D7" : "0x00C3") << " kind " << c.kind);
    state.m_lookWeapon = state.m_lookShield = state.m_lookRobe = 0;
    FeedAndPass(Look(kOtherId, c.kind, c.value, c.wide));
    EXPECT_EQ(state.*c.field, 0) << "another actor's look leaves the own values";
    FeedAndPass(Look(kOwnId, c.kind, c.value, c.wide));
    EXPECT_EQ(state.*c.field, c.expected);
    if (c.other) {
      EXPECT_EQ(state.*c.other, c.otherExpected);
    }
  }
  // Kind 11 clears the three headgears and the robe.
  FeedAndPass(Look(kOwnId, 11, 0, true));
  EXPECT_EQ(state.m_lookHeadBottom + state.m_lookHeadTop + state.m_lookHeadMid + state.m_lookRobe, 0);
}

TEST_F(LooksTest, OwnJobChangesOnlyWhenNewForTheWidePacket) {
  StartOnGrid();
  RefreshCountingLink counting(log);
  struct Case {
    bool wide;
    int newJob;
    int clothBefore;
    int refreshes;
    int clothAfter;
  };
  const Case cases[] = {
      {true, 7, 0, 0, 0},     // the current job: no change of job
      {false, 7, 1, 1, 0},    // 0x00C3 changes it always; palette 1 becomes 0
      {true, 4003, 0, 1, 1},  // a rebirth job keeps palette 1
      {true, 8, 1, 1, 0},     // any other job drops it
      {true, 9, 5, 1, 5},     // a palette of 2 or more stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.wide ? "0x01D7" : "0x00C3") << " job " << c.newJob);
    state.m_job = 7;
    state.m_lookClothColor = c.clothBefore;
    counting.refreshes = 0;
    FeedAndPass(Look(kOwnId, 0, c.newJob, c.wide));
    EXPECT_EQ(counting.refreshes, c.refreshes);
    EXPECT_EQ(state.m_job, c.newJob);
    EXPECT_EQ(state.m_lookClothColor, c.clothAfter);
  }
  SetWindowMgrLink(&windowLink);
}

TEST_F(LooksTest, ActorInViewTakesTheLookAndSkillObjectsTakeOnlyAJob) {
  StartOnGrid();
  Stand(kOtherId, 7);
  auto* pc = dynamic_cast<CPc*>(Actor(kOtherId));
  ASSERT_NE(pc, nullptr);
  // A value holding a shield item (5) in its high half: weapon 1200, shield 5.
  FeedAndPass(Look(kOtherId, 2, 5 * 65536 + 1200, true));
  EXPECT_EQ(pc->m_weapon, 1200);
  EXPECT_EQ(pc->m_shield, 5);
  // Two weapons: the shield stays.
  FeedAndPass(Look(kOtherId, 2, 1250 * 65536 + 1201, true));
  EXPECT_EQ(pc->m_weapon, 1201);
  EXPECT_EQ(pc->m_shield, 5);
  FeedAndPass(Look(kOtherId, 8, 2, false));
  EXPECT_EQ(pc->m_shield, 2);
  FeedAndPass(Look(kOtherId, 8, 3, true));
  EXPECT_EQ(pc->m_shield, 2) << "kind 8 of the wide packet changes nothing";
  FeedAndPass(Look(kOtherId, 3, 44, false));
  FeedAndPass(Look(kOtherId, 12, 9, true));
  EXPECT_EQ(pc->m_headgearBottom, 44);
  EXPECT_EQ(pc->m_garment, 9);
  FeedAndPass(Look(kOtherId, 11, 0, true));
  EXPECT_EQ(pc->m_headgearBottom, 0);
  EXPECT_EQ(pc->m_garment, 0);

  // An id that is only a skill object: kind 0 shows it with the job's look, other kinds nothing.
  auto object = std::make_unique<GameTestPlayer>();
  object->serverId = 777;
  CGameObject* skill = mode->m_world->AddSkillObject(std::move(object));
  mode->actorMessages.clear();
  FeedAndPass(Look(777, 1, 30, false));
  EXPECT_TRUE(mode->actorMessages.empty());
  FeedAndPass(Look(777, 0, 30, false));
  const auto sent = mode->ActorMessages(47);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actor, skill);
  EXPECT_EQ(sent[0].a1, 30);

  // 0x01B4: the guild of an actor in view; none for an unknown id.
  Bytes guild = Make(0x01B4, 12, false);
  Put(guild, 2, 4, kOtherId);
  Put(guild, 6, 4, 55);
  Put(guild, 10, 2, 3);
  FeedAndPass(guild);
  EXPECT_EQ(pc->GetGuildId(), 55);
  Put(guild, 2, 4, 9999);
  FeedAndPass(guild);
}

TEST_F(LooksTest, PetValuesByKind) {
  StartOnGrid();
  ScopedEmptyResources resources;
  const std::string accessoryAct = AddPetAccessoryAct(500);
  Stand(kPetId, 1002);
  CGameActor* pet = Actor(kPetId);
  ASSERT_NE(dynamic_cast<CNpc*>(pet), nullptr);
  const std::string bodyAct = pet->GetActName() ? pet->GetActName() : "";

  FeedAndPass(PetInfo(0, kPetId, 0));
  EXPECT_EQ(state.m_petId, static_cast<std::int32_t>(kPetId));
  EXPECT_EQ(state.m_petJob, pet->GetDisplayJob());

  // Kind 3: an accessory loads its action file; 0 clears it and puts back the job's own body.
  FeedAndPass(PetInfo(3, kPetId, 500));
  EXPECT_EQ(state.m_petAccessory, 500);
  ASSERT_NE(pet->GetActName(), nullptr);
  EXPECT_EQ(std::string(pet->GetActName()), "sprite\\" + accessoryAct);
  FeedAndPass(PetInfo(3, kPetId, 0));
  EXPECT_EQ(state.m_petAccessory, 0);
  EXPECT_EQ(std::string(pet->GetActName() ? pet->GetActName() : ""), bodyAct);
  FeedAndPass(PetInfo(3, 9999, 500));
  EXPECT_EQ(state.m_petAccessory, 0) << "no pet in view: nothing";

  // Kind 2 keeps the previous hunger; kind 1 warns a rider of a hungry, unfriendly pet.
  FeedAndPass(PetInfo(2, kPetId, 20));
  FeedAndPass(PetInfo(2, kPetId, 25));
  EXPECT_EQ(state.m_petPrevFullness, 20);
  EXPECT_EQ(state.m_petFullness, 25);
  struct Case {
    int job, intimacy, hunger;
    bool warned;
  };
  const Case cases[] = {
      {4050, 99, 20, true},  {4052, 99, 29, true},  {4050, 100, 20, false},
      {4050, 99, 30, false}, {4049, 99, 20, false}, {4053, 99, 20, false},
  };
  const std::string warning = std::string("chat ") + GetMessageText(1188) + " 3232FF";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.job << " " << c.intimacy << " " << c.hunger);
    ScopedValue<std::int32_t> riding(state.m_job, c.job);
    state.m_petFullness = c.hunger;
    log.events.clear();
    FeedAndPass(PetInfo(1, kPetId, c.intimacy));
    EXPECT_EQ(state.m_petIntimacy, c.intimacy);
    EXPECT_EQ(log.Has(warning), c.warned);
  }

  // Kind 4: the PK byte picks a performance the pet plays as it returns to standing (action 40 for 1).
  FeedAndPass(PetInfo(4, kPetId, 1));
  EXPECT_EQ(pet->m_baseAction, 40);
  EXPECT_EQ(pet->m_pickTag, 0) << "played once";

  // Kind 5 marks the actor as a pet (its hair-style field 100).
  ASSERT_NE(pet->m_actorKind, 100);
  FeedAndPass(PetInfo(5, kPetId, 0));
  EXPECT_EQ(pet->m_actorKind, 100);
}

}  // namespace

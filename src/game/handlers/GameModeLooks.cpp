// The look, job and pet-look packets: a single look value of an actor changes (job, hair, weapon and
// shield, headgears, palettes, robe), a job or a guild alone, and the own pet's values. For the own
// account the client state's look values change first, then the actor's setter reloads its layer.
#include <cstdint>

#include "actor/GameActor.h"
#include "actor/Pc.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"
#include "state/ClientState.h"
#include "world/World.h"

namespace {

// The look kinds of 0x00C3 and 0x01D7.
enum : int {
  kLookJob = 0,
  kLookHair = 1,
  kLookWeapon = 2,
  kLookHeadgear1 = 3,
  kLookHeadgear2 = 4,
  kLookHeadgear3 = 5,
  kLookHairPalette = 6,
  kLookBodyPalette = 7,
  kLookShield = 8,
  kLookKind9 = 9,
  kLookClearHeadgears = 11,
  kLookRobe = 12,
};
// The pet value kinds of 0x01A4.
enum : int {
  kPetOwn = 0,
  kPetIntimacy = 1,
  kPetHunger = 2,
  kPetAccessory = 3,
  kPetPk = 4,
  kPetMark = 5,
};
constexpr int kActorMsgSkillObjectLook = 47;
// Jobs 4001 to 4007 keep the own body palette 1 (below 2) through a job change.
constexpr int kFirstRebirthJob = 4001, kLastRebirthJob = 4007;
// The display jobs whose weapon value is the whole 32 bits.
constexpr int kWholeWeaponJobs[] = {12, 4013, 4035, 4059, 4065, 4101};
constexpr int kPetMarkHairStyle = 100;
// The riding jobs that warn of a hungry, unfriendly pet.
constexpr int kFirstRidingWarnJob = 4050, kLastRidingWarnJob = 4052;
constexpr int kIntimacyWarnBelow = 100, kHungerWarnBelow = 30;
constexpr int kTextPetHungry = 1188;
constexpr std::uint32_t kPetWarnColour = 0x3232FF;
constexpr int kPetWarnChatKind = 1;

bool IsLookRebirthJob(int job) {
  return job >= kFirstRebirthJob && job <= kLastRebirthJob;
}

bool TakesWholeWeaponValue(int displayJob) {
  for (int j : kWholeWeaponJobs)
    if (j == displayJob) return true;
  return false;
}

// The own look values of the client state for a look kind (wide: the 32-bit packet).
void SetOwnLook(int kind, std::int32_t value, bool wide) {
  CClientState& state = g_clientState;
  switch (kind) {
    case kLookJob:
      if (state.m_lookClothColor < 2) state.m_lookClothColor = wide && IsLookRebirthJob(value) ? 1 : 0;
      if (!wide || value != state.m_job) state.ChangeJob(value);
      break;
    case kLookHair:
      state.m_lookHead = value;
      break;
    case kLookWeapon:
      state.m_lookWeapon = value;
      if (wide && (value & 0xFFFF) != 0 &&
          CClientState::GetWeaponTypeByItemId(
              static_cast<std::int32_t>(static_cast<std::uint32_t>(value) >> 16)) == -1)
        state.m_lookShield = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) >> 16);
      break;
    case kLookHeadgear1:
      state.m_lookHeadBottom = value;
      break;
    case kLookHeadgear2:
      state.m_lookHeadTop = value;
      break;
    case kLookHeadgear3:
      state.m_lookHeadMid = value;
      break;
    case kLookHairPalette:
      state.m_lookHairColor = value;
      break;
    case kLookBodyPalette:
      state.m_lookClothColor = value;
      break;
    case kLookShield:
      if (!wide) state.m_lookShield = value;
      break;
    case kLookClearHeadgears:
      if (wide) state.m_lookHeadBottom = state.m_lookHeadTop = state.m_lookHeadMid = state.m_lookRobe = 0;
      break;
    case kLookRobe:
      if (wide) state.m_lookRobe = value;
      break;
    default:
      break;
  }
}

// The head sprite again for the actor's current job (a player character's head follows its job).
void ReloadHead(CGameActor& actor) {
  if (auto* pc = dynamic_cast<CPc*>(&actor)) pc->SetHairStyle(pc->m_hairStyle);
}

// The actor's setter for a look kind.
void SetActorLook(CGameActor& actor, bool own, int kind, std::int32_t value, bool wide) {
  const std::int32_t high = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) >> 16);
  switch (kind) {
    case kLookJob:
      actor.SetJob(value);
      if (wide && own && IsLookRebirthJob(value)) actor.SetBodyPalette(g_clientState.m_lookClothColor);
      ReloadHead(actor);
      actor.ReloadHeadPalette();
      actor.UpdateBodyPalette();
      break;
    case kLookHair:
      actor.SetHairStyle(value);
      actor.ReloadHeadPalette();
      break;
    case kLookWeapon:
      if (!wide) {
        actor.SetWeaponType(value);
        break;
      }
      actor.SetWeaponItem(TakesWholeWeaponValue(actor.GetDisplayJob()) ? value : (value & 0xFFFF));
      if (CClientState::GetWeaponTypeByItemId(high) == -1 || value < 0x10000) actor.SetShield(high);
      break;
    case kLookHeadgear1:
      actor.SetHeadgear1(value);
      break;
    case kLookHeadgear2:
      actor.SetHeadgear2(value);
      break;
    case kLookHeadgear3:
      actor.SetHeadgear3(value);
      break;
    case kLookHairPalette:
      actor.SetHairPalette(value);
      break;
    case kLookBodyPalette:
      actor.SetBodyPalette(value);
      break;
    case kLookShield:
      if (!wide) actor.SetShield(value);
      break;
    case kLookKind9:
      if (wide) actor.SetLookType9(value);
      break;
    case kLookClearHeadgears:
      if (!wide) break;
      actor.SetHeadgear1(0);
      actor.SetHeadgear2(0);
      actor.SetHeadgear3(0);
      actor.SetRobe(0, 0);
      break;
    case kLookRobe:
      if (wide) actor.SetRobe(value, 0);
      break;
    default:
      break;
  }
}

}  // namespace

void CGameMode::ChangeLook(std::uint32_t id, int kind, std::int32_t value, bool wide) {
  if (!m_world) return;
  const bool own = id == static_cast<std::uint32_t>(g_clientState.m_accountId);
  CGameActor* actor = nullptr;
  if (own) {
    SetOwnLook(kind, value, wide);
    actor = dynamic_cast<CGameActor*>(m_world->player);
    if (!actor) return;
  } else {
    actor = dynamic_cast<CGameActor*>(m_world->GetActor(id));
    if (!actor) {
      CGameObject* object = m_world->GetSkillObject(id);
      if (object && kind == kLookJob) SendActorMsg(object, kActorMsgSkillObjectLook, value);
      return;
    }
  }
  SetActorLook(*actor, own, kind, value, wide);
}

void CGameMode::OnLookChange(const PacketView& packet) {
  ChangeLook(packet.U32(2), packet.U8(6), packet.U8(7), false);
}

void CGameMode::OnLookChange2(const PacketView& packet) {
  ChangeLook(packet.U32(2), packet.U8(6), packet.I32(7), true);
}

void CGameMode::OnActorJobOnly(const PacketView& packet) {
  if (!m_world) return;
  if (auto* actor = dynamic_cast<CGameActor*>(m_world->GetActor(packet.U32(2))))
    actor->SetJobAndSex(packet.I32(7), 0, 0);
}

void CGameMode::OnActorGuild(const PacketView& packet) {
  if (!m_world) return;
  if (auto* actor = dynamic_cast<CGameActor*>(m_world->GetActor(packet.U32(2))))
    actor->SetGuild(packet.I32(6), packet.I16(10));
}

void CGameMode::OnPetInfo(const PacketView& packet) {
  if (!m_world) return;
  CClientState& state = g_clientState;
  const int kind = packet.U8(2);
  const std::int32_t petId = packet.I32(3);
  const std::int32_t value = packet.I32(7);
  auto* actor = dynamic_cast<CGameActor*>(m_world->GetActor(static_cast<std::uint32_t>(petId)));
  switch (kind) {
    case kPetOwn:
      state.m_petId = petId;
      if (actor) state.m_petJob = actor->GetDisplayJob();
      break;
    case kPetIntimacy: {
      state.m_petIntimacy = value;
      if (actor) state.m_petJob = actor->GetDisplayJob();
      ReadWindowAgain(kPetInfoWnd);
      const int riding = state.GetRidingJobId();
      if (riding >= kFirstRidingWarnJob && riding <= kLastRidingWarnJob && value < kIntimacyWarnBelow &&
          state.m_petFullness < kHungerWarnBelow)
        WindowMgrLink().AddChatLine(GetMessageText(kTextPetHungry), kPetWarnColour, kPetWarnChatKind);
      break;
    }
    case kPetHunger:
      state.m_petPrevFullness = state.m_petFullness;
      state.m_petFullness = value;
      if (actor) state.m_petJob = actor->GetDisplayJob();
      ReadWindowAgain(kPetInfoWnd);
      break;
    case kPetAccessory:
      if (!actor) break;
      if (value != 0) {
        actor->LoadActRes(state.GetPetAccessoryActName(value).c_str());
        state.m_petAccessory = value;
      } else {
        state.m_petAccessory = 0;
        actor->SetBodyByJob(actor->GetDisplayJob());
      }
      if (petId == state.m_petId) ReadWindowAgain(kPetInfoWnd);
      break;
    case kPetPk:
      if (!actor) break;
      actor->SetPickTag(value);
      actor->SetState(0, 1);
      break;
    case kPetMark:
      // The hair-style field itself: the pet mark, whatever the actor's class draws from it.
      if (actor) actor->m_actorKind = kPetMarkHairStyle;
      break;
    default:
      break;
  }
}

// ---- Install ----

void InstallLookHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00C3, GameHandler<&CGameMode::OnLookChange>},   {0x01D7, GameHandler<&CGameMode::OnLookChange2>},
      {0x01B0, GameHandler<&CGameMode::OnActorJobOnly>}, {0x01B4, GameHandler<&CGameMode::OnActorGuild>},
      {0x01A4, GameHandler<&CGameMode::OnPetInfo>},
  };
  InstallGameHandlers(kEntries);
}

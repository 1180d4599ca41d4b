// Effects on actors: a numbered effect (the effect manager's when it runs the id, else a skill effect
// object on the actor), the fixed effects by a small type number, the spheres some jobs keep around
// themselves with their count, a greyed and held pose for two actors, and the ranking number.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "actor/GameActor.h"
#include "actor/Pc.h"
#include "core/ClientInfo.h"
#include "core/FormatMessageText.h"
#include "core/SoundMgr.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/OptionBits.h"
#include "world/World.h"

namespace {

constexpr int kSmokeTrigger = 1021;
constexpr int kHomunLevelEffect = 568;
constexpr int kEffect347 = 347;
// Under map flag A these effects show in their other form.
constexpr std::pair<int, int> kFlagAEffects[] = {{90, 1162}, {92, 1163}, {95, 1161}};
// The fixed effects of 0x019B by type (-1: none).
constexpr int kTypeEffects[] = {371, 158, 155, 154, -1, 305, 306, 338, 337, 582};
constexpr int kType4 = 4;
// The sphere effects by display job.
constexpr int kSphereDefault = 228;
constexpr int kSphereJob4038 = 504, kSphereJobs24And4215 = 629;
constexpr int kActorMsgStopEffect = CAbleToMakeEffect::kMsgStopEffect;
// The held pose of the greyed pair.
constexpr int kGreyAction = 96, kGreyFrame = 4;
constexpr std::uint32_t kGreyHoldMs = 99999999u, kGreyReleaseMs = 1u;
constexpr int kGrey = 64, kWhite = 255;
// The ranking number.
constexpr int kRankShownUpTo = 10;
constexpr int kRankNumberEffect = 159;
constexpr int kTextRankEntered = 582, kTextRankLeft = 583;
constexpr std::uint32_t kRankColour = 0x00FFFF;
constexpr int kRankChatKind = 1;
constexpr int kRankMsg = 114;
constexpr int kRankAdminRight = 7;
constexpr const char* kRankWave = "effect\\number_change.wav";
constexpr int kRankWaveFar = 250, kRankWaveNear = 40;

bool EffectsShown() {
  return g_clientState.isEffectOn != 0;
}

int SphereEffectOf(const CAbleToMakeEffect& actor) {
  const auto* game = dynamic_cast<const CGameActor*>(&actor);
  const int job = game ? game->GetDisplayJob() : 0;
  if (job == 4038) return kSphereJob4038;
  if (job == 24 || job == 4215) return kSphereJobs24And4215;
  return kSphereDefault;
}

bool IsHiding(const CAbleToMakeEffect& actor) {
  const auto* game = dynamic_cast<const CGameActor*>(&actor);
  return game && (IsOptionHiddenBit1(game->m_option) || IsOptionHiddenBit2(game->m_option));
}

// The smoke under effect 1021: an emitter set up as the effect scripts set it.
EmitterSetup SmokeSetup() {
  EmitterSetup s;
  s.vectors[0] = Vector3{-2.0f, 2.0f, -2.0f};
  s.vectors[1] = Vector3{0.0f, -1.0f, 0.0f};
  s.vectors[2] = Vector3{0.0f, -7.5f, 0.0f};
  s.vectors[3] = Vector3{-1.0f, 2.0f, -1.0f};
  s.colour = 255u << 24 | 255u << 16 | 100u << 8 | 100u;
  s.pairs[0][0] = 20.0f, s.pairs[0][1] = 100.0f;
  s.pairs[1][0] = 30.0f, s.pairs[1][1] = 30.0f;
  s.pairs[2][0] = 5.0f, s.pairs[2][1] = 10.0f;
  s.particleValue = 3.0f;
  s.blendSource = 5, s.blendDestination = 2;
  s.count = 30;
  std::strncpy(s.texture, "smoke2.bmp", sizeof(s.texture) - 1);
  s.lifetimeFrames = 1250;
  return s;
}

}  // namespace

void CGameMode::LaunchActorEffect(CAbleToMakeEffect& actor, std::uint32_t ownerId, std::int64_t effectId) {
  if (effectId < 0 || effectId > CAbleToMakeEffect::kMaxEffectId) return;
  const int id = static_cast<int>(effectId);
  if (EffectMgrLink().LaunchEffectFor(static_cast<int>(ownerId), id, actor.m_pos, nullptr, -1, false)) return;
  actor.LaunchEffect(id, 0.0f, 0.0f, 0.0f, 0);
}

void CGameMode::StartSphereEffect(CAbleToMakeEffect& actor, int effectId, int count) {
  // The sphere effect reads its count from the x of the offset that message 14 gives it.
  if (ISkillEffect* e = actor.LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0)) {
    const Vector3 offset(static_cast<float>(count), 0.0f, 0.0f);
    e->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&offset));
  }
}

void CGameMode::OnActorEffect(const PacketView& packet) {
  if (!m_world) return;
  const std::uint32_t id = packet.U32(2);
  auto* actor = dynamic_cast<CAbleToMakeEffect*>(m_world->GetActorOrPlayer(id));
  if (!actor) return;
  const std::uint32_t raw = packet.U32(6);
  std::int64_t effect = raw;
  if (effect == kSmokeTrigger) EffectMgrLink().LaunchEmitter(actor->m_pos, SmokeSetup());
  if (g_clientState.m_mapFlags[0] != 0)
    for (const auto& [from, to] : kFlagAEffects)
      if (effect == from) effect = to;
  LaunchActorEffect(*actor, id, effect);
  auto* game = dynamic_cast<CGameActor*>(actor);
  if (game && raw == kHomunLevelEffect && CClientState::IsHomunculusJob(game->GetDisplayJob())) {
    if (game->m_level < INT16_MAX) ++game->m_level;
    game->RemoveAuraEffects();
    game->ApplyLevelAura();
  }
}

void CGameMode::OnActorEffectByType(const PacketView& packet) {
  if (!m_world) return;
  auto* actor = dynamic_cast<CAbleToMakeEffect*>(m_world->GetActor(packet.U32(2)));
  if (!actor) return;
  const std::uint32_t type = packet.U32(6);
  if (type == kType4) {
    g_gameGlobals.EffectType4Flag = 1;
    return;
  }
  if (type < std::size(kTypeEffects)) actor->LaunchEffect(kTypeEffects[type], 0.0f, 0.0f, 0.0f, 0);
}

void CGameMode::OnActorEffect347(const PacketView& packet) {
  if (!EffectsShown()) return;
  const std::uint32_t id = packet.U32(2);
  if (id == 0) return;
  if (auto* actor = dynamic_cast<CAbleToMakeEffect*>(FindSmallPacketActor(id)))
    actor->LaunchEffect(kEffect347, 0.0f, 0.0f, 0.0f, 0);
}

void CGameMode::OnActorGrayed(const PacketView& packet) {
  auto* first = dynamic_cast<CRenderObject*>(FindSmallPacketActor(packet.U32(2)));
  auto* second = dynamic_cast<CRenderObject*>(FindSmallPacketActor(packet.U32(6)));
  const auto flags = [](CRenderObject* o, bool held, bool greyed) {
    if (auto* a = dynamic_cast<CGameActor*>(o)) {
      a->m_isHeld = held ? 1 : 0;
      if (greyed || !held) a->m_isGreyed = greyed ? 1 : 0;
    }
  };
  if (packet.U32(10) != 0) {
    if (!first || !second) return;
    first->PlayFixedMotion(kGreyAction, kGreyFrame, kGreyFrame, kGreyAction, kGreyFrame, true, kGreyHoldMs,
                           true);
    flags(first, true, false);
    first->SetColor(-1, kGrey, kGrey, kGrey);
    flags(second, true, true);
    second->SetColor(-1, kGrey, kGrey, kGrey);
    return;
  }
  if (first) {
    first->PlayFixedMotion(kGreyAction, kGreyFrame, kGreyFrame, kGreyAction, kGreyFrame, true, kGreyReleaseMs,
                           true);
    if (auto* a = dynamic_cast<CGameActor*>(first)) a->m_isHeld = 0;
    first->SetColor(-1, kWhite, kWhite, kWhite);
  }
  if (second) {
    flags(second, false, false);
    second->SetColor(-1, kWhite, kWhite, kWhite);
  }
}

void CGameMode::OnSphereCount(const PacketView& packet) {
  if (!EffectsShown()) return;
  auto* actor = dynamic_cast<CAbleToMakeEffect*>(FindSmallPacketActor(packet.U32(2)));
  if (!actor) return;
  const int sphere = SphereEffectOf(*actor);
  if (IsHiding(*actor)) {
    SendActorMsg(actor, kActorMsgStopEffect, sphere);
    return;
  }
  if (!actor->HasEffect(sphere)) StartSphereEffect(*actor, sphere, packet.I16(6));
}

void CGameMode::OnSphereCount2(const PacketView& packet) {
  if (!EffectsShown() || !m_world) return;
  auto* actor = dynamic_cast<CAbleToMakeEffect*>(m_world->GetActorOrPlayer(packet.U32(2)));
  if (!actor) return;
  const int sphere = SphereEffectOf(*actor);
  SendActorMsg(actor, kActorMsgStopEffect, sphere);
  if (!IsHiding(*actor)) StartSphereEffect(*actor, sphere, packet.I16(6));
}

void CGameMode::OnSphereState(const PacketView& packet) {
  if (!EffectsShown()) return;
  auto* actor = dynamic_cast<CAbleToMakeEffect*>(FindSmallPacketActor(packet.U32(2)));
  if (!actor) return;
  if (IsHiding(*actor)) SendActorMsg(actor, kActorMsgStopEffect, kSphereDefault);
  const int count = packet.I16(6);
  switch (packet.U16(8)) {
    case 0:
      SendActorMsg(actor, kActorMsgStopEffect, kSphereDefault);
      StartSphereEffect(*actor, kSphereDefault, count);
      break;
    case 1:
      if (!actor->HasEffect(kSphereDefault)) StartSphereEffect(*actor, kSphereDefault, count);
      break;
    default:
      break;
  }
}

void CGameMode::OnActorLookPair(const PacketView& packet) {
  if (!EffectsShown()) return;
  const std::uint32_t id = packet.U32(2);
  CGameActor* actor = nullptr;
  if (id == static_cast<std::uint32_t>(g_clientState.m_accountId))
    actor = m_world ? dynamic_cast<CGameActor*>(m_world->player) : nullptr;
  else
    actor = dynamic_cast<CGameActor*>(CClientState::FindActor(static_cast<std::int32_t>(id)));
  if (actor) actor->SetOrbEffect(packet.I16(6), packet.I16(8));
}

void CGameMode::OnRankNumber(const PacketView& packet) {
  if (!m_world) return;
  if (g_clientState.m_mapFlags[2] == 0 && m_world->GetMapFlag(CWorld::kFlagMapMode) == 0) return;
  const std::uint32_t id = packet.U32(2);
  const auto rank = static_cast<std::int32_t>(packet.U32(6));
  const auto value = static_cast<std::int32_t>(packet.U32(10));
  CGameObject* actor = nullptr;
  if (id == static_cast<std::uint32_t>(g_clientState.m_accountId)) {
    actor = m_world->player;
    if (!actor) return;
    const std::int32_t stored = g_gameGlobals.PlayerRank;
    if (rank != 1)
      g_gameGlobals.RankOneTime = 0;
    else if (stored != 1)
      g_gameGlobals.RankOneTime = plat::TimeGetTime();
    if (rank != stored) {
      const bool wasShown = stored <= kRankShownUpTo, isShown = rank <= kRankShownUpTo;
      if (wasShown != isShown) {
        const std::string line =
            FormatMessageText(isShown ? kTextRankEntered : kTextRankLeft,
                              {g_clientState.GetCharName(), static_cast<long long>(rank)});
        WindowMgrLink().AddChatLine(line.c_str(), kRankColour, kRankChatKind);
      }
      if (CSoundMgr* sound = GetSoundMgr())
        sound->PlayWave(kRankWave, 0.0f, 0.0f, 0.0f, kRankWaveFar, kRankWaveNear, 1.0f);
    }
    g_gameGlobals.PlayerRank = rank;
    if (auto* pc = dynamic_cast<CPc*>(actor)) pc->m_ranking = rank, pc->m_rankingValue = value;
  } else {
    auto* other = dynamic_cast<CGameActor*>(m_world->GetActor(id));
    if (!other || !other->IsShownToPlayer()) return;
    actor = other;
  }
  if (IsAdminAccount(id) && !g_clientState.IsAdminFor(kRankAdminRight)) return;
  SendActorMsg(actor, kRankMsg, value, rank);
  SendActorMsg(actor, kActorMsgStopEffect, kRankNumberEffect);
  if (rank > kRankShownUpTo) return;
  if (auto* owner = dynamic_cast<CAbleToMakeEffect*>(actor))
    if (ISkillEffect* e = owner->LaunchEffect(kRankNumberEffect, 0.0f, 0.0f, 0.0f, 0))
      e->Object()->SendMsg(owner, IStateEffect::kMsgLevel, rank, 0, 0, 0);
}

// ---- Install ----

void InstallActorEffectHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x01F3, GameHandler<&CGameMode::OnActorEffect>},
      {0x019B, GameHandler<&CGameMode::OnActorEffectByType>},
      {0x01EA, GameHandler<&CGameMode::OnActorEffect347>},
      {0x01D1, GameHandler<&CGameMode::OnActorGrayed>},
      {0x01E1, GameHandler<&CGameMode::OnSphereCount>},
      {0x01D0, GameHandler<&CGameMode::OnSphereCount2>},
      {0x0440, GameHandler<&CGameMode::OnSphereState>},
      {0x08CF, GameHandler<&CGameMode::OnActorLookPair>},
      {0x019A, GameHandler<&CGameMode::OnRankNumber>},
  };
  InstallGameHandlers(kEntries);
}

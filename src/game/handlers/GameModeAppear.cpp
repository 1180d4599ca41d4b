// The actor appearance packets: an actor entering the view while it walks, standing in it, or just
// spawned. Each layout is read by the one decoder (ActorLayouts.h); the handler finds the actor by its
// id and updates it, or makes it (a player character or the non-player actor of its job), lists it and
// initialises it; then the name, level, font, guild emblem, pet accessory and minimap tracking, and the
// flags word as aura effects (ApplyActorFlags).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "actor/GameActor.h"
#include "actor/Pc.h"
#include "core/ClientInfo.h"
#include "core/Trace.h"
#include "game/handlers/ActorLayouts.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "ui/ReplayLink.h"
#include "world/World.h"

namespace {

constexpr int kPetHairStyle = 100;
constexpr int kAppearEffect = 344;
// The type bytes of the newer layouts.
constexpr int kTypePc = 0, kTypePet = 7, kTypeHomunculus = 8, kTypeMercenary = 9;
// The look-with-robe messages only a player character reads.
constexpr int kAppearMsgStandNewLook = 121, kAppearMsgStandKnownLook = 124;
// The jobs of one sex only.
constexpr int kMaleJobs[] = {19, 4020, 4042, 4068, 4075, 4104};
constexpr int kFemaleJobs[] = {20, 4021, 4043, 4069, 4076, 4105};

// The own pet's accessory, and its action file on the pet (the guild test: only on an actor without a
// guild).
void ApplyPetAccessory(CGameActor& actor, int id, int accessory, bool guildTest) {
  CClientState& state = g_clientState;
  if (id == state.m_petId) state.m_petAccessory = accessory;
  if (accessory != 0 && (!guildTest || actor.GetGuildId() == 0))
    actor.LoadActRes(state.GetPetAccessoryActName(accessory).c_str());
}

// The guild a monster or NPC shows, made of its two headgear values; none for 0.
void GuildFromHeadgears(CGameActor& actor, int headgear2, int headgear3, int emblemVersion) {
  const std::uint32_t guild = (static_cast<std::uint32_t>(headgear2) & 0xFFFFu) << 16 |
                              (static_cast<std::uint32_t>(headgear3) & 0xFFFFu);
  if (guild != 0) actor.SetGuild(static_cast<int>(guild), emblemVersion);
}

bool IsPlayerOrGuardian(const CGameActor& actor) {
  const int job = actor.GetDisplayJob();
  return CClientState::IsPlayerJobId(job) || CClientState::IsEmblemGuardianJob(job);
}

// The own homunculus or mercenary in view.
void NoteOwnCompanion(int id) {
  CClientState& state = g_clientState;
  if (state.IsMyHomunculus(id)) state.m_ownHomunSeen = 1;
  if (state.IsMyMercenary(id)) state.m_ownMercSeen = 1;
}

}  // namespace

// ---- Shared tests ----

int CGameMode::FixSexForJob(int job, int sex) {
  for (int j : kMaleJobs)
    if (j == job) return 1;
  for (int j : kFemaleJobs)
    if (j == job) return 0;
  return sex;
}

bool CGameMode::IsNonPlayerJob(int job) {
  return (job > 44 && job < 1000) || (job > 1000 && job < 3999) || (job >= 20021 && job <= 31999) ||
         CClientState::IsHomunOrMercJob(job);
}

bool CGameMode::PassesMonsterGuildTest(int job, int lowerBound) {
  return (job > lowerBound && job < 1000) || (job > 1000 && job < 3999) || (job >= 20021 && job <= 31999);
}

CGameActor* CGameMode::FindWorldActor(std::uint32_t id) const {
  return m_world ? dynamic_cast<CGameActor*>(m_world->GetActor(id)) : nullptr;
}

std::int64_t CGameMode::SendActorMsg(CGameObject* actor, int message, std::int64_t a1, std::int64_t a2,
                                     std::int64_t a3, std::int64_t a4) {
  return actor ? actor->SendMsg(nullptr, message, a1, a2, a3, a4) : 0;
}

namespace {

// What differs between the walking layouts.
struct WalkingRules {
  bool oldest;        // 0x007B: the older messages, the guild from the headgears, no tracking
  bool levelOnKnown;  // the level (and font) onto a known actor
  bool typeChooses;   // a type byte of 9 makes a non-player actor; the type becomes the object type
  bool newest;        // 0x09DB
};

WalkingRules RulesOf(int layoutId) {
  switch (layoutId) {
    case 0x007B:
      return {true, false, false, false};
    case 0x01DA:
      return {false, false, false, false};
    case 0x022C:
    case 0x0856:
      return {false, true, true, false};
    default:
      return {false, true, true, true};
  }
}

}  // namespace

// ---- Walking layouts ----

void CGameMode::OnActorMovingEntry(const PacketView& packet) {
  OnWalkingEntry(packet);
}
void CGameMode::OnActorAppear(const PacketView& packet) {
  OnWalkingEntry(packet);
}
void CGameMode::OnActorMovingEntry2(const PacketView& packet) {
  OnWalkingEntry(packet);
}
void CGameMode::OnActorMovingEntry3(const PacketView& packet) {
  OnWalkingEntry(packet);
}
void CGameMode::OnActorMovingEntry4(const PacketView& packet) {
  OnWalkingEntry(packet);
}

void CGameMode::OnWalkingEntry(const PacketView& packet) {
  const WalkingLayout* layout = FindWalkingLayout(packet.Id());
  if (!layout) return;
  const WalkingRules rules = RulesOf(layout->id);
  AppearExtras extra;
  WalkingActorInfo info = ReadWalkingActorInfo(*layout, packet, extra);
  // A newest-layout entry without a name is a recorder's copy: playback takes the named one only.
  if (rules.newest && !extra.hasName && ReplayLink().IsPlayingBack()) return;
  info.sex = FixSexForJob(info.job, info.sex);
  g_clientState.CorrectServerTick(static_cast<std::uint32_t>(info.moveStartTick));
  if (!m_world) return;
  const auto id = static_cast<std::uint32_t>(info.actorId);
  const auto level = static_cast<std::int16_t>(extra.level);
  const auto font = static_cast<std::int16_t>(extra.font);
  const bool hasFont = layout->font.width != 0;
  CGameActor* actor = FindWorldActor(id);
  if (actor) {
    if (rules.levelOnKnown) {
      actor->m_level = level;
      if (hasFont) actor->m_balloonStyle = font;
    }
    if (rules.newest && actor->m_isTracked) MoveMarkers(id, info.x1, info.y1);
    ActorMoveAppearRecord record = ToActorRecord(info);
    SendActorMsg(actor, rules.oldest ? kActorMsgMoveKnown : kActorMsgMoveKnownPacked,
                 reinterpret_cast<std::intptr_t>(&record));
    if (rules.oldest && PassesMonsterGuildTest(actor->GetDisplayJob()))
      GuildFromHeadgears(*actor, info.headgear2, info.headgear3, info.shield);
    if (!rules.newest) {
      if (info.hairStyle == kPetHairStyle) ApplyPetAccessory(*actor, info.actorId, info.headgear1, true);
      AttachEmblemFor(*actor, info.hairStyle, info.guildId, info.emblemVersion, true);
      if (!rules.oldest && actor->m_isTracked) MoveMarkers(id, info.x1, info.y1);
    }
  } else {
    const bool npc = rules.newest
                         ? extra.type != kTypePc
                         : IsNonPlayerJob(info.job) || (rules.typeChooses && extra.type == kTypeMercenary);
    std::unique_ptr<CGameActor> made = npc ? CreateNpcActor(info.job) : std::make_unique<CPc>();
    if (npc) {
      info.sex = 0;
      if (!rules.newest) NoteOwnCompanion(info.actorId);
    }
    if (rules.typeChooses) made->m_objectType = static_cast<std::uint8_t>(extra.type);
    if (!rules.newest && info.hairStyle == kPetHairStyle)
      ApplyPetAccessory(*made, info.actorId, info.headgear1, true);
    if (layout->id == 0x022C) made->m_level = level;
    if (rules.newest && extra.type == kTypePc && IsMarked(id)) made->SetTracked(1);
    actor = made.get();
    m_world->AddActor(std::move(made));
    ActorMoveAppearRecord record = ToActorRecord(info);
    SendActorMsg(actor, rules.oldest ? kActorMsgMoveNew : kActorMsgMoveNewPacked,
                 reinterpret_cast<std::intptr_t>(&record));
    if (layout->id == 0x0856) {
      actor->m_level = level;
      actor->m_balloonStyle = font;
    }
    if (rules.oldest && actor->GetGuildId() == 0 && PassesMonsterGuildTest(actor->GetDisplayJob()))
      GuildFromHeadgears(*actor, info.headgear2, info.headgear3, info.shield);
    if (!rules.newest) AttachEmblemFor(*actor, info.hairStyle, info.guildId, info.emblemVersion, true);
    if (!rules.oldest && !rules.newest && IsMarked(id)) actor->SetTracked(1);
  }
  if (rules.newest) {
    actor->m_level = level;
    actor->m_balloonStyle = font;
    if (extra.type == kTypePet) {
      ApplyPetAccessory(*actor, info.actorId, info.headgear1, true);
    } else if (extra.type == kTypeHomunculus && g_clientState.IsMyHomunculus(info.actorId)) {
      g_clientState.m_ownHomunSeen = 1;
    } else if (extra.type == kTypeMercenary && g_clientState.IsMyMercenary(info.actorId)) {
      g_clientState.m_ownMercSeen = 1;
    } else {
      AttachEmblemFor(*actor, 0, info.guildId, info.emblemVersion, true);
    }
  }
  if (extra.hasName && !extra.name.empty() && m_actorNames.find(id) == m_actorNames.end())
    m_actorNames[id] = extra.name;
  ApplyActorFlags(id, static_cast<std::uint32_t>(info.option), level, static_cast<std::uint32_t>(info.flags));
}

// ---- Standing and spawn layouts ----

void CGameMode::OnActorStandingEntry(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorStandingEntry2(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorStandingEntry3(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorStandingEntry4(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorStandingEntry5(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorStandingEntry6(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnNpcStandingEntry(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorSpawnEntry(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorSpawnEntry2(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorSpawnEntry3(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorSpawnEntry4(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorSpawnEntry5(const PacketView& packet) {
  OnStandingEntry(packet);
}
void CGameMode::OnActorSpawnEntry6(const PacketView& packet) {
  OnStandingEntry(packet);
}

void CGameMode::OnStandingEntry(const PacketView& packet) {
  const StandingLayout* layout = FindStandingLayout(packet.Id());
  if (!layout) return;
  AppearExtras extra;
  StandingActorInfo info = ReadStandingActorInfo(*layout, packet, extra);
  info.sex = FixSexForJob(info.job, info.sex);
  if (!m_world) return;
  const int lid = layout->id;
  const auto id = static_cast<std::uint32_t>(info.actorId);
  const auto level = static_cast<std::int16_t>(extra.level);
  const bool oldGroup = lid == 0x0078 || lid == 0x0079 || lid == 0x007C;
  const bool typedGroup = layout->nameAt != 0;  // 0x0857, 0x0858, 0x09DC, 0x09DD
  const bool newest = lid == 0x09DC || lid == 0x09DD;
  const bool npcLayout = lid == 0x007C;
  CGameActor* actor = FindWorldActor(id);
  const bool known = actor != nullptr;
  if (oldGroup) {
    if (known) {
      if (PassesMonsterGuildTest(actor->GetDisplayJob()) && actor->GetGuildId() == 0)
        GuildFromHeadgears(*actor, info.headgear2, info.headgear3, info.shield);
      if (!npcLayout && info.hairStyle == kPetHairStyle)
        ApplyPetAccessory(*actor, info.actorId, info.headgear1, false);
      StandingMessage(actor, kActorMsgStandKnown, info, 0);
      if (!npcLayout) AttachEmblemFor(*actor, info.hairStyle, info.guildId, info.emblemVersion, true);
    } else {
      const bool npc =
          npcLayout || IsNonPlayerJob(info.job) || (lid == 0x0078 && extra.type == kTypeMercenary);
      std::unique_ptr<CGameActor> made = npc ? CreateNpcActor(info.job) : std::make_unique<CPc>();
      if (npc) {
        info.sex = 0;
        if (!npcLayout) NoteOwnCompanion(info.actorId);
      }
      if (lid != 0x0079) made->m_objectType = static_cast<std::uint8_t>(extra.type);
      if (!npcLayout && info.hairStyle == kPetHairStyle)
        ApplyPetAccessory(*made, info.actorId, info.headgear1, false);
      actor = made.get();
      m_world->AddActor(std::move(made));
      StandingMessage(actor, kActorMsgStandNew, info, lid == 0x0078 ? 0 : lid == 0x0079 ? 2 : 1);
      if (!npcLayout) AttachEmblemFor(*actor, info.hairStyle, info.guildId, info.emblemVersion, true);
      if (PassesMonsterGuildTest(actor->GetDisplayJob(), lid == 0x0079 ? 44 : 45))
        GuildFromHeadgears(*actor, info.headgear2, info.headgear3, info.shield);
      if (lid == 0x0079 && !npc) StartAppearEffect(*actor, info);
    }
  } else if (!typedGroup) {
    // 0x01D8, 0x022A, 0x02EE and the spawn layouts 0x01D9, 0x022B, 0x02ED.
    if (known) {
      if (info.hairStyle == kPetHairStyle) ApplyPetAccessory(*actor, info.actorId, info.headgear1, false);
      StandingMessage(actor, kAppearMsgStandKnownLook, info, 0);
      AttachEmblemFor(*actor, info.hairStyle, info.guildId, info.emblemVersion, true);
    } else {
      const bool npc = IsNonPlayerJob(info.job);
      std::unique_ptr<CGameActor> made = npc ? CreateNpcActor(info.job) : std::make_unique<CPc>();
      if (npc) {
        info.sex = 0;
        NoteOwnCompanion(info.actorId);
      }
      if (info.hairStyle == kPetHairStyle) ApplyPetAccessory(*made, info.actorId, info.headgear1, false);
      actor = made.get();
      m_world->AddActor(std::move(made));
      StandingMessage(actor, kAppearMsgStandNewLook, info, layout->spawn ? 2 : 0);
      if (layout->spawn && !npc) StartAppearEffect(*actor, info);
      AttachEmblemFor(*actor, info.hairStyle, info.guildId, info.emblemVersion, true);
      if (IsMarked(id)) actor->SetTracked(1);
    }
  } else if (extra.type == kTypePc) {
    if (known) {
      StandingMessage(actor, kAppearMsgStandKnownLook, info, 0);
    } else {
      auto made = std::make_unique<CPc>();
      made->m_objectType = kTypePc;
      actor = made.get();
      m_world->AddActor(std::move(made));
      StandingMessage(actor, kAppearMsgStandNewLook, info, layout->spawn ? 2 : 0);
      if (IsMarked(id)) actor->SetTracked(1);
    }
    if (CClientState::IsGuildWarWorld() && !actor->m_emblemWnd && (!newest || IsPlayerOrGuardian(*actor)))
      AttachEmblemWnd(actor, info.guildId, info.emblemVersion);
  } else {
    if (known) {
      StandingMessage(actor, kActorMsgStandKnown, info, 0);
    } else {
      std::unique_ptr<CGameActor> made = CreateNpcActor(info.job);
      made->m_objectType = static_cast<std::uint8_t>(extra.type);
      info.sex = 0;
      actor = made.get();
      m_world->AddActor(std::move(made));
      StandingMessage(actor, kActorMsgStandNew, info, layout->spawn ? 1 : 0);
    }
    bool ownCompanion = false;
    if (extra.type == kTypePet) {
      ApplyPetAccessory(*actor, info.actorId, info.headgear1, newest);
    } else if (extra.type == kTypeHomunculus && g_clientState.IsMyHomunculus(info.actorId)) {
      g_clientState.m_ownHomunSeen = 1;
      ownCompanion = true;
    } else if (extra.type == kTypeMercenary && g_clientState.IsMyMercenary(info.actorId)) {
      g_clientState.m_ownMercSeen = 1;
      ownCompanion = true;
    }
    const bool emblemJob = newest ? extra.type != kTypePet && !ownCompanion && IsPlayerOrGuardian(*actor)
                                  : CClientState::IsEmblemGuardianJob(info.job);
    if (emblemJob && CClientState::IsGuildWarWorld() && !actor->m_emblemWnd)
      AttachEmblemWnd(actor, info.guildId, info.emblemVersion);
    if ((!known && !newest) || actor->GetGuildId() == 0)
      GuildFromHeadgears(*actor, info.headgear2, info.headgear3, info.shield);
  }
  actor->m_level = level;
  if (layout->font.width != 0) actor->m_balloonStyle = static_cast<std::int16_t>(extra.font);
  if (typedGroup && extra.hasName && !extra.name.empty() &&
      (newest || m_actorNames.find(id) == m_actorNames.end()))
    m_actorNames[id] = extra.name;
  if (npcLayout) return;
  ApplyActorFlags(id, static_cast<std::uint32_t>(info.option), level, static_cast<std::uint32_t>(info.flags));
}

void CGameMode::StandingMessage(CGameActor* actor, int message, const StandingActorInfo& info, int argument) {
  // Only a player character reads the look-with-robe messages; a non-player actor gets the older ones.
  const bool pc = dynamic_cast<CPc*>(actor) != nullptr;
  if (!pc && message == kAppearMsgStandNewLook)
    message = kActorMsgStandNew, argument = argument == 2 ? 1 : argument;
  if (!pc && message == kAppearMsgStandKnownLook) message = kActorMsgStandKnown;
  ActorStandRecord record = ToActorRecord(info);
  SendActorMsg(actor, message, reinterpret_cast<std::intptr_t>(&record), argument);
}

void CGameMode::StartAppearEffect(CGameActor& actor, const StandingActorInfo& info) {
  // The message's own appearing effect counts: one runs at a time.
  if (IsAdminAccount(static_cast<std::uint32_t>(info.actorId))) return;
  if (IsOptionHiddenBit6(static_cast<std::uint32_t>(info.option)) || actor.HasEffect(kAppearEffect)) return;
  actor.LaunchEffect(kAppearEffect, 0.0f, 0.0f, 0.0f, 0);
}

// ---- Shared steps ----

void CGameMode::AttachEmblemFor(CGameActor& actor, int hairStyle, int guildId, int emblemVersion,
                                bool jobTest) {
  if (!CClientState::IsGuildWarWorld() || hairStyle == kPetHairStyle || actor.m_emblemWnd) return;
  if (jobTest && !IsPlayerOrGuardian(actor)) return;
  AttachEmblemWnd(&actor, guildId, emblemVersion);
}

bool CGameMode::IsMarked(std::uint32_t id) const {
  return m_partyMemberMap.count(id) != 0 || m_actorStateMapA.count(id) != 0;
}

void CGameMode::MoveMarkers(std::uint32_t id, int x, int y) {
  for (auto* table : {&m_partyMemberMap, &m_actorStateMapA}) {
    const auto it = table->find(id);
    if (it == table->end()) continue;
    it->second.x = x;
    it->second.y = y;
  }
}

// ---- The flags word ----

namespace {

// Player characters: the flag bits that start one effect each (nothing stops it when the bit clears).
constexpr std::pair<int, int> kPlayerFlagEffects[] = {{3, 203},  {4, 254},  {12, 418}, {13, 419},
                                                      {15, 424}, {17, 586}, {16, 655}, {6, 474},
                                                      {8, 382},  {7, 368},  {9, 394},  {10, 396}};
// Effect 418 brings 544 along when it starts.
constexpr int kGuildAuraEffect = 418, kGuildAuraEffect2 = 544;
constexpr int kAuraEffect = 166;
constexpr int kAuraValues[3] = {130, 128, 169};
constexpr int kAppearMsgEffectValue = 44;
// The display jobs that hold a fixed pose for flag bit 5.
constexpr int kPoseJobs[] = {15, 4016, 4038, 4070, 4077};
// A removal loop ends after this many rounds even when the effect keeps reporting itself running.
constexpr int kMaxRemovals = 64;

bool Bit(std::uint32_t flags, int bit) {
  return (flags >> bit & 1u) != 0;
}

void StartIfIdle(CGameActor& actor, int effect) {
  if (!actor.HasEffect(effect)) actor.LaunchEffect(effect, 0.0f, 0.0f, 0.0f, 0);
}

}  // namespace

void CGameMode::StopActorEffect(CGameActor& actor, int effect) {
  SendActorMsg(&actor, CAbleToMakeEffect::kMsgStopEffect, effect);
}

void CGameMode::ApplyActorFlags(std::uint32_t id, std::uint32_t option, std::int16_t level,
                                std::uint32_t flags) {
  CGameActor* found = FindWorldActor(id);
  if (!found) return;
  CGameActor& actor = *found;
  actor.m_level = level;
  if (!IsOptionHiddenBit6(option)) actor.ApplyLevelAura();
  const bool hidden = IsOptionHiddenBit1(actor.m_option) || IsOptionHiddenBit2(actor.m_option);
  const auto grey = [&actor] {
    actor.m_isHeld = 1;
    actor.SetColor(-1, 64, 64, 64);
  };
  // Removes an effect while it runs (for as long as it reports itself running), starting the
  // follow-up effect for each one removed.
  const auto stopAll = [this, &actor](int effect, int followUp) {
    for (int round = 0; round < kMaxRemovals && actor.HasEffect(effect); ++round) {
      StopActorEffect(actor, effect);
      if (followUp) actor.LaunchEffect(followUp, 0.0f, 0.0f, 0.0f, 0);
    }
  };
  if (CClientState::IsPlayerJob(actor.GetDisplayJob())) {
    if (hidden) {
      for (int effect : {203, 254, 418, 586}) StopActorEffect(actor, effect);
      return;
    }
    int auraBit = -1;
    for (int bit = 0; bit < 3 && auraBit < 0; ++bit)
      if (Bit(flags, bit)) auraBit = bit;
    if (auraBit >= 0) {
      if (!actor.HasEffect(kAuraEffect)) {
        if (ISkillEffect* e = actor.LaunchEffect(kAuraEffect, 0.0f, 0.0f, 0.0f, 0))
          e->Object()->SendMsg(&actor, kAppearMsgEffectValue, 65535, kAuraValues[auraBit], 0, 0);
      }
    } else if (Bit(flags, 14)) {
      StartIfIdle(actor, 617);
    }
    for (const auto& [bit, effect] : kPlayerFlagEffects) {
      if (!Bit(flags, bit)) continue;
      const bool running = actor.HasEffect(effect);
      if (!running) actor.LaunchEffect(effect, 0.0f, 0.0f, 0.0f, 0);
      if (effect == kGuildAuraEffect && !running) actor.LaunchEffect(kGuildAuraEffect2, 0.0f, 0.0f, 0.0f, 0);
    }
    if (Bit(flags, 5)) {
      bool pose = false;
      for (int job : kPoseJobs) pose = pose || actor.GetDisplayJob() == job;
      if (pose)
        actor.PlayFixedMotion(96, 4, 4, 96, 4, true, 99999999u, true);
      else
        actor.m_isGreyed = 1;
      grey();
    }
    if (Bit(flags, 11)) StartIfIdle(actor, 375);
    return;
  }
  if (hidden) {
    for (int effect : {203, 254, 418}) StopActorEffect(actor, effect);
    return;
  }
  if (Bit(flags, 5)) {
    actor.m_isGreyed = 1;
    grey();
  }
  if (Bit(flags, 1))
    StartIfIdle(actor, 420);
  else
    stopAll(420, 540);
  if (Bit(flags, 2))
    StartIfIdle(actor, 427);
  else
    stopAll(427, 0);
  if (Bit(flags, 4))
    StartIfIdle(actor, 254);
  else
    stopAll(254, 0);
  if (Bit(flags, 16))
    StartIfIdle(actor, 655);
  else
    stopAll(655, 656);
  if (Bit(flags, 15))
    StartIfIdle(actor, 667);
  else
    stopAll(667, 0);
}

// ---- Install ----

void InstallAppearHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x007B, GameHandler<&CGameMode::OnActorMovingEntry>},
      {0x01DA, GameHandler<&CGameMode::OnActorAppear>},
      {0x022C, GameHandler<&CGameMode::OnActorMovingEntry2>},
      {0x0856, GameHandler<&CGameMode::OnActorMovingEntry3>},
      {0x02EC, GameHandler<&CGameMode::OnActorMovingEntry3>},
      {0x07F7, GameHandler<&CGameMode::OnActorMovingEntry3>},
      {0x09DB, GameHandler<&CGameMode::OnActorMovingEntry4>},
      {0x0078, GameHandler<&CGameMode::OnActorStandingEntry>},
      {0x01D8, GameHandler<&CGameMode::OnActorStandingEntry2>},
      {0x022A, GameHandler<&CGameMode::OnActorStandingEntry3>},
      {0x02EE, GameHandler<&CGameMode::OnActorStandingEntry4>},
      {0x0857, GameHandler<&CGameMode::OnActorStandingEntry5>},
      {0x07F9, GameHandler<&CGameMode::OnActorStandingEntry5>},
      {0x09DD, GameHandler<&CGameMode::OnActorStandingEntry6>},
      {0x007C, GameHandler<&CGameMode::OnNpcStandingEntry>},
      {0x0079, GameHandler<&CGameMode::OnActorSpawnEntry>},
      {0x01D9, GameHandler<&CGameMode::OnActorSpawnEntry2>},
      {0x022B, GameHandler<&CGameMode::OnActorSpawnEntry3>},
      {0x02ED, GameHandler<&CGameMode::OnActorSpawnEntry4>},
      {0x0858, GameHandler<&CGameMode::OnActorSpawnEntry5>},
      {0x07F8, GameHandler<&CGameMode::OnActorSpawnEntry5>},
      {0x09DC, GameHandler<&CGameMode::OnActorSpawnEntry6>},
  };
  InstallGameHandlers(kEntries);
}

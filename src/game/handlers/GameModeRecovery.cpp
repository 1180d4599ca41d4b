// The packets that show results: the player's own HP or SP recovery (0x013D, 0x0A27), an effect with a
// number over any actor (0x0284, 0x0B69), the links of a devotion-type skill from one actor to up to
// five others (0x01CF), and the waves an NPC plays once or repeatedly (0x01D3).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "world/World.h"

namespace {

constexpr int kRecoveryHp = 5, kRecoverySp = 7;
constexpr int kEffectHpUp = 331, kEffectSpUp = 332;
constexpr int kValueMsgNumber = 88, kValueNumberStyle = 114;
constexpr std::uint32_t kValueGreen = 0xFF00FF00, kValueBlue = 0xFF0000FF;
// The number colours of effects 657 to 664.
constexpr std::uint32_t kValueColours[] = {0xFF00FF00, 0xFF0000FF, 0xFFFF0000, 0xFFFF00FF,
                                           0xFF000000, 0xFFFFFFFF, 0xFFFFFF00, 0xFFFF55B1};
constexpr int kFirstColourEffect = 657;
constexpr int kLinkEffect = 232, kLinkSlots = 5;
constexpr int kNpcWaveAt = 2, kNpcWaveBytes = 24;
constexpr int kNpcWaveFar = 250, kNpcWaveNear = 40;

// A wave name from the server names a resource: no parent step, drive, leading separator or control
// byte.
bool IsSafeWaveName(const std::string& name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/') return false;
  if (name.find("..") != std::string::npos || name.find(':') != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

void PlayNpcWave(const std::string& name, float dx, float dz) {
  if (CSoundMgr* sound = GetSoundMgr())
    sound->PlayWave(name.c_str(), dx, 0.0f, dz, kNpcWaveFar, kNpcWaveNear, 1.0f);
}

}  // namespace

void CGameMode::AddToPlayerValue(std::int32_t& slot, std::int64_t amount) {
  const std::int64_t sum = std::clamp<std::int64_t>(static_cast<std::int64_t>(slot) + amount,
                                                    std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
  if (sum == slot) return;
  slot = static_cast<std::int32_t>(sum);
  g_clientState.RefreshBasicInfoWnd();
}

void CGameMode::OnRecoveryShort(const PacketView& packet) {
  OnRecovery(packet, 0);
}

void CGameMode::OnRecoveryWide(const PacketView& packet) {
  OnRecovery(packet, 1);
}

void CGameMode::OnRecovery(const PacketView& packet, int wide) {
  const int kind = packet.U16(2);
  if (kind != kRecoveryHp && kind != kRecoverySp) return;
  const std::int64_t amount = wide ? static_cast<std::int64_t>(packet.U32(4)) : packet.I16(4);
  const bool hp = kind == kRecoveryHp;
  AddToPlayerValue(hp ? g_clientState.m_hp : g_clientState.m_sp, amount);
  auto* player = m_world ? dynamic_cast<CAbleToMakeEffect*>(m_world->player) : nullptr;
  if (!player) return;
  SendActorMsg(player, kValueMsgNumber, amount, hp ? kValueGreen : kValueBlue, kValueNumberStyle);
  player->LaunchEffect(hp ? kEffectHpUp : kEffectSpUp, 0.0f, 0.0f, 0.0f, 0);
}

void CGameMode::OnValueEffect(const PacketView& packet) {
  ShowValueEffect(packet.U32(2), packet.U32(6), packet.I32(10));
}

void CGameMode::OnValueEffect64(const PacketView& packet) {
  const std::uint64_t value = static_cast<std::uint64_t>(packet.U32(14)) << 32 | packet.U32(10);
  ShowValueEffect(packet.U32(2), packet.U32(6), static_cast<std::int64_t>(value));
}

void CGameMode::ShowValueEffect(std::uint32_t actorId, std::uint32_t effectId, std::int64_t value) {
  CAbleToMakeEffect* actor = FindSkillActor(actorId);
  if (!actor) return;
  const bool isPlayer = m_world && actor == m_world->player;
  std::uint32_t colour = 0;
  if (effectId == kEffectHpUp || effectId == kEffectSpUp) {
    const bool hp = effectId == kEffectHpUp;
    if (isPlayer)
      AddToPlayerValue(hp ? g_clientState.m_hp : g_clientState.m_sp, static_cast<std::int32_t>(value));
    colour = hp ? kValueGreen : kValueBlue;
  } else if (effectId >= kFirstColourEffect && effectId < kFirstColourEffect + std::size(kValueColours)) {
    colour = kValueColours[effectId - kFirstColourEffect];
  }
  if (colour != 0) SendActorMsg(actor, kValueMsgNumber, value, colour, kValueNumberStyle);
  // Effect ids beyond what an effect can be start nothing.
  if (effectId > static_cast<std::uint32_t>(CAbleToMakeEffect::kMaxEffectId)) return;
  const int id = static_cast<int>(effectId);
  if (!EffectMgrLink().LaunchEffectFor(static_cast<int>(actorId), id, actor->m_pos, nullptr, -1, false))
    actor->LaunchEffect(id, 0.0f, 0.0f, 0.0f, 0);
}

void CGameMode::OnDevotionLinks(const PacketView& packet) {
  if (!EffectMgrLink().ShowEffects()) return;
  const std::uint32_t sourceId = packet.U32(2);
  CAbleToMakeEffect* source = FindSkillActor(sourceId);
  if (!source) return;
  for (int i = 0; i < kLinkSlots; ++i) SendActorMsg(source, CAbleToMakeEffect::kMsgStopEffect, kLinkEffect);
  for (int i = 0; i < kLinkSlots; ++i) {
    const std::uint32_t targetId = packet.U32(6 + 4 * i);
    if (targetId == 0) continue;
    ISkillEffect* link = source->LaunchEffect(kLinkEffect, 0.0f, 0.0f, 0.0f, 0);
    if (!link) continue;
    const Vector3 ends(static_cast<float>(sourceId), static_cast<float>(targetId), 0.0f);
    link->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&ends));
  }
}

void CGameMode::OnNpcSound(const PacketView& packet) {
  const std::string name = packet.Text(kNpcWaveAt, kNpcWaveBytes);
  const int action = packet.U8(26);
  const std::uint32_t interval = packet.U32(27), npcId = packet.U32(31);
  if (action < 0 || action > 2) return;
  if (!IsSafeWaveName(name)) {
    Trace("npc sound: the wave name \"" + name + "\" is refused");
    return;
  }
  switch (action) {
    case 0: {
      CGameObject* npc = m_world ? m_world->GetActor(npcId) : nullptr;
      Vector3 from, player;
      if (npc && npc->GetWorldPos(from) && m_world->player && m_world->player->GetWorldPos(player))
        PlayNpcWave(name, player.x - from.x, player.z - from.z);
      else
        PlayNpcWave(name, 0.0f, 0.0f);
      return;
    }
    case 1: {
      if (m_positionalSounds.size() >= kMaxPositionalSounds) {
        Trace("npc sound: the repeated waves are full, \"" + m_positionalSounds.front().wave + "\" goes");
        m_positionalSounds.erase(m_positionalSounds.begin());
      }
      m_positionalSounds.push_back(
          PositionalSound{name, npcId, interval, plat::ClockAfter(plat::TimeGetTime(), interval)});
      PlayNpcWave(name, 0.0f, 0.0f);
      return;
    }
    default: {
      const auto it = std::find_if(m_positionalSounds.begin(), m_positionalSounds.end(),
                                   [&name](const PositionalSound& s) { return s.wave == name; });
      if (it != m_positionalSounds.end()) m_positionalSounds.erase(it);
      return;
    }
  }
}

// ---- Install ----

void InstallRecoveryHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x013D, GameHandler<&CGameMode::OnRecoveryShort>}, {0x0A27, GameHandler<&CGameMode::OnRecoveryWide>},
      {0x0284, GameHandler<&CGameMode::OnValueEffect>},   {0x0B69, GameHandler<&CGameMode::OnValueEffect64>},
      {0x01CF, GameHandler<&CGameMode::OnDevotionLinks>}, {0x01D3, GameHandler<&CGameMode::OnNpcSound>},
  };
  InstallGameHandlers(kEntries);
}

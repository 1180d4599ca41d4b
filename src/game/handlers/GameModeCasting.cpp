// The casting, skill failure and skill cooldown packets. A cast (0x013E, 0x07FB) poses the caster,
// starts its cast effect and cast bar, marks the target or places a ground mark, and tells the player
// of the casts of the player and the party members in a chat line. A failed skill (0x0110) shows the
// text its cause picks. The delay packets (0x043D, 0x0A3A, 0x043E, 0x0985) keep the skill cooldown
// list, whose entries carry the overlays the shortcut windows draw over the skill's icons.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "actor/AbleToMakeEffect.h"
#include "actor/GameActor.h"
#include "actor/GroundScope.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "math/Vector3.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "state/InventoryItem.h"
#include "state/SkillQueries.h"
#include "ui/UiControlSupport.h"
#include "world/World.h"

namespace {

// Actor messages of the cast.
constexpr int kCastMsgTargetId = 81, kCastMsgBar = 82, kCastMsgOwnEffect = 85, kCastMsgMark = 86;
constexpr int kCastMsgEffectValue = 143;
constexpr int kCastModeMsgShout = 86;  // game-mode message: the skill shout
constexpr int kCastMarkKind = 60;
constexpr int kCastTimeUnit = 16;  // cast effect and target mark times in 16 ms ticks
constexpr std::uint32_t kCastLineColour = 0xFFFF;
constexpr int kCastLineOwn = 15, kCastLineParty = 16;
constexpr int kCastTextNoName = 1604, kCastTextParty = 1612, kCastTextTarget = 1624, kCastTextSkill = 1625;
constexpr int kCastWaveFar = 250, kCastWaveNear = 40;
constexpr std::size_t kCastLineMax = 255;
constexpr int kCastObjectTypeMercenary = 9;

// Skill failures.
constexpr std::uint32_t kFailColour = 0xFF;
constexpr int kFailLineKind = 10;

// A failure cause with one text that needs no value (option: shown only while the notice option is on).
struct SkillFailRow {
  std::uint8_t cause;
  std::int16_t text;
};
constexpr SkillFailRow kSkillFailRows[] = {
    {1, 202},   {2, 203},   {3, 808},   {5, 233},   {6, 239},   {7, 246},   {8, 247},   {9, 580},
    {11, 1396}, {12, 1397}, {13, 1398}, {14, 1399}, {15, 1400}, {16, 1401}, {17, 1411}, {18, 1412},
    {19, 1413}, {20, 1414}, {21, 1415}, {22, 1416}, {23, 1417}, {24, 1425}, {25, 1864}, {26, 1427},
    {27, 1428}, {28, 1929}, {29, 1932}, {30, 1937}, {31, 1433}, {32, 1434}, {33, 1435}, {34, 1948},
    {35, 1952}, {36, 1951}, {37, 1439}, {40, 1450}, {43, 1453}, {50, 1462}, {51, 1474}, {52, 1475},
    {53, 1476}, {54, 1477}, {57, 1519}, {60, 1522}, {79, 1748}, {80, 1823}, {81, 1824}, {82, 1825},
    {83, 1954}, {84, 2466}, {87, 2563}, {88, 2626}, {89, 2982}, {93, 3482}, {94, 3483}, {95, 3529},
    {96, 3530}, {97, 3533},
};
// Cause 0 for skill 1, by the detail value (0 to 8); 383 is followed by 1304.
constexpr int kFailBasicTexts[] = {159, 160, 161, 162, 163, 164, 165, 383, 1304};
// Cause 78, by the detail value.
struct SkillFailDetailRow {
  std::uint8_t detail;
  std::int16_t text;
};
constexpr SkillFailDetailRow kFailCause78[] = {{4, 1863},  {11, 1691}, {13, 1692}, {14, 1692}, {17, 2557},
                                               {18, 2556}, {19, 2554}, {20, 2555}, {21, 2561}, {22, 1994}};
// Causes 90 to 92 format their text with the detail value.
constexpr int kFailCause90Texts[] = {2997, 3006, 3458};

// The ids of the four effect values skill 2217 and the failures of 2217-2221 pass to the actor.
constexpr int kCastEffectValues2217[] = {735, 737, 736, 738};
constexpr int kFailEffectValues[] = {735, 736, 737, 738};

std::string CastLineCut(std::string text) {
  text.resize(CutToBytes(text.c_str(), text.size(), kCastLineMax));
  return text;
}

std::string CastActorName(CGameMode& mode, std::uint32_t id) {
  std::string name = mode.FindActorName(static_cast<int>(id));
  return name.empty() ? GetMessageText(kCastTextNoName) : name;
}

std::string CastItemName(int itemId) {
  InventoryItem item;
  item.SetItemId(itemId);
  item.identified = 1;
  return item.GetDisplayName();
}

// a + b of two durations, held at the largest value a duration counts.
std::uint32_t CastSaturatedSum(std::uint32_t a, std::uint32_t b) {
  return b > UINT32_MAX - a ? UINT32_MAX : a + b;
}

}  // namespace

// ---- Casting ----

void CGameMode::OnSkillCastingPacket(const PacketView& packet) {
  OnSkillCasting(packet, false);
}

void CGameMode::OnSkillCastingFlagged(const PacketView& packet) {
  OnSkillCasting(packet, true);
}

std::string CGameMode::SkillCastingLine(std::uint32_t sourceId, std::uint32_t targetId, bool hasTarget,
                                        int skillId, bool party) {
  std::string line;
  if (party) line += FormatMessageText(kCastTextParty, {CastActorName(*this, sourceId)});
  if (hasTarget) line += FormatMessageText(kCastTextTarget, {CastActorName(*this, targetId)});
  line += FormatMessageText(kCastTextSkill, {QuerySkillName(skillId)});
  return CastLineCut(line);
}

void CGameMode::OnSkillCasting(const PacketView& packet, bool noChatFlag) {
  const std::uint32_t sourceId = packet.U32(2), targetId = packet.U32(6);
  // The ground cell: x as a signed field, y as an unsigned one.
  const int cellX = packet.I16(10), cellY = packet.U16(12);
  const int skillId = packet.U16(14);
  const int property = static_cast<int>(packet.U32(16));
  const std::uint32_t castTime = packet.U32(20);
  const bool skipLine = noChatFlag && packet.U8(24) != 0;

  // 1. The source and the target.
  CAbleToMakeEffect* source = FindSkillActor(sourceId);
  if (!source) return;
  CAbleToMakeEffect* target = FindSkillActor(targetId);
  const bool fromPlayer = m_world && source == m_world->player;

  // 2. The chat line of the player's own cast and of a party member's.
  if (!skipLine) {
    const bool party = !fromPlayer && g_clientState.IsPartyMember(static_cast<std::int32_t>(sourceId), true);
    if (fromPlayer || party) {
      const std::string line = SkillCastingLine(sourceId, targetId, target != nullptr, skillId, party);
      if (!line.empty()) WriteChatLine(line, kCastLineColour, party ? kCastLineParty : kCastLineOwn);
    }
  }
  // 3. A cast without time ends here.
  if (castTime == 0) return;

  // 4. The casting pose.
  auto* sourceActor = dynamic_cast<CGameActor*>(source);
  int castEffect = 0, motion = 0;
  g_clientState.GetSkillCastEffect(skillId, castEffect, motion, property);
  if (sourceActor) sourceActor->SetState(motion, 1);
  const std::uint32_t now = plat::TimeGetTime();

  if (skillId == 57 || skillId == 62) {
    // 5. These casts only mark the actor as casting until their end.
    if (sourceActor) {
      sourceActor->m_isCasting = 1;
      sourceActor->m_castEndTime = plat::ClockAfter(now, castTime);
    }
  } else {
    // 6. The cast effect and the cast bar.
    if (EffectMgrLink().HasEffectType(castEffect))
      EffectMgrLink().LaunchEffectFor(static_cast<int>(sourceId), castEffect, source->m_pos, nullptr, -1,
                                      false);
    else
      SendActorMsg(source, kCastMsgOwnEffect, castEffect, castTime / kCastTimeUnit);
    SendActorMsg(source, kCastMsgBar, castTime);
    if (skillId == 2032) source->LaunchEffect(768, 0.0f, 0.0f, 0.0f, 0);
    if (skillId == 2206) source->LaunchEffect(803, 0.0f, 0.0f, 0.0f, 0);
    if (skillId == 2464) {
      if (CSoundMgr* sound = GetSoundMgr())
        sound->PlayWave("_heal_effect.wav", 0.0f, 0.0f, 0.0f, kCastWaveFar, kCastWaveNear, 1.0f);
      if (ISkillEffect* effect = source->LaunchEffect(216, 0.0f, 0.0f, 0.0f, 0)) {
        const Vector3 at = source->m_pos;
        effect->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&at));
      }
    }
    // 7. The shout of a player's cast, the skill action of a monster's.
    if (!CClientState::IsMonsterActor(dynamic_cast<IStateActor*>(source))) {
      const bool namesTarget = skillId == 334 || skillId == 335;
      SendMsg(kCastModeMsgShout, skillId, reinterpret_cast<std::intptr_t>(static_cast<CGameObject*>(source)),
              namesTarget ? static_cast<std::int64_t>(targetId) : 0);
    } else if (SetMonsterSkillAction(source, skillId) && skillId == 193) {
      source->SetFrameDelay(static_cast<float>(castTime) / 300.0f);  // the motion speed
    }
  }

  // 8. Skill 2217 tells the source four effect values; its target is a world actor only.
  if (skillId == 2217) {
    target = m_world ? dynamic_cast<CAbleToMakeEffect*>(m_world->GetActor(targetId)) : nullptr;
    for (int value : kCastEffectValues2217) SendActorMsg(source, kCastMsgEffectValue, value);
  }

  if (targetId != 0) {
    // 9. A cast on an actor that is there and is not the caster.
    if (target && target != source) {
      auto* shown = dynamic_cast<IStateActor*>(target);
      auto* targetActor = dynamic_cast<CGameActor*>(target);
      const bool centred = (shown && CClientState::IsCentredDirectionJob(shown->DisplayJob())) ||
                           (targetActor && targetActor->m_objectType == kCastObjectTypeMercenary);
      const bool plainMap = !m_world || (m_world->GetMapFlag(CWorld::kFlagMapMode) == 0 &&
                                         m_world->GetMapFlag(CWorld::kFlagGuildWar) == 0);
      if (!(centred && plainMap && IsFriendlyTargetSkill(skillId)))
        SendActorMsg(source, kCastMsgTargetId, targetId);
      source->FaceToward(target->m_pos.x, target->m_pos.z);
      SendActorMsg(target, kCastMsgMark, kCastMarkKind, castTime / kCastTimeUnit);
      if (skillId == 490) LaunchEffectBetween(539, source, target, -1);
      if (skillId == 2259)
        if (ISkillEffect* effect = source->LaunchEffect(787, 0.0f, 0.0f, 0.0f, 0)) {
          const Vector3 at = target->m_pos;
          effect->SendMsg(IStateEffect::kMsgVector, reinterpret_cast<std::intptr_t>(&at));
        }
    }
  } else {
    // 10. A cast on the ground: the source faces the cell, a ground mark shows until the cast ends.
    float x = 0.0f, z = 0.0f;
    CellToWorld(cellX, cellY, x, z);
    source->FaceToward(x, z);
    if (m_world) {
      auto scope = std::make_unique<CGroundScope>();
      scope->SendMsg(nullptr, CGroundScope::kMsgValue, sourceId, 0, 0, 0);
      scope->SendMsg(nullptr, CGroundScope::kMsgCell, cellX, cellY, 0, 0);
      scope->SendMsg(nullptr, CGroundScope::kMsgEndTime, plat::ClockAfter(now, castTime), 0, 0, 0);
      scope->SendMsg(nullptr, CGroundScope::kMsgSkill, skillId, 0, 0, 0);
      m_world->AddObject(std::move(scope));
    }
  }

  // 11. The poses of a few skills.
  switch (skillId) {
    case 401:
      source->PlayFixedMotion(96, 0, 0, 96, 0, false, 0, false);
      source->LaunchEffect(402, 0.0f, 0.0f, 0.0f, 0);
      break;
    case 261:
    case 1015:
      source->PlayFixedMotion(96, 0, 0, 96, 0, false, 0, false);
      break;
    case 268:
      source->PlayFixedMotion(96, 0, 0, 96, 0, true, CastSaturatedSum(castTime, 1000), false);
      break;
    default:
      break;
  }
}

// ---- Skill failures ----

std::string CGameMode::SkillFailureText(int cause, int skillId, std::uint32_t detail) {
  const bool option = g_clientState.m_isSkillFailMsg != 0;
  const int low = static_cast<int>(detail & 0xFFFF), high = static_cast<int>(detail >> 16);
  const int value = static_cast<int>(detail);
  switch (cause) {
    case 4:
      return option ? FormatMessageText(1460, {QuerySkillName(skillId)}) : std::string();
    case 10:
      return option ? GetMessageText(285) : std::string();
    case 71:
      return FormatMessageText(1536, {CastItemName(high), low});
    case 72:
      return FormatMessageText(1538, {CastItemName(high)});
    case 73:
      return detail == 0 ? GetMessageText(1560) : FormatMessageText(1559, {QuerySkillName(value)});
    case 74:
      return detail == 0 ? GetMessageText(1562) : FormatMessageText(1561, {value});
    case 78:
      for (const SkillFailDetailRow& row : kFailCause78)
        if (row.detail == detail) return GetMessageText(row.text);
      return {};
    case 85:
      return value > 0 ? FormatMessageText(2553, {value}) : GetMessageText(2552);
    case 86:
      // A text the server names by number: shown as it stands, never used as a format.
      return value >= 0 && value < kMessageCount ? GetMessageText(value) : std::string();
    case 90:
    case 91:
    case 92:
      return FormatMessageText(kFailCause90Texts[cause - 90], {value});
    case 98:
      return FormatMessageText(3584, {value});
    default:
      break;
  }
  const auto* row = std::find_if(std::begin(kSkillFailRows), std::end(kSkillFailRows),
                                 [cause](const SkillFailRow& r) { return r.cause == cause; });
  return row == std::end(kSkillFailRows) ? std::string() : GetMessageText(row->text);
}

void CGameMode::OnSkillFailed(const PacketView& packet) {
  const int skillId = packet.U16(2);
  const std::uint32_t detail = packet.U32(4);
  const int result = packet.U8(8), cause = packet.U8(9);
  // 1. The player's cast is over.
  if (auto* player = m_world ? dynamic_cast<CGameActor*>(m_world->player) : nullptr) player->m_isCasting = 0;
  if (result != 0) return;
  auto show = [this](const std::string& text) {
    if (!text.empty()) WriteChatLine(CastLineCut(text), kFailColour, kFailLineKind);
  };
  if (cause == 0) {
    WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
    if (skillId == 1) {
      if (detail == 1) m_emotionPending = 0;
      if (detail < std::size(kFailBasicTexts)) {
        show(GetMessageText(kFailBasicTexts[detail]));
        if (detail == 7) show(GetMessageText(1304));
      }
    } else if (skillId == 27 || skillId == 50 || skillId == 52) {
      show(GetMessageText(skillId == 27 ? 214 : skillId == 50 ? 205 : 207));
    } else if (g_clientState.m_isSkillFailMsg != 0) {
      show(GetMessageText(204));
    }
    return;
  }
  if (cause == 10 && skillId >= 2217 && skillId <= 2221 && m_world && m_world->player)
    for (int value : kFailEffectValues) SendActorMsg(m_world->player, kCastMsgEffectValue, value);
  show(SkillFailureText(cause, skillId, detail));
}

// ---- Skill cooldowns ----

bool CGameMode::HasSkillCooldown(int skillId) {
  return std::any_of(s_skillCooldowns.begin(), s_skillCooldowns.end(),
                     [skillId](const SkillCooldown& c) { return c.skillId == skillId; });
}

void CGameMode::AppendSkillCooldown(SkillCooldown entry) {
  // The delay lists may name a skill again and again: the list keeps its newest entries.
  if (s_skillCooldowns.size() >= kMaxSkillCooldowns) {
    Trace("cooldown: the skill cooldown list is full, skill " +
          std::to_string(s_skillCooldowns.front().skillId) + " goes");
    s_skillCooldowns.erase(s_skillCooldowns.begin());
  }
  s_skillCooldowns.push_back(std::move(entry));
}

void CGameMode::MakeCooldownOverlays(SkillCooldown& entry, std::uint32_t total, std::uint32_t start,
                                     std::uint32_t elapsed) {
  auto overlays = [&](const std::vector<ShortcutIconPlace>& icons, std::vector<CCooldownDisplay>& out) {
    for (const ShortcutIconPlace& icon : icons)
      if (icon.skillId == entry.skillId) out.push_back({icon.x, icon.y, icon.size, total, start, elapsed, 0});
  };
  overlays(g_clientState.m_shortCutIcons, entry.shortCutOverlays);
  overlays(g_clientState.m_quikSlotIcons, entry.quikSlotOverlays);
}

void CGameMode::OnSkillCooldown(const PacketView& packet) {
  const int skillId = packet.U16(2);
  const std::uint32_t delay = packet.U32(4);
  if (HasSkillCooldown(skillId)) return;
  const std::uint32_t now = StatusClockNow();
  SkillCooldown entry{skillId, plat::ClockAfter(now, delay), delay, {}, {}};
  MakeCooldownOverlays(entry, delay, now, 0);
  AppendSkillCooldown(std::move(entry));
}

void CGameMode::OnSkillCooldownExPacket(const PacketView& packet) {
  OnSkillCooldownEx(packet.U16(2), packet.U32(4), packet.U32(8));
}

void CGameMode::OnSkillCooldownEx(int skillId, std::uint32_t remaining, std::uint32_t total) {
  if (HasSkillCooldown(skillId)) return;
  const std::uint32_t now = StatusClockNow();
  // More remaining than the total means nothing has elapsed yet.
  const std::uint32_t elapsed = total > remaining ? total - remaining : 0;
  SkillCooldown entry{skillId, plat::ClockAfter(now, remaining), total, {}, {}};
  MakeCooldownOverlays(entry, total, now, elapsed);
  AppendSkillCooldown(std::move(entry));
}

void CGameMode::OnSkillCooldownList(const PacketView& packet) {
  const int length = std::min<int>(packet.U16(2), packet.Length());
  const std::uint32_t now = plat::TimeGetTime();
  for (int at = 4; at + 6 <= length; at += 6) {
    const std::uint32_t delay = packet.U32(at + 2);
    AppendSkillCooldown({packet.U16(at), plat::ClockAfter(now, delay), delay, {}, {}});
  }
}

void CGameMode::OnSkillCooldownListEx(const PacketView& packet) {
  const int length = std::min<int>(packet.U16(2), packet.Length());
  s_skillCooldowns.clear();
  const std::uint32_t now = StatusClockNow();
  for (int at = 4; at + 10 <= length; at += 10) {
    const std::uint32_t total = packet.U32(at + 2), remaining = packet.U32(at + 6);
    SkillCooldown entry{packet.U16(at), plat::ClockAfter(now, remaining), total, {}, {}};
    MakeCooldownOverlays(entry, total, now, total > remaining ? total - remaining : 0);
    AppendSkillCooldown(std::move(entry));
  }
}

// ---- Install ----

void InstallCastingHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0110, GameHandler<&CGameMode::OnSkillFailed>},
      {0x013E, GameHandler<&CGameMode::OnSkillCastingPacket>},
      {0x043D, GameHandler<&CGameMode::OnSkillCooldown>},
      {0x043E, GameHandler<&CGameMode::OnSkillCooldownList>},
      {0x07FB, GameHandler<&CGameMode::OnSkillCastingFlagged>},
      {0x0985, GameHandler<&CGameMode::OnSkillCooldownListEx>},
      {0x0A3A, GameHandler<&CGameMode::OnSkillCooldownExPacket>},
  };
  InstallGameHandlers(kEntries);
}

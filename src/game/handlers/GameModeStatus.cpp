// The status change packets: a status switched on or off for an actor, plain (0x0196) or with its
// times and values (0x043F, 0x0983, 0x0984, 0x08FF, 0x0A3B). The actor is told, the player's own
// statuses are kept in the player's status list (with their cooldown displays), the player's and the
// present party members' statuses show a coloured chat line, and a few statuses run special actions.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>

#include "actor/AbleToMakeEffect.h"
#include "actor/GameActor.h"
#include "actor/Player.h"
#include "actor/RenderObject.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowMgrLink.h"
#include "effect/GroupBWindowsLink.h"
#include "game/TarvoSystemMgr.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/handlers/StatusLayouts.h"
#include "game/mode/GameMode.h"
#include "math/Vector3.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "ui/ReplayLink.h"
#include "world/World.h"

namespace {

constexpr int kStMsgStatus = 110;  // actor message: (status, on flag[, value 1])
constexpr int kStMsgRemoveEffect = CAbleToMakeEffect::kMsgStopEffect;
constexpr int kStMsgRefresh = 44;    // effect message to the player's own effect
constexpr int kStMsgEffectPos = 14;  // effect message: a pointer to three floats
constexpr std::uint32_t kStColourOn = 0xFFFF00, kStColourOff = 0x0000FF;
constexpr int kStLineOwn = 7, kStLineParty = 9;
constexpr int kStTextPartyPrefix = 1275;
constexpr int kStDisplayModeNoRefresh = 2;
constexpr int kStList895Start = 9;

// A status id with its message texts (0: none) when switched on and off.
struct StatusTextRow {
  std::int32_t status;
  int on, off;
};
constexpr StatusTextRow kStTexts[] = {
    {2, 463, 464},     {37, 463, 464},    {38, 463, 464},    {39, 463, 464},    {68, 463, 464},
    {161, 463, 464},   {40, 463, 210},    {6, 469, 471},     {17, 470, 471},    {64, 470, 471},
    {7, 620, 621},     {8, 622, 623},     {9, 624, 625},     {10, 626, 627},    {12, 209, 210},
    {42, 209, 210},    {41, 209, 210},    {13, 210, 209},    {14, 630, 631},    {15, 465, 466},
    {16, 467, 468},    {18, 472, 473},    {19, 474, 475},    {20, 632, 633},    {21, 634, 635},
    {22, 636, 637},    {23, 638, 639},    {147, 638, 639},   {24, 476, 477},    {25, 478, 479},
    {188, 478, 479},   {26, 480, 481},    {30, 646, 647},    {31, 648, 649},    {32, 650, 0},
    {33, 652, 0},      {241, 1231, 1232}, {271, 1231, 1232}, {242, 1233, 1234}, {272, 1233, 1234},
    {243, 1235, 1236}, {273, 1235, 1236}, {244, 1239, 1240}, {274, 1239, 1240}, {245, 1237, 1238},
    {275, 1237, 1238}, {246, 1241, 1242}, {276, 1241, 1242}, {247, 1243, 1244}, {248, 1245, 1246},
    {249, 1247, 1248}, {251, 1250, 0},    {252, 1251, 0},    {253, 1252, 0},    {312, 1383, 0},
};

const StatusTextRow* FindStatusText(std::int32_t status) {
  const auto* it = std::find_if(std::begin(kStTexts), std::end(kStTexts),
                                [status](const StatusTextRow& r) { return r.status == status; });
  return it == std::end(kStTexts) ? nullptr : it;
}

// Inclusive ranges of status ids.
struct StatusRange {
  std::int32_t first, last;
};
bool InRanges(std::int32_t status, std::initializer_list<StatusRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [status](const StatusRange& r) { return status >= r.first && status <= r.last; });
}

// The statuses listed without text or special action when 0x0196 switches them on.
bool InPlainOnList(std::int32_t s) {
  return InRanges(
      s, {{0, 1},     {3, 5},     {11, 11},   {27, 28},   {34, 34},   {54, 57},   {61, 61},   {86, 87},
          {95, 95},   {97, 98},   {103, 105}, {107, 107}, {110, 110}, {112, 118}, {120, 125}, {130, 130},
          {132, 135}, {137, 137}, {139, 139}, {141, 141}, {143, 143}, {145, 145}, {149, 149}, {152, 153},
          {156, 160}, {165, 167}, {169, 171}, {181, 181}, {184, 184}, {186, 186}, {191, 191}, {197, 201},
          {203, 236}, {238, 240}, {250, 250}, {254, 259}, {261, 270}, {282, 282}, {286, 286}, {289, 296},
          {298, 298}, {300, 302}, {313, 314}, {316, 316}, {318, 323}, {328, 328}, {330, 330}, {333, 334},
          {336, 337}, {339, 339}, {341, 355}, {357, 357}, {360, 367}, {373, 375}, {377, 377}, {379, 379},
          {381, 390}, {393, 394}, {396, 399}, {401, 405}, {407, 419}, {421, 423}, {425, 427}, {429, 430},
          {433, 448}, {450, 454}, {461, 461}, {463, 464}, {472, 473}, {476, 476}, {491, 496}, {571, 571},
          {577, 577}, {580, 581}, {584, 584}, {605, 608}, {611, 611}, {648, 649}, {670, 670}});
}
// The ids both off lists and the timed on list add to the plain on list.
bool InSharedExtras(std::int32_t s) {
  return InRanges(s, {{150, 151},
                      {297, 297},
                      {299, 299},
                      {613, 613},
                      {618, 618},
                      {645, 646},
                      {655, 657},
                      {659, 660},
                      {718, 718},
                      {728, 728},
                      {779, 779},
                      {826, 826},
                      {857, 857},
                      {863, 863},
                      {868, 868},
                      {872, 872},
                      {895, 895}});
}
bool InPlainOffList(std::int32_t s) {
  if (InPlainOnList(s) && !InRanges(s, {{61, 61}, {339, 339}, {433, 435}})) return true;
  return InSharedExtras(s) ||
         InRanges(
             s,
             {{32, 33}, {182, 182}, {251, 252}, {312, 312}, {621, 621}, {636, 636}, {651, 651}, {665, 665}});
}
bool InTimedOnList(std::int32_t s) {
  if (InPlainOnList(s) &&
      !InRanges(s, {{339, 339}, {354, 354}, {363, 367}, {433, 435}, {439, 439}, {441, 441}, {451, 453}}))
    return true;
  return InSharedExtras(s) || InRanges(s, {{1165, 1167}});
}
bool InTimedOffList(std::int32_t s) {
  if (InPlainOffList(s) &&
      !InRanges(s, {{363, 367}, {621, 621}, {645, 646}, {651, 651}, {655, 657}, {659, 660}, {665, 665}}))
    return true;
  return InRanges(s, {{673, 673}, {1165, 1167}});
}

// The statuses whose special action lists them in a column.
bool HasSpecial(std::int32_t s, bool on, bool timed) {
  if (InRanges(s, {{29, 29}, {253, 253}, {260, 260}})) return true;
  if (!timed) {
    if (on) return s == 182;
    return InRanges(s, {{339, 339}, {358, 358}, {433, 435}, {673, 673}, {710, 710}, {1165, 1167}});
  }
  if (on)
    return InRanges(s, {{182, 182},
                        {339, 339},
                        {354, 354},
                        {358, 358},
                        {363, 367},
                        {433, 435},
                        {439, 439},
                        {441, 441},
                        {451, 453},
                        {636, 636},
                        {673, 673},
                        {676, 676},
                        {710, 710}});
  return InRanges(s, {{339, 339}, {358, 358}, {363, 367}, {433, 435}});
}

// Whether a status reaches the common end (a text, a special action or a plain list names it).
bool IsListedStatus(std::int32_t s, bool on, bool timed) {
  if (const StatusTextRow* row = FindStatusText(s); row && (on ? row->on : row->off) != 0) return true;
  if (HasSpecial(s, on, timed)) return true;
  if (timed) return on ? InTimedOnList(s) : InTimedOffList(s);
  return on ? InPlainOnList(s) : InPlainOffList(s);
}

// The effect that statuses 439, 441 and 451 to 453 restart.
int RestartedEffect(std::int32_t s) {
  switch (s) {
    case 439:
      return 865;
    case 441:
      return 867;
    case 451:
      return 871;
    case 452:
      return 873;
    case 453:
      return 875;
    default:
      return 0;
  }
}

constexpr int kStLavaWaveFar = 250, kStLavaWaveNear = 40;
constexpr int kStTierEffectFirst = 758, kStTierEffectLast = 767, kStTierEffectBase = 757;
constexpr int kStStanceEffectBase = 735;
// Removing an effect until none runs stops after this many rounds.
constexpr int kStMaxRemovals = 64;

// The status packets' layout rows (StatusLayouts.h).
// clang-format off
constexpr StatusLayout kStatusLayouts[] = {
    // id     timed  fixed  actor      status     on        total      remaining  value 1
    {0x0196, false, 0,   U32At(4), S16At(2), U8At(8),  kNoField,  kNoField,  kNoField},
    {0x043F, true,  0,   U32At(4), S16At(2), U8At(8),  kNoField,  U32At(9),  U32At(13)},
    {0x0983, true,  0,   U32At(4), S16At(2), U8At(8),  U32At(9),  U32At(13), U32At(17)},
    {0x0984, true,  0,   U32At(2), S16At(6), kNoField, U32At(8),  U32At(12), U32At(16)},
    {0x08FF, true,  0,   U32At(2), S16At(6), kNoField, kNoField,  U32At(8),  U32At(12)},
    // the values of 0x0A3B are a list from byte 9, read by its handler
    {0x0A3B, true,  895, U32At(4), kNoField, U8At(8),  kNoField,  kNoField,  kNoField},
};  // clang-format on

CGameMode::StatusChange ReadStatusChange(const StatusLayout& l, const PacketView& p) {
  const auto field = [&p](LayoutField f) { return static_cast<std::uint32_t>(ReadLayoutField(p, f)); };
  const auto after = [](LayoutField f, int bytes) {
    return f.width ? LayoutField{static_cast<std::int16_t>(f.at + bytes), f.width} : f;
  };
  CGameMode::StatusChange c;
  c.actorId = field(l.actor);
  c.status = l.status.width ? ReadLayoutField(p, l.status) : l.fixedStatus;
  c.on = l.on.width ? field(l.on) != 0 : true;
  c.total = field(l.total);
  c.remaining = field(l.remaining);
  c.value1 = field(l.value1);
  c.value2 = field(after(l.value1, 4));
  c.value3 = field(after(l.value1, 8));
  return c;
}

}  // namespace

std::span<const StatusLayout> StatusLayoutRows() {
  return kStatusLayouts;
}

const StatusLayout* FindStatusLayout(int packetId) {
  const auto* it = std::find_if(std::begin(kStatusLayouts), std::end(kStatusLayouts),
                                [packetId](const StatusLayout& l) { return l.id == packetId; });
  return it == std::end(kStatusLayouts) ? nullptr : it;
}

std::uint32_t CGameMode::StatusClockNow() {
  IReplayLink& replay = ReplayLink();
  return replay.IsPlayingBack() ? replay.GetPlaybackClock() : plat::TimeGetTime();
}

void CGameMode::RefreshPlayerStatusEffect(std::uint32_t id) {
  if (WindowMgrLink().DisplayMode() == kStDisplayModeNoRefresh) return;
  if (id != static_cast<std::uint32_t>(g_clientState.m_accountId)) return;
  auto* player = m_world ? dynamic_cast<CAbleToMakeEffect*>(m_world->player) : nullptr;
  if (ISkillEffect* effect = player ? player->FindEffect(CPlayer::kOwnEffectId) : nullptr)
    effect->SendMsg(kStMsgRefresh, 1);
}

std::size_t CGameMode::RemovePlayerStatus(std::int32_t status, const std::uint32_t* key) {
  const auto id = static_cast<std::uint32_t>(status);
  const std::size_t before = m_playerStatuses.size();
  std::erase_if(m_playerStatuses,
                [id, key](const PlayerStatus& e) { return e.id == id && (!key || e.values[0] == *key); });
  return before - m_playerStatuses.size();
}

void CGameMode::AppendPlayerStatus(const PlayerStatus& entry) {
  // Repeatable statuses would let the server grow the list without end: the oldest entry goes first.
  if (m_playerStatuses.size() >= kMaxPlayerStatuses) {
    Trace("status: the player's status list is full, status " + std::to_string(m_playerStatuses.front().id) +
          " goes");
    m_playerStatuses.erase(m_playerStatuses.begin());
  }
  m_playerStatuses.push_back(entry);
}

// ---- The packets ----

void CGameMode::OnStatusChange(const PacketView& packet) {
  const StatusLayout* layout = FindStatusLayout(packet.Id());
  if (!layout) return;
  const StatusChange c = ReadStatusChange(*layout, packet);
  if (layout->timed)
    OnStatusChangeEx(c);
  else
    ApplyStatusChange(c, false);
}

void CGameMode::OnStatusList895(const PacketView& packet) {
  // The length field counts the values; the bytes that arrived bound it.
  const int length = std::min<int>(packet.U16(2), packet.Length());
  if (length < kStList895Start) return;
  const StatusLayout* layout = FindStatusLayout(packet.Id());
  if (!layout) return;
  StatusChange c = ReadStatusChange(*layout, packet);
  const int count = (length - kStList895Start) / 2;
  for (int i = 0; i < count; ++i) {
    c.value1 = packet.U16(kStList895Start + 2 * i);
    OnStatusChangeEx(c);
  }
}

void CGameMode::OnStatusChangeEx(const StatusChange& change) {
  ApplyStatusChange(change, true);
}

// ---- The common routine ----

void CGameMode::ApplyStatusChange(const StatusChange& c, bool timed) {
  const bool own = c.actorId == static_cast<std::uint32_t>(g_clientState.m_accountId);
  const std::int64_t v1 = timed ? static_cast<std::int64_t>(c.value1) : 0;
  if (!own && m_world)
    if (CGameObject* actor = m_world->GetActor(c.actorId))
      SendActorMsg(actor, kStMsgStatus, c.status, c.on, v1);
  std::string prefix;
  if (!own) {
    const PartyMemberInfo member = g_clientState.FindPartyMemberById(static_cast<std::int32_t>(c.actorId));
    if (!member.valid || member.state != 0) return;
    prefix = FormatMessageText(kStTextPartyPrefix, {member.name.c_str()});
  }
  CGameObject* playerObject = m_world ? m_world->player : nullptr;
  auto* player = dynamic_cast<CAbleToMakeEffect*>(playerObject);
  auto* playerActor = dynamic_cast<CGameActor*>(playerObject);
  auto removeEffect = [&](int effect) {
    if (player) SendActorMsg(player, kStMsgRemoveEffect, effect);
  };
  auto startEffect = [&](int effect) -> ISkillEffect* {
    if (!player || effect < 0 || effect > CAbleToMakeEffect::kMaxEffectId) return nullptr;
    return player->LaunchEffect(effect, 0.0f, 0.0f, 0.0f, 0);
  };
  const std::uint32_t now = StatusClockNow();

  // The mail count of the mail list.
  if (own && c.on && c.status == 824) g_tarvoSystemMgr.m_mailCount = static_cast<std::int32_t>(c.value2);
  // The player's status list.
  if (own && c.on && !timed) {
    if (!IsRepeatableStatus(c.status)) RemovePlayerStatus(c.status, nullptr);
    AppendPlayerStatus({static_cast<std::uint32_t>(c.status), kStatusNoEnd, {}});
  } else if (own && c.on) {
    if (c.status == 46 || c.status == 684) {
      AppendSkillCooldown({c.status == 46 ? 577 : 9999, plat::ClockAfter(now, c.remaining), c.total, {}, {}});
    }
    if (c.status == 824) {
      s_status824Value = c.value2;
    } else {
      std::uint32_t key = 0;
      if (c.status == 339 || c.status == 895 || c.status == 1152) key = c.value1;
      if (c.status >= 363 && c.status <= 367) key = c.value1 & 3;
      const std::uint32_t end = c.remaining == 9999 ? kStatusNoEnd : plat::ClockAfter(now, c.remaining);
      // Each removed entry takes its cooldown display along.
      for (std::size_t n = RemovePlayerStatus(c.status, c.status == 895 ? &key : nullptr); n > 0; --n)
        GroupBWindowsLink().RemoveCooldown(c.status);
      // More remaining than the total means nothing has elapsed yet.
      const std::uint32_t elapsed = c.total > c.remaining ? c.total - c.remaining : 0;
      if (end != kStatusNoEnd) GroupBWindowsLink().SetCooldown(c.status, c.total, now, elapsed);
      AppendPlayerStatus({static_cast<std::uint32_t>(c.status), end, {key, c.total, c.remaining}});
    }
  } else if (own) {
    const std::uint32_t key = c.value1;
    RemovePlayerStatus(c.status, timed && c.status == 895 ? &key : nullptr);
  }

  const StatusTextRow* row = FindStatusText(c.status);
  std::string text;
  if (row && (c.on ? row->on : row->off) != 0) text = GetMessageText(c.on ? row->on : row->off);
  const std::uint32_t colour = c.on ? kStColourOn : kStColourOff;

  // The special actions.
  switch (c.status) {
    case 29:
      if (own && playerActor) {
        if (c.on)
          playerActor->SetAction(64, 4, 1);
        else
          playerActor->SetState(0, 1);
        playerActor->m_isGreyed = c.on ? 1 : 0;
      }
      break;
    case 182:
      if (own && c.on)
        if (CSoundMgr* sound = GetSoundMgr())
          sound->PlayWave("lava_golem_move.wav", 0.0f, 0.0f, 0.0f, kStLavaWaveFar, kStLavaWaveNear, 1.0f);
      break;
    case 253:
      if (own) m_status253 = c.on ? 1 : 0;
      break;
    case 260:
      // The player's bodies are drawn with a monster's sprite while it is on.
      if (own) CRenderObject::monsterLook = c.on;
      break;
    case 339:
      if (own && (!c.on || timed)) {
        for (int e = kStTierEffectFirst; e <= kStTierEffectLast; ++e) removeEffect(e);
        // The effect follows from a server value: only ids an effect can have start.
        if (c.on &&
            c.value1 <= static_cast<std::uint32_t>(CAbleToMakeEffect::kMaxEffectId - kStTierEffectBase))
          startEffect(kStTierEffectBase + static_cast<int>(c.value1));
      }
      break;
    case 354:
      if (own && c.on && timed) startEffect(729);
      break;
    case 358:
      if (own && c.on && timed) startEffect(752);
      if (own && !c.on)
        for (int i = 0; i < kStMaxRemovals && player && player->FindEffect(752); ++i) removeEffect(752);
      break;
    case 363:
    case 364:
    case 365:
    case 366:
    case 367:
      if (own && timed) {
        const int effect = kStStanceEffectBase + static_cast<int>(c.value1 & 3);
        if (!c.on) {
          removeEffect(effect);
        } else if (ISkillEffect* started = startEffect(effect)) {
          const Vector3 value(1.0f, 0.0f, 0.0f);
          started->SendMsg(kStMsgEffectPos, reinterpret_cast<std::intptr_t>(&value));
        }
      }
      break;
    case 433:
      if (own && (!c.on || timed)) removeEffect(453);
      break;
    case 434:
      if (own && (!c.on || timed)) {
        removeEffect(879);
        if (c.on) startEffect(879);
      }
      break;
    case 435:
      if (own && (!c.on || timed) && player) SendActorMsg(player, c.on ? 69 : 70, 0);
      break;
    case 439:
    case 441:
    case 451:
    case 452:
    case 453:
      if (own && c.on && timed) {
        removeEffect(RestartedEffect(c.status));
        startEffect(RestartedEffect(c.status));
      }
      break;
    case 621:
    case 651:
    case 665:
    case 675:
      if (timed && c.on) {
        if (own && player) SendActorMsg(player, kStMsgStatus, c.status, c.on, v1);
        RefreshPlayerStatusEffect(c.actorId);
        return;
      }
      break;
    case 636:
      if (timed && c.on) text = FormatMessageText(1924, {static_cast<int>(c.value1 / 100 + 1)});
      break;
    case 673:
      if (own && !c.on && !timed) g_clientState.SetCartState(0);
      if (own && c.on && timed) g_clientState.SetCartState(static_cast<std::int32_t>(c.value1));
      break;
    case 676:
    case 710:
      if (timed && c.on) {
        if (own && player) SendActorMsg(player, kStMsgStatus, c.status, c.on, v1);
        RefreshPlayerStatusEffect(c.actorId);
      } else if (c.status == 710 && own && !c.on && !timed && player) {
        SendActorMsg(player, 128, 0);
      }
      break;
    case 1165:
    case 1167:
      if (!c.on && !timed)
        if (CAbleToMakeEffect* actor = FindSkillActor(c.actorId))
          SendActorMsg(actor, kStMsgRemoveEffect, c.status == 1165 ? 1610 : 1601);
      break;
    case 1166:
      if (!c.on && !timed)
        if (IStateEffect* effect = EffectMgrLink().FindEffect(static_cast<int>(c.actorId), 1599))
          EffectMgrLink().ReleaseEffect(effect, true);
      break;
    default:
      break;
  }

  // The common end.
  RefreshPlayerStatusEffect(c.actorId);
  if (!IsListedStatus(c.status, c.on, timed)) return;
  if (text.size() > 1) ShowChatLine(prefix + text, colour, prefix.size() < 2 ? kStLineOwn : kStLineParty);
  if (own && player) SendActorMsg(player, kStMsgStatus, c.status, c.on, v1);
}

// ---- Install ----

void InstallStatusHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0196, GameHandler<&CGameMode::OnStatusChange>}, {0x043F, GameHandler<&CGameMode::OnStatusChange>},
      {0x0983, GameHandler<&CGameMode::OnStatusChange>}, {0x0984, GameHandler<&CGameMode::OnStatusChange>},
      {0x08FF, GameHandler<&CGameMode::OnStatusChange>}, {0x0A3B, GameHandler<&CGameMode::OnStatusList895>},
  };
  InstallGameHandlers(kEntries);
}

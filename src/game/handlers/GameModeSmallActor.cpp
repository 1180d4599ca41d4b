// The small actor packets: each hands one or two values to an actor (a direction, a text over its
// head, an HP pair, a place, a font) as an actor message, or updates the few client-state values of
// the companions, pet feeding, party leaving and the bonus rates. The actor is the world's player for
// the own account id, else the actor list's actor of the id; an actor not found takes nothing.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "actor/GameActor.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "game/mode/GameMode.h"
#include "net/PacketTable.h"
#include "platform/api/Clock.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "state/InventoryItem.h"
#include "ui/UITransBalloonText.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

// Actor messages of this family.
constexpr int kSmallMsgBalloon = 7;
constexpr int kSmallMsg36 = 36;
constexpr int kSmallMsg83 = 83, kSmallMsg84 = 84, kSmallMsg87 = 87;
constexpr int kSmallMsgHeadDirection = 100;
// The talk text of 0x08B3: after the 8-byte head, at most 255 bytes.
constexpr int kTalkTextAt = 8;
constexpr int kTalkTextMax = 255;
constexpr int kSmallMsgHp = 34;
constexpr int kSmallMsgTitle = 55, kSmallMsgTitle2 = 141;
constexpr int kSmallMsg54 = 54, kSmallMsg142 = 142, kSmallMsg144 = 144;
constexpr int kSmallMsgRise = 98;
constexpr int kSmallMsgTargetCell = 61, kSmallMsgTargetId = 60;
constexpr int kSmallMsgFeed = 21, kSmallFeedValue = 4;
constexpr int kTitleAt = 6, kTitleMax = 80;
constexpr int kMannerKind = 4;
// The messenger window's HP message.
constexpr int kMessengerHpMsg = 6;
// The third companion's gauge kinds of 0x081E.
constexpr int kGaugeHp = 5, kGaugeMaxHp = 6, kGaugeSp = 7, kGaugeMaxSp = 8;
// Feeding.
constexpr int kSmallModeMsgPetTalk = 148;
constexpr int kPetSituationFed = 0;
constexpr int kTextFeedFailed = 591;
constexpr std::uint32_t kFeedColour = 0x1E1EF5;
constexpr int kFeedChatKinds[] = {1, 19};
constexpr int kHomunFedValue = 29;
// Party leave.
constexpr int kModeMsgPartyMarkerOff = 64, kModeMsgPartyMarkersOff = 65, kModeMsgMemberElsewhere = 172;
constexpr int kTextLeaveRefused = 1872, kTextLeaveRefused2 = 1873, kTextLeftParty = 84;
constexpr std::uint32_t kLeaveRefusedColour = 0x0000FF, kLeftPartyColour = 0xFFFF00;
constexpr int kPlainChatKind = 1;
constexpr int kNameAt = 6, kNameMax = 24;
// The rate notice.
constexpr int kRateRecordsAt = 16, kRateRecordSize = 13, kRateBonusKind = 2, kRateBonusAt = 5;
constexpr int kTextRate1 = 3535, kTextRate3 = 3536, kTextRate2 = 3537;
constexpr std::uint32_t kRateBalloonColour = 0xFFFF, kRateChatColour = 0x62B0FF;
constexpr int kRateBalloonY = 51;
constexpr const char* kRateSeparator = "==================================================================";

// The actor of the actor list (never the player) as an actor, or none.
CGameActor* ListedActor(const CWorld* world, std::uint32_t id) {
  return world ? dynamic_cast<CGameActor*>(world->GetActor(id)) : nullptr;
}

}  // namespace

CGameObject* CGameMode::FindSmallPacketActor(std::uint32_t id) const {
  if (!m_world) return nullptr;
  if (id == static_cast<std::uint32_t>(g_clientState.m_accountId)) return m_world->player;
  return m_world->GetActor(id);
}

void CGameMode::OnActorDirection(const PacketView& packet) {
  CGameObject* actor = FindSmallPacketActor(packet.U32(2));
  if (!actor) return;
  if (auto* drawn = dynamic_cast<CRenderObject*>(actor))
    drawn->m_angle = static_cast<float>(packet.U8(8)) * 45.0f + 180.0f;
  SendActorMsg(actor, kSmallMsgHeadDirection, packet.I16(6));
}

void CGameMode::OnActorMsg36(const PacketView& packet) {
  if (CGameObject* actor = FindSmallPacketActor(packet.U32(2))) SendActorMsg(actor, kSmallMsg36);
}

void CGameMode::OnActorMsgs84_87_83(const PacketView& packet) {
  CGameObject* actor = FindSmallPacketActor(packet.U32(2));
  if (!actor) return;
  for (int message : {kSmallMsg84, kSmallMsg87, kSmallMsg83}) SendActorMsg(actor, message);
}

void CGameMode::OnActorTalkText(const PacketView& packet) {
  if (packet.Length() <= kTalkTextAt) return;
  CGameObject* actor = FindSmallPacketActor(packet.U32(4));
  if (!actor) return;
  // The text is bounded by the packet and by the balloon's 255 bytes; the string keeps it terminated.
  const std::string text = packet.Text(kTalkTextAt, kTalkTextMax);
  // The second value is the balloon's text colour: 0 keeps the balloon's own.
  SendActorMsg(actor, kSmallMsgBalloon, reinterpret_cast<std::intptr_t>(text.c_str()), 0);
}

void CGameMode::OnActorTitle(const PacketView& packet) {
  CGameActor* actor = ListedActor(m_world, packet.U32(2));
  if (!actor) return;
  const std::string title = packet.Text(kTitleAt, kTitleMax);
  SendActorMsg(actor, packet.Id() == 0x0814 ? kSmallMsgTitle2 : kSmallMsgTitle,
               reinterpret_cast<std::intptr_t>(title.c_str()));
}

void CGameMode::OnActorTitle2(const PacketView& packet) {
  OnActorTitle(packet);
}

void CGameMode::OnActorMsg54(const PacketView& packet) {
  if (CGameActor* actor = ListedActor(m_world, packet.U32(2))) SendActorMsg(actor, kSmallMsg54);
}

void CGameMode::OnActorMsg142(const PacketView& packet) {
  if (CGameActor* actor = ListedActor(m_world, packet.U32(2))) SendActorMsg(actor, kSmallMsg142);
}

void CGameMode::OnActorResurrect(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  if (CGameActor* actor = ListedActor(m_world, id)) SendActorMsg(actor, kSmallMsgRise);
  if (id != static_cast<std::uint32_t>(g_clientState.m_accountId)) return;
  if (m_world && m_world->player) SendActorMsg(m_world->player, kSmallMsgRise);
  // The death set both flags (the vanish packet): rising lifts them, so world clicks work again.
  m_playerDead = 0;
  m_worldClickLock = 0;
}

void CGameMode::OnActorTarget(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  g_clientState.m_attackRange = packet.I16(14);
  if (CGameActor* actor = ListedActor(m_world, id))
    SendActorMsg(actor, kSmallMsgTargetCell, packet.I16(6), packet.I16(8));
  CGameObject* player = m_world ? m_world->player : nullptr;
  if (!player) return;
  SendActorMsg(player, kSmallMsgTargetCell, packet.I16(10), packet.I16(12));
  SendActorMsg(player, kSmallMsgTargetId, id);
}

void CGameMode::OnActorPlace(const PacketView& packet) {
  auto* actor = dynamic_cast<CRenderObject*>(FindSmallPacketActor(packet.U32(2)));
  if (!actor) return;
  const int x = packet.I16(6), y = packet.I16(8);
  CellToWorld(x, y, actor->m_pos.x, actor->m_pos.z);
  // The height of the nearest cell of the grid: a cell off the map never reads outside it.
  const C3dAttr* attr = m_world->attr;
  if (!attr || attr->width <= 0 || attr->height <= 0) return;
  float hx = 0.0f, hz = 0.0f;
  CellToWorld(std::clamp(x, 0, attr->width - 1), std::clamp(y, 0, attr->height - 1), hx, hz);
  actor->m_pos.y = attr->GetHeight(hx, hz);
}

void CGameMode::OnActorFont(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  const std::uint16_t font = packet.U16(6);
  if (id == static_cast<std::uint32_t>(g_clientState.m_accountId)) {
    g_clientState.m_fontNumber = static_cast<std::uint8_t>(font & 0xFF);
    return;
  }
  if (CGameActor* actor = ListedActor(m_world, id)) actor->m_balloonStyle = static_cast<std::int16_t>(font);
}

void CGameMode::ShowActorHp(std::uint32_t id, std::int64_t hp, std::int64_t maxHp) {
  if (CGameObject* actor = FindSmallPacketActor(id)) SendActorMsg(actor, kSmallMsgHp, hp, maxHp);
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance())
    if (UIWindow* messenger = windows->GetWindow(kMessengerGroupWnd))
      messenger->SendMsg(nullptr, kMessengerHpMsg, kMessengerGroupWnd, id, hp, maxHp);
}

void CGameMode::OnActorHpPair(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  if (g_clientState.IsMyMercenary(static_cast<std::int32_t>(id))) return;
  ShowActorHp(id, packet.I16(6), packet.I16(8));
}

void CGameMode::OnCompanionHp(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  if (g_clientState.IsMyCompanion(static_cast<std::int32_t>(id))) return;
  ShowActorHp(id, packet.U32(6), packet.U32(10));
}

void CGameMode::OnActorHpBar(const PacketView& packet) {
  CClientState& state = g_clientState;
  const std::uint32_t id = packet.U32(2);
  state.m_companionId = static_cast<std::int32_t>(id);
  std::int32_t* values = state.m_companionValues;  // HP, SP, max HP, max SP
  values[0] = packet.I32(6), values[2] = packet.I32(10), values[1] = packet.I32(14),
  values[3] = packet.I32(18);
  if (CGameObject* actor = FindSmallPacketActor(id)) SendActorMsg(actor, kSmallMsgHp, values[0], values[2]);
}

void CGameMode::OnActorHpBarUpdate(const PacketView& packet) {
  CClientState& state = g_clientState;
  if (state.m_companionId == -1) return;
  std::int32_t* values = state.m_companionValues;  // HP, SP, max HP, max SP
  const std::int32_t value = packet.I32(4);
  switch (packet.U16(2)) {
    case kGaugeHp:
      values[0] = value;
      break;
    case kGaugeMaxHp:
      values[2] = value;
      break;
    case kGaugeSp:
      values[1] = value;
      break;
    case kGaugeMaxSp:
      values[3] = value;
      break;
    default:
      break;
  }
  if (CGameObject* actor = FindSmallPacketActor(static_cast<std::uint32_t>(state.m_companionId)))
    SendActorMsg(actor, kSmallMsgHp, values[0], values[2]);
}

void CGameMode::OnActorEmote4(const PacketView& packet) {
  CGameActor* actor = ListedActor(m_world, packet.U32(2));
  if (actor && packet.U16(6) == kMannerKind) actor->SetMannerValue(packet.I32(8));
}

void CGameMode::OnActorEmotionLevel(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  const std::uint32_t duration = packet.U32(6);
  g_clientState.SetActorDelay(static_cast<std::int32_t>(id), static_cast<std::int32_t>(duration));
  if (auto* actor = dynamic_cast<CGameActor*>(FindSmallPacketActor(id)))
    actor->m_timedValueEnd = plat::TimeGetTime() + duration;
}

void CGameMode::OnPartyMemberHidden(const PacketView& packet) {
  const std::uint32_t id = packet.U32(6);
  const std::string map = packet.Text(10, 16);
  const bool here =
      map == std::string(g_clientState.m_currentMapName,
                         strnlen(g_clientState.m_currentMapName, sizeof(g_clientState.m_currentMapName)));
  // The marker table is keyed by the member's id, so the id is what the erase message carries.
  if (here) SendMsg(kModeMsgMemberElsewhere, id);
  if (CGameActor* actor = ListedActor(m_world, id)) actor->SetTracked(here ? 0 : 1);
}

void CGameMode::OnActorMsg144(const PacketView& packet) {
  const std::uint32_t id = packet.U32(2);
  CGameObject* actor = nullptr;
  if (id == static_cast<std::uint32_t>(g_clientState.m_accountId))
    actor = m_world ? m_world->player : nullptr;
  else
    actor = dynamic_cast<CGameObject*>(CClientState::FindActor(static_cast<std::int32_t>(id)));
  if (actor) SendActorMsg(actor, kSmallMsg144, packet.I16(6), packet.I16(8));
}

void CGameMode::OnActorFlags(const PacketView& packet) {
  ApplyActorFlags(packet.U32(2), packet.U32(6), static_cast<std::int16_t>(packet.I32(10)), packet.U32(14));
}

void CGameMode::OnFeedResult(const PacketView& packet) {
  CClientState& state = g_clientState;
  const bool pet = packet.Id() == 0x01A3;
  const bool fed = packet.U8(2) != 0;
  if (fed) {
    if (pet) {
      const int hunger = CClientState::GetPetHungerLevel(state.m_petPrevFullness);
      const int intimacy = CClientState::GetPetIntimacyLevel(state.m_petIntimacy);
      SendMsg(kSmallModeMsgPetTalk, reinterpret_cast<std::intptr_t>(
                                        state.GetPetTalkEntry(state.m_petJob, kPetSituationFed, hunger)));
      SendMsg(kSmallModeMsgPetTalk, state.GetPetEmotion(hunger, intimacy, kPetSituationFed));
    } else {
      state.m_homunFeedValue = kHomunFedValue;
    }
    return;
  }
  InventoryItem item;
  item.SetItemId(packet.U16(3));
  item.identified = 1;
  const std::string line = FormatMessageText(kTextFeedFailed, {item.GetDisplayName()});
  for (int kind : kFeedChatKinds) WindowMgrLink().AddChatLine(line.c_str(), kFeedColour, kind);
  if (pet || !state.m_ownHomunSeen || !m_world) return;
  if (CGameObject* homun = m_world->GetActor(static_cast<std::uint32_t>(state.m_homunId)))
    SendActorMsg(homun, kSmallMsgFeed, kSmallFeedValue);
}

void CGameMode::OnPartyLeave(const PacketView& packet) {
  CClientState& state = g_clientState;
  IWindowMgrLink& windows = WindowMgrLink();
  const std::uint32_t id = packet.U32(2);
  // The name is bounded by its 24 bytes and terminated before it is compared.
  const std::string name = packet.Text(kNameAt, kNameMax);
  const int result = packet.U8(30);
  if (result == 2 || result == 3) {
    windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
    windows.AddChatLine(GetMessageText(result == 2 ? kTextLeaveRefused : kTextLeaveRefused2),
                        kLeaveRefusedColour, kPlainChatKind);
    return;
  }
  if (result == 0 || result == 1) {
    SendMsg(kModeMsgPartyMarkerOff, state.GetPartyMemberIdByName(name));
    state.RemovePartyMemberByName(name);
  }
  if (name == state.GetCharName()) {
    state.m_isInParty = 0;
    state.ClearPartyList();
    state.m_partyName.clear();
    windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
    windows.AddChatLine(GetMessageText(kTextLeftParty), kLeftPartyColour);
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) {
      mgr->DeleteWindow(kPartySettingWnd);
      SendMsg(kModeMsgPartyMarkersOff);
      // The party's memorial dungeon is the player's no more.
      CloseMemorialWindow();
    } else {
      SendMsg(kModeMsgPartyMarkersOff);
    }
  }
  state.RefreshPartyList();
  if (CGameActor* actor = ListedActor(m_world, id)) actor->SetTracked(0);
}

void CGameMode::FormatRateNotice(std::int64_t rate1, std::int64_t rate2, std::int64_t rate3,
                                 std::int64_t bonus, std::string out[3]) {
  const std::string& name = g_clientState.m_rateNoticeName;
  out[0] = FormatMessageText(kTextRate1, {static_cast<double>(rate1) / 1000.0, name});
  out[1] = FormatMessageText(kTextRate3, {static_cast<double>(rate3) / 1000.0, name});
  out[2] = FormatMessageText(
      kTextRate2, {static_cast<double>(rate2) / 1000.0, name, static_cast<double>(bonus) / 1000.0});
}

void CGameMode::OnRateNotice(const PacketView& packet) {
  if (packet.Length() < kRateRecordsAt) return;
  const int count = (packet.Length() - kRateRecordsAt) / kRateRecordSize;
  if (count <= 0) return;
  std::int64_t bonus = 0;
  for (int i = 0; i < count; ++i) {
    const int at = kRateRecordsAt + i * kRateRecordSize;
    if (packet.U8(at) == kRateBonusKind) bonus = packet.U32(at + kRateBonusAt);
  }
  std::string lines[3];
  FormatRateNotice(packet.U32(4), packet.U32(8), packet.U32(12), bonus, lines);
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  // The broadcast balloon's slot: a balloon the window manager destroyed has emptied it.
  UITransBalloonText* balloon = NoticeBalloon(m_noticeBalloon1, m_noticeBalloon1Time);
  if (balloon) {
    balloon->SetTextAndColor(lines[0].c_str(), kRateBalloonColour);
    balloon->AddText(lines[1].c_str(), kRateBalloonColour);
    balloon->AddText(lines[2].c_str(), kRateBalloonColour);
    const int screenWidth = mgr ? mgr->ScreenWidth() : 640;
    balloon->Move((screenWidth - 640) / 2 - balloon->Width() / 2 + 320, kRateBalloonY);
  }
  IWindowMgrLink& windows = WindowMgrLink();
  windows.AddChatLine(kRateSeparator, kRateChatColour, kPlainChatKind);
  for (const std::string& line : lines) windows.AddChatLine(line.c_str(), kRateChatColour, kPlainChatKind);
  windows.AddChatLine(kRateSeparator, kRateChatColour, kPlainChatKind);
}

int CGameMode::CountItemOptionSlots(std::span<const std::uint8_t> records) {
  constexpr std::size_t kRecordSize = 5, kRecords = 5;
  int count = 0;
  for (std::size_t i = 0; i < kRecords && (i + 1) * kRecordSize <= records.size(); ++i)
    if ((records[i * kRecordSize] | records[i * kRecordSize + 1]) != 0) ++count;
  return count;
}

// ---- Install ----

void InstallSmallActorHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x009C, GameHandler<&CGameMode::OnActorDirection>},
      {0x010C, GameHandler<&CGameMode::OnActorMsg36>},
      {0x01B9, GameHandler<&CGameMode::OnActorMsgs84_87_83>},
      {0x08B3, GameHandler<&CGameMode::OnActorTalkText>},
      {0x0131, GameHandler<&CGameMode::OnActorTitle>},
      {0x0814, GameHandler<&CGameMode::OnActorTitle2>},
      {0x0132, GameHandler<&CGameMode::OnActorMsg54>},
      {0x0816, GameHandler<&CGameMode::OnActorMsg142>},
      {0x0148, GameHandler<&CGameMode::OnActorResurrect>},
      {0x0139, GameHandler<&CGameMode::OnActorTarget>},
      {0x01FF, GameHandler<&CGameMode::OnActorPlace>},
      {0x02EF, GameHandler<&CGameMode::OnActorFont>},
      {0x0106, GameHandler<&CGameMode::OnActorHpPair>},
      {0x080E, GameHandler<&CGameMode::OnCompanionHp>},
      {0x081D, GameHandler<&CGameMode::OnActorHpBar>},
      {0x081E, GameHandler<&CGameMode::OnActorHpBarUpdate>},
      {0x01AB, GameHandler<&CGameMode::OnActorEmote4>},
      {0x01D2, GameHandler<&CGameMode::OnActorEmotionLevel>},
      {0x01EC, GameHandler<&CGameMode::OnPartyMemberHidden>},
      {0x08D2, GameHandler<&CGameMode::OnActorMsg144>},
      {0x028A, GameHandler<&CGameMode::OnActorFlags>},
      {0x01A3, GameHandler<&CGameMode::OnFeedResult>},
      {0x022F, GameHandler<&CGameMode::OnFeedResult>},
      {0x0105, GameHandler<&CGameMode::OnPartyLeave>},
      {0x08CB, GameHandler<&CGameMode::OnRateNotice>},
      {0x097B, GameHandler<&CGameMode::OnRateNotice>},
  };
  InstallGameHandlers(kEntries);
}

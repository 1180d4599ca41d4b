// The window events of a replay: during playback the recorded stream carries, beside the server's
// packets, records (id 0x08AE) of what the player did in the windows; the packet loop hands them here
// and they are done again: clicks, window messages, windows opened and closed, edit texts, item drops,
// and the values the requests remember (trade count, chat room, whisper, shop title). A record comes
// from a file: no value of one is read as an address, and only what the recorder writes is done (a
// mode message only as the recorder writes it, window messages only with number values, windows only
// of a known class). Beside them, small services of the mode that the handlers, the actors and the
// windows call (the amount-drop pairs, the death menu's items, minimap marks, message effects, the
// mouse pointer and the follow times).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actor/MousePointer.h"
#include "actor/MsgEffect.h"
#include "core/CoreGlobals.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayLink.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "world/World.h"

namespace {

// The event kinds of the records.
enum : int {
  kEventClick = 900,
  kEventDrop = 901,
  kEventEditTexts = 902,
  kEventTradeCount = 903,
  kEventChatRoom = 904,
  kEventModeMessage = 905,
  kEventWhisper = 906,
  kEventShopTitle = 907,
  kEventOpen = 909,
  kEventWindowMessage = 913,
  kEventClose = 914,
};
constexpr int kEventData = 6;
// The button value the shop windows recorded under another number.
constexpr std::int64_t kShopButtonRecorded = 169;
constexpr std::int64_t kShopButtonReplayed = 170;
constexpr int kShopMakeWnd = 41;
constexpr int kShopMakeWnd2 = 174;
constexpr int kNeverClosedWnd = 251;
constexpr std::size_t kChatRoomTextMax = 199;
constexpr int kWhisperNameWidth = 25;
constexpr int kWhisperTextAt = 31;
constexpr int kShopTitleAt = 14;
constexpr int kModeMsgLeaveAim = 71;
// The whisper event's text field: 223 bytes, at most 222 characters.
constexpr int kWhisperTextMax = 222;
// The one mode message the recorder writes: a skill on an actor (69) with the skill 10000.
constexpr int kReplayedModeMessage = 69;
constexpr std::int64_t kReplayedModeSkill = 10000;
// The windows' message id of a recorded window message.
constexpr int kWindowMessageIdAt = 26;
// Replayed drops: the drag kind and item types that ask for an amount on the trade and storage windows.
constexpr int kReplayDragKindOne = 1;
constexpr int kReplayCardItemType = 6;
constexpr int kReplayMsgEndDrag = 18;
// The amount window takes the item's table id with this message.
constexpr int kReplayMsgAmountItem = 29;
// The mouse pointer's message that game-mode message 5 forwards.
constexpr int kMousePointerForwardMsg = 2;
// The death menu's revival items, in the order they are looked for.
constexpr std::int32_t kDeathMenuItems[] = {7621, 6833, 6316, 6293};

// The text of the record from `at` to its end (or its first zero byte).
std::string TextToEnd(const PacketView& p, int at) {
  return at < p.Length() ? p.Text(at, p.Length() - at) : std::string();
}

// The edit controls below a window, in the order their texts were recorded.
void CollectEdits(UIWindow* window, std::vector<UIEditCtrl*>& out) {
  for (UIWindow* child : window->Children()) {
    if (!child) continue;
    if (auto* edit = dynamic_cast<UIEditCtrl*>(child)) out.push_back(edit);
    CollectEdits(child, out);
  }
}

// The shop windows' recorded button 169: window 41 takes it as 170, on window 174 the event is dropped.
bool AdjustShopButton(int windowId, std::int64_t& first) {
  if (first != kShopButtonRecorded) return true;
  if (windowId == kShopMakeWnd2) return false;
  if (windowId == kShopMakeWnd) first = kShopButtonReplayed;
  return true;
}

// The (target, source) window pairs of a drop that asks for an amount; some pairs not while the shop
// windows' move-all box is ticked (whole stacks move then).
struct AmountDropPair {
  int target;
  int source;
  bool unlessMoveAll = false;
};
constexpr AmountDropPair kAmountDropPairs[] = {
    {8, 6},   {8, 9},    {22, 4, true}, {22, 5, true}, {23, 3},  {161, 3},  {24, 3, true}, {31, 1},
    {33, 1},  {33, 9},   {40, 1},       {40, 6},       {41, 11}, {42, 10},  {43, 13},      {44, 12},
    {44, 22}, {178, 12}, {178, 22},     {160, 4},      {160, 5}, {175, 21}, {184, 4},      {184, 6},
};
constexpr int kAmountDropLowest = 8, kAmountDropHighest = 184;

}  // namespace

bool CGameMode::IsReplayPlayback() {
  return ReplayPlayback || IsReplayPlayingBack();
}

void CGameMode::OnReplayWindowEvent(const PacketView& record) {
  // Only a playback does a record again: the same id from a server is consumed without effect.
  if (!IsReplayPlayback()) return;
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  const int kind = record.U16(2);
  const auto windowId = static_cast<int>(record.I32(kEventData));
  // The open window of the id at 6 (for the kinds that name one).
  UIWindow* window = windows ? windows->GetWindow(windowId) : nullptr;
  switch (kind) {
    case kEventClick: {
      std::int64_t button = record.I32(10);
      if (window && AdjustShopButton(windowId, button))
        window->SendMsg(nullptr, kWndMsgNotice, button, record.I32(14), record.I32(18), record.I32(22));
      break;
    }
    case kEventWindowMessage: {
      std::int64_t first = record.I32(10);
      const auto message = static_cast<int>(record.I32(kWindowMessageIdAt));
      // Values from a file are no addresses: only a message whose values are numbers is sent.
      if (!WindowMessageTakesNumbers(message)) {
        Trace("replay window event: window message " + std::to_string(message) +
              " takes no numbers: skipped");
        break;
      }
      if (window && AdjustShopButton(windowId, first))
        window->SendMsg(nullptr, message, first, record.I32(14), record.I32(18), record.I32(22));
      break;
    }
    case kEventEditTexts: {
      if (!window) break;
      std::vector<UIEditCtrl*> edits;
      CollectEdits(window, edits);
      const int count = record.U16(10);
      int at = 12;
      for (int i = 0; i < count && at + 2 <= record.Length(); ++i) {
        const int length = std::min<int>(record.U16(at), record.Length() - at - 2);
        at += 2;
        if (static_cast<std::size_t>(i) < edits.size())
          edits[static_cast<std::size_t>(i)]->SetText(
              std::string(reinterpret_cast<const char*>(record.Bytes()) + at,
                          static_cast<std::size_t>(length))
                  .c_str());
        at += length;
      }
      break;
    }
    case kEventTradeCount:
      m_lastTradeAddCount = record.I32(kEventData);
      break;
    case kEventChatRoom: {
      // Title and password follow the six values; each length is held to what the record carries.
      constexpr int kRoomBytesAt = 30;
      const std::uint32_t titleLength = record.U32(6), passwordLength = record.U32(10);
      const int left = std::max(record.Length() - kRoomBytesAt, 0);
      const int title =
          static_cast<int>(std::min<std::uint32_t>(titleLength, static_cast<std::uint32_t>(left)));
      const int password =
          static_cast<int>(std::min<std::uint32_t>(passwordLength, static_cast<std::uint32_t>(left - title)));
      const auto* bytes = reinterpret_cast<const char*>(record.Bytes());
      m_chatRoomTitle.assign(bytes + kRoomBytesAt, static_cast<std::size_t>(title));
      m_chatRoomPassword.assign(bytes + kRoomBytesAt + title, static_cast<std::size_t>(password));
      if (m_chatRoomTitle.size() > kChatRoomTextMax) m_chatRoomTitle.resize(kChatRoomTextMax);
      if (m_chatRoomPassword.size() > kChatRoomTextMax) m_chatRoomPassword.resize(kChatRoomTextMax);
      for (int i = 0; i < 4; ++i) m_chatRoomSettings[i] = record.I32(14 + 4 * i);
      break;
    }
    case kEventModeMessage: {
      const int message = static_cast<int>(record.I32(kEventData));
      // Values from a file are no addresses, and the recorder writes one message only: a skill on an
      // actor with the skill 10000. Any other is not done again.
      if (message != kReplayedModeMessage || record.I32(10) != kReplayedModeSkill) {
        Trace("replay window event: mode message " + std::to_string(message) + " is not replayed");
        break;
      }
      SendMsg(message, record.I32(10), record.I32(14), record.I32(18), 0);
      SendMsg(kModeMsgLeaveAim);
      break;
    }
    case kEventWhisper:
      m_lastWhisperTarget = record.Text(kEventData, kWhisperNameWidth);
      m_lastWhisperText = TextToEnd(record, kWhisperTextAt);
      if (m_lastWhisperText.size() > kWhisperTextMax) m_lastWhisperText.resize(kWhisperTextMax);
      break;
    case kEventShopTitle:
      if (window && (windowId == kShopMakeWnd || windowId == kShopMakeWnd2))
        g_clientState.m_shopTitle = TextToEnd(record, kShopTitleAt);
      break;
    case kEventOpen:
      // Only a window the factory knows is made.
      if (windows && FindWindowClass(windowId)) windows->MakeWindow(windowId);
      break;
    case kEventClose:
      if (windows && windowId != kNeverClosedWnd) windows->DeleteWindow(windowId);
      break;
    case kEventDrop:
      ReplayItemDrop(record);
      break;
    default:
      break;  // 908, 910, 911, 912 and unknown kinds: nothing
  }
}

void CGameMode::ReplayItemDrop(const PacketView& record) {
  ItemDropEvent drop;
  // A record shorter than its layout drops nothing; the drag still ends.
  if (!ReadItemDropEvent(record.Bytes(), static_cast<std::size_t>(record.Length()), drop)) {
    SendMsg(kReplayMsgEndDrag);
    return;
  }
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  UIWindow* window = windows ? windows->GetWindow(drop.windowId) : nullptr;
  m_dragObject = drop.item;
  const ItemDragObject& dragged = m_dragObject;
  if (dragged.kind == kReplayDragKindOne) {
    // Of this kind only the purchase and shop windows ask, and only for some item types.
    const bool amountType = dragged.itemType <= 3 || dragged.itemType == 7;
    const bool amountWindow = drop.windowId == kItemPurchaseWnd ||
                              drop.windowId == kMerchantItemPurchaseWnd || drop.windowId == kItemShopWnd;
    if (amountType && amountWindow)
      m_amountDropPending = IsAmountDrop(drop.windowId, dragged.sourceWindow) ? 1 : 0;
  } else {
    m_amountDropPending = IsAmountDrop(drop.windowId, dragged.sourceWindow) ? 1 : 0;
  }
  if (window) window->OnDrop(drop.x, drop.y, &m_dragObject);
  // (The drop may have closed windows: the window is not used again.)
  if (drop.windowId == kShortCutWnd || drop.windowId == kQuikSlotWnd) m_amountDropPending = 0;
  if (m_amountDropPending && WindowMgrLink().IsWindowOpen(kItemDropCntWnd)) {
    const auto tableId = static_cast<std::int32_t>(std::strtol(m_dragObject.name.c_str(), nullptr, 10));
    const bool known = m_dragObject.itemType == kReplayCardItemType
                           ? FindCardEntry(tableId).illustName != nullptr
                           : FindItemTableEntry(tableId).name != nullptr;
    if (known) WindowMgrLink().SendToWindow(kItemDropCntWnd, kReplayMsgAmountItem, tableId);
  }
  SendMsg(kReplayMsgEndDrag);
}

bool CGameMode::IsAmountDrop(int targetWindow, int sourceWindow) const {
  if (targetWindow < kAmountDropLowest || targetWindow > kAmountDropHighest) return false;
  const UIWindowMgr* windows = UIWindowMgr::GetInstance();
  const bool moveAll = windows && windows->moveAllFlag != 0;
  for (const AmountDropPair& pair : kAmountDropPairs)
    if (pair.target == targetWindow && pair.source == sourceWindow) return !(pair.unlessMoveAll && moveAll);
  return false;
}

bool CGameMode::HasDeathMenuItem() const {
  if (m_world && (m_world->GetMapFlag(CWorld::kFlagMapMode) || m_world->GetMapFlag(CWorld::kFlagGuildWar) ||
                  m_world->GetMapFlag(CWorld::kFlagProperty19)))
    return false;
  for (std::int32_t item : kDeathMenuItems)
    if (g_clientState.FindInventoryItemById(item, false).count > 0) return true;
  return false;
}

const CGameMode::BlinkMark* CGameMode::FindMinimapMark(std::uint32_t number) const {
  const auto it = m_blinkMarks.find(number);
  return it == m_blinkMarks.end() ? nullptr : &it->second;
}

CMsgEffect* CGameMode::ListMsgEffect(std::unique_ptr<CMsgEffect> effect) {
  if (!effect || !m_world) return nullptr;
  CMsgEffect* listed = effect.get();
  m_world->AddObject(std::move(effect));
  return listed;
}

void CGameMode::ForwardToMousePointer(std::int64_t value) {
  if (m_mousePointer) m_mousePointer->SendMsg(nullptr, kMousePointerForwardMsg, value, 0, 0, 0);
}

void CGameMode::SetFollowTimes(std::int64_t orderTime, std::int64_t lostTime) {
  if (orderTime != -1) g_followOrderTime = static_cast<std::uint32_t>(orderTime);
  if (lostTime != -1) g_followLostTime = static_cast<std::uint32_t>(lostTime);
}

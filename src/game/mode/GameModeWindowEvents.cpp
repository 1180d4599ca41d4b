// The window events of a replay: during playback the recorded stream carries, beside the server's
// packets, records (id 0x08AE) of what the player did in the windows; the packet loop hands them here
// and they are done again: clicks, window messages, windows opened and closed, edit texts, and the
// values the requests remember (trade count, chat room, whisper, shop title).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "game/mode/GameModeMessageTable.h"
#include "state/ClientState.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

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

}  // namespace

void CGameMode::OnReplayWindowEvent(const PacketView& record) {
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
      if (window && AdjustShopButton(windowId, first))
        window->SendMsg(nullptr, record.I32(26), first, record.I32(14), record.I32(18), record.I32(22));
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
      // Values from a file are no addresses: a message that reads its values as texts or records is
      // not done again.
      if (GameModeMessageTable::TakesPointers(message)) {
        Trace("replay window event: message " + std::to_string(message) + " takes texts or records: skipped");
        break;
      }
      SendMsg(message, record.I32(10), record.I32(14), record.I32(18), 0);
      SendMsg(kModeMsgLeaveAim);
      break;
    }
    case kEventWhisper:
      m_lastWhisperTarget = record.Text(kEventData, kWhisperNameWidth);
      m_lastWhisperText = TextToEnd(record, kWhisperTextAt);
      break;
    case kEventShopTitle:
      if (window && (windowId == kShopMakeWnd || windowId == kShopMakeWnd2))
        g_clientState.m_shopTitle = TextToEnd(record, kShopTitleAt);
      break;
    case kEventOpen:
      if (windows) windows->MakeWindow(windowId);
      break;
    case kEventClose:
      if (windows && windowId != kNeverClosedWnd) windows->DeleteWindow(windowId);
      break;
    case kEventDrop:
      // The dragged object comes back with the drop target's windows (not built yet): the drag ends.
      ClearDragObject();
      break;
    default:
      break;  // 908, 910, 911, 912 and unknown kinds: nothing
  }
}

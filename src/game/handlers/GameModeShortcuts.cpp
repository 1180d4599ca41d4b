// Small handlers of the item tables and of the party's answers: the shortcut list restored at map
// entry, the reply to attaching an item to the mail being written, the results of creating a party
// and of inviting a player into it, and a three-valued result notice written to both chat entries.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/Trace.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/GameGlobals.h"
#include "game/handlers/GameModeItemRecords.h"
#include "game/handlers/GamePacketHandlers.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr std::uint32_t kShortcutRedColour = 0x000000FF;
constexpr std::uint32_t kShortcutYellowColour = 0x00FFFF00;
constexpr std::uint32_t kShortcutMailAttachColour = 0x0064FFFF;
constexpr int kShortcutSlotBytes = 7;
constexpr int kShortcutListAt = 2;
constexpr int kShortcutShortListSlots = 27;  // 0x02B9 carries the first 27 slots only
constexpr int kShortcutInviteNameBytes = 24;
constexpr int kShortcutMailOptionsAt = 21;

// The replies to an attached item, by result (0 is the attachment itself).
struct ShortcutResultRow {
  int result;
  int text;
  std::uint32_t colour;
};
constexpr ShortcutResultRow kShortcutMailAttachRefusals[] = {{1, 2630, kShortcutMailAttachColour},
                                                             {2, 2629, kShortcutMailAttachColour},
                                                             {3, 2697, kShortcutMailAttachColour},
                                                             {4, 2699, kShortcutMailAttachColour}};
constexpr ShortcutResultRow kShortcutPartyCreatedRows[] = {{0, 77, kShortcutYellowColour},
                                                           {1, 78, kShortcutRedColour},
                                                           {2, 79, kShortcutRedColour},
                                                           {3, 1387, kShortcutRedColour}};
constexpr int kShortcutInviteNamedResult = 8;
constexpr ShortcutResultRow kShortcutInviteAnswerRows[] = {
    {0, 80, kShortcutRedColour},    {1, 81, kShortcutRedColour},    {2, 82, kShortcutYellowColour},
    {3, 83, kShortcutRedColour},    {4, 608, kShortcutRedColour},   {5, 1324, kShortcutRedColour},
    {7, 71, kShortcutRedColour},    {8, 1388, kShortcutRedColour},  {9, 1871, kShortcutRedColour},
    {10, 3027, kShortcutRedColour}, {11, 3226, kShortcutRedColour}, {18, 3634, kShortcutRedColour}};
constexpr ShortcutResultRow kShortcutSmallResultRows[] = {{0, 217, kShortcutYellowColour},
                                                          {1, 214, kShortcutRedColour},
                                                          {2, 216, kShortcutRedColour},
                                                          {3, 2535, kShortcutRedColour}};

template <std::size_t N>
const ShortcutResultRow* FindShortcutResult(const ShortcutResultRow (&rows)[N], int result) {
  const auto it =
      std::find_if(std::begin(rows), std::end(rows), [&](const auto& r) { return r.result == result; });
  return it == std::end(rows) ? nullptr : it;
}

}  // namespace

void CGameMode::OnShortcutList(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.ClearShortcutSlots();
  state.ClearShortcutTail();
  const int carried = packet.Id() == 0x02B9 ? kShortcutShortListSlots : kShortcutSlotCount;
  // Only the slots the packet holds whole are copied; the others stay cleared.
  const int whole = std::max(0, (packet.Length() - kShortcutListAt) / kShortcutSlotBytes);
  const int slots = std::min(carried, whole);
  std::memcpy(state.m_shortcutSlots, packet.Bytes() + kShortcutListAt,
              static_cast<std::size_t>(slots) * kShortcutSlotBytes);
  // The shortcut windows show the new table.
  WindowMgrLink().SendToWindow(kShortCutWnd, kWndMsgReadDataAgain);
  WindowMgrLink().SendToWindow(kQuikSlotWnd, kWndMsgReadDataAgain);
}

void CGameMode::OnMailAttached(const PacketView& packet) {
  const int result = packet.U8(2);
  if (result == 0) {
    CClientState& state = g_clientState;
    InventoryItem item;
    item.Clear();
    item.index = packet.I16(3);
    item.count = packet.I16(5);
    item.SetItemId(packet.U16(7));
    item.type = packet.U8(9);
    item.identified = packet.U8(10);
    item.damaged = packet.U8(11);
    item.refine = packet.U8(12);
    for (int i = 0; i < 4; ++i) item.card[i] = packet.U16(13 + 2 * i);
    ReadItemOptions(packet, kShortcutMailOptionsAt, item);
    item.favoriteTab = packet.U8(48);
    item.location = packet.U32(49);
    // Only what the inventory holds is attached, and it leaves the inventory only for a slot that
    // takes it: an index not held (a repeated or stray acceptance) would bring an item the player
    // never had into the inventory when the attachments go back, and a sixth index would leave the
    // inventory for no slot at all.
    const InventoryItem held = state.GetInventoryItemByIndex(item.index);
    if (held.index == 0 || held.index != item.index || item.count <= 0) {
      Trace("mail: attachment of index " + std::to_string(item.index) +
            " the inventory does not hold; ignored");
      return;
    }
    item.count = std::min(item.count, held.count);
    if (!state.AddMailAttachment(item)) {
      Trace("mail: the five attachment slots are taken; index " + std::to_string(item.index) + " stays");
      return;
    }
    state.RemoveInventoryItem(item.index, item.count);
    state.m_mailAttachmentWeight = packet.U16(46);
    WriteChatLine(GetMessageText(2594), kShortcutMailAttachColour, kChatLineSystem);
    return;
  }
  if (const ShortcutResultRow* row = FindShortcutResult(kShortcutMailAttachRefusals, result))
    WriteChatLine(GetMessageText(row->text), row->colour, kChatLineSystem);
}

void CGameMode::OnPartyCreated(const PacketView& packet) {
  const int result = packet.U8(2);
  WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
  if (const ShortcutResultRow* row = FindShortcutResult(kShortcutPartyCreatedRows, result)) {
    WriteChatLine(GetMessageText(row->text), row->colour, kChatLineSystem);
    if (result == 0) OpenWindow(kMessengerGroupWnd);
  }
  if (DebugLineOn) DbPingMs = static_cast<std::int32_t>(plat::TimeGetTime() - g_walkRequestTime);
}

void CGameMode::OnPartyInviteAnswer(const PacketView& packet) {
  const int result = packet.Id() == 0x00FD ? packet.U8(26) : packet.I32(26);
  WindowMgrLink().SendMsg(kMgrShowChat, 0, 0, 0, 0);
  const ShortcutResultRow* row = FindShortcutResult(kShortcutInviteAnswerRows, result);
  if (!row) return;
  const std::string text = result == kShortcutInviteNamedResult
                               ? FormatMessageText(row->text, {packet.Text(2, kShortcutInviteNameBytes)})
                               : std::string(GetMessageText(row->text));
  WriteChatLine(text, row->colour, kChatLineSystem);
}

void CGameMode::OnSmallResultNotice(const PacketView& packet) {
  const ShortcutResultRow* row = FindShortcutResult(kShortcutSmallResultRows, packet.U8(2));
  if (!row) return;
  const char* text = GetMessageText(row->text);
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text), row->colour, kChatLineSystem, 0);
  windows.SendMsg(kMgrChatLine2, reinterpret_cast<std::intptr_t>(text), row->colour, 0, 0);
}

void InstallShortcutHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00FA, GameHandler<&CGameMode::OnPartyCreated>},
      {0x00FD, GameHandler<&CGameMode::OnPartyInviteAnswer>},
      {0x011E, GameHandler<&CGameMode::OnSmallResultNotice>},
      {0x02B9, GameHandler<&CGameMode::OnShortcutList>},
      {0x02C5, GameHandler<&CGameMode::OnPartyInviteAnswer>},
      {0x07D9, GameHandler<&CGameMode::OnShortcutList>},
      {0x0A05, GameHandler<&CGameMode::OnMailAttached>},
  };
  InstallGameHandlers(kEntries);
}

// The item notices: an item bound to its owner (0x02D3), a time-limited item expired (0x0299) or about
// to expire (0x0298), an item named after a text (0x010A), a server text with one value (0x07E2), a
// list of item names (0x08B1), and the character values the item family carries (0x00B1: experience,
// money and the experience needed for the next levels).
#include <cstdint>
#include <string>

#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"

namespace {

constexpr int kTextBound = 1328;
constexpr int kTextExpired = 1258;
constexpr int kTextExpiresSeconds = 1270;
constexpr int kTextExpiresMinutes = 1256;
constexpr int kTextExpiresLastMinute = 1257;
constexpr int kTextNamePrefix = 143;
constexpr int kTextItemValue = 3278;  // the value is an item id; the text takes its base name
constexpr int kTextItemList = 2087;
constexpr std::uint32_t kItemBoundColour = 0x6EFFFF;
constexpr std::uint32_t kItemExpiryColour = 0x00FFFF;
constexpr std::uint32_t kItemNameColour = 0xFFFF00;
constexpr std::uint32_t kItemListColour = 0x0000FF;
constexpr int kItemNoticeKind = 0;
// The longest server-valued line, and the longest joined list and list line.
constexpr std::size_t kValueLineMax = 500;
constexpr std::size_t kListLineMax = 511;

// The character value kinds of 0x00B1.
enum CharacterValueKind {
  kValueBaseExp = 1,
  kValueJobExp = 2,
  kValueMoney = 20,
  kValueBaseExpNext = 22,
  kValueJobExpNext = 23,
};

// The item table's name of an item id ("" when it has none).
std::string ItemTableName(std::int32_t itemId) {
  const char* name = FindItemTableEntry(itemId).name;
  return name ? name : "";
}

// A line shown after the chat window comes up, in the chat and again in the chat window's second list.
void ItemExpiryLine(const std::string& text) {
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  windows.AddChatLine(text.c_str(), kItemExpiryColour, kItemNoticeKind);
  windows.SendMsg(kMgrChatLine2, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text.c_str())),
                  kItemExpiryColour, 0, 0);
}

void CutItemLine(std::string& text, std::size_t max) {
  if (text.size() > max) text.resize(max);
}

}  // namespace

void CGameMode::OnItemBoundNotice(const PacketView& packet) {
  const InventoryItem held = g_clientState.GetInventoryItemByIndex(packet.U16(2));
  if (held.index == 0) return;
  const std::string line = FormatMessageText(kTextBound, {held.GetDisplayName()});
  WindowMgrLink().AddChatLine(line.c_str(), kItemBoundColour, kItemNoticeKind);
}

void CGameMode::OnItemExpired(const PacketView& packet) {
  g_clientState.RemoveInventoryItem(packet.I16(2), 1);
  ItemExpiryLine(FormatMessageText(kTextExpired, {ItemTableName(packet.U16(4))}));
}

void CGameMode::OnItemExpiring(const PacketView& packet) {
  const std::string name = ItemTableName(packet.U16(2));
  const std::uint32_t seconds = packet.U32(4);
  const std::uint32_t minutes = seconds / 60;
  if (minutes == 0)
    ItemExpiryLine(FormatMessageText(kTextExpiresSeconds, {name, seconds}));
  else
    ItemExpiryLine(FormatMessageText(kTextExpiresMinutes, {name, minutes}));
  if (minutes == 1) ItemExpiryLine(FormatMessageText(kTextExpiresLastMinute, {name}));
}

void CGameMode::OnItemNameNotice(const PacketView& packet) {
  InventoryItem item;
  item.Clear();
  item.SetItemId(packet.U16(2));
  const std::string line = std::string(GetMessageText(kTextNamePrefix)) + item.GetDisplayName();
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  windows.AddChatLine(line.c_str(), kItemNameColour, kItemNoticeKind);
}

void CGameMode::OnItemValueNotice(const PacketView& packet) {
  const int number = packet.I16(2);
  const std::uint32_t value = packet.U32(4);
  // The number comes from the server: only a text of the table, checked against the one value.
  if (number < 0 || number >= kMessageCount) return;
  std::string line;
  if (number == kTextItemValue) {
    InventoryItem item;
    item.Clear();
    item.SetItemId(static_cast<std::int32_t>(value));
    std::string baseName;
    item.GetBaseName(baseName);
    line = FormatMessageText(number, {baseName});
  } else {
    line = FormatMessageText(number, {value});
  }
  CutItemLine(line, kValueLineMax);
  if (!line.empty()) WindowMgrLink().AddChatLine(line.c_str(), kItemExpiryColour, kItemNoticeKind);
}

void CGameMode::OnItemListNotice(const PacketView& packet) {
  std::string joined;
  for (int at = 4; at + 2 <= packet.Length(); at += 2) {
    const std::string name = ItemTableName(packet.U16(at));
    joined = at == 4 ? name : joined + ", " + name;
    CutItemLine(joined, kListLineMax);
  }
  std::string line = FormatMessageText(kTextItemList, {joined});
  CutItemLine(line, kListLineMax);
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendMsg(kMgrShowChat, 0, 0, 0, 0);
  windows.AddChatLine(line.c_str(), kItemListColour, kItemNoticeKind);
}

void CGameMode::OnCharacterValue(const PacketView& packet) {
  CClientState& state = g_clientState;
  const std::int32_t value = packet.I32(4);
  switch (packet.U16(2)) {
    case kValueBaseExp:
      state.m_baseExp = value;
      break;
    case kValueJobExp:
      state.m_jobExp = value;
      break;
    case kValueMoney:
      if (m_tradeOpen) {
        m_tradeOpen = 0;
        state.ReturnTradeOffer();
      }
      state.m_money = value;
      break;
    case kValueBaseExpNext:
      state.m_baseExpNext = value;
      break;
    case kValueJobExpNext:
      state.m_jobExpNext = value;
      break;
    default:
      return;
  }
  state.RedrawWindows();
}

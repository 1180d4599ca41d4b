// The answers of the two search services: party booking (the own registration's result, the search
// result pages, the deletion result, new, changed and removed recruitments) into the client state's
// booking list, and store search (result pages, the search state and the opening of its window) into
// the client state's store-search results. The windows read both; the handlers make them show it.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "effect/GroupBWindowsLink.h"
#include "game/handlers/GameModeItemRecords.h"
#include "game/handlers/GamePacketHandlers.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "state/PartyBookingList.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr int kTextBookingWaiting = 1941;
constexpr int kTextBookingRefused = 1826;
constexpr int kTextBookingNoneFound = 1827;
constexpr int kTextBookingNotDeleted = 1828;
constexpr int kTextBookingDeleteFailed = 1829;

constexpr int kBookingRecordSize = static_cast<int>(sizeof(PartyBookingEntry));
constexpr int kBookingListHeader = 5;
constexpr int kBookingDetailsAt = 6;

// Store search: the results window's message 60 with 1 and a value (372: a first page begins, 169: a
// page is complete, else the search state).
constexpr int kSearchWndMsg = kWndMsgRefresh;
constexpr int kSearchPageBegins = 372;
constexpr int kSearchPageDone = 169;
constexpr int kSearchRecordSize = 131;
constexpr int kSearchListHeader = 7;
constexpr int kSearchNameWidth = 80;
constexpr int kSearchOptionsAt = 106;

void BookingClose(int id) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(id);
}

// The list window (169), when open, shows its rows again.
void BookingRefreshList() {
  WindowMgrLink().RedrawWindow(kSeekPartyListWnd);
}

// The length a list packet gives at 2 (unsigned: long pages pass 32,767 bytes), held at the bytes
// received.
int ListLength(const PacketView& packet) {
  const int given = packet.U16(2);
  return given < packet.Length() ? given : packet.Length();
}

// The records a packet holds from `at`: as many whole records as its length gives, copied out of the
// packet.
std::vector<PartyBookingEntry> BookingRecords(const PacketView& packet, int at) {
  const int length = ListLength(packet);
  std::vector<PartyBookingEntry> records;
  for (int offset = at; offset + kBookingRecordSize <= length; offset += kBookingRecordSize) {
    PartyBookingEntry record;
    std::memcpy(&record, packet.Bytes() + offset, sizeof record);
    records.push_back(record);
  }
  return records;
}

int SearchRecordCount(const PacketView& packet) {
  const int length = ListLength(packet);
  return length > kSearchListHeader ? (length - kSearchListHeader) / kSearchRecordSize : 0;
}

StoreSearchResult SearchReadRecord(const PacketView& packet, int at) {
  StoreSearchResult result;
  result.storeId = packet.U32(at);
  result.accountId = packet.U32(at + 4);
  result.storeName = packet.Text(at + 8, kSearchNameWidth);
  result.price = packet.U32Held(at + 91);
  result.count = packet.U16(at + 95);
  InventoryItem& item = result.item;
  item.Clear();
  item.SetItemId(packet.U16(at + 88));
  item.type = packet.U8(at + 90);
  item.identified = 1;
  item.refine = packet.U8(at + 97);
  for (int i = 0; i < 4; ++i) item.card[i] = packet.U16(at + 98 + 2 * i);
  ReadItemOptions(packet, at + kSearchOptionsAt, item);
  return result;
}

}  // namespace

void CGameMode::OnBookingRegistered(const PacketView& packet) {
  switch (packet.I16(2)) {
    case 0: {
      g_clientState.m_partyBookingList.RegisteredTick = plat::TimeGetTime();
      OpenWindow(kSeekPartyWnd);
      IWindowMgrLink& windows = WindowMgrLink();
      if (windows.IsWindowOpen(kSeekPartyWnd) && windows.IsWindowOpen(kSeekPartyMBWnd)) {
        GroupBWindowsLink().CopyBookingFrom();
        BookingClose(kSeekPartyMBWnd);
      }
      return;
    }
    case 2:
      RunStallBox(GetMessageText(kTextBookingWaiting));
      return;
    default:
      RunStallBox(GetMessageText(kTextBookingRefused));
      return;
  }
}

void CGameMode::OnBookingList(const PacketView& packet) {
  CPartyBookingList& list = g_clientState.m_partyBookingList;
  list.SearchMade = 1;
  if (!WindowMgrLink().IsWindowOpen(kSeekPartyListWnd)) return;
  const std::vector<PartyBookingEntry> records = BookingRecords(packet, kBookingListHeader);
  if (records.empty()) {
    RunStallBox(GetMessageText(kTextBookingNoneFound));
    list.ServerHasMore = 0;
  } else {
    list.AddEntries(records.data(), static_cast<int>(records.size()), packet.U8(4));
  }
  BookingRefreshList();
}

void CGameMode::OnBookingDeleted(const PacketView& packet) {
  switch (packet.I16(2)) {
    case 0:
    case 1:
      BookingClose(kSeekPartyWnd);
      return;
    case 2:
      RunStallBox(GetMessageText(kTextBookingNotDeleted));
      return;
    case 3:
      RunStallBox(GetMessageText(kTextBookingDeleteFailed));
      BookingClose(kSeekPartyWnd);
      return;
    default:
      return;
  }
}

void CGameMode::OnBookingUpdate(const PacketView& packet) {
  PartyBookingEntry entry;
  std::memset(&entry, 0, sizeof entry);
  for (int i = 0; i < kBookingRecordSize; ++i) reinterpret_cast<std::uint8_t*>(&entry)[i] = packet.U8(2 + i);
  g_clientState.m_partyBookingList.OnNewEntry(entry);
  BookingRefreshList();
}

void CGameMode::OnBookingDetails(const PacketView& packet) {
  std::int16_t jobs[6];
  for (int i = 0; i < 6; ++i) jobs[i] = packet.I16(kBookingDetailsAt + 2 * i);
  g_clientState.m_partyBookingList.UpdateEntryJobs(packet.I32(2), jobs);
  BookingRefreshList();
}

void CGameMode::OnBookingRemoved(const PacketView& packet) {
  g_clientState.m_partyBookingList.RemoveEntry(packet.I32(2));
  BookingRefreshList();
}

void CGameMode::OnStoreSearchResults(const PacketView& packet) {
  CClientState& state = g_clientState;
  IWindowMgrLink& windows = WindowMgrLink();
  if (packet.U8(4) != 0) {
    windows.SendToWindow(kSerachStoreInfoWnd, kSearchWndMsg, 1, kSearchPageBegins);
    state.m_storeSearchResults.clear();
  }
  state.m_storeSearchFlag = packet.U8(5);
  state.m_storeSearchCount = packet.U8(6);
  const int count = SearchRecordCount(packet);
  for (int i = 0; i < count; ++i)
    state.m_storeSearchResults.push_back(SearchReadRecord(packet, kSearchListHeader + kSearchRecordSize * i));
  windows.SendToWindow(kSerachStoreInfoWnd, kSearchWndMsg, 1, kSearchPageDone);
}

void CGameMode::OnStoreSearchState(const PacketView& packet) {
  WindowMgrLink().SendToWindow(kSerachStoreInfoWnd, kSearchWndMsg, 1, packet.U8(2));
}

void CGameMode::OnStoreSearchOpen(const PacketView& packet) {
  g_clientState.m_storeSearchCount = packet.U8(4);
  g_clientState.m_storeSearchPage = packet.U16(2);
  OpenWindow(kSerachStoreInfoWnd);
}

void InstallBookingHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x0803, GameHandler<&CGameMode::OnBookingRegistered>},
      {0x0805, GameHandler<&CGameMode::OnBookingList>},
      {0x0807, GameHandler<&CGameMode::OnBookingDeleted>},
      {0x0809, GameHandler<&CGameMode::OnBookingUpdate>},
      {0x080A, GameHandler<&CGameMode::OnBookingDetails>},
      {0x080B, GameHandler<&CGameMode::OnBookingRemoved>},
      {0x0836, GameHandler<&CGameMode::OnStoreSearchResults>},
      {0x0837, GameHandler<&CGameMode::OnStoreSearchState>},
      {0x083A, GameHandler<&CGameMode::OnStoreSearchOpen>},
  };
  InstallGameHandlers(kEntries);
}

// Small packets of the social family that open a prompt or write a notice: another player's trade
// request and the answers to the player's own, the trade confirmations, the marriage and adoption
// proposals, the partner's name and a divorce, the storage's item counts, a monster's information, a
// change of a map cell's type, the answer to leaving the game, an item merge's result, the ranking
// lists and points, and the cart choice. Windows are given copies of what they read from a packet,
// never addresses into the packet buffer.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "net/Connection.h"
#include "res/3dAttr.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

constexpr std::uint32_t kNoticeRedColour = 0x000000FF;
constexpr std::uint32_t kNoticeYellowColour = 0x00FFFF00;
constexpr std::uint32_t kNoticeMergeDoneColour = 0x0064FFFF;
constexpr int kNoticeNameBytes = 24;
constexpr int kNoticeMsgQuitProgram = 2;
constexpr int kNoticeMsgCloseShops = 40;
constexpr int kNoticeMsgTradeAnswer = 50;
constexpr int kNoticeTradeRefused = 4;
constexpr int kNoticeTradeAccepted = 3;
constexpr int kNoticeTradeWndMsgPartner = 50;
constexpr int kNoticeTradeWndMsgMyConfirm = 51;
constexpr int kNoticeTradeWndMsgPartnerConfirm = 52;
constexpr int kNoticeStorageWndMsgCounts = 55;
constexpr int kNoticeMonsterInfoWndMsgRecord = 79;
constexpr std::size_t kNoticeMonsterInfoBytes = 29;
constexpr int kNoticeMergeWndMsgDone = kWndMsgRefresh;
constexpr int kNoticeTextTradeBusy = 1708;
constexpr int kNoticeTextDivorced = 836;
constexpr int kNoticeTextMayNotLeave = 502;
constexpr int kNoticeCartChoiceDataAt = 8;

// The answers to the player's trade request that are refusals, with their texts.
struct NoticeTradeAnswerRow {
  int result;
  int text;
};
constexpr NoticeTradeAnswerRow kNoticeTradeAnswerRows[] = {{0, 70}, {1, 71}, {2, 72}, {4, 69}};

// The monsters whose information window is never opened.
constexpr int kNoticeNoInfoMonsters[] = {1285, 1286, 1287, 1829, 1830};

// The merge results with their texts and colours.
struct NoticeMergeResultRow {
  int result;
  int text;
  std::uint32_t colour;
};
constexpr NoticeMergeResultRow kNoticeMergeResultRows[] = {
    {0, 2171, kNoticeMergeDoneColour}, {1, 2172, kNoticeRedColour}, {2, 2173, kNoticeRedColour}};

// The ranking points' texts and colours by ranking type.
struct NoticeRankingPointsRow {
  int text;
  std::uint32_t colour;
};
constexpr NoticeRankingPointsRow kNoticeRankingPointsRows[] = {
    {901, 0x00CDCDCD}, {902, 0x00CDFFCD}, {926, 0x00FFCDCD}, {953, 0x00CDCDCD}};
constexpr char kNoticeRankingRule[] = "===========================================";
constexpr int kNoticeRankingLines = 10;

std::intptr_t NoticeTextArg(const std::string& text) {
  return reinterpret_cast<std::intptr_t>(text.c_str());
}

UIWindow* NoticeMakeWindow(int id) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  return windows ? windows->MakeWindow(id) : nullptr;
}

void NoticeCloseWindow(int id) {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(id);
}

}  // namespace

// ---- Trade ----

void CGameMode::OnTradeAsked(const PacketView& packet) {
  if (g_clientState.m_isNoTrade) {
    SendMsg(kNoticeMsgTradeAnswer, kNoticeTradeRefused);
    return;
  }
  const std::string name = packet.Text(2, kNoticeNameBytes);
  const bool full = packet.Id() == 0x01F4;
  if (UIWindow* prompt = NoticeMakeWindow(kExchangeAcceptWnd))
    prompt->SendMsg(nullptr, kNoticeTradeWndMsgPartner, NoticeTextArg(name), full ? packet.U32(26) : 0,
                    full ? packet.I16(30) : 0);
  m_tradePartnerName = name;
}

void CGameMode::OnTradeAnswered(const PacketView& packet) {
  const int result = packet.U8(2);
  const bool full = packet.Id() == 0x01F5;
  for (const NoticeTradeAnswerRow& row : kNoticeTradeAnswerRows)
    if (row.result == result) ShowChatNotice(row.text, kNoticeRedColour);
  if (result == kNoticeTradeAccepted) {
    SendMsg(kNoticeMsgCloseShops);
    m_tradeOpen = 1;
    g_clientState.ClearMyTradeOffer();
    g_clientState.ClearPartnerTradeOffer();
    NoticeCloseWindow(kExchangeWnd);
    // The partner's name is copied: the window keeps its own.
    const std::string partner = m_tradePartnerName;
    if (UIWindow* trade = NoticeMakeWindow(kExchangeWnd))
      trade->SendMsg(nullptr, kNoticeTradeWndMsgPartner, NoticeTextArg(partner), full ? packet.U32(3) : 0,
                     full ? packet.I16(7) : 0);
  } else if (result == 5 && full) {
    ShowChatLine(FormatMessageText(kNoticeTextTradeBusy, {m_tradePartnerName}), kNoticeRedColour);
  }
}

void CGameMode::OnTradeConfirmed(const PacketView& packet) {
  IWindowMgrLink& windows = WindowMgrLink();
  if (!windows.IsWindowOpen(kExchangeWnd)) return;
  switch (packet.U8(2)) {
    case 0:
      windows.SendToWindow(kExchangeWnd, kNoticeTradeWndMsgMyConfirm);
      break;
    case 1:
      windows.SendToWindow(kExchangeWnd, kNoticeTradeWndMsgPartnerConfirm);
      break;
    default:
      break;
  }
}

// ---- Marriage and adoption ----

void CGameMode::OnProposal(const PacketView& packet) {
  m_proposalIds[0] = packet.U32(2);
  m_proposalIds[1] = packet.U32(6);
  const bool marriage = packet.Id() == 0x01E2;
  const std::string name = packet.Text(10, kNoticeNameBytes);
  if (UIWindow* prompt = NoticeMakeWindow(marriage ? kCoupleAcceptWnd : kBabyAcceptWnd))
    prompt->SendMsg(nullptr, marriage ? 90 : 91, m_proposalIds[1], NoticeTextArg(name));
}

void CGameMode::OnPartnerName(const PacketView& packet) {
  const std::string name = packet.Text(2, kNoticeNameBytes);
  std::memset(m_partnerName, 0, sizeof m_partnerName);
  std::memcpy(m_partnerName, name.data(), std::min(name.size(), sizeof m_partnerName));
}

void CGameMode::OnDivorce(const PacketView& packet) {
  const std::string own = g_clientState.GetCharName();
  ShowChatLine(FormatMessageText(kNoticeTextDivorced, {own, packet.Text(2, kNoticeNameBytes)}),
               kNoticeYellowColour);
}

// ---- Storage, monsters, cells, leaving ----

void CGameMode::OnStorageCount(const PacketView& packet) {
  if (UIWindow* storage = NoticeMakeWindow(kItemStoreWnd))
    storage->SendMsg(nullptr, kNoticeStorageWndMsgCounts, packet.U16(2), packet.U16(4));
}

void CGameMode::OnMonsterInfo(const PacketView& packet) {
  const int job = packet.U16(2);
  if (std::find(std::begin(kNoticeNoInfoMonsters), std::end(kNoticeNoInfoMonsters), job) !=
      std::end(kNoticeNoInfoMonsters))
    return;
  // The window reads its fields from a copy of the whole record; a short packet leaves zeros.
  std::array<std::uint8_t, kNoticeMonsterInfoBytes> record{};
  for (std::size_t i = 0; i < record.size(); ++i) record[i] = packet.U8(static_cast<int>(i));
  if (UIWindow* info = NoticeMakeWindow(kMonsterInfoWnd))
    info->SendMsg(nullptr, kNoticeMonsterInfoWndMsgRecord, reinterpret_cast<std::intptr_t>(record.data()));
}

void CGameMode::OnCellType(const PacketView& packet) {
  C3dAttr* attr = m_world ? m_world->attr : nullptr;
  if (!attr) return;
  const int x = packet.I16(2);
  const int y = packet.I16(4);
  if (x < 0 || y < 0 || x >= attr->width || y >= attr->height) return;
  if (AttrCell* cell = attr->GetCell(x, y)) cell->type = packet.I16(6);
}

void CGameMode::OnLeaveAnswer(const PacketView& packet) {
  switch (packet.U16(2)) {
    case 0:
      if (CConnection* connection = Connection()) connection->Disconnect();
      SendMsg(kNoticeMsgQuitProgram);
      break;
    case 1:
      WriteChatLine(GetMessageText(kNoticeTextMayNotLeave), kNoticeRedColour, kChatLineSystem);
      break;
    default:
      break;
  }
}

// ---- Merge, rankings, cart choice ----

void CGameMode::OnMergeResult(const PacketView& packet) {
  const int result = packet.U8(6);
  for (const NoticeMergeResultRow& row : kNoticeMergeResultRows) {
    if (row.result != result) continue;
    WriteChatLine(GetMessageText(row.text), row.colour, kChatLineSystem);
    if (result == 0)
      WindowMgrLink().SendToWindow(kMergeItemWnd, kNoticeMergeWndMsgDone, packet.U16(2), packet.U16(4));
  }
  NoticeCloseWindow(kMergeItemWnd);
}

void CGameMode::OnRankingList(const PacketView& packet) {
  const RankingHeader& header = GetRankingHeader(packet.I16(2));
  WriteChatLine(header.header, header.headerColour, kChatLineSystem);
  char line[128];
  for (int i = 0; i < kNoticeRankingLines; ++i) {
    const std::string name = packet.Text(4 + kNoticeNameBytes * i, kNoticeNameBytes);
    std::snprintf(line, sizeof line, "[ %2d ] %-18s  :  %4d POINT", i + 1, name.c_str(),
                  packet.I32(244 + 4 * i));
    WriteChatLine(line, header.lineColour, kChatLineSystem);
  }
  WriteChatLine(kNoticeRankingRule, header.headerColour, kChatLineSystem);
  std::snprintf(line, sizeof line, "MY POINT    :  %4d POINT ", packet.I32(284));
  WriteChatLine(line, header.lineColour, kChatLineSystem);
  WriteChatLine(kNoticeRankingRule, header.headerColour, kChatLineSystem);
}

void CGameMode::OnRankingPoints(const PacketView& packet) {
  const int type = packet.I16(2);
  if (type < 0 || type >= static_cast<int>(std::size(kNoticeRankingPointsRows))) return;
  const NoticeRankingPointsRow& row = kNoticeRankingPointsRows[type];
  WriteChatLine(FormatMessageText(row.text, {packet.I32(4), packet.I32(8)}), row.colour, kChatLineSystem);
}

void CGameMode::OnCartChoice(const PacketView& packet) {
  if (packet.Length() <= kNoticeCartChoiceDataAt) return;
  // The window is given a copy of the data, never the packet buffer.
  std::vector<std::uint8_t> data(packet.Bytes() + kNoticeCartChoiceDataAt, packet.Bytes() + packet.Length());
  if (UIWindow* choice = NoticeMakeWindow(kSelectCartWnd))
    choice->SendMsg(nullptr, kWndMsgInfoRecord, reinterpret_cast<std::intptr_t>(data.data()),
                    static_cast<std::int64_t>(data.size()), packet.I32(4));
}

void InstallSmallNoticeHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x00E5, GameHandler<&CGameMode::OnTradeAsked>},     {0x00E7, GameHandler<&CGameMode::OnTradeAnswered>},
      {0x00EC, GameHandler<&CGameMode::OnTradeConfirmed>}, {0x00F2, GameHandler<&CGameMode::OnStorageCount>},
      {0x018B, GameHandler<&CGameMode::OnLeaveAnswer>},    {0x018C, GameHandler<&CGameMode::OnMonsterInfo>},
      {0x0192, GameHandler<&CGameMode::OnCellType>},       {0x01E2, GameHandler<&CGameMode::OnProposal>},
      {0x01E6, GameHandler<&CGameMode::OnPartnerName>},    {0x01F4, GameHandler<&CGameMode::OnTradeAsked>},
      {0x01F5, GameHandler<&CGameMode::OnTradeAnswered>},  {0x01F6, GameHandler<&CGameMode::OnProposal>},
      {0x0205, GameHandler<&CGameMode::OnDivorce>},        {0x096F, GameHandler<&CGameMode::OnMergeResult>},
      {0x097D, GameHandler<&CGameMode::OnRankingList>},    {0x097E, GameHandler<&CGameMode::OnRankingPoints>},
      {0x097F, GameHandler<&CGameMode::OnCartChoice>},
  };
  InstallGameHandlers(kEntries);
}

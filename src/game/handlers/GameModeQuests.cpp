// The quest packets: the quest list at map entry, a quest's end date and hunting targets, a quest
// added or removed, the hunting counts and the active switch, into the client state's quest list, with
// their lines in the quest kind. End dates are the local calendar of the platform's wall-clock port.
// Records are read only while they lie whole inside the packet.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>

#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "platform/api/LocalTime.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr std::uint32_t kQuestLineColour = 0xFFFF;
constexpr int kQuestLineKind = 18;
constexpr int kTextQuestAdded = 1374;
constexpr int kTextQuestHunted = 1610;
constexpr int kTextQuestRemoved = 1611;
constexpr int kQuestMaxHunts = 3;
constexpr int kQuestHuntSize = 30;
constexpr int kQuestMonsterNameWidth = 24;
constexpr int kQuestListFirst = 8, kQuestListSize = 5;
constexpr int kQuestDetailFirst = 8, kQuestDetailSize = 104;
constexpr int kQuestCountFirst = 6, kQuestCountSize = 12;

QuestRecord* FindQuestRecord(std::int32_t id) {
  std::list<QuestRecord>& quests = g_clientState.m_questList;
  const auto it =
      std::find_if(quests.begin(), quests.end(), [id](const QuestRecord& q) { return q.questId == id; });
  return it == quests.end() ? nullptr : &*it;
}

// The quest's title in the quest-display table; empty when the table lacks it.
std::string QuestTitle(std::int32_t id) {
  const char* title = FindItemQuestEntry(id).fields[0];
  return title ? title : "";
}

void QuestLine(const std::string& text) {
  WindowMgrLink().AddChatLine(text.c_str(), kQuestLineColour, kQuestLineKind);
}

// The end date of an end time in seconds since 1970: the local calendar, without hour and minute when
// the quest has no end.
void SetQuestEndDate(QuestRecord& quest, std::uint32_t endTime) {
  plat::LocalDateTime local;
  if (!plat::ToLocal(endTime, local)) local = plat::LocalDateTime();
  quest.endYear = static_cast<std::uint16_t>(local.year);
  quest.endMonth = static_cast<std::uint16_t>(local.month);
  quest.endDay = static_cast<std::uint16_t>(local.day);
  quest.endHour = static_cast<std::uint16_t>(endTime == 0 ? 0 : local.hour);
  quest.endMinute = static_cast<std::uint16_t>(endTime == 0 ? 0 : local.minute);
}

// The hunt count at `at` (taken as 0 to 3) and the three hunt records after it; targets past the
// count are cleared.
void SetQuestHunts(QuestRecord& quest, const PacketView& packet, int at) {
  const int count = std::clamp<int>(packet.I16(at), 0, kQuestMaxHunts);
  quest.huntCount = static_cast<std::uint8_t>(count);
  for (int i = 0; i < kQuestMaxHunts; ++i) {
    const int hunt = at + 2 + i * kQuestHuntSize;
    QuestHuntEntry& entry = quest.hunts[i];
    entry = QuestHuntEntry();
    quest.huntMonsterIds[i] = 0;
    quest.huntCounts[i] = 0;
    if (i >= count) continue;
    quest.huntMonsterIds[i] = packet.I32(hunt);
    quest.huntCounts[i] = packet.I16(hunt + 4);
    const std::string name = packet.Text(hunt + 6, kQuestMonsterNameWidth);
    std::memcpy(entry.monsterName, name.data(), name.size());
  }
}

}  // namespace

void CGameMode::OnQuestList(const PacketView& packet) {
  for (int at = kQuestListFirst; at + kQuestListSize <= packet.Length(); at += kQuestListSize)
    g_clientState.UpdateQuestState(QuestRecord(packet.I32(at), packet.U8(at + 4)));
  g_clientState.RefreshQuestWnd();
}

void CGameMode::OnQuestDetails(const PacketView& packet) {
  for (int at = kQuestDetailFirst; at + kQuestDetailSize <= packet.Length(); at += kQuestDetailSize) {
    QuestRecord* quest = FindQuestRecord(packet.I32(at));
    if (!quest) continue;
    SetQuestEndDate(*quest, packet.U32(at + 8));
    SetQuestHunts(*quest, packet, at + 12);
  }
}

void CGameMode::OnQuestAdded(const PacketView& packet) {
  const std::int32_t id = packet.I32(2);
  if (FindQuestRecord(id)) return;
  QuestRecord quest(id, packet.U8(6));
  SetQuestEndDate(quest, packet.U32(11));
  SetQuestHunts(quest, packet, 15);
  g_clientState.UpdateQuestState(quest);
  g_clientState.RefreshQuestWnd();
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->MakeWindow(kNotifyQuestWnd);
  QuestLine(GetMessageText(kTextQuestAdded));
}

void CGameMode::OnQuestRemoved(const PacketView& packet) {
  const std::int32_t id = packet.I32(2);
  if (!FindQuestRecord(id)) return;
  QuestLine(FormatMessageText(kTextQuestRemoved, {QuestTitle(id)}));
  g_clientState.m_questList.remove_if([id](const QuestRecord& q) { return q.questId == id; });
  g_clientState.RefreshQuestWnd();
}

void CGameMode::OnQuestHuntCounts(const PacketView& packet) {
  for (int at = kQuestCountFirst; at + kQuestCountSize <= packet.Length(); at += kQuestCountSize) {
    QuestRecord* quest = FindQuestRecord(packet.I32(at));
    if (!quest) continue;
    const std::int32_t monster = packet.I32(at + 4);
    for (int i = 0; i < quest->huntCount && i < kQuestMaxHunts; ++i) {
      if (quest->huntMonsterIds[i] != monster) continue;
      const std::int16_t current = packet.I16(at + 10);
      quest->huntCounts[i] = current;
      const char* field = quest->hunts[i].monsterName;
      const std::string name(field, std::find(field, field + kQuestMonsterNameWidth, '\0'));
      QuestLine(FormatMessageText(kTextQuestHunted,
                                  {QuestTitle(quest->questId), name, int{current}, int{packet.I16(at + 8)}}));
      break;
    }
  }
  g_clientState.RefreshQuestWnd();
  WindowMgrLink().SendToWindow(kQuestDetailWnd, kWndMsgReadDataAgain);
}

void CGameMode::OnQuestActive(const PacketView& packet) {
  if (QuestRecord* quest = FindQuestRecord(packet.I32(2))) quest->active = packet.U8(6);
  g_clientState.RefreshQuestWnd();
}

void InstallQuestHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x02B1, GameHandler<&CGameMode::OnQuestList>},       {0x02B2, GameHandler<&CGameMode::OnQuestDetails>},
      {0x02B3, GameHandler<&CGameMode::OnQuestAdded>},      {0x02B4, GameHandler<&CGameMode::OnQuestRemoved>},
      {0x02B5, GameHandler<&CGameMode::OnQuestHuntCounts>}, {0x02B7, GameHandler<&CGameMode::OnQuestActive>},
  };
  InstallGameHandlers(kEntries);
}

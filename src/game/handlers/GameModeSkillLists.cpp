// The skill list packets: whole lists of the player's, the homunculus's and the mercenary's skills
// (0x010F, 0x0235, 0x029D) and of the guild's (0x0162), single updates (0x010E, 0x0239, 0x029E), a new
// player skill (0x0111), a changed skill (0x07E1), a skill to use at once (0x0147) and a skill notice
// (0x07E6). They keep the client state's lists through its skill-list operations and refreshes.
#include <algorithm>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMgrLink.h"
#include "game/handlers/GamePacketHandlers.h"
#include "state/ClientState.h"
#include "state/SkillQueries.h"

namespace {

enum : std::uint16_t {
  kPacketPlayerSkills = 0x010F,
  kPacketHomunSkills = 0x0235,
  kPacketMercSkills = 0x029D,
  kPacketPlayerSkillUpdate = 0x010E,
  kPacketHomunSkillUpdate = 0x0239,
  kPacketMercSkillUpdate = 0x029E,
};

// The records of the list packets: their size, and where they start in the skill lists and the guild's.
constexpr int kSkillRecordSize = 37;
constexpr int kSkillRecordsAt = 4;
constexpr int kGuildSkillRecordsAt = 6;
// The skill-id classes a list keeps, and the guild's skills.
constexpr int kFirstPlayerSkill = 1;
constexpr int kLastPlayerSkill = 5394;
constexpr int kFirstGuildSkill = 10000;
constexpr int kLastGuildSkill = 10019;
constexpr int kSkillNeedingFlag = 336;
// 0x0147 hands its skill to game message 113 as a companion's use (no action-block refusal).
constexpr int kSkillListMsgChoose = 113;
// The notice line: each part and the whole line at most 255 characters.
constexpr std::size_t kNoticePartMax = 255;
constexpr std::uint32_t kSkillNoticeColour = 0xFFCDCD;
constexpr int kSkillNoticeKind = 10;

CGameMode::SkillListRecord ReadSkillRecord(const PacketView& packet, int at) {
  CGameMode::SkillListRecord r;
  r.skillId = packet.U16(at);
  r.type = packet.U32(at + 2);
  r.level = packet.I16(at + 6);
  r.spCost = packet.I16(at + 8);
  r.range = packet.I16(at + 10);
  r.upgradable = packet.U8(at + 36);
  return r;
}

// The records from `at` to the end of the packet; a tail shorter than a record is not one.
std::vector<CGameMode::SkillListRecord> ReadSkillRecords(const PacketView& packet, int at) {
  std::vector<CGameMode::SkillListRecord> records;
  const int count = packet.Length() > at ? (packet.Length() - at) / kSkillRecordSize : 0;
  records.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) records.push_back(ReadSkillRecord(packet, at + i * kSkillRecordSize));
  return records;
}

// A present entry built from the server's values, with the id name the scripts give the id.
SkillEntry MakeSkillEntry(std::uint16_t skillId, std::uint32_t type, std::int32_t level, std::int32_t spCost,
                          std::int32_t range, std::int32_t upgradable) {
  SkillEntry e;
  e.valid = 1;
  e.skillId = skillId;
  e.targetType = type;
  e.level = level;
  e.spCost = spCost;
  e.range = range;
  e.upgradable = upgradable;
  e.idName = GetSkillEntryIdName(e);
  return e;
}

SkillEntry MakeSkillEntry(const CGameMode::SkillListRecord& r) {
  return MakeSkillEntry(r.skillId, r.type, r.level, r.spCost, r.range, r.upgradable);
}

bool IsListedSkillId(int id) {
  return (id >= kFirstPlayerSkill && id <= kLastPlayerSkill) || CClientState::IsHomunSkillId(id) ||
         CClientState::IsMercSkillId(id);
}

}  // namespace

void InstallSkillListHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x010F, GameHandler<&CGameMode::OnSkillList>},      {0x0235, GameHandler<&CGameMode::OnSkillList>},
      {0x029D, GameHandler<&CGameMode::OnSkillList>},      {0x010E, GameHandler<&CGameMode::OnSkillUpdate>},
      {0x0239, GameHandler<&CGameMode::OnSkillUpdate>},    {0x029E, GameHandler<&CGameMode::OnSkillUpdate>},
      {0x0111, GameHandler<&CGameMode::OnSkillAdd>},       {0x07E1, GameHandler<&CGameMode::OnSkillChange>},
      {0x0162, GameHandler<&CGameMode::OnGuildSkillList>}, {0x0147, GameHandler<&CGameMode::OnStartSkillUse>},
      {0x07E6, GameHandler<&CGameMode::OnSkillNotice>},
  };
  InstallGameHandlers(kEntries);
}

// ---- Whole lists ----

void CGameMode::OnSkillList(const PacketView& packet) {
  ApplySkillList(static_cast<std::uint16_t>(packet.Id()), ReadSkillRecords(packet, kSkillRecordsAt));
}

void CGameMode::ApplySkillList(std::uint16_t packetId, const std::vector<SkillListRecord>& records) {
  CClientState& state = g_clientState;
  switch (packetId) {
    case kPacketPlayerSkills:
      state.ClearSkillList(SkillList::kPlayer);
      state.InitSkillTree();
      break;
    case kPacketHomunSkills:
      state.ClearSkillList(SkillList::kHomun);
      break;
    case kPacketMercSkills:
      state.ClearSkillList(SkillList::kMerc);
      break;
    default:
      return;
  }
  for (const SkillListRecord& r : records) {
    if (!IsListedSkillId(r.skillId)) continue;
    SkillEntry entry = MakeSkillEntry(r);
    state.ReconcileSkillLevel(entry);
    if (packetId == kPacketPlayerSkills)
      state.UpdatePlayerSkill(entry, false);
    else if (packetId == kPacketHomunSkills)
      state.UpdateHomunSkill(entry, false);
    else
      state.UpdateMercSkill(entry, false);
  }
  if (packetId == kPacketPlayerSkills)
    state.RefreshSkillWnds();
  else if (packetId == kPacketHomunSkills)
    state.RefreshHomunSkillWnds();
  else
    state.RefreshMercSkillWnds();
}

void CGameMode::OnGuildSkillList(const PacketView& packet) {
  CClientState& state = g_clientState;
  m_skillUpPending = 0;
  state.ClearSkillList(SkillList::kGuild);
  for (const SkillListRecord& r : ReadSkillRecords(packet, kGuildSkillRecordsAt)) {
    if (r.skillId < kFirstGuildSkill || r.skillId > kLastGuildSkill) continue;
    state.UpdateGuildSkill(MakeSkillEntry(r));
  }
  state.m_guildSkillPoints = packet.I16(4);
  state.RedrawWindows();
  if (WindowMgrLink().IsWindowOpen(kGuildSkillWnd)) ReadWindowAgain(kGuildSkillWnd);
}

// ---- Single skills ----

void CGameMode::OnSkillUpdate(const PacketView& packet) {
  CClientState& state = g_clientState;
  m_skillUpPending = 0;
  const int id = packet.Id();
  const std::uint16_t skillId = packet.U16(2);
  SkillEntry entry = id == kPacketHomunSkillUpdate  ? state.FindHomunSkill(skillId)
                     : id == kPacketMercSkillUpdate ? state.FindMercSkill(skillId)
                                                    : state.FindPlayerSkill(skillId);
  // The packet's values over the listed entry; its type and name stay.
  entry.skillId = skillId;
  entry.level = packet.I16(4);
  entry.spCost = packet.I16(6);
  entry.range = packet.I16(8);
  entry.upgradable = packet.U8(10);
  state.ReconcileSkillLevel(entry);
  if (id == kPacketHomunSkillUpdate) {
    state.UpdateHomunSkill(entry, true);
    state.RefreshHomunSkillWnds();
  } else if (id == kPacketMercSkillUpdate) {
    state.UpdateMercSkill(entry, true);
    state.RefreshMercSkillWnds();
  } else {
    state.UpdatePlayerSkill(entry, true);
    state.RefreshSkillWnds();
  }
}

void CGameMode::OnSkillAdd(const PacketView& packet) {
  AddPlayerSkill(packet.U16(2), packet.I16(8), packet.U32(4), packet.U8(38), packet.I16(10), packet.I16(12));
}

void CGameMode::AddPlayerSkill(std::uint16_t skillId, std::int16_t level, std::uint32_t type,
                               std::uint8_t upgradable, std::int16_t spCost, std::int16_t range) {
  CClientState& state = g_clientState;
  const SkillEntry entry = MakeSkillEntry(skillId, type, level, spCost, range, upgradable);
  state.NoteSkillRaise(entry.skillId, entry.level);
  if (skillId == kSkillNeedingFlag) state.m_hasSkill336 = 1;
  state.UpdatePlayerSkill(entry, true);
  state.RefreshSkillWnds();
}

void CGameMode::OnSkillChange(const PacketView& packet) {
  ApplySkillChange(packet.U16(2), packet.I16(8), packet.I16(10), packet.U8(14), packet.I16(12),
                   packet.U32(4));
}

void CGameMode::ApplySkillChange(std::uint16_t skillId, std::int16_t level, std::int16_t spCost,
                                 std::uint8_t upgradable, std::int16_t range, std::uint32_t type) {
  CClientState& state = g_clientState;
  m_skillUpPending = 0;
  SkillEntry entry = state.GetSkillInfo(skillId);
  entry.level = level;
  entry.spCost = spCost;
  entry.upgradable = upgradable;
  entry.range = range;
  entry.targetType = type;
  entry.skillId = skillId;
  state.ReconcileSkillLevel(entry);
  if (CClientState::IsHomunSkillId(skillId)) {
    state.UpdateHomunSkill(entry, true);
    state.RefreshHomunSkillWnds();
  } else if (CClientState::IsMercSkillId(skillId)) {
    state.UpdateMercSkill(entry, true);
    state.RefreshMercSkillWnds();
  } else {
    state.UpdatePlayerSkillAndType(entry, true);
    state.RefreshSkillWnds();
  }
}

// ---- A skill to use now and a skill notice ----

void CGameMode::OnStartSkillUse(const PacketView& packet) {
  const SkillEntry entry = MakeSkillEntry(packet.U16(2), packet.U32(4), packet.I16(8), packet.I16(10),
                                          packet.I16(12), packet.U8(38));
  g_clientState.UpdateExtraSkill(entry);
  // Through the skill message with every guard it has (playback, open windows, levels), never straight
  // to a request.
  SendMsg(kSkillListMsgChoose, reinterpret_cast<std::intptr_t>(&entry), entry.level, 1, 0);
}

void CGameMode::OnSkillNotice(const PacketView& packet) {
  // The name and the message text are values of the line: neither is ever read as a format.
  std::string name = QuerySkillName(packet.U16(2));
  std::string text = GetMessageText(packet.I32(4));
  name.resize(std::min(name.size(), kNoticePartMax));
  text.resize(std::min(text.size(), kNoticePartMax));
  std::string line = "[" + name + "] " + text;
  line.resize(std::min(line.size(), kNoticePartMax));
  WindowMgrLink().AddChatLine(line.c_str(), kSkillNoticeColour, kSkillNoticeKind);
}

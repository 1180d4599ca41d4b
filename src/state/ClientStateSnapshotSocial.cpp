// The quest and party snapshots (chunks 6 and 7): the quest list as whole quest records, the party
// switches and names, and the party member and friend lists as member groups.
#include <iterator>

#include "state/ClientState.h"
#include "state/ClientStateSnapshot.h"
#include "ui/ReplayRecords.h"

#define VM_SNAP_AT(member) +[](void* o) -> void* { return &static_cast<CClientState*>(o)->member; }

namespace {

const SnapshotField kQuestFields[] = {
    {3510, 196, SnapshotKind::kQuest, VM_SNAP_AT(m_questList), "quest"},
};

const SnapshotField kPartyFields[] = {
    {4010, 1, SnapshotKind::kFixed, VM_SNAP_AT(m_partyInviteByte), "invite byte"},
    {4011, 4, SnapshotKind::kFixed, VM_SNAP_AT(m_mapPartyFlag), "map party flag"},
    {4012, 4, SnapshotKind::kFixed, VM_SNAP_AT(m_isPartyLeader), "party leader"},
    {4013, 260, SnapshotKind::kBufferText, VM_SNAP_AT(m_partyCreateName), "new party name"},
    {4014, 260, SnapshotKind::kBufferText, VM_SNAP_AT(m_partyName), "party name"},
    {4015, 0, SnapshotKind::kMemberList, VM_SNAP_AT(m_partyMembers), "party members"},
    {4016, 0, SnapshotKind::kMemberList, VM_SNAP_AT(m_friends), "friends"},
};

const SnapshotTable kQuestTable{6, 3500, kQuestFields, std::size(kQuestFields), "quest"};
const SnapshotTable kPartyTable{7, 4000, kPartyFields, std::size(kPartyFields), "party"};

}  // namespace

#undef VM_SNAP_AT

const SnapshotTable& QuestSnapshotTable() {
  return kQuestTable;
}

const SnapshotTable& PartySnapshotTable() {
  return kPartyTable;
}

std::vector<std::uint8_t> CClientState::MakeQuestSnapshot() const {
  return MakeSnapshotRecords(kQuestTable, this);
}

int CClientState::RestoreQuestSnapshot(const std::vector<std::uint8_t>& chunk) {
  // A chunk the reader would refuse leaves the list; any other starts it afresh.
  if (chunk.size() < kReplayRecordHeader || (chunk[0] | chunk[1] << 8) != kQuestTable.beginId) return -1;
  m_questList.clear();
  return static_cast<int>(ReadSnapshotRecords(kQuestTable, this, chunk.data(), chunk.size()));
}

std::vector<std::uint8_t> CClientState::MakePartySnapshot() const {
  return MakeSnapshotRecords(kPartyTable, this);
}

int CClientState::RestorePartySnapshot(const std::vector<std::uint8_t>& chunk) {
  return static_cast<int>(ReadSnapshotRecords(kPartyTable, this, chunk.data(), chunk.size()));
}

// A party member or friend as a replay snapshot's member group.
#include "state/PartyMemberInfo.h"

#include "state/ClientStateSnapshot.h"

std::vector<std::uint8_t> PartyMemberInfo::MakeRecords() const {
  return MakeSnapshotRecords(MemberGroupTable(), this);
}

long PartyMemberInfo::ReadRecords(const std::uint8_t* data, std::size_t size) {
  return ReadSnapshotRecords(MemberGroupTable(), this, data, size);
}

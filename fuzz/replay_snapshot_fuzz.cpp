// The client state's replay snapshot readers: the first byte picks a chunk reader (chunks 3, 4, 6, 7, 8,
// 9, 10, 12, 13) or a record group reader (member, item), the rest is its input. Every read stays inside
// the input, and what a reader accepted is stable: written back, read into a fresh state and written
// again it gives the same bytes. An input is accepted when its reader does not refuse it.
#include <memory>
#include <vector>

#include "FuzzTarget.h"
#include "state/ClientState.h"
#include "state/ClientStateSnapshot.h"

namespace {

struct SnapshotReader {
  std::vector<std::uint8_t> (CClientState::*make)() const;
  int (CClientState::*restore)(const std::vector<std::uint8_t>&);
};

const SnapshotReader kReaders[] = {
    {&CClientState::MakeCharacterSnapshot, &CClientState::RestoreCharacterSnapshot},
    {&CClientState::MakeStatusSnapshot, &CClientState::RestoreStatusSnapshot},
    {&CClientState::MakeQuestSnapshot, &CClientState::RestoreQuestSnapshot},
    {&CClientState::MakePartySnapshot, &CClientState::RestorePartySnapshot},
    {&CClientState::MakeItemSnapshot, &CClientState::RestoreItemSnapshot},
    {&CClientState::MakeCompanionSnapshot, &CClientState::RestoreCompanionSnapshot},
    {&CClientState::MakeDungeonSnapshot, &CClientState::RestoreDungeonSnapshot},
    {&CClientState::MakeEntryQueueSnapshot, &CClientState::RestoreEntryQueueSnapshot},
    {&CClientState::MakeShortcutSnapshot, &CClientState::RestoreShortcutSnapshot},
};
constexpr std::size_t kReaderCount = sizeof kReaders / sizeof kReaders[0];
constexpr std::size_t kMemberGroup = kReaderCount;
constexpr std::size_t kItemGroup = kReaderCount + 1;

bool FuzzMember(const std::vector<std::uint8_t>& input) {
  PartyMemberInfo first;
  const long used = first.ReadRecords(input.data(), input.size());
  FUZZ_CHECK(used <= static_cast<long>(input.size()));
  if (used < 0) return false;
  const std::vector<std::uint8_t> once = first.MakeRecords();
  PartyMemberInfo second;
  FUZZ_CHECK(second.ReadRecords(once.data(), once.size()) == static_cast<long>(once.size()));
  FUZZ_CHECK(second.MakeRecords() == once);
  return true;
}

bool FuzzItem(const std::vector<std::uint8_t>& input) {
  InventoryItem first;
  const int used = first.ReadRecords(input.data(), input.size());
  FUZZ_CHECK(used <= static_cast<long>(input.size()));
  if (used < 0) return false;
  std::vector<std::uint8_t> once;
  first.MakeRecords(once);
  InventoryItem second;
  FUZZ_CHECK(second.ReadRecords(once.data(), once.size()) == static_cast<int>(once.size()));
  std::vector<std::uint8_t> twice;
  second.MakeRecords(twice);
  FUZZ_CHECK(twice == once);
  return true;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return false;
  const std::size_t pick = data[0] % (kReaderCount + 2);
  const std::vector<std::uint8_t> input(data + 1, data + size);
  if (pick == kMemberGroup) return FuzzMember(input);
  if (pick == kItemGroup) return FuzzItem(input);
  const SnapshotReader& reader = kReaders[pick];
  auto first = std::make_unique<CClientState>();
  const int read = ((*first).*reader.restore)(input);
  FUZZ_CHECK(read <= static_cast<int>(input.size()));
  if (read < 0) return false;
  const std::vector<std::uint8_t> once = ((*first).*reader.make)();
  auto second = std::make_unique<CClientState>();
  FUZZ_CHECK(((*second).*reader.restore)(once) == static_cast<int>(once.size()));
  FUZZ_CHECK(((*second).*reader.make)() == once);
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  CClientState state;
  state.m_baseLevel = 12;
  state.m_shopTitle = "Cheap potions";
  state.m_questList.push_back(QuestRecord(7001, 1));
  PartyMemberInfo member;
  member.valid = 1;
  member.name = "Leader";
  member.mapName = "prontera.rsw";
  state.m_partyMembers.push_back(member);
  InventoryItem item;
  item.type = 4;
  item.SetItemId(1201);
  item.refine = 7;
  item.card[0] = 4001;
  state.m_inventory.push_back(item);
  state.m_equipSlots[0] = item;
  state.m_memorialName = "Sealed Shrine";
  state.m_shortcutSlots[3] = ShortcutSlot{1, 501, 2};
  for (std::size_t i = 0; i < kReaderCount; ++i) {
    FuzzInput seed{static_cast<std::uint8_t>(i)};
    const std::vector<std::uint8_t> chunk = (state.*kReaders[i].make)();
    seed.insert(seed.end(), chunk.begin(), chunk.end());
    seeds.push_back(seed);
  }
  FuzzInput memberSeed{static_cast<std::uint8_t>(kMemberGroup)};
  const std::vector<std::uint8_t> group = member.MakeRecords();
  memberSeed.insert(memberSeed.end(), group.begin(), group.end());
  seeds.push_back(memberSeed);
  FuzzInput itemSeed{static_cast<std::uint8_t>(kItemGroup)};
  item.MakeRecords(itemSeed);
  seeds.push_back(itemSeed);
}

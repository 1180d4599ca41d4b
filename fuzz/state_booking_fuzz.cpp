// The party recruitment list fed with booking entries as the packets carry them: a byte (bit 7 the
// list window open, the rest the more-results flag), then 48-byte entries. Every entry goes through a search
// result page, the new-recruitment path and a jobs update; rows stay keyed by entry indexes (or the
// more-results row), and every jobs text fits its 254 bytes. An input of whole entries is accepted.
#include <cstring>
#include <set>
#include <vector>

#include "FuzzTarget.h"
#include "core/MsgStringTable.h"
#include "core/WindowMgrLink.h"
#include "data/BuiltinMessageTable.h"
#include "res/ServiceSettings.h"
#include "state/PartyBookingList.h"

namespace {
// The list window open or closed by the input, its search taking every other recruitment.
struct ListWindow : IWindowMgrLink {
  bool IsWindowOpen(int windowId) override { return open && windowId == kSeekPartyListWnd; }
  bool SeekPartyListMatches(const PartyBookingEntry&) override { return (++asked & 1) != 0; }
  bool open = false;
  int asked = 0;
};
}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    ServiceType = 0;
    ServiceCodePage = 949;
    SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
    LoadMessageTable();
    return true;
  }();
  (void)ready;
  if (size < 1) return false;
  CPartyBookingList list;
  list.RegionNames = {"Field", "Dungeon", "Town"};
  list.RegionMaps = {{2, {"a", "b", "c"}}, {3, {"d"}}, {4, {}}};
  const std::uint8_t moreFlag = data[0] & 0x7F;
  ListWindow window;
  window.open = (data[0] & 0x80) != 0;
  SetWindowMgrLink(&window);
  list.AlarmOn = 1;
  const int count = static_cast<int>((size - 1) / sizeof(PartyBookingEntry));
  // The entries are read where they lie, as a packet handler passes them.
  const auto* entries = reinterpret_cast<const PartyBookingEntry*>(data + 1);
  list.AddEntries(entries, count, moreFlag);

  std::set<std::int32_t> keys;
  for (int i = 0; i < count; ++i) {
    PartyBookingEntry e;
    std::memcpy(&e, data + 1 + static_cast<std::size_t>(i) * sizeof e, sizeof e);
    keys.insert(e.index);
    list.OnNewEntry(e);
    list.UpdateEntryJobs(e.index, e.jobs);
  }
  for (const auto& row : list.Rows) {
    FUZZ_CHECK(row.second.jobs.size() <= 254);
    FUZZ_CHECK(keys.count(row.first) || row.second.isMoreRow);
  }
  list.PromotePending();
  list.SetAlarmFilter(data[0], data[0] - 128, 11);
  for (int i = 0; i < count; ++i) {
    PartyBookingEntry e;
    std::memcpy(&e, data + 1 + static_cast<std::size_t>(i) * sizeof e, sizeof e);
    list.MatchesAlarmFilter(e);
    list.RemoveEntry(e.index);
  }
  SetWindowMgrLink(nullptr);
  return (size - 1) % sizeof(PartyBookingEntry) == 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  FuzzInput page = {1};
  for (int i = 0; i < 3; ++i) {
    PartyBookingEntry e;
    std::memset(&e, 0, sizeof e);
    e.index = 10 + i;
    std::memcpy(e.leaderName, "Leader", 6);
    e.registerTime = 1709647629u;
    e.level = static_cast<std::int16_t>(40 + 50 * i);
    e.mapCode = static_cast<std::int16_t>((1 + i) * 256 + i);
    for (int j = 0; j < 6; ++j) e.jobs[j] = static_cast<std::int16_t>(j < 3 ? j * 5 + i : -1);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&e);
    page.insert(page.end(), bytes, bytes + sizeof e);
  }
  seeds.push_back(page);
  page[0] = 0;
  seeds.push_back(page);
  page[0] = 0x81;
  seeds.push_back(page);
}

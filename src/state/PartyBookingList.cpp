#include "state/PartyBookingList.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "core/SoundMgr.h"
#include "core/WindowMgrLink.h"
#include "platform/api/LocalTime.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"

namespace {

constexpr char kAlarmWave[] = "party_alarm.wav";
constexpr int kMsgAlarmLine = 1753;
constexpr std::uint32_t kAlarmColour = 0xFFFF00;
constexpr int kAlarmLineValue = 14;
constexpr int kMsgFirstRoleJob = 1711;  // + codes 0 to 4
constexpr int kMsgFirstJobName = 1624;  // + codes 5 and up
// The job text buffer holds 255 bytes with its terminating zero.
constexpr std::size_t kJobsTextMax = 254;

// An entry copied out of its packet bytes (which need not be aligned for its fields).
PartyBookingEntry Copy(const PartyBookingEntry* at) {
  PartyBookingEntry e;
  std::memcpy(&e, at, sizeof e);
  return e;
}

std::int32_t NextKey(std::int32_t key) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(key) + 1u);
}

// The bytes of a text up to `max`, cut so that no double-byte character is split.
std::string CutOnCharacter(const std::string& text, std::size_t max) {
  return std::string(WholeCharsPrefix(static_cast<unsigned>(ServiceCodePage), text, max));
}

}  // namespace

void CPartyBookingList::LoadRegionMapTables(CLuaBridge* host) {
  RegionNames.clear();
  RegionMaps.clear();
  if (!host || !host->IsOpen()) return;

  // Regions: script numbers from 2 until the name is nil. A run of failed calls (a script without the
  // function) ends the scan as well, at the first failure of that run.
  int end = 2;
  int failures = 0;
  for (; end < kScanLimit; ++end) {
    int number = 0;
    std::optional<std::string> name;
    if (!host->CallFunction("queryRegionInfo", "d>ds", end, &number, &name)) {
      if (++failures < kScanFailureRun) continue;
      end -= failures - 1;
      break;
    }
    failures = 0;
    if (!name) break;
    RegionNames.push_back(*name);
  }

  for (int r = 2; r < end; ++r) {
    std::vector<std::string> maps;
    int failed = 0;
    for (int m = 1; m < kScanLimit; ++m) {
      int a = 0, b = 0, c = 0, d = 0, e = 0;
      std::optional<std::string> name;
      if (!host->CallFunction("queryMapInfo", "dd>ddsddd", r, m, &a, &b, &name, &c, &d, &e)) {
        if (++failed >= kScanFailureRun) break;
        continue;
      }
      failed = 0;
      if (!name) break;
      maps.push_back(*name);
    }
    RegionMaps.emplace(r, std::move(maps));
  }
}

std::string CPartyBookingList::MakeJobsText(const std::int16_t* jobs) {
  std::string text;
  for (int i = 0; i < 6; ++i) {
    const int code = jobs[i];
    if (code < 0) continue;
    text += GetMessageText(code <= 4 ? kMsgFirstRoleJob + code : kMsgFirstJobName + code);
    text += ',';
  }
  if (text.size() > 2) text.pop_back();
  return CutOnCharacter(text, kJobsTextMax);
}

std::pair<bool, PartyBookingRow> CPartyBookingList::BuildRow(const PartyBookingEntry& entryRef) const {
  const PartyBookingEntry entry = Copy(&entryRef);
  const int region = entry.mapCode >> 8;
  const int map = entry.mapCode & 0xFF;
  PartyBookingRow row;
  if (region < 1 || region > static_cast<int>(RegionNames.size())) return {false, row};
  const auto maps = RegionMaps.find(region + 1);
  if (maps == RegionMaps.end() || map >= static_cast<int>(maps->second.size())) return {false, row};

  plat::LocalDateTime local;
  if (plat::ToLocal(static_cast<std::int64_t>(entry.registerTime), local)) {
    char time[32];
    std::snprintf(time, sizeof time, " %02d : %02d ", local.hour, local.minute);
    row.time = time;
  }
  row.name.assign(entry.leaderName, strnlen(entry.leaderName, sizeof entry.leaderName));
  row.whisperName = row.name;
  const int level = entry.level;
  char range[32];
  std::snprintf(range, sizeof range, "%02d~%02d", level,
                level + 15 > kMaxRangeLevel ? kMaxRangeLevel : level + 15);
  row.levelRange = range;
  row.place =
      RegionNames[static_cast<std::size_t>(region - 1)] + " " + maps->second[static_cast<std::size_t>(map)];
  row.jobs = MakeJobsText(entry.jobs);
  row.isMoreRow = 0;
  return {true, row};
}

void CPartyBookingList::AddEntries(const PartyBookingEntry* entries, int count, std::uint8_t moreFlag) {
  ServerHasMore = moreFlag;
  std::uint8_t flag = moreFlag;
  for (int i = 0; entries && i < count; ++i) {
    const PartyBookingEntry entry = Copy(entries + i);
    std::pair<bool, PartyBookingRow> made = BuildRow(entry);
    if (!made.first) continue;
    Rows.emplace(entry.index, std::move(made.second));
    LastIndex = entry.index;
    if (flag == 0) flag = PromotePending() ? 1 : 0;
  }
  if (flag == 1) {
    PartyBookingRow more;
    more.isMoreRow = 1;
    Rows.emplace(NextKey(LastIndex), more);
  }
}

void CPartyBookingList::OnNewEntry(const PartyBookingEntry& entryRef) {
  const PartyBookingEntry entry = Copy(&entryRef);
  IWindowMgrLink& windows = WindowMgrLink();
  if (!windows.IsWindowOpen(kSeekPartyListWnd)) {
    if (SearchMade != 0 && !MatchesAlarmFilter(entry)) return;
    if (AlarmOn == 0) return;
    PlayListenerWave(kAlarmWave);
    windows.AddChatLine(GetMessageText(kMsgAlarmLine), kAlarmColour, kAlarmLineValue);
    return;
  }
  if (!windows.SeekPartyListMatches(entry)) return;
  if (ServerHasMore != 0) {
    std::pair<bool, PartyBookingRow> made = BuildRow(entry);
    if (made.first) PendingRows.emplace(entry.index, std::move(made.second));
  } else {
    AddEntries(&entry, 1, 0);
  }
  windows.SeekPartyListNewRecruitment();
}

bool CPartyBookingList::MatchesAlarmFilter(const PartyBookingEntry& entryRef) const {
  const PartyBookingEntry entry = Copy(&entryRef);
  if (FilterLevel > 0 &&
      (entry.level < FilterLevel || entry.level > static_cast<std::int64_t>(FilterLevel) + 15))
    return false;
  if (FilterMap > 0 && entry.mapCode != FilterMap) return false;
  if (FilterJob > 0) {
    bool any = false;
    for (std::int16_t job : entry.jobs) any = any || job == FilterJob;
    if (!any) return false;
  }
  return true;
}

bool CPartyBookingList::PromotePending() {
  if (PendingRows.empty()) return false;
  int moved = 0;
  while (!PendingRows.empty()) {
    auto first = PendingRows.begin();
    Rows.emplace(first->first, first->second);
    if (PendingRows.size() == 1) {
      PendingRows.clear();
      return false;
    }
    PendingRows.erase(first);
    if (++moved == kPromoteBatch) return true;
  }
  return false;
}

void CPartyBookingList::ClearResults() {
  Rows.clear();
  PendingRows.clear();
}

void CPartyBookingList::RemoveEntry(std::int32_t index) {
  Rows.erase(index);
  PendingRows.erase(index);
}

void CPartyBookingList::RemoveRow(std::int32_t key) {
  Rows.erase(key);
}

void CPartyBookingList::UpdateEntryJobs(std::int32_t index, const std::int16_t* jobs) {
  if (!jobs) return;
  auto row = Rows.find(index);
  if (row == Rows.end()) {
    row = PendingRows.find(index);
    if (row == PendingRows.end()) return;
  }
  std::int16_t codes[6];
  std::memcpy(codes, jobs, sizeof codes);
  row->second.jobs = MakeJobsText(codes);
}

void CPartyBookingList::SetAlarmFilter(std::int32_t level, std::int32_t mapCode, std::int32_t job) {
  FilterLevel = level;
  FilterMap = mapCode;
  FilterJob = job;
}

void CPartyBookingList::ResetForCharacterServer() {
  ServerHasMore = 1;
  LastIndex = -1;
  RegistrationWindowOpen = 0;
  Rows.clear();
  PendingRows.clear();
}

#pragma once
// The party recruitment (party booking) list of the client state: the region and map names read once
// from the party booking scripts, the rows of the current search result as ready-to-draw texts keyed by
// the server's recruitment index, the new recruitments held back while the server has further pages,
// and the alarm that announces a new recruitment while the list window (window 169) is closed. The
// booking packet handlers feed it, the booking windows read it and drive its searches, and the login
// mode resets it. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CLuaBridge;

// One recruitment as the booking packets carry it: 48 little-endian bytes, read in place.
#pragma pack(push, 1)
struct PartyBookingEntry {
  std::int32_t index;          // the server's recruitment index
  char leaderName[24];         // NUL-padded; a name that fills the field has no NUL
  std::uint32_t registerTime;  // seconds since 1970 (UTC)
  std::int16_t level;          // the wanted range is level to level + 15
  std::int16_t mapCode;        // high byte: region code; low byte: map index within the region
  std::int16_t jobs[6];        // a negative code is an empty slot
};
#pragma pack(pop)
static_assert(sizeof(PartyBookingEntry) == 48, "a booking entry is 48 bytes");

// One row of the list window.
struct PartyBookingRow {
  std::string time;        // " %02d : %02d " of the local hour and minute of the registration
  std::string name;        // the leader's name
  std::string levelRange;  // "%02d~%02d"
  std::string place;       // region name, a blank, map name
  std::string jobs;        // the job texts joined by ","
  std::string whisperName;
  std::uint8_t isMoreRow = 0;  // 1: the more-results row, whose texts are empty
};

class CPartyBookingList {
 public:
  // The most rows one promotion moves out of the held-back rows.
  static constexpr int kPromoteBatch = 11;
  // The most script numbers the start-up scan asks for, and the run of failed calls that ends a scan.
  static constexpr int kScanLimit = 1024;
  static constexpr int kScanFailureRun = 16;
  // The highest level a level range shows.
  static constexpr int kMaxRangeLevel = 150;

  // Asks the booking scripts of the host for the region names ("queryRegionInfo", from 2 up) and each
  // region's map names ("queryMapInfo"); a name that is nil ends a scan. Replaces the tables.
  void LoadRegionMapTables(CLuaBridge* host);
  // The row of an entry; false (with empty texts) when its region or map cannot be named.
  std::pair<bool, PartyBookingRow> BuildRow(const PartyBookingEntry& entry) const;
  // A search result page; entries whose place cannot be named are skipped.
  void AddEntries(const PartyBookingEntry* entries, int count, std::uint8_t moreFlag);
  // A new recruitment announced by the server.
  void OnNewEntry(const PartyBookingEntry& entry);
  bool MatchesAlarmFilter(const PartyBookingEntry& entry) const;
  // Moves up to 11 held-back rows into the list; true when rows remain held back.
  bool PromotePending();
  void ClearResults();
  void RemoveEntry(std::int32_t index);
  void RemoveRow(std::int32_t key);
  // Rebuilds the jobs text of the row of an index (in the list, else among the held-back rows).
  void UpdateEntryJobs(std::int32_t index, const std::int16_t* jobs);
  void SetAlarmFilter(std::int32_t level, std::int32_t mapCode, std::int32_t job);
  // The list is emptied for a new character server; the alarm switch, the filter and the own
  // registration's values stay.
  void ResetForCharacterServer();

  // The jobs text of six job codes: message 1711 + code for 0 to 4, 1624 + code from 5, each followed
  // by ","; a text longer than 2 bytes loses its last byte; at most 254 bytes, cut on a character.
  static std::string MakeJobsText(const std::int16_t* jobs);

  std::uint32_t RegistrationWindowOpen = 0;
  std::uint8_t AlarmOn = 0;
  std::uint8_t SearchMade = 0;
  std::vector<std::string> RegionNames;                         // region code R names element R - 1
  std::map<std::int32_t, std::vector<std::string>> RegionMaps;  // by script number R + 1
  std::map<std::int32_t, PartyBookingRow> Rows;
  std::map<std::int32_t, PartyBookingRow> PendingRows;
  std::uint8_t ServerHasMore = 1;
  std::int32_t LastIndex = -1;
  std::uint32_t RegisteredTick = 0;
  std::int32_t FilterLevel = -1;
  std::int32_t FilterMap = -1;
  std::int32_t FilterJob = -1;
  std::int32_t RegisteredLevel = 0;
};

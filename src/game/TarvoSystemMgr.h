#pragma once
// The mail data: the three mail boxes the server's list packets fill, the box shown, the new-mail flag,
// the mail count the server announces and the mail being read. The mail handlers write it; the mail windows
// read it. Titles and texts are kept with the lengths the server gave them (zeros included) and shown cut at
// their first zero.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One mail of a box.
struct TarvoMailEntry {
  static constexpr std::uint8_t kMoneyAttached = 2;
  static constexpr std::uint8_t kItemsAttached = 4;
  static constexpr std::uint8_t kNoReply = 8;
  static constexpr int kItemRecordSize = 49;
  // A mail holds at most this many item records, as many as the mail item slots.
  static constexpr int kMaxItemRecords = 5;

  std::uint8_t readFlag = 0;
  std::uint8_t attachments = 0;  // kMoneyAttached | kItemsAttached | kNoReply
  std::string sender;            // at most 24 bytes
  std::int64_t expiry = 0;       // seconds since 1970: the arrival time plus the seconds left
  std::string title;
  std::string text;
  std::uint8_t itemCount = 0;                                    // the records kept, 0 to 5
  std::vector<std::array<std::uint8_t, kItemRecordSize>> items;  // the first records received
  std::uint64_t value = 0;                                       // the contents' 64-bit value
  std::uint8_t removed = 0;

  // The title and the text as shown: up to their first zero.
  std::string ShownTitle() const { return title.substr(0, title.find('\0')); }
  std::string ShownText() const { return text.substr(0, text.find('\0')); }
};

// Mail ids order as signed 64-bit numbers (an id with the top bit set comes before id 1).
struct TarvoMailIdLess {
  bool operator()(std::uint64_t a, std::uint64_t b) const {
    return static_cast<std::int64_t>(a) < static_cast<std::int64_t>(b);
  }
};

class CTarvoSystemMgr {
 public:
  static constexpr int kBoxCount = 3;

  // The start-up chain's singleton: the program's mail data (g_tarvoSystemMgr) made present, emptied.
  // Making it while it is present fails; destroying it empties it again and does nothing when absent.
  static bool CreateInstance();
  static void DestroyInstance();
  static CTarvoSystemMgr* GetInstance();
  using Box = std::map<std::uint64_t, TarvoMailEntry, TarvoMailIdLess>;

  // Every box empty, no mail being read, box 0 shown. The mail count (only the server's status sets it)
  // and the list flag keep their values: the list window clears the flag itself when it opens.
  void Reset();

  // The box of a type; null outside 0 to 2.
  Box* GetBox(int type);
  const Box* GetBox(int type) const;
  // The mail of an id in the box of a type; null when the box does not hold it.
  TarvoMailEntry* FindMail(int type, std::uint64_t id);
  // The mail being read (the current box, the id being read); null when the box lacks it.
  const TarvoMailEntry* GetMailBeingRead() const;
  // No mail is being read any more (the reading window was closed).
  void ClearOpenMail() { m_readingMailId = 0; }
  // The highest id a box holds (its last one), 0 when it is empty or the type names no box.
  std::uint64_t HighestId(int type) const;
  // One mail out of its box; nothing when the box lacks it.
  void EraseMail(int type, std::uint64_t id);

  std::uint8_t m_currentBoxType = 0;
  std::uint8_t m_listFlag = 0;
  std::uint64_t m_readingMailId = 0;
  std::int32_t m_mailCount = 0;  // the count of status 824, shown by the mail list as "count/100"
  std::array<Box, kBoxCount> m_boxes;
};

// The program's mail data.
extern CTarvoSystemMgr g_tarvoSystemMgr;

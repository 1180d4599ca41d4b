#pragma once
// The mail data: the three mail boxes the server's list packets fill, the box shown, the new-mail flag
// and the mail being read. The mail handlers write it; the mail windows read it. Titles and texts
// are kept with the lengths the server gave them (zeros included) and shown cut at their first zero.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One mail of a box.
struct TarvoMailEntry {
  static constexpr std::uint8_t kMoneyAttached = 2;
  static constexpr std::uint8_t kItemsAttached = 4;
  static constexpr int kItemRecordSize = 49;

  std::uint8_t readFlag = 0;
  std::uint8_t attachments = 0;  // kMoneyAttached | kItemsAttached
  std::string sender;            // at most 24 bytes
  std::int64_t expiry = 0;       // seconds since 1970: the arrival time plus the seconds left
  std::string title;
  std::string text;
  std::uint8_t itemCount = 0;                                    // as the contents packet says
  std::vector<std::array<std::uint8_t, kItemRecordSize>> items;  // the item records as received
  std::uint64_t value = 0;                                       // the contents' 64-bit value
  std::uint8_t removed = 0;

  // The title and the text as shown: up to their first zero.
  std::string ShownTitle() const { return title.substr(0, title.find('\0')); }
  std::string ShownText() const { return text.substr(0, text.find('\0')); }
};

class CTarvoSystemMgr {
 public:
  static constexpr int kBoxCount = 3;

  // The start-up chain's singleton: the program's mail data (g_tarvoSystemMgr) made present, emptied.
  // Making it while it is present fails; destroying it empties it again and does nothing when absent.
  static bool CreateInstance();
  static void DestroyInstance();
  static CTarvoSystemMgr* GetInstance();
  using Box = std::map<std::uint64_t, TarvoMailEntry>;

  // Every box empty, every value 0.
  void Reset();

  // The box of a type; null outside 0 to 2.
  Box* GetBox(int type);
  const Box* GetBox(int type) const;
  // The mail of an id in the box of a type; null when the box does not hold it.
  TarvoMailEntry* FindMail(int type, std::uint64_t id);
  // The mail being read (the current box, the id being read); null when the box lacks it.
  const TarvoMailEntry* GetMailBeingRead() const;

  std::uint8_t m_currentBoxType = 0;
  std::uint8_t m_listFlag = 0;
  std::uint64_t m_readingMailId = 0;
  std::array<Box, kBoxCount> m_boxes;
};

// The program's mail data.
extern CTarvoSystemMgr g_tarvoSystemMgr;

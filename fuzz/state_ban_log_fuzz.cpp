// The chat-ban log reader ("ProhibitionLog.gd"). Whatever the bytes, the reader keeps at most the
// records the file claims, every text stays within its 32-byte field, and the records it read write
// back into a file that reads the same.
#include <cstring>
#include <vector>

#include "FuzzSeeds.h"
#include "state/ChatBanLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<ChatBanRecord> records;
  std::size_t validEnd = 0;
  std::uint32_t claimed = 0;
  const bool whole = ParseChatBanLog(data, size, records, &validEnd, &claimed);
  if (records.size() > claimed || validEnd > size) __builtin_trap();
  if (whole && records.size() != claimed) __builtin_trap();
  for (const ChatBanRecord& r : records)
    if (r.accountName[31] || r.charName[31] || r.serverName[31]) __builtin_trap();

  std::vector<std::uint8_t> again;
  const std::uint32_t count = static_cast<std::uint32_t>(records.size());
  for (int shift = 0; shift < 32; shift += 8) again.push_back(static_cast<std::uint8_t>(count >> shift));
  for (const ChatBanRecord& r : records) AppendChatBanRecordBytes(again, r);
  std::vector<ChatBanRecord> reread;
  if (!ParseChatBanLog(again.data(), again.size(), reread) || reread.size() != records.size())
    __builtin_trap();
  for (std::size_t i = 0; i < records.size(); ++i)
    if (std::memcmp(&reread[i], &records[i], sizeof(ChatBanRecord)) != 0) __builtin_trap();
  return 0;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  ChatBanRecord r;
  r.targetId = 7;
  r.targetAppearId = 70;
  r.minutes = 10;
  r.date = 2024u * 65536 + 3 * 256 + 5;
  r.time = 14u * 65536 + 7 * 256 + 9;
  SetChatBanText(r.accountName, kChatBanUnassignedAccount);
  SetChatBanText(r.charName, "Spammer");
  SetChatBanText(r.serverName, "Iris");
  FuzzInput two = {2, 0, 0, 0};
  AppendChatBanRecordBytes(two, r);
  SetChatBanText(r.charName, "");
  AppendChatBanRecordBytes(two, r);
  seeds.push_back(two);
  seeds.push_back(FuzzInput{0, 0, 0, 0});
}

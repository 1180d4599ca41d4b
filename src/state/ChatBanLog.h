#pragma once
// The chat-ban log: the bans a player with the right to forbid chat has given, kept in memory and in
// "ProhibitionLog.gd" in the working folder. The file is a u32 record count, then per record three
// texts (each a u32 length that counts the terminating zero, then those bytes: account name,
// character name, server name) and five u32 values (target id, target appear id, minutes, date,
// time), all little-endian.
//
// The reader trusts nothing of a file: every length is checked against the bytes left, the count
// against what the file can hold, texts are cut to their 32-byte fields, and a record that does not
// fit ends the reading (the records before it are kept).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The account name this client writes into every record.
inline constexpr const char kChatBanUnassignedAccount[] = "not Assigned AccountName";
inline constexpr const char kChatBanLogFile[] = "ProhibitionLog.gd";

struct ChatBanRecord {
  std::int32_t targetId = 0;        // actor id of the banned player in the world
  std::int32_t targetAppearId = 0;  // the id its actor received with its appear record
  std::int32_t minutes = 0;
  std::uint32_t date = 0;  // year x 65536 + month x 256 + day (local)
  std::uint32_t time = 0;  // hour x 65536 + minute x 256 + second (local)
  char accountName[32] = {};
  char charName[32] = {};
  char serverName[32] = {};
};

// The smallest record in the file: three empty lengths and five values.
constexpr std::size_t kChatBanMinRecordBytes = 3 * 4 + 5 * 4;

// Copies a text into a 32-byte field: at most 31 bytes, zero-filled.
void SetChatBanText(char (&field)[32], const char* text);
// The date and time values of local calendar fields.
std::uint32_t PackChatBanDate(int year, int month, int day);
std::uint32_t PackChatBanTime(int hour, int minute, int second);

// Reads the records of a log file's bytes into `records` (appending). `validEnd` receives the number
// of bytes from the start of the file up to the end of the last record read (4 when the count only was
// read, 0 when not even that). The count the file claims goes to `claimed` when given. True when the
// file held exactly the records its count names.
bool ParseChatBanLog(const std::uint8_t* data, std::size_t size, std::vector<ChatBanRecord>& records,
                     std::size_t* validEnd = nullptr, std::uint32_t* claimed = nullptr);
// Appends one record in the file layout.
void AppendChatBanRecordBytes(std::vector<std::uint8_t>& out, const ChatBanRecord& record);

#include "state/ChatBanLog.h"

#include <cstring>

namespace {

bool ReadU32(const std::uint8_t* data, std::size_t size, std::size_t& at, std::uint32_t& out) {
  if (size - at < 4) return false;
  out = static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
        static_cast<std::uint32_t>(data[at + 2]) << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24;
  at += 4;
  return true;
}

// A length-prefixed text into a 32-byte field: the bytes up to the first zero, at most 31 of them.
bool ReadText(const std::uint8_t* data, std::size_t size, std::size_t& at, char (&field)[32]) {
  std::uint32_t length = 0;
  if (!ReadU32(data, size, at, length) || length > size - at) return false;
  std::memset(field, 0, sizeof field);
  const char* text = reinterpret_cast<const char*>(data + at);
  std::memcpy(field, text, strnlen(text, length < sizeof field - 1 ? length : sizeof field - 1));
  at += length;
  return true;
}

void WriteU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void WriteText(std::vector<std::uint8_t>& out, const char (&field)[32]) {
  const std::size_t length = strnlen(field, sizeof field - 1);
  WriteU32(out, static_cast<std::uint32_t>(length + 1));
  out.insert(out.end(), field, field + length);
  out.push_back(0);
}

}  // namespace

void SetChatBanText(char (&field)[32], const char* text) {
  std::memset(field, 0, sizeof field);
  if (text) std::memcpy(field, text, strnlen(text, sizeof field - 1));
}

std::uint32_t PackChatBanDate(int year, int month, int day) {
  return static_cast<std::uint32_t>(year) * 65536u + static_cast<std::uint32_t>(month) * 256u +
         static_cast<std::uint32_t>(day);
}

std::uint32_t PackChatBanTime(int hour, int minute, int second) {
  return static_cast<std::uint32_t>(hour) * 65536u + static_cast<std::uint32_t>(minute) * 256u +
         static_cast<std::uint32_t>(second);
}

bool ParseChatBanLog(const std::uint8_t* data, std::size_t size, std::vector<ChatBanRecord>& records,
                     std::size_t* validEnd, std::uint32_t* claimed) {
  if (validEnd) *validEnd = 0;
  if (claimed) *claimed = 0;
  std::size_t at = 0;
  std::uint32_t count = 0;
  if (!data || !ReadU32(data, size, at, count)) return false;
  if (claimed) *claimed = count;
  if (validEnd) *validEnd = at;
  // No more records than the bytes after the count could hold.
  const std::size_t possible = (size - at) / kChatBanMinRecordBytes;
  const std::size_t wanted = count < possible ? count : possible;
  std::size_t read = 0;
  for (; read < wanted; ++read) {
    ChatBanRecord r;
    std::uint32_t v[5] = {};
    if (!ReadText(data, size, at, r.accountName) || !ReadText(data, size, at, r.charName) ||
        !ReadText(data, size, at, r.serverName))
      break;
    bool whole = true;
    for (std::uint32_t& value : v) whole = whole && ReadU32(data, size, at, value);
    if (!whole) break;
    r.targetId = static_cast<std::int32_t>(v[0]);
    r.targetAppearId = static_cast<std::int32_t>(v[1]);
    r.minutes = static_cast<std::int32_t>(v[2]);
    r.date = v[3];
    r.time = v[4];
    records.push_back(r);
    if (validEnd) *validEnd = at;
  }
  return read == count;
}

void AppendChatBanRecordBytes(std::vector<std::uint8_t>& out, const ChatBanRecord& record) {
  WriteText(out, record.accountName);
  WriteText(out, record.charName);
  WriteText(out, record.serverName);
  WriteU32(out, static_cast<std::uint32_t>(record.targetId));
  WriteU32(out, static_cast<std::uint32_t>(record.targetAppearId));
  WriteU32(out, static_cast<std::uint32_t>(record.minutes));
  WriteU32(out, record.date);
  WriteU32(out, record.time);
}

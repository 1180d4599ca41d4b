#pragma once
// The built-in message texts of the Korean service (service type 0): the interface texts whose numbers
// the client uses, as code-page-949 byte strings. The message table (core/MsgStringTable.h) takes
// them in place of "msgStringTable.txt" for that service. Numbers without a row keep "NO MSG".
#include <cstddef>

struct BuiltinMessageRow {
  int number;        // 0 to 3830
  const char* text;  // code-page-949 bytes, zero-terminated
};

// The numbers 0 to 3830: as many slots as the message table has.
constexpr std::size_t kBuiltinMessageSlotCount = 3831;

// The rows, sorted by number, each number once.
std::size_t BuiltinMessageRowCount();
const BuiltinMessageRow* BuiltinMessageRows();

// The rows spread over the numbers: slot n holds the text of message n, or null when no row has n.
// The array is laid out when the program is compiled and lives in read-only data; it has
// kBuiltinMessageSlotCount entries.
const char* const* BuiltinMessageSlots();

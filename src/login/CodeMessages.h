#pragma once
// The tables that turn a code of a server's reply into the number of the message that stands for it,
// and the text of a message number.
#include <cstddef>
#include <string>

#include "core/MsgStringTable.h"

struct CodeMessage {
  int code;
  int message;
};

// The message of a code, or `otherwise` for a code the table does not hold.
template <std::size_t N>
constexpr int MessageOf(const CodeMessage (&table)[N], int code, int otherwise) {
  for (const CodeMessage& row : table)
    if (row.code == code) return row.message;
  return otherwise;
}

// The text of a message of the message table.
inline std::string Msg(int n) {
  return GetMessageText(n);
}

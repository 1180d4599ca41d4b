#pragma once
// The numbers of the message table that the client asks for: the numbers its call sites name, the
// tables that map codes to messages (refusals, disconnection notices, jobs, emotion words ...), and the
// windows' labels and titles. A message table written for the client (a service's "msgStringTable.txt")
// gives a text for each of them; velmoria-tool msg --count tells how many it covers.
#include <cstddef>

struct MessageNumberRange {
  int first;  // 0 to 3830
  int last;   // first to 3830
};

// The ranges, grouped by where the client uses them (a number may be in more than one group).
std::size_t ClientMessageNumberRangeCount();
const MessageNumberRange* ClientMessageNumberRanges();

// Whether the client asks for message n.
bool IsClientMessageNumber(int n);

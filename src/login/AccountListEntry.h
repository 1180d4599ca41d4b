#pragma once
// One line of the account-server list that the client information offers before login (a
// "connection" element, or one "subconnection" of it).
#include <cstdint>
#include <string>

struct AccountListEntry {
  std::string display;  // the line's text
  std::string desc;
  std::string balloon;  // the line's tooltip
  std::string extra1;
  std::string extra2;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
};

#include "net/ServerRecord.h"

#include <cstdio>
#include <cstring>

void ServerRecord::Assign(const std::uint8_t* bytes) {
  std::memcpy(bytes_, bytes, kSize);
}

void ServerRecord::Clear() {
  std::memset(bytes_, 0, kSize);
}

std::string ServerRecord::IpText() const {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes_[0], bytes_[1], bytes_[2], bytes_[3]);
  return text;
}

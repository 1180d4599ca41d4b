#include "core/nlib/NIPAddr.h"

#include <cstdio>
#include <vector>

#include "platform/api/Sockets.h"

namespace {

std::uint32_t HostOrder(std::uint32_t netOrder) {
  const auto* b = reinterpret_cast<const unsigned char*>(&netOrder);
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

std::uint32_t Parse(const char* dotted) {
  std::uint32_t a = 0;
  return plat::ParseIpv4(dotted, &a) ? a : 0xFFFFFFFFu;
}

}  // namespace

void NIPAddr::SetAddress(const std::string& dotted) {
  address_ = Parse(dotted.c_str());
}

bool NIPAddr::IsPrivate(std::uint32_t address) {
  static const char* const kRanges[3][2] = {
      {"10.0.0.0", "10.255.255.255"}, {"172.16.0.0", "172.31.255.255"}, {"192.168.0.0", "192.168.255.255"}};
  const std::uint32_t a = HostOrder(address);
  for (const auto& r : kRanges) {
    if (a >= HostOrder(Parse(r[0])) && a <= HostOrder(Parse(r[1]))) return true;
  }
  return false;
}

std::uint32_t NIPAddr::GetLocalAddress(bool wantPublic) {
  std::string name;
  if (!plat::Sockets().HostName(&name)) return 0;
  std::vector<std::uint32_t> addresses;
  if (!plat::Sockets().LookUpHostAddresses(name, &addresses)) return 0;
  for (std::uint32_t a : addresses) {
    if (IsPrivate(a) != wantPublic) return a;
  }
  return 0;
}

const char* NIPAddr::ToText(std::uint32_t address) {
  thread_local char text[16];
  const auto* b = reinterpret_cast<const unsigned char*>(&address);
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
  return text;
}

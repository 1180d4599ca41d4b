#pragma once
// One character server as the account server's login accept lists it: a fixed 160-byte little-endian
// record, kept as received. The login mode keeps up to 100 of them for the server choice; replay files
// store them in the same form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/PacketBytes.h"

class ServerRecord {
 public:
  static constexpr std::size_t kSize = 160;

  enum : std::size_t {
    kIpAt = 0,  // IPv4 address, first octet in the lowest byte
    kPortAt = 4,
    kNameAt = 6,
    kUserCountAt = 26,
    kStateAt = 28,
    kNewFlagAt = 30,
    kDomainAt = 32,
  };
  static constexpr std::size_t kNameWidth = 20;
  static constexpr std::size_t kDomainWidth = 128;
  // A server in this state cannot be chosen.
  static constexpr int kStateClosed = 3;

  const std::uint8_t* Bytes() const { return bytes_; }
  std::uint8_t* Bytes() { return bytes_; }
  void Assign(const std::uint8_t* bytes);
  void Clear();

  std::uint32_t Ip() const { return GetU32(bytes_, kIpAt); }
  // "a.b.c.d" of the address bytes, lowest first.
  std::string IpText() const;
  int Port() const { return GetI16(bytes_, kPortAt); }
  std::string Name() const { return GetFieldText(bytes_, kNameAt, kNameWidth); }
  int UserCount() const { return GetU16(bytes_, kUserCountAt); }
  int State() const { return GetU16(bytes_, kStateAt); }
  int NewFlag() const { return GetU16(bytes_, kNewFlagAt); }
  std::string Domain() const { return GetFieldText(bytes_, kDomainAt, kDomainWidth); }

  void SetIp(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    bytes_[0] = a;
    bytes_[1] = b;
    bytes_[2] = c;
    bytes_[3] = d;
  }
  void SetPort(int v) { PutU16(bytes_, kPortAt, static_cast<std::uint32_t>(v)); }
  void SetName(const std::string& name) { PutFieldText(bytes_, kNameAt, kNameWidth, name); }
  void SetUserCount(int v) { PutU16(bytes_, kUserCountAt, static_cast<std::uint32_t>(v)); }
  void SetState(int v) { PutU16(bytes_, kStateAt, static_cast<std::uint32_t>(v)); }
  void SetNewFlag(int v) { PutU16(bytes_, kNewFlagAt, static_cast<std::uint32_t>(v)); }
  void SetDomain(const std::string& domain) { PutFieldText(bytes_, kDomainAt, kDomainWidth, domain); }

 private:
  std::uint8_t bytes_[kSize] = {};
};
static_assert(sizeof(ServerRecord) == ServerRecord::kSize, "a server record is 160 bytes");

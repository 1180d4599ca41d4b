#pragma once
// An IPv4 address value (network byte order, as inet_addr gives it) with helpers that find this
// machine's private or public address through the sockets port and tell private addresses (10/8,
// 172.16/12, 192.168/16) from others.
#include <cstdint>
#include <string>

class NIPAddr {
 public:
  NIPAddr() = default;
  explicit NIPAddr(std::uint32_t address) : address_(address) {}
  // Dotted text; text that is not an address gives 0xFFFFFFFF.
  explicit NIPAddr(const std::string& dotted) { SetAddress(dotted); }
  virtual ~NIPAddr() = default;

  void SetAddress(std::uint32_t address) { address_ = address; }
  void SetAddress(const std::string& dotted);
  std::uint32_t GetAddress() const { return address_; }

  // The first address of this host that is public (or private), or 0.
  static std::uint32_t GetLocalAddress(bool wantPublic);
  static bool IsPrivate(std::uint32_t address);
  // The dotted text in a buffer of the calling thread's own, valid until its next call.
  static const char* ToText(std::uint32_t address);

 private:
  std::uint32_t address_ = 0;
};

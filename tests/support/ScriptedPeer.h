#pragma once
// A scripted server on 127.0.0.1 for connection tests: it listens on an ephemeral port, accepts one
// client, sends bytes in the pieces a test chooses, reads what the client sent and closes. It runs on
// the caller's thread through the system sockets backend, whatever port the client side uses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/Sockets.h"

namespace support {

using Bytes = std::vector<std::uint8_t>;

class ScriptedPeer {
 public:
  ScriptedPeer();
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  bool Listening() const { return m_listener != plat::kNoSocket; }
  std::uint16_t Port() const { return m_port; }
  bool Connected() const { return m_client != plat::kNoSocket; }

  // Accepts the next client (false on time-out).
  bool Accept(int timeoutMs = 2000);
  // Sends all the bytes in one call each.
  bool Send(const Bytes& bytes);
  bool Send(const void* bytes, std::size_t count);
  // Reads exactly `count` bytes (false when the time runs out or the client closes first).
  bool ReadExactly(std::size_t count, Bytes* out, int timeoutMs = 2000);
  // Reads whatever arrives until nothing more comes within quietMs.
  Bytes ReadAvailable(int quietMs = 50);
  // True when the client closed its end (a read answers 0) within timeoutMs.
  bool WaitForClientClose(int timeoutMs = 2000);
  // Closes the accepted connection; the listener stays open for the next client.
  void CloseClient();
  void CloseListener();

 private:
  plat::SocketHandle m_listener = plat::kNoSocket;
  plat::SocketHandle m_client = plat::kNoSocket;
  std::uint16_t m_port = 0;
};

// Little-endian packet building for tests and tools.
void PutU16(Bytes& b, std::size_t offset, std::uint16_t v);
// A packet of `length` bytes starting with `id`; variable packets also carry their length at offset 2.
// The other bytes count up from `fill` so that a misplaced byte shows.
Bytes MakePacket(std::uint16_t id, std::size_t length, bool variable, std::uint8_t fill = 0x10);
Bytes Concat(const std::vector<Bytes>& parts);

}  // namespace support

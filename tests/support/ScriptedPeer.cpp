#include "support/ScriptedPeer.h"

#include <algorithm>
#include <chrono>

namespace support {
namespace {
plat::ISockets& Sys() {
  return plat::SystemSockets();
}

// Real milliseconds: tests often fake the program's clock.
int ElapsedMs(std::chrono::steady_clock::time_point since) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
          .count());
}
}  // namespace

ScriptedPeer::ScriptedPeer() {
  m_listener = Sys().ListenLoopback(&m_port);
}

ScriptedPeer::~ScriptedPeer() {
  CloseClient();
  CloseListener();
}

bool ScriptedPeer::Accept(int timeoutMs) {
  if (!Listening()) return false;
  CloseClient();
  m_client = Sys().Accept(m_listener, timeoutMs);
  return Connected();
}

bool ScriptedPeer::Send(const Bytes& bytes) {
  return Send(bytes.data(), bytes.size());
}

bool ScriptedPeer::Send(const void* bytes, std::size_t count) {
  if (!Connected()) return false;
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  while (count > 0) {
    int n = Sys().Send(m_client, p, static_cast<int>(count));
    if (n <= 0) return false;
    p += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ScriptedPeer::ReadExactly(std::size_t count, Bytes* out, int timeoutMs) {
  if (!Connected()) return false;
  out->clear();
  auto start = std::chrono::steady_clock::now();
  while (out->size() < count) {
    int elapsed = ElapsedMs(start);
    if (elapsed >= timeoutMs) return false;
    if (Sys().Select(m_client, false, timeoutMs - elapsed) != 1) continue;
    std::uint8_t chunk[4096];
    std::size_t want = std::min(sizeof chunk, count - out->size());
    int n = Sys().Recv(m_client, chunk, static_cast<int>(want));
    if (n <= 0) return false;
    out->insert(out->end(), chunk, chunk + n);
  }
  return true;
}

Bytes ScriptedPeer::ReadAvailable(int quietMs) {
  Bytes out;
  while (Connected() && Sys().Select(m_client, false, quietMs) == 1) {
    std::uint8_t chunk[4096];
    int n = Sys().Recv(m_client, chunk, sizeof chunk);
    if (n <= 0) break;
    out.insert(out.end(), chunk, chunk + n);
  }
  return out;
}

bool ScriptedPeer::WaitForClientClose(int timeoutMs) {
  if (!Connected()) return false;
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    int elapsed = ElapsedMs(start);
    if (elapsed >= timeoutMs) return false;
    if (Sys().Select(m_client, false, timeoutMs - elapsed) != 1) continue;
    std::uint8_t chunk[4096];
    int n = Sys().Recv(m_client, chunk, sizeof chunk);
    if (n == 0) return true;
    if (n < 0) return Sys().LastError() != plat::SocketError::kWouldBlock;
  }
}

void ScriptedPeer::CloseClient() {
  if (m_client != plat::kNoSocket) Sys().Close(m_client);
  m_client = plat::kNoSocket;
}

void ScriptedPeer::CloseListener() {
  if (m_listener != plat::kNoSocket) Sys().Close(m_listener);
  m_listener = plat::kNoSocket;
}

void PutU16(Bytes& b, std::size_t offset, std::uint16_t v) {
  if (b.size() < offset + 2) b.resize(offset + 2);
  b[offset] = static_cast<std::uint8_t>(v & 0xFF);
  b[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

Bytes MakePacket(std::uint16_t id, std::size_t length, bool variable, std::uint8_t fill) {
  Bytes b(length);
  for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<std::uint8_t>(fill + i);
  if (length >= 2) PutU16(b, 0, id);
  if (variable && length >= 4) PutU16(b, 2, static_cast<std::uint16_t>(length));
  b.resize(length);
  return b;
}

Bytes Concat(const std::vector<Bytes>& parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace support

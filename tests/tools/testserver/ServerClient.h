#pragma once
// A client link to the test server for its tests: the program's own connection, stepped together
// with the server, and small request builders.
#include <cstdint>
#include <cstring>
#include <vector>

#include "net/Connection.h"
#include "net/PacketBytes.h"
#include "test-server/TestServer.h"

namespace serverclient {

using testserver::Bytes;
using testserver::Role;
using testserver::TestServer;

// A client link: the program's connection, stepped together with the server.
struct Client {
  explicit Client(TestServer& s) : server(s) {}
  TestServer& server;
  CConnection connection;

  bool Connect(std::uint16_t port) {
    ServerAddress address;
    std::strcpy(address.ip, "127.0.0.1");
    address.port = port;
    if (!connection.Connect(address)) return false;
    for (int i = 0; i < 200 && server.Accepted(Role::kAccount) + server.Accepted(Role::kCharacter) +
                                       server.Accepted(Role::kMap) ==
                                   accepted;
         ++i) {
      connection.Poll();
      server.Step(2);
    }
    ++accepted;
    return true;
  }
  void Send(Bytes bytes) { connection.Send(static_cast<int>(bytes.size()), bytes.data()); }
  // The next whole packet (empty when none came within the steps).
  Bytes Next() {
    std::vector<std::uint8_t> buffer(CConnection::kPacketBufferSize);
    for (int i = 0; i < 300; ++i) {
      if (!connection.Poll()) return {};
      std::uint16_t length = 0;
      if (connection.ReadPacket(buffer.data(), &length))
        return Bytes(buffer.begin(), buffer.begin() + length);
      server.Step(2);
    }
    return {};
  }
  Bytes Raw(int count) {
    Bytes out(static_cast<std::size_t>(count));
    for (int i = 0; i < 300; ++i) {
      connection.Poll();
      if (connection.Receive(out.data(), count, true) == count) return out;
      server.Step(2);
    }
    return {};
  }
  bool Broken() {
    for (int i = 0; i < 300; ++i) {
      if (!connection.Poll()) return true;
      server.Step(2);
    }
    return false;
  }
  int accepted = 0;
};

inline Bytes Request(int id) {
  Bytes b(static_cast<std::size_t>(CConnection::GetPacketSize(id)), 0);
  b[0] = static_cast<std::uint8_t>(id);
  b[1] = static_cast<std::uint8_t>(id >> 8);
  return b;
}

inline int Id(const Bytes& b) {
  return b.size() >= 2 ? GetU16(b.data(), 0) : -1;
}

inline Bytes WithU32(int id, std::uint32_t value) {
  Bytes b = Request(id);
  for (std::size_t i = 0; i < 4; ++i) b[2 + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return b;
}

// The next packet of the id, skipping the others (empty when it does not come).
inline Bytes NextOf(Client& client, int id) {
  Bytes b = client.Next();
  while (!b.empty() && Id(b) != id) b = client.Next();
  return b;
}

// Connects to the map port, enters (0x0436, answered by 0x0073) and says the map is loaded (0x007D).
inline bool EnterMap(Client& client) {
  if (!client.Connect(client.server.MapPort())) return false;
  client.Send(Request(0x0436));
  if (Id(client.Next()) != 0x0073) return false;
  client.Send(Request(0x007D));
  return true;
}

}  // namespace serverclient

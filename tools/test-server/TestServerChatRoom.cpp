// The player's chat room on this server: making one (0x00D5) is answered with 0x00D6 result 0 and the
// room's sign over the player (0x00D7: room 1, one member); changing it (0x00DE) with the new settings
// (0x00DF); leaving (0x00E3) with the player gone from the room (0x00DD), which closes the window, and,
// as the player was the room's only member, the room closed (0x00D8), which takes its sign away. The
// client's bytes are read only within their packet.
#include <algorithm>
#include <cstdint>
#include <string>

#include "test-server/ServerPackets.h"
#include "test-server/TestServer.h"

namespace testserver {

namespace {

constexpr std::uint32_t kChatRoomId = 1;
constexpr std::size_t kChatRoomTitleAt = 15;  // in the client's make and change requests
constexpr std::size_t kChatRoomTitleMax = 60;

// The room's settings as 0x00D7 and 0x00DF carry them: owner, room id, limit, members, public, title.
Bytes ChatRoomRecord(int id, std::uint32_t owner, const Bytes& request) {
  const std::size_t titleLength =
      request.size() > kChatRoomTitleAt ? std::min(request.size() - kChatRoomTitleAt, kChatRoomTitleMax) : 0;
  const std::string title(request.begin() + static_cast<std::ptrdiff_t>(kChatRoomTitleAt),
                          request.begin() + static_cast<std::ptrdiff_t>(kChatRoomTitleAt + titleLength));
  Bytes b = VariablePacket(id, 17 + title.size());
  Put32(b, 4, owner);
  Put32(b, 8, kChatRoomId);
  Put16(b, 12, request.size() >= 6 ? static_cast<std::uint32_t>(request[4] | request[5] << 8) : 20);
  Put16(b, 14, 1);
  Put8(b, 16, request.size() >= 7 ? request[6] : 1);
  PutText(b, 17, title);
  return b;
}

}  // namespace

bool TestServer::HandleChatRoomRequest(Link& link, int id, const Bytes& packet) {
  const auto player = static_cast<std::uint32_t>(settings_.accountId);
  switch (id) {
    case 0x00D5: {
      Bytes made = FixedPacket(0x00D6);
      Put8(made, 2, 0);
      SendPacket(link, made, "the chat room is made");
      SendPacket(link, ChatRoomRecord(0x00D7, player, packet), "the chat room's sign over the player");
      return true;
    }
    case 0x00DE:
      SendPacket(link, ChatRoomRecord(0x00DF, player, packet), "the chat room's new settings");
      return true;
    case 0x00E3: {
      Bytes left = FixedPacket(0x00DD);
      PutText(left, 4, playerName_.substr(0, 23));
      SendPacket(link, left, "the player left the chat room");
      Bytes closed = FixedPacket(0x00D8);
      Put32(closed, 2, kChatRoomId);
      SendPacket(link, closed, "the chat room is closed, its sign goes");
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testserver

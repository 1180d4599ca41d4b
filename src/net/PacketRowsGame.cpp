// The packets of the game mode's own lifecycle and frame: the map-loaded announcement, the server
// clock request, the stat-point raise and the cash shop's list request.
#include "net/PacketTable.h"

namespace {

// clang-format off
constexpr PacketRow kGamePacketRows[] = {
    // id, way, owners, reads (0: the length rule's), name, fields
    {0x007D, kToServer, 0, 0, "map loaded", ""},
    {0x00BB, kToServer, 0, 0, "status point raise", "status=u16@2; amount=u8@4"},
    {0x0360, kToServer, 0, 0, "server clock request", "client time=i32@2"},
    {0x08C9, kToServer, 0, 0, "cash shop lists request", ""},
};
// clang-format on

}  // namespace

std::span<const PacketRow> GamePacketRows() {
  return kGamePacketRows;
}

// The requests the actors send for the player's companions and for the server's progress bar.
#include "net/PacketTable.h"

namespace {

// clang-format off
constexpr PacketRow kCompanionPacketRows[] = {
    // id, way, owners, reads (0: the length rule's), name, fields
    {0x0232, kToServer, 0, 0, "companion move", "companion id=i32@2; cell=pos@6"},
    {0x0233, kToServer, 0, 0, "companion attack", "companion id=i32@2; target id=i32@6; action=u8@10"},
    {0x0234, kToServer, 0, 0, "companion returns to its owner", "companion id=i32@2"},
    {0x02F1, kToServer, 0, 0, "progress bar done", ""},
};
// clang-format on

}  // namespace

std::span<const PacketRow> CompanionPacketRows() {
  return kCompanionPacketRows;
}

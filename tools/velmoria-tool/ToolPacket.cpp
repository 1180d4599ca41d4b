// velmoria-tool packet list: prints the packet table, one row per packet id: the id, its length rule
// (a fixed length, or a variable length with its minimum), the way it travels, the modes that handle
// it when received and whether each has its handler installed, and its name. A last line counts them.
#include <cstdio>
#include <string>

#include "ToolCommands.h"
#include "login/LoginMode.h"
#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"

namespace {

int PacketUsage() {
  std::fprintf(stderr, "usage: velmoria-tool packet list\n");
  return 2;
}

const char* WayText(PacketWay way) {
  switch (way) {
    case kToClient:
      return "to client";
    case kToServer:
      return "to server";
    case kBothWays:
      return "both ways";
    default:
      return "-";
  }
}

std::string LengthText(int id) {
  const auto [kind, size] = PacketLengthMap().GetInfo(id);
  if (kind == CPacketLengthMap::kFixed) return "fixed " + std::to_string(size);
  if (kind == CPacketLengthMap::kVariable) return "variable " + std::to_string(size) + "+";
  return "not in the length table";
}

}  // namespace

int CmdPacket(const ToolArgs& args) {
  if (args.size() != 1 || args[0] != "list") return PacketUsage();
  // Every mode that owns packets installs its handlers, as its constructor does.
  CLoginMode::InstallPacketHandlers();
  const CPacketTable& table = PacketTable();
  int handled[kPacketOwnerCount] = {};
  int missing = 0;
  std::printf("%-6s  %-13s  %-9s  %-10s  %-11s  %s\n", "id", "length", "way", "owner", "handled", "name");
  for (const PacketRow& row : table.Rows()) {
    std::string owners;
    std::string handledBy;
    for (int o = 0; o < kPacketOwnerCount; ++o) {
      if ((row.owners & (1 << o)) == 0) continue;
      const PacketOwner owner = static_cast<PacketOwner>(o);
      owners += (owners.empty() ? "" : ",") + std::string(PacketOwnerName(owner));
      if (table.Handler(owner, row.id)) {
        handledBy += (handledBy.empty() ? "" : ",") + std::string(PacketOwnerName(owner));
        ++handled[o];
      } else {
        ++missing;
      }
    }
    const char* handledText = row.owners == 0 ? "-" : table.Handled(row) ? "yes" : "no";
    std::string handledColumn = handledText;
    // A row that names several owners, only some of them handling it, says which.
    if (row.owners != 0 && !table.Handled(row) && !handledBy.empty()) handledColumn = "only " + handledBy;
    std::printf("0x%04X  %-13s  %-9s  %-10s  %-11s  %s\n", row.id, LengthText(row.id).c_str(),
                WayText(row.way), owners.empty() ? "-" : owners.c_str(), handledColumn.c_str(),
                row.name[0] ? row.name : "-");
  }
  std::printf("%d ids; handled by the login mode %d, by the game mode %d; named owner without handler %d\n",
              table.Count(), handled[0], handled[1], missing);
  return 0;
}

// velmoria-tool packet list: prints the packet table, one row per packet id: the id, its length rule
// (a fixed length, or a variable length with its minimum), the way it travels, the modes that handle
// it when received and whether each has its handler installed, its name and, for the game mode's
// packets, their family. A last line counts them.
// velmoria-tool packet decode HEX [--from-client]: frames the bytes (hexadecimal, blanks allowed) by
// the packet table and prints every packet's fields from its row, as the servers (or, with
// --from-client, the client) send them.
// velmoria-tool packet decode FILE: reads a test server's packet capture (velmoria-testserver
// --capture) and prints a line per packet: the milliseconds, the direction and role, the row's name
// and its fields.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "game/mode/GameMode.h"
#include "login/LoginMode.h"
#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "net/PacketText.h"
#include "test-server/PacketCapture.h"

namespace {

int PacketUsage() {
  std::fprintf(stderr,
               "usage: velmoria-tool packet list\n       velmoria-tool packet decode HEX [--from-client]\n"
               "       velmoria-tool packet decode CAPTURE-FILE\n");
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

// The bytes of hexadecimal text (blanks between them allowed); false for anything else.
bool ParseHex(const std::string& text, std::vector<std::uint8_t>* bytes) {
  std::string digits;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == ',') continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    digits.push_back(c);
  }
  if (digits.empty() || digits.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < digits.size(); i += 2)
    bytes->push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return true;
}

// One captured packet on one line: its head, then its field lines joined.
std::string CapturedLine(const testserver::CapturedPacket& p) {
  static const char* const kRoles[] = {"account", "character", "map"};
  const char* role = p.role >= 0 && p.role < 3 ? kRoles[p.role] : "?";
  char head[64];
  std::snprintf(head, sizeof head, "%8u %s %-9s ", p.ms, p.direction == 0 ? "->" : "<-", role);
  const PacketWay way = p.direction == 0 ? kToServer : kToClient;
  std::string line = head;
  // A record that is not one whole packet of the table (the raw account id the character server
  // sends first, a packet of an unknown id) is shown by its size only.
  const std::string framed = DecodePacketStream(p.bytes, way);
  const bool whole = p.bytes.size() >= 2 && framed.find(" bytes left") == std::string::npos &&
                     framed.find("not decoded") == std::string::npos &&
                     std::count(framed.begin(), framed.end(), '\n') > 0 && framed.rfind("0x", 0) == 0 &&
                     framed.find("\n0x") == std::string::npos;
  if (!whole) return line + std::to_string(p.bytes.size()) + " bytes, not one packet of the table";
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < framed.size();) {
    std::size_t end = framed.find('\n', at);
    if (end == std::string::npos) end = framed.size();
    const std::string part = framed.substr(at, end - at);
    at = end + 1;
    const std::size_t text = part.find_first_not_of(' ');
    if (text != std::string::npos) parts.push_back(part.substr(text));
  }
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i == 0 ? "" : i == 1 ? ": " : "; ") + parts[i];
  return line;
}

int DecodeCaptureCommand(const std::string& path) {
  std::vector<testserver::CapturedPacket> packets;
  std::string error;
  const bool read = testserver::PacketCapture::Read(path, &packets, &error);
  for (const testserver::CapturedPacket& p : packets) std::printf("%s\n", CapturedLine(p).c_str());
  if (!read) {
    std::fprintf(stderr, "packet decode: %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  std::printf("%zu packets\n", packets.size());
  return 0;
}

int DecodeCommand(const ToolArgs& args) {
  std::error_code ec;
  if (args.size() == 2 && std::filesystem::is_regular_file(args[1], ec)) return DecodeCaptureCommand(args[1]);
  std::string hex;
  PacketWay way = kToClient;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--from-client") {
      way = kToServer;
    } else {
      hex += args[i];
    }
  }
  std::vector<std::uint8_t> bytes;
  if (!ParseHex(hex, &bytes)) {
    std::fprintf(stderr, "packet decode: not hexadecimal bytes\n");
    return PacketUsage();
  }
  std::fputs(DecodePacketStream(bytes, way).c_str(), stdout);
  return 0;
}

}  // namespace

int CmdPacket(const ToolArgs& args) {
  if (!args.empty() && args[0] == "decode") return DecodeCommand(args);
  if (args.size() != 1 || args[0] != "list") return PacketUsage();
  // Every mode that owns packets installs its handlers, as its constructor does.
  CLoginMode::InstallPacketHandlers();
  CGameMode::InstallPacketHandlers();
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
    std::string name = row.name[0] ? row.name : "-";
    if (row.family != PacketFamily::kNone) name += std::string(" (") + PacketFamilyName(row.family) + ")";
    std::printf("0x%04X  %-13s  %-9s  %-10s  %-11s  %s\n", row.id, LengthText(row.id).c_str(),
                WayText(row.way), owners.empty() ? "-" : owners.c_str(), handledColumn.c_str(), name.c_str());
  }
  std::printf("%d ids; handled by the login mode %d, by the game mode %d; named owner without handler %d\n",
              table.Count(), handled[0], handled[1], missing);
  return 0;
}

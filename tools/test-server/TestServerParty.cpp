// The party in the small world: the party the player makes (its options changed, and left), and
// Maren, who joins it when invited (her HP told to the party), strolls along her row and reports where
// she is until she leaves with the player or is expelled, and becomes a friend when asked (and is
// removed as one). The client's bytes are read only within their packet; names within their 24-byte
// field.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/PacketTable.h"
#include "net/PacketText.h"
#include "test-server/ServerPackets.h"
#include "test-server/TestServer.h"

namespace testserver {

namespace {

// One value of a packet's field, named by its label in the packet table's row.
struct RowValue {
  RowValue(std::string_view l, std::int64_t n) : label(l), number(n) {}
  RowValue(std::string_view l, std::string t) : label(l), text(std::move(t)) {}
  std::string_view label;
  std::int64_t number = 0;
  std::string text;
};

// A packet encoded from its row in the packet table: each value lands at the offset, in the width and
// kind the row's fields give (texts cut to their field; a field to the end takes the text whole). A
// variable packet is `length` bytes long with its length word; a label the row lacks is a fault of this
// server (a field description changed), reported by the returned packet being empty.
Bytes RowPacket(int id, std::initializer_list<RowValue> values, std::size_t length = 0) {
  const PacketRow* row = PacketTable().Find(id);
  std::vector<PacketField> fields;
  if (!row || !ParsePacketFields(row->fields, &fields)) return {};
  Bytes b = length > 0 ? VariablePacket(id, length) : FixedPacket(id);
  for (const RowValue& v : values) {
    const auto field =
        std::find_if(fields.begin(), fields.end(), [&](const PacketField& f) { return f.label == v.label; });
    if (field == fields.end()) return {};
    const auto at = static_cast<std::size_t>(field->at);
    const auto number = static_cast<std::uint32_t>(v.number);
    switch (field->kind) {
      case PacketField::kU8:
        if (at < b.size()) Put8(b, at, number);
        break;
      case PacketField::kI16:
      case PacketField::kU16:
        if (at + 2 <= b.size()) Put16(b, at, number);
        break;
      case PacketField::kI32:
        if (at + 4 <= b.size()) Put32(b, at, number);
        break;
      case PacketField::kText:
      case PacketField::kBytes: {
        const std::size_t room = at < b.size() ? b.size() - at : 0;
        const std::size_t width =
            field->width < 0 ? room : std::min(room, static_cast<std::size_t>(field->width));
        std::copy_n(v.text.begin(), std::min(width, v.text.size()),
                    b.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      }
      default:
        return {};
    }
  }
  return b;
}

// One member record of the party list (46 bytes: account id, name, map, role, state 0 online).
std::string PartyListRecord(std::uint32_t accountId, std::uint32_t characterId, const std::string& name,
                            const std::string& map, int role) {
  Bytes r(54, 0);
  Put32(r, 0, accountId);
  Put32(r, 4, characterId);
  PutText(r, 8, name.substr(0, 23));
  PutText(r, 32, map.substr(0, 15));
  Put8(r, 48, static_cast<std::uint32_t>(role));
  return std::string(r.begin(), r.end());
}

// The cell a walk from one cell to another on a row or a column has reached after `elapsed` ms.
void PartyStrollCell(int fromX, int fromY, int toX, int toY, std::uint32_t elapsed, int& x, int& y) {
  const int cells = std::max(std::abs(toX - fromX), std::abs(toY - fromY));
  const int done =
      static_cast<int>(std::min<std::uint32_t>(elapsed / kMarenSpeed, static_cast<std::uint32_t>(cells)));
  x = fromX + (toX > fromX ? done : toX < fromX ? -done : 0);
  y = fromY + (toY > fromY ? done : toY < fromY ? -done : 0);
}

}  // namespace

void TestServer::SendPartyOptions(Link& link, const std::string& what) {
  SendPacket(link,
             RowPacket(0x07D8, {{"experience sharing", link.partyExp},
                                {"item pickup", link.partyPickup},
                                {"item sharing", link.partySharing}}),
             what);
}

bool TestServer::HandlePartyRequest(Link& link, int id, const Bytes& packet) {
  if (id == 0x0108) {
    // A party chat line ("name : text"): told back to the party (0x0109, the speaker's account id),
    // which here the player hears; without a party, or empty, it gets no answer.
    const std::string line = FieldText(packet, 4, packet.size() > 4 ? packet.size() - 4 : 0);
    if (link.partyName.empty() || line.empty()) return true;
    Write(std::string(RoleName(link.role)) + ": 0x0108 party line \"" + LoggedText(line) + "\"");
    Bytes said = VariablePacket(0x0109, 8 + line.size() + 1);
    Put32(said, 4, static_cast<std::uint32_t>(settings_.accountId));
    PutText(said, 8, line);
    SendPacket(link, said, "the party's chat line");
    return true;
  }
  if (id == 0x01E8) {
    const std::string name = FieldText(packet, 2, 24);
    // One party per player: a second one is refused (result 2), a nameless one too (result 1).
    if (!link.partyName.empty() || name.empty()) {
      SendPacket(link, RowPacket(0x00FA, {{"result", link.partyName.empty() ? 1 : 2}}), "no party made");
      return true;
    }
    link.partyName = name;
    SendPacket(link, RowPacket(0x00FA, {{"result", 0}}), "the party \"" + LoggedText(name) + "\" made");
    const std::string members = PartyListRecord(static_cast<std::uint32_t>(settings_.accountId),
                                                playerCharId_, playerName_, settings_.mapText, 0);
    SendPacket(
        link,
        RowPacket(0x0AE5,
                  {{"party name", name},
                   {"members of 54 bytes (account id, character id, name, map, role, state)", members}},
                  28 + members.size()),
        "the party: the player alone");
    // Even shares of experience; the item rules the player chose.
    link.partyExp = 1;
    link.partyPickup = packet.size() > 27 ? packet[27] : 0;
    link.partySharing = packet.size() > 26 ? packet[26] : 0;
    SendPartyOptions(link, "the party's options");
    return true;
  }
  if (id == 0x07D7) {
    // The leader's new options: taken as asked and told back (0x07D8).
    if (link.partyName.empty() || packet.size() < 8) return true;
    link.partyExp = U32(packet, 2) != 0 ? 1 : 0;
    link.partyPickup = packet[7] != 0 ? 1 : 0;
    link.partySharing = packet[6] != 0 ? 1 : 0;
    SendPartyOptions(link, "the party's new options");
    return true;
  }
  if (id == 0x0100) {
    // Leaving the party: the player's own leave (result 0); Maren leaves with it.
    if (link.partyName.empty()) return true;
    SendPacket(link,
               RowPacket(0x0105, {{"actor id", static_cast<std::uint32_t>(settings_.accountId)},
                                  {"name", playerName_},
                                  {"result", 0}}),
               "the player left the party " + link.partyName);
    link.partyName.clear();
    link.marenInParty = false;
    return true;
  }
  if (id == 0x0103) {
    // Expelling a member: only Maren, while she is in the party (result 1: expelled).
    if (FieldText(packet, 6, 24) != kMaren.name || !link.marenInParty) return true;
    SendPacket(
        link, RowPacket(0x0105, {{"actor id", kMaren.id}, {"name", std::string(kMaren.name)}, {"result", 1}}),
        "Maren is expelled from the party");
    link.marenInParty = false;
    return true;
  }
  if (id == 0x0203) {
    // Removing a friend: the friend named by the account and character ids goes.
    if (packet.size() < 10) return true;
    SendPacket(link, RowPacket(0x020A, {{"account id", U32(packet, 2)}, {"character id", U32(packet, 6)}}),
               "the friend removed");
    return true;
  }
  return settings_.smallWorld && MarenAnswers(link, id, packet);
}

bool TestServer::MarenAnswers(Link& link, int id, const Bytes& packet) {
  if ((id != 0x02C4 && id != 0x0202) || FieldText(packet, 2, 24) != kMaren.name) return false;
  if (id == 0x0202) {
    SendPacket(link,
               RowPacket(0x0209, {{"result", 0},
                                  {"account id", kMaren.id},
                                  {"character id", kMarenCharacterId},
                                  {"name", std::string(kMaren.name)}}),
               "Maren is a friend");
    return true;
  }
  SendPacket(link, RowPacket(0x02C5, {{"name", std::string(kMaren.name)}, {"result", 2}}),
             "Maren joins the party");
  const bool herParty = link.partyName.empty();
  if (herParty) link.partyName = kMarenPartyName;
  const std::string members =
      PartyListRecord(static_cast<std::uint32_t>(settings_.accountId), playerCharId_, playerName_,
                      settings_.mapText, 0) +
      PartyListRecord(kMaren.id, kMarenCharacterId, kMaren.name, settings_.mapText, 1);
  SendPacket(link,
             RowPacket(0x0AE5,
                       {{"party name", link.partyName},
                        {"members of 54 bytes (account id, character id, name, map, role, state)", members}},
                       28 + members.size()),
             "the party: the player and Maren");
  if (herParty) {
    // Her own party: even shares of experience and items, each taking what it picks up.
    link.partyExp = 1;
    link.partyPickup = 0;
    link.partySharing = 1;
  }
  SendPartyOptions(link, "the party's options");
  // Her HP for the party's gauges.
  SendPacket(link, RowPacket(0x080E, {{"actor id", kMaren.id}, {"hp", kMarenHp}, {"max hp", kMarenMaxHp}}),
             "Maren's HP");
  link.marenInParty = true;
  link.nextMarenReportAt = plat::TimeGetTime();
  link.marenFromX = link.marenToX = kMaren.x;
  link.marenFromY = link.marenToY = kMaren.y;
  link.marenLegAt = link.nextMarenReportAt;
  link.nextMarenStrollAt = link.nextMarenReportAt + static_cast<std::uint32_t>(kMarenStrollEveryMs);
  return true;
}

void TestServer::MarenReports() {
  const std::uint32_t now = plat::TimeGetTime();
  for (Link& link : links_) {
    if (!link.marenInParty || link.socket == plat::kNoSocket) continue;
    int x = 0, y = 0;
    PartyStrollCell(link.marenFromX, link.marenFromY, link.marenToX, link.marenToY, now - link.marenLegAt, x,
                    y);
    if (plat::ClockReached(now, link.nextMarenStrollAt)) {
      // The next leg, from where the last one ended back to the other end of her stroll.
      link.marenFromX = link.marenToX;
      link.marenFromY = link.marenToY;
      link.marenToX = link.marenFromX == kMaren.x ? kMarenStrollX : kMaren.x;
      link.marenLegAt = now;
      Bytes move = FixedPacket(0x0086);
      Put32(move, 2, kMaren.id);
      PutPackedMove(move, 6, link.marenFromX, link.marenFromY, link.marenToX, link.marenToY);
      Put32(move, 12, ServerTick());
      SendPacket(link, move,
                 "Maren walks to " + std::to_string(link.marenToX) + ", " + std::to_string(link.marenToY));
      link.nextMarenStrollAt = now + static_cast<std::uint32_t>(kMarenStrollEveryMs);
    }
    if (!plat::ClockReached(now, link.nextMarenReportAt)) continue;
    SendPacket(link, RowPacket(0x0107, {{"account id", kMaren.id}, {"x", x}, {"y", y}}),
               "Maren is at " + std::to_string(x) + ", " + std::to_string(y));
    link.nextMarenReportAt = now + static_cast<std::uint32_t>(kMarenReportMs);
  }
}

}  // namespace testserver

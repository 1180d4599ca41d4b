// The guild of the test server: the player leads "Lantern Keepers" with Maren as its one other member.
// The guild window's requests are answered with the whole guild: the rights for every page and the
// notice (0x014D), and by page type (0x014F) the values and relations (0), the titles and members (1), the
// positions (2), the skills (3) and the expelled list (4). Nothing the window sends back changes the guild.
#include <cstdint>
#include <string>

#include "test-server/ServerPackets.h"
#include "test-server/TestServer.h"

namespace testserver {

namespace {

constexpr std::uint32_t kGuildIdOfTest = 7001;
constexpr const char* kGuildNameOfTest = "Lantern Keepers";
constexpr const char* kGuildNoticeSubject = "Lamps at dusk";
constexpr const char* kGuildNoticeText = "Every keeper lights one lamp by the pond at dusk.";

// A list packet of `count` records of `size` bytes after its 4-byte header.
Bytes GuildList(int id, std::size_t count, std::size_t size) {
  return VariablePacket(id, 4 + count * size);
}

}  // namespace

bool TestServer::HandleGuildRequest(Link& link, int id, const Bytes& packet) {
  if (id == 0x017E) {
    // A guild chat line ("name : text"): told back to the guild (0x017F), which here the player hears;
    // an empty line gets no answer.
    const std::string line = FieldText(packet, 4, packet.size() > 4 ? packet.size() - 4 : 0);
    if (line.empty()) return true;
    Write(std::string(RoleName(link.role)) + ": 0x017E guild line \"" + LoggedText(line) + "\"");
    Bytes said = VariablePacket(0x017F, 4 + line.size() + 1);
    PutText(said, 4, line);
    SendPacket(link, said, "the guild's chat line");
    return true;
  }
  if (id == 0x014D) {
    Bytes mask = FixedPacket(0x014E);
    Put32(mask, 2, 0xFF);
    SendPacket(link, mask, "the guild pages' rights: all");
    // The notice, as a server tells it once when the player comes in (the client asks for the rights
    // once a map entry).
    Bytes notice = FixedPacket(0x016F);
    PutText(notice, 2, kGuildNoticeSubject);
    PutText(notice, 62, kGuildNoticeText);
    SendPacket(link, notice, "the guild's notice");
    return true;
  }
  if (id != 0x014F || packet.size() < 6) return false;
  const std::uint32_t page = U32(packet, 2);
  const auto player = static_cast<std::uint32_t>(settings_.accountId);
  switch (page) {
    case 0: {
      Bytes values = FixedPacket(0x01B6);
      Put32(values, 2, kGuildIdOfTest);
      Put32(values, 6, 3);    // level
      Put32(values, 10, 2);   // members
      Put32(values, 14, 16);  // limit
      Put32(values, 18, 12);  // average level
      Put32(values, 22, 1500);
      Put32(values, 30, 40);
      Put32(values, 34, 20);
      Put32(values, 38, static_cast<std::uint32_t>(-30));
      PutText(values, 46, kGuildNameOfTest);
      PutText(values, 70, playerName_);
      SendPacket(link, values, "the guild's values");
      Bytes relations = GuildList(0x014C, 1, 32);
      Put32(relations, 4, 0);  // allied
      Put32(relations, 8, 7002);
      PutText(relations, 12, "Moss Wardens");
      SendPacket(link, relations, "the guild's relations");
      return true;
    }
    case 1: {
      Bytes titles = GuildList(0x0166, 2, 28);
      Put32(titles, 4, 0);
      PutText(titles, 8, "Keeper");
      Put32(titles, 32, 1);
      PutText(titles, 36, "Lamplighter");
      SendPacket(link, titles, "the guild's titles");
      Bytes members = GuildList(0x0154, 2, 104);
      Put32(members, 4, player);
      Put32(members, 8, 150001);
      Put16(members, 20, kBaseLevel);
      Put32(members, 26, 1);  // online
      PutText(members, 84, playerName_);
      Put32(members, 108, kMaren.id);
      Put32(members, 112, kMarenCharacterId);
      Put16(members, 124, kMarenLevel);
      Put32(members, 130, 1);  // online: she stands in the world
      Put32(members, 134, 1);  // position 1
      PutText(members, 138, "Fetches lamp oil");
      PutText(members, 188, "Maren");
      SendPacket(link, members, "the guild's members");
      return true;
    }
    case 2: {
      Bytes positions = GuildList(0x0160, 2, 16);
      Put32(positions, 4, 0);
      Put32(positions, 8, 0x11);
      Put32(positions, 12, 1);
      Put32(positions, 20, 1);
      Put32(positions, 28, 2);
      Put32(positions, 32, 5);
      SendPacket(link, positions, "the guild's positions");
      return true;
    }
    case 3: {
      Bytes skills = VariablePacket(0x0162, 6 + 2 * 37);
      Put16(skills, 4, 1);  // a point to spend
      Put16(skills, 6, 10000);
      Put32(skills, 8, 0);
      Put16(skills, 12, 1);
      PutText(skills, 18, "GD_APPROVAL");
      Put8(skills, 42, 0);
      Put16(skills, 43, 10001);
      Put32(skills, 45, 0);
      PutText(skills, 55, "GD_KAFRACONTRACT");
      Put8(skills, 79, 1);
      SendPacket(link, skills, "the guild's skills");
      return true;
    }
    case 4: {
      Bytes expelled = GuildList(0x0163, 1, 88);
      PutText(expelled, 4, "Brannock");
      PutText(expelled, 52, "Left the lamps unlit");
      SendPacket(link, expelled, "the guild's expelled members");
      return true;
    }
    default:
      return true;
  }
}

}  // namespace testserver

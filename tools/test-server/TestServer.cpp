#include "test-server/TestServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "net/PacketText.h"
#include "test-server/LoginPackets.h"
#include "test-server/ServerPackets.h"

namespace testserver {
namespace {

plat::ISockets& Sys() {
  return plat::SystemSockets();
}

std::string Hex(int id) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", id & 0xFFFF);
  return text;
}

Stage StageOf(Role role) {
  return static_cast<Stage>(static_cast<int>(role));
}

}  // namespace

const char* RoleName(Role role) {
  switch (role) {
    case Role::kAccount:
      return "account";
    case Role::kCharacter:
      return "character";
    case Role::kMap:
      return "map";
  }
  return "?";
}

TestServer::TestServer(Settings settings) : settings_(std::move(settings)) {}

TestServer::~TestServer() {
  Stop();
}

bool TestServer::Start() {
  const std::uint16_t wanted[3] = {settings_.accountPort, settings_.characterPort, settings_.mapPort};
  for (int i = 0; i < 3; ++i) {
    std::uint16_t port = wanted[i];
    listeners_[i] = Sys().ListenLoopback(&port);
    if (listeners_[i] == plat::kNoSocket) {
      Write(std::string("cannot listen on 127.0.0.1:") + std::to_string(wanted[i]) + " for the " +
            RoleName(static_cast<Role>(i)) + " role");
      Stop();
      return false;
    }
    ports_[i] = port;
    Write(std::string(RoleName(static_cast<Role>(i))) + " port " + std::to_string(port));
  }
  return true;
}

void TestServer::Stop() {
  for (Link& link : links_) Close(link);
  links_.clear();
  for (plat::SocketHandle& s : listeners_) {
    if (s != plat::kNoSocket) Sys().Close(s);
    s = plat::kNoSocket;
  }
}

void TestServer::Write(const std::string& line) {
  log_.push_back(line);
  if (onLog) onLog(line);
}

std::vector<Bytes> TestServer::Of(int id) const {
  std::vector<Bytes> out;
  for (const Received& r : received_)
    if (r.id == id) out.push_back(r.bytes);
  return out;
}

void TestServer::Step(int timeoutMs) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    bool busy = false;
    for (int i = 0; i < 3; ++i) {
      if (listeners_[i] == plat::kNoSocket) continue;
      while (Sys().Select(listeners_[i], false, 0) == 1) {
        plat::SocketHandle s = Sys().Accept(listeners_[i], 0);
        if (s == plat::kNoSocket) break;
        Link link;
        link.role = static_cast<Role>(i);
        link.socket = s;
        links_.push_back(std::move(link));
        ++accepted_[i];
        Write(std::string(RoleName(static_cast<Role>(i))) + ": client connected");
        busy = true;
      }
    }
    for (std::size_t i = 0; i < links_.size(); ++i) {
      Link& link = links_[i];
      if (link.socket == plat::kNoSocket || Sys().Select(link.socket, false, 0) != 1) continue;
      busy = true;
      Serve(links_[i]);
    }
    SendDueMoves();
    SendDueMapChanges();
    SmallWorldLegs();
    TownEvents();
    links_.erase(std::remove_if(links_.begin(), links_.end(),
                                [](const Link& l) { return l.socket == plat::kNoSocket; }),
                 links_.end());
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (busy || elapsed >= std::chrono::milliseconds(timeoutMs)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TestServer::SendDueMoves() {
  const std::uint32_t now = plat::TimeGetTime();
  for (Link& link : links_) {
    if (!link.movePending || link.socket == plat::kNoSocket || !plat::ClockReached(now, link.moveAt))
      continue;
    link.movePending = false;
    Bytes move = FixedPacket(0x0092);
    const std::string& map = settings_.mapText;
    std::copy_n(map.begin(), std::min<std::size_t>(map.size(), 15), move.begin() + 2);
    Put16(move, 18, kStartCellX);
    Put16(move, 20, kStartCellY);
    const std::uint8_t loopback[4] = {127, 0, 0, 1};
    std::copy_n(loopback, 4, move.begin() + 22);
    Put16(move, 26, ports_[static_cast<int>(Role::kMap)]);
    SendPacket(link, move, "to " + map + " at port " + std::to_string(ports_[static_cast<int>(Role::kMap)]));
  }
}

void TestServer::Serve(Link& link) {
  std::uint8_t chunk[4096];
  const int n = Sys().Recv(link.socket, chunk, sizeof chunk);
  if (n <= 0) {
    // A client that leaves in the middle of a packet: the part that came is named, never handled.
    Write(std::string(RoleName(link.role)) + ": client closed" +
          (link.in.empty()
               ? std::string()
               : " in the middle of a packet, " + std::to_string(link.in.size()) + " bytes dropped"));
    Close(link);
    return;
  }
  link.in.insert(link.in.end(), chunk, chunk + n);
  Bytes& raw = raw_[static_cast<int>(link.role)];
  raw.insert(raw.end(), chunk, chunk + n);
  while (link.socket != plat::kNoSocket && link.in.size() >= 2) {
    const int id = U16(link.in, 0);
    const auto info = PacketLengthMap().GetInfo(id);
    std::size_t length = static_cast<std::size_t>(info.second);
    if (info.first == CPacketLengthMap::kUnknown) {
      Write(std::string(RoleName(link.role)) + ": unknown packet " + Hex(id) + ", link closed");
      Close(link);
      return;
    }
    if (info.first == CPacketLengthMap::kVariable) {
      if (link.in.size() < 4) return;
      length = static_cast<std::size_t>(U16(link.in, 2));
      if (length < 4) {
        Write(std::string(RoleName(link.role)) + ": bad length of " + Hex(id) + ", link closed");
        Close(link);
        return;
      }
    }
    if (link.in.size() < length) return;
    const Bytes packet(link.in.begin(), link.in.begin() + static_cast<std::ptrdiff_t>(length));
    link.in.erase(link.in.begin(), link.in.begin() + static_cast<std::ptrdiff_t>(length));
    Handle(link, packet);
  }
}

void TestServer::Handle(Link& link, const Bytes& packet) {
  const int id = U16(packet, 0);
  received_.push_back(Received{link.role, id, packet});
  if (!capture_.Record(0, static_cast<int>(link.role), ServerTick(), packet))
    Write("capture: the file takes no more packets; the capture stops here");
  ++link.requests;
  Write(std::string(RoleName(link.role)) + ": got " + Hex(id) + " " + PacketName(id, kToServer) + " (" +
        std::to_string(packet.size()) + " bytes)");
  const bool silent = settings_.silentAt == StageOf(link.role);
  switch (silent ? Role(-1) : link.role) {
    case Role::kAccount:
      HandleAccount(link, id, packet);
      break;
    case Role::kCharacter:
      HandleCharacter(link, id, packet);
      break;
    case Role::kMap:
      HandleMap(link, id, packet);
      break;
    default:
      break;  // silent
  }
  if (link.socket != plat::kNoSocket && settings_.closeAfter == StageOf(link.role)) {
    Write(std::string(RoleName(link.role)) + ": closing the link as set");
    Close(link);
  }
}

void TestServer::SendTo(Link& link, const Bytes& bytes, const char* what) {
  if (link.socket == plat::kNoSocket) return;
  if (!capture_.Record(1, static_cast<int>(link.role), ServerTick(), bytes))
    Write("capture: the file takes no more packets; the capture stops here");
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const int n = Sys().Send(link.socket, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
    if (n <= 0) {
      Write(std::string(RoleName(link.role)) + ": send failed, link closed");
      Close(link);
      return;
    }
    sent += static_cast<std::size_t>(n);
  }
  Write(std::string(RoleName(link.role)) + ": sent " + what + " (" + std::to_string(bytes.size()) +
        " bytes)");
}

void TestServer::SendPacket(Link& link, const Bytes& bytes, const std::string& detail) {
  const int id = U16(bytes, 0);
  const std::string what = Hex(id) + " " + PacketName(id, kToClient) + (detail.empty() ? "" : ", " + detail);
  SendTo(link, bytes, what.c_str());
}

void TestServer::Close(Link& link) {
  if (link.socket != plat::kNoSocket) Sys().Close(link.socket);
  link.socket = plat::kNoSocket;
}

// ---- Account ----

Bytes TestServer::LoginAccept() const {
  const int count = std::max(settings_.serverCount, 0);
  Bytes b = VariablePacket(0x0AC9, 47 + 160 * static_cast<std::size_t>(count));
  Put32(b, 4, static_cast<std::uint32_t>(settings_.loginId1));
  Put32(b, 8, static_cast<std::uint32_t>(settings_.accountId));
  Put32(b, 12, static_cast<std::uint32_t>(settings_.loginId2));
  Put32(b, 16, 0x0100007F);
  PutText(b, 20, "2026-12-13 23:00:00");
  Put8(b, 46, static_cast<std::uint32_t>(settings_.sex));
  for (int i = 0; i < count; ++i) {
    const std::size_t at = 47 + 160 * static_cast<std::size_t>(i);
    Put8(b, at + 0, 127);
    Put8(b, at + 3, 1);
    Put16(b, at + 4, ports_[1]);
    const std::string name = i == 0 ? "Velmoria" : "Velmoria " + std::to_string(i + 1);
    PutText(b, at + 6, name.substr(0, 19));
    Put16(b, at + 26, static_cast<std::uint32_t>(12 + i));
  }
  return b;
}

void TestServer::HandleAccount(Link& link, int id, const Bytes& packet) {
  switch (id) {
    case 0x01DB: {
      Bytes b = VariablePacket(0x01DC, 4 + settings_.salt.size());
      std::copy(settings_.salt.begin(), settings_.salt.end(), b.begin() + 4);
      SendPacket(link, b);
      return;
    }
    case 0x0064:
    case 0x01DD:
    case 0x027C:
    case 0x02B0:
    case 0x0B01: {
      // The account name is logged; the password field (plain, digest or enciphered) never is.
      const std::size_t width = id == 0x0B01 ? 16 : 24;
      Write("account: login of \"" + LoggedText(FieldText(packet, 6, width)) + "\"");
      if (settings_.refuseCode >= 0) {
        Bytes b = FixedPacket(0x006A);
        Put8(b, 2, static_cast<std::uint32_t>(settings_.refuseCode));
        SendPacket(link, b, "code " + std::to_string(settings_.refuseCode));
        return;
      }
      SendPacket(link, LoginAccept(), std::to_string(std::max(settings_.serverCount, 0)) + " servers");
      return;
    }
    default:
      return;
  }
}

// ---- Character ----

Bytes TestServer::CharacterRecordBytes(int index) const {
  static const char* const kNames[] = {"Aria", "Borin"};
  Bytes b(145, 0);
  Put32(b, 0, static_cast<std::uint32_t>(150001 + index));
  Put32(b, 8, 500);                                         // zeny
  Put32(b, 16, 1);                                          // job level
  Put32(b, 42, 40);                                         // hp
  Put32(b, 46, 40);                                         // max hp
  Put16(b, 50, 11);                                         // sp
  Put16(b, 52, 11);                                         // max sp
  Put16(b, 54, 150);                                        // walk speed
  Put16(b, 58, static_cast<std::uint32_t>(1 + index % 5));  // hair style
  Put16(b, 62, 1);                                          // base level
  const std::string name = index < 2 ? kNames[index] : "Char" + std::to_string(index + 1);
  PutText(b, 78, name);
  for (int s = 0; s < 6; ++s) Put8(b, 102 + static_cast<std::size_t>(s), 5);
  Put8(b, 108, static_cast<std::uint32_t>(index));  // slot
  PutText(b, 112, settings_.mapText.substr(0, 15));
  Put8(b, 144, static_cast<std::uint32_t>(index % 2));  // sex
  return b;
}

void TestServer::HandleCharacter(Link& link, int id, const Bytes& packet) {
  switch (id) {
    case 0x0275: {
      if (!settings_.withholdRawId) {
        Bytes raw(4, 0);
        Put32(raw, 0, static_cast<std::uint32_t>(settings_.accountId));
        SendTo(link, raw, "raw account id");
      }
      if (settings_.slotCounts) {
        Bytes b = FixedPacket(0x082D);
        if (b.size() >= 9) {
          Put16(b, 2, static_cast<std::uint32_t>(b.size()));
          Put8(b, 4, 9);
          Put8(b, 7, 9);
          Put8(b, 8, 9);
        }
        SendPacket(link, b);
      }
      const int count = std::max(settings_.characterCount, 0);
      if (!settings_.pagedList) {
        // The client takes this form's map names as they come (the other forms it rewrites to the world
        // file's name): the world file's name, as the selection window looks it up for its display name.
        const std::string map = settings_.mapText.substr(0, 15);
        const std::string world = map.size() > 4 ? map.substr(0, map.size() - 3) + "rsw" : map;
        Bytes b = VariablePacket(0x0448, 4 + 145 * static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
          Bytes r = CharacterRecordBytes(i);
          std::fill(r.begin() + 112, r.begin() + 128, 0);
          PutText(r, 112, world);
          std::copy(r.begin(), r.end(), b.begin() + 4 + 145 * i);
        }
        SendPacket(link, b, std::to_string(count) + " characters");
        return;
      }
      // Pages of three; a full last page is followed by an empty one.
      for (int first = 0;; first += 3) {
        const int n = std::min(3, count - first);
        Bytes b = VariablePacket(0x099D, 4 + 145 * static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
          const Bytes r = CharacterRecordBytes(first + i);
          std::copy(r.begin(), r.end(), b.begin() + 4 + 145 * i);
        }
        SendPacket(link, b, std::to_string(n) + " characters");
        if (n < 3) break;
      }
      return;
    }
    case 0x0066: {
      const int slot = packet.size() > 2 ? packet[2] : 0;
      playerName_ = FieldText(CharacterRecordBytes(slot), 78, 24);
      playerCharId_ = static_cast<std::uint32_t>(150001 + slot);
      Bytes b = FixedPacket(0x0071);
      Put32(b, 2, static_cast<std::uint32_t>(150001 + slot));
      PutText(b, 6, settings_.mapText.substr(0, 15));
      Put8(b, 22, 127);
      Put8(b, 25, 1);
      Put16(b, 26, ports_[2]);
      SendPacket(link, b, "map \"" + settings_.mapText + "\"");
      return;
    }
    case 0x0A39: {
      // The new character bears the name asked for (logged: a name is no secret).
      const std::string name = FieldText(packet, 2, 24);
      Write("character: make \"" + LoggedText(name) + "\"");
      Bytes b = FixedPacket(0x006D);
      Bytes r = CharacterRecordBytes(std::max(settings_.characterCount, 0));
      if (!name.empty()) {
        std::fill(r.begin() + 78, r.begin() + 78 + 24, 0);
        PutText(r, 78, name);
      }
      std::copy(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(std::min(r.size(), b.size() - 2)),
                b.begin() + 2);
      SendPacket(link, b);
      return;
    }
    case 0x098F:
      SendPacket(link, FixedPacket(0x006F));
      return;
    default:
      return;  // 0x0187 and the rest: read and logged only
  }
}

// ---- Map ----

namespace {

Bytes CharacterValue(int type, std::int32_t value) {
  Bytes b = FixedPacket(0x00B0);
  Put16(b, 2, static_cast<std::uint32_t>(type));
  Put32(b, 4, static_cast<std::uint32_t>(value));
  return b;
}

// A skill used (0x011A) with its result set.
Bytes SkillUsed(int skill, int amount, std::uint32_t target, std::uint32_t source) {
  Bytes b = FixedPacket(0x011A);
  Put16(b, 2, static_cast<std::uint32_t>(skill));
  Put16(b, 4, static_cast<std::uint32_t>(amount));
  Put32(b, 6, target);
  Put32(b, 10, source);
  Put8(b, 14, 1);
  return b;
}

// The sample skills the map server lists after the map entry: a heal (28, aimed at a friend) and a
// ground skill (21), as one 0x010F of 37-byte records (id, target kind, level, SP cost, range, name,
// whether a point may be spent).
Bytes SampleSkillList() {
  struct Skill {
    int id, kind, level, sp, range;
    const char* name;
    int raise;
  };
  const Skill skills[] = {{28, 16, 10, 40, 9, "heal", 0}, {21, 2, 5, 36, 9, "ground storm", 1}};
  Bytes b = VariablePacket(0x010F, 4 + 37 * std::size(skills));
  std::size_t at = 4;
  for (const Skill& s : skills) {
    Put16(b, at, static_cast<std::uint32_t>(s.id));
    Put32(b, at + 2, static_cast<std::uint32_t>(s.kind));
    Put16(b, at + 6, static_cast<std::uint32_t>(s.level));
    Put16(b, at + 8, static_cast<std::uint32_t>(s.sp));
    Put16(b, at + 10, static_cast<std::uint32_t>(s.range));
    PutText(b, at + 12, s.name);
    Put8(b, at + 36, static_cast<std::uint32_t>(s.raise));
    at += 37;
  }
  return b;
}

}  // namespace

void TestServer::SendCharacterValues(Link& link) {
  // Maxima before the values they bound; weights in tenths.
  const std::pair<int, std::int32_t> values[] = {{6, kPlayerMaxHp}, {5, link.hp}, {8, 50},         {7, 40},
                                                 {25, 24000},       {24, 1200},   {11, kBaseLevel}};
  for (const auto& [type, value] : values)
    SendPacket(link, CharacterValue(type, value),
               "value " + std::to_string(type) + " " + std::to_string(value));
  Bytes block = FixedPacket(0x00BD);
  Put16(block, 2, static_cast<std::uint32_t>(statusPoints_));
  for (std::size_t i = 0; i < std::size(stats_); ++i) {
    Put8(block, 4 + 2 * static_cast<int>(i), stats_[i]);
    Put8(block, 5 + 2 * static_cast<int>(i), static_cast<std::uint8_t>(stats_[i] / 10 + 2));
  }
  SendPacket(link, block, "stat block");
  // The reach of a bare hand, in cells: the client walks up to a target until it is this close.
  Bytes range = FixedPacket(0x013A);
  Put16(range, 2, kPlayerAttackRange);
  SendPacket(link, range, "attack range " + std::to_string(kPlayerAttackRange));
}

void TestServer::HandleMap(Link& link, int id, const Bytes& packet) {
  const std::uint32_t now = plat::TimeGetTime();
  auto u32At = [&packet](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4 && at + i < packet.size(); ++i)
      v |= static_cast<std::uint32_t>(packet[at + i]) << (8 * i);
    return v;
  };
  if (id == 0x00BB) {
    // A raise of one of the six stats (13 to 18) by one point while the points cover its cost (a tenth
    // of the stat, plus 2); a raise also sends the points left and the stat's new cost.
    const int type = packet.size() >= 4 ? packet[2] | packet[3] << 8 : 0;
    Bytes b = FixedPacket(0x00BC);
    Put16(b, 2, static_cast<std::uint32_t>(type));
    const bool raised =
        type >= 13 && type <= 18 && stats_[type - 13] < 99 && statusPoints_ >= stats_[type - 13] / 10 + 2;
    if (raised) {
      statusPoints_ -= stats_[type - 13] / 10 + 2;
      Put8(b, 4, 1);
      Put8(b, 5, ++stats_[type - 13]);
    }
    SendPacket(link, b, "stat raise " + std::to_string(type));
    if (raised) {
      SendPacket(link, CharacterValue(9, statusPoints_), "status points " + std::to_string(statusPoints_));
      Bytes cost = FixedPacket(0x00BE);
      Put16(cost, 2, static_cast<std::uint32_t>(type - 13 + 32));
      Put8(cost, 4, static_cast<std::uint32_t>(stats_[type - 13] / 10 + 2));
      SendPacket(link, cost, "stat cost " + std::to_string(type));
    }
    return;
  }
  if (id == 0x0368) {
    const std::uint32_t actor = u32At(2);
    Bytes b = FixedPacket(0x0195);
    Put32(b, 2, actor);
    // The small world's people and its monster by their names, the player by the character's name in
    // the guild it leads (and in no party); any other id by its number.
    std::string name = "Actor " + std::to_string(actor), party = "Sample Party", guild = "Sample Guild",
                title = "Member";
    if (settings_.smallWorld) {
      for (const SmallWorldActor& a : {kTova, kMaren})
        if (a.id == actor) name = a.name;
      if (actor == kPondMonsterId) name = kPondMonsterName;
      if (actor == static_cast<std::uint32_t>(settings_.accountId)) {
        name = playerName_;
        party.clear();
        guild = "Lantern Keepers";
        title = "Keeper";
      }
    }
    PutText(b, 6, name);
    PutText(b, 30, party);
    PutText(b, 54, guild);
    PutText(b, 78, title);
    SendPacket(link, b, "name record " + std::to_string(actor));
    return;
  }
  if (id == 0x0369) {
    const std::uint32_t character = u32At(2);
    Bytes b = FixedPacket(0x0194);
    Put32(b, 2, character);
    PutText(b, 6, "Character " + std::to_string(character));
    SendPacket(link, b, "character name " + std::to_string(character));
    return;
  }
  if (id == 0x00B2) {
    // Type 0 after a death: back at the save point; type 1: back to the character selection, allowed.
    if (packet.size() >= 3 && packet[2] == 0 && link.playerDead) RestartAtSavePoint(link);
    if (packet.size() >= 3 && packet[2] == 1) {
      Bytes b = FixedPacket(0x00B3);
      Put8(b, 2, 1);
      SendPacket(link, b, "back to the character selection");
    }
    return;
  }
  if (id == 0x018A) {
    // Leaving the game: allowed at once.
    SendPacket(link, FixedPacket(0x018B), "leaving allowed");
    return;
  }
  if (id == 0x0360) {
    Bytes tick = FixedPacket(0x007F);
    Put32(tick, 2, ServerTick());
    SendPacket(link, tick);
    return;
  }
  if (HandleItemRequest(link, id, packet)) return;
  if (HandleTownRequest(link, id, packet)) return;
  if (id == 0x008C) {
    // A chat line ("name : text", up to its terminator or the packet's end): the speaker sees it back
    // as the own line; an empty line gets no answer.
    const std::string line = FieldText(packet, 4, packet.size() > 4 ? packet.size() - 4 : 0);
    if (line.empty()) return;
    Write(std::string(RoleName(link.role)) + ": 0x008C line \"" + LoggedText(line) + "\"");
    Bytes own = VariablePacket(0x008E, 4 + line.size() + 1);
    PutText(own, 4, line);
    SendPacket(link, own, "the player's chat line");
    if (settings_.smallWorld) TovaHears(link, line);
    return;
  }
  if (id == 0x0438 && packet.size() >= 10 && (packet[4] | packet[5] << 8) == kSampleHeal) {
    // The sample heal, on whomever it aims at, by the player.
    const auto player = static_cast<std::uint32_t>(settings_.accountId);
    SendPacket(link, SkillUsed(kSampleHeal, kPondHealAmount, u32At(6), player), "the player's heal");
    if (u32At(6) == player && !link.playerDead) {
      // On the player: its HP rise by the amount, up to its most.
      link.hp = std::min(link.hp + kPondHealAmount, kPlayerMaxHp);
      SendPacket(link, CharacterValue(5, link.hp), "HP " + std::to_string(link.hp));
    }
    return;
  }
  if (HandlePartyRequest(link, id, packet)) return;
  if (HandleMailRequest(link, id, packet)) return;
  if (HandleGuildRequest(link, id, packet)) return;
  if (HandleChatRoomRequest(link, id, packet)) return;
  if (id == 0x035F && settings_.smallWorld) {
    SmallWorldWalk(link, packet);
    return;
  }
  if (id == 0x007D) {
    Bytes type = FixedPacket(0x01D6);
    Put16(type, 2, 0);
    SendPacket(link, type, "map type 0");
    SendCharacterValues(link);
    SendPacket(link, SampleSkillList(), "2 skills");
    SendSampleItems(link);
    if (settings_.moveAfterSeconds >= 0) {
      link.movePending = true;
      link.moveAt = now + static_cast<std::uint32_t>(settings_.moveAfterSeconds) * 1000u;
    }
    if (settings_.changeMapAfterSeconds >= 0) {
      link.mapChangePending = true;
      link.mapChangeAt = now + static_cast<std::uint32_t>(settings_.changeMapAfterSeconds) * 1000u;
    }
    if (settings_.smallWorld) SmallWorldEnter(link);
    if (settings_.probes) {
      link.probesPending = true;
      link.probesAt = now + kProbesAfterMs;
    }
    return;
  }
  if (id != 0x0436) return;
  // The accept carries the world's own tick, the one its moves and clock answers (0x007F) count in:
  // the client plans the moves it is sent by it.
  Bytes b = FixedPacket(0x0073);
  Put32(b, 2, ServerTick());
  Put8(b, 6, settings_.packedPosition[0]);
  Put8(b, 7, settings_.packedPosition[1]);
  Put8(b, 8, settings_.packedPosition[2]);
  Put8(b, 9, 5);
  Put8(b, 10, 5);
  SendPacket(link, b);
}

// ---- The sample items ----

void TestServer::SendSampleItems(Link& link) {
  // The normal list: one record of 24 bytes (identified).
  Bytes normal = VariablePacket(0x0991, 4 + 24);
  Put16(normal, 4, kSamplePotionIndex);
  Put16(normal, 6, kSamplePotionId);
  Put8(normal, 8, 0);  // type: a healing item
  Put16(normal, 9, static_cast<std::uint32_t>(link.potions));
  Put8(normal, 27, 1);
  SendPacket(link, normal, "the potions x" + std::to_string(link.potions));
  // The equipment list: the knife, worn where it can be worn (31 bytes, identified).
  Bytes equipment = VariablePacket(0x0992, 4 + 31);
  Put16(equipment, 4, kSampleKnifeIndex);
  Put16(equipment, 6, kSampleKnifeId);
  Put8(equipment, 8, 4);  // type: a weapon
  Put32(equipment, 9, kSampleKnifeLocation);
  Put32(equipment, 13, kSampleKnifeLocation);
  Put8(equipment, 34, 1);
  SendPacket(link, equipment, "the knife worn");
  // A map entry shows a new ground: what lay on the old one is gone.
  link.groundPotions.clear();
  DropGroundPotion(link, link.nextGroundId++, kStartCellX + 1, kStartCellY, 1);
}

void TestServer::DropGroundPotion(Link& link, std::uint32_t objectId, int x, int y, int count) {
  Bytes drop = FixedPacket(0x009E);
  Put32(drop, 2, objectId);
  Put16(drop, 6, kSamplePotionId);
  Put8(drop, 8, 1);
  Put16(drop, 9, static_cast<std::uint32_t>(x));
  Put16(drop, 11, static_cast<std::uint32_t>(y));
  Put8(drop, 13, 8);  // the cell's centre
  Put8(drop, 14, 8);
  Put16(drop, 15, static_cast<std::uint32_t>(count));
  link.groundPotions.push_back({objectId, count});
  SendPacket(link, drop, "a potion falls at " + std::to_string(x) + ", " + std::to_string(y));
}

bool TestServer::HandleItemRequest(Link& link, int id, const Bytes& packet) {
  auto u16At = [&packet](std::size_t at) -> int {
    return at + 1 < packet.size() ? packet[at] | packet[at + 1] << 8 : 0;
  };
  if (id == 0x00A7) {
    // A use of the potions: one fewer, answered with the count left (a use of anything else fails).
    const int index = u16At(2);
    const bool used = index == kSamplePotionIndex && link.potions > 0;
    if (used) --link.potions;
    Bytes b = FixedPacket(0x01C8);
    Put16(b, 2, static_cast<std::uint32_t>(index));
    Put16(b, 4, used ? kSamplePotionId : 0);
    Put32(b, 6, static_cast<std::uint32_t>(settings_.accountId));
    Put16(b, 10, static_cast<std::uint32_t>(used ? link.potions : 0));
    Put8(b, 12, used ? 1 : 0);
    SendPacket(link, b, used ? "a potion used, " + std::to_string(link.potions) + " left" : "nothing used");
    if (used) {
      link.hp = std::min(link.hp + kPotionHeal, kPlayerMaxHp);
      Bytes hp = FixedPacket(0x00B0);
      Put16(hp, 2, 5);
      Put32(hp, 4, static_cast<std::uint32_t>(link.hp));
      SendPacket(link, hp, "HP " + std::to_string(link.hp));
    }
    return true;
  }
  if (id == 0x0362) {
    // The pick-up of potions on the ground: all of the object join the held potions and it leaves the
    // ground.
    const std::uint32_t objectId = static_cast<std::uint32_t>(u16At(2)) | static_cast<std::uint32_t>(u16At(4))
                                                                              << 16;
    const auto lying = std::find_if(link.groundPotions.begin(), link.groundPotions.end(),
                                    [objectId](const Link::GroundPotion& g) { return g.id == objectId; });
    if (lying == link.groundPotions.end()) return true;
    const int count = lying->count;
    link.groundPotions.erase(lying);
    link.potions += count;
    Bytes got = FixedPacket(0x00A0);
    Put16(got, 2, kSamplePotionIndex);
    Put16(got, 4, static_cast<std::uint32_t>(count));
    Put16(got, 6, kSamplePotionId);
    Put8(got, 8, 1);
    SendPacket(link, got, std::to_string(count) + (count == 1 ? " potion" : " potions") + " picked up");
    Bytes gone = FixedPacket(0x00A1);
    Put32(gone, 2, objectId);
    SendPacket(link, gone, "the potion leaves the ground");
    return true;
  }
  if (id == 0x0363) {
    // A drop of potions: they leave the inventory and lie on the player's cell.
    const int index = u16At(2);
    const int count = std::min(u16At(4), index == kSamplePotionIndex ? link.potions : 0);
    if (count <= 0) return true;
    link.potions -= count;
    Bytes removed = FixedPacket(0x00AF);
    Put16(removed, 2, static_cast<std::uint32_t>(index));
    Put16(removed, 4, static_cast<std::uint32_t>(count));
    SendPacket(link, removed, std::to_string(count) + " potions dropped");
    DropGroundPotion(link, link.nextGroundId++, link.playerX, link.playerY, count);
    return true;
  }
  return false;
}

// ---- The small world ----

namespace {

int LegCells(int leg) {
  const int* from = kPondLoop[leg % 4];
  const int* to = kPondLoop[(leg + 1) % 4];
  return std::max(std::abs(to[0] - from[0]), std::abs(to[1] - from[1]));
}

}  // namespace

std::uint32_t TestServer::ServerTick() const {
  return plat::TimeGetTime() - started_;
}

void TestServer::SmallWorldEnter(Link& link) {
  for (const SmallWorldActor& a : {kTova, kMaren}) {
    const std::string name = a.name;
    Bytes b = VariablePacket(0x09DD, 78 + name.size());
    Put8(b, 4, static_cast<std::uint32_t>(a.type));
    Put32(b, 5, a.id);
    Put16(b, 13, 150);
    Put16(b, 23, static_cast<std::uint32_t>(a.job));
    Put16(b, 25, static_cast<std::uint32_t>(a.hair));
    Put8(b, 58, static_cast<std::uint32_t>(a.sex));
    Put8(b, 59, static_cast<std::uint32_t>(a.x >> 2));
    Put8(b, 60, static_cast<std::uint32_t>((a.x & 3) << 6 | a.y >> 4));
    Put8(b, 61, static_cast<std::uint32_t>((a.y & 0x0F) << 4 | a.direction));
    Put16(b, 65, 10);  // level
    PutText(b, 78, name);
    SendPacket(link, b, name + " standing at " + std::to_string(a.x) + ", " + std::to_string(a.y));
  }
  PondMonsterWalksIn(link);
  // A server announcement in red, then Tova says hello over her head.
  const std::string announcement = "toolFF0000Welcome to the pond";
  Bytes broadcast = VariablePacket(0x009A, 4 + announcement.size());
  PutText(broadcast, 4, announcement);
  SendPacket(link, broadcast, "an announcement");
  const std::string line = std::string(kTova.name) + " : Hello, traveller!";
  Bytes chat = VariablePacket(0x008D, 8 + line.size());
  Put32(chat, 4, kTova.id);
  PutText(chat, 8, line);
  SendPacket(link, chat, "Tova says hello");
  const std::uint32_t now = plat::TimeGetTime();
  link.nextHealAt = now + static_cast<std::uint32_t>(settings_.pondHealMs);
  link.greets = true;
  link.nextGreetingAt = now + kTovaFirstGreetingMs;
  link.nextMarenLineAt = now + kMarenLineEveryMs;
}

int DirectionToward(int fromX, int fromY, int toX, int toY) {
  const int dx = (toX > fromX) - (toX < fromX), dy = (toY > fromY) - (toY < fromY);
  // By (dx + 1) * 3 + (dy + 1): the eight neighbours; the same cell keeps direction 0.
  static constexpr int kByStep[9] = {3, 2, 1, 4, 0, 0, 5, 6, 7};
  return kByStep[(dx + 1) * 3 + (dy + 1)];
}

void TestServer::TovaGreets(Link& link) {
  Bytes turn = FixedPacket(0x009C);
  Put32(turn, 2, kTova.id);
  const int direction = DirectionToward(kTova.x, kTova.y, link.playerX, link.playerY);
  Put8(turn, 8, static_cast<std::uint32_t>(direction));
  SendPacket(link, turn, "Tova turns to " + std::to_string(direction));
  const std::string text = kTovaGreeting;
  Bytes talk = VariablePacket(0x08B3, 8 + text.size() + 1);
  Put32(talk, 4, kTova.id);
  PutText(talk, 8, text);
  SendPacket(link, talk, "Tova greets the player");
  link.nextGreetingAt = plat::TimeGetTime() + kTovaGreetingEveryMs;
}

void TestServer::SmallWorldLegs() {
  MarenReports();
  const std::uint32_t now = plat::TimeGetTime();
  for (Link& link : links_)
    if (link.greets && link.socket != plat::kNoSocket && plat::ClockReached(now, link.nextGreetingAt))
      TovaGreets(link);
  for (Link& link : links_) {
    if (link.pondLeg >= 0 && link.socket != plat::kNoSocket && plat::ClockReached(now, link.nextHealAt)) {
      SendPacket(link, SkillUsed(kSampleHeal, kPondHealAmount, kPondMonsterId, kPondMonsterId),
                 "the monster heals itself");
      link.nextHealAt = now + static_cast<std::uint32_t>(settings_.pondHealMs);
    }
    if (link.pondLeg >= 0 && link.socket != plat::kNoSocket && link.monsterHeld) {
      if (!plat::ClockReached(now, link.heldUntil)) continue;
      // No longer fought: on from where it stands to its leg's corner.
      link.monsterHeld = false;
      const int* to = kPondLoop[(link.pondLeg + 1) % 4];
      Bytes move = FixedPacket(0x0086);
      Put32(move, 2, kPondMonsterId);
      PutPackedMove(move, 6, link.legFromX, link.legFromY, to[0], to[1]);
      Put32(move, 12, ServerTick());
      SendPacket(link, move, "the monster walks on");
      link.legAt = now;
      const int cells = std::max(std::abs(to[0] - link.legFromX), std::abs(to[1] - link.legFromY));
      link.nextLegAt = now + static_cast<std::uint32_t>(cells * kPondMonsterSpeed + 400);
      continue;
    }
    if (link.pondLeg < 0 || link.socket == plat::kNoSocket || !plat::ClockReached(now, link.nextLegAt))
      continue;
    // A monster stands while it casts: a leg that would still run when the cast before the next heal
    // begins waits on its corner until that heal is done.
    const std::uint32_t legMs =
        static_cast<std::uint32_t>(LegCells(link.pondLeg + 1) * kPondMonsterSpeed + 400);
    if (plat::ClockReached(now + legMs, link.nextHealAt - kPondCastMs)) continue;
    link.pondLeg = (link.pondLeg + 1) % 4;
    const int* from = kPondLoop[link.pondLeg];
    const int* to = kPondLoop[(link.pondLeg + 1) % 4];
    Bytes move = FixedPacket(0x0086);
    Put32(move, 2, kPondMonsterId);
    PutPackedMove(move, 6, from[0], from[1], to[0], to[1]);
    Put32(move, 12, ServerTick());
    SendPacket(link, move, "the monster's leg " + std::to_string(link.pondLeg));
    link.legAt = now;
    link.legFromX = from[0];
    link.legFromY = from[1];
    link.nextLegAt = now + static_cast<std::uint32_t>(LegCells(link.pondLeg) * kPondMonsterSpeed + 400);
  }
}

void TestServer::SmallWorldWalk(Link& link, const Bytes& packet) {
  if (packet.size() < 5) return;
  // The request's packed cell: x and y of 10 bits.
  const int x = packet[2] << 2 | packet[3] >> 6;
  const int y = (packet[3] & 0x3F) << 4 | packet[4] >> 4;
  Bytes ack = FixedPacket(0x0087);
  Put32(ack, 2, ServerTick());
  PutPackedMove(ack, 6, link.playerX, link.playerY, x, y);
  SendPacket(link, ack, "walk to " + std::to_string(x) + ", " + std::to_string(y));
  link.playerX = x;
  link.playerY = y;
}

namespace {

// ---- Tova's quest ----

// The quest's one hunt record (30 bytes): the monster's job, the count and its name.
void PutTovaQuestHunt(Bytes& b, std::size_t at, int count) {
  Put32(b, at, kPondMonsterJob);
  Put16(b, at + 4, static_cast<std::uint32_t>(count));
  PutText(b, at + 6, kPondMonsterName);
}

}  // namespace

void TestServer::PondMonsterWalksIn(Link& link) {
  // The monster enters walking its first leg (a type byte of 5: a monster).
  const std::string monsterName = kPondMonsterName;
  Bytes walk = VariablePacket(0x09DB, 84 + monsterName.size());
  Put8(walk, 4, 5);
  Put32(walk, 5, kPondMonsterId);
  Put16(walk, 13, kPondMonsterSpeed);
  Put16(walk, 23, kPondMonsterJob);
  Put32(walk, 33, ServerTick());
  PutPackedMove(walk, 63, kPondLoop[0][0], kPondLoop[0][1], kPondLoop[1][0], kPondLoop[1][1]);
  Put16(walk, 71, 5);  // level
  PutText(walk, 84, monsterName);
  SendPacket(link, walk, "a monster walking round the pond");
  link.monsterDead = false;
  link.monsterHits = 0;  // a monster met anew, unhurt
  link.strikePending = false;
  link.pondLeg = 0;
  link.monsterHeld = false;
  link.legFromX = kPondLoop[0][0];
  link.legFromY = kPondLoop[0][1];
  link.legAt = plat::TimeGetTime();
  link.nextLegAt = link.legAt + static_cast<std::uint32_t>(LegCells(0) * kPondMonsterSpeed + 400);
}

void TestServer::PondMonsterCell(const Link& link, int& x, int& y) const {
  x = link.legFromX;
  y = link.legFromY;
  if (link.monsterHeld) return;
  const int* to = kPondLoop[(link.pondLeg < 0 ? 3 : link.pondLeg + 1) % 4];
  const int cells = std::max(std::abs(to[0] - x), std::abs(to[1] - y));
  const int step = static_cast<int>(std::min<std::uint32_t>(
      (plat::TimeGetTime() - link.legAt) / kPondMonsterSpeed, static_cast<std::uint32_t>(cells)));
  x += to[0] > x ? step : to[0] < x ? -step : 0;
  y += to[1] > y ? step : to[1] < y ? -step : 0;
}

void TestServer::HoldPondMonster(Link& link) {
  link.heldUntil = plat::TimeGetTime() + kMonsterHeldMs;
  if (link.monsterHeld) return;
  PondMonsterCell(link, link.legFromX, link.legFromY);
  link.monsterHeld = true;
  Bytes stop = FixedPacket(0x0088);
  Put32(stop, 2, kPondMonsterId);
  Put16(stop, 6, static_cast<std::uint32_t>(link.legFromX));
  Put16(stop, 8, static_cast<std::uint32_t>(link.legFromY));
  SendPacket(link, stop,
             "the monster stops at " + std::to_string(link.legFromX) + ", " + std::to_string(link.legFromY));
}

void TestServer::TovaTalks(Link& link, bool inChat) {
  // In the chat she answers with the state of her quest; the dialog's own lines are the town's
  // (TestServerTown.cpp). Either way the first talk gives the quest.
  if (inChat) {
    const std::string text = link.questGiven
                                 ? "Hunt the Poring by the pond: " + std::to_string(link.questKills) +
                                       " of " + std::to_string(kTovaQuestHunts) + " so far."
                                 : "The Poring by the pond eats my flowers. Hunt it three times for me!";
    const std::string line = std::string(kTova.name) + " : " + text;
    Bytes chat = VariablePacket(0x008D, 8 + line.size());
    Put32(chat, 4, kTova.id);
    PutText(chat, 8, line);
    SendPacket(link, chat, "Tova answers");
  }
  GiveTovaQuest(link);
}

void TestServer::GiveTovaQuest(Link& link) {
  if (link.questGiven) return;
  link.questGiven = true;
  Bytes quest = FixedPacket(0x02B3);
  Put32(quest, 2, static_cast<std::uint32_t>(kTovaQuestId));
  Put8(quest, 6, 1);
  Put16(quest, 15, 1);
  PutTovaQuestHunt(quest, 17, 0);
  SendPacket(link, quest, "Tova's quest");
}

void TestServer::CountTovaQuestKill(Link& link) {
  if (!link.questGiven || link.questKills >= kTovaQuestHunts) return;
  ++link.questKills;
  Bytes count = VariablePacket(0x02B5, 6 + 12);
  Put32(count, 6, static_cast<std::uint32_t>(kTovaQuestId));
  Put32(count, 10, kPondMonsterJob);
  Put16(count, 14, kTovaQuestHunts);
  Put16(count, 16, static_cast<std::uint32_t>(link.questKills));
  SendPacket(link, count,
             "kill " + std::to_string(link.questKills) + " of " + std::to_string(kTovaQuestHunts));
}

void TestServer::TovaHears(Link& link, const std::string& line) {
  // "name : text": a text that starts with Tova's name speaks to her.
  const std::size_t colon = line.find(" : ");
  const std::string text = colon == std::string::npos ? line : line.substr(colon + 3);
  const std::string name = kTova.name;
  if (text.size() < name.size()) return;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(name[i])))
      return;
  TovaTalks(link, true);
}

}  // namespace testserver

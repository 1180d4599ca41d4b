// The town of the small world: Maren's lines and whispers, the player's refusals of whispers, Tova's
// dialog and shop, the fight with the monster by the pond and the probes. The client's bytes are read only
// within their packet; counts and sums from them are clamped.
#include <algorithm>
#include <cstdint>
#include <string>

#include "test-server/ServerPackets.h"
#include "test-server/TestServer.h"

namespace testserver {
namespace {

const char* const kMarenLines[] = {"Maren : The pond is lovely today.", "Maren : Has anyone seen my cat?",
                                   "Maren : Tova sells the best potions in town."};

Bytes TownChat(std::uint32_t actor, const std::string& line) {
  Bytes chat = VariablePacket(0x008D, 8 + line.size() + 1);
  Put32(chat, 4, actor);
  PutText(chat, 8, line);
  return chat;
}

Bytes TownNpcPacket(int id, std::uint32_t npc) {
  Bytes b = FixedPacket(id);
  Put32(b, 2, npc);
  return b;
}

Bytes TownNpcText(int id, std::uint32_t npc, const std::string& text) {
  Bytes b = VariablePacket(id, 8 + text.size() + 1);
  Put32(b, 4, npc);
  PutText(b, 8, text);
  return b;
}

Bytes TownValue(int id, int type, std::int64_t value) {
  Bytes b = FixedPacket(id);
  Put16(b, 2, static_cast<std::uint32_t>(type));
  Put32(b, 4, static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)));
  return b;
}

constexpr int kTownValueZeny = 20;
constexpr int kTownKnifeNewIndex = 4;

}  // namespace

bool TestServer::HandleTownRequest(Link& link, int id, const Bytes& packet) {
  const std::uint32_t now = plat::TimeGetTime();
  switch (id) {
    case 0x008C: {
      // A line naming Maren gets her answer a moment later (the echo still follows).
      const std::string line = FieldText(packet, 4, packet.size() > 4 ? packet.size() - 4 : 0);
      if (line.find(kMaren.name) != std::string::npos && settings_.smallWorld) {
        const std::size_t colon = line.find(" : ");
        link.marenAnswers = true;
        link.marenAnswerAt = now + kMarenAnswerAfterMs;
        link.marenAnswerTo = colon == std::string::npos ? "traveller" : line.substr(0, colon);
      }
      return false;
    }
    case 0x0096: {
      const std::string recipient = FieldText(packet, 4, 24);
      const bool maren = recipient == kMaren.name;
      Bytes result = FixedPacket(0x09DF);
      Put8(result, 2, maren ? 0 : 1);
      Put32(result, 3, maren ? kMarenCharacterId : 0);  // the recipient's character
      SendPacket(link, result,
                 maren ? "the whisper reached Maren" : "no one named \"" + LoggedText(recipient) + "\"");
      if (maren) {
        const std::string text = "I'm by the pond, come and say hello!";
        Bytes whisper = VariablePacket(0x0097, 32 + text.size() + 1);
        PutText(whisper, 4, kMaren.name);
        PutText(whisper, 32, text);
        SendPacket(link, whisper, "Maren whispers back");
      }
      return true;
    }
    case 0x00CF: {
      // Refusing (0) or allowing (1) one name's whispers: done at once (result 0).
      const std::string name = FieldText(packet, 2, 24);
      const int allow = packet.size() > 26 && packet[26] != 0 ? 1 : 0;
      auto& names = link.refusedWhispers;
      names.erase(std::remove(names.begin(), names.end(), name), names.end());
      // The list goes out in one packet (0x00D4) whose length is 16 bits: a refusal past what it holds
      // fails (result 1).
      const bool full = !allow && names.size() >= kMaxRefusedWhispers;
      if (!allow && !name.empty() && !full) names.push_back(name);
      Bytes answer = FixedPacket(0x00D1);
      Put8(answer, 2, static_cast<std::uint32_t>(allow));
      Put8(answer, 3, full ? 1 : 0);
      SendPacket(
          link, answer,
          full ? "no more refused names: \"" + LoggedText(name) + "\""
               : (allow ? "whispers allowed from \"" : "whispers refused from \"") + LoggedText(name) + "\"");
      return true;
    }
    case 0x00D0: {
      // Refusing or allowing everyone's whispers; allowing them clears the list of names.
      const int allow = packet.size() > 2 && packet[2] != 0 ? 1 : 0;
      if (allow) link.refusedWhispers.clear();
      Bytes answer = FixedPacket(0x00D2);
      Put8(answer, 2, static_cast<std::uint32_t>(allow));
      SendPacket(link, answer, allow ? "everyone's whispers allowed" : "everyone's whispers refused");
      return true;
    }
    case 0x00D3: {
      // The names refused, 24 bytes each.
      Bytes list = VariablePacket(0x00D4, 4 + 24 * link.refusedWhispers.size());
      for (std::size_t i = 0; i < link.refusedWhispers.size(); ++i)
        PutText(list, 4 + 24 * i, link.refusedWhispers[i].substr(0, 23));
      SendPacket(link, list, "the names whose whispers are refused");
      return true;
    }
    case 0x0090:
      if (U32(packet, 2) != kTova.id) return true;
      SendPacket(link, TownNpcText(0x00B4, kTova.id, kTovaWelcome), "Tova speaks");
      SendPacket(link, TownNpcPacket(0x00B5, kTova.id), "Tova waits for next");
      GiveTovaQuest(link);
      return true;
    case 0x00B9:
      if (U32(packet, 2) != kTova.id) return true;
      SendPacket(link, TownNpcText(0x00B7, kTova.id, kTovaMenu), "Tova's menu");
      return true;
    case 0x00B8: {
      if (U32(packet, 2) != kTova.id) return true;
      const int choice = packet.size() > 6 ? packet[6] : 0;
      SendPacket(link, TownNpcPacket(0x00B6, kTova.id), "Tova's dialog ends");
      if (choice == 1 || choice == 2) SendPacket(link, TownNpcPacket(0x00C4, kTova.id), "Tova's shop");
      return true;
    }
    case 0x00C5:
      if (U32(packet, 2) != kTova.id) return true;
      SendTownShopList(link, packet.size() > 6 && packet[6] == 1);
      return true;
    case 0x00C8:
      BuyFromTova(link, packet);
      return true;
    case 0x00C9:
      SellToTova(link, packet);
      return true;
    case 0x0437: {
      if (U32(packet, 2) != kPondMonsterId || link.monsterDead || link.pondLeg < 0 || link.playerDead)
        return true;
      // Action 7 attacks until it falls; any other a single blow.
      link.attacking = packet.size() > 6 && packet[6] == 7;
      MonsterHit(link);
      if (link.attacking) link.nextHitAt = now + kMonsterHitEveryMs;
      return true;
    }
    case 0x0884:
    case 0x0A2A:
      return true;  // the probes' answers: logged when received
    default:
      return false;
  }
}

void TestServer::SendTownShopList(Link& link, bool sell) {
  if (sell) {
    // What Tova pays for the player's items: the potions only.
    Bytes list = VariablePacket(0x00C7, 4 + (link.potions > 0 ? 10 : 0));
    if (link.potions > 0) {
      Put16(list, 4, kSamplePotionIndex);
      Put32(list, 6, kPotionSellPrice);
      Put32(list, 10, kPotionSellPrice);
    }
    SendPacket(link, list, "what Tova buys");
    return;
  }
  Bytes list = VariablePacket(0x00C6, 4 + 2 * 11);
  const struct {
    int price, type, item;
  } wares[] = {{kPotionPrice, 0, kSamplePotionId}, {kKnifePrice, 4, kSampleKnifeId}};
  std::size_t at = 4;
  for (const auto& w : wares) {
    Put32(list, at, static_cast<std::uint32_t>(w.price));
    Put32(list, at + 4, static_cast<std::uint32_t>(w.price));
    Put8(list, at + 8, static_cast<std::uint32_t>(w.type));
    Put16(list, at + 9, static_cast<std::uint32_t>(w.item));
    at += 11;
  }
  SendPacket(link, list, "what Tova sells");
}

void TestServer::BuyFromTova(Link& link, const Bytes& packet) {
  // Entries of u16 count and u16 item id, whole ones within the packet only.
  std::int64_t cost = 0, potions = 0, knives = 0;
  bool known = true;
  for (std::size_t at = 4; at + 4 <= packet.size(); at += 4) {
    const int count = U16(packet, at), item = U16(packet, at + 2);
    if (item == kSamplePotionId) {
      potions += count;
      cost += static_cast<std::int64_t>(count) * kPotionPrice;
    } else if (item == kSampleKnifeId) {
      knives += count;
      cost += static_cast<std::int64_t>(count) * kKnifePrice;
    } else {
      known = false;
    }
  }
  Bytes result = FixedPacket(0x00CA);
  const bool ok = known && cost > 0 && cost <= link.zeny && link.potions + potions <= 30000 && knives <= 1;
  Put8(result, 2, ok ? 0 : (cost > link.zeny ? 1 : 3));
  SendPacket(link, result, ok ? "bought for " + std::to_string(cost) : "nothing bought");
  if (!ok) return;
  link.zeny -= cost;
  if (potions > 0) {
    link.potions += static_cast<int>(potions);
    Bytes got = FixedPacket(0x00A0);
    Put16(got, 2, kSamplePotionIndex);
    Put16(got, 4, static_cast<std::uint32_t>(potions));
    Put16(got, 6, kSamplePotionId);
    Put8(got, 8, 1);
    SendPacket(link, got, std::to_string(potions) + " potions bought");
  }
  if (knives > 0) {
    Bytes got = FixedPacket(0x00A0);
    Put16(got, 2, kTownKnifeNewIndex);
    Put16(got, 4, 1);
    Put16(got, 6, kSampleKnifeId);
    Put8(got, 8, 1);
    Put16(got, 19, kSampleKnifeLocation);
    Put8(got, 21, 4);
    SendPacket(link, got, "a knife bought");
  }
  SendPacket(link, TownValue(0x00B1, kTownValueZeny, link.zeny), "zeny " + std::to_string(link.zeny));
}

void TestServer::SellToTova(Link& link, const Bytes& packet) {
  // Entries of u16 index and u16 count: only the potions are bought, never more than are held.
  int sold = 0;
  for (std::size_t at = 4; at + 4 <= packet.size(); at += 4)
    if (U16(packet, at) == kSamplePotionIndex) sold = std::min(link.potions, sold + U16(packet, at + 2));
  Bytes result = FixedPacket(0x00CB);
  Put8(result, 2, sold > 0 ? 0 : 1);
  SendPacket(link, result, sold > 0 ? std::to_string(sold) + " potions sold" : "nothing sold");
  if (sold <= 0) return;
  link.potions -= sold;
  link.zeny += static_cast<std::int64_t>(sold) * kPotionSellPrice;
  Bytes removed = FixedPacket(0x00AF);
  Put16(removed, 2, kSamplePotionIndex);
  Put16(removed, 4, static_cast<std::uint32_t>(sold));
  SendPacket(link, removed, std::to_string(sold) + " potions leave");
  SendPacket(link, TownValue(0x00B1, kTownValueZeny, link.zeny), "zeny " + std::to_string(link.zeny));
}

void TestServer::MonsterHit(Link& link) {
  HoldPondMonster(link);
  Bytes hit = FixedPacket(0x08C8);
  Put32(hit, 2, static_cast<std::uint32_t>(settings_.accountId));
  Put32(hit, 6, kPondMonsterId);
  Put32(hit, 10, ServerTick());
  Put32(hit, 14, 400);  // attack delay
  Put32(hit, 18, 300);  // damage delay
  Put32(hit, 22, kMonsterHitDamage);
  Put16(hit, 27, 1);
  ++link.monsterHits;
  SendPacket(link, hit, "hit " + std::to_string(link.monsterHits) + " on the monster");
  if (link.monsterHits < kMonsterHitsToFall) {
    if (settings_.monsterStrikes > 0) {
      link.strikePending = true;
      link.strikeAt = plat::TimeGetTime() + kMonsterStrikeAfterMs;
    }
    return;
  }
  link.strikePending = false;
  Bytes vanish = FixedPacket(0x0080);
  Put32(vanish, 2, kPondMonsterId);
  Put8(vanish, 6, 1);  // dead
  SendPacket(link, vanish, "the monster falls");
  int x = 0, y = 0;
  PondMonsterCell(link, x, y);
  link.monsterDead = true;
  link.attacking = false;
  link.pondLeg = -1;  // no legs, no heals while it is away
  link.monsterHeld = false;
  link.respawnAt = plat::TimeGetTime() + static_cast<std::uint32_t>(settings_.pondRespawnMs);
  CountTovaQuestKill(link);
  // What it leaves where it fell.
  DropGroundPotion(link, link.nextGroundId++, x, y, kMonsterDropCount);
}

void TestServer::MonsterStrikes(Link& link) {
  link.strikePending = false;
  if (link.monsterDead || link.playerDead) return;
  const auto player = static_cast<std::uint32_t>(settings_.accountId);
  Bytes blow = FixedPacket(0x08C8);
  Put32(blow, 2, kPondMonsterId);
  Put32(blow, 6, player);
  Put32(blow, 10, ServerTick());
  Put32(blow, 14, 400);  // attack delay
  Put32(blow, 18, 300);  // damage delay
  Put32(blow, 22, static_cast<std::uint32_t>(settings_.monsterStrikes));
  Put16(blow, 27, 1);
  SendPacket(link, blow, "the monster strikes back");
  link.hp = std::max(link.hp - settings_.monsterStrikes, 0);
  SendPacket(link, TownValue(0x00B0, 5, link.hp), "HP " + std::to_string(link.hp));
  if (link.hp > 0) return;
  Bytes dead = FixedPacket(0x0080);
  Put32(dead, 2, player);
  Put8(dead, 6, 1);  // dead
  SendPacket(link, dead, "the player falls");
  link.playerDead = true;
  link.attacking = false;
}

void TestServer::RestartAtSavePoint(Link& link) {
  link.playerDead = false;
  link.hp = kPlayerMaxHp;
  link.playerX = kStartCellX;
  link.playerY = kStartCellY;
  // The save point is the start cell of this map: the map change, then the values after its load.
  Bytes change = FixedPacket(0x0091);
  const std::string& map = settings_.mapText;
  std::copy_n(map.begin(), std::min<std::size_t>(map.size(), 15), change.begin() + 2);
  Put16(change, 18, kStartCellX);
  Put16(change, 20, kStartCellY);
  SendPacket(link, change, "back at the save point, " + map);
}

void TestServer::TownEvents() {
  const std::uint32_t now = plat::TimeGetTime();
  for (Link& link : links_) {
    if (link.socket == plat::kNoSocket) continue;
    if (link.probesPending && plat::ClockReached(now, link.probesAt)) {
      link.probesPending = false;
      SendPacket(link, FixedPacket(0x085A), "echo probe");
      Bytes ping = FixedPacket(0x0A29);
      Put32(ping, 2, kPingProbeValue);
      SendPacket(link, ping, "ping probe");
      SendPacket(link, FixedPacket(0x0074), "refusal probe");
    }
    if (!link.greets) continue;
    CombatEvents(link);  // statuses and casts (TestServerCombat.cpp)
    if (plat::ClockReached(now, link.nextMarenLineAt)) {
      const char* line = kMarenLines[link.marenLine % std::size(kMarenLines)];
      link.marenLine = (link.marenLine + 1) % static_cast<int>(std::size(kMarenLines));
      SendPacket(link, TownChat(kMaren.id, line), "Maren talks");
      link.nextMarenLineAt = now + kMarenLineEveryMs;
    }
    if (link.marenAnswers && plat::ClockReached(now, link.marenAnswerAt)) {
      link.marenAnswers = false;
      SendPacket(link, TownChat(kMaren.id, "Maren : Hello, " + link.marenAnswerTo + "!"), "Maren answers");
    }
    if (link.strikePending && plat::ClockReached(now, link.strikeAt)) MonsterStrikes(link);
    if (link.attacking && plat::ClockReached(now, link.nextHitAt)) {
      MonsterHit(link);
      link.nextHitAt = now + kMonsterHitEveryMs;
    }
    if (link.monsterDead && plat::ClockReached(now, link.respawnAt)) {
      // Back at the loop's start, standing, then walking its loop again.
      link.monsterDead = false;
      link.monsterHits = 0;
      const std::string name = kPondMonsterName;
      Bytes spawn = VariablePacket(0x09DC, 77 + name.size());
      Put8(spawn, 4, 5);
      Put32(spawn, 5, kPondMonsterId);
      Put16(spawn, 13, kPondMonsterSpeed);
      Put16(spawn, 23, kPondMonsterJob);
      const int x = kPondLoop[0][0], y = kPondLoop[0][1];
      Put8(spawn, 59, static_cast<std::uint32_t>(x >> 2));
      Put8(spawn, 60, static_cast<std::uint32_t>((x & 3) << 6 | y >> 4));
      Put8(spawn, 61, static_cast<std::uint32_t>((y & 0x0F) << 4));
      Put16(spawn, 64, 5);  // level
      PutText(spawn, 77, name);
      SendPacket(link, spawn, "the monster is back");
      link.pondLeg = 3;   // the next leg is the loop's first
      link.legFromX = x;  // standing on the loop's start until its first leg
      link.legFromY = y;
      link.legAt = now;
      link.nextLegAt = now + 1000;
      link.nextHealAt = now + static_cast<std::uint32_t>(settings_.pondHealMs);
    }
  }
}

}  // namespace testserver

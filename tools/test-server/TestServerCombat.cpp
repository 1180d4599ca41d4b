// The small world's statuses and casts: a while after the map entry the player gets a timed status
// (0x0983) that the server switches off (0x0196) when its time is up, and the pond's monster casts its
// heal (0x013E) for a moment before each heal of itself.
#include <cstdint>
#include <string>

#include "test-server/ServerPackets.h"
#include "test-server/TestServer.h"

namespace testserver {
namespace {

Bytes CombatStatusOn(std::uint32_t actor, int status, std::uint32_t ms) {
  Bytes b = FixedPacket(0x0983);
  Put16(b, 2, static_cast<std::uint32_t>(status));
  Put32(b, 4, actor);
  Put8(b, 8, 1);
  Put32(b, 9, ms);   // total
  Put32(b, 13, ms);  // remaining
  return b;
}

Bytes CombatStatusOff(std::uint32_t actor, int status) {
  Bytes b = FixedPacket(0x0196);
  Put16(b, 2, static_cast<std::uint32_t>(status));
  Put32(b, 4, actor);
  Put8(b, 8, 0);
  return b;
}

Bytes CombatCast(std::uint32_t source, std::uint32_t target, int skill, std::uint32_t castMs) {
  Bytes b = FixedPacket(0x013E);
  Put32(b, 2, source);
  Put32(b, 6, target);
  Put16(b, 14, static_cast<std::uint32_t>(skill));
  Put32(b, 20, castMs);
  return b;
}

}  // namespace

void TestServer::CombatEvents(Link& link) {
  const std::uint32_t now = plat::TimeGetTime();
  const auto account = static_cast<std::uint32_t>(settings_.accountId);
  if (!link.combatStarted) {
    // The first pass after the entry starts the status's clock.
    link.combatStarted = true;
    link.statusPending = true;
    link.statusOnAt = now + kStatusAfterEntryMs;
  }
  if (link.statusPending && plat::ClockReached(now, link.statusOnAt)) {
    link.statusPending = false;
    link.statusRuns = true;
    link.statusOffAt = now + kStatusLastsMs;
    SendPacket(
        link, CombatStatusOn(account, kSampleStatus, kStatusLastsMs),
        "status " + std::to_string(kSampleStatus) + " on for " + std::to_string(kStatusLastsMs) + " ms");
  }
  if (link.statusRuns && plat::ClockReached(now, link.statusOffAt)) {
    link.statusRuns = false;
    SendPacket(link, CombatStatusOff(account, kSampleStatus),
               "status " + std::to_string(kSampleStatus) + " off");
  }
  // The monster's cast before its next heal: once per heal, only while it walks its loop.
  if (link.pondLeg >= 0 && link.castForHealAt != link.nextHealAt &&
      plat::ClockReached(now, link.nextHealAt - kPondCastMs)) {
    link.castForHealAt = link.nextHealAt;
    SendPacket(link, CombatCast(kPondMonsterId, kPondMonsterId, kSampleHeal, kPondCastMs),
               "the monster casts its heal");
  }
}

}  // namespace testserver

// The map change on this server: a while after a map entry (Settings::changeMapAfterSeconds) the client
// is sent to the same map again at the start cell (0x0091); the map-loaded report that follows starts
// the world again as after the first entry.
#include <algorithm>
#include <string>

#include "platform/api/Clock.h"
#include "test-server/ServerPackets.h"
#include "test-server/TestServer.h"

namespace testserver {

void TestServer::SendDueMapChanges() {
  const std::uint32_t now = plat::TimeGetTime();
  for (Link& link : links_) {
    if (!link.mapChangePending || link.socket == plat::kNoSocket ||
        !plat::ClockReached(now, link.mapChangeAt))
      continue;
    link.mapChangePending = false;
    Bytes change = FixedPacket(0x0091);
    const std::string& map = settings_.mapText;
    std::copy_n(map.begin(), std::min<std::size_t>(map.size(), 15), change.begin() + 2);
    Put16(change, 18, kStartCellX);
    Put16(change, 20, kStartCellY);
    SendPacket(link, change, "to " + map + " on this server");
  }
}

}  // namespace testserver

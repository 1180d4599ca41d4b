// Every packet id through the game mode's loop: which ids it consumes, which it answers, which empty
// the connection's queues; every row the game mode owns names its family; and malformed packets of
// every game-mode id (shortest, one longer, longest; fixed ones of zeros and of 0xFF) run without a
// crash or a sanitizer report and leave nothing behind.
#include <map>
#include <set>

#include "game/packets/GamePacketsTest.h"
#include "support/TempWorkFolder.h"
#include "support/platform/InjectingSockets.h"

namespace {

Bytes Sentinel() {
  // Clears the server-wait flag: it ran when the queue was not emptied before it.
  return GamePacketsTest::Packet(0x0093, 2);
}

class GamePacketTableTest : public GamePacketsTest {
 protected:
  // Whether the last pass left the game (the rest of that pass, its sentinel too, goes with the closed
  // session); the mode is then put back in play for the next packet.
  bool ResumeIfLeft() {
    if (!mode->IsLeavingGame()) return false;
    mode->loopFlag = true;
    g_modeController.running = 1;
    g_modeController.pendingType = -1;
    return true;
  }
};

TEST_F(GamePacketTableTest, EveryIdFramedAtItsTableLengthIsConsumedOrEmptiesTheQueues) {
  TempWorkFolder work;  // the files handlers write (guild emblems) go there
  plat::ScopedInjectingSockets sockets;
  sockets.failOpen = true;  // a server move connects nowhere
  StartLoop();
  answers.assign(64, kBoxClosed);
  std::map<PacketFamily, int> consumed;
  int total = 0;
  std::vector<int> answered;
  for (int id = 0; id <= 0xFFFF; ++id) {
    if (id == 0x0093) continue;  // the sentinel itself
    connection.sent.clear();
    mode->m_serverWait = 1;
    answers.assign(4, kBoxClosed);
    Feed(AtTableLength(id));
    FeedAndPass(Sentinel());
    ASSERT_EQ(connection.GetReceiveQueue().GetSize(), 0) << id;
    const bool kept = ResumeIfLeft() || mode->m_serverWait == 0;
    const PacketRow* row = PacketTable().Find(id);
    const bool owned = (row && (row->owners & kOwnedByGame) != 0) || id == kReplayEventPacketId;
    EXPECT_EQ(kept, owned) << std::hex << id;
    if (!kept) continue;
    ++total;
    consumed[row ? row->family : PacketFamily::kWindowEvents]++;
    if (row && row->family == PacketFamily::kEcho) {
      ASSERT_EQ(connection.sent.size(), 1u) << std::hex << id;
      EXPECT_EQ(connection.sent[0], Packet(id + 0x2A, 2));
      answered.push_back(id);
    }
  }
  EXPECT_EQ(total + 1, 621);  // and the sentinel
  EXPECT_EQ(consumed[PacketFamily::kIgnored], 44);
  EXPECT_EQ(consumed[PacketFamily::kEmpty], 10);
  EXPECT_EQ(consumed[PacketFamily::kEcho], 84);
  EXPECT_EQ(total + 1 - 44 - 10 - 84, 483);
  EXPECT_EQ(answered.front(), 0x085A);
  EXPECT_EQ(answered.back(), 0x0940);
}

TEST_F(GamePacketTableTest, EveryGameRowNamesItsFamilyAndKnownRowsHaveTheirHandler) {
  CGameMode::InstallPacketHandlers();
  const CPacketTable& table = PacketTable();
  std::map<PacketFamily, int> count;
  for (const PacketRow& row : table.Rows()) {
    if ((row.owners & kOwnedByGame) == 0) {
      EXPECT_EQ(row.family, PacketFamily::kNone) << std::hex << row.id;
      continue;
    }
    EXPECT_NE(row.family, PacketFamily::kNone) << std::hex << row.id;
    EXPECT_STRNE(PacketFamilyName(row.family), "");
    ++count[row.family];
  }
  struct Case {
    int id;
    const char* family;
    bool handled;
  };
  const Case cases[] = {
      {0x0073, "map transitions", true},
      {0x099B, "map transitions", true},
      {0x0AC7, "map transitions", true},
      {0x0093, "in the loop", true},
      {0x01C7, "in the loop", true},
      {0x0187, "ignored", true},
      {0x0B64, "ignored", true},
      {0x0AE2, "empty", true},
      {0x085A, "echo", true},
      {0x0196, "statuses", true},
      {0x08D8, "entry queue", true},
      {0x00D7, "snapshot restore", true},
      {0x02F0, "snapshot restore", true},
      {0x08AE, "replayed window events", true},
      {0x023A, "window packets", true},
      {0x0B69, "recovery and value effects", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const PacketRow* row = table.Find(c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(PacketFamilyName(row->family), c.family);
    EXPECT_EQ(table.Handler(PacketOwner::kGame, c.id) != nullptr, c.handled);
  }
  EXPECT_EQ(count[PacketFamily::kMapTransitions], 12);
  EXPECT_EQ(count[PacketFamily::kInLoop], 9);
  EXPECT_EQ(count[PacketFamily::kEntryQueue], 8);
}

TEST_F(GamePacketTableTest, StoragePasswordPacketsSetTheirKindFirst) {
  StartLoop();
  const std::pair<int, int> cases[] = {{0x02AA, 1}, {0x023A, 0}, {0x02AC, 1}, {0x023C, 0}};
  for (const auto& [id, kind] : cases) {
    SCOPED_TRACE(id);
    // Code 7 (a result asking for the password again) keeps the exchange, and so its kind, going.
    Bytes p = AtTableLength(id);
    p[2] = 7;
    FeedAndPass(p);
    EXPECT_EQ(g_clientState.m_storagePasswordKind, kind);
  }
}

TEST_F(GamePacketTableTest, MalformedPacketsOfEveryGameIdRunClean) {
  TempWorkFolder work;  // the files handlers write (guild emblems) go there
  plat::ScopedInjectingSockets sockets;
  sockets.failOpen = true;
  StartLoop();
  clock.step = 1;  // a same-map change fades out on the clock
  CConnection& link = connection;
  for (const PacketRow& row : PacketTable().Rows()) {
    if ((row.owners & kOwnedByGame) == 0) continue;
    SCOPED_TRACE(row.id);
    const auto [kind, size] = PacketLengthMap().GetInfo(row.id);
    std::vector<Bytes> packets;
    if (kind == CPacketLengthMap::kFixed) {
      packets.push_back(AtTableLength(row.id, 0));
      packets.push_back(AtTableLength(row.id, 0xFF));
    } else {
      for (int length : {std::max(size, 4), std::max(size, 4) + 1, 65535}) {
        Bytes p(static_cast<std::size_t>(length), 0xFF);
        support::PutU16(p, 0, row.id);
        support::PutU16(p, 2, static_cast<std::uint16_t>(length));
        packets.push_back(p);
      }
    }
    for (const Bytes& p : packets) {
      answers.assign(4, kBoxClosed);
      mode->m_serverWait = 1;
      Feed(p);
      FeedAndPass(Sentinel());
      EXPECT_EQ(link.GetReceiveQueue().GetSize(), 0);
      // A server move connects anew, which empties the queues: its sentinel goes with them; so does
      // a packet that leaves the game.
      const bool left = ResumeIfLeft();
      if (row.id != 0x0092 && row.id != 0x0AC7 && !left) {
        EXPECT_EQ(mode->m_serverWait, 0) << p.size();
      }
      EXPECT_EQ(mode->m_packetDepth, 0);
    }
  }
}

}  // namespace

// The connection against a scripted peer over real loopback sockets.
#include "net/Connection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "net/ReassemblyPacketMgr.h"
#include "net/VelConnection.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Sockets.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "support/ScriptedPeer.h"
#include "support/platform/InjectingSockets.h"

namespace {

using support::Bytes;
using support::MakePacket;

// The key stream for one test, destroyed even when the test stops early.
struct ScopedKeyStream {
  ScopedKeyStream() { created = CReassemblyPacketMgr::CreateInstance(); }
  ~ScopedKeyStream() { CReassemblyPacketMgr::DestroyInstance(); }
  CReassemblyPacketMgr& operator*() { return *CReassemblyPacketMgr::GetInstance(); }
  CReassemblyPacketMgr* operator->() { return CReassemblyPacketMgr::GetInstance(); }
  bool created = false;
};

ServerAddress Address(const char* ip, int port, const char* domain = "") {
  ServerAddress a;
  std::strncpy(a.ip, ip, sizeof a.ip - 1);
  a.port = port;
  std::strncpy(a.domain, domain, sizeof a.domain - 1);
  return a;
}

class ConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(peer.Listening()); }

  ServerAddress Loopback() { return Address("127.0.0.1", peer.Port()); }

  void ConnectAndAccept() {
    ASSERT_TRUE(conn.Connect(Loopback()));
    ASSERT_TRUE(peer.Accept());
  }

  // Polls (waiting for the socket each time) until the receive queue holds `bytes`; answers the
  // number of polls that took.
  int PollUntilQueued(int bytes) {
    int polls = 0;
    for (int i = 0; i < 200 && conn.GetReceiveQueue().GetSize() < bytes; ++i) {
      plat::SystemSockets().Select(conn.GetSocket(), false, 20);
      EXPECT_TRUE(conn.Poll());
      ++polls;
    }
    EXPECT_EQ(conn.GetReceiveQueue().GetSize(), bytes);
    return polls;
  }

  // Polls until the connection reports a break; false when it never does.
  bool PollUntilBroken() {
    for (int i = 0; i < 200; ++i) {
      plat::SystemSockets().Select(conn.GetSocket(), false, 20);
      if (!conn.Poll()) return true;
    }
    return false;
  }

  Bytes Read() {
    Bytes out(CConnection::kPacketBufferSize);
    std::uint16_t length = 0;
    if (!conn.ReadPacket(out.data(), &length)) return {};
    out.resize(length);
    return out;
  }

  plat::ScopedMessageBoxRecorder boxes;
  support::ScriptedPeer peer;
  CConnection conn;
};

TEST_F(ConnectionTest, FixedPacketInTwoPiecesIsReadWholeOnce) {
  ConnectAndAccept();
  Bytes packet = MakePacket(0x0064, 55, false);
  ASSERT_TRUE(peer.Send(packet.data(), 20));
  PollUntilQueued(20);
  EXPECT_TRUE(Read().empty());
  EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 20);

  ASSERT_TRUE(peer.Send(packet.data() + 20, 35));
  PollUntilQueued(55);
  EXPECT_EQ(Read(), packet);
  EXPECT_TRUE(Read().empty());
  EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 0);
}

TEST_F(ConnectionTest, VariablePacketWaitsForItsLastByte) {
  ConnectAndAccept();
  Bytes packet = MakePacket(0x0069, 300, true);
  ASSERT_TRUE(peer.Send(packet.data(), 3));
  PollUntilQueued(3);
  EXPECT_TRUE(Read().empty());  // the length field is not there yet
  ASSERT_TRUE(peer.Send(packet.data() + 3, 296));
  PollUntilQueued(299);
  EXPECT_TRUE(Read().empty());
  EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 299);
  ASSERT_TRUE(peer.Send(packet.data() + 299, 1));
  PollUntilQueued(300);
  EXPECT_EQ(Read(), packet);
}

TEST_F(ConnectionTest, TwoPacketsInOneReceiveAreReadInOnePass) {
  ConnectAndAccept();
  Bytes fixed = MakePacket(0x0064, 55, false, 0x20);
  Bytes variable = MakePacket(0x0069, 60, true, 0x40);
  ASSERT_TRUE(peer.Send(support::Concat({fixed, variable})));
  EXPECT_EQ(PollUntilQueued(115), 1);
  EXPECT_EQ(Read(), fixed);
  EXPECT_EQ(Read(), variable);
  EXPECT_TRUE(Read().empty());
}

TEST_F(ConnectionTest, UnknownIdIsFramedThenTheLoopEmptiesTheQueues) {
  plat::ScopedInjectingSockets sockets;
  ConnectAndAccept();
  sockets.blockWrites = true;
  Bytes request = MakePacket(0x007D, 2, false);
  conn.Send(2, request.data());
  ASSERT_EQ(conn.GetSendQueue().GetSize(), 2);

  Bytes unknown = MakePacket(0x02F7, 10, true);
  Bytes after = MakePacket(0x0064, 55, false);
  ASSERT_TRUE(peer.Send(support::Concat({unknown, after})));
  PollUntilQueued(65);
  // A packet loop: whole packets out, and an id that nobody handles drops everything.
  std::vector<Bytes> read;
  for (Bytes p = Read(); !p.empty(); p = Read()) {
    read.push_back(p);
    int id = p[0] | (p[1] << 8);
    if (id != 0x0064) conn.ResetQueues();
  }
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0], unknown);
  EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 0);
  EXPECT_EQ(conn.GetSendQueue().GetSize(), 0);
  EXPECT_TRUE(conn.IsOpen());
}

TEST_F(ConnectionTest, ShortLengthFieldNeitherStallsNorSpins) {
  struct Case {
    std::uint16_t id;
    std::uint16_t lengthField;
  };
  const Case cases[] = {
      {0x0069, 46},  // below the id's minimum of 47
      {0x0069, 0},   // below the header
      {0x00B4, 7},   // minimum 8
      {0x02F7, 3},   // an unknown id below the header
      {0x006B, 2},   // variable with minimum 4
  };
  ConnectAndAccept();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Bytes bad = MakePacket(c.id, 64, false);
    support::PutU16(bad, 2, c.lengthField);
    Bytes good = MakePacket(0x0064, 55, false);
    ASSERT_TRUE(peer.Send(support::Concat({bad, good})));
    PollUntilQueued(64 + 55);
    EXPECT_TRUE(Read().empty());
    EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 0);
    EXPECT_TRUE(Read().empty());
    EXPECT_TRUE(conn.IsOpen());
    // The stream goes on with the next packet that arrives.
    ASSERT_TRUE(peer.Send(good));
    PollUntilQueued(55);
    EXPECT_EQ(Read(), good);
  }
}

TEST_F(ConnectionTest, LengthBeyondWhatCanBeHeldClosesTheConnection) {
  ConnectAndAccept();
  conn.SetMaxPacketLength(1024);
  Bytes huge = MakePacket(0x0069, 64, false);
  support::PutU16(huge, 2, 5000);
  ASSERT_TRUE(peer.Send(huge));
  PollUntilQueued(64);
  EXPECT_TRUE(Read().empty());
  EXPECT_FALSE(conn.IsOpen());
  EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 0);
  EXPECT_FALSE(conn.Poll());  // the packet loop hears of it once
  EXPECT_TRUE(conn.Poll());
  EXPECT_TRUE(peer.WaitForClientClose());
}

TEST_F(ConnectionTest, PartialSendKeepsTheRestAtTheHead) {
  plat::ScopedInjectingSockets sockets;
  ConnectAndAccept();
  Bytes packet = MakePacket(0x0064, 55, false);
  sockets.sendScript = {10, 0};  // 10 bytes go, then the socket would block
  Bytes sent = packet;
  conn.Send(55, sent.data());
  ASSERT_EQ(conn.GetSendQueue().GetSize(), 45);
  EXPECT_EQ(0, std::memcmp(conn.GetSendQueue().Head(), packet.data() + 10, 45));

  Bytes second = MakePacket(0x0065, 17, false, 0x70);
  Bytes secondSent = second;
  sockets.sendScript = {0};
  conn.Send(17, secondSent.data());
  EXPECT_EQ(conn.GetSendQueue().GetSize(), 62);

  EXPECT_TRUE(conn.Poll());
  EXPECT_EQ(conn.GetSendQueue().GetSize(), 0);
  Bytes got;
  ASSERT_TRUE(peer.ReadExactly(72, &got));
  EXPECT_EQ(got, support::Concat({packet, second}));
  EXPECT_EQ(sockets.sendSizes.front(), 10);
}

TEST_F(ConnectionTest, HeldPacketsGoOutInOrderBeforeLaterOnes) {
  plat::ScopedInjectingSockets sockets;
  ConnectAndAccept();
  Bytes z = MakePacket(0x007D, 2, false), a = MakePacket(0x0436, 19, false, 0x30),
        b = MakePacket(0x0064, 55, false, 0x50), c = MakePacket(0x0065, 17, false, 0x90);
  Bytes zs = z, as = a, bs = b, cs = c;
  sockets.blockWrites = true;
  conn.Send(2, zs.data());  // waits in the send queue
  conn.SetHold(true);
  conn.Send(19, as.data());
  conn.Send(55, bs.data());
  EXPECT_EQ(conn.GetSendQueue().GetSize(), 2);
  EXPECT_EQ(conn.GetHoldQueue().GetSize(), 74);
  sockets.blockWrites = false;
  EXPECT_TRUE(conn.Poll());
  Bytes got;
  ASSERT_TRUE(peer.ReadExactly(2, &got));
  EXPECT_EQ(got, z);
  EXPECT_TRUE(peer.ReadAvailable(30).empty());  // nothing held reaches the socket

  sockets.blockWrites = true;
  conn.SetHold(false);  // released into the send queue while the socket cannot take them
  EXPECT_EQ(conn.GetHoldQueue().GetSize(), 0);
  conn.Send(17, cs.data());
  sockets.blockWrites = false;
  EXPECT_TRUE(conn.Poll());
  ASSERT_TRUE(peer.ReadExactly(91, &got));
  EXPECT_EQ(got, support::Concat({a, b, c}));
}

TEST_F(ConnectionTest, PeerCloseBreaksTheConnectionButKeepsWhatWasReceived) {
  plat::ScopedInjectingSockets sockets;
  ConnectAndAccept();
  Bytes packet = MakePacket(0x0064, 55, false);
  ASSERT_TRUE(peer.Send(packet.data(), 20));
  PollUntilQueued(20);
  sockets.blockWrites = true;
  Bytes s1 = MakePacket(0x007D, 2, false), s2 = MakePacket(0x0065, 17, false);
  conn.Send(2, s1.data());
  conn.SetHold(true);
  conn.Send(17, s2.data());
  ASSERT_EQ(conn.GetSendQueue().GetSize(), 2);
  ASSERT_EQ(conn.GetHoldQueue().GetSize(), 17);

  peer.CloseClient();
  EXPECT_TRUE(PollUntilBroken());
  EXPECT_FALSE(conn.IsOpen());
  EXPECT_EQ(conn.GetSendQueue().GetSize(), 0);
  EXPECT_EQ(conn.GetHoldQueue().GetSize(), 0);
  EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 20);
  EXPECT_TRUE(conn.Poll());  // reported once
}

TEST_F(ConnectionTest, SendingToAClosedConnectionIsDroppedAndKeepsLaterOrder) {
  ScopedKeyStream keys;
  ASSERT_TRUE(keys.created);
  ConnectAndAccept();
  conn.SetHold(true);
  peer.CloseClient();
  EXPECT_TRUE(PollUntilBroken());
  Bytes dropped = MakePacket(0x0065, 17, false);
  EXPECT_TRUE(conn.Send(17, dropped.data()));
  EXPECT_TRUE(conn.Send(0, nullptr));
  EXPECT_TRUE(conn.Send(1, dropped.data()));
  EXPECT_EQ(conn.GetSendQueue().GetSize() + conn.GetHoldQueue().GetSize(), 0);
  conn.SetHold(false);
  EXPECT_TRUE(conn.Poll());

  // The next connection starts clean and keeps the order of what it holds.
  ConnectAndAccept();
  keys->Next(1);
  conn.SetHold(true);
  Bytes a = MakePacket(0x0436, 19, false, 0x30), b = MakePacket(0x0064, 55, false, 0x50);
  Bytes as = a, bs = b;
  conn.Send(19, as.data());
  conn.Send(55, bs.data());
  conn.SetHold(false);
  Bytes got;
  ASSERT_TRUE(peer.ReadExactly(74, &got));
  EXPECT_EQ(got, support::Concat({a, b}));
  EXPECT_TRUE(peer.ReadAvailable(30).empty());
}

TEST_F(ConnectionTest, BreakFoundWhileSendingIsReportedByTheNextPoll) {
  plat::ScopedInjectingSockets sockets;
  ConnectAndAccept();
  sockets.sendFails = true;
  Bytes p = MakePacket(0x007D, 2, false);
  EXPECT_TRUE(conn.Send(2, p.data()));
  EXPECT_FALSE(conn.IsOpen());
  EXPECT_FALSE(conn.Poll());
  EXPECT_TRUE(conn.Poll());
}

TEST_F(ConnectionTest, FailingSelectInTheSendStepGivesUpForThisFrame) {
  plat::ScopedInjectingSockets sockets;
  ConnectAndAccept();
  sockets.selectErrors = 1000;
  Bytes p = MakePacket(0x007D, 2, false), ps = p;
  conn.Send(2, ps.data());
  EXPECT_EQ(conn.GetSendQueue().GetSize(), 2);
  EXPECT_LT(sockets.selectCalls, 10);
  sockets.selectErrors = 0;
  EXPECT_TRUE(conn.Poll());
  Bytes got;
  ASSERT_TRUE(peer.ReadExactly(2, &got));
  EXPECT_EQ(got, p);
}

TEST_F(ConnectionTest, DisconnectKeepsReceivedBytesAndConnectClearsEverything) {
  plat::ScopedInjectingSockets sockets;
  ConnectAndAccept();
  ASSERT_TRUE(peer.Send(MakePacket(0x0064, 30, false)));
  PollUntilQueued(30);
  sockets.blockWrites = true;
  Bytes s = MakePacket(0x007D, 2, false), h = MakePacket(0x0065, 17, false);
  conn.Send(2, s.data());
  conn.SetHold(true);
  conn.Send(17, h.data());

  conn.Disconnect();
  EXPECT_FALSE(conn.IsOpen());
  EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 30);
  EXPECT_EQ(conn.GetSendQueue().GetSize(), 0);
  EXPECT_EQ(conn.GetHoldQueue().GetSize(), 0);
  EXPECT_TRUE(conn.IsHolding());
  EXPECT_TRUE(conn.Poll());

  sockets.blockWrites = false;
  ASSERT_TRUE(conn.Connect(Loopback()));
  EXPECT_FALSE(conn.IsHolding());
  EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 0);
  EXPECT_EQ(conn.GetSendQueue().GetSize(), 0);
  EXPECT_EQ(conn.GetHoldQueue().GetSize(), 0);
  ASSERT_TRUE(peer.Accept());
  Bytes after = MakePacket(0x0065, 17, false, 0x11), afterSent = after;
  conn.Send(17, afterSent.data());  // not held any more
  Bytes got;
  ASSERT_TRUE(peer.ReadExactly(17, &got));
  EXPECT_EQ(got, after);
}

TEST_F(ConnectionTest, ReceiveCopiesAllOrNothingOrWhatThereIs) {
  ConnectAndAccept();
  ASSERT_TRUE(peer.Send(Bytes{1, 2, 3}));
  PollUntilQueued(3);
  std::uint8_t out[8] = {};
  EXPECT_EQ(conn.Receive(out, 4, true), 0);
  EXPECT_EQ(conn.GetReceiveQueue().GetSize(), 3);
  ASSERT_TRUE(peer.Send(Bytes{4, 5}));
  PollUntilQueued(5);
  EXPECT_EQ(conn.Receive(out, 4, true), 4);
  EXPECT_EQ(out[3], 4);
  EXPECT_EQ(conn.Receive(out, 8, false), 1);
  EXPECT_EQ(out[0], 5);
  EXPECT_EQ(conn.Receive(out, 8, false), 0);
}

TEST_F(ConnectionTest, KeyStreamIsXoredIntoEveryIdInSendOrder) {
  ScopedKeyStream keys;
  ASSERT_TRUE(keys.created);
  ConnectAndAccept();
  keys->SetGenerator(0, 1, 0x10000);  // keys 1, 2, 3, ...
  Bytes a = MakePacket(0x0064, 55, false), b = MakePacket(0x0065, 17, false),
        c = MakePacket(0x007D, 2, false);
  conn.Send(55, a.data());
  EXPECT_EQ(a[0], 0x65);  // the caller's buffer carries the scrambled id
  conn.SetHold(true);
  conn.Send(17, b.data());  // keyed as it is held
  conn.Send(2, c.data());
  conn.SetHold(false);
  Bytes got;
  ASSERT_TRUE(peer.ReadExactly(74, &got));
  EXPECT_EQ(got[0] | (got[1] << 8), 0x0064 ^ 1);
  EXPECT_EQ(got[55] | (got[56] << 8), 0x0065 ^ 2);
  EXPECT_EQ(got[72] | (got[73] << 8), 0x007D ^ 3);

  keys->Next(2);  // after a reset ids leave unchanged
  Bytes d = MakePacket(0x007D, 2, false);
  conn.Send(2, d.data());
  ASSERT_TRUE(peer.ReadExactly(2, &got));
  EXPECT_EQ(got, MakePacket(0x007D, 2, false));
}

TEST_F(ConnectionTest, DisabledSendingTouchesNeitherQueuesNorBufferNorKeyStream) {
  ScopedKeyStream keys;
  ASSERT_TRUE(keys.created);
  keys->SetGenerator(0, 1, 0x10000);
  CVelConnection vel;
  ASSERT_TRUE(vel.Connect(Loopback()));
  ASSERT_TRUE(peer.Accept());
  vel.SetSendDisabled(true);
  Bytes p = MakePacket(0x0064, 55, false), original = p;
  EXPECT_TRUE(vel.Send(55, p.data()));
  EXPECT_EQ(p, original);
  EXPECT_EQ(vel.GetSendQueue().GetSize(), 0);
  EXPECT_TRUE(peer.ReadAvailable(30).empty());
  vel.SetSendDisabled(false);
  vel.Send(55, p.data());
  Bytes got;
  ASSERT_TRUE(peer.ReadExactly(55, &got));
  EXPECT_EQ(got[0] | (got[1] << 8), 0x0064 ^ 1);  // the first key went to this packet
  EXPECT_EQ(CVelConnection::GetInstance(), CVelConnection::GetInstance());
}

TEST_F(ConnectionTest, DomainHostAndPortOverrideTheRecord) {
  plat::ScopedInjectingSockets sockets;
  sockets.hosts["account.velmoria.test"] = "127.0.0.1";
  std::string port = std::to_string(peer.Port());
  struct Case {
    const char* name;
    ServerAddress address;
  };
  const Case cases[] = {
      {"host and port", Address("10.255.255.1", 1, ("account.velmoria.test:" + port).c_str())},
      {"host without colon ignored", Address("127.0.0.1", peer.Port(), "elsewhere.velmoria.test")},
      {"failed look-up keeps ip", Address("127.0.0.1", 1, ("nowhere.velmoria.test:" + port).c_str())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sockets.connects.clear();
    ASSERT_TRUE(conn.Connect(c.address));
    ASSERT_EQ(sockets.connects.size(), 1u);
    EXPECT_EQ(plat::NetToHost16(sockets.connects[0].port), peer.Port());
    EXPECT_TRUE(peer.Accept());
    conn.Disconnect();
  }
}

TEST_F(ConnectionTest, SystemLookUpOfLocalhost) {
  // The system resolver answers on a worker thread: the connect starts with the poll that finds the
  // answer, so the peer waits a little each round for the client.
  std::string domain = "localhost:" + std::to_string(peer.Port());
  ASSERT_TRUE(conn.Connect(Address("10.255.255.1", 1, domain.c_str())));
  bool accepted = false;
  for (int i = 0; i < 200 && !accepted; ++i) {
    ASSERT_TRUE(conn.Poll());
    accepted = peer.Accept(20);
  }
  EXPECT_TRUE(accepted);
  EXPECT_FALSE(conn.IsLookingUp());
  EXPECT_EQ(conn.GetServerEndpoint().address, 0x0100007Fu);  // 127.0.0.1 in network order
}

TEST_F(ConnectionTest, NumericHostAnswersWithoutAWorker) {
  // Address text in the domain is taken as it is (as the resolver would), in the connect call itself.
  std::string domain = "127.0.0.1:" + std::to_string(peer.Port());
  ASSERT_TRUE(conn.Connect(Address("10.255.255.1", 1, domain.c_str())));
  EXPECT_FALSE(conn.IsLookingUp());
  EXPECT_TRUE(peer.Accept());
}

// A host name whose resolver answers late: the connection is under way all the while (polls answer
// true, packets queue but nothing touches the socket), and the answer's poll starts the connect.
TEST_F(ConnectionTest, LateLookUpConnectsWithThePollThatFindsTheAnswer) {
  struct Case {
    const char* name;
    const char* recordIp;
    const char* answer;  // empty: the name does not resolve
    bool connects;
  };
  const Case cases[] = {
      {"resolved", "10.255.255.1", "127.0.0.1", true},
      {"not resolved, the record's ip", "127.0.0.1", "", true},
      {"not resolved, no usable ip", "not-an-address", "", false},
  };
  const std::string domain = "slow.velmoria.test:" + std::to_string(peer.Port());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ScopedInjectingSockets sockets;
    sockets.slowHosts = {"slow.velmoria.test"};
    ASSERT_TRUE(conn.Connect(Address(c.recordIp, 1, domain.c_str())));
    EXPECT_TRUE(conn.IsOpen());
    EXPECT_TRUE(conn.IsLookingUp());
    EXPECT_EQ(sockets.lookUps, std::vector<std::string>{"slow.velmoria.test"});
    Bytes first = MakePacket(0x0064, 55, false), firstSent = first;
    conn.Send(55, firstSent.data());
    conn.SetHold(true);
    Bytes held = MakePacket(0x0065, 17, false, 0x40), heldSent = held;
    conn.Send(17, heldSent.data());
    conn.SetHold(false);
    const int selects = sockets.selectCalls;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(conn.Poll());
    EXPECT_TRUE(sockets.connects.empty());
    EXPECT_TRUE(sockets.sendSizes.empty());
    EXPECT_EQ(sockets.selectCalls, selects);
    EXPECT_EQ(conn.GetSendQueue().GetSize(), 72);

    sockets.AnswerLookUps("slow.velmoria.test", c.answer);
    if (!c.connects) {
      EXPECT_FALSE(conn.Poll());  // reported once, as a break
      EXPECT_FALSE(conn.IsOpen());
      EXPECT_FALSE(conn.IsLookingUp());
      EXPECT_EQ(conn.GetSendQueue().GetSize(), 0);
      EXPECT_TRUE(conn.Poll());
      EXPECT_TRUE(sockets.connects.empty());
      EXPECT_EQ(sockets.SlowLookUpsHeld(), 0);
      continue;
    }
    EXPECT_TRUE(conn.Poll());
    EXPECT_FALSE(conn.IsLookingUp());
    EXPECT_EQ(sockets.SlowLookUpsHeld(), 0);
    ASSERT_EQ(sockets.connects.size(), 1u);
    EXPECT_EQ(sockets.connects[0].address, 0x0100007Fu);
    EXPECT_EQ(plat::NetToHost16(sockets.connects[0].port), peer.Port());
    ASSERT_TRUE(peer.Accept());
    Bytes got;
    for (int i = 0; i < 50 && conn.GetSendQueue().GetSize() > 0; ++i) {
      plat::SystemSockets().Select(conn.GetSocket(), true, 20);
      EXPECT_TRUE(conn.Poll());
    }
    ASSERT_TRUE(peer.ReadExactly(72, &got));
    EXPECT_EQ(got, support::Concat({first, held}));
    conn.Disconnect();
  }
}

// A resolver that never answers: whatever ends the attempt (a disconnect, a new connect, the
// connection's end) gives the look-up up at once, and an answer that comes after connects nothing.
TEST_F(ConnectionTest, ALookUpThatNeverAnswersIsGivenUpByWhateverEndsTheAttempt) {
  const std::string domain = "silent.velmoria.test:" + std::to_string(peer.Port());
  const ServerAddress silent = Address("127.0.0.1", 1, domain.c_str());
  const struct {
    const char* name;
    std::function<void(CConnection&)> end;
  } cases[] = {
      {"disconnect", [](CConnection& c) { c.Disconnect(); }},
      {"connect elsewhere", [&](CConnection& c) { ASSERT_TRUE(c.Connect(Loopback())); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ScopedInjectingSockets sockets;
    sockets.slowHosts = {"silent.velmoria.test"};
    ASSERT_TRUE(conn.Connect(silent));
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(conn.Poll());
    EXPECT_EQ(sockets.SlowLookUpsHeld(), 1);
    c.end(conn);
    EXPECT_EQ(sockets.SlowLookUpsHeld(), 0);
    EXPECT_FALSE(conn.IsLookingUp());
    sockets.AnswerLookUps("silent.velmoria.test", "127.0.0.1");
    EXPECT_TRUE(conn.Poll());
    const std::size_t connects = conn.IsOpen() ? 1u : 0u;  // the other connect's only
    EXPECT_EQ(sockets.connects.size(), connects);
    if (connects) {
      EXPECT_EQ(plat::NetToHost16(sockets.connects[0].port), peer.Port());
    }
    conn.Disconnect();
  }
  plat::ScopedInjectingSockets sockets;
  sockets.slowHosts = {"silent.velmoria.test"};
  {
    CConnection local;
    ASSERT_TRUE(local.Connect(silent));
    EXPECT_TRUE(local.Poll());
    EXPECT_EQ(sockets.SlowLookUpsHeld(), 1);
  }
  EXPECT_EQ(sockets.SlowLookUpsHeld(), 0);
}

TEST_F(ConnectionTest, ConnectFailures) {
  plat::ScopedInjectingSockets sockets;
  sockets.failOpen = true;
  EXPECT_FALSE(conn.Connect(Loopback()));
  EXPECT_FALSE(conn.IsOpen());
  EXPECT_TRUE(boxes.shown.empty());
  sockets.failOpen = false;

  sockets.failNonBlocking = true;
  EXPECT_FALSE(conn.Connect(Loopback()));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Error");
  EXPECT_EQ(boxes.shown[0].text, "Failed to setup select mode");
  EXPECT_TRUE(conn.IsOpen());  // until the caller's failure path disconnects
  conn.Disconnect();
  sockets.failNonBlocking = false;

  for (ServerAddress bad : {Address("not-an-address", peer.Port()), Address("127.0.0.1", 0),
                            Address("127.0.0.1", 70000), Address("127.0.0.1", peer.Port(), "host:99999")}) {
    SCOPED_TRACE(bad.ip);
    EXPECT_FALSE(conn.Connect(bad));
    EXPECT_FALSE(conn.IsOpen());
  }
  EXPECT_TRUE(sockets.connects.empty());
}

TEST(Winsock, StartsAndStopsThroughTheSocketsPort) {
  plat::ScopedMessageBoxRecorder boxes;
  plat::ScopedInjectingSockets sockets;
  EXPECT_TRUE(StartWinsock());
  EXPECT_TRUE(boxes.shown.empty());
  StopWinsock();
  EXPECT_EQ(sockets.stopCalls, 1);

  sockets.failStart = true;
  EXPECT_FALSE(StartWinsock());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Error");
  EXPECT_EQ(boxes.shown[0].text, "Failed to load Winsock library!");
  EXPECT_EQ(sockets.stopCalls, 2);  // cleaned up after the failed start
}

}  // namespace

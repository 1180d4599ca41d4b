// Feeds arbitrary server bytes through the login mode's packet loop, with and without the raw account
// id awaited first, over a message table whose every text is a hostile template. The lists must stay
// within their bounds (100 servers, 68 characters, 68 blocked entries) and one 0x09A0 may ask for at
// most 23 pages. A stream is accepted when the loop reads it to its end. Besides a few streams of
// several replies, every row of the packet table that the login mode handles gives a seed of its own:
// one zero-filled packet of the shortest length its handler reads.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "login/LoginMode.h"
#include "net/PacketLengthMap.h"
#include "net/PacketTable.h"
#include "net/VelConnection.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/ServiceSettings.h"
#include "state/ClientState.h"
#include "support/login/LoginDoubles.h"
#include "test-server/LoginPackets.h"

namespace {

void LoadHostileMessages() {
  static std::vector<const char*> texts(kMessageCount, "%s%d%n%x %999999s %% %s");
  static bool loaded = false;
  if (loaded) return;
  const int service = ServiceType;
  ServiceType = 0;
  SetBuiltinMessageTable(texts.data(), texts.size());
  LoadMessageTable();
  SetBuiltinMessageTable(nullptr, 0);
  ServiceType = service;
  loaded = true;
}

// The 0x09A0 packets that sequential framing of the stream meets before it can go no further (the
// loop handles at most these).
int CountPageCountPackets(const std::uint8_t* data, std::size_t size) {
  const CPacketLengthMap& map = PacketLengthMap();
  int count = 0;
  std::size_t at = 0;
  while (size - at >= 2) {
    const int id = data[at] | (data[at + 1] << 8);
    auto [kind, length] = map.GetInfo(id);
    std::size_t total;
    if (kind == CPacketLengthMap::kFixed) {
      total = static_cast<std::size_t>(std::max(length, 2));
    } else {
      if (size - at < 4) break;
      total = data[at + 2] | (data[at + 3] << 8);
      if (total < static_cast<std::size_t>(std::max(length, 4))) break;
    }
    if (total > size - at) break;
    if (id == 0x09A0) ++count;
    if (kind == CPacketLengthMap::kUnknown) break;
    at += total;
  }
  return count;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return false;
  LoadHostileMessages();
  plat::ScopedMessageBoxRecorder errorBoxes;
  const int savedService = ServiceType;
  ServiceType = (data[0] >> 1) % 21;
  const bool rawWait = data[0] & 1;
  ++data;
  --size;
  bool accepted = false;

  {
    RecordingLoginWindows windows;
    RecordingConnection connection;
    CLoginMode mode(&connection);
    g_clientState.SetBlockedChars(nullptr, 0);
    g_clientState.m_charCount = 0;
    RawAccountIdWait = rawWait;
    connection.InjectReceived(data, static_cast<int>(size));
    // A pass ends early at a map-server accept: run passes until nothing more is read.
    for (int pass = 0; pass < 64; ++pass) {
      const int before = connection.GetReceiveQueue().GetSize();
      mode.ProcessPackets();
      if (connection.GetReceiveQueue().GetSize() == before && !RawAccountIdWait) break;
    }
    FUZZ_CHECK(mode.serverCount >= 0 && mode.serverCount <= CLoginMode::kMaxServers);
    FUZZ_CHECK(mode.charCount >= 0 && mode.charCount <= CLoginMode::kMaxCharacters);
    FUZZ_CHECK(mode.pagedCount >= 0 && mode.pagedCount <= CLoginMode::kMaxCharacters);
    FUZZ_CHECK(g_clientState.m_charCount == mode.charCount);
    FUZZ_CHECK(g_clientState.m_blockedCharCount >= 0 && g_clientState.m_blockedCharCount <= kMaxBlockedChars);
    const std::size_t skip = rawWait ? std::min<std::size_t>(4, size) : 0;
    const int pageCounts = CountPageCountPackets(data + skip, size - skip);
    FUZZ_CHECK(connection.Of(0x09A1).size() <=
               static_cast<std::size_t>(CLoginMode::kMaxPageRequests * pageCounts));
    accepted = size > 0 && connection.GetReceiveQueue().GetSize() == 0;
  }

  RawAccountIdWait = false;
  FailedPasswordCount = 0;
  g_modeController.running = 1;
  ServiceType = savedService;
  return accepted;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  using namespace login_packets;
  auto seed = [&seeds](std::uint8_t flags, const std::vector<Bytes>& packets) {
    FuzzInput in = {flags};
    const Bytes stream = Concat(packets);
    in.insert(in.end(), stream.begin(), stream.end());
    seeds.push_back(in);
  };
  std::vector<Bytes> servers;
  for (int i = 0; i < 3; ++i)
    servers.push_back(ServerRecordBytes(1, 2, 3, static_cast<std::uint8_t>(i), 6121, "S"));
  Bytes pages = Fixed(0x09A0, 6);
  Put32(pages, 2, 40);
  Bytes refusal = Fixed(0x006A, 23);
  refusal[2] = 6;
  seed(2, {LoginAccept(0x0AC9, 1, 2, 3, 11, servers), refusal, pages});
  seed(1, {{0x01, 0x02, 0x03, 0x04},
           Variable(0x082D, 29),
           WithRecords(0x099D, 4, {CharRecord(1, 0), CharRecord(2, 1), CharRecord(3, 2)}),
           WithRecords(0x099D, 4, {CharRecord(4, 3, "abc.gat", 3600)})});
  Bytes pin = Fixed(0x08B9, 12);
  pin[10] = 8;
  Bytes blocked = WithRecords(0x020D, 4, {Bytes(24, 'x'), Bytes(24, 'y')});
  seed(0, {WithRecords(0x006B, 7, {CharRecord(5, 0)}, 3), pin, Fixed(0x02AD, 8), blocked, Fixed(0x0073, 11),
           Fixed(0x01B5, 18)});
  for (const PacketRow& row : PacketTable().Rows()) {
    if ((row.owners & kOwnedByLogin) == 0) continue;
    const auto [kind, size] = PacketLengthMap().GetInfo(row.id);
    if (kind == CPacketLengthMap::kFixed)
      seed(0, {Fixed(row.id, static_cast<std::size_t>(size))});
    else
      seed(0, {Variable(row.id, static_cast<std::size_t>(std::max<int>(size, row.reads)))});
  }
}

// The chat-ban log: logging, lifting and counting bans through the world, game and window doubles, on
// a fake wall clock in UTC, with "ProhibitionLog.gd" in a temporary working folder; and the reader on
// broken files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "platform/api/FileSystem.h"
#include "platform/api/LocalTime.h"
#include "support/platform/FakeWallClock.h"

namespace {

// 5 March 2024 14:07:09 UTC.
constexpr std::int64_t kBanTime = 1709647629;

struct BanFixture : SocialFixture {
  BanFixture() {
    plat::SetTimeZone("UTC0");
    state->m_selectedServerName = "Iris";
    world.actors = {FakeStateActor(7, 0, 0, 70), FakeStateActor(8, 0, 0, 80)};
    game.actorNames = {{7, "Spammer"}, {8, "Flooder"}};
  }
  ~BanFixture() { plat::SetTimeZone(""); }
  std::vector<std::uint8_t> File() const {
    std::vector<std::uint8_t> bytes;
    plat::ReadWholeFile(kChatBanLogFile, bytes);
    return bytes;
  }
  // The last message box's text.
  std::string LastBox() const {
    for (auto it = windows.events.rbegin(); it != windows.events.rend(); ++it)
      if (it->rfind("box ", 0) == 0) return it->substr(4);
    return std::string();
  }
  plat::ScopedFakeWallClock clock{kBanTime * 1000};
};

// The bytes of a log: a count, then records of three texts (each with its length) and five values.
struct LogBytes {
  LogBytes& U32(std::uint32_t v) {
    for (int s = 0; s < 32; s += 8) bytes.push_back(static_cast<std::uint8_t>(v >> s));
    return *this;
  }
  LogBytes& Text(const std::string& t, std::uint32_t length) {
    U32(length);
    bytes.insert(bytes.end(), t.begin(), t.end());
    return *this;
  }
  LogBytes& Text(const std::string& t) {
    Text(t, static_cast<std::uint32_t>(t.size() + 1));
    bytes.push_back(0);
    return *this;
  }
  LogBytes& Record(const std::string& name, std::uint32_t appearId) {
    return Text(kChatBanUnassignedAccount).Text(name).Text("Iris").U32(1).U32(appearId).U32(10).U32(0).U32(0);
  }
  std::vector<std::uint8_t> bytes;
};

}  // namespace

TEST(ChatBanLog, TwoBansAndALiftDropTheLaterOneUntilARestart) {
  BanFixture f;
  f.state->AppendChatBanLog(7, 10);
  f.state->AppendChatBanLog(7, 20);
  ASSERT_EQ(f.state->m_prohibitLog.size(), 2u);
  f.state->RemoveChatBanLog(7, 30);
  ASSERT_EQ(f.state->m_prohibitLog.size(), 1u);
  EXPECT_EQ(f.state->m_prohibitLog[0].minutes, 10) << "the later ban went";
  EXPECT_EQ(f.LastBox(), K("채팅 로그 삭제 성공"));

  auto restarted = std::make_unique<CClientState>();
  restarted->ResetAll();
  ASSERT_EQ(restarted->m_prohibitLog.size(), 2u) << "the file keeps lifted bans";
  EXPECT_EQ(restarted->m_prohibitLog[1].minutes, 20);
  restarted->ResetAll();
  EXPECT_EQ(restarted->m_prohibitLog.size(), 2u) << "a second reset reads the file afresh";
}

TEST(ChatBanLog, LiftOutcomes) {
  BanFixture f;
  f.state->AppendChatBanLog(7, 10);
  f.state->RemoveChatBanLog(7, 5);
  EXPECT_EQ(f.state->m_prohibitLog.size(), 1u);
  EXPECT_EQ(f.LastBox(), K("채팅 로그 삭제 안함 : 마이너스 된 시간이 기존의 채팅 금지 시간보다 짧습니다."));
  EXPECT_NE(f.LastBox().find(K("삭제 안함")), std::string::npos);
  f.state->RemoveChatBanLog(8, 100);
  EXPECT_EQ(f.LastBox(), K("채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다."));
  f.state->RemoveChatBanLog(7, -1);
  EXPECT_TRUE(f.state->m_prohibitLog.empty()) << "minutes compare unsigned";
}

TEST(ChatBanLog, RecordContentAndFileLayout) {
  BanFixture f;
  f.state->AppendChatBanLog(7, 10);
  const ChatBanRecord& r = f.state->m_prohibitLog.at(0);
  EXPECT_EQ(r.targetId, 7);
  EXPECT_EQ(r.targetAppearId, 70);
  EXPECT_EQ(r.minutes, 10);
  EXPECT_EQ(r.date, 2024u * 65536 + 3 * 256 + 5);
  EXPECT_EQ(r.time, 14u * 65536 + 7 * 256 + 9);
  EXPECT_STREQ(r.accountName, kChatBanUnassignedAccount);
  EXPECT_STREQ(r.charName, "Spammer");
  EXPECT_STREQ(r.serverName, "Iris");

  LogBytes expected;
  expected.U32(1).Text(kChatBanUnassignedAccount).Text("Spammer").Text("Iris").U32(7).U32(70).U32(10);
  expected.U32(r.date).U32(r.time);
  EXPECT_EQ(f.File(), expected.bytes);
  EXPECT_FALSE(plat::Exists(std::string(kChatBanLogFile) + ".tmp"));

  // An actor that left the world: nothing logged.
  f.state->AppendChatBanLog(99, 10);
  EXPECT_EQ(f.state->m_prohibitLog.size(), 1u);
  EXPECT_EQ(f.File(), expected.bytes);
}

TEST(ChatBanLog, CountingAsksForTheAccountNameOncePerActor) {
  BanFixture f;
  f.state->AppendChatBanLog(7, 10);
  f.state->AppendChatBanLog(7, 20);
  f.state->AppendChatBanLog(8, 20);
  EXPECT_EQ(f.state->CountChatBans(7), 2);
  EXPECT_EQ(f.state->m_banTargetAppearId, 70);
  EXPECT_EQ(f.state->CountChatBans(7), 2);
  EXPECT_EQ(f.state->CountChatBans(8), 1);
  std::vector<RecordingStateGameLink::Message> asked = f.game.Of(167);
  ASSERT_EQ(asked.size(), 2u) << "once per actor";
  EXPECT_EQ(asked[0].v1, 7);
  EXPECT_EQ(asked[1].v1, 8);
  f.state->ForgetAccountNameRequest(7);
  f.state->CountChatBans(7);
  EXPECT_EQ(f.game.Of(167).size(), 3u) << "asked again after the answer";
  EXPECT_EQ(f.state->CountChatBans(99), -1);
  EXPECT_EQ(f.game.Of(167).size(), 3u);

  // Another server's records do not count; a record of this server that names its account ends the
  // asking.
  f.state->m_selectedServerName = "Chaos";
  EXPECT_EQ(f.state->CountChatBans(8), 0);
  ChatBanRecord named = f.state->m_prohibitLog[0];
  SetChatBanText(named.accountName, "someone");
  SetChatBanText(named.serverName, "Chaos");
  f.state->m_prohibitLog.push_back(named);
  f.state->ForgetAccountNameRequest(8);
  const std::size_t before = f.game.Of(167).size();
  EXPECT_EQ(f.state->CountChatBans(7), 1);
  EXPECT_EQ(f.game.Of(167).size(), before);
}

TEST(ChatBanLog, LongServerNamesMatchAsTheRecordKeepsThem) {
  BanFixture f;
  f.state->m_selectedServerName = std::string(40, 's');
  f.state->AppendChatBanLog(7, 10);
  EXPECT_EQ(std::string(f.state->m_prohibitLog[0].serverName), std::string(31, 's'));
  EXPECT_EQ(f.state->CountChatBans(7), 1);
}

TEST(ChatBanLog, BrokenFilesLoadSafely) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::size_t records;
  };
  LogBytes two;
  two.U32(2).Record("First", 1).Record("Second", 2);
  LogBytes countAbove;
  countAbove.U32(1000000).Record("First", 1);
  LogBytes lengthPastEnd;
  lengthPastEnd.U32(2).Record("First", 1).U32(0xFFFFFFF0u);
  LogBytes longNames;
  longNames.U32(1).Text(std::string(40, 'a')).Text(std::string(40, 'b')).Text(std::string(40, 'c'));
  longNames.U32(1).U32(2).U32(3).U32(4).U32(5);
  LogBytes noZero;
  noZero.U32(1).Text("abc", 3).Text("", 0).Text("srv", 3).U32(1).U32(2).U32(3).U32(4).U32(5);
  LogBytes cutValues;
  cutValues.U32(1).Text("a").Text("b").Text("c").U32(1).U32(2);
  const std::vector<Case> cases = {
      {"two whole records", two.bytes, 2},
      {"a count above the records", countAbove.bytes, 1},
      {"a length past the end", lengthPastEnd.bytes, 1},
      {"40-byte names", longNames.bytes, 1},
      {"texts without zero", noZero.bytes, 1},
      {"values cut off", cutValues.bytes, 0},
      {"three bytes", {1, 0, 0}, 0},
      {"empty", {}, 0},
  };
  for (const Case& c : cases) {
    BanFixture f;
    ASSERT_TRUE(f.folder.Write(kChatBanLogFile, c.bytes));
    f.state->LoadChatBanLog();
    EXPECT_EQ(f.state->m_prohibitLog.size(), c.records) << c.what;
  }

  BanFixture f;
  ASSERT_TRUE(f.folder.Write(kChatBanLogFile, longNames.bytes));
  f.state->LoadChatBanLog();
  EXPECT_EQ(std::string(f.state->m_prohibitLog.at(0).charName), std::string(31, 'b')) << "cut to 31 bytes";
  ASSERT_TRUE(f.folder.Write(kChatBanLogFile, noZero.bytes));
  f.state->LoadChatBanLog();
  EXPECT_STREQ(f.state->m_prohibitLog.at(0).accountName, "abc");
  EXPECT_STREQ(f.state->m_prohibitLog.at(0).charName, "");
}

// Logging onto a broken file keeps its readable records and drops the rest, so that the count and
// the records agree again.
TEST(ChatBanLog, AppendingToABrokenFile) {
  BanFixture f;
  LogBytes broken;
  broken.U32(5).Record("First", 1).Record("Second", 2).U32(77);
  ASSERT_TRUE(f.folder.Write(kChatBanLogFile, broken.bytes));
  f.state->AppendChatBanLog(7, 10);
  std::vector<ChatBanRecord> records;
  const std::vector<std::uint8_t> bytes = f.File();
  EXPECT_TRUE(ParseChatBanLog(bytes.data(), bytes.size(), records));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_STREQ(records[0].charName, "First");
  EXPECT_STREQ(records[1].charName, "Second");
  EXPECT_STREQ(records[2].charName, "Spammer");
}

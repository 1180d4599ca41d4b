// The small world's town on the world's own clock (a fake one here): Maren's lines, answers and
// whispers, the refusals of whispers, Tova's dialog and shop, the fight with the monster, the probes; hostile
// shop requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/FakeClock.h"
#include "test-server/TestServer.h"
#include "tools/testserver/ServerClient.h"

namespace {

using serverclient::NextOf;
using testserver::Bytes;
using testserver::Settings;

// A map link to a small world on a fake clock, after the map entry's packets.
class TownTest : public ::testing::Test {
 protected:
  explicit TownTest(Settings settings = TownSettings()) : server(settings), client(server) {}
  static Settings TownSettings() {
    Settings s;
    s.smallWorld = true;
    return s;
  }
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(serverclient::EnterMap(client));
    ASSERT_FALSE(NextOf(client, 0x008D).empty()) << "Tova's hello ends the entry";
  }
  // Moves the world's clock and lets the server act on it.
  void Pass(std::uint32_t ms) {
    clock.Advance(ms);
    server.Step(0);
  }
  static std::string Text(const Bytes& b, std::size_t at) {
    std::string text;
    for (std::size_t i = at; i < b.size() && b[i]; ++i) text += static_cast<char>(b[i]);
    return text;
  }
  Bytes Npc(int id, std::uint32_t npc, int extra = -1) {
    Bytes b = serverclient::WithU32(id, npc);
    if (extra >= 0) b[6] = static_cast<std::uint8_t>(extra);
    return b;
  }
  static Bytes Entries(int id, std::initializer_list<std::pair<int, int>> entries) {
    Bytes b(4 + 4 * entries.size(), 0);
    b[0] = static_cast<std::uint8_t>(id), b[1] = static_cast<std::uint8_t>(id >> 8);
    b[2] = static_cast<std::uint8_t>(b.size());
    std::size_t at = 4;
    for (const auto& [first, second] : entries) {
      b[at] = static_cast<std::uint8_t>(first), b[at + 1] = static_cast<std::uint8_t>(first >> 8);
      b[at + 2] = static_cast<std::uint8_t>(second), b[at + 3] = static_cast<std::uint8_t>(second >> 8);
      at += 4;
    }
    return b;
  }

  plat::ScopedFakeClock clock{1000};
  testserver::TestServer server;
  serverclient::Client client;
};

TEST_F(TownTest, MarenTalksAnswersALineNamingHerAndTakesWhispers) {
  // A line naming her: the echo at once, her answer 2 s later.
  const std::string line = "Aria : hello Maren";
  Bytes chat(4 + line.size() + 1, 0);
  chat[0] = 0x8C, chat[2] = static_cast<std::uint8_t>(chat.size());
  std::copy(line.begin(), line.end(), chat.begin() + 4);
  client.Send(chat);
  EXPECT_EQ(Text(NextOf(client, 0x008E), 4), line);
  Pass(1900);
  EXPECT_TRUE(NextOf(client, 0x008D).empty()) << "not yet (Tova's greeting comes meanwhile)";
  Pass(100);
  const Bytes answer = NextOf(client, 0x008D);
  EXPECT_EQ(GetU32(answer.data(), 4), testserver::kMaren.id);
  EXPECT_EQ(Text(answer, 8), "Maren : Hello, Aria!");
  // Her own line every 20 s from the entry.
  Pass(20000 - 2000);
  const Bytes own = NextOf(client, 0x008D);
  EXPECT_EQ(Text(own, 8).rfind("Maren : ", 0), 0u);
  // Whispers: to her, result 0 and her whisper; to anyone else, result 1.
  struct Case {
    const char* to;
    int result;
  };
  for (const Case& c : {Case{"Maren", 0}, Case{"Borin", 1}}) {
    Bytes whisper(28 + 3, 0);
    whisper[0] = 0x96, whisper[2] = static_cast<std::uint8_t>(whisper.size());
    std::copy(c.to, c.to + std::strlen(c.to), whisper.begin() + 4);
    whisper[28] = 'h', whisper[29] = 'i';
    client.Send(whisper);
    const Bytes result = NextOf(client, 0x09DF);
    EXPECT_EQ(result[2], c.result) << c.to;
    EXPECT_EQ(GetU32(result.data(), 3), c.result == 0 ? testserver::kMarenCharacterId : 0u)
        << "the recipient's character id";
    if (c.result == 0) {
      EXPECT_EQ(Text(NextOf(client, 0x0097), 4), "Maren");
    }
  }
}

// Refusing whispers: one name (0x00CF, answered 0x00D1 with its kind and result 0), the list of the
// refused names (0x00D3, answered 0x00D4), allowing the name again, and everyone at once (0x00D0,
// answered 0x00D2; allowing everyone empties the list).
TEST_F(TownTest, WhisperRefusalsAreAnsweredAndListed) {
  using serverclient::Id;
  using serverclient::Request;
  const auto refuse = [this](const char* name, int allow) {
    Bytes b = Request(0x00CF);
    std::copy(name, name + std::strlen(name), b.begin() + 2);
    b[26] = static_cast<std::uint8_t>(allow);
    client.Send(b);
    return NextOf(client, 0x00D1);
  };
  const auto names = [this] {
    client.Send(Request(0x00D3));
    const Bytes list = NextOf(client, 0x00D4);
    std::vector<std::string> out;
    for (std::size_t at = 4; at + 24 <= list.size(); at += 24) out.push_back(Text(list, at));
    return out;
  };
  Bytes answer = refuse("Maren", 0);
  ASSERT_EQ(answer.size(), 4u);
  EXPECT_EQ(answer[2], 0) << "refused";
  EXPECT_EQ(answer[3], 0) << "done";
  refuse("Borin", 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"Maren", "Borin"}));
  answer = refuse("Maren", 1);
  ASSERT_EQ(answer.size(), 4u);
  EXPECT_EQ(answer[2], 1) << "allowed";
  EXPECT_EQ(answer[3], 0);
  EXPECT_EQ(names(), std::vector<std::string>{"Borin"});
  for (int allow : {0, 1}) {
    Bytes all = Request(0x00D0);
    all[2] = static_cast<std::uint8_t>(allow);
    client.Send(all);
    const Bytes b = NextOf(client, 0x00D2);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[2], allow);
    EXPECT_EQ(b[3], 0);
  }
  EXPECT_TRUE(names().empty()) << "allowing everyone empties the list";
}

// The list of refused names fits its one packet: a refusal past the most it holds fails (result 1)
// and leaves the list as it was; a name refused again or allowed still is answered as before.
TEST_F(TownTest, WhisperRefusalsStopWhereTheirListPacketIsFull) {
  using serverclient::Request;
  const auto refuse = [this](const std::string& name, int allow) {
    Bytes b = Request(0x00CF);
    std::copy(name.begin(), name.end(), b.begin() + 2);
    b[26] = static_cast<std::uint8_t>(allow);
    client.Send(b);
    return NextOf(client, 0x00D1);
  };
  const std::size_t most = testserver::kMaxRefusedWhispers;
  for (std::size_t i = 0; i < most; ++i) ASSERT_EQ(refuse("n" + std::to_string(i), 0)[3], 0) << i;
  struct Case {
    std::string name;
    int allow;
    int result;
    std::size_t listed;
  };
  const Case cases[] = {
      {"over", 0, 1, most},    // one more: refused, the list unchanged
      {"n0", 0, 0, most},      // a name on the list refused again: still done
      {"n1", 1, 0, most - 1},  // allowed again: done, one fewer
      {"over", 0, 0, most},    // now it fits
  };
  for (const Case& c : cases) {
    const Bytes answer = refuse(c.name, c.allow);
    ASSERT_EQ(answer.size(), 4u);
    EXPECT_EQ(answer[2], c.allow) << c.name;
    EXPECT_EQ(answer[3], c.result) << c.name;
    client.Send(Request(0x00D3));
    const Bytes list = NextOf(client, 0x00D4);
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(static_cast<std::size_t>(GetU16(list.data(), 2)), list.size())
        << "the length field holds the packet's length";
    EXPECT_EQ((list.size() - 4) / 24, c.listed) << c.name;
  }
}

TEST_F(TownTest, TovasDialogAndShop) {
  const std::uint32_t tova = testserver::kTova.id;
  client.Send(Npc(0x0090, tova, 1));
  EXPECT_EQ(Text(NextOf(client, 0x00B4), 8), "Welcome, traveller.");
  EXPECT_EQ(GetU32(client.Next().data(), 2), tova);  // 0x00B5
  client.Send(Npc(0x00B9, tova));
  EXPECT_EQ(Text(NextOf(client, 0x00B7), 8), "Buy:Sell:Leave");
  client.Send(Npc(0x00B8, tova, 1));
  EXPECT_EQ(serverclient::Id(client.Next()), 0x00B6);
  EXPECT_EQ(serverclient::Id(client.Next()), 0x00C4);
  client.Send(Npc(0x00C5, tova, 0));
  const Bytes wares = NextOf(client, 0x00C6);
  ASSERT_EQ(wares.size(), 4u + 2 * 11);
  EXPECT_EQ(GetU32(wares.data(), 4), 50u);
  EXPECT_EQ(GetU16(wares.data(), 4 + 9), testserver::kSamplePotionId);
  EXPECT_EQ(GetU32(wares.data(), 15), 100u);
  // Buying: what the player cannot pay or Tova does not sell buys nothing; two potions cost 100.
  struct Buy {
    Bytes request;
    int result;
    int zeny;  // -1: no zeny packet
  };
  const Buy buys[] = {
      {Entries(0x00C8, {{65535, testserver::kSampleKnifeId}}), 1, -1},
      {Entries(0x00C8, {{1, 999}}), 3, -1},
      {Entries(0x00C8, {{2, testserver::kSamplePotionId}}), 0, 400},
  };
  for (const Buy& b : buys) {
    client.Send(b.request);
    const Bytes result = NextOf(client, 0x00CA);
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[2], b.result);
    if (b.zeny < 0) continue;
    const Bytes got = client.Next();
    EXPECT_EQ(GetU16(got.data(), 0), 0x00A0);
    EXPECT_EQ(GetU16(got.data(), 4), 2);
    const Bytes zeny = client.Next();
    EXPECT_EQ(GetU16(zeny.data(), 0), 0x00B1);
    EXPECT_EQ(GetU16(zeny.data(), 2), 20);
    EXPECT_EQ(GetU32(zeny.data(), 4), static_cast<std::uint32_t>(b.zeny));
  }
  // Selling more than is held sells what is held (5 + 2); Leave closes the dialog only.
  client.Send(Entries(0x00C9, {{testserver::kSamplePotionIndex, 60000}, {9, 1}}));
  EXPECT_EQ(NextOf(client, 0x00CB)[2], 0);
  EXPECT_EQ(GetU16(client.Next().data(), 4), 7);  // 0x00AF
  EXPECT_EQ(GetU32(client.Next().data(), 4), 400u + 7 * 25);
  client.Send(Entries(0x00C9, {{testserver::kSamplePotionIndex, 1}}));
  EXPECT_EQ(NextOf(client, 0x00CB)[2], 1) << "none left";
  client.Send(Npc(0x00B8, tova, 3));
  EXPECT_EQ(serverclient::Id(client.Next()), 0x00B6);
  EXPECT_TRUE(client.Next().empty());
}

TEST_F(TownTest, TheMonsterFallsAtTheThirdHitAndComesBack) {
  client.Send(Npc(0x0437, testserver::kPondMonsterId, 7));
  for (int hit = 1; hit <= 3; ++hit) {
    SCOPED_TRACE(hit);
    const Bytes b = NextOf(client, 0x08C8);
    ASSERT_EQ(b.size(), 34u);
    EXPECT_EQ(GetU32(b.data(), 6), testserver::kPondMonsterId);
    EXPECT_EQ(GetU32(b.data(), 22), 12u);
    if (hit < 3) Pass(1000);
  }
  const Bytes vanish = client.Next();
  EXPECT_EQ(serverclient::Id(vanish), 0x0080);
  EXPECT_EQ(vanish[6], 1);
  // Away: attacks do nothing; back 10 s later at the loop's start.
  client.Send(Npc(0x0437, testserver::kPondMonsterId, 7));
  Pass(9999);
  EXPECT_TRUE(NextOf(client, 0x08C8).empty());
  Pass(1);
  const Bytes back = NextOf(client, 0x09DC);
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back[59] << 2 | back[60] >> 6, testserver::kPondLoop[0][0]);
  EXPECT_EQ((back[60] & 0x3F) << 4 | back[61] >> 4, testserver::kPondLoop[0][1]);
  Pass(1000);
  EXPECT_EQ(serverclient::Id(NextOf(client, 0x0086)), 0x0086) << "walking again";
}

// A hit stops the walking monster on the cell it has reached (0x0088), where it stays while it is
// fought; the fallen monster leaves a potion there, which a pick-up adds to the held potions and takes
// off the ground.
TEST_F(TownTest, TheFallenMonsterLeavesAPotionWhereItStoodToPickUp) {
  Pass(1500);  // ten cells along its first leg, from (10, 10)
  client.Send(Npc(0x0437, testserver::kPondMonsterId, 7));
  const Bytes stop = NextOf(client, 0x0088);
  ASSERT_EQ(stop.size(), 10u);
  EXPECT_EQ(GetU32(stop.data(), 2), testserver::kPondMonsterId);
  EXPECT_EQ(GetU16(stop.data(), 6), testserver::kPondLoop[0][0] + 10);
  EXPECT_EQ(GetU16(stop.data(), 8), testserver::kPondLoop[0][1]);
  for (int hit = 1; hit < 3; ++hit) {
    NextOf(client, 0x08C8);
    Pass(1000);
  }
  ASSERT_FALSE(NextOf(client, 0x0080).empty());
  const Bytes drop = NextOf(client, 0x009E);
  ASSERT_EQ(drop.size(), 17u);
  EXPECT_EQ(GetU16(drop.data(), 6), testserver::kSamplePotionId);
  EXPECT_EQ(GetU16(drop.data(), 9), testserver::kPondLoop[0][0] + 10);
  EXPECT_EQ(GetU16(drop.data(), 11), testserver::kPondLoop[0][1]);
  EXPECT_EQ(GetU16(drop.data(), 15), 1);
  const std::uint32_t object = GetU32(drop.data(), 2);
  client.Send(serverclient::WithU32(0x0362, object));
  const Bytes got = NextOf(client, 0x00A0);
  ASSERT_EQ(got.size(), 23u);
  EXPECT_EQ(GetU16(got.data(), 2), testserver::kSamplePotionIndex);
  EXPECT_EQ(GetU16(got.data(), 4), 1);
  const Bytes gone = client.Next();
  ASSERT_EQ(serverclient::Id(gone), 0x00A1);
  EXPECT_EQ(GetU32(gone.data(), 2), object);
}

// A single blow stops the monster too; with no blow for three seconds it walks on from that cell to the
// corner its leg was going to.
TEST_F(TownTest, AMonsterNoLongerFoughtWalksOnFromWhereItStood) {
  Pass(600);
  client.Send(Npc(0x0437, testserver::kPondMonsterId, 0));
  ASSERT_EQ(GetU16(NextOf(client, 0x0088).data(), 6), testserver::kPondLoop[0][0] + 4);
  Pass(testserver::kMonsterHeldMs - 1);
  EXPECT_TRUE(NextOf(client, 0x0086).empty()) << "still standing";
  Pass(1);
  const Bytes on = NextOf(client, 0x0086);
  ASSERT_EQ(on.size(), 16u);
  // The packed move: x0 10 bits, y0 10 bits, x1 10 bits, y1 10 bits.
  const int x0 = on[6] << 2 | on[7] >> 6, y0 = (on[7] & 0x3F) << 4 | on[8] >> 4;
  const int x1 = (on[8] & 0x0F) << 6 | on[9] >> 2, y1 = (on[9] & 0x03) << 8 | on[10];
  EXPECT_EQ(x0, testserver::kPondLoop[0][0] + 4);
  EXPECT_EQ(y0, testserver::kPondLoop[0][1]);
  EXPECT_EQ(x1, testserver::kPondLoop[1][0]);
  EXPECT_EQ(y1, testserver::kPondLoop[1][1]);
}

// Tova's quest: her first talk gives it, each fall of the monster counts up to the third, a fall
// before the quest counts nothing, a second talk gives no second quest.
TEST_F(TownTest, TovaGivesAQuestOnceAndEachFallCountsToThree) {
  const auto fell = [this] {
    // Each hit is seen before the clock moves on, so the server has the attack before its next second.
    client.Send(Npc(0x0437, testserver::kPondMonsterId, 7));
    for (int hit = 1; hit < 3; ++hit) {
      NextOf(client, 0x08C8);
      Pass(1000);
    }
    return NextOf(client, 0x0080);
  };
  const auto comesBack = [this] {
    Pass(10000);
    return !NextOf(client, 0x09DC).empty();
  };
  ASSERT_FALSE(fell().empty());
  EXPECT_NE(serverclient::Id(client.Next()), 0x02B5) << "no quest yet";
  ASSERT_TRUE(comesBack());
  client.Send(Npc(0x0090, testserver::kTova.id, 1));
  EXPECT_EQ(Text(NextOf(client, 0x00B4), 8), "Welcome, traveller.");
  const Bytes quest = NextOf(client, 0x02B3);
  ASSERT_EQ(quest.size(), 107u);
  EXPECT_EQ(static_cast<std::int32_t>(GetU32(quest.data(), 2)), testserver::kTovaQuestId);
  EXPECT_EQ(GetU32(quest.data(), 17), static_cast<std::uint32_t>(testserver::kPondMonsterJob));
  EXPECT_EQ(Text(quest, 23), "Poring");
  for (int kill = 1; kill <= testserver::kTovaQuestHunts + 1; ++kill) {
    SCOPED_TRACE(kill);
    ASSERT_FALSE(fell().empty());
    const Bytes count = client.Next();
    if (kill > testserver::kTovaQuestHunts) {
      EXPECT_NE(serverclient::Id(count), 0x02B5) << "no count past the third";
      break;
    }
    ASSERT_EQ(serverclient::Id(count), 0x02B5);
    EXPECT_EQ(GetU16(count.data(), 14), 3);
    EXPECT_EQ(GetU16(count.data(), 16), kill);
    ASSERT_TRUE(comesBack());
  }
  client.Send(Npc(0x0090, testserver::kTova.id, 1));
  EXPECT_FALSE(NextOf(client, 0x00B4).empty());
  for (Bytes b = client.Next(); !b.empty(); b = client.Next()) EXPECT_NE(serverclient::Id(b), 0x02B3);
}

// The timed status: on 15 s after the entry for a minute (0x0983), off by 0x0196 when it ends; the
// monster's cast of its heal 1.5 s before each heal, once per heal, on itself.
TEST_F(TownTest, TheTimedStatusAndTheMonstersCastBeforeItsHeal) {
  const auto account = static_cast<std::uint32_t>(Settings().accountId);
  Pass(testserver::kStatusAfterEntryMs - 1);
  EXPECT_TRUE(NextOf(client, 0x0983).empty()) << "not yet";
  Pass(1);
  const Bytes on = NextOf(client, 0x0983);
  ASSERT_EQ(on.size(), 29u);
  EXPECT_EQ(GetU16(on.data(), 2), testserver::kSampleStatus);
  EXPECT_EQ(GetU32(on.data(), 4), account);
  EXPECT_EQ(on[8], 1);
  EXPECT_EQ(GetU32(on.data(), 9), 60000u);   // total
  EXPECT_EQ(GetU32(on.data(), 13), 60000u);  // remaining
  // The first heal is due 30 s after the entry: its cast 1.5 s before, then the heal.
  const std::uint32_t castAt = 30000 - testserver::kPondCastMs;
  Pass(castAt - 1 - testserver::kStatusAfterEntryMs);
  EXPECT_TRUE(NextOf(client, 0x013E).empty()) << "no cast yet";
  Pass(1);
  const Bytes cast = NextOf(client, 0x013E);
  ASSERT_EQ(cast.size(), 24u);
  EXPECT_EQ(GetU32(cast.data(), 2), testserver::kPondMonsterId);
  EXPECT_EQ(GetU32(cast.data(), 6), testserver::kPondMonsterId);
  EXPECT_EQ(GetU16(cast.data(), 14), testserver::kSampleHeal);
  EXPECT_EQ(GetU32(cast.data(), 20), testserver::kPondCastMs);
  Pass(testserver::kPondCastMs - 1);
  EXPECT_TRUE(NextOf(client, 0x011A).empty()) << "the heal not yet";
  Pass(1);
  const Bytes heal = NextOf(client, 0x011A);
  ASSERT_FALSE(heal.empty());
  EXPECT_EQ(GetU16(heal.data(), 2), testserver::kSampleHeal);
  // The next heal has its own cast; the status ends a minute after it began.
  Pass(30000 - testserver::kPondCastMs);
  EXPECT_FALSE(NextOf(client, 0x013E).empty());
  const std::uint32_t elapsed = 30000 + 30000 - testserver::kPondCastMs;
  Pass(testserver::kStatusAfterEntryMs + testserver::kStatusLastsMs - 1 - elapsed);
  EXPECT_TRUE(NextOf(client, 0x0196).empty()) << "still on";
  Pass(1);
  const Bytes off = NextOf(client, 0x0196);
  ASSERT_EQ(off.size(), 9u);
  EXPECT_EQ(GetU16(off.data(), 2), testserver::kSampleStatus);
  EXPECT_EQ(GetU32(off.data(), 4), account);
  EXPECT_EQ(off[8], 0);
  Pass(testserver::kStatusLastsMs);
  EXPECT_TRUE(NextOf(client, 0x0983).empty()) << "once";
}

// With --monster-strikes the attacked monster strikes back half a second after each hit it takes: the
// blow (0x08C8 on the player), the HP left (0x00B0 type 5); the blow that leaves no HP kills the player
// (0x0080 type 1), who attacks no more; the restart at the save point (0x00B2 type 0) changes the map to
// the start cell (0x0091), and the values after its load carry the full HP.
class StrikingMonsterTest : public TownTest {
 protected:
  StrikingMonsterTest() : TownTest(StrikeSettings()) {}
  static Settings StrikeSettings() {
    Settings s = TownSettings();
    s.monsterStrikes = 100;
    return s;
  }
};

TEST_F(StrikingMonsterTest, TheMonsterKillsThePlayerWhoComesBackAtTheSavePoint) {
  const auto player = static_cast<std::uint32_t>(server.GetSettings().accountId);
  client.Send(Npc(0x0437, testserver::kPondMonsterId, 7));
  for (int blow = 1; blow <= 2; ++blow) {
    SCOPED_TRACE(blow);
    EXPECT_EQ(GetU32(NextOf(client, 0x08C8).data(), 6), testserver::kPondMonsterId) << "the player's hit";
    Pass(testserver::kMonsterStrikeAfterMs);
    const Bytes strike = NextOf(client, 0x08C8);
    ASSERT_EQ(strike.size(), 34u);
    EXPECT_EQ(GetU32(strike.data(), 2), testserver::kPondMonsterId);
    EXPECT_EQ(GetU32(strike.data(), 6), player);
    EXPECT_EQ(GetU32(strike.data(), 22), 100u);
    const Bytes hp = client.Next();
    ASSERT_EQ(serverclient::Id(hp), 0x00B0);
    EXPECT_EQ(GetU16(hp.data(), 2), 5);
    EXPECT_EQ(GetU32(hp.data(), 4), blow == 1 ? 80u : 0u);
    if (blow == 1) Pass(testserver::kMonsterHitEveryMs - testserver::kMonsterStrikeAfterMs);
  }
  const Bytes dead = client.Next();
  ASSERT_EQ(serverclient::Id(dead), 0x0080);
  EXPECT_EQ(GetU32(dead.data(), 2), player);
  EXPECT_EQ(dead[6], 1);
  // Dead: the attack stopped, a new one is not taken.
  client.Send(Npc(0x0437, testserver::kPondMonsterId, 7));
  Pass(3000);
  EXPECT_TRUE(NextOf(client, 0x08C8).empty());
  // The return to the save point: the start cell, and full HP after the load.
  Bytes restart = serverclient::Request(0x00B2);
  restart[2] = 0;
  client.Send(restart);
  const Bytes change = NextOf(client, 0x0091);
  ASSERT_EQ(change.size(), 22u);
  EXPECT_EQ(Text(change, 2), "sample.gat");
  EXPECT_EQ(GetU16(change.data(), 18), testserver::kStartCellX);
  EXPECT_EQ(GetU16(change.data(), 20), testserver::kStartCellY);
  client.Send(serverclient::Request(0x007D));
  Bytes hp = NextOf(client, 0x00B0);
  while (!hp.empty() && GetU16(hp.data(), 2) != 5) hp = NextOf(client, 0x00B0);
  ASSERT_FALSE(hp.empty());
  EXPECT_EQ(GetU32(hp.data(), 4), static_cast<std::uint32_t>(testserver::kPlayerMaxHp));
  // Alive again on a new map: the monster met there is unhurt, the first hit does not fell it.
  client.Send(Npc(0x0437, testserver::kPondMonsterId, 0));
  EXPECT_FALSE(NextOf(client, 0x08C8).empty());
  for (Bytes b = client.Next(); !b.empty(); b = client.Next()) EXPECT_NE(serverclient::Id(b), 0x0080);
}

// Without the option the monster never strikes back, and a restart request of a living player is no
// map change.
TEST_F(TownTest, TheMonsterDoesNotStrikeBackByDefault) {
  client.Send(Npc(0x0437, testserver::kPondMonsterId, 7));
  EXPECT_EQ(GetU32(NextOf(client, 0x08C8).data(), 2),
            static_cast<std::uint32_t>(server.GetSettings().accountId));
  Pass(testserver::kMonsterStrikeAfterMs);
  for (Bytes b = client.Next(); !b.empty(); b = client.Next()) {
    EXPECT_NE(serverclient::Id(b), 0x08C8);
    EXPECT_NE(serverclient::Id(b), 0x00B0);
  }
  Bytes restart = serverclient::Request(0x00B2);
  restart[2] = 0;
  client.Send(restart);
  EXPECT_TRUE(NextOf(client, 0x0091).empty());
}

class ProbesTest : public TownTest {
 protected:
  ProbesTest() : TownTest(ProbeSettings()) {}
  static Settings ProbeSettings() {
    Settings s = TownSettings();
    s.probes = true;
    return s;
  }
};

TEST_F(ProbesTest, ASecondAfterTheEntry) {
  Pass(1000);
  EXPECT_EQ(serverclient::Id(NextOf(client, 0x085A)), 0x085A);
  const Bytes ping = client.Next();
  EXPECT_EQ(serverclient::Id(ping), 0x0A29);
  EXPECT_EQ(GetU32(ping.data(), 2), testserver::kPingProbeValue);
  EXPECT_EQ(serverclient::Id(client.Next()), 0x0074);
}

// The party: the player's own (0x01E8: made, the list (0x0AE5, with the character ids) with the player
// alone as its leader, the options;
// a second one refused); Maren joins it when invited (her HP told), then strolls west and back along her row,
// a leg every 5 s, and her cell is reported every 2 s.
TEST_F(TownTest, ThePlayersPartyThatMarenJoinsAndStrollsIn) {
  using serverclient::Id;
  using testserver::kMaren;
  const std::string party = "Ripples";
  Bytes make = serverclient::Request(0x01E8);
  std::copy(party.begin(), party.end(), make.begin() + 2);
  make[26] = 1;  // items shared
  client.Send(make);
  const Bytes made = NextOf(client, 0x00FA);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[2], 0);
  const Bytes alone = client.Next();
  ASSERT_EQ(Id(alone), 0x0AE5);
  ASSERT_EQ(alone.size(), 28u + 54u);
  EXPECT_EQ(Text(alone, 4), party);
  EXPECT_EQ(GetU32(alone.data(), 28), static_cast<std::uint32_t>(Settings().accountId));
  EXPECT_EQ(GetU32(alone.data(), 32), 150001u) << "the player's character (the messenger finds its own row)";
  EXPECT_EQ(Text(alone, 36), "Aria");
  EXPECT_EQ(alone[28 + 48], 0) << "the player leads";
  const Bytes options = client.Next();
  ASSERT_EQ(Id(options), 0x07D8);
  EXPECT_EQ(GetU32(options.data(), 2), 1u) << "even shares of experience";
  EXPECT_EQ(options[6], 0);
  EXPECT_EQ(options[7], 1) << "items shared as asked";
  // The leader's new options are told back: experience shared, items each take, picked by the party.
  Bytes change = serverclient::WithU32(0x07D7, 1);
  change[6] = 0;
  change[7] = 1;
  client.Send(change);
  const Bytes changed = NextOf(client, 0x07D8);
  ASSERT_EQ(changed.size(), 8u);
  EXPECT_EQ(GetU32(changed.data(), 2), 1u);
  EXPECT_EQ(changed[6], 1) << "item pickup";
  EXPECT_EQ(changed[7], 0) << "item sharing";
  client.Send(make);
  const Bytes again = NextOf(client, 0x00FA);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[2], 2) << "already in a party";

  Bytes invite = serverclient::Request(0x02C4);
  std::copy(kMaren.name, kMaren.name + 5, invite.begin() + 2);
  client.Send(invite);
  ASSERT_FALSE(NextOf(client, 0x02C5).empty());
  const Bytes both = NextOf(client, 0x0AE5);
  ASSERT_EQ(both.size(), 28u + 2u * 54u);
  EXPECT_EQ(Text(both, 4), party) << "she joins the player's party";
  EXPECT_EQ(GetU32(both.data(), 28 + 54), kMaren.id);
  EXPECT_EQ(GetU32(both.data(), 28 + 54 + 4), testserver::kMarenCharacterId) << "her character";
  EXPECT_EQ(Text(both, 28 + 54 + 8), "Maren");
  // The party's options stay as the leader last set them.
  const Bytes kept = NextOf(client, 0x07D8);
  ASSERT_EQ(kept.size(), 8u);
  EXPECT_EQ(GetU32(kept.data(), 2), 1u);
  EXPECT_EQ(kept[6], 1) << "item pickup as changed";
  EXPECT_EQ(kept[7], 0) << "item sharing as changed";
  // Her HP for the party's gauges.
  const Bytes hp = NextOf(client, 0x080E);
  ASSERT_EQ(hp.size(), 14u);
  EXPECT_EQ(GetU32(hp.data(), 2), kMaren.id);
  EXPECT_EQ(GetU32(hp.data(), 6), static_cast<std::uint32_t>(testserver::kMarenHp));
  EXPECT_EQ(GetU32(hp.data(), 10), static_cast<std::uint32_t>(testserver::kMarenMaxHp));
  // Her reports and her legs (the monster's legs are moves too), by the time since she joined.
  const auto report = [this] {
    const Bytes b = NextOf(client, 0x0107);
    return b.size() == 10 && GetU32(b.data(), 2) == kMaren.id ? static_cast<int>(GetU16(b.data(), 6)) : -1;
  };
  const auto leg = [this] {
    for (Bytes b = NextOf(client, 0x0086); !b.empty(); b = NextOf(client, 0x0086))
      if (GetU32(b.data(), 2) == kMaren.id)
        return std::pair{b[6] << 2 | b[7] >> 6, (b[8] & 0x0F) << 6 | b[9] >> 2};
    return std::pair{-1, -1};
  };
  EXPECT_EQ(report(), kMaren.x) << "at once";
  // The world's time passed, and the leg that starts (the cell it goes to) and the cell reported then.
  constexpr int kWest = testserver::kMarenStrollX, kNone = -1;
  const struct {
    std::uint32_t ms;
    int legTo, reported;
  } beats[] = {{2000, kNone, kMaren.x}, {2000, kNone, kMaren.x}, {1000, kWest, kNone},   {1000, kNone, kWest},
               {2000, kNone, kWest},    {2000, kMaren.x, kWest}, {2000, kNone, kMaren.x}};
  int from = kMaren.x, at = 0;
  for (const auto& beat : beats) {
    SCOPED_TRACE(at++);
    Pass(beat.ms);
    if (beat.legTo != kNone) {
      EXPECT_EQ(leg(), std::pair(from, beat.legTo));
      from = beat.legTo;
    }
    if (beat.reported != kNone) {
      EXPECT_EQ(report(), beat.reported);
    }
  }
}

// The messenger's requests: expelling Maren from the party (0x0103, answered by her leave, result 1, and
// her reports stop), leaving the party (0x0100, the player's own leave, result 0), and removing a friend
// (0x0203, answered 0x020A with the same ids). Expelling someone not in the party, or leaving without a
// party, gets no answer.
TEST_F(TownTest, ExpellingLeavingAndRemovingAFriendAreAnswered) {
  using serverclient::Id;
  using serverclient::Request;
  using testserver::kMaren;
  const auto named = [](int id, const char* name, std::size_t at) {
    Bytes b = Request(id);
    std::copy(name, name + std::strlen(name), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  const auto leave = [this] {
    const Bytes b = NextOf(client, 0x0105);
    return b.size() == 31u ? std::pair{Text(b, 6), static_cast<int>(b[30])} : std::pair{std::string(), -1};
  };
  Bytes make = named(0x01E8, "Ripples", 2);
  client.Send(make);
  ASSERT_FALSE(NextOf(client, 0x07D8).empty());
  client.Send(named(0x02C4, kMaren.name, 2));
  ASSERT_FALSE(NextOf(client, 0x0107).empty()) << "she joined and reports";
  Bytes expel = named(0x0103, kMaren.name, 6);
  for (std::size_t i = 0; i < 4; ++i) expel[2 + i] = static_cast<std::uint8_t>(kMaren.id >> (8 * i));
  client.Send(expel);
  EXPECT_EQ(leave(), std::pair(std::string(kMaren.name), 1)) << "expelled";
  Pass(5000);
  client.Send(expel);
  client.Send(Request(0x0100));
  EXPECT_EQ(leave(), std::pair(std::string("Aria"), 0)) << "the player's own leave, the only answer";
  Pass(5000);
  client.Send(Request(0x0100));
  client.Send(Request(0x014D));  // the guild check: no more than its id
  for (Bytes b = client.Next(); !b.empty(); b = client.Next()) {
    EXPECT_NE(Id(b), 0x0107) << "Maren reports no more";
    EXPECT_NE(Id(b), 0x0105) << "no party left to leave";
    if (Id(b) == 0x014E) break;
  }

  Bytes remove = Request(0x0203);
  for (std::size_t i = 0; i < 4; ++i) {
    remove[2 + i] = static_cast<std::uint8_t>(kMaren.id >> (8 * i));
    remove[6 + i] = static_cast<std::uint8_t>(testserver::kMarenCharacterId >> (8 * i));
  }
  client.Send(remove);
  const Bytes removed = NextOf(client, 0x020A);
  ASSERT_EQ(removed.size(), 10u);
  EXPECT_EQ(GetU32(removed.data(), 2), kMaren.id);
  EXPECT_EQ(GetU32(removed.data(), 6), testserver::kMarenCharacterId);
}

// The guild window's requests: the rights for every page (with the notice), then each page type's lists;
// the player leads the guild and Maren is its other member.
TEST_F(TownTest, TheGuildWindowsRequestsAreAnsweredWithTheWholeGuild) {
  using serverclient::Id;
  client.Send(serverclient::Request(0x014D));
  const Bytes mask = NextOf(client, 0x014E);
  ASSERT_GE(mask.size(), 6u);
  EXPECT_EQ(GetU32(mask.data(), 2), 0xFFu);
  const Bytes notice = NextOf(client, 0x016F);
  ASSERT_EQ(notice.size(), 182u) << "the notice with the rights";
  EXPECT_EQ(Text(notice, 2), "Lamps at dusk") << "the notice page's subject";
  EXPECT_FALSE(Text(notice, 62).empty()) << "and its text";
  struct Case {
    std::uint32_t page;
    std::vector<int> ids;
  } const cases[] = {
      {0, {0x01B6, 0x014C}}, {1, {0x0166, 0x0154}}, {2, {0x0160}}, {3, {0x0162}}, {4, {0x0163}}};
  for (const Case& c : cases) {
    client.Send(serverclient::WithU32(0x014F, c.page));
    for (int id : c.ids) {
      const Bytes answer = NextOf(client, id);
      ASSERT_FALSE(answer.empty()) << c.page << " " << id;
      if (id == 0x01B6) {
        EXPECT_EQ(Text(answer, 46), "Lantern Keepers");
        EXPECT_FALSE(Text(answer, 70).empty()) << "the player is the master";
      }
      if (id == 0x0162) {
        EXPECT_EQ(Text(answer, 18), "GD_APPROVAL") << "each skill's id name, the base of its icon";
        EXPECT_EQ(Text(answer, 55), "GD_KAFRACONTRACT");
      }
      if (id == 0x0154) {
        ASSERT_EQ(answer.size(), 4u + 2u * 104u);
        EXPECT_EQ(GetU32(answer.data(), 4), static_cast<std::uint32_t>(Settings().accountId));
        EXPECT_EQ(GetU32(answer.data(), 108), testserver::kMaren.id);
        EXPECT_EQ(Text(answer, 188), "Maren");
        EXPECT_EQ(GetU16(answer.data(), 20), testserver::kBaseLevel) << "the player's level";
        EXPECT_EQ(GetU16(answer.data(), 124), testserver::kMarenLevel) << "Maren's level";
        EXPECT_EQ(GetU32(answer.data(), 26), 1u) << "the player online";
        EXPECT_EQ(GetU32(answer.data(), 130), 1u) << "Maren online, as she stands in the world";
      }
    }
  }
}

TEST_F(TownTest, ThePlayersNameRecordNamesTheCharacterInItsGuild) {
  client.Send(serverclient::WithU32(0x0368, static_cast<std::uint32_t>(Settings().accountId)));
  const Bytes record = NextOf(client, 0x0195);
  ASSERT_EQ(record.size(), 102u);
  EXPECT_EQ(Text(record, 6), "Aria");
  EXPECT_EQ(Text(record, 30), "") << "no party yet";
  EXPECT_EQ(Text(record, 54), "Lantern Keepers");
  EXPECT_EQ(Text(record, 78), "Keeper");
}

}  // namespace

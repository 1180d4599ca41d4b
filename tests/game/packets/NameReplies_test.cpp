// The name tables and their requests on a fake clock (one request an id every 2,500 ms, the records
// made empty at once, whole-name look-ups, the name colours), and the name replies and small world
// notices fed through the game mode's connection: names of exactly 24 bytes, the pet's name, the
// friend notice waiting for a name, the chat-ban replies, the item counts of storage and cart, the
// position note, the HP gauge and progress of actors, and the player's own notice.
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "core/ClientInfo.h"
#include "game/packets/GamePacketsTest.h"

namespace {

// An actor of the world that notes the actor messages it receives.
class NotedActor : public CGameObject {
 public:
  NotedActor(std::uint32_t id, std::vector<std::string>& log) : id_(id), log_(log) {}
  std::uint32_t GetServerId() const override { return id_; }
  std::int64_t SendMsg(CGameObject*, std::int64_t message, std::int64_t a1, std::int64_t a2, std::int64_t,
                       std::int64_t) override {
    log_.push_back(std::to_string(id_) + " msg " + std::to_string(message) + " " + std::to_string(a1) + " " +
                   std::to_string(a2));
    return 0;
  }

 private:
  std::uint32_t id_;
  std::vector<std::string>& log_;
};

Bytes IdAndName(int id, std::uint32_t who, const std::string& name, std::size_t length = 30) {
  Bytes p = GamePacketsTest::Packet(id, length);
  GamePacketsTest::Put32(p, 2, who);
  GamePacketsTest::PutText(p, 6, name.substr(0, 24));
  return p;
}

Bytes ItemLess(int id, std::int16_t index, std::uint32_t count) {
  Bytes p = GamePacketsTest::Packet(id, 8);
  support::PutU16(p, 2, static_cast<std::uint16_t>(index));
  GamePacketsTest::Put32(p, 4, count);
  return p;
}

std::uint32_t SentId(const Bytes& p) {
  return static_cast<std::uint32_t>(p[2] | p[3] << 8 | p[4] << 16 | p[5] << 24);
}

class NameRepliesTest : public GamePacketsTest {
 protected:
  NameRepliesTest() {
    WindowClass c;
    c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
    for (int id : {kPetInfoWnd, kItemStoreWnd, kMerchantItemWnd}) RegisterWindowClass(id, c);
  }
  ~NameRepliesTest() override {
    Stop();
    for (int id : {kPetInfoWnd, kItemStoreWnd, kMerchantItemWnd}) UnregisterWindowClass(id);
  }
  // The loop running, nothing sent or said yet.
  void Begin() {
    StartLoop();
    mode->modeMessages.clear();
  }
  void OpenWindow(int id) { UIWindowMgr::GetInstance()->MakeWindow(id); }
  NotedActor* AddNotedActor(std::uint32_t id) {
    auto actor = std::make_unique<NotedActor>(id, actorLog);
    NotedActor* raw = actor.get();
    mode->m_world->AddActor(std::move(actor));
    return raw;
  }
  std::vector<std::string> actorLog;
};

TEST_F(NameRepliesTest, CharacterNamesAreAskedForAtMostEvery2500Ms) {
  Begin();
  struct Case {
    std::uint32_t gap;
    std::size_t requests;
  };
  const Case cases[] = {{1000, 1}, {2499, 1}, {2500, 2}, {2600, 2}};
  std::uint32_t id = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    connection.sent.clear();
    ++id;
    EXPECT_EQ(mode->GetCharacterName(static_cast<int>(id)), "");
    clock.Advance(c.gap);
    EXPECT_EQ(mode->GetCharacterName(static_cast<int>(id)), "");
    const auto sent = connection.Of(0x0369);
    ASSERT_EQ(sent.size(), c.requests);
    EXPECT_EQ(sent[0],
              (Bytes{0x69, 0x03, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), 0, 0}));
  }
  // Id 0 is never asked; a clock that went back counts as just asked.
  connection.sent.clear();
  mode->GetCharacterName(0);
  EXPECT_TRUE(connection.sent.empty());
  mode->m_characterNameRequestTimes.emplace(900, clock.NowMs() + 100000);
  mode->GetCharacterName(900);
  EXPECT_TRUE(connection.sent.empty());
  EXPECT_EQ(mode->TimeSinceCharacterNameRequest(901), CGameMode::kNameRequestInterval);

  // The reply stores the name and forgets the request; the name is then answered without asking.
  FeedAndPass(IdAndName(0x0194, 501, "Alba"));
  EXPECT_EQ(mode->m_characterNameRequestTimes.count(501), 0u);
  connection.sent.clear();
  EXPECT_EQ(mode->GetCharacterName(501), "Alba");
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(NameRepliesTest, NameRecordIsAskedForOnceAndFilledByTheReply) {
  Begin();
  const CGameMode::NameRecord first = mode->GetNameRecord(3001);
  EXPECT_TRUE(first.name.empty() && first.partyName.empty() && first.guildName.empty() &&
              first.positionName.empty());
  ASSERT_EQ(connection.Of(0x0368).size(), 1u);
  EXPECT_EQ(SentId(connection.Of(0x0368)[0]), 3001u);
  clock.Advance(10000);
  mode->GetNameRecord(3001);
  EXPECT_EQ(connection.Of(0x0368).size(), 1u);

  Bytes full = Packet(0x0195, 102);
  Put32(full, 2, 3001);
  PutText(full, 6, "Brann");
  PutText(full, 30, "Party");
  PutText(full, 54, "Guild");
  PutText(full, 78, "Position");
  FeedAndPass(full);
  const CGameMode::NameRecord filled = mode->GetNameRecord(3001);
  EXPECT_EQ(filled.name, "Brann");
  EXPECT_EQ(filled.partyName, "Party");
  EXPECT_EQ(filled.guildName, "Guild");
  EXPECT_EQ(filled.positionName, "Position");
  EXPECT_EQ(mode->FindActorName(3001), "Brann");
  EXPECT_EQ(mode->m_nameRecordRequestTimes.count(3001), 0u);

  // 0x0095 names the record and keeps its other texts.
  FeedAndPass(IdAndName(0x0095, 3001, "Cora"));
  EXPECT_EQ(mode->GetNameRecord(3001).name, "Cora");
  EXPECT_EQ(mode->GetNameRecord(3001).guildName, "Guild");
  CGameMode::NameRecord record = mode->GetNameRecord(3001);
  CGameMode::ClearNameRecordTexts(record);
  EXPECT_TRUE(record.name.empty() && record.partyName.empty() && record.guildName.empty() &&
              record.positionName.empty());
  EXPECT_EQ(connection.Of(0x0368).size(), 1u);
}

TEST_F(NameRepliesTest, NamesOfExactly24BytesAreStoredWholeAndNothingBeyond) {
  Begin();
  const std::string name24 = "ABCDEFGHIJKLMNOPQRSTUVWX";
  // Two packets back to back: the first name has no terminator, the next packet's bytes follow it.
  Bytes stream = IdAndName(0x0095, 11, name24);
  const Bytes second = IdAndName(0x0095, 12, "yz");
  stream.insert(stream.end(), second.begin(), second.end());
  FeedAndPass(stream);
  EXPECT_EQ(mode->FindActorName(11), name24);
  EXPECT_EQ(mode->FindActorName(12), "yz");

  Bytes full = Packet(0x0195, 102);
  Put32(full, 2, 13);
  for (std::size_t at : {6u, 30u, 54u, 78u}) PutText(full, at, name24);
  FeedAndPass(full);
  EXPECT_EQ(mode->GetNameRecord(13).positionName, name24);
  EXPECT_EQ(mode->GetNameRecord(13).name, name24);

  FeedAndPass(IdAndName(0x0194, 14, name24));
  EXPECT_EQ(mode->GetCharacterName(14), name24);
}

TEST_F(NameRepliesTest, FindActorIdByNameComparesWholeNamesWithCase) {
  Begin();
  mode->m_actorNames = {{40, "Dara"}, {20, "Dara"}, {30, "Darab"}, {50, "dara"}};
  struct Case {
    const char* name;
    std::uint32_t id;
  };
  const Case cases[] = {{"Dara", 20}, {"Darab", 30}, {"dara", 50}, {"Dar", 0}, {"DARA", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(mode->FindActorIdByName(c.name), c.id) << c.name;
}

TEST_F(NameRepliesTest, NameColours) {
  ClientInfoValues& info = ClientInfo();
  const auto saved = info.yellowList;
  info.yellowList.push_back(777);
  struct Case {
    int job;
    std::uint32_t account;
    std::uint32_t colour;
  };
  const Case cases[] = {
      {1001, 1, 0x00C3C3FF}, {31999, 1, 0x00C3C3FF}, {3998, 1, 0x00C3C3FF},   {20021, 1, 0x00C3C3FF},
      {3999, 1, 0x00FFFFFF}, {20020, 1, 0x00FFFFFF}, {0, 1, 0x00FFFFFF},      {4001, 1, 0x00FFFFFF},
      {45, 1, 0x00F7B895},   {10001, 1, 0x00F7B895}, {1001, 777, 0x0000FFFF}, {0, 777, 0x0000FFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(CGameMode::GetNameColor(c.job, c.account), c.colour) << c.job;
  info.yellowList = saved;
}

TEST_F(NameRepliesTest, ThePetsNameGoesToTheStateAndItsWindow) {
  Begin();
  g_clientState.m_petId = 8001;
  OpenWindow(kPetInfoWnd);
  log.events.clear();
  FeedAndPass(IdAndName(0x0095, 8002, "Other"));
  EXPECT_STREQ(g_clientState.m_petName, "");
  EXPECT_TRUE(log.events.empty());
  FeedAndPass(IdAndName(0x0095, 8001, "Poring Pal"));
  EXPECT_STREQ(g_clientState.m_petName, "Poring Pal");
  EXPECT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0].rfind("send 88 29 ", 0), 0u);
  // 0x0195 has no pet step.
  Bytes full = Packet(0x0195, 102);
  Put32(full, 2, 8001);
  PutText(full, 6, "Renamed");
  FeedAndPass(full);
  EXPECT_STREQ(g_clientState.m_petName, "Poring Pal");
}

TEST_F(NameRepliesTest, AWaitingFriendNoticeTakesTheName) {
  Begin();
  mode->m_friendNoticeWaits[61] = 1;
  FeedAndPass(IdAndName(0x0194, 62, "Nobody"));
  EXPECT_TRUE(mode->modeMessages.empty());
  EXPECT_EQ(mode->m_friendNoticeWaits.size(), 1u);
  FeedAndPass(IdAndName(0x0194, 61, "Friend"));
  ASSERT_EQ(mode->modeMessages.size(), 1u);
  EXPECT_EQ(mode->modeMessages[0].rfind("140 ", 0), 0u);
  EXPECT_TRUE(mode->m_friendNoticeWaits.empty());
  EXPECT_EQ(mode->GetCharacterName(61), "Friend");
}

TEST_F(NameRepliesTest, ChatBanNameLeavesTheUnansweredList) {
  Begin();
  CClientState& s = g_clientState;
  s.m_prohibitLog3 = {{5, 1}, {6, 2}, {5, 3}, {7, 4}};
  FeedAndPass(IdAndName(0x01E0, 5, "Banned"));
  ASSERT_EQ(s.m_chatBanNameReplies.size(), 1u);
  EXPECT_EQ(s.m_chatBanNameReplies[0], (std::pair<std::int32_t, std::string>{5, "Banned"}));
  EXPECT_EQ(s.m_prohibitLog3, (std::vector<std::pair<std::int32_t, std::uint32_t>>{{6, 2}, {7, 4}}));
}

// One reply an id asked for: a repeated reply renews its name, a reply nobody asked for is dropped, so
// the replies (walked for every chat-ban record at every pass) do not grow with repeats.
TEST_F(NameRepliesTest, ChatBanNameRepliesKeepOneEntryAnIdAskedFor) {
  using Replies = std::vector<std::pair<std::int32_t, std::string>>;
  struct Case {
    const char* what;
    std::vector<std::pair<std::int32_t, std::string>> fed;
    Replies kept;
  };
  const Case cases[] = {
      {"asked, once", {{5, "Banned"}}, {{5, "Banned"}}},
      {"asked, twice", {{5, "Banned"}, {5, "Renamed"}}, {{5, "Renamed"}}},
      {"the same reply many times", {{6, "A"}, {6, "A"}, {6, "A"}, {6, "A"}}, {{6, "A"}}},
      {"not asked for", {{9, "Stray"}}, {}},
      {"asked and not", {{9, "Stray"}, {5, "Banned"}, {10, "Other"}, {6, "B"}}, {{5, "Banned"}, {6, "B"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Begin();
    CClientState& s = g_clientState;
    s.m_chatBanNameReplies.clear();
    s.m_prohibitLog3 = {{5, 1}, {6, 2}};
    for (const auto& [id, name] : c.fed) FeedAndPass(IdAndName(0x01E0, id, name));
    EXPECT_EQ(s.m_chatBanNameReplies, c.kept);
    Stop();
  }
}

TEST_F(NameRepliesTest, StorageAndCartCountsFallAndEmptyItemsGo) {
  struct Case {
    int id;
    std::uint32_t count;
    std::int32_t left;  // -1: removed
  };
  const Case cases[] = {
      {0x00F6, 3, 7}, {0x00F6, 10, -1}, {0x00F6, 11, -1},         {0x00F6, 0xFFFFFFFF, -1},
      {0x0125, 1, 9}, {0x0125, 10, -1}, {0x0125, 0x80000000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.count));
    Begin();
    const bool storage = c.id == 0x00F6;
    const int window = storage ? kItemStoreWnd : kMerchantItemWnd;
    OpenWindow(window);
    std::list<InventoryItem>& items = storage ? g_clientState.m_storage : g_clientState.m_cart;
    items.clear();
    InventoryItem item;
    item.index = 4;
    item.count = 10;
    item.damaged = 1;
    items.push_back(item);
    item.index = 5;
    items.push_back(item);
    log.events.clear();
    FeedAndPass(ItemLess(c.id, 4, c.count));
    const auto it =
        std::find_if(items.begin(), items.end(), [](const InventoryItem& e) { return e.index == 4; });
    if (c.left < 0) {
      EXPECT_EQ(it, items.end());
    } else {
      ASSERT_NE(it, items.end());
      EXPECT_EQ(it->count, c.left);
      EXPECT_EQ(it->damaged, 0);
    }
    EXPECT_EQ(items.back().count, 10);  // the other item stays
    EXPECT_TRUE(log.Has("send " + std::to_string(window) + " 23 0"));
    // An index no item has: the window still reads the list again.
    log.events.clear();
    FeedAndPass(ItemLess(c.id, 99, 1));
    EXPECT_TRUE(log.Has("send " + std::to_string(window) + " 23 0"));
    Stop();
  }
}

TEST_F(NameRepliesTest, ActorNoticesSkipThePlayersOwn) {
  Begin();
  CClientState& s = g_clientState;
  s.m_accountId = 100;
  s.m_homunId = 200;
  s.m_mercId = 300;
  for (std::uint32_t id : {200u, 300u, 400u}) AddNotedActor(id);

  Bytes note = Packet(0x01EB, 10);
  Put32(note, 2, 100);
  support::PutU16(note, 6, 12);
  support::PutU16(note, 8, 34);
  FeedAndPass(note);
  EXPECT_TRUE(mode->modeMessages.empty());
  Put32(note, 2, 101);
  FeedAndPass(note);
  EXPECT_EQ(mode->modeMessages, (std::vector<std::string>{"171 101"}));

  for (std::uint32_t id : {200u, 300u, 400u, 999u}) {
    Bytes hp = Packet(0x0A0E, 14);
    Put32(hp, 2, id);
    Put32(hp, 6, 50);
    Put32(hp, 10, 80);
    FeedAndPass(hp);
  }
  Bytes progress = Packet(0x09D1, 14);
  Put32(progress, 2, 400);
  Put32(progress, 10, 3);
  FeedAndPass(progress);
  Put32(progress, 10, 0xFFFFFFFF);  // held at the largest millisecond count
  FeedAndPass(progress);
  EXPECT_EQ(actorLog,
            (std::vector<std::string>{"400 msg 34 50 80", "400 msg 82 3000 0", "400 msg 82 2147483647 0"}));
}

TEST_F(NameRepliesTest, GroundItemGoneLeavesThePickUpRequests) {
  Begin();
  mode->AddPickUpRequest(70);
  mode->AddPickUpRequest(71);
  mode->AddPickUpRequest(70);
  EXPECT_EQ(mode->m_pickUpRequests.size(), 2u);
  Bytes gone = Packet(0x00A1, 6);
  Put32(gone, 2, 70);
  FeedAndPass(gone);
  EXPECT_FALSE(mode->HasPickUpRequest(70));
  EXPECT_TRUE(mode->HasPickUpRequest(71));
  // The same id can be asked for again.
  mode->AddPickUpRequest(70);
  EXPECT_TRUE(mode->HasPickUpRequest(70));
}

TEST_F(NameRepliesTest, TrackedFlagOfAWorldActor) {
  Begin();
  auto made = CGameMode::CreateNpcActor(50);
  auto* npc = dynamic_cast<CGameActor*>(made.get());
  ASSERT_NE(npc, nullptr);
  npc->m_actorId = 610;
  mode->m_world->AddActor(std::move(made));
  mode->SetActorTracked(610, 1);
  EXPECT_EQ(npc->m_isTracked, 1u);
  mode->SetActorTracked(611, 0);  // no such actor: nothing
  EXPECT_EQ(npc->m_isTracked, 1u);
  mode->SetActorTracked(610, 0);
  EXPECT_EQ(npc->m_isTracked, 0u);
}

}  // namespace

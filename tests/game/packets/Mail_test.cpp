// The mail packets through the game mode's connection: the box lists and new mails in the mail data,
// a mail's contents with its items in the mail item slots, the results of taking, deleting, sending,
// composing, taking back an attachment and checking a recipient, and hostile records that claim more
// than the packet holds.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/TarvoSystemMgr.h"
#include "game/packets/GamePacketsTest.h"
#include "state/ClientState.h"
#include "support/platform/FakeWallClock.h"

namespace {

constexpr std::int64_t kMailNow = 1700000000;
constexpr std::uint64_t kMailA = 0x1122334455667788ull, kMailB = 7, kMailC = 0x100000000ull;

// A packet built field by field; the length at offset 2 is set by Done() for variable packets.
struct MailBytes {
  explicit MailBytes(int id) { U16(static_cast<std::uint16_t>(id)); }
  MailBytes& U8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  MailBytes& U16(std::uint16_t v) {
    return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8));
  }
  MailBytes& U32(std::uint32_t v) {
    return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16));
  }
  MailBytes& U64(std::uint64_t v) {
    return U32(static_cast<std::uint32_t>(v)).U32(static_cast<std::uint32_t>(v >> 32));
  }
  MailBytes& Text(const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
    return *this;
  }
  MailBytes& Raw(const std::string& text) { return Text(text, text.size()); }
  Bytes Done(bool variable = true) const {
    Bytes out = bytes;
    if (variable) support::PutU16(out, 2, static_cast<std::uint16_t>(out.size()));
    return out;
  }
  Bytes bytes;
};

// A list record (0x09F0, 0x0A7D) whose title length is `length` (the title's bytes follow only when
// they are given).
void ListRecord(MailBytes& p, std::uint64_t id, std::uint8_t read, std::uint8_t attachments,
                const std::string& sender, std::uint32_t secondsLeft, const std::string& title) {
  p.U64(id).U8(read).U8(attachments).Text(sender, 24).U32(0).U32(secondsLeft);
  p.U16(static_cast<std::uint16_t>(title.size())).Raw(title);
}

Bytes MailList(int id, int box, int count, std::uint8_t flag,
               const std::vector<std::pair<std::uint64_t, std::string>>& mails, std::uint8_t read = 0) {
  MailBytes p(id);
  p.U16(0).U8(static_cast<std::uint8_t>(box)).U8(static_cast<std::uint8_t>(count)).U8(flag);
  for (const auto& [mailId, title] : mails) ListRecord(p, mailId, read, 6, "Tova", 3600, title);
  return p.Done();
}

// A mail item record of 49 bytes.
void MailItem(MailBytes& p, std::uint16_t count, std::uint16_t itemId, std::uint16_t card,
              const std::vector<std::uint16_t>& optionIds) {
  p.U16(count).U16(itemId).U8(1).U8(0).U8(7).U16(card).U16(0).U16(0).U16(0).U32(0x10).U8(4).U16(33).U16(1);
  for (int i = 0; i < 5; ++i) {
    const std::uint16_t option =
        i < static_cast<int>(optionIds.size()) ? optionIds[static_cast<std::size_t>(i)] : 0;
    p.U16(option).U16(option ? static_cast<std::uint16_t>(10 + i) : 0).U8(option ? 1 : 0);
  }
}

Bytes Contents(int box, std::uint64_t id, const std::string& text, int itemCount,
               const std::vector<std::uint16_t>& optionIds = {}, int declaredText = -1) {
  MailBytes p(0x09EB);
  p.U16(0).U8(static_cast<std::uint8_t>(box)).U64(id);
  p.U16(static_cast<std::uint16_t>(declaredText < 0 ? static_cast<int>(text.size()) : declaredText));
  p.U32(500).U32(2).U8(static_cast<std::uint8_t>(itemCount)).Raw(text);
  for (int i = 0; i < itemCount; ++i) MailItem(p, 2, static_cast<std::uint16_t>(501 + i), 4001, optionIds);
  return p.Done();
}

Bytes Result(int id, std::uint64_t mail, int box, int result) {
  return MailBytes(id)
      .U64(mail)
      .U8(static_cast<std::uint8_t>(box))
      .U8(static_cast<std::uint8_t>(result))
      .Done(false);
}

class MailPacketsTest : public GamePacketsTest {
 protected:
  MailPacketsTest() {
    for (int id : {kTarvoInboxWnd, kTarvoComposeWnd, kTarvoContentsWnd}) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
      RegisterWindowClass(id, c);
    }
  }
  ~MailPacketsTest() override {
    Stop();
    for (int id : {kTarvoInboxWnd, kTarvoComposeWnd, kTarvoContentsWnd}) UnregisterWindowClass(id);
  }
  void Begin() {
    StartLoop();
    g_tarvoSystemMgr.Reset();
  }
  void Open(int id) {
    UIWindowMgr::GetInstance()->MakeWindow(id);
    log.events.clear();
  }
  static bool IsOpen(int id) { return UIWindowMgr::GetInstance()->GetWindow(id) != nullptr; }
  static const CTarvoSystemMgr::Box& Box(int type) { return *g_tarvoSystemMgr.GetBox(type); }
  static InventoryItem Attached(int index, int itemId, int count) {
    InventoryItem item;
    item.Clear();
    item.index = index;
    item.SetItemId(itemId);
    item.count = count;
    return item;
  }
  // The events of the log but the window rules' own messages when a window is made.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const std::string& e : log.events)
      if (e.rfind("send 26", 0) != 0 || e.find(" 34 ") == std::string::npos) out.push_back(e);
    return out;
  }

  plat::ScopedFakeWallClock wallClock{kMailNow * 1000};
  GameRecordingGroupDWindows mailWindows{log};
};

TEST_F(MailPacketsTest, AListKeepsKnownMailsAndTheRefreshedListReplacesTheBox) {
  Begin();
  FeedAndPass(MailList(0x09F0, 1, 1, 5, {{kMailA, "First"}}, 1));
  ASSERT_EQ(Box(1).size(), 1u);
  FeedAndPass(MailList(0x09F0, 1, 2, 0, {{kMailA, "Second"}, {kMailB, "Other"}}, 0));
  EXPECT_EQ(g_tarvoSystemMgr.m_currentBoxType, 1);
  EXPECT_EQ(g_tarvoSystemMgr.m_listFlag, 0);
  ASSERT_EQ(Box(1).size(), 2u);
  const TarvoMailEntry& first = Box(1).at(kMailA);
  EXPECT_EQ(first.title, "First") << "a known mail keeps its entry";
  EXPECT_EQ(first.readFlag, 1);
  EXPECT_EQ(first.sender, "Tova");
  EXPECT_EQ(first.attachments, 6);
  EXPECT_EQ(first.expiry, kMailNow + 3600);
  EXPECT_EQ(Box(1).at(kMailB).title, "Other");
  EXPECT_TRUE(Box(0).empty());
  EXPECT_EQ(log.With("mail"), (std::vector<std::string>{"mail inbox next page", "mail inbox next page"}))
      << "a further page of the list moves the inbox on a page";

  log.events.clear();
  FeedAndPass(MailList(0x0A7D, 1, 1, 1, {{kMailC, "Only"}}));
  ASSERT_EQ(Box(1).size(), 1u);
  EXPECT_EQ(Box(1).at(kMailC).title, "Only");
  EXPECT_EQ(g_tarvoSystemMgr.m_listFlag, 1);
  EXPECT_EQ(log.With("mail"), (std::vector<std::string>{"mail inbox update", "mail inbox rebuild"}));
}

// The seconds left are a signed count: the expiry is the arrival time plus them, a negative count
// giving a mail that has already run out.
TEST_F(MailPacketsTest, TheExpiryIsTheArrivalTimePlusTheSignedSecondsLeft) {
  Begin();
  const std::int32_t cases[] = {3600, 0, -60, INT32_MAX, INT32_MIN};
  for (const std::int32_t secondsLeft : cases) {
    g_tarvoSystemMgr.Reset();
    MailBytes p(0x0AC2);
    p.U16(0)
        .U8(0)
        .U8(0)
        .U64(kMailB)
        .U8(0)
        .U8(0)
        .Text("Maren", 24)
        .U32(static_cast<std::uint32_t>(secondsLeft));
    p.U16(2).Raw("Hi");
    FeedAndPass(p.Done());
    ASSERT_EQ(Box(0).size(), 1u) << secondsLeft;
    EXPECT_EQ(Box(0).at(kMailB).expiry, kMailNow + secondsLeft) << secondsLeft;
  }
}

TEST_F(MailPacketsTest, NewMailsGoIntoTheirBoxesAndTheFlagTellsTheOpenInbox) {
  Begin();
  Open(kTarvoInboxWnd);
  MailBytes p(0x0AC2);
  p.U16(0).U8(1);
  for (const auto& [box, id] :
       std::vector<std::pair<int, std::uint64_t>>{{0, kMailA}, {3, kMailB}, {2, kMailC}}) {
    p.U8(static_cast<std::uint8_t>(box)).U64(id).U8(0).U8(2).Text("Maren", 24).U32(60);
    p.U16(3).Raw("Hi!");
  }
  FeedAndPass(p.Done());
  EXPECT_EQ(Box(0).size(), 1u);
  EXPECT_TRUE(Box(1).empty()) << "box type 3 is skipped";
  ASSERT_EQ(Box(2).size(), 1u);
  EXPECT_EQ(Box(2).at(kMailC).sender, "Maren");
  EXPECT_EQ(Box(2).at(kMailC).expiry, kMailNow + 60);
  EXPECT_EQ(g_tarvoSystemMgr.m_listFlag, 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"send 263 23 0"}));
}

// Records that claim more than the packet holds end the list where the packet ends.
TEST_F(MailPacketsTest, HostileRecordsAreReadOnlyInsideThePacket) {
  struct Case {
    const char* what;
    Bytes packet;
    int box;
    std::vector<std::string> titles;  // of the box, by id
  };
  auto newMail = [](std::int16_t titleLength) {
    MailBytes p(0x0AC2);
    p.U16(0).U8(0).U8(0).U64(kMailA).U8(0).U8(0).Text("Bad", 24).U32(1);
    p.U16(static_cast<std::uint16_t>(titleLength)).Raw("Title");
    // What would be a second record if the title length were believed.
    p.U8(0).U64(kMailB).U8(0).U8(0).Text("Bad", 24).U32(1).U16(0);
    return p.Done();
  };
  const Case cases[] = {
      {"title length -41 ends the list", newMail(-41), 0, {""}},
      {"title length 30000 ends the list", newMail(30000), 0, {""}},
      {"255 records claimed, two there",
       MailList(0x09F0, 2, 255, 0, {{kMailA, "One"}, {kMailB, "Two"}}),
       2,
       {"Two", "One"}},
  };
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_tarvoSystemMgr.Reset();
    FeedAndPass(c.packet);
    std::vector<std::string> titles;
    for (const auto& [id, mail] : Box(c.box)) titles.push_back(mail.title);
    EXPECT_EQ(titles, c.titles);
  }
  // A text length past the packet's end: the text it holds, and no item records.
  g_tarvoSystemMgr.Reset();
  FeedAndPass(MailList(0x09F0, 0, 1, 0, {{kMailA, "Mail"}}));
  FeedAndPass(Contents(0, kMailA, "short text", 1, {}, 60000));
  const TarvoMailEntry& mail = Box(0).at(kMailA);
  EXPECT_EQ(mail.text.substr(0, 10), "short text");
  EXPECT_EQ(mail.text.size(), 10u + 49u) << "the rest of the packet, and nothing past it";
  EXPECT_EQ(mail.itemCount, 0);
  EXPECT_EQ(g_clientState.CountMailAttachments(), 0);
}

TEST_F(MailPacketsTest, ContentsFillTheMailAndItsItemSlotsOrCloseTheOpenWindow) {
  Begin();
  FeedAndPass(MailList(0x09F0, 0, 1, 0, {{kMailA, "Gift"}}));
  log.events.clear();

  // A mail the box lacks: the slots are cleared and nothing else happens.
  g_clientState.PutMailAttachment(Attached(7, 909, 3));
  FeedAndPass(Contents(0, kMailB, "Lost", 1));
  EXPECT_EQ(g_clientState.CountMailAttachments(), 0);
  EXPECT_EQ(g_tarvoSystemMgr.m_readingMailId, kMailB);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(IsOpen(kTarvoContentsWnd));

  // The option ids of the first and the third entry: two options, the first two entries copied.
  FeedAndPass(Contents(0, kMailA, std::string("Dear\0friend", 11), 2, {61, 0, 62}));
  const TarvoMailEntry& mail = Box(0).at(kMailA);
  EXPECT_EQ(mail.text, std::string("Dear\0friend", 11)) << "kept with its length";
  EXPECT_EQ(mail.ShownText(), "Dear");
  EXPECT_EQ(mail.value, (std::uint64_t{2} << 32) + 500);
  EXPECT_EQ(mail.readFlag, 1);
  EXPECT_EQ(mail.itemCount, 2);
  ASSERT_EQ(mail.items.size(), 2u);
  EXPECT_EQ(mail.items[1][2], 502 & 0xFF);
  const InventoryItem first = g_clientState.GetMailAttachment(0);
  EXPECT_EQ(first.GetItemIdNumber(), 501);
  EXPECT_EQ(first.count, 2);
  EXPECT_EQ(first.identified, 1);
  EXPECT_EQ(first.refine, 7);
  EXPECT_EQ(first.card[0], 4001u);
  EXPECT_EQ(first.location, 0x10u);
  EXPECT_EQ(first.type, 4);
  EXPECT_EQ(first.viewSprite, 33u);
  EXPECT_EQ(first.bindType, 1);
  EXPECT_EQ(first.optionCount, 2);
  EXPECT_EQ(first.options[0].id, 61);
  EXPECT_EQ(first.options[1].id, 0) << "the second entry copied as it is";
  EXPECT_EQ(first.options[2].id, 0);
  EXPECT_EQ(g_clientState.GetMailAttachment(1).GetItemIdNumber(), 502);
  EXPECT_EQ(log.With("mail"), (std::vector<std::string>{"mail contents open"}));
  EXPECT_TRUE(IsOpen(kTarvoContentsWnd));

  // Again while the contents window is open: it closes, with its slots.
  log.events.clear();
  FeedAndPass(Contents(0, kMailA, "Dear", 1));
  EXPECT_FALSE(IsOpen(kTarvoContentsWnd));
  EXPECT_EQ(g_clientState.CountMailAttachments(), 0);
  EXPECT_TRUE(log.With("mail").empty());
}

TEST_F(MailPacketsTest, MoreThanFiveItemsFillTheFiveSlots) {
  Begin();
  FeedAndPass(MailList(0x09F0, 0, 1, 0, {{kMailA, "Many"}}));
  FeedAndPass(Contents(0, kMailA, "", 7));
  // The mail keeps the first five records, as many as the slots: the sixth and seventh are dropped.
  const TarvoMailEntry& mail = Box(0).at(kMailA);
  ASSERT_EQ(mail.items.size(), 5u);
  EXPECT_EQ(mail.itemCount, 5);
  EXPECT_EQ(mail.items[4][2], 505 & 0xFF);
  EXPECT_EQ(g_clientState.CountMailAttachments(), 5);
  EXPECT_EQ(g_clientState.GetMailAttachment(4).GetItemIdNumber(), 505);
}

TEST_F(MailPacketsTest, TakingItemsOrMoneyClearsOnlyItsOwnBit) {
  struct Case {
    int id;
    int result;
    std::uint8_t attachments;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {0x09F4,
       0,
       2,
       {"mail items answered", "chat M2588 64FFFF", "send 265 23 0", "mail received 4", "send 263 60 0"}},
      {0x09F4, 1, 6, {"mail items answered", "chat M2589 64FFFF"}},
      {0x09F4, 2, 6, {"mail items answered", "chat M2590 64FFFF"}},
      {0x09F4, 3, 6, {"mail items answered"}},
      {0x09F2, 0, 4, {"mail money answered", "chat M2591 64FFFF", "mail received 2"}},
      {0x09F2, 1, 6, {"mail money answered", "chat M2592 64FFFF"}},
      {0x09F2, 2, 6, {"mail money answered", "chat M2593 64FFFF"}},
  };
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " result " + std::to_string(c.result));
    g_tarvoSystemMgr.Reset();
    FeedAndPass(MailList(0x09F0, 1, 1, 0, {{kMailA, "Parcel"}}));
    Open(kTarvoInboxWnd);
    Open(kTarvoContentsWnd);
    g_clientState.PutMailAttachment(Attached(0, 501, 2));
    FeedAndPass(Result(c.id, kMailA, 1, c.result));
    EXPECT_EQ(Box(1).at(kMailA).attachments, c.attachments);
    EXPECT_EQ(Events(), c.events);
    // A mail the box lacks changes no box.
    FeedAndPass(Result(c.id, kMailB, 1, c.result));
    EXPECT_EQ(Box(1).size(), 1u);
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoContentsWnd);
    UIWindowMgr::GetInstance()->DeleteWindow(kTarvoInboxWnd);
    g_clientState.ClearMailAttachments();
  }
}

TEST_F(MailPacketsTest, ADeletedMailLeavesTheInboxOrIsMarked) {
  Begin();
  for (int box = 0; box < 3; ++box) FeedAndPass(MailList(0x09F0, box, 1, 0, {{kMailA, "Old"}}));
  FeedAndPass(MailBytes(0x09F6).U8(0).U64(kMailA).Done(false));
  FeedAndPass(MailBytes(0x09F6).U8(2).U64(kMailA).Done(false));
  FeedAndPass(MailBytes(0x09F6).U8(1).U64(kMailB).Done(false));
  EXPECT_TRUE(Box(0).empty());
  EXPECT_EQ(Box(1).at(kMailA).removed, 0);
  EXPECT_EQ(Box(2).at(kMailA).removed, 1);
}

TEST_F(MailPacketsTest, SendingResultsCloseTheMailboxBeforeTheirLine) {
  struct Case {
    int result;
    const char* line;  // "" for none
    bool closes;
  };
  const Case cases[] = {{0, "chat M2587 64FFFF", false}, {1, "chat M2597 64FFFF", true},
                        {2, "chat M2603 64FFFF", true},  {3, "chat M2598 64FFFF", true},
                        {4, "chat M2599 64FFFF", true},  {5, "", false}};
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    g_clientState.m_inventory.clear();
    g_clientState.ClearMailAttachments();
    g_clientState.AddMailAttachment(Attached(7, 909, 3));
    Open(kTarvoInboxWnd);
    mode->modeMessages.clear();
    connection.sent.clear();
    FeedAndPass(MailBytes(0x09ED).U8(static_cast<std::uint8_t>(c.result)).Done(false));
    // The returned items refresh the item windows (the quick-slot window among them) before the line.
    std::vector<std::string> expected;
    if (c.closes) expected.push_back("send 159 23 0");
    if (*c.line) expected.push_back(c.line);
    expected.push_back("send 263 60 0");
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(mode->modeMessages, c.closes ? std::vector<std::string>{"294 0"} : std::vector<std::string>{});
    EXPECT_EQ(connection.Of(0x0A03).size(), c.closes ? 1u : 0u);
    EXPECT_EQ(g_clientState.CountMailAttachments(), c.closes ? 0 : 1);
    EXPECT_EQ(g_clientState.GetInventoryItemByIndex(7).count, c.closes ? 3 : 0) << "the items went back";
  }
}

TEST_F(MailPacketsTest, TheComposeWindowOpensWithItsRecipientAndReturnsOnlyTheInventorysItems) {
  Begin();
  MailBytes refused(0x0A12);
  FeedAndPass(refused.Text("Bob", 24).U8(0).Done(false));
  EXPECT_EQ(Events(), (std::vector<std::string>{"chat M2604 64FFFF"}));
  EXPECT_FALSE(IsOpen(kTarvoComposeWnd));

  // The slots hold an attached item of the inventory and, from a mail read before, an item that is
  // not the player's.
  log.events.clear();
  g_clientState.PutMailAttachment(Attached(7, 909, 3));
  g_clientState.PutMailAttachment(Attached(0, 501, 2));
  MailBytes accepted(0x0A12);
  FeedAndPass(accepted.Text("Bob", 24).U8(1).Done(false));
  EXPECT_TRUE(IsOpen(kTarvoComposeWnd));
  EXPECT_EQ(log.With("mail"), (std::vector<std::string>{"mail recipient Bob"}));
  EXPECT_EQ(g_clientState.CountMailAttachments(), 0);
  ASSERT_EQ(g_clientState.m_inventory.size(), 1u);
  EXPECT_EQ(g_clientState.m_inventory.front().index, 7);

  // Already open: nothing.
  log.events.clear();
  FeedAndPass(accepted.Done(false));
  EXPECT_TRUE(log.With("mail").empty());
}

// The inventory takes the amount the server moved back; the slot keeps the rest, and an amount of 0
// moves nothing (no empty inventory entry).
TEST_F(MailPacketsTest, ATakenBackAttachmentGoesBackToTheInventory) {
  struct Case {
    int result;
    int count;
    int left;       // in the slot
    int inventory;  // of index 7, -1 for none
    std::int16_t weight;
  };
  const Case cases[] = {{1, 2, 3, 2, 40}, {1, 9, 0, 9, 40}, {1, 0, 5, -1, 40}, {0, 2, 5, -1, 0}};
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.result) + " " + std::to_string(c.count));
    g_clientState.m_inventory.clear();
    g_clientState.ClearMailAttachments();
    g_clientState.m_mailAttachmentWeight = 0;
    g_clientState.PutMailAttachment(Attached(7, 909, 5));
    log.events.clear();
    FeedAndPass(MailBytes(0x0A07)
                    .U8(static_cast<std::uint8_t>(c.result))
                    .U16(7)
                    .U16(static_cast<std::uint16_t>(c.count))
                    .U16(40)
                    .Done(false));
    EXPECT_EQ(g_clientState.GetMailAttachment(0).count, c.left);
    const InventoryItem held = g_clientState.GetInventoryItemByIndex(7);
    EXPECT_EQ(held.index == 7 ? held.count : -1, c.inventory);
    EXPECT_EQ(g_clientState.m_mailAttachmentWeight, c.weight);
    EXPECT_EQ(log.Has("chat M2602 64FFFF"), c.result != 1);
  }
}

TEST_F(MailPacketsTest, ARecipientCheckShowsTheRecipientInTheOpenComposeWindow) {
  Begin();
  auto check = [](std::uint32_t id, std::uint16_t job) {
    MailBytes p(0x0A51);
    return p.U32(id).U16(job).U16(45).Text("Bob", 24).Done(false);
  };
  FeedAndPass(check(1234567, 4046));
  EXPECT_TRUE(Events().empty()) << "the compose window is closed";
  FeedAndPass(check(0, 1));
  EXPECT_EQ(Events(), (std::vector<std::string>{"chat M2615 64FFFF"}));
  Open(kTarvoComposeWnd);
  for (std::uint16_t job : {4046, 4225}) {
    log.events.clear();
    FeedAndPass(check(1234567, job));
    EXPECT_EQ(log.With("mail"),
              (std::vector<std::string>{"mail recipient shown Lv45|M3388|" +
                                        CClientState::MakeIdDisplayCode(1234567) + "|1234567|Bob"}));
  }
  // Any other job is named for the player's own sex.
  CClientState& state = g_clientState;
  const std::vector<const char*> names = state.m_jobDisplayNames;
  const std::map<int, const char*> female = state.m_jobNameBySex;
  const std::int32_t sex = state.m_charSex, sexCopy = state.m_charSexCopy;
  state.m_jobDisplayNames.assign(8, "");
  state.m_jobDisplayNames[7] = "Knight";
  state.m_jobNameBySex[7] = "Dame";
  struct Case {
    std::int32_t sex;
    const char* job;
  };
  for (const Case& c : {Case{0, "Dame"}, Case{1, "Knight"}}) {
    state.m_charSex = state.m_charSexCopy = c.sex;
    log.events.clear();
    FeedAndPass(check(1234567, 7));
    EXPECT_EQ(log.With("mail"),
              (std::vector<std::string>{"mail recipient shown Lv45|" + std::string(c.job) + "|" +
                                        CClientState::MakeIdDisplayCode(1234567) + "|1234567|Bob"}))
        << c.sex;
  }
  state.m_jobDisplayNames = names;
  state.m_jobNameBySex = female;
  state.m_charSex = sex;
  state.m_charSexCopy = sexCopy;
}

}  // namespace

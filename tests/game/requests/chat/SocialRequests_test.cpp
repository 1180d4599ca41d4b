// The chat room, party, friend, guild, pet, companion, mail and other requests as their windows send
// them: one golden byte row per message, then the guards of each family.
#include <cstring>
#include <string>

#include "core/UiLink.h"
#include "game/GameGlobals.h"
#include "game/requests/chat/ChatTest.h"
#include "res/ServiceSettings.h"
#include "support/ScopedValue.h"

namespace {

using SocialRequestsTest = ChatTest;

Bytes H(std::initializer_list<int> bytes) {
  Bytes out;
  for (int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}
Bytes Field(const std::string& text, std::size_t width) {
  Bytes out(text.begin(), text.end());
  out.resize(width, 0);
  return out;
}
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Bytes L16(std::uint32_t v) {
  return H({static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF)});
}

TEST_F(SocialRequestsTest, EveryRequestAsItsBytes) {
  StartWithPlayer();
  static const std::string bob = "Bob", reason = "bye", subject = "subj", notice = "body", map = "prontera";
  g_clientState.m_partyCreateName = "Team";
  g_clientState.m_isPartyLeader = 1;
  AddPartyMembers(1);
  g_clientState.m_partyMembers.back().name = "Bob";
  g_guildInfo.m_guildId = 700;
  g_clientState.m_showGuildEmblem = 1;
  mode->m_proposalIds[0] = 11;
  mode->m_proposalIds[1] = 12;
  g_clientState.m_shortcutSlots[3] = ShortcutSlot{2, 0x01020304, 0x0506};
  CGameMode::ChatRoomSettings room;
  room.title = "Room";
  room.password = "secretpass12";
  room.publicFlag = 1;
  room.limit = 20;
  const Bytes account = Le32(kAccountId), character = Le32(kCharId);
  struct Case {
    int message;
    std::int64_t v1, v2, v3;
    Bytes sent;
  };
  const Case cases[] = {
      {43, Ptr(&room), 0, 0,
       Join({H({0xD5, 0x00, 19, 0, 20, 0, 1}), Field("secretpa", 8), Field("Room", 4)})},
      {46, Ptr(bob.c_str()), 1, 0, Join({H({0xE0, 0x00}), Le32(1), Field("Bob", 24)})},
      {47, Ptr(bob.c_str()), 0, 0, Join({H({0xE2, 0x00}), Field("Bob", 24)})},
      {169, 0, 1, 0, Join({H({0xE8, 0x01}), Field("Team", 24), H({1, 0})})},
      {59, Ptr(bob.c_str()), 0, 0, Join({H({0xC4, 0x02}), Field("Bob", 24)})},
      {60, 77, 5, 0, Join({H({0xC7, 0x02}), Le32(77), H({1})})},
      {60, 77, 0, 0, Join({H({0xC7, 0x02}), Le32(77), H({0})})},
      {61, 0, 0, 0, H({0x00, 0x01})},
      {62, Ptr(bob.c_str()), 0, 0, Join({H({0x03, 0x01}), Le32(3000), Field("Bob", 24)})},
      {96, 7, 0, 0, Join({H({0x02, 0x01}), Le32(7)})},
      {260, 1, 2, 3, Join({H({0xD7, 0x07}), Le32(1), H({2, 3})})},
      {261, 9, 0, 0, Join({H({0xDA, 0x07}), Le32(9)})},
      {170, 0, 0, 0, H({0xE7, 0x01})},
      {168, 0, 1, 0, Join({H({0xE3, 0x01}), Le32(11), Le32(12), Le32(1)})},
      {174, 0, 0, 0, Join({H({0xF7, 0x01}), Le32(11), Le32(12), Le32(0)})},
      {176, 4, 5, 0, Join({H({0x08, 0x02}), Le32(4), Le32(5), Le32(0)})},
      {177, 5, 6, 0, Join({H({0x03, 0x02}), Le32(5), Le32(6)})},
      {112, Ptr("Guild"), 0, 0, Join({H({0x65, 0x01}), character, Field("Guild", 24)})},
      {115, 42, 0, 0, Join({H({0x68, 0x01}), Le32(42), account, character})},
      {114, 5, 6, 0, Join({H({0x6B, 0x01}), Le32(5), Le32(6)})},
      {110, Ptr(reason.c_str()), 0, 0,
       Join({H({0x59, 0x01}), Le32(700), account, character, Field("bye", 40)})},
      {118, 7, Ptr(subject.c_str()), Ptr(notice.c_str()),
       Join({H({0x6E, 0x01}), Le32(7), Field("subj", 60), Field("body", 120)})},
      {108, 5, 0, 0, Join({H({0x51, 0x01}), Le32(5)})},
      {105, 0, 0, 0, H({0x4D, 0x01})},
      {107, 2, 0, 0, Join({H({0x4F, 0x01}), Le32(2)})},
      {109, 3, 0, 0, Join({H({0x57, 0x01}), Le32(3)})},
      {119, 8, 0, 0, Join({H({0x70, 0x01}), Le32(8), account, character})},
      {120, 8, 1, 0, Join({H({0x72, 0x01}), Le32(8), Le32(1)})},
      {125, 8, 0, 0, Join({H({0x80, 0x01}), Le32(8)})},
      {127, 8, 1, 0, Join({H({0x83, 0x01}), Le32(8), Le32(1)})},
      {191, 1, 0, 0, H({0x54, 0x02, 1})},
      {150, 3, 0, 0, H({0xA1, 0x01, 3})},
      {149, 99, 0, 0, Join({H({0x9F, 0x01}), Le32(99)})},
      {146, 4, 0, 0, H({0xA7, 0x01, 4, 0})},
      {147, 4, 0, 0, H({0xA8, 0x01, 4, 0})},
      {185, 2, 0, 0, H({0x2D, 0x02, 0, 0, 2})},
      {187, 2, 0, 0, H({0x9F, 0x02, 2})},
      {14, 99, 0, 0, Join({H({0xCC, 0x00}), Le32(99)})},
      {15, 0, 0, 0, H({0xCE, 0x00})},
      {92, Ptr(map.c_str()), 150, 180, Join({H({0x40, 0x01}), Field("prontera", 16), L16(150), L16(180)})},
      {142, 1, 0, 0, H({0x97, 0x01, 1, 0})},
      {142, 2, 0, 0, H({0x97, 0x01, 0, 0})},
      {143, 5, 6, 9, H({0x98, 0x01, 5, 0, 6, 0, 1, 0})},
      {144, 64, 0, 0, Join({H({0x9D, 0x01}), Le32(64)})},
      {156, Ptr(bob.c_str()), 0, 0, Join({H({0xBA, 0x01}), Field("Bob", 24)})},
      {159, Ptr(bob.c_str()), 0, 0, Join({H({0xBD, 0x01}), Field("Bob", 24)})},
      {179, Ptr(bob.c_str()), 0, 0, Join({H({0x12, 0x02}), Field("Bob", 24)})},
      {180, 99, 0, 0, Join({H({0xF9, 0x01}), Le32(99)})},
      {162, 0, 0, 0, H({0xC0, 0x01})},
      {283, 99, 0, 0, Join({H({0xB5, 0x08}), Le32(99)})},
      {75, 0, 0, 0, H({0x1D, 0x01})},
      {247, 0, 0, 0, H({0x79, 0x02})},
      {251, 0, 0, 0, H({0x92, 0x02})},
      {192, 0, 0, 0, H({0x3F, 0x02})},
      {194, 6, 0, 0, H({0x46, 0x02, 6, 0})},
      {195, -1, 2, 0, H({0xEA, 0x09, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
      {197, 5, 1, 0, H({0xF5, 0x09, 1, 5, 0, 0, 0, 0, 0, 0, 0})},
      {196, 3, 4, 0, H({0x04, 0x0A, 3, 0, 4, 0})},
      {198, 9, Ptr(bob.c_str()), 0, Join({H({0x73, 0x02}), Le32(9), Field("Bob", 24)})},
      {199, 9, 0, 0, Join({H({0x44, 0x02}), Le32(9)})},
      {294, 0, 0, 0, H({0x03, 0x0A})},
      {295, 1, 2, 0, H({0x06, 0x0A, 1, 0, 2, 0})},
      {253, 3, 0, 0, H({0xBA, 0x02, 3, 0, 2, 4, 3, 2, 1, 6, 5})},
      {254, 1, 0, 0, Join({H({0xD8, 0x02}), Le32(0), Le32(1)})},
      {269, Ptr(bob.c_str()), 0, 0, Join({H({0x08, 0x0A}), Field("Bob", 24)})},
      {288, 2, 0, 0, H({0x7C, 0x09, 2, 0})},
      {296, 0, 0, 0, H({0x8B, 0x0A})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    connection.sent.clear();
    Msg(c.message, c.v1, c.v2, c.v3);
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0], c.sent);
  }
}

// In the multi-code-page mode a guild text goes out behind the code-page mark, cut to its field less
// four bytes: the cut keeps whole characters, so no lone lead byte ends the field.
TEST_F(SocialRequestsTest, GuildTextsBehindTheCodePageMarkKeepWholeCharacters) {
  ScopedValue<int> multi{MultiCodePageMode, 1};
  ScopedValue<int> codePage{ServiceCodePage, 949};
  const std::string ga = "\xB0\xA1";  // one syllable, two bytes
  StartWithPlayer();
  g_guildInfo.m_guildId = 700;
  const std::string mark = UiLink().CodePageMarker();
  const std::string subject = std::string(55, 's') + ga, notice = std::string(115, 'n') + ga,
                    reason = std::string(35, 'r') + ga, fits = std::string(54, 's') + ga;
  const Bytes account = Le32(kAccountId), character = Le32(kCharId);
  struct Case {
    const char* what;
    int message;
    std::int64_t v1, v2, v3;
    Bytes sent;
  };
  const Case cases[] = {
      {"notice", 118, 7, Ptr(subject.c_str()), Ptr(notice.c_str()),
       Join({H({0x6E, 0x01}), Le32(7), Field(mark + std::string(55, 's'), 60),
             Field(mark + std::string(115, 'n'), 120)})},
      {"a subject that fits", 118, 7, Ptr(fits.c_str()), Ptr("n"),
       Join({H({0x6E, 0x01}), Le32(7), Field(mark + fits, 60), Field(mark + "n", 120)})},
      {"leave", 110, Ptr(reason.c_str()), 0, 0,
       Join({H({0x59, 0x01}), Le32(700), account, character, Field(mark + std::string(35, 'r'), 40)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    connection.sent.clear();
    Msg(c.message, c.v1, c.v2, c.v3);
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(connection.sent[0], c.sent);
  }
}

TEST_F(SocialRequestsTest, ChatRoomJoinsWaitASecondForTheirAnswer) {
  StartWithPlayer();
  for (std::uint32_t gap : {500u, 1100u}) {
    SCOPED_TRACE(gap);
    clock.Advance(5000);
    connection.sent.clear();
    Msg(45, 5, Ptr("pw"));
    clock.Advance(gap);
    Msg(45, 5, 0);
    EXPECT_EQ(connection.Of(0x00D9).size(), gap > 1000 ? 2u : 1u);
    EXPECT_EQ(connection.sent[0], Join({H({0xD9, 0x00}), Le32(5), Field("pw", 8)}));
  }
  clock.Advance(5000);
  connection.sent.clear();
  OpenWindow(kChatRoomWnd);
  Msg(45, 5, 0);
  EXPECT_TRUE(connection.sent.empty()) << "not while in a room";
  Msg(48);
  EXPECT_EQ(connection.sent, std::vector<Bytes>{H({0xE3, 0x00})});
}

TEST_F(SocialRequestsTest, MapEntryForgetsWhatThePreviousMapLeftAwaitingAnswer) {
  StartWithPlayer();
  // A join goes out, then the player is moved before the room answers: on the new map a join goes out
  // at once.
  clock.Advance(5000);
  connection.sent.clear();
  Msg(45, 5, Ptr("pw"));
  ASSERT_EQ(connection.Of(0x00D9).size(), 1u);
  clock.Advance(200);
  // What other requests of the previous map left behind.
  mode->m_chatRepeatCount = 1;
  mode->m_chatCommandFlag = 1;
  mode->m_lastAttackTargetId = 2000111;
  mode->EnterMap();
  struct Left {
    const char* what;
    std::int64_t value;
  };
  const Left left[] = {
      {"the repeat count", mode->m_chatRepeatCount},
      {"the refusal request", mode->m_chatCommandFlag},
      {"the attacked actor", mode->m_lastAttackTargetId},
  };
  for (const Left& l : left) {
    SCOPED_TRACE(l.what);
    EXPECT_EQ(l.value, 0);
  }
  EXPECT_EQ(mode->m_chatRoomJoinTime, clock.NowMs());
  connection.sent.clear();
  Msg(45, 5, 0);
  ASSERT_EQ(connection.Of(0x00D9).size(), 1u);
  EXPECT_EQ(connection.sent[0], Join({H({0xD9, 0x00}), Le32(5), Field("", 8)}));
}

TEST_F(SocialRequestsTest, GuildNamesAndMasterRequestsWithinTheirLimits) {
  StartWithPlayer();
  struct Case {
    std::string name;
    bool sent;
    const char* box;   // a modal box's text, or null
    const char* line;  // a chat line, or null
  };
  const Case cases[] = {
      {std::string(23, 'g'), true, nullptr, nullptr},
      {std::string(24, 'g'), false, "M531", nullptr},
      {"\xA1\xA1Guild", false, nullptr, "chat M2427 6E96FF"},
      {"Guild\xA1\xA1", false, nullptr, "chat M2427 6E96FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    connection.sent.clear();
    boxes.clear();
    log.events.clear();
    Msg(112, Ptr(c.name.c_str()));
    EXPECT_EQ(connection.sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(connection.sent[0], Join({H({0x65, 0x01}), Le32(kCharId), Field(c.name, 24)}));
    }
    EXPECT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (c.box && !boxes.empty()) {
      EXPECT_EQ(boxes[0].text, c.box);
      EXPECT_EQ(boxes[0].caption, "M3574");
    }
    if (c.line) {
      EXPECT_TRUE(log.Has(c.line));
    }
  }
  // Position edits: only the master, and only within 2048 bytes (52 positions are 2084).
  for (std::size_t count : {52u, 51u}) {
    SCOPED_TRACE(count);
    g_guildInfo.m_positionEdits.clear();
    for (std::size_t i = 0; i < count; ++i) {
      GuildPositionInfo p;
      p.positionId = static_cast<std::int32_t>(i);
      p.name = std::string(30, 'p');
      g_guildInfo.m_positionEdits[p.positionId] = p;
    }
    connection.sent.clear();
    g_guildInfo.m_isMaster = 0;
    Msg(104);
    EXPECT_TRUE(connection.sent.empty());
    g_guildInfo.m_isMaster = 1;
    Msg(104);
    EXPECT_EQ(connection.Of(0x0161).size(), count == 52 ? 0u : 1u);
    EXPECT_EQ(g_guildInfo.m_positionEdits.size(), count == 52 ? 52u : 0u);
    if (count == 51) {
      const Bytes& p = connection.sent[0];
      ASSERT_EQ(p.size(), 2044u);
      EXPECT_EQ(p[2] | p[3] << 8, 2044);
      EXPECT_EQ(Bytes(p.begin() + 20, p.begin() + 44), Field(std::string(23, 'p'), 24))
          << "23 characters at most";
    }
  }
  // Disband: the typed name must be the guild's.
  g_guildInfo.m_guildName = "Knights";
  connection.sent.clear();
  boxes.clear();
  Msg(106, Ptr("Knight"));
  EXPECT_TRUE(connection.sent.empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M366");
  Msg(106, Ptr("Knights"));
  EXPECT_EQ(connection.sent, std::vector<Bytes>{Join({H({0x5D, 0x01}), Field("Knights", 40)})});
}

// Making a party: the debug line's stamp first, then the block before the member check; answering an
// invitation: a refusal forgets the invited party's name.
TEST_F(SocialRequestsTest, PartyMakingAndInvitationAnswers) {
  StartWithPlayer();
  ScopedValue<bool> debugLine{g_pingDisplayOn, true};
  ScopedValue<std::uint32_t> stamp{g_partyRequestTime, 0};
  struct Case {
    int block, members;
    const char* line;  // the chat line shown, or null
    bool opened;       // the party settings window made again
  };
  const Case cases[] = {{1, 0, "chat M1387 6E96FF", false},
                        {1, 2, "chat M1387 6E96FF", false},
                        {0, 2, nullptr, false},
                        {0, 0, nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.block << " " << c.members);
    g_clientState.m_partyFlags[0] = c.block;
    g_clientState.m_partyMembers.clear();
    AddPartyMembers(c.members);
    g_clientState.m_partyCreateName.clear();
    clock.Advance(700);
    log.events.clear();
    Msg(58, Ptr("Team"));
    EXPECT_EQ(g_partyRequestTime, clock.NowMs());
    EXPECT_EQ(log.Has("chat M1387 6E96FF"), c.line != nullptr);
    EXPECT_EQ(g_clientState.m_partyCreateName, c.opened ? "Team" : "");
    EXPECT_TRUE(connection.sent.empty()) << "the settings window asks for the party";
  }
  for (std::int64_t accept : {0, 1}) {
    SCOPED_TRACE(accept);
    g_clientState.m_partyName = "Invited";
    connection.sent.clear();
    Msg(60, 77, accept);
    EXPECT_EQ(connection.sent,
              std::vector<Bytes>{Join({H({0xC7, 0x02}), Le32(77), H({static_cast<int>(accept)})})});
    EXPECT_EQ(g_clientState.m_partyName, accept ? "Invited" : "");
  }
}

// Expelling a guild member: the master, or a member whose position holds the expel right.
TEST_F(SocialRequestsTest, GuildExpulsionNeedsTheMasterOrTheExpelRight) {
  StartWithPlayer();
  static const std::uint32_t ids[3] = {41, 42, 43};
  static const std::string reason = "rude";
  struct Case {
    int master, expelRight, otherRight;
    bool sent;
  };
  for (const Case& c :
       {Case{0, 0, 0, false}, Case{0, 0, 1, false}, Case{1, 0, 0, true}, Case{0, 1, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.master << c.expelRight << c.otherRight);
    g_guildInfo.m_isMaster = c.master;
    g_guildInfo.m_ownPositionValues[0] = c.otherRight;
    g_guildInfo.m_ownPositionValues[1] = c.expelRight;
    connection.sent.clear();
    Msg(111, Ptr(ids), Ptr(reason.c_str()));
    if (c.sent) {
      EXPECT_EQ(connection.sent,
                std::vector<Bytes>{Join({H({0x5B, 0x01}), Le32(41), Le32(42), Le32(43), Field("rude", 40)})});
    } else {
      EXPECT_TRUE(connection.sent.empty());
    }
  }
}

// An attachment request keeps the count it asked for in the client state.
TEST_F(SocialRequestsTest, AnAttachmentRequestKeepsItsCount) {
  StartWithPlayer();
  for (std::int64_t count : {4, 1}) {
    connection.sent.clear();
    Msg(196, 3, count);
    EXPECT_EQ(connection.sent, std::vector<Bytes>{H({0x04, 0x0A, 3, 0, static_cast<int>(count), 0})});
    EXPECT_EQ(g_clientState.m_mailAttachCount, count);
  }
}

TEST_F(SocialRequestsTest, MannerPetEmotionsNamesAndTheAdministratorText) {
  StartWithPlayer();
  struct Manner {
    std::int64_t value;
    int serverType;
    int sent;  // -1: nothing
  };
  for (const Manner& c :
       {Manner{40000, 0, 30000}, Manner{-5, 0, 0}, Manner{120, 0, 120}, Manner{120, 3, -1}}) {
    SCOPED_TRACE(c.value);
    ServerType = c.serverType;
    connection.sent.clear();
    Msg(117, 77, 1, c.value);
    if (c.sent < 0) {
      EXPECT_TRUE(connection.sent.empty());
    } else {
      EXPECT_EQ(connection.sent, std::vector<Bytes>{Join({H({0x49, 0x01}), Le32(77), H({1}), L16(c.sent)})});
    }
  }
  ServerType = 0;
  struct Pet {
    std::int64_t emotion;
    int intimacy;
    bool sent;
  };
  for (const Pet& c : {Pet{11, 890, false}, Pet{11, 900, true}, Pet{10, 899, false}, Pet{12, 0, true},
                       Pet{-1, 1000, false}}) {
    SCOPED_TRACE(testing::Message() << c.emotion << " " << c.intimacy);
    g_clientState.m_petIntimacy = c.intimacy;
    connection.sent.clear();
    Msg(148, c.emotion);
    EXPECT_EQ(connection.sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(connection.sent[0], Join({H({0xA9, 0x01}), Le32(static_cast<std::uint32_t>(c.emotion))}));
    }
  }
  const std::string longName(30, 'x');
  for (int message : {145, 186}) {
    connection.sent.clear();
    Msg(message, Ptr(longName.c_str()));
    ASSERT_EQ(connection.sent.size(), 1u);
    EXPECT_EQ(Bytes(connection.sent[0].begin() + 2, connection.sent[0].end()),
              Field(std::string(23, 'x'), 24));
  }
  const std::string admin(150, 'a');
  connection.sent.clear();
  Msg(91, Ptr(admin.c_str()));
  ASSERT_EQ(connection.sent.size(), 1u);
  EXPECT_EQ(connection.sent[0], Join({H({0xCE, 0x09}), Field(std::string(99, 'a'), 100)}));
  Msg(91, 0);
  EXPECT_EQ(connection.sent.size(), 1u) << "no text, no request";
  // Names of 24 characters or more are refused with a box.
  boxes.clear();
  Msg(269, Ptr(std::string(24, 'n').c_str()));
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(connection.sent.size(), 1u);
  Msg(178, Ptr("Bob"));
  EXPECT_TRUE(log.Has("chat [ Bob ] 6EFA9B"));
}

TEST_F(SocialRequestsTest, AMailReturnsItsAttachmentsAndIsRefusedWhenItCannotBeSent) {
  StartWithPlayer();
  InventoryItem attached;
  attached.index = 7;
  attached.count = 3;
  g_clientState.AddMailAttachment(attached);
  g_wordFilter.LoadFromMemory("badword\r\n", 9);
  ASSERT_EQ(g_wordFilter.GetWordCount(), 1u);
  ASSERT_TRUE(g_wordFilter.ContainsWord("badword"));
  CGameMode::MailRecord mail;
  mail.receiverId = 77;
  mail.receiverName = "Bob";
  mail.title = "badword";
  mail.titleLength = 7;
  mail.body = "";
  mail.zeny = -2;
  Msg(193, Ptr(&mail));
  EXPECT_TRUE(connection.sent.empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "M3028");
  EXPECT_EQ(g_clientState.CountMailAttachments(), 1) << "nothing changes";
  const std::string huge(70000, 't');
  mail.title = huge.c_str();
  mail.titleLength = static_cast<std::int32_t>(huge.size());
  Msg(193, Ptr(&mail));
  EXPECT_TRUE(connection.sent.empty()) << "a mail longer than its u16 length";
  EXPECT_EQ(g_clientState.CountMailAttachments(), 1);
  mail.title = "Hello";
  mail.titleLength = 5;
  Msg(193, Ptr(&mail));
  ASSERT_EQ(connection.sent.size(), 1u);
  const Bytes expected = Join({H({0x6E, 0x0A, 75, 0}), Field("Bob", 24), Field("Aria", 24),
                               H({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), L16(6), L16(1), Le32(77),
                               Field("Hello", 6), H({0})});
  EXPECT_EQ(connection.sent[0], expected);
  EXPECT_EQ(g_clientState.CountMailAttachments(), 0);
  ASSERT_FALSE(g_clientState.m_inventory.empty());
  EXPECT_EQ(g_clientState.m_inventory.back().index, 7);
}

TEST_F(SocialRequestsTest, PasswordsAreEncipheredAndTheirTextsWiped) {
  StartWithPlayer();
  char first[] = "1234", second[] = "5678";
  Msg(189, Ptr(first), 3, Ptr(second));
  ASSERT_EQ(connection.sent.size(), 1u);
  const Bytes& p = connection.sent[0];
  ASSERT_EQ(p.size(), 36u);
  EXPECT_EQ(Bytes(p.begin(), p.begin() + 4), H({0x3B, 0x02, 3, 0}));
  EXPECT_NE(Bytes(p.begin() + 4, p.begin() + 20), Bytes(p.begin() + 20, p.end()));
  EXPECT_EQ(std::string(first), "");
  EXPECT_EQ(std::string(second), "");
  g_clientState.m_storagePasswordKind = 1;
  char third[] = "1", fourth[] = "2";
  Msg(189, Ptr(third), 0, Ptr(fourth));
  EXPECT_EQ(connection.sent.back()[0] | connection.sent.back()[1] << 8, 0x02AB);
  EXPECT_EQ(g_clientState.m_storagePasswordKind, 0);
}

}  // namespace

// The small social packets through the game mode's connection: trade requests and the answers to the
// player's own (under "/notrade" too), confirmations, proposals, the partner's name and a divorce, the
// storage counts, monster information, cell types, leaving the game, merges, rankings and the cart
// choice; then the shortcut list, the mail attachment reply, the party results and the result notice
// written to both chat entries.
#include <cstring>
#include <string>
#include <vector>

#include "game/GameGlobals.h"
#include "game/packets/social/CompanionsTest.h"

namespace {

class SmallNoticePacketsTest : public CompanionsTest {
 protected:
  static Bytes Result(int id, int length, int at, int width, std::int64_t result) {
    Bytes p = Make(id, length, false);
    Put(p, at, width, result);
    return p;
  }
  static Bytes TradeAsked(bool full, const std::string& name) {
    Bytes p = Name24(full ? 0x01F4 : 0x00E5, full ? 32 : 26, 2, name);
    if (full) {
      Put(p, 26, 4, 150001);
      Put(p, 30, 2, 77);
    }
    return p;
  }
  static Bytes TradeAnswer(bool full, int result) {
    Bytes p = Make(full ? 0x01F5 : 0x00E7, full ? 9 : 3, false);
    Put(p, 2, 1, result);
    if (full) {
      Put(p, 3, 4, 150002);
      Put(p, 7, 2, 88);
    }
    return p;
  }
  static ShortcutSlot SlotAt(int n) { return g_clientState.m_shortcutSlots[n]; }
};

// ---- Trade ----

TEST_F(SmallNoticePacketsTest, ATradeRequestOpensThePromptUnlessTradesAreRefused) {
  StartWithChat();
  struct Case {
    bool noTrade, full;
    std::vector<std::string> windows;
    std::string partner;
  };
  const Case cases[] = {
      {false, false, {"32 made", "32 50 Alice 0 0"}, "Alice"},
      {false, true, {"32 50 Bob 150001 77"}, "Bob"},
      {true, true, {}, "before"},
      {true, false, {}, "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.noTrade) + std::to_string(c.full));
    ScopedValue<std::int32_t> refuse(g_clientState.m_isNoTrade, c.noTrade ? 1 : 0);
    mode->m_tradePartnerName = "before";
    mode->modeMessages.clear();
    connection.sent.clear();
    Clear();
    FeedAndPass(TradeAsked(c.full, c.full ? "Bob" : "Alice"));
    const auto answers = connection.Of(0x00E6);
    ASSERT_EQ(answers.size(), c.noTrade ? 1u : 0u);
    if (c.noTrade) {
      EXPECT_EQ(answers[0][2], 4) << "the server hears the refusal at once";
    }
    EXPECT_EQ(windowLog, c.windows);
    EXPECT_EQ(mode->m_tradePartnerName, c.partner);
    // The refusal is game message 50 with 4 (which sends its own messages after it).
    EXPECT_EQ(mode->modeMessages.empty() ? "" : mode->modeMessages.front(), c.noTrade ? "50 4" : "");
    EXPECT_EQ(Chat(), std::vector<std::string>{});
  }
}

TEST_F(SmallNoticePacketsTest, TheAnswerToTheOwnRequestRefusesOrOpensTheTradeAnew) {
  LoadTextsWith({{1708, "%s is busy"}});
  StartWithChat();
  struct Case {
    bool full;
    int result;
    std::vector<std::string> lines, windows;
  };
  const Case cases[] = {
      {false, 0, {"M70 FF 0"}, {}},
      {true, 1, {"M71 FF 0"}, {}},
      {false, 2, {"M72 FF 0"}, {}},
      {true, 4, {"M69 FF 0"}, {}},
      {true, 5, {"Alice is busy FF 0"}, {}},
      {false, 5, {}, {}},
      {true, 6, {}, {}},
      {false, 3, {}, {"31 made", "31 50 Alice 0 0"}},
      {true, 3, {}, {"31 made", "31 50 Alice 150002 88"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.full) + " " + std::to_string(c.result));
    mode->m_tradePartnerName = "Alice";
    mode->m_tradeOpen = 0;
    g_clientState.m_myTradeMoney = 30;
    g_clientState.m_partnerTradeMoney = 40;
    Open(kExchangeWnd);
    mode->modeMessages.clear();
    Clear();
    FeedAndPass(TradeAnswer(c.full, c.result));
    EXPECT_EQ(Chat(), c.lines);
    EXPECT_EQ(windowLog, c.windows);
    const bool accepted = c.result == 3;
    EXPECT_EQ(mode->m_tradeOpen, accepted ? 1 : 0);
    EXPECT_EQ(g_clientState.m_myTradeMoney, accepted ? 0 : 30);
    EXPECT_EQ(g_clientState.m_partnerTradeMoney, accepted ? 0 : 40);
    // Message 40 closes the NPC and shop windows first.
    EXPECT_EQ(mode->modeMessages.empty() ? "" : mode->modeMessages.front(), accepted ? "40 0" : "");
  }
}

TEST_F(SmallNoticePacketsTest, ConfirmationsReachAnOpenTradeWindow) {
  StartWithChat();
  const struct {
    bool open;
    int side;
    std::vector<std::string> seen;
  } cases[] = {{true, 0, {"31 51 0 0 0"}}, {true, 1, {"31 52 0 0 0"}}, {true, 2, {}}, {false, 1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    UIWindowMgr::GetInstance()->DeleteWindow(kExchangeWnd);
    if (c.open) Open(kExchangeWnd);
    windowLog.clear();
    FeedAndPass(Result(0x00EC, 3, 2, 1, c.side));
    EXPECT_EQ(windowLog, c.seen);
  }
}

// ---- Proposals, partner, divorce ----

TEST_F(SmallNoticePacketsTest, ProposalsKeepTheirIdsAndAskThroughTheirWindow) {
  StartWithChat();
  const struct {
    int id;
    std::string seen;
  } cases[] = {{0x01E2, "104 90 22 Carol"}, {0x01F6, "105 91 22 Carol"}};
  for (const auto& c : cases) {
    Clear();
    Bytes p = Name24(c.id, 34, 10, "Carol");
    Put(p, 2, 4, 11);
    Put(p, 6, 4, 22);
    FeedAndPass(p);
    EXPECT_EQ(mode->m_proposalIds[0], 11u);
    EXPECT_EQ(mode->m_proposalIds[1], 22u);
    ASSERT_EQ(windowLog.size(), 2u);
    EXPECT_EQ(windowLog[1], c.seen);
  }
}

TEST_F(SmallNoticePacketsTest, ThePartnersNameAndADivorceAreTextsOnly) {
  LoadTextsWith({{836, "%s and %s parted"}});
  StartWithChat();
  FeedAndPass(Name24(0x01E6, 26, 2, "A partner's name of 24 c"));
  EXPECT_EQ(std::string(mode->m_partnerName, sizeof mode->m_partnerName), "A partner's name of 24 c");
  FeedAndPass(Name24(0x01E6, 26, 2, "Dan"));
  EXPECT_EQ(std::string(mode->m_partnerName), "Dan");

  g_clientState.SetCharName("Me");
  FeedAndPass(Name24(0x0205, 26, 2, "Dan %s%n"));
  EXPECT_EQ(Chat(), (std::vector<std::string>{"Me and Dan %s%n parted FFFF00 0"}));
  EXPECT_TRUE(log.Has("wndmgr 3")) << "the chat window is shown";
}

// ---- Storage, monster information, cells, leaving ----

TEST_F(SmallNoticePacketsTest, StorageCountsOpenTheStorageWindow) {
  StartWithChat();
  Bytes p = Make(0x00F2, 6, false);
  Put(p, 2, 2, 12);
  Put(p, 4, 2, 600);
  FeedAndPass(p);
  EXPECT_EQ(windowLog, (std::vector<std::string>{"33 made", "33 55 12 600 0"}));
}

TEST_F(SmallNoticePacketsTest, MonsterInformationGoesAsACopyExceptForSomeMonsters) {
  StartWithChat();
  for (const int job : {1285, 1286, 1287, 1829, 1830, 1002}) {
    SCOPED_TRACE(job);
    Clear();
    Bytes p = Make(0x018C, 29, false);
    Put(p, 2, 2, job);
    for (int i = 4; i < 29; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    FeedAndPass(p);
    if (job != 1002) {
      EXPECT_TRUE(windowLog.empty());
      continue;
    }
    ASSERT_EQ(windowLog.size(), 2u);
    EXPECT_EQ(windowLog[1], "77 79 " + CompanionRecordingWnd::Hex(p.data(), 29));
  }
}

TEST_F(SmallNoticePacketsTest, ACellTypeChangesOnlyInsideTheGrid) {
  StartWithChat();
  const struct {
    int x, y;
    bool inside;
  } cases[] = {{40, 5, false}, {5, 40, false}, {-1, 5, false}, {5, -1, false}, {39, 39, true}, {0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    for (AttrCell& cell : grid.cells) cell.type = 0;
    Bytes p = Make(0x0192, 24, false);
    Put(p, 2, 2, c.x);
    Put(p, 4, 2, c.y);
    Put(p, 6, 2, 5);
    FeedAndPass(p);
    int changed = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) changed += mode->GetCellType(x, y) != 0;
    EXPECT_EQ(changed, c.inside ? 1 : 0);
    if (c.inside) {
      EXPECT_EQ(mode->GetCellType(c.x, c.y), 5);
    }
  }
}

TEST_F(SmallNoticePacketsTest, TheAnswerToLeavingQuitsOrSaysWhyNot) {
  StartWithChat();
  const struct {
    int result;
    std::vector<std::string> messages, lines;
  } cases[] = {{1, {}, {"M502 FF 0"}}, {2, {}, {}}, {0, {"2 0"}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    mode->modeMessages.clear();
    Clear();
    FeedAndPass(Result(0x018B, 4, 2, 2, c.result));
    EXPECT_EQ(mode->modeMessages, c.messages);
    EXPECT_EQ(Chat(), c.lines);
  }
}

// ---- Merge, rankings, cart choice ----

TEST_F(SmallNoticePacketsTest, AMergeResultClosesTheMergeWindowAfterItsLine) {
  StartWithChat();
  const struct {
    int result;
    std::vector<std::string> lines, windows;
  } cases[] = {
      {0, {"M2171 64FFFF 0"}, {"227 60 5 6 0"}},
      {1, {"M2172 FF 0"}, {}},
      {2, {"M2173 FF 0"}, {}},
      {3, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    Open(kMergeItemWnd);
    Clear();
    Bytes p = Make(0x096F, 7, false);
    Put(p, 2, 2, 5);
    Put(p, 4, 2, 6);
    Put(p, 6, 1, c.result);
    FeedAndPass(p);
    EXPECT_EQ(Chat(), c.lines);
    EXPECT_EQ(windowLog, c.windows);
    EXPECT_FALSE(IsOpen(kMergeItemWnd));
  }
}

TEST_F(SmallNoticePacketsTest, ARankingListIsFourteenLines) {
  StartWithChat();
  Bytes p = Make(0x097D, 288, false);
  Put(p, 2, 2, 1);
  PutText(p, 4, "Alice");
  PutText(p, 4 + 24 * 9, "A name filling all 24 by");  // no terminating zero
  for (int i = 0; i < 10; ++i) Put(p, 244 + 4 * i, 4, 100 - i);
  Put(p, 284, 4, 7);
  FeedAndPass(p);
  const std::vector<std::string> lines = Chat();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "=========== ALCHEMIST RANK ============= 9BCD9B 0");
  EXPECT_EQ(lines[1], "[  1 ] Alice               :   100 POINT CDFFCD 0");
  EXPECT_EQ(lines[2], "[  2 ]                     :    99 POINT CDFFCD 0");
  EXPECT_EQ(lines[10], "[ 10 ] A name filling all 24 by  :    91 POINT CDFFCD 0");
  EXPECT_EQ(lines[11], "=========================================== 9BCD9B 0");
  EXPECT_EQ(lines[12], "MY POINT    :     7 POINT  CDFFCD 0");
  EXPECT_EQ(lines[13], lines[11]);
}

TEST_F(SmallNoticePacketsTest, RankingPointsByType) {
  LoadTextsWith({{901, "a %d %d"}, {902, "b %d %d"}, {926, "c %d %d"}, {953, "d %d %d"}});
  StartWithChat();
  const struct {
    int type;
    std::vector<std::string> lines;
  } cases[] = {{0, {"a 3 -4 CDCDCD 0"}},
               {1, {"b 3 -4 CDFFCD 0"}},
               {2, {"c 3 -4 FFCDCD 0"}},
               {3, {"d 3 -4 CDCDCD 0"}},
               {4, {}},
               {-1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Clear();
    Bytes p = Make(0x097E, 12, false);
    Put(p, 2, 2, c.type);
    Put(p, 4, 4, 3);
    Put(p, 8, 4, -4);
    FeedAndPass(p);
    EXPECT_EQ(Chat(), c.lines);
  }
}

TEST_F(SmallNoticePacketsTest, TheCartChoiceGetsACopyOfItsData) {
  StartWithChat();
  FeedAndPass(Make(0x097F, 8, true));
  EXPECT_TRUE(windowLog.empty()) << "no data: nothing opens";
  Bytes p = Make(0x097F, 13, true);
  Put(p, 4, 4, 9);
  for (int i = 8; i < 13; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xA0 + i);
  FeedAndPass(p);
  EXPECT_EQ(windowLog, (std::vector<std::string>{"95 made", "95 34 A8A9AAABAC 5 9"}));
}

// ---- Shortcut list, mail attachment, party results ----

TEST_F(SmallNoticePacketsTest, TheShortcutListsFillTheirSlotsAndClearTheRest) {
  StartWithChat();
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    for (ShortcutSlot& slot : g_clientState.m_shortcutSlots) slot = ShortcutSlot{9, 9999, 9};
    const int count = full ? 38 : 27;
    Bytes p = Make(full ? 0x07D9 : 0x02B9, 2 + 7 * count, false);
    for (int i = 0; i < count; ++i) {
      Put(p, 2 + 7 * i, 1, 1);
      Put(p, 3 + 7 * i, 4, 1000 + i);
      Put(p, 7 + 7 * i, 2, i);
    }
    FeedAndPass(p);
    for (int i = 0; i < kShortcutSlotCount; ++i) {
      SCOPED_TRACE(i);
      // The slot is packed: its fields are copied before they are compared.
      const ShortcutSlot slot = SlotAt(i);
      const int kind = slot.kind, id = slot.id, value = slot.count;
      EXPECT_EQ(kind, i < count ? 1 : 0);
      EXPECT_EQ(id, i < count ? 1000 + i : 0);
      EXPECT_EQ(value, i < count ? i : 0);
    }
  }
}

TEST_F(SmallNoticePacketsTest, AnAttachedItemLeavesTheInventoryForItsMailSlot) {
  StartWithChat();
  InventoryItem held;
  held.index = 9;
  held.SetItemId(501);
  held.count = 10;
  g_clientState.AddInventoryItem(held, true);
  g_clientState.ClearMailAttachments();
  auto attach = [](int result, int count) {
    Bytes p = Make(0x0A05, 53, false);
    Put(p, 2, 1, result);
    Put(p, 3, 2, 9);
    Put(p, 5, 2, count);
    Put(p, 7, 2, 501);
    Put(p, 9, 1, 0);
    Put(p, 10, 1, 1);
    Put(p, 13, 2, 4001);
    Put(p, 21, 2, 7);  // one option
    Put(p, 46, 2, 35);
    return p;
  };
  FeedAndPass(attach(0, 3));
  FeedAndPass(attach(0, 2));
  EXPECT_EQ(g_clientState.CountMailAttachments(), 1) << "the same index adds to its slot";
  const InventoryItem slot = g_clientState.GetMailAttachment(0);
  EXPECT_EQ(slot.count, 5);
  EXPECT_EQ(slot.GetItemIdNumber(), 501);
  EXPECT_EQ(slot.card[0], 4001u);
  EXPECT_EQ(slot.optionCount, 1);
  EXPECT_EQ(g_clientState.GetInventoryItemByIndex(9).count, 5);
  EXPECT_EQ(g_clientState.m_mailAttachmentWeight, 35);
  EXPECT_EQ(Chat(), (std::vector<std::string>{"M2594 64FFFF 0", "M2594 64FFFF 0"}));

  const struct {
    int result;
    std::vector<std::string> lines;
  } refusals[] = {{1, {"M2630 64FFFF 0"}},
                  {2, {"M2629 64FFFF 0"}},
                  {3, {"M2697 64FFFF 0"}},
                  {4, {"M2699 64FFFF 0"}},
                  {5, {}}};
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.result);
    Clear();
    FeedAndPass(attach(r.result, 1));
    EXPECT_EQ(Chat(), r.lines);
    EXPECT_EQ(g_clientState.GetMailAttachment(0).count, 5);
    EXPECT_EQ(g_clientState.GetInventoryItemByIndex(9).count, 5);
  }
}

// An acceptance attaches only what the inventory holds, and only into a slot: an index not held, a
// count of none, more than held, or a sixth index while the five slots are taken move nothing that
// was not there (the attachments go back into the inventory when the compose ends).
TEST_F(SmallNoticePacketsTest, AnAttachmentTakesOnlyWhatTheInventoryHoldsIntoASlot) {
  StartWithChat();
  auto attach = [](int index, int count) {
    Bytes p = Make(0x0A05, 53, false);
    Put(p, 2, 1, 0);
    Put(p, 3, 2, index);
    Put(p, 5, 2, count);
    Put(p, 7, 2, 501);
    Put(p, 46, 2, 35);
    return p;
  };
  struct Case {
    const char* what;
    int slotsTaken;  // other indexes attached before
    int index, count;
    int attached;  // the count in the slot of the index after (0: none)
    int held;      // the inventory count of index 9 after (-1: gone)
    std::size_t lines;
  };
  const Case cases[] = {
      {"held", 0, 9, 4, 4, 6, 1},
      {"all that is held", 0, 9, 10, 10, -1, 1},
      {"more than held", 0, 9, 25, 10, -1, 1},
      {"an index not held", 0, 40, 3, 0, 10, 0},
      {"no items", 0, 9, 0, 0, 10, 0},
      {"a negative count", 0, 9, -4, 0, 10, 0},
      {"a sixth index", 5, 9, 4, 0, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_clientState.m_inventory.clear();
    g_clientState.ClearMailAttachments();
    InventoryItem held;
    held.index = 9;
    held.SetItemId(501);
    held.count = 10;
    g_clientState.AddInventoryItem(held, true);
    for (int i = 0; i < c.slotsTaken; ++i) {
      InventoryItem other;
      other.index = 100 + i;
      other.SetItemId(502);
      other.count = 1;
      g_clientState.PutMailAttachment(other);
    }
    Clear();
    FeedAndPass(attach(c.index, c.count));
    int attached = 0;
    for (int slot = 0; slot < 5; ++slot) {
      const InventoryItem s = g_clientState.GetMailAttachment(slot);
      if (s.count != 0 && s.index == c.index) attached = s.count;
    }
    EXPECT_EQ(attached, c.attached);
    const InventoryItem after = g_clientState.GetInventoryItemByIndex(9);
    EXPECT_EQ(after.index == 9 ? after.count : -1, c.held);
    EXPECT_EQ(Chat().size(), c.lines);
    // What goes back is what left.
    g_clientState.ReturnMailAttachments();
    g_clientState.ClearMailAttachments();
    EXPECT_EQ(g_clientState.GetInventoryItemByIndex(9).count, 10);
    EXPECT_EQ(g_clientState.GetInventoryItemByIndex(40).index, 0);
  }
}

TEST_F(SmallNoticePacketsTest, PartyCreationResults) {
  StartWithChat();
  const struct {
    int result;
    std::vector<std::string> lines;
  } cases[] = {{1, {"M78 FF 0"}}, {2, {"M79 FF 0"}}, {3, {"M1387 FF 0"}}, {4, {}}, {0, {"M77 FFFF00 0"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    Clear();
    FeedAndPass(Result(0x00FA, 3, 2, 1, c.result));
    EXPECT_EQ(Chat(), c.lines);
    EXPECT_TRUE(log.Has("wndmgr 3"));
    EXPECT_EQ(log.Has("make 34"), c.result == 0) << "the party window opens on success";
  }
  // With the debug line on, the round trip since the last measured request is kept.
  ScopedValue<bool> debugLine(DebugLineOn, true);
  g_walkRequestTime = plat::TimeGetTime() - 45;
  FeedAndPass(Result(0x00FA, 3, 2, 1, 1));
  EXPECT_EQ(DbPingMs, 45);
  // The party options' short form answers the measuring request as well; the long form does not.
  g_walkRequestTime = plat::TimeGetTime() - 30;
  FeedAndPass(Result(0x07D8, 8, 2, 4, 1));
  EXPECT_EQ(DbPingMs, 45);
  FeedAndPass(Result(0x0101, 6, 2, 4, 1));
  EXPECT_EQ(DbPingMs, 30);
}

TEST_F(SmallNoticePacketsTest, InvitationAnswersByResult) {
  LoadTextsWith({{1388, "%s is in another party"}});
  StartWithChat();
  struct Case {
    int result;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, {"M80 FF 0"}},
      {1, {"M81 FF 0"}},
      {2, {"M82 FFFF00 0"}},
      {3, {"M83 FF 0"}},
      {4, {"M608 FF 0"}},
      {5, {"M1324 FF 0"}},
      {6, {}},
      {7, {"M71 FF 0"}},
      {8, {"Maren %d is in another party FF 0"}},
      {9, {"M1871 FF 0"}},
      {10, {"M3027 FF 0"}},
      {11, {"M3226 FF 0"}},
      {12, {}},
      {18, {"M3634 FF 0"}},
  };
  for (const bool wide : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(wide) + " " + std::to_string(c.result));
      Clear();
      Bytes p = Name24(wide ? 0x02C5 : 0x00FD, wide ? 30 : 27, 2, "Maren %d");
      Put(p, 26, wide ? 4 : 1, c.result);
      FeedAndPass(p);
      EXPECT_EQ(Chat(), c.lines);
      EXPECT_TRUE(log.Has("wndmgr 3")) << "the chat window is shown in every case";
    }
  }
  // The wide result is a whole 32-bit value.
  Clear();
  Bytes p = Name24(0x02C5, 30, 2, "Maren");
  Put(p, 26, 4, 0x100 + 2);
  FeedAndPass(p);
  EXPECT_EQ(Chat(), std::vector<std::string>{});
}

TEST_F(SmallNoticePacketsTest, TheResultNoticeIsWrittenToBothChatEntries) {
  StartWithChat();
  const struct {
    int result;
    std::vector<std::string> lines;
  } cases[] = {{0, {"M217 FFFF00 0", "115 M217 FFFF00"}},
               {1, {"M214 FF 0", "115 M214 FF"}},
               {2, {"M216 FF 0", "115 M216 FF"}},
               {3, {"M2535 FF 0", "115 M2535 FF"}},
               {4, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    Clear();
    FeedAndPass(Result(0x011E, 3, 2, 1, c.result));
    EXPECT_EQ(Chat(), c.lines);
  }
}

}  // namespace

// Mail attachments, shortcut slots and use levels, the quest list, the setters that tell a window,
// the refresh notices, the interface sprite preloading and the underscore copy.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "ListsFixture.h"
#include "res/ActRes.h"
#include "res/MemFile.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "writers/SpriteWriters.h"

using namespace lists;

namespace {

Entries Attachments(const CClientState& s) {
  Entries out;
  for (const InventoryItem& a : s.m_mailAttachments) out.emplace_back(a.index, a.count);
  return out;
}

}  // namespace

TEST(SlotsAndNotices, MailAttachments) {
  ListsFixture f;
  f.S().AddMailAttachment(Item(3, 2, kPotion));
  f.S().AddMailAttachment(Item(3, 5, kPotion));  // same index: summed
  f.S().AddMailAttachment(Item(4, 1));
  EXPECT_EQ(Attachments(f.S()), (Entries{{3, 7}, {4, 1}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(f.S().CountMailAttachments(), 2);
  EXPECT_EQ(f.windows.events, (Events(3, "send 23 to 264")));

  // A full set stays as it is.
  for (int i = 5; i < 8; ++i) f.S().AddMailAttachment(Item(i, 1));
  f.S().AddMailAttachment(Item(9, 1));
  EXPECT_EQ(f.S().CountMailAttachments(), 5);
  EXPECT_EQ(f.S().GetMailAttachment(4).index, 7);
  EXPECT_EQ(f.S().GetMailAttachment(5).index, 0);
  EXPECT_EQ(f.S().GetMailAttachment(-1).index, 0);

  f.S().ClearMailAttachments();
  EXPECT_EQ(f.S().CountMailAttachments(), 0);
  EXPECT_EQ(f.S().GetMailAttachment(0).index, 3);  // the rest of the record stays

  // The plain put neither merges nor tells the window.
  f.windows.events.clear();
  f.S().PutMailAttachment(Item(3, 1));
  f.S().PutMailAttachment(Item(3, 1));
  EXPECT_EQ(f.S().CountMailAttachments(), 2);
  EXPECT_TRUE(f.windows.events.empty());
}

TEST(SlotsAndNotices, MailAttachmentsBackToTheInventory) {
  ListsFixture f;
  f.S().m_inventory = ListOf({{3, 1}});
  f.S().AddMailAttachment(Item(3, 4));
  f.S().AddMailAttachment(Item(6, 2));
  f.windows.events.clear();
  f.S().ReturnMailAttachments();
  EXPECT_EQ(EntriesOf(f.S().m_inventory), (Entries{{3, 5}, {6, 2}}));
  EXPECT_EQ(f.S().CountMailAttachments(), 2);  // the slots keep their contents
  EXPECT_EQ(f.windows.events, (Events{"items", "items"}));

  // Taking back part, then the rest: the slot ends empty and a further return finds nothing, but the
  // compose window is told every time.
  f.S().m_inventory.clear();
  f.windows.events.clear();
  f.S().RemoveMailAttachment(3, 1);
  EXPECT_EQ(f.S().GetMailAttachment(0).count, 3);
  f.S().RemoveMailAttachment(3, 3);
  EXPECT_EQ(f.S().GetMailAttachment(0).count, 0);
  f.S().RemoveMailAttachment(3, 3);
  f.S().RemoveMailAttachment(42, 1);
  EXPECT_EQ(EntriesOf(f.S().m_inventory), (Entries{{3, 4}}));
  EXPECT_EQ(f.windows.events, (Events{"items", "send 23 to 264", "items", "send 23 to 264", "send 23 to 264",
                                      "send 23 to 264"}));

  // More taken back than attached: the inventory takes the amount, the slot ends empty.
  f.S().RemoveMailAttachment(6, 5);
  EXPECT_EQ(f.S().GetMailAttachment(1).count, 0);
  EXPECT_EQ(f.S().GetInventoryItemByIndex(6).count, 5);
  EXPECT_EQ(f.S().CountMailAttachments(), 0);
}

TEST(SlotsAndNotices, ShortcutSlotsAndUseLevels) {
  ListsFixture f;
  for (int i = 0; i < kShortcutSlotCount; ++i) f.S().m_shortcutSlots[i] = ShortcutSlot{1, i + 1, 1};
  for (int i = 0; i < kShortcutBarSlots; ++i) f.S().m_shortcutValues[i] = i;
  EXPECT_EQ(f.S().GetShortcutUseLevel(35), 35);
  EXPECT_EQ(f.S().GetShortcutUseLevel(36), 0);
  EXPECT_EQ(f.S().GetShortcutUseLevel(-1), 0);
  f.S().ClearShortcutSlots();
  // The slots are packed: their fields are read by value.
  const auto id = [&f](int slot) { return std::int32_t{f.S().m_shortcutSlots[slot].id}; };
  EXPECT_EQ(id(35), 0);
  EXPECT_EQ(id(36), 37);
  f.S().ClearShortcutTail();
  EXPECT_EQ(id(37), 0);
  f.S().ClearShortcutUseLevels();
  EXPECT_EQ(f.S().GetShortcutUseLevel(35), 0);
}

TEST(SlotsAndNotices, QuestStates) {
  ListsFixture f;
  EXPECT_TRUE(f.S().UpdateQuestState(QuestRecord{1000, 1}));
  EXPECT_TRUE(f.S().UpdateQuestState(QuestRecord{1001, 1}));
  EXPECT_FALSE(f.S().UpdateQuestState(QuestRecord{1000, 0}));
  ASSERT_EQ(f.S().m_questList.size(), 2u);
  EXPECT_EQ(f.S().m_questList.front().active, 0);
  EXPECT_EQ(f.S().m_questList.back().active, 1);
}

// Each refresh notice tells its windows, in order (the window side skips the closed ones).
TEST(SlotsAndNotices, RefreshNotices) {
  const struct {
    const char* what;
    std::function<void(CClientState&)> op;
    Events events;
  } rows[] = {
      {"homunculus skills",
       [](CClientState& s) { s.RefreshHomunSkillWnds(); },
       {"send 23 to 114", "send 23 to 36"}},
      {"mercenary skills",
       [](CClientState& s) { s.RefreshMercSkillWnds(); },
       {"send 23 to 126", "send 23 to 36"}},
      {"skills",
       [](CClientState& s) { s.RefreshSkillWnds(); },
       {"send 23 to 37", "send 23 to 36", "send 23 to 159"}},
      {"quests", [](CClientState& s) { s.RefreshQuestWnd(); }, {"send 23 to 134"}},
      {"quest detail", [](CClientState& s) { s.RefreshQuestDetailWnd(); }, {"send 23 to 135"}},
      {"cart state", [](CClientState& s) { s.SetCartState(2); }, {"send 60 to 10"}},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    row.op(f.S());
    EXPECT_EQ(f.windows.events, row.events) << row.what;
  }
}

TEST(SlotsAndNotices, Setters) {
  ListsFixture f;
  f.S().SetPlayerPos(12, 34, 5);
  EXPECT_EQ(f.S().m_posX, 12);
  EXPECT_EQ(f.S().m_posY, 34);
  EXPECT_EQ(f.S().m_posDir, 5);
  f.S().SetCartState(3);
  EXPECT_EQ(f.S().m_cartState, 3);
  EXPECT_STREQ(CClientState::GetEmptyText(), "");
  f.S().OnGameModeExit();
}

TEST(SlotsAndNotices, SkillSnapState) {
  const struct {
    int withSkill, withoutSkill, skillInUse, active;
  } rows[] = {
      {0, 0, 0, 0}, {0, 0, 1, 0}, {1, 0, 1, 1}, {1, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 1, 0}, {1, 1, 1, 1},
  };
  for (const auto& row : rows) {
    ListsFixture f;
    f.S().m_isSnapEnabled = 1 - row.active;
    f.S().m_monsterSnapOn_Skill = row.withSkill;
    f.S().m_monsterSnapOn_NoSkill = row.withoutSkill;
    f.S().SetSkillSnapState(row.skillInUse);
    EXPECT_EQ(f.S().m_isSnapEnabled, row.active) << row.withSkill << row.withoutSkill << row.skillInUse;
  }
}

TEST(SlotsAndNotices, ReplaceUnderscoresIntoABuffer) {
  ListsFixture f;
  char out[16];
  CClientState::ReplaceUnderscores("Red_Potion_", out, sizeof out);
  EXPECT_STREQ(out, "Red Potion ");
  CClientState::ReplaceUnderscores(out, out, sizeof out);  // the same buffer: in place
  EXPECT_STREQ(out, "Red Potion ");
  CClientState::ReplaceUnderscores("abcdefgh", out, 4);  // cut to the buffer
  EXPECT_STREQ(out, "abc");
  // The trail byte of a double-byte character is never taken for "_", nor is a character cut in two.
  const char korean[] = "\xB0\x5F_\xB0\xA1";
  CClientState::ReplaceUnderscores(korean, out, sizeof out);
  EXPECT_STREQ(out, "\xB0\x5F \xB0\xA1");
  CClientState::ReplaceUnderscores(korean, out, 5);
  EXPECT_STREQ(out, "\xB0\x5F ");
  CClientState::ReplaceUnderscores(nullptr, out, sizeof out);
  EXPECT_STREQ(out, "");
  CClientState::ReplaceUnderscores("x", out, 0);  // no room: nothing written
  EXPECT_STREQ(out, "");
}

// The shadow loads as the sprite mode says; the cursors and the damage digits always at full size.
// All six stay locked, and the halving switches are as they were afterwards.
TEST(SlotsAndNotices, PreloadInterfaceSprites) {
  ListsFixture f;
  fixtures::SprFileDesc spr;
  spr.paletteImages.resize(1);
  spr.paletteImages[0].width = 8;
  spr.paletteImages[0].height = 6;
  spr.paletteImages[0].indexes.assign(48, 1);
  fixtures::ActFileDesc act;
  act.actions.resize(1, std::vector<fixtures::ActFrameDesc>(1));
  const std::string digits = "sprite\\\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA";
  fixtures::GameDataBuilder data;
  for (const std::string& name : {std::string("sprite\\shadow"), std::string("sprite\\cursors"), digits}) {
    const fixtures::Bytes a = fixtures::WriteAct(act), s = fixtures::WriteSpr(spr);
    data.DataFile(name + ".act", std::string(a.begin(), a.end()));
    data.DataFile(name + ".spr", std::string(s.begin(), s.end()));
  }
  ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(data.BuildArchive())));

  ScopedSpriteHalving halved(SpriteHalvingSwitches::FromSpriteMode(0));
  f.S().PreloadInterfaceSprites();
  EXPECT_TRUE(GetSpriteHalvingSwitches().halveWidth);
  EXPECT_TRUE(GetSpriteHalvingSwitches().halveHeight);

  const struct {
    std::string name;
    bool halved;
  } rows[] = {{"shadow", true}, {"cursors", false}, {"\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA", false}};
  for (const auto& row : rows) {
    // Found loaded (a load now would halve every one of them).
    const auto* s = dynamic_cast<const CSprRes*>(GetResourceCache().GetResByString(row.name + ".spr"));
    ASSERT_NE(s, nullptr) << row.name;
    EXPECT_EQ(s->GetLockCount(), 1) << row.name;
    ASSERT_EQ(s->images[0].size(), 1u);
    EXPECT_EQ(s->images[0][0].widthHalved, row.halved ? 1 : 0) << row.name;
    const auto* a = dynamic_cast<const CActRes*>(GetResourceCache().GetResByString(row.name + ".act"));
    ASSERT_NE(a, nullptr) << row.name;
    EXPECT_EQ(a->GetLockCount(), 1) << row.name;
  }
  // Locked resources survive the unloading of unlocked ones.
  GetResourceCache().UnloadUnlocked();
  EXPECT_EQ(GetResourceCache().GetLoadedCount(), 6u);
}

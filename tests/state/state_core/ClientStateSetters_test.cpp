#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "state/ClientState.h"
#include "support/state/StateLinkDoubles.h"

namespace {

struct SetterFixture {
  RecordingStateGameLink game;
  std::unique_ptr<CClientState> state = std::make_unique<CClientState>();

  std::vector<std::int64_t> SentSlots() const {
    std::vector<std::int64_t> out;
    for (const auto& m : game.Of(IGameModeLink::kMsgSendShortcut)) out.push_back(m.v1);
    return out;
  }
};

bool SlotIs(const ShortcutSlot& s, int kind, int id, int count) {
  return s.kind == kind && s.id == id && s.count == count;
}

}  // namespace

TEST(ClientStateSetters, CharacterNameIsMaskedAndShared) {
  auto s = std::make_unique<CClientState>();
  s->SetCharName("Alberta");
  // The stored bytes are not the plain name.
  EXPECT_NE(std::memcmp(s->m_maskedCharName, "Alberta", 7), 0);
  const char* kept = s->GetCharName();
  EXPECT_STREQ(kept, "Alberta");
  s->SetCharName("Payon");
  s->GetCharName();
  EXPECT_STREQ(kept, "Payon");  // a kept pointer sees the next name
  EXPECT_EQ(s->CopyCharName(), "Payon");

  const std::string longName(80, 'x');
  s->SetCharName(longName.c_str());
  EXPECT_EQ(s->CopyCharName(), std::string(63, 'x'));
  EXPECT_EQ(std::strlen(s->GetCharName()), 63u);
  s->SetCharName(nullptr);
  EXPECT_EQ(s->CopyCharName(), "");
}

TEST(ClientStateSetters, SexKeepsTheLowestBitTwice) {
  const struct { int in, stored; } rows[] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {-1, 1}};
  for (const auto& row : rows) {
    auto s = std::make_unique<CClientState>();
    EXPECT_EQ(s->SetCharSex(row.in), row.stored) << row.in;
    EXPECT_EQ(s->m_charSex, row.stored);
    EXPECT_EQ(s->m_charSexCopy, row.stored);
  }
  auto s = std::make_unique<CClientState>();
  s->SetCharSex(1);
  s->m_charSex = 0;  // a stray write to the first copy
  EXPECT_EQ(s->GetCharSex(), 1);
  EXPECT_EQ(s->m_charSex, 1);
}

TEST(ClientStateSetters, ActorDelaysOnePairPerActor) {
  auto s = std::make_unique<CClientState>();
  EXPECT_EQ(s->GetActorDelayValue(5), -1);
  s->SetActorDelay(5, 100);
  s->SetActorDelay(6, 200);
  s->SetActorDelay(5, 300);
  EXPECT_EQ(s->m_actorDelays.size(), 2u);
  EXPECT_EQ(s->GetActorDelayValue(5), 300);
  EXPECT_EQ(s->GetActorDelayValue(6), 200);
}

TEST(ClientStateSetters, QuickSlots) {
  {
    SetterFixture f;  // the same entry in the other quick slot is emptied first
    f.state->m_shortcutSlots[36] = ShortcutSlot{1, 28, 5};
    f.state->SetQuickSlot(1, 28, 5, 1);
    EXPECT_EQ(f.SentSlots(), (std::vector<std::int64_t>{36, 37}));
    EXPECT_TRUE(SlotIs(f.state->m_shortcutSlots[36], 0, 0, 0));
    EXPECT_TRUE(SlotIs(f.state->m_shortcutSlots[37], 1, 28, 5));
  }
  {
    SetterFixture f;  // a different count is no duplicate
    f.state->m_shortcutSlots[36] = ShortcutSlot{1, 28, 4};
    f.state->SetQuickSlot(1, 28, 5, 1);
    EXPECT_EQ(f.SentSlots(), (std::vector<std::int64_t>{37}));
    EXPECT_TRUE(SlotIs(f.state->m_shortcutSlots[36], 1, 28, 4));
  }
  {
    SetterFixture f;  // id 0 empties the slot and still reports it
    f.state->m_shortcutSlots[37] = ShortcutSlot{2, 40, 3};
    f.state->SetQuickSlot(2, 0, 3, 1);
    EXPECT_EQ(f.SentSlots(), (std::vector<std::int64_t>{37}));
    EXPECT_TRUE(SlotIs(f.state->m_shortcutSlots[37], 0, 0, 0));
  }
  {
    SetterFixture f;  // a quick slot outside 0 and 1 changes and sends nothing
    f.state->m_shortcutSlots[36] = ShortcutSlot{1, 28, 5};
    f.state->SetQuickSlot(1, 28, 5, 2);
    f.state->SetQuickSlot(1, 28, 5, -1);
    EXPECT_TRUE(f.SentSlots().empty());
    EXPECT_TRUE(SlotIs(f.state->m_shortcutSlots[36], 1, 28, 5));
  }
}

// Duplicates are cleared on the current page only; every changed slot is reported.
TEST(ClientStateSetters, ShortcutSlots) {
  SetterFixture f;
  CClientState& s = *f.state;
  s.m_shortcutRow = 1;
  s.m_shortcutSlots[2] = ShortcutSlot{1, 501, 1};   // page 0
  s.m_shortcutSlots[11] = ShortcutSlot{1, 501, 1};  // page 1
  s.SetShortcutSlot(1, 501, 1, 15);
  EXPECT_EQ(f.SentSlots(), (std::vector<std::int64_t>{11, 15}));
  EXPECT_TRUE(SlotIs(s.m_shortcutSlots[2], 1, 501, 1));
  EXPECT_TRUE(SlotIs(s.m_shortcutSlots[11], 0, 0, 0));
  EXPECT_TRUE(SlotIs(s.m_shortcutSlots[15], 1, 501, 1));

  f.game.messages.clear();
  s.SetShortcutSlot(1, 0, 0, 15);
  EXPECT_EQ(f.SentSlots(), (std::vector<std::int64_t>{15}));
  EXPECT_TRUE(SlotIs(s.m_shortcutSlots[15], 0, 0, 0));

  f.game.messages.clear();
  for (int bad : {-1, 36, 37, 100}) s.SetShortcutSlot(1, 501, 1, bad);
  EXPECT_TRUE(f.SentSlots().empty());
  EXPECT_TRUE(SlotIs(s.m_shortcutSlots[36], 0, 0, 0));

  // A page value beyond the bar looks at no slot outside it.
  s.m_shortcutRow = 200;
  s.SetShortcutSlot(1, 502, 1, 0);
  EXPECT_EQ(f.SentSlots(), (std::vector<std::int64_t>{0}));
}

TEST(ClientStateSetters, ShortcutNamesAndValues) {
  auto s = std::make_unique<CClientState>();
  s->m_shortcutRow = 0;
  s->SetShortcutName("Heal", 28, 0);
  s->SetShortcutName("Heal", 28, 20);  // page 2: another page
  s->SetShortcutName("Heal", 28, 4);   // page 0 holds it in slot 0: cleared there
  EXPECT_EQ(s->m_shortcutNames[0], "nothing");
  EXPECT_EQ(s->m_shortcutValues[0], 0);
  EXPECT_EQ(s->m_shortcutNames[4], "Heal");
  EXPECT_EQ(s->m_shortcutValues[4], 28);
  EXPECT_EQ(s->m_shortcutNames[20], "Heal");

  s->SetShortcutName("", 9, 4);
  EXPECT_EQ(s->m_shortcutNames[4], "nothing");
  EXPECT_EQ(s->m_shortcutValues[4], 0);

  s->SetShortcutValue(12, 35);
  EXPECT_EQ(s->m_shortcutValues[35], 12);
  s->SetShortcutValue(12, 36);
  s->SetShortcutName("x", 1, 36);
  s->SetShortcutName("x", 1, -1);
  for (int i = 0; i < kShortcutBarSlots; ++i) EXPECT_NE(s->m_shortcutNames[i], "x");
}

TEST(ClientStateSetters, PerSkillValues) {
  auto s = std::make_unique<CClientState>();
  // Before the tables are sized nothing is stored and everything reads 0 (effects -1 beyond 5394).
  s->SetSkillUseLevel(5, 3);
  EXPECT_EQ(s->GetSkillUseLevel(5), 0);
  EXPECT_EQ(s->GetSkillEffectId(5), 0);
  EXPECT_EQ(s->GetSkillEffectId(5395), -1);

  s->SizeSkillValueTables();
  s->m_skillEffectIds.assign(5395, -1);
  s->m_skillEffectIds[7] = 16;
  s->m_skillEffectIds2.assign(5395, -1);
  s->m_skillEffectIds2[1] = 1;
  const struct {
    const char* what;
    std::int32_t id, value;
    std::int32_t useLevel, homun, merc;  // what the getters read after the setters stored value
  } rows[] = {
      {"player skill", 5, 3, 3, 0, 0},
      {"last player skill", 5394, 4, 4, 0, 0},
      {"id 0 is no player skill", 0, 3, 0, 0, 0},
      {"id 5395", 5395, 3, 0, 0, 0},
      {"first homunculus skill", 8000, 6, 6, 6, 0},
      {"last homunculus skill", 8044, 7, 7, 7, 0},
      {"past the homunculus table", 8045, 7, 0, 0, 0},
      {"first mercenary skill", 8200, 2, 0, 0, 2},
      {"last mercenary skill", 8457, 2, 0, 0, 2},
      {"past the mercenary table", 8458, 2, 0, 0, 0},
      {"negative", -5, 1, 0, 0, 0},
  };
  for (const auto& row : rows) {
    s->SetSkillUseLevel(row.id, row.value);
    s->SetHomunSkillValue(row.id, row.value);
    s->SetMercSkillValue(row.id, row.value);
    EXPECT_EQ(s->GetSkillUseLevel(row.id), row.useLevel) << row.what;
    EXPECT_EQ(s->GetHomunSkillValue(row.id), row.homun) << row.what;
    EXPECT_EQ(s->GetMercSkillValue(row.id), row.merc) << row.what;
  }
  s->m_skillUseLevels10000[5] = 9;
  EXPECT_EQ(s->GetSkillUseLevel(10005), 9);
  EXPECT_EQ(s->GetSkillUseLevel(10020), 0);  // past its table
  EXPECT_EQ(s->GetSkillEffectId(7), 16);
  EXPECT_EQ(s->GetSkillEffectId(8), -1);
  EXPECT_EQ(s->GetSkillEffectId2(1), 1);
  EXPECT_EQ(s->GetSkillEffectId2(-1), -1);
  // Sizing again keeps what was stored.
  s->SizeSkillValueTables();
  EXPECT_EQ(s->GetSkillUseLevel(5), 3);
}

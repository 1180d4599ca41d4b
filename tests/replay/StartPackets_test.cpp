// The packets a recording starts with, rebuilt from the client state: the three skill lists and the
// cart status.
#include <gtest/gtest.h>

#include <memory>

#include "replay/ReplayFormat.h"
#include "state/ClientState.h"
#include "state/SkillListPacket.h"

namespace {

SkillEntry Skill(std::uint32_t id, std::string name, std::int32_t upgradable) {
  SkillEntry s;
  s.skillId = id;
  s.targetType = 0x10002;
  s.level = 5;
  s.spCost = 300;
  s.range = 9;
  s.idName = std::move(name);
  s.upgradable = upgradable;
  return s;
}

TEST(StartPackets, SkillLists) {
  struct Row {
    const char* what;
    std::list<SkillEntry> skills;
    std::size_t size;
    std::string firstName;
    std::uint8_t upgradable;
  };
  const Row rows[] = {
      {"no skills", {}, 4, "", 0},
      {"one skill", {Skill(28, "AL_HEAL", 3)}, 41, "AL_HEAL", 1},
      {"a 24-character name keeps 23", {Skill(28, std::string(24, 'x'), 0)}, 41, std::string(23, 'x'), 0},
      {"a longer name keeps 23", {Skill(28, std::string(40, 'y'), 0)}, 41, std::string(23, 'y'), 0},
      {"two skills", {Skill(1, "A", 0), Skill(2, "B", 1)}, 78, "A", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::vector<std::uint8_t> p = BuildSkillListPacket(0x010F, row.skills);
    ASSERT_EQ(row.size, p.size());
    EXPECT_EQ(0x010F, replayfmt::Get16(p.data()));
    EXPECT_EQ(row.size, replayfmt::Get16(p.data() + 2));
    if (row.skills.empty()) continue;
    const std::uint8_t* e = p.data() + 4;
    EXPECT_EQ(row.skills.front().skillId, replayfmt::Get16(e));
    EXPECT_EQ(0x10002u, replayfmt::Get32(e + 2));
    EXPECT_EQ(5, replayfmt::Get16(e + 6));
    EXPECT_EQ(300, replayfmt::Get16(e + 8));
    EXPECT_EQ(9, replayfmt::Get16(e + 10));
    EXPECT_EQ(row.firstName, std::string(reinterpret_cast<const char*>(e + 12)));
    EXPECT_EQ(0, e[12 + 23]);
    EXPECT_EQ(row.upgradable, e[36]);
  }
}

TEST(StartPackets, ByIdFromTheClientState) {
  auto state = std::make_unique<CClientState>();
  state->m_playerSkills = {Skill(1, "A", 0)};
  state->m_homunSkills = {Skill(8001, "H", 0), Skill(8002, "I", 0)};
  state->m_mercSkills = {};
  struct Row {
    std::uint16_t id;
    std::size_t size;
  };
  for (const Row& row : {Row{0x010F, 41}, Row{0x0235, 78}, Row{0x029D, 4}, Row{0x0983, 0}, Row{0x0000, 0}}) {
    const std::vector<std::uint8_t> p = state->MakeSkillListPacket(row.id);
    EXPECT_EQ(row.size, p.size()) << row.id;
    if (!p.empty()) {
      EXPECT_EQ(row.id, replayfmt::Get16(p.data()));
    }
  }
}

TEST(StartPackets, CartStatus) {
  auto state = std::make_unique<CClientState>();
  state->m_accountId = 2000123;
  state->m_cartState = 7;
  const std::vector<std::uint8_t> p = state->MakeCartStatusPacket();
  ASSERT_EQ(29u, p.size());
  EXPECT_EQ(0x0983, replayfmt::Get16(p.data()));
  EXPECT_EQ(673, replayfmt::Get16(p.data() + 2));
  EXPECT_EQ(2000123u, replayfmt::Get32(p.data() + 4));
  EXPECT_EQ(1, p[8]);
  EXPECT_EQ(9999u, replayfmt::Get32(p.data() + 9));
  EXPECT_EQ(9999u, replayfmt::Get32(p.data() + 13));
  EXPECT_EQ(7u, replayfmt::Get32(p.data() + 17));
  EXPECT_EQ(0u, replayfmt::Get32(p.data() + 21));
  EXPECT_EQ(0u, replayfmt::Get32(p.data() + 25));
}

}  // namespace

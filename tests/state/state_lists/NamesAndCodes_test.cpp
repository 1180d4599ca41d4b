// The id display code, the look-alike name test, typed amounts, the ignore and whisper-refusal lists,
// skills granted apart from the skill list, world-map rectangles, shortcut names and option bits.
#include <gtest/gtest.h>

#include <set>

#include "ListsFixture.h"
#include "state/OptionBits.h"
#include "state/StateText.h"

using namespace lists;

TEST(NamesAndCodes, IdDisplayCode) {
  EXPECT_EQ(CClientState::MakeIdDisplayCode(0), "");
  EXPECT_EQ(CClientState::MakeIdDisplayCode(7).size(), 1u);
  EXPECT_EQ(CClientState::MakeIdDisplayCode(999).size(), 3u);              // no "-" below 1000
  const std::string zero = CClientState::MakeIdDisplayCode(10).substr(1);  // the substitute of 0
  const std::string thousand = CClientState::MakeIdDisplayCode(1000);
  ASSERT_EQ(thousand.size(), 5u);
  EXPECT_EQ(thousand[1], '-');
  EXPECT_EQ(thousand.substr(2), zero + zero + zero);
  EXPECT_EQ(thousand.substr(0, 1), CClientState::MakeIdDisplayCode(1));
  // Leading zeros of the part before "-" are dropped; the three after it are always there.
  EXPECT_EQ(CClientState::MakeIdDisplayCode(1005),
            thousand.substr(0, 4) + CClientState::MakeIdDisplayCode(5));
  const std::string largest = CClientState::MakeIdDisplayCode(4294967295u);
  EXPECT_EQ(largest.size(), 11u);
  EXPECT_EQ(largest[7], '-');
  // One digit table: ten different digit characters.
  std::set<char> digits;
  for (std::uint32_t d = 0; d < 10; ++d) {
    const std::string code = CClientState::MakeIdDisplayCode(10 + d);
    ASSERT_EQ(code.size(), 2u);
    EXPECT_TRUE(code[1] >= '0' && code[1] <= '9');
    digits.insert(code[1]);
  }
  EXPECT_EQ(digits.size(), 10u);
}

TEST(NamesAndCodes, LookalikeNames) {
  const struct {
    const char* first;
    const char* second;
    int result;
  } rows[] = {
      {"Bill", "Bill", 0},        // equal
      {"Bill", "BiIl", 0},        // I for l
      {"abcde", "axyze", 1},      // three of five differ
      {"abcdef", "abXdeY", 0},    // two differ
      {"xxBill", "Bill", 0},      // two in front
      {"xBill", "Bill", 0},       // one in front
      {"abXcdef", "abcdef", 0},   // one put in
      {"abXYcdef", "abcdef", 1},  // two put in
      {"12345ab", "ab", 1},       // five longer
      {"Bill", "", 1},            // an empty second name
      {"", "Bill", 1},
      {"ab", "xy", 0},       // two characters: at most two differ
      {"Bill", "Bilbo", 0},  // a character added: at most two differ
      {"Bill", "Kate", 1},
      {"aaaaaaaaaaaaaaaaaaaaaaaXYZ", "aaaaaaaaaaaaaaaaaaaaaaa", 0},  // compared over 23 bytes
  };
  for (const auto& row : rows)
    EXPECT_EQ(CClientState::CompareLookalikeName(row.first, row.second), row.result)
        << row.first << " / " << row.second;
  EXPECT_EQ(CClientState::CompareLookalikeName(nullptr, nullptr), 1);
}

TEST(NamesAndCodes, TypedAmounts) {
  const struct {
    const char* typed;
    const char* after;
    bool result;
  } rows[] = {
      {"1,000", "1000 ", true},
      {"1,000,000", "1000000  ", true},
      {"1,,000", "1,000 ", false},  // the second comma moves into the place just looked at
      {"1a00", "1a00", false},
      {"12 ", "12 ", true},
      {"", "", true},
      {",", " ", true},
  };
  for (const auto& row : rows) {
    char text[32];
    std::snprintf(text, sizeof text, "%s", row.typed);
    EXPECT_EQ(StripCommasCheckDigits(text), row.result) << row.typed;
    EXPECT_STREQ(text, row.after) << row.typed;
  }
  EXPECT_FALSE(StripCommasCheckDigits(nullptr));
}

TEST(NamesAndCodes, IgnoredSpeakersAndWhisperBlocks) {
  ListsFixture f;
  f.S().AddIgnoredSpeaker(5);
  f.S().AddIgnoredSpeaker(5);
  f.S().AddIgnoredSpeaker(6);
  f.S().RemoveIgnoredSpeaker(5);
  EXPECT_TRUE(f.S().IsIgnoredSpeaker(5));
  f.S().RemoveIgnoredSpeaker(5);
  EXPECT_FALSE(f.S().IsIgnoredSpeaker(5));
  EXPECT_TRUE(f.S().IsIgnoredSpeaker(6));
  f.S().ClearIgnoredSpeakers();
  EXPECT_FALSE(f.S().IsIgnoredSpeaker(6));

  f.S().AddWhisperBlock("Ann");
  f.S().AddWhisperBlock("Ann");
  f.S().AddWhisperBlock("Bob");
  f.S().RemoveWhisperBlock("ann");
  f.S().RemoveWhisperBlock("Ann");
  EXPECT_EQ(f.S().GetWhisperBlockList(), (std::list<std::string>{"Ann", "Bob"}));
  EXPECT_TRUE(f.S().IsWhisperBlocked("Ann"));
  EXPECT_FALSE(f.S().IsWhisperBlocked("An"));
  f.S().ClearWhisperBlocks();
  EXPECT_FALSE(f.S().IsWhisperBlocked("Bob"));
}

TEST(NamesAndCodes, ExtraSkills) {
  ListsFixture f;
  SkillEntry first;
  first.valid = 1;
  first.skillId = 28;
  first.targetType = 16;
  first.range = 9;
  first.idName = "AL_HEAL";
  first.level = 1;
  EXPECT_TRUE(f.S().UpdateExtraSkill(first));
  SkillEntry update;
  update.skillId = 28;
  update.level = 5;
  update.spCost = 25;
  update.upgradable = 1;
  update.targetType = 1;
  update.range = 1;
  update.idName = "other";
  EXPECT_FALSE(f.S().UpdateExtraSkill(update));
  const SkillEntry kept = f.S().FindExtraSkill(28);
  EXPECT_EQ(kept.level, 5);
  EXPECT_EQ(kept.spCost, 25);
  EXPECT_EQ(kept.upgradable, 1);
  EXPECT_EQ(kept.targetType, 16u);
  EXPECT_EQ(kept.range, 9);
  EXPECT_EQ(kept.idName, "AL_HEAL");
  EXPECT_EQ(f.S().m_extraSkills.size(), 1u);
}

TEST(NamesAndCodes, RectanglesOnTheScreen) {
  const struct {
    int width, height;
    std::int32_t in[4], out[4];
  } rows[] = {
      {1280, 1041, {0, 0, 1280, 1024}, {0, 17, 1280, 1041}},
      {640, 480, {640, 512, 1280, 1024}, {320, 249, 640, 480}},
      {800, 600, {1, 1, 3, 3}, {1, 18, 2, 19}},
      // Rectangles from the data beyond what a wide screen can hold stay at the 32-bit ends.
      {2560,
       2065,
       {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
       {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}},
  };
  for (const auto& row : rows) {
    std::int32_t rect[4] = {row.in[0], row.in[1], row.in[2], row.in[3]};
    CClientState::ScaleRectToScreen(rect, row.width, row.height);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rect[i], row.out[i]) << row.width << " " << i;
  }
}

TEST(NamesAndCodes, ShortcutNames) {
  ListsFixture f;
  f.S().ResetShortcutNames();
  EXPECT_EQ(f.S().GetShortcutName(8), "nothing");
  EXPECT_EQ(f.S().GetShortcutName(9), "");
  EXPECT_EQ(f.S().GetShortcutName(36), "");
  EXPECT_EQ(f.S().GetShortcutName(-1), "");

  // The name leaves the other slots of the current page only.
  f.S().m_shortcutRow = 1;
  f.S().m_shortcutNames[11] = "Heal";
  f.S().m_shortcutNames[2] = "Heal";
  f.S().PlaceShortcutName("Heal", 14);
  EXPECT_EQ(f.S().GetShortcutName(11), "nothing");
  EXPECT_EQ(f.S().GetShortcutName(14), "Heal");
  EXPECT_EQ(f.S().GetShortcutName(2), "Heal");
  f.S().PlaceShortcutName("", 15);
  EXPECT_EQ(f.S().GetShortcutName(15), "nothing");
  f.S().PlaceShortcutName("Heal", 36);  // outside: nothing changes
  f.S().PlaceShortcutName("Heal", -1);
  EXPECT_EQ(f.S().GetShortcutName(14), "Heal");
  f.S().m_shortcutRow = 200;  // a page past the bar clears nothing
  f.S().PlaceShortcutName("Heal", 3);
  EXPECT_EQ(f.S().GetShortcutName(14), "Heal");
  EXPECT_EQ(f.S().GetShortcutName(3), "Heal");
}

TEST(NamesAndCodes, OptionBits) {
  std::uint32_t word = 0xFFu;
  CClientState::ClearOptionBit40(word);
  EXPECT_EQ(word, 0xBFu);
  SetOptionBit6(word);
  EXPECT_EQ(word, 0xFFu);
}

// Monster motions, sprites and talk, the talk line format, the pet tables, the emotion defaults and the
// appearance overrides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "core/MsgStringTable.h"

namespace {

void Parse(CXmlDocument& doc, const std::string& text) {
  doc.Parse(text.data(), text.data() + text.size());
}

// The text as the Korean service's files store it (letter-mirrored).
std::string Mirror(std::string text) {
  ScopedValue<int> korean(ServiceType, 0);
  MirrorLetters(text.data());
  return text;
}

// An element with a text: <name>text</name>, both mirrored when `mirror` is set.
std::string E(const std::string& name, const std::string& text, bool mirror = false) {
  const std::string n = mirror ? Mirror(name) : name;
  return "<" + n + ">" + (mirror ? Mirror(text) : text) + "</" + n + ">";
}

// Job display names with "poring" at 1002 and "Poporing" at 1031.
void Names(CClientState& state) {
  state.m_jobDisplayNames.assign(1100, "");
  state.m_jobDisplayNames[1002] = "poring";
  state.m_jobDisplayNames[1031] = "Poporing";
  state.m_jobDisplayNames[1050] = "..\\up";
}

}  // namespace

TEST(MonsterTables, SkillActions) {
  PresentationFixture f;
  Parse(f.state.m_monsterSkillXml,
        "<Monster_Action_Table><poring>" + E("_46", E("action", "5") + E("loopType", "1")) +
            E("_47", E("action", "6")) + E("_48", E("loopType", "2")) + "</poring></Monster_Action_Table>");
  const struct {
    const char* monster;
    int skill;
    int action, loopType;
  } cases[] = {
      {"PORING", 46, 5, 1},   // the name is lower-cased
      {"poring", 47, 0, 0},   // no loop type: both 0
      {"poring", 48, 0, 0},   // no action: both 0
      {"poring", 49, -1, 9},  // no entry: -1, the loop type untouched
      {"drops", 46, -1, 9},  {nullptr, 46, -1, 9},
  };
  for (const auto& c : cases) {
    int action = 7, loopType = 9;
    f.state.GetMonsterSkillAction(c.monster, c.skill, action, loopType);
    EXPECT_EQ(action, c.action) << c.skill;
    EXPECT_EQ(loopType, c.loopType) << c.skill;
  }
}

TEST(MonsterTables, SpriteFiles) {
  PresentationFixture f;
  Names(f.state);
  ASSERT_TRUE(f.WriteData("sprite/몬스터/poring.act"));
  EXPECT_EQ(f.state.GetMonsterActName(1002), K("몬스터\\poring.act"));
  EXPECT_EQ(f.state.GetMonsterSprName(1002), "") << "no such file";
  EXPECT_EQ(f.state.GetMonsterActName(1031), "");
  EXPECT_EQ(f.state.GetMonsterActName(1050), "") << "a name that leaves the folder";
  EXPECT_EQ(f.state.GetMonsterActName(-1), "");
  EXPECT_EQ(f.state.GetMonsterActName(5000), "") << "beyond the table";
}

TEST(MonsterTables, TalkPicksALineAndFormatsIt) {
  PresentationFixture f;
  Names(f.state);
  f.game.actorNames[7] = "Didiri";
  Parse(f.state.m_monsterTalkXml, "<enemy_monster_talk_table><poporing>" +
                                      E("attack", "\tHello " + K("아빠")) + E("attack", "Bye") +
                                      E("castskill", E("28", "Casting") + E("29", "Other")) +
                                      E("dead", "Ugh") + "</poporing></enemy_monster_talk_table>");
  const struct {
    int situation, skill, random;
    std::string line;
  } cases[] = {
      {0, 0, 0, "Didiri : Hello " + K("아빠")},  // no word replacement for monsters
      {0, 0, 3, "Didiri : Bye"},                 // rand() modulo the two lines
      {1, 28, 0, "Didiri : Casting"},
      {1, 29, 0, "Didiri : Other"},
      {1, 30, 0, ""},  // no line for that skill
      {6, 0, 0, "Didiri : Ugh"},
      {4, 0, 0, ""},  // no such situation element
      {7, 0, 0, ""},  // outside 0 to 6
      {-1, 0, 0, ""},
  };
  for (const auto& c : cases) {
    f.random.values = {c.random};
    f.random.drawn = 0;
    std::string out = "old";
    f.state.GetMonsterTalk(1031, c.situation, c.skill, out, 7);
    EXPECT_EQ(out, c.line) << c.situation << " " << c.skill;
  }
  std::string out = "old";
  f.state.GetMonsterTalk(1002, 0, 0, out, 7);
  EXPECT_EQ(out, "") << "a monster without lines";
  f.state.GetMonsterTalk(99999, 0, 0, out, 7);
  EXPECT_EQ(out, "");
}

TEST(MonsterTables, MirroredTalkStaysReadableWhenAskedTwice) {
  PresentationFixture f;
  ScopedValue<int> korean(ServiceType, 0);
  Names(f.state);
  f.game.actorNames[7] = "Didiri";
  const std::string monster = Mirror("poporing");
  Parse(f.state.m_monsterTalkXml, "<" + Mirror("enemy_monster_talk_table") + "><" + monster + ">" +
                                      E("attack", "Hello there", true) + "</" + monster + "></" +
                                      Mirror("enemy_monster_talk_table") + ">");
  for (int round = 0; round < 2; ++round) {
    std::string out;
    f.state.GetMonsterTalk(1031, 0, 0, out, 7);
    EXPECT_EQ(out, "Didiri : Hello there") << "round " << round;
  }
}

TEST(TalkLines, Format) {
  PresentationFixture f;
  f.game.actorNames[7] = "Didiri";
  f.state.m_accountId = 5;
  f.state.SetCharName("Me");
  const struct {
    std::string line;
    int actor;
    bool replace;
    std::string out;
  } cases[] = {
      {"\tHello " + K("아빠"), 7, true, "Didiri : Hello " + K("엄마")},
      {"\tHello " + K("아빠"), 7, false, "Didiri : Hello " + K("아빠")},
      {"\t\tTwo tabs", 7, false, "Didiri : \tTwo tabs"},  // one leading tab dropped
      {"End tab\t", 7, false, "Didiri : End tab"},
      {K("형씨 형님 오빠 아빠 아빠"), 7, true, "Didiri : " + K("아가씨 누님 언니 엄마 엄마")},
      {K("도련님은"), 7, true, "Didiri : " + K("아가씨은")},  // the shorter word is replaced first
      // The bytes of "아빠" across two characters are no word.
      {"\xB0\xBE\xC6\xBA\xFC\xA1", 7, true, "Didiri : \xB0\xBE\xC6\xBA\xFC\xA1"},
      {"Hello", 8, false, ""},            // a nameless speaker who is not the player
      {"Hello", 5, false, "Me : Hello"},  // the player's own actor
      {"", 7, false, "Didiri : "},
  };
  for (const auto& c : cases) {
    std::string out = "old";
    f.state.FormatTalkLine(c.line.c_str(), out, c.actor, c.replace);
    EXPECT_EQ(out, c.out) << c.line;
  }
  std::string out = "old";
  f.state.FormatTalkLine(nullptr, out, 7, true);
  EXPECT_EQ(out, "Didiri : ");
}

TEST(PetTables, LevelsAndWords) {
  const struct {
    int value;
    int level;
    const char* word;  // UTF-8
  } intimacy[] = {
      {0, 0, "서먹서먹함"},
      {100, 0, "서먹서먹함"},
      {101, 0, "어색함"},
      {110, 1, "어색함"},
      {250, 2, "어색함"},
      {251, 2, "보통"},
      {750, 2, "보통"},
      {751, 2, "친함"},
      {760, 3, "친함"},
      {900, 3, "친함"},
      {910, 4, "절친함"},
      {1000, 4, "절친함"},
      {1001, 4, "저는 모릅니다아아아."},
      {1010, 0, "저는 모릅니다아아아."},
      {-5, 0, "저는 모릅니다아아아."},
  };
  for (const auto& c : intimacy) {
    std::string word;
    CClientState::GetPetIntimacyText(c.value, word);
    EXPECT_EQ(CClientState::GetPetIntimacyLevel(c.value), c.level) << c.value;
    EXPECT_EQ(word, K(c.word)) << c.value;
  }
  const struct {
    int value;
    int level;
    const char* word;
  } hunger[] = {
      {0, 0, "배고픔"},       {10, 0, "배고픔"},       {11, 1, "출출함"},   {24, 1, "출출함"},
      {25, 1, "출출함"},  // hunger keeps its own bands: 25 is level 1 (intimacy 250 is level 2)
      {26, 2, "보통"},        {75, 2, "보통"},         {76, 3, "배부름"},   {90, 3, "배부름"},
      {91, 4, "아주 배부름"}, {100, 4, "아주 배부름"}, {101, 0, "몰라요."}, {-1, 0, "몰라요."},
  };
  for (const auto& c : hunger) {
    std::string word;
    CClientState::GetPetHungerText(c.value, word);
    EXPECT_EQ(CClientState::GetPetHungerLevel(c.value), c.level) << c.value;
    EXPECT_EQ(word, K(c.word)) << c.value;
  }
}

TEST(PetTables, EmotionsAfterResetAll) {
  PresentationFixture f;
  f.state.ResetAll();
  EXPECT_EQ(f.state.m_petEmotionTable[0][0][6], 0) << "never written";
  EXPECT_EQ(f.state.m_petEmotionTable[0][2][2], -1);
  EXPECT_EQ(f.state.m_petEmotionTable[4][4][6], 30);
  EXPECT_EQ(f.state.m_petEmotionTable[2][4][1], 21);
  EXPECT_EQ(f.state.m_petEmotionTable[4][1][5], 0);
  EXPECT_EQ(f.state.GetPetEmotion(0, 0, 0), 322);
  EXPECT_EQ(f.state.GetPetEmotion(0, 2, 2), -1);
  f.state.m_petEmotionTable[1][1][1] = 3;
  EXPECT_EQ(f.state.GetPetEmotion(1, 1, 1), 32);
  const int outside[][3] = {{5, 0, 0}, {-1, 0, 0}, {0, 5, 0}, {0, -1, 0}, {0, 0, 7}, {0, 0, -1}};
  for (const auto& o : outside) EXPECT_EQ(f.state.GetPetEmotion(o[0], o[1], o[2]), -1);

  // The kept entries keep whatever they held.
  for (int h = 0; h < 5; ++h) f.state.m_petEmotionTable[h][0][6] = 77;
  f.state.m_petEmotionTable[3][3][3] = 5;
  f.state.ResetAll();
  for (int h = 0; h < 5; ++h) EXPECT_EQ(f.state.m_petEmotionTable[h][0][6], 77) << h;
  EXPECT_EQ(f.state.m_petEmotionTable[3][3][3], 23);
}

TEST(PetTables, TalkEntries) {
  PresentationFixture f;
  for (int i = 0; i < 1200; ++i) f.state.m_petTalkValues.push_back(static_cast<std::int16_t>(i));
  const struct {
    int pet, situation, level;
    int first;  // the first of the five values; -1 for zeros
  } cases[] = {
      {1, 2, 3, 615}, {0, 0, 0, 0},   {2, 3, 9, 1195},  // 1000 + 150 + 45: the last whole entry
      {2, 4, 0, -1},                                    // 1200: past the table
      {-1, 0, 0, -1}, {0, 10, 0, -1}, {0, -1, 0, -1},  {0, 0, 10, -1}, {0, 0, -1, -1}, {2147483647, 9, 9, -1},
  };
  for (const auto& c : cases) {
    const std::int16_t* entry = f.state.GetPetTalkEntry(c.pet, c.situation, c.level);
    ASSERT_EQ(entry, f.state.m_petTalkEntry) << "kept as the current entry";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(entry[i], c.first < 0 ? 0 : c.first + i) << c.pet << " " << i;
  }
}

TEST(PetTables, TalkLines) {
  PresentationFixture f;
  Parse(f.state.m_petTalkXml,
        "<monster_talk_table><didiri>" + E("hungry", E("feeding", "d1") + E("feeding", "d2")) +
            E("noting", E("normal", "n1")) + "</didiri><wilow>" + E("full", E("stand", "w1")) +
            "</wilow><wilow>" + E("full", E("stand", "w-second")) + "</wilow></monster_talk_table>");
  const struct {
    int job, hunger, situation, random;
    const char* line;
  } cases[] = {
      {1010, 3, 4, 0, "w1"}, {5, 0, 0, 0, "d1"},  // not a pet job: the "didiri" lines
      {5, 0, 0, 1, "d2"},    {5, 9, 0, 0, "d1"},  // any other hunger level: "hungry"
      {5, 2, 42, 0, "n1"},                        // any other situation: "normal"
      {5, 2, 0, 0, ""},      {1010, 0, 4, 0, ""},
  };
  for (const auto& c : cases) {
    f.random.values = {c.random};
    f.random.drawn = 0;
    std::string out = "old";
    f.state.GetPetTalk(c.job, c.hunger, c.situation, out);
    EXPECT_EQ(out, c.line) << c.job << " " << c.hunger << " " << c.situation;
  }
  // Service 14 takes the next element of the pet's name for a character of sex 0.
  ScopedValue<int> service14(ServiceType, 14);
  std::string out;
  f.state.m_charSex = f.state.m_charSexCopy = 0;
  f.state.GetPetTalk(1010, 3, 4, out);
  EXPECT_EQ(out, "w-second");
  f.state.GetPetTalk(5, 0, 0, out);
  EXPECT_EQ(out, "") << "no second didiri element";
  f.state.m_charSex = f.state.m_charSexCopy = 1;
  f.state.GetPetTalk(1010, 3, 4, out);
  EXPECT_EQ(out, "w1");
}

TEST(PetTables, MirroredTalkStaysReadable) {
  PresentationFixture f;
  ScopedValue<int> korean(ServiceType, 0);
  const std::string pet = Mirror("didiri"), hungry = Mirror("hungry");
  Parse(f.state.m_petTalkXml, "<" + Mirror("monster_talk_table") + "><" + pet + "><" + hungry + ">" +
                                  E("feeding", "Yummy", true) + "</" + hungry + "></" + pet + "></" +
                                  Mirror("monster_talk_table") + ">");
  for (int round = 0; round < 2; ++round) {
    std::string out;
    f.state.GetPetTalk(1, 0, 0, out);
    EXPECT_EQ(out, "Yummy") << "round " << round;
  }
}

TEST(PetTables, AccessoryAndIllustration) {
  // The script's texts are code page 949 bytes, as the game's scripts hold them.
  const std::string monster = K("몬스터");
  PresentationFixture f(
      "local acc = { [1] = '" + monster + "\\\\acc.act', [2] = '" + monster +
      "\\\\missing.act', [3] = '..\\\\..\\\\acc.act' }\n"
      "function GetPetAccActName(id) return acc[id] end\n"
      "function GetPetIllustName(job) if job == 1 then return 'illust\\\\pet.bmp' end end\n");
  ASSERT_TRUE(f.scriptOk);
  ASSERT_TRUE(f.WriteData("sprite/몬스터/acc.act"));
  const std::string fallback = K("몬스터\\chocho_방독면.act");
  EXPECT_EQ(f.state.GetPetAccessoryActName(1), monster + "\\acc.act");
  EXPECT_EQ(f.state.GetPetAccessoryActName(2), fallback) << "a missing file";
  EXPECT_EQ(f.state.GetPetAccessoryActName(3), fallback) << "a name that leaves the data folder";
  EXPECT_EQ(f.state.GetPetAccessoryActName(4), fallback) << "no name";

  std::string name;
  EXPECT_EQ(f.state.GetPetIllustName(1, name), 14);
  EXPECT_EQ(name, "illust\\pet.bmp");
  const std::string defaultIllust = K("유저인터페이스\\illust\\펫_포링.bmp");
  EXPECT_EQ(f.state.GetPetIllustName(2, name), static_cast<int>(defaultIllust.size()));
  EXPECT_EQ(name, defaultIllust);

  PresentationFixture noHost;
  EXPECT_EQ(noHost.state.GetPetAccessoryActName(1), fallback);
  noHost.state.GetPetIllustName(1, name);
  EXPECT_EQ(name, defaultIllust);
}

TEST(PetTables, ResetPetInfo) {
  PresentationFixture f;
  f.state.m_petJob = 1010;
  f.state.m_petEggIndex = 4;
  f.state.ResetPetInfo();
  EXPECT_EQ(f.state.m_petJob, -1);
  EXPECT_EQ(f.state.m_petEggIndex, -1);
}

TEST(AppearanceOverrides, SetAndReset) {
  PresentationFixture f;
  CClientState& s = f.state;
  s.SetAppearanceOverride(100, 0);
  s.SetAppearanceOverride(200, 1);
  EXPECT_EQ(s.GetAppearanceOverride(), 200);
  s.ResetAppearanceOverrides(1, 0, 0);  // the map entry's call: slot 2 only
  EXPECT_EQ(s.m_appearanceOverrides[0], 100);
  EXPECT_EQ(s.m_appearanceOverrides[1], 200);
  s.SetAppearanceOverride(300, 3);
  s.SetAppearanceOverride(300, -1);
  EXPECT_EQ(s.GetAppearanceOverride(), 200) << "slots outside 0 to 2 change nothing";
  s.SetAppearanceOverride(300, 2);
  EXPECT_EQ(s.GetAppearanceOverride(), 300);
  s.ResetAppearanceOverrides(1, 2, 2);  // only a flag of 1 counts
  EXPECT_EQ(s.GetAppearanceOverride(), 200);
  s.ResetAppearanceOverrides(0, 1, 0);
  EXPECT_EQ(s.GetAppearanceOverride(), 100);
  s.ResetAppearanceOverrides(0, 0, 1);
  EXPECT_EQ(s.GetAppearanceOverride(), -1);
  s.SetAppearanceOverride(7, 0);
  s.SetAppearanceOverride(8, 1);
  s.SetAppearanceOverride(9, 2);
  s.ResetAll();
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(s.m_appearanceOverrides[slot], -1) << slot;
}

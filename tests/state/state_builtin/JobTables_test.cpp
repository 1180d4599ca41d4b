// The job name and sprite name tables: rows read by the folded job index, scales, hair styles, the
// per-skill table sizes, and the names the scripts give.
#include <gtest/gtest.h>

#include "BuiltinFixture.h"

namespace {

struct FoldedCase {
  int job;
  const char* body;
  const char* palette;
  const char* imf;
  const char* weapon;
};

}  // namespace

TEST(JobTables, FoldedTablesReadTheRowOfTheFoldedJob) {
  BuiltinFixture f;
  const CClientState& s = f.state;
  const FoldedCase cases[] = {
      {4008, "로드나이트", "로드나이트", "기사", "기사\\기사"},
      {58, "로드나이트", "로드나이트", "기사", "기사\\기사"},  // the row job 4008 folds to
      {22, "결혼", "결혼", "결혼", "결혼\\결혼"},
      {1, "검사", "검사", "검사", "검사\\검사"},
      {3951, "검사", "검사", "검사", "검사\\검사"},            // folds to row 1
      {3950, "초보자", "초보자", "초보자", "초보자\\초보자"},  // not folded: a default row
      {0, "초보자", "초보자", "초보자", "초보자\\초보자"},
      {32000, "초보자", "초보자", "초보자", "초보자\\초보자"},  // the last row
      {32001, "", "", "", ""},
      {-1, "", "", "", ""},
      {-2147483647 - 1, "", "", "", ""},
  };
  for (const FoldedCase& c : cases) {
    SCOPED_TRACE(c.job);
    const int row = CClientState::FoldJobIndex(c.job);
    EXPECT_EQ(s.GetJobSpriteName(c.job), K(c.body));
    EXPECT_EQ(s.GetPaletteJobName(c.job), K(c.palette));
    EXPECT_EQ(s.GetImfJobName(c.job), K(c.imf));
    EXPECT_EQ(s.GetWeaponJobName(row), K(c.weapon));
  }
  EXPECT_EQ(CClientState::FoldJobIndex(3950), 3950);
  EXPECT_EQ(CClientState::FoldJobIndex(3951), 1);
  EXPECT_EQ(CClientState::FoldJobIndex(4008), 58);
  EXPECT_EQ(CClientState::FoldJobIndex(32000), 28050);
  EXPECT_EQ(CClientState::FoldJobIndex(32001), -1);
  EXPECT_EQ(CClientState::FoldJobIndex(-1), -1);
  EXPECT_EQ(s.m_jobBodySpriteNames.size(), 28051u);
  EXPECT_EQ(s.m_jobDisplayNames.size(), 32001u);
  EXPECT_EQ(s.GetWeaponJobName(28051), "") << "a row past the table";
}

TEST(JobTables, ScalesHairStylesAndSuffixes) {
  BuiltinFixture f;
  const CClientState& s = f.state;
  const std::pair<int, float> scales[] = {{4023, 0.75f}, {13, 1.5f},    {4008, 1.0f}, {111, 0.0f},
                                          {1070, 0.1f},  {4096, 0.82f}, {1401, 1.6f}, {4087, 2.0f},
                                          {32000, 1.0f}, {32001, 1.0f}, {-1, 1.0f}};
  for (const auto& [job, scale] : scales) EXPECT_FLOAT_EQ(s.GetJobSpriteScale(job), scale) << job;

  EXPECT_EQ(s.GetHairStyleName(1, 2), "1");
  EXPECT_EQ(s.GetHairStyleName(0, 2), "4");
  EXPECT_EQ(s.GetHairStyleName(1, 12), "11");
  EXPECT_EQ(s.GetHairStyleName(0, 12), "8");
  EXPECT_EQ(s.GetHairStyleName(0, 27), "27");
  EXPECT_EQ(s.GetHairStyleName(1, 99), "2") << "styles 28 to 99 are the default";
  EXPECT_EQ(s.GetHairStyleName(1, 100), "");
  EXPECT_EQ(s.GetHairStyleName(1, -1), "");
  EXPECT_EQ(s.GetHairStyleName(2, 2), "") << "no table for another sex";

  EXPECT_EQ(s.GetSexName(0), K("여"));
  EXPECT_EQ(s.GetSexName(1), K("남"));
  EXPECT_EQ(s.GetSexName(2), "");
  EXPECT_EQ(s.GetWeaponTypeName(0), "");
  EXPECT_EQ(s.GetWeaponTypeName(16), K("_카타르_카타르"));
  EXPECT_EQ(s.GetWeaponTypeName(23), K("_롯드"));
  EXPECT_EQ(s.GetWeaponTypeName(31), "");
  EXPECT_EQ(s.GetShieldTypeName(4), K("_미러쉴드"));
  EXPECT_EQ(s.GetShieldTypeName(5), "");
  EXPECT_EQ(s.GetAccessoryName(0), "");
  EXPECT_EQ(s.GetAccessoryName(2999), K("_병아리모자"));
  EXPECT_EQ(s.GetAccessoryName(3000), "");
}

TEST(JobTables, DisplayNamesWithoutScriptsKeepTheirDefaults) {
  BuiltinFixture f;
  CClientState& s = f.state;
  EXPECT_STREQ(s.GetJobName(4008, 1), "Lord Knight");
  EXPECT_STREQ(s.GetJobName(4014, 1), "Lord Knight");
  EXPECT_STREQ(s.GetJobName(22, 1), "Didiri") << "the wedding job has no name of its own";
  EXPECT_STREQ(s.GetJobName(1002, 1), "Didiri");
  EXPECT_STREQ(s.GetJobName(4046, 0), "TaeKwon Girl");
  EXPECT_STREQ(s.GetJobName(4046, 1), "TaeKwon Boy");
  EXPECT_STREQ(s.GetJobName(6017, 0), K("여\\활용병").c_str());
  EXPECT_STREQ(s.GetJobName(6052, 1), "MER_ELEANOR");
  EXPECT_STREQ(s.GetJobName(32001, 1), "");
  EXPECT_STREQ(s.GetJobName(-5, 0), "");
  EXPECT_EQ(s.GetAccessoryName(5), K("_병아리모자"));
  EXPECT_TRUE(f.boxes.shown.empty());
  EXPECT_TRUE(s.m_scriptTexts.empty());
}

// The start-up opens the script host whether or not the data scripts exist: functions that are not
// defined leave every entry at its default, quietly.
TEST(JobTables, AHostWithoutTheFunctionsKeepsTheDefaultsAndShowsNoBox) {
  BuiltinFixture f("x = 1");
  ASSERT_TRUE(f.scriptOk);
  CClientState& s = f.state;
  EXPECT_STREQ(s.GetJobName(1002, 0), "Didiri");
  EXPECT_STREQ(s.GetJobName(7, 0), "Knight");
  EXPECT_EQ(s.GetAccessoryName(5), K("_병아리모자"));
  EXPECT_TRUE(f.boxes.shown.empty());
  EXPECT_TRUE(s.m_scriptTexts.empty());
}

TEST(JobTables, TheOwnSexChoosesTheFemaleName) {
  BuiltinFixture f;
  CClientState& s = f.state;
  s.SetCharSex(0);
  EXPECT_STREQ(s.GetJobName(4050, -1), "Munak");
  s.SetCharSex(1);
  EXPECT_STREQ(s.GetJobName(4046, -1), "TaeKwon Boy");
}

TEST(JobTables, TheScriptsNameJobsAndHeadgear) {
  BuiltinFixture f(R"(
    function ReqPCJobNameMan(id)
      if id == 7 or id == 4046 or id == 4050 then return "M" .. id end
      if id == 8 then return "" end  -- an empty text changes nothing
    end
    function ReqPCJobNameWoman(id)
      if id == 7 or id == 4046 or id == 4050 then return "W" .. id end
    end
    function ReqJobName(id)
      if id == 1002 then return "PORING" end
      if id == 1005 then return "" end  -- an empty name is a name
      if id == 6001 then return "not asked" end
    end
    function ReqAccName(id)
      if id == 5 then return "_RIBBON" end
      if id == 6 then return "" end  -- no headgear sprite
    end
  )");
  ASSERT_TRUE(f.scriptOk);
  CClientState& s = f.state;
  EXPECT_STREQ(s.GetJobName(7, 1), "M7");
  EXPECT_STREQ(s.GetJobName(7, 0), "W7");
  EXPECT_STREQ(s.GetJobName(8, 0), "Priest");
  EXPECT_STREQ(s.GetJobName(4046, 1), "M4046");
  EXPECT_STREQ(s.GetJobName(4046, 0), "TaeKwon Girl") << "a built-in female name stays";
  EXPECT_STREQ(s.GetJobName(4050, 0), "Munak");
  EXPECT_STREQ(s.GetJobName(1002, 0), "PORING");
  EXPECT_STREQ(s.GetJobName(1003, 0), "Didiri") << "nil keeps the default";
  EXPECT_STREQ(s.GetJobName(1005, 0), "");
  EXPECT_STREQ(s.GetJobName(6001, 0), "LIF") << "the companions' names are not asked for";
  EXPECT_EQ(s.GetAccessoryName(5), "_RIBBON");
  EXPECT_EQ(s.GetAccessoryName(6), "");
  EXPECT_EQ(s.GetAccessoryName(7), K("_병아리모자"));
  EXPECT_EQ(s.GetAccessorySprName(1, 5, 6), "") << "an empty suffix: no headgear layer";
  EXPECT_EQ(s.GetAccessoryName(0), "");
  EXPECT_TRUE(f.boxes.shown.empty());
}

// A script that raises an error for some ids leaves those entries alone; the others take its names.
TEST(JobTables, AFailingScriptCallKeepsTheEntry) {
  BuiltinFixture f(R"(
    function ReqJobName(id)
      if id == 1002 then error("broken") end
      if id == 1003 then return 12 end
      if id == 1004 then return {} end
      return nil
    end
  )");
  ASSERT_TRUE(f.scriptOk);
  EXPECT_STREQ(f.state.GetJobName(1002, 0), "Didiri");
  EXPECT_STREQ(f.state.GetJobName(1003, 0), "12") << "a number reads as its text";
  EXPECT_STREQ(f.state.GetJobName(1004, 0), "Didiri") << "a table is no text";
}

TEST(JobTables, DisplayNamesSizeThePerSkillTables) {
  BuiltinFixture f;
  CClientState& s = f.state;
  EXPECT_EQ(s.m_skillUseLevels.size(), 5395u);
  EXPECT_EQ(s.m_skillUseLevels10000.size(), 20u);
  EXPECT_EQ(s.m_homunSkillValues.size(), 45u);
  EXPECT_EQ(s.m_mercSkillValues.size(), 258u);
  s.m_skillUseLevels[7] = 3;
  s.m_mercSkillValues.resize(300, 9);
  s.BuildJobDisplayNames();
  EXPECT_EQ(s.m_skillUseLevels[7], 3) << "an entry within the size stays";
  EXPECT_EQ(s.m_mercSkillValues.size(), 258u) << "entries beyond the size are dropped";
}

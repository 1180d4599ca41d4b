// The character sprite resource names: what CUIResourceMgr builds from the state's tables, and the
// state's forwarders to it.
#include <gtest/gtest.h>

#include "BuiltinFixture.h"

TEST(SpriteNames, BodyHeadPaletteAndImfNames) {
  BuiltinFixture f;
  const CUIResourceMgr& m = *f.names;
  int hair = 40;
  const std::string head40 = m.GetHeadName(1, 1, 1, hair);
  EXPECT_EQ(hair, 13) << "a style outside 0 to 27 is written back as 13";
  int hair27 = 27, hairNeg = -1, hairFemale = 2;
  const std::string head27 = m.GetHeadName(0, 1, 1, hair27);
  const std::string headNeg = m.GetHeadName(1, 1, 0, hairNeg);
  const std::string head2 = m.GetHeadName(1, 1, 0, hairFemale);
  EXPECT_EQ(hair27, 27);
  EXPECT_EQ(hairNeg, 13);

  const struct {
    std::string built;
    const char* expected;
  } cases[] = {
      {m.GetBodyName(1, 1, 1), "인간족\\몸통\\남\\검사_남.spr"},
      {m.GetBodyName(0, 4008, 0), "인간족\\몸통\\여\\로드나이트_여.act"},
      {m.GetBodyName(0, 3951, 0), "인간족\\몸통\\여\\검사_여.act"},
      {m.GetBodyName(2, 1, 1), ""},      // no such extension
      {m.GetBodyName(1, 1, 2), ""},      // no such sex
      {m.GetBodyName(1, 32001, 1), ""},  // beyond the tables
      {m.GetBodyName(1, -1, 1), ""},
      {head40, "인간족\\머리통\\남\\13_남.spr"},
      {head27, "인간족\\머리통\\남\\27_남.act"},
      {headNeg, "인간족\\머리통\\여\\13_여.spr"},
      {head2, "인간족\\머리통\\여\\4_여.spr"},
      {m.GetBodyPaletteName(4003, 1, 0), "몸\\마법사_남_1.pal"},
      {m.GetBodyPaletteName(4010, 1, 0), "몸\\하이위저드_남_0.pal"},
      {m.GetBodyPaletteName(4010, 1, 1), "몸\\하이위저드_남_0.pal"},  // below 2 as well
      {m.GetBodyPaletteName(4010, 1, 3), "몸\\하이위저드_남_3.pal"},
      {m.GetBodyPaletteName(4003, 0, 3), "몸\\마법사_여_3.pal"},
      {m.GetBodyPaletteName(-1, 0, 3), ""},
      {m.GetHairPaletteName(0, 3, 1, 2), "머리\\머리5_남_2.pal"},     // style 0: job 3's default 4
      {m.GetHairPaletteName(0, 4008, 0, 2), "머리\\머리2_여_2.pal"},  // default style 1
      {m.GetHairPaletteName(12, 1, 0, 5), "머리\\머리8_여_5.pal"},
      {m.GetHairPaletteName(100, 1, 0, 5), ""},
      {m.GetHairPaletteName(-3, 1, 0, 5), ""},
      {m.GetImfName(4008, 1), "기사_남.imf"},
      {m.GetImfName(22, 0), "결혼_여.imf"},
      {m.GetImfName(40000, 0), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, K(c.expected)) << c.expected;
}

TEST(SpriteNames, HeadgearNames) {
  BuiltinFixture f(R"(
    function ReqAccName(id)
      if id == 185 then return "_SKY" end
      if id == 7 then return "_RIBBON" end
      if id == 8 then return "" end
    end
  )");
  ASSERT_TRUE(f.scriptOk);
  const CUIResourceMgr& m = *f.names;
  const struct {
    std::string built;
    const char* expected;
  } cases[] = {
      {m.GetAccessoryName(1, 1, 5, 185),
       "악세사리\\남\\남_모루하늘4.spr"},  // the hair's name, not the suffix
      {m.GetAccessoryName(0, 0, 27, 185), "악세사리\\여\\여_모루하늘27.act"},
      {m.GetAccessoryName(1, 1, 30, 185), ""},
      {m.GetAccessoryName(1, 1, -1, 185), ""},
      {m.GetAccessoryName(1, 1, 5, 7), "악세사리\\남\\남_RIBBON.spr"},
      {m.GetAccessoryName(1, 1, 99, 7), "악세사리\\남\\남_RIBBON.spr"},  // the hair is not used
      {m.GetAccessoryName(1, 0, 5, 9), "악세사리\\여\\여_병아리모자.spr"},
      {m.GetAccessoryName(1, 1, 5, 0), ""},
      {m.GetAccessoryName(1, 1, 5, 3000), ""},
      {m.GetAccessoryName(1, 1, 5, -2), ""},
      {m.GetAccessoryName(1, 5, 5, 7), ""},
      {m.GetAccessoryNameByText(1, 1, "_HAT"), "sprite\\악세사리\\남\\남_HAT.spr"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, K(c.expected)) << c.expected;
}

TEST(SpriteNames, WeaponAndWeaponLightNames) {
  BuiltinFixture f;
  const CUIResourceMgr& m = *f.names;
  const int row = CClientState::FoldJobIndex(4008);
  const struct {
    std::string built;
    const char* expected;
  } cases[] = {
      {m.GetWeaponName(1, row, 1, 2, -1), "인간족\\기사\\기사_남_검.spr"},
      {m.GetWeaponName(0, row, 0, 0, -1), "인간족\\기사\\기사_여.act"},
      {m.GetWeaponName(1, row, 1, 2, 1101), "인간족\\기사\\기사_남_1101.spr"},
      {m.GetWeaponName(1, 4008, 1, 2, -1), "인간족\\초보자\\초보자_남_검.spr"},  // callers fold: row 4008
      {m.GetWeaponName(1, row, 1, 105, -1), ""},
      {m.GetWeaponName(1, row, 1, -1, -1), ""},
      {m.GetWeaponName(1, 28051, 1, 2, -1), ""},
      {m.GetWeaponEffectName(1, 1, 1, 2, -1, 0), "인간족\\검사\\검사_남_검_검광.spr"},
      {m.GetWeaponEffectName(0, 1, 0, 2, 1101, 1), "인간족\\검사\\검사_여_1101_발광.act"},
      {m.GetWeaponEffectName(1, 1, 1, 2, -1, 2), ""},
      {m.GetWeaponEffectName(1, 1, 1, 2, -1, -1), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, K(c.expected)) << c.expected;
  EXPECT_EQ(CUIResourceMgr::GetRaceFolder(4008), K("인간족"));
}

TEST(SpriteNames, GarmentsUseTheSharedSheetWhenItExists) {
  BuiltinFixture f(R"(
    function ReqRobSprName(id)
      if id == 1 then return "wings" end
      if id == 2 then return "cape" end
      if id == 3 then return "..\\..\\x" end
      if id == 4 then return "c:\\x" end
    end
  )");
  ASSERT_TRUE(f.scriptOk);
  ASSERT_TRUE(f.WriteData("sprite/로브/wings/wings.spr"));
  ASSERT_TRUE(f.folder.Write("x.spr", "outside the data folder"));
  ASSERT_TRUE(f.folder.Write("x/남/검사_남.act", "outside the data folder"));
  CClientState& s = f.state;
  EXPECT_EQ(s.GetRobeSprName(1, 1, 1, false), K("sprite\\로브\\wings\\wings.spr"));
  EXPECT_EQ(s.GetRobeActName(1, 1, 1, false), K("sprite\\로브\\wings\\남\\검사_남.act"));
  EXPECT_EQ(s.GetRobeSprName(1, 0, 2, false), K("sprite\\로브\\cape\\여\\검사_여.spr"));
  EXPECT_EQ(s.GetRobeActName(4060, 1, 2, true), K("sprite\\로브\\cape\\남\\사자룬나이트_남.act"))
      << "a mounted character wears it on its mount's body (4060 rides 4202)";
  EXPECT_EQ(s.GetRobeSprName(1, 1, 5, false), "") << "no name from the scripts";
  EXPECT_EQ(s.GetRobeSprName(1, 1, 0, false), "");
  EXPECT_EQ(s.GetRobeSprName(1, 1, -1, false), "");
  EXPECT_EQ(s.GetRobeSprName(1, 1, 3, false), "") << "a name that climbs out of the garment folder";
  EXPECT_EQ(s.GetRobeActName(1, 1, 3, false), "");
  EXPECT_EQ(s.GetRobeSprName(1, 1, 4, false), "") << "a drive";
  EXPECT_EQ(s.GetRobeSprName(1, 2, 1, false), "") << "no such sex";
}

TEST(SpriteNames, ShieldsTryTheirOwnFileThenTheirTypesFile) {
  BuiltinFixture f;
  CClientState& s = f.state;
  // Job 1: view id 2101 is a guard (type 1); neither file exists yet.
  EXPECT_EQ(s.GetShieldSprName(1, 1, 2101), "");
  ASSERT_TRUE(f.WriteData("sprite/방패/검사/검사_남_가드.spr"));
  EXPECT_EQ(s.GetShieldSprName(1, 1, 2101), K("방패\\검사\\검사_남_가드.spr")) << "the type's file";
  ASSERT_TRUE(f.WriteData("sprite/방패/검사/검사_남_2101_방패.spr"));
  EXPECT_EQ(s.GetShieldSprName(1, 1, 2101), K("방패\\검사\\검사_남_2101_방패.spr"))
      << "the shield's own file";
  EXPECT_EQ(s.GetShieldActName(1, 1, 2101), "") << "no action file";
  EXPECT_EQ(s.GetShieldSprName(13, 1, 2101), "") << "a mounted knight shows no shield";
  ASSERT_TRUE(f.WriteData("sprite/방패/마법사/마법사_남_버클러.spr"));
  EXPECT_EQ(s.GetShieldSprName(2, 1, 2103), "") << "a magician shows guards only, not bucklers";
  EXPECT_EQ(s.GetShieldSprName(2, 1, 2109), "") << "a view id of no type";
  EXPECT_EQ(s.GetShieldSprName(-1, 1, 2101), "");
}

TEST(SpriteNames, TheStateForwardsAndAnswersEmptyWithoutTheManager) {
  BuiltinFixture f;
  CClientState& s = f.state;
  int hair = 40;
  EXPECT_EQ(s.GetBodySprName(1, 1), K("인간족\\몸통\\남\\검사_남.spr"));
  EXPECT_EQ(s.GetBodyActName(1, 1), K("인간족\\몸통\\남\\검사_남.act"));
  EXPECT_EQ(s.GetHeadSprName(1, 1, hair), K("인간족\\머리통\\남\\13_남.spr"));
  EXPECT_EQ(hair, 13);
  EXPECT_EQ(s.GetAccessorySprName(1, 5, 9), K("악세사리\\남\\남_병아리모자.spr"));
  EXPECT_EQ(s.GetBodyPaletteName(4003, 1, 0), K("몸\\마법사_남_1.pal"));
  EXPECT_EQ(s.GetHairPaletteName(2, 1, 1, 0), K("머리\\머리1_남_0.pal"));
  EXPECT_EQ(s.GetImfName(1, 1), K("검사_남.imf"));
  EXPECT_EQ(s.GetWeaponSprName(58, 1, 2, -1), K("인간족\\기사\\기사_남_검.spr"));
  EXPECT_EQ(s.GetWeaponActName(58, 1, 2, -1), K("인간족\\기사\\기사_남_검.act"));
  EXPECT_EQ(s.GetWeaponEffectSprName(58, 1, 2, -1, 1), K("인간족\\기사\\기사_남_검_발광.spr"));
  EXPECT_EQ(s.GetWeaponEffectActName(58, 1, 2, -1, 0), K("인간족\\기사\\기사_남_검_검광.act"));

  CUIResourceMgr::DestroyInstance();
  EXPECT_EQ(s.GetBodySprName(1, 1), "");
  EXPECT_EQ(s.GetImfName(1, 1), "");
  EXPECT_TRUE(CUIResourceMgr::CreateInstance());
  EXPECT_FALSE(CUIResourceMgr::CreateInstance()) << "a second instance is refused, the first stays";
  EXPECT_NE(CUIResourceMgr::GetInstance(), nullptr);
}

// Name balloons, the aimed-skill banners, the notice balloons running out and the status tooltip, as
// the input pass drives them: an actor listed and named through its packets, pointed at pass after
// pass, then left.
#include <string>
#include <vector>

#include "core/Mouse.h"
#include "game/input/HoverTest.h"
#include "ui/UINameBalloonText.h"
#include "ui/UITransBalloonText.h"
#include "world/World.h"

namespace {

using HoverBalloonTest = HoverTest;

TEST_F(HoverBalloonTest, BalloonGoesInTheSecondPassAfterTheCursorLeaves) {
  StartOnGrid();
  Stand(3001, 7, "Cora");
  Pass(3001);
  ASSERT_NE(*mode->m_hoverBalloon, nullptr);
  EXPECT_EQ((*mode->m_hoverBalloon)->Record().name, "Cora");
  Pass(3001);  // still pointed at: kept
  ASSERT_NE(*mode->m_hoverBalloon, nullptr);
  Pass(0);  // the cursor has left; the balloon is placed once more
  EXPECT_NE(*mode->m_hoverBalloon, nullptr);
  Pass(0);
  EXPECT_EQ(*mode->m_hoverBalloon, nullptr);
}

// An actor whose name is hidden shows "??????" on PvP and guild-battle worlds, its name elsewhere.
TEST_F(HoverBalloonTest, HiddenNameOnBattleWorlds) {
  StartOnGrid();
  Stand(3001, 7, "Cora")->m_nameHidden = 1;
  struct Case {
    int flag;  // the world's flag set, -1 none
    const char* name;
  } cases[] = {{-1, "Cora"}, {CWorld::kFlagMapMode, "??????"}, {CWorld::kFlagGuildWar, "??????"}};
  for (const Case& c : cases) {
    mode->m_world->SetMapFlag(CWorld::kFlagMapMode, c.flag == CWorld::kFlagMapMode);
    mode->m_world->SetMapFlag(CWorld::kFlagGuildWar, c.flag == CWorld::kFlagGuildWar);
    Pass(3001);
    ASSERT_NE(*mode->m_hoverBalloon, nullptr);
    EXPECT_EQ((*mode->m_hoverBalloon)->Record().name, c.name);
    Pass(0);
    Pass(0);
  }
}

TEST_F(HoverBalloonTest, WhatGetsABalloon) {
  StartOnGrid();
  Stand(3002, 45, "Portal");  // a warp portal
  Stand(3003, 7, "");         // no name known yet: the server is asked, nothing shows
  struct Case {
    std::uint32_t id;
    bool balloon;
  } cases[] = {{0, false}, {3002, false}, {3003, false}, {9999, false}};
  for (const Case& c : cases) {
    Pass(c.id);
    EXPECT_EQ(*mode->m_hoverBalloon != nullptr && !(*mode->m_hoverBalloon)->Record().name.empty(), c.balloon)
        << c.id;
    Pass(0);
    Pass(0);
  }
}

TEST_F(HoverBalloonTest, MonsterLevelColours) {
  StartOnGrid();
  struct Case {
    int playerLevel, monsterLevel;
    bool ownColour;  // true: the job's name colour stands
    std::uint32_t colour;
  } cases[] = {
      {50, 61, false, 0xFF}, {50, 60, true, 0}, {80, 64, false, 0x9B9B9B},
      {80, 65, true, 0},     {50, 0, true, 0},  // level 0: no level colour
  };
  std::uint32_t id = 4000;
  for (const Case& c : cases) {
    ++id;
    g_clientState.m_baseLevel = c.playerLevel;
    Stand(id, 1002, "Poring", 500, 400, c.monsterLevel);
    Pass(id);
    ASSERT_NE(*mode->m_hoverBalloon, nullptr);
    const std::uint32_t expected = c.ownColour ? CGameMode::GetNameColor(1002, id) : c.colour;
    EXPECT_EQ((*mode->m_hoverBalloon)->TextColor(), expected) << c.playerLevel << " " << c.monsterLevel;
    Pass(0);
    Pass(0);
  }
}

TEST_F(HoverBalloonTest, PlacementByLayout) {
  struct Case {
    int layout;
    bool anchored;
    int ax, ay;
    float scale;
    int bw, bh;
    int x, y;
  } cases[] = {
      {0, true, 500, 400, 1.0f, 40, 20, 480, 400 + 32},
      {1, true, 500, 400, 1.0f, 40, 20, 480, 400 - 160},
      {2, true, 500, 400, 1.0f, 40, 20, 500 - 48 - 20, 400 - 40 - 10},
      {3, true, 500, 400, 2.0f, 40, 20, 500 + 96 - 20, 400 - 80 - 10},
      {2, true, 10, 400, 1.0f, 40, 20, -3, 350},                        // left of the screen: clamped at -3
      {2, false, 500, 400, 1.0f, 40, 20, 480, 432},                     // no anchor: layout 0
      {0, true, 1020, 760, 1.0f, 40, 20, 1024 - 40 + 3, 768 - 20 + 3},  // the lower right bounds
      {1, true, 500, 50, 1.0f, 40, 20, 480, -3},
  };
  for (const Case& c : cases) {
    const CGameMode::BalloonPlace place =
        CGameMode::NameBalloonPlace(c.layout, c.anchored, c.ax, c.ay, c.scale, c.bw, c.bh, 1024, 768);
    EXPECT_EQ(place.x, c.x) << c.layout << " " << c.ax;
    EXPECT_EQ(place.y, c.y) << c.layout << " " << c.ay;
  }
}

TEST_F(HoverBalloonTest, LayoutTwoStandsLeftOfTheActorVertically) {
  StartOnGrid();
  mode->m_nameBalloonPos = 2;
  Stand(3010, 7, "Cora", 500, 400);
  Pass(3010);
  Pass(3010);
  UINameBalloonText* balloon = *mode->m_hoverBalloon;
  ASSERT_NE(balloon, nullptr);
  EXPECT_NE(dynamic_cast<UIVerticalNameBalloonText*>(balloon), nullptr);
  EXPECT_EQ(balloon->X() + balloon->Width() / 2, 500 - 1024 * 30 / 640);
}

TEST_F(HoverBalloonTest, GroundItemBalloonLivesWhilePointedAt) {
  StartOnGrid();
  Bytes p = Make(0x009D, 17, false);
  Put(p, 2, 4, 7001);
  Put(p, 6, 2, 501);
  Put(p, 8, 1, 1);
  Put(p, 9, 2, 22);
  Put(p, 11, 2, 22);
  Put(p, 13, 2, 1);
  FeedAndPass(p);
  ASSERT_NE(mode->m_world->GetGroundItem(7001), nullptr);
  for (int pass = 0; pass < 3; ++pass) {
    Pass(7001);
    ASSERT_NE(*mode->m_hoverBalloon, nullptr) << pass;
  }
  EXPECT_EQ((*mode->m_hoverBalloon)->TextColor(), 0x95EFFFu);
  Pass(0);
  Pass(0);
  EXPECT_EQ(*mode->m_hoverBalloon, nullptr);
}

TEST_F(HoverBalloonTest, WindowsGoneWithTheMapAreForgotten) {
  StartOnGrid();
  Stand(3020, 7, "Cora");
  Pass(3020);
  mode->m_interactionMode = 1;
  mode->m_interactionSkillId = 28;
  Pass(3020);
  ASSERT_NE(*mode->m_hoverBalloon, nullptr);
  ASSERT_NE(*mode->m_skillBannerName, nullptr);
  ASSERT_NE(*mode->m_playerGauge, nullptr);
  Windows().DestroyWindowsForMapChange();
  EXPECT_EQ(*mode->m_hoverBalloon, nullptr);
  EXPECT_EQ(*mode->m_skillBannerName, nullptr);
  EXPECT_EQ(*mode->m_skillBannerHint, nullptr);
  EXPECT_EQ(*mode->m_playerGauge, nullptr);
  mode->m_interactionMode = 0;
  Pass(0);  // nothing left to touch
}

using HoverNoticeTest = HoverTest;

TEST_F(HoverNoticeTest, NoticeBalloonsGoAfterTwentySeconds) {
  StartOnGrid();
  struct Case {
    std::uint32_t start, elapsed;
    bool kept;
  } cases[] = {
      {100000, 19999, true},
      {100000, 20000, false},
      {0xFFFFFFFFu - 5000, 19999, true},  // across the clock's wrap
      {0xFFFFFFFFu - 5000, 20000, false},
  };
  for (const Case& c : cases) {
    clock.Advance(c.start - plat::TimeGetTime());
    mode->ShowBroadcastBalloon("hello", 0xFFFF);
    mode->ShowAnnouncement("notice", 0xFFFF);
    clock.Advance(c.elapsed);
    mode->UpdateHoverTexts();
    EXPECT_EQ(*mode->m_noticeBalloon1 != nullptr, c.kept) << c.start << " " << c.elapsed;
    EXPECT_EQ(*mode->m_noticeBalloon2 != nullptr, c.kept) << c.start << " " << c.elapsed;
    clock.Advance(20000);
    mode->UpdateHoverTexts();
  }
}

using HoverBannerTest = HoverTest;

TEST_F(HoverBannerTest, AimedSkillBanners) {
  RunScript("function GetSkillName(id) return 'Skill' .. id end\n");
  LoadTextsWith({{3573, "Guild skill"}, {234, "Choose a target"}});
  StartOnGrid();
  struct Case {
    int skill;
    const char* text;
  } cases[] = {{10000, "Guild skill"}, {20000, "Please Marry Me"},
               {20001, "Be my Baby"},  {40000, "Capture Monster"},
               {291, "????"},          {303, "????"},
               {28, "Skill28"}};
  for (const Case& c : cases) {
    mode->m_interactionMode = 2;
    mode->m_interactionSkillId = c.skill;
    Pass(0);
    UITransBalloonText* banner = *mode->m_skillBannerName;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetLine(0), c.text) << c.skill;
    EXPECT_EQ(banner->TextColor(), 0x32FF32u);
    EXPECT_EQ(banner->Y(), 768 * 46 / 480);
    EXPECT_EQ(banner->X(), (1024 - 640) / 2 - banner->Width() / 2 + 320);
    ASSERT_NE(*mode->m_skillBannerHint, nullptr);
    EXPECT_EQ((*mode->m_skillBannerHint)->GetLine(0), "Choose a target");
    EXPECT_EQ((*mode->m_skillBannerHint)->Y(), 768 * 400 / 480);
  }
  mode->m_interactionMode = 0;
  Pass(0);
  EXPECT_EQ(*mode->m_skillBannerName, nullptr);
  EXPECT_EQ(*mode->m_skillBannerHint, nullptr);
}

using HoverTooltipTest = HoverTest;

TEST_F(HoverTooltipTest, IconUnderTheCursor) {
  // 1024 x 768: R = 1006, 17 rows a column.
  struct Case {
    int x, y, h, count, index;
  } cases[] = {
      {1000, 170, 768, 5, 0},          {1000, 205, 768, 5, 1},
      {1000, 200, 768, 5, -1},                                            // the row gap
      {1000, 168 + 35 * 4, 768, 5, 4}, {1000, 168 + 35 * 5, 768, 5, -1},  // beyond the count
      {955, 170, 768, 40, 17},         {965, 170, 768, 40, -1},           // the column gap
      {1010, 170, 768, 5, -1},         {1000, 160, 768, 5, -1},
      {1000, 170, 203, 5, -1},  // not one row fits
      {1000, 170, 204, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CGameMode::StatusIconIndex(c.x, c.y, 1024, c.h, c.count), c.index)
        << c.x << " " << c.y << " " << c.h;
}

TEST_F(HoverTooltipTest, TimeGoesOnlyIntoOneTextConversion) {
  struct Case {
    const char* line;
    const char* out;
  } cases[] = {
      {"Left: %s", "Left: 5 min"},  {"%s%s", "%s%s"},       {"%d left", "%d left"},
      {"100%% %s", "100% 5 min"},   {"no time", "no time"}, {"%s %n", "%s %n"},
      {"trailing %", "trailing %"},
  };
  for (const Case& c : cases) EXPECT_EQ(CGameMode::FillStatusTimeLine(c.line, "5 min"), c.out) << c.line;
}

TEST_F(HoverTooltipTest, CountdownIsRewrittenEveryPass) {
  RunScript(
      "function GetTimeLimitInfo(id) if id == 30 then return 1, 2 end return 0, -1 end\n"
      "function GetStateIconDescript(id, line)\n"
      "  if id == 30 and line == 1 then return 'Blessing', 255, 0, 0 end\n"
      "  if id == 30 and line == 2 then return 'Left: %s', 0, 255, 0 end\n"
      "  if id == 31 then return 'again', 1, 2, 3 end\n"
      "  return '', 0, 0, 0\n"
      "end\n");
  LoadTextsWith({{1697, "h"}, {1807, "m"}, {1808, "s"}});
  StartOnGrid();
  Windows().statusIcons = {{30, {}}, {31, {}}};
  CGameMode::PlayerStatus status;
  status.id = 30;
  status.endTime = plat::TimeGetTime() + 65000;
  mode->m_playerStatuses.push_back(status);
  mode->ShowStatusTooltip(1000, 170);
  UITransBalloonText* tooltip = *mode->m_statusTooltip;
  ASSERT_NE(tooltip, nullptr);
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_EQ(mode->m_statusTooltipId, 30);
  ASSERT_EQ(tooltip->LineCount(), 2);
  EXPECT_EQ(tooltip->GetLine(0), "Blessing");
  const std::string first = tooltip->GetLine(1);
  clock.Advance(2000);
  mode->ShowStatusTooltip(1000, 170);
  EXPECT_NE(tooltip->GetLine(1), first);
  EXPECT_EQ(tooltip->GetLine(1).rfind("Left: ", 0), 0u);
  // A script that never ends its lines stops at 32.
  mode->ShowStatusTooltip(1000, 205);
  EXPECT_EQ(mode->m_statusTooltipId, 31);
  EXPECT_LE(tooltip->LineCount(), 32);
  // Off the icons: hidden.
  mode->ShowStatusTooltip(500, 300);
  EXPECT_FALSE(tooltip->IsShown());
}

// The input pass shows the tooltip of the icon under the cursor while the status icons ask for it (their
// build lists them and sets the client state's flag) and leaves it hidden otherwise.
TEST_F(HoverTooltipTest, InputPassShowsTheTooltipWhileTheIconsAskForIt) {
  RunScript(
      "function GetTimeLimitInfo(id) return 0, -1 end\n"
      "function GetStateIconDescript(id, line)\n"
      "  if line == 1 then return 'Icon ' .. id, 255, 0, 0 end\n"
      "  return '', 0, 0, 0\n"
      "end\n");
  StartOnGrid();
  struct Case {
    int flag;
    std::vector<int> icons;
    int x, y;
    bool shown;
    int id;  // the tooltip's status when shown
  } cases[] = {
      {1, {30, 31}, 1000, 170, true, 30}, {1, {30, 31}, 1000, 205, true, 31},
      {1, {30, 31}, 1000, 240, false, 0},  // below the last icon
      {0, {30, 31}, 1000, 170, false, 0},  // the icons do not ask
      {1, {}, 1000, 170, false, 0},
  };
  for (const Case& c : cases) {
    g_clientState.m_isStatusTooltip = c.flag;
    Windows().statusIcons.clear();
    for (const int id : c.icons) Windows().statusIcons.push_back({id, {}});
    if (UITransBalloonText* old = *mode->m_statusTooltip) old->SetShow(false);
    g_mouse.SetX(c.x);
    g_mouse.SetY(c.y);
    mode->ProcessInput();
    UITransBalloonText* tooltip = *mode->m_statusTooltip;
    EXPECT_EQ(tooltip != nullptr && tooltip->IsShown(), c.shown) << c.flag << " " << c.y;
    if (c.shown && tooltip) {
      EXPECT_EQ(mode->m_statusTooltipId, c.id);
      EXPECT_EQ(tooltip->GetLine(0), "Icon " + std::to_string(c.id));
    }
  }
  g_clientState.m_isStatusTooltip = 0;
}

}  // namespace

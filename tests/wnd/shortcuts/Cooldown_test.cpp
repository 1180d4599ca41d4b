// The cooldown overlays: the fan's geometry as time passes, the fans the shortcut windows file with the
// renderer over their skill icons while a cooldown the server sent runs (and not after it), which icons
// a group cooldown covers, fans following their skills between slots, and the status-icon overlays the
// status handlers set through the group-B link.
#include <cmath>
#include <string>
#include <vector>

#include "ShortcutsTest.h"
#include "effect/GroupBWindowsLink.h"
#include "platform/api/Window.h"
#include "wnd/CooldownDisplay.h"
#include "wnd/GroupBWindows.h"
#include "world/WorldGlobals.h"

namespace {

using Lines = std::vector<std::string>;

std::string At(const TLVertex& v) {
  return std::to_string(static_cast<int>(std::lround(v.x))) + "," +
         std::to_string(static_cast<int>(std::lround(v.y)));
}

// ---- The fan ----

TEST(CooldownFan, SweepsClockwiseSectorBySector) {
  struct Case {
    int mode;
    std::uint32_t elapsed, total;
    int sector, vertices;
    int moving;  // the index of the current sector's moving vertex
    std::string movingAt;
  };
  // Around (0, 0) with half sizes 12: P0 (0,-12), P1 (12,-12), P2 (12,0), ... P7 (-12,-12).
  const Case cases[] = {
      {0, 0, 10000, 0, 24, 23, "0,-12"},      // nothing elapsed: the whole icon covered
      {0, 625, 10000, 0, 24, 23, "5,-12"},    // 22.5 degrees: 12 tan 22.5 along the top
      {0, 2500, 10000, 2, 18, 17, "12,0"},    // a quarter: the top-right quarter uncovered
      {0, 10000, 10000, 7, 3, 2, "-12,-12"},  // over: the last wedge stays covered
      {0, 12000, 10000, 7, 3, 2, "-12,-12"},  // past its end
      {1, 1250, 10000, 1, 6, 5, "12,-12"},    // an eighth grown: triangle 1 collapsed at P1
      {1, 5000, 10000, 4, 15, 14, "0,12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.elapsed));
    // A status overlay this long never reaches its last minute here.
    const std::uint32_t total = c.mode == 1 ? c.total * 100 : c.total;
    const std::uint32_t elapsed = c.mode == 1 ? c.elapsed * 100 : c.elapsed;
    CCooldownDisplay fan(0, 5, 4, total, 1000, 0, c.mode);
    ASSERT_TRUE(fan.Build(0, 0, 12, 12, 1000 + elapsed));
    EXPECT_EQ(fan.Sector(), c.sector);
    EXPECT_EQ(fan.VertexCount(), c.vertices);
    EXPECT_EQ(At(fan.Vertices()[c.moving]), c.movingAt);
    EXPECT_EQ(At(fan.Vertices()[0]), "0,0") << "every triangle starts at the centre";
    for (int i = 0; i < CCooldownDisplay::kMaxVertices; ++i) {
      EXPECT_EQ(fan.Vertices()[i].z, 0.000001f);
      EXPECT_EQ(fan.Vertices()[i].rhw, 0.999999f);
      EXPECT_EQ(fan.Vertices()[i].diffuse,
                c.mode == 1 ? CCooldownDisplay::kStatusColour : CCooldownDisplay::kSlotColour);
    }
  }
  // Nothing to draw: no total time, a place not above 0.
  CCooldownDisplay noTotal(0, 5, 4, 0, 1000, 0, 0);
  EXPECT_FALSE(noTotal.Build(0, 0, 12, 12, 1500));
  CCooldownDisplay offCorner(0, 0, 4, 1000, 1000, 0, 0);
  EXPECT_FALSE(offCorner.Build(0, 0, 12, 12, 1500));
}

TEST(CooldownFan, AStatusRestartsAsAnOrangeMinuteCountdown) {
  // Five minutes: white until one minute is left, then orange from empty.
  CCooldownDisplay status(0, 100, 100, 300000, 1000, 0, CCooldownDisplay::kStatusOverlay);
  ASSERT_TRUE(status.Build(0, 0, 16, 16, 1000 + 239000));
  EXPECT_EQ(status.Colour(), CCooldownDisplay::kStatusColour);
  EXPECT_EQ(status.Sector(), 6) << "61 s left of 300";
  ASSERT_TRUE(status.Build(0, 0, 16, 16, 1000 + 240000));
  EXPECT_TRUE(status.Switched());
  EXPECT_EQ(status.Colour(), CCooldownDisplay::kLastMinuteColour);
  EXPECT_EQ(status.TotalMs(), 60000u);
  EXPECT_EQ(status.Sector(), 0);
  EXPECT_EQ(status.VertexCount(), 3);
  ASSERT_TRUE(status.Build(0, 0, 16, 16, 1000 + 270000));
  EXPECT_EQ(status.Sector(), 4) << "half of the last minute";
  // Thirty seconds: orange at once, already half covered.
  CCooldownDisplay shortStatus(0, 100, 100, 30000, 1000, 0, CCooldownDisplay::kStatusOverlay);
  ASSERT_TRUE(shortStatus.Build(0, 0, 16, 16, 1000));
  EXPECT_EQ(shortStatus.Colour(), CCooldownDisplay::kLastMinuteColour);
  EXPECT_EQ(shortStatus.Sector(), 4);
  EXPECT_EQ(shortStatus.VertexCount(), 15);
}

// ---- The shortcut windows' fans ----

class CooldownTest : public ShortcutsTest {
 protected:
  void SetUp() override {
    Enter();
    GiveSkill(28, 10, "AL_HEAL");
    GiveSkill(29, 5, "AL_INCAGI");
  }
  // The skill delay packet 0x043D.
  void Delay(int skill, std::uint32_t ms) {
    Bytes p = Packet(0x043D, 8);
    p[2] = static_cast<std::uint8_t>(skill);
    p[3] = static_cast<std::uint8_t>(skill >> 8);
    Put32(p, 4, ms);
    FeedAndPass(p);
  }
  // Where a bar slot's fan is centred on the screen, with its vertex count.
  std::string BarFan(int slot, int vertices) const {
    return std::to_string(Bar()->X() + UIShortCutWnd::IconX(slot) + 12) + " " +
           std::to_string(Bar()->Y() + UIShortCutWnd::IconY(slot) + 12) + " " + std::to_string(vertices);
  }
  std::string QuickFan(int column, int vertices) const {
    return std::to_string(Quick()->X() + UIQuikSlotWnd::GetSlotX(column) + 12) + " " +
           std::to_string(Quick()->Y() + UIQuikSlotWnd::kIconY + 12) + " " + std::to_string(vertices);
  }
};

TEST_F(CooldownTest, ASkillsFanRunsOverItsIconsWhileItsCooldownRunsAndGoesAfter) {
  FeedShortcutList({{2, 1, 28, 10}, {3, 1, 29, 5}, {36, 1, 28, 10}});
  RenderFrame();  // the windows list the icons they drew
  EXPECT_TRUE(Fans().empty());
  Delay(28, 10000);
  RenderFrame();
  EXPECT_EQ(Fans(), (Lines{BarFan(2, 24), QuickFan(0, 24)}));
  clock.Advance(2500);
  RenderFrame();
  EXPECT_EQ(Fans(), (Lines{BarFan(2, 18), QuickFan(0, 18)})) << "a quarter of the wait has gone";
  clock.Advance(7499);
  RenderFrame();
  EXPECT_EQ(Fans().size(), 2u);
  clock.Advance(1);
  RenderFrame();
  EXPECT_TRUE(Fans().empty());
  EXPECT_TRUE(CGameMode::s_skillCooldowns.empty()) << "the finished cooldown is dropped";
  // Each window's fans come right after its surface, before the next window is drawn.
  Delay(28, 10000);
  RenderFrame();
  const auto listed =
      renderer.ListPrimitives(CSceneRenderer::ListForFlags(CCooltimerMgr::kOverlayRenderFlags));
  std::vector<int> fanAt;
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (listed[i]->vertexCount == 24) fanAt.push_back(static_cast<int>(i));
  ASSERT_EQ(fanAt.size(), 2u);
  EXPECT_GT(fanAt[1] - fanAt[0], 1) << "the other window's surface lies between the two fans";
}

TEST_F(CooldownTest, ACooldownAcrossTheClocksWrapRunsItsWholeTime) {
  FeedShortcutList({{2, 1, 28, 10}});
  RenderFrame();
  clock.Advance(0xFFFFFFFFu - plat::TimeGetTime() - 999);  // 1 s before the 32-bit clock wraps
  Delay(28, 10000);
  RenderFrame();
  EXPECT_EQ(Fans(), Lines{BarFan(2, 24)});
  clock.Advance(5000);  // past the wrap
  RenderFrame();
  EXPECT_EQ(Fans(), Lines{BarFan(2, 12)});
  clock.Advance(5000);
  RenderFrame();
  EXPECT_TRUE(Fans().empty());
}

TEST_F(CooldownTest, AFanOfARowTheBarDoesNotShowIsNotDrawn) {
  Key(plat::kVkF12);
  Key(plat::kVkF12);  // three rows
  FeedShortcutList({{18, 1, 28, 10}});
  RenderFrame();
  Delay(28, 10000);
  RenderFrame();
  EXPECT_EQ(Fans(), Lines{BarFan(18, 24)});
  // Two rows: the third row's icon (y 70) is not below the limit 70.
  Bar()->SendMsg(nullptr, kWndMsgResize, 7, 280, Bar()->Height() - 33);
  ASSERT_EQ(Bar()->Rows(), 2);
  RenderFrame();
  EXPECT_TRUE(Fans().empty());
}

TEST_F(CooldownTest, GroupCooldownsCoverTheirSkillsIcons) {
  SkillEntry homun;
  homun.valid = 1;
  homun.skillId = 8001;
  homun.level = 3;
  homun.spCost = 5;
  homun.idName = "HLIF_HEAL";
  g_clientState.UpdateHomunSkill(homun, false);
  SkillEntry merc = homun;
  merc.skillId = 8201;
  merc.idName = "MER_HEAL";
  g_clientState.UpdateMercSkill(merc, false);
  FeedShortcutList({{0, 1, 28, 10}, {1, 1, 8001, 3}, {2, 1, 8201, 3}});
  RenderFrame();
  const std::uint32_t now = plat::TimeGetTime();
  struct Case {
    int key;
    Lines fans;
  };
  const Case cases[] = {
      {577, {BarFan(0, 24), BarFan(2, 24)}},   // every skill but the homunculus's
      {9999, {BarFan(1, 24), BarFan(2, 24)}},  // the companions' skills
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    CGameMode::s_skillCooldowns.clear();
    CGameMode::s_skillCooldowns.push_back({c.key, now + 5000, 5000, {}, {}});
    RenderFrame();
    EXPECT_EQ(Fans(), c.fans);
  }
}

TEST_F(CooldownTest, AFanFollowsItsSkillAlongItsRowAndACopyInAnotherRowGetsItsOwn) {
  Key(plat::kVkF12);  // two rows
  FeedShortcutList({{3, 1, 28, 10}});
  RenderFrame();
  Delay(28, 10000);
  RenderFrame();
  EXPECT_EQ(Fans(), Lines{BarFan(3, 24)});
  clock.Advance(2500);
  int fx = 0, fy = 0, tx = 0, ty = 0;
  SlotPoint(3, fx, fy);
  SlotPoint(5, tx, ty);
  Drag(fx, fy, tx, ty);
  RenderFrame();
  EXPECT_EQ(Fans(), Lines{BarFan(5, 18)}) << "moved with the skill, the time it had left (3.1 s gone)";
  SlotPoint(5, fx, fy);
  SlotPoint(14, tx, ty);
  Drag(fx, fy, tx, ty);  // into the row below
  RenderFrame();
  EXPECT_EQ(Fans(), (Lines{BarFan(5, 18), BarFan(14, 18)}));
  // Dragged off the bar the skill takes its fan along; a skill dropped over a fan takes its place.
  SlotPoint(14, fx, fy);
  Drag(fx, fy, 400, 100);
  RenderFrame();
  EXPECT_EQ(Fans(), Lines{BarFan(5, 15)}) << "4.3 s of 10 gone";
  SlotPoint(5, tx, ty);
  mode->BeginSkillDrag(kSkillListSource, 29, "AL_INCAGI", 5, -1);
  Drop(tx, ty);
  RenderFrame();
  EXPECT_TRUE(Fans().empty()) << "the slot now holds a skill without a cooldown";
}

TEST_F(CooldownTest, StatusOverlaysComeThroughTheGroupBLink) {
  CGroupBWindows link;
  SetGroupBWindowsLink(&link);
  CCooltimerMgr* cooldowns = CCooltimerMgr::GetInstance();
  const std::uint32_t now = plat::TimeGetTime();
  GroupBWindowsLink().SetCooldown(46, 300000, now, 0);
  ASSERT_NE(cooldowns->FindStatusOverlay(46), nullptr);
  EXPECT_EQ(cooldowns->FindStatusOverlay(46)->TotalMs(), 300000u);
  GroupBWindowsLink().SetCooldown(46, 30000, now, 0);  // replaced
  EXPECT_EQ(cooldowns->FindStatusOverlay(46)->TotalMs(), 30000u);
  renderer.ResetRenderLists();
  // The status-timer primitive queues and files them through the link.
  GroupBWindowsLink().DrawStatusCooldown(46, 600, 50);
  GroupBWindowsLink().DrawStatusCooldown(47, 600, 90);  // no overlay for that status
  EXPECT_EQ(cooldowns->QueuedStatusOverlays(), 1u);
  GroupBWindowsLink().FlushStatusCooldowns();
  EXPECT_EQ(cooldowns->QueuedStatusOverlays(), 0u);
  const auto listed =
      renderer.ListPrimitives(CSceneRenderer::ListForFlags(CCooltimerMgr::kOverlayRenderFlags));
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]->vertexCount, 15);
  EXPECT_EQ(At(listed[0]->vertices[0]), "600,50") << "around the icon's centre";
  EXPECT_EQ(listed[0]->vertices[0].diffuse, CCooldownDisplay::kLastMinuteColour);
  // While the player is blind the queue is dropped.
  renderer.ResetRenderLists();
  PlayerBlind = true;
  GroupBWindowsLink().DrawStatusCooldown(46, 600, 50);
  GroupBWindowsLink().FlushStatusCooldowns();
  PlayerBlind = false;
  EXPECT_EQ(cooldowns->QueuedStatusOverlays(), 0u);
  EXPECT_TRUE(
      renderer.ListPrimitives(CSceneRenderer::ListForFlags(CCooltimerMgr::kOverlayRenderFlags)).empty());
  GroupBWindowsLink().RemoveCooldown(46);
  EXPECT_EQ(cooldowns->FindStatusOverlay(46), nullptr);
  SetGroupBWindowsLink(nullptr);
}

}  // namespace

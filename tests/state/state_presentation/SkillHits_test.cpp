// The hit presentation: the script protocol (source effects, target effects, ground effects) and the
// built-in rows run by the step runner, as the effect recorder sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "state/SkillHitTable.h"

namespace {

using Events = std::vector<std::string>;

// Skill 14 is described with a wave but its effect count fails; 15 is described with source effects
// 5, 6, -1 and 7 (on target), a target wave and target effects 8 and 9; 16 without target effects; 800
// a ground skill with effects 5, 6 and -1; 801 a ground skill whose count fails.
constexpr const char* kHitScript = R"(
  local fx = {
    [14] = { wave = "a.wav" },
    [15] = { wave = "src.wav", ids = {5, 6, -1, 7}, onTarget = true, twave = "tgt.wav", tids = {8, 9} },
    [16] = { ids = {6}, onTarget = false, tids = {} },
    [800] = { wave = "ground.wav", ground = {5, 6, -1} },
    [801] = { },
  }
  function HaveSkillEffectInfo(s) return fx[s] ~= nil end
  function GetEffectWaveFileName(s) return fx[s].wave end
  function GetEffectNum(s) if fx[s].ids == nil then error("no count") end return #fx[s].ids end
  function GetEffectID(s, i) return fx[s].ids[i] end
  function IsOnTarget(s) return fx[s].onTarget end
  function GetTargetEffectWaveFileName(s) return fx[s].twave end
  function GetTargetEffectNum(s) return #fx[s].tids end
  function GetTargetEffectID(s, i) return fx[s].tids[i] end
  function GetGroundEffectNum(s) if fx[s].ground == nil then error("no count") end return #fx[s].ground end
  function GetGroundEffectID(s, i) return fx[s].ground[i] end
)";

}  // namespace

TEST(SkillHits, ScriptDescribedSkill) {
  PresentationFixture f(kHitScript);
  ASSERT_TRUE(f.scriptOk);
  f.fx.allocators = {5, 8};
  f.fx.failing = {7};
  f.state.PlaySkillHitEffects(15, 3, &f.source, &f.target);
  // Row 15 of the table ("27 S >T") does not run: the script describes the skill.
  EXPECT_EQ(f.fx.events, (Events{
                             "wave src.wav",
                             "manager 5 owner S at (10,1,20) aim T",  // an allocator: through the manager
                             "launch 6 on S",                         // otherwise on the source...
                             "msg 14 (30,2,40) to 6",                 // ...aimed at the target's position
                             "launch 7 on S none",                    // nothing created: no message
                             "wave tgt.wav",
                             "manager 8 owner T at (30,2,40) aim none",
                             "launch 9 on T",
                         }));
  EXPECT_TRUE(f.boxes.shown.empty());

  f.fx.events.clear();
  EXPECT_TRUE(f.state.PlayScriptSkillEffects(16, 1, &f.source, &f.target));
  EXPECT_EQ(f.fx.events, (Events{"launch 6 on S"})) << "IsOnTarget false: no message; no target effects";
}

TEST(SkillHits, FailingEffectCountPlaysTheScriptWaveAndTheBuiltInRow) {
  PresentationFixture f(kHitScript);
  f.state.PlaySkillHitEffects(14, 5, &f.source, &f.target);
  EXPECT_EQ(f.fx.events, (Events{"wave a.wav", "launch 26 on T", "msg 44 5 to 26"}));
  EXPECT_EQ(f.boxes.shown.size(), 1u) << "the script's error is reported";
}

// A script answering counts no skill has asks for at most 64 effects of each kind, and ends.
TEST(SkillHits, EffectCountsOfTheScriptAreCapped) {
  PresentationFixture f(R"(
    function HaveSkillEffectInfo(s) return true end
    function GetEffectNum(s) return 2000000000 end
    function GetEffectID(s, i) return 6 end
    function GetTargetEffectNum(s) return 2147483647 end
    function GetTargetEffectID(s, i) return 9 end
    function GetGroundEffectNum(s) return 1e300 end
    function GetGroundEffectID(s, i) return 6 end
  )");
  ASSERT_TRUE(f.scriptOk);
  EXPECT_TRUE(f.state.PlayScriptSkillEffects(20, 1, &f.source, &f.target));
  EXPECT_EQ(f.fx.events.size(), 128u);  // 64 on the source, 64 on the target
  f.fx.events.clear();
  EXPECT_TRUE(f.state.PlayScriptGroundSkillEffects(20, Vector3(0, 0, 0)));
  EXPECT_EQ(f.fx.events.size(), 64u);
}

TEST(SkillHits, GroundSkills) {
  PresentationFixture f(kHitScript);
  f.fx.allocators = {5};
  f.fx.durations[6] = 40;
  const Vector3 point(7.0f, -1.0f, 9.0f);
  EXPECT_TRUE(f.state.PlayScriptGroundSkillEffects(800, point));
  EXPECT_EQ(f.fx.events, (Events{"wave ground.wav", "manager 5 owner none at (7,-1,9) aim none",
                                 "at 6 (7,-1,9) 50"}));  // the default duration plus 10 frames
  f.fx.events.clear();
  EXPECT_TRUE(f.state.PlayScriptGroundSkillEffects(801, point)) << "a failing count still answers true";
  EXPECT_TRUE(f.fx.events.empty());
  EXPECT_FALSE(f.state.PlayScriptGroundSkillEffects(802, point)) << "not described";
  PresentationFixture noHost;
  EXPECT_FALSE(noHost.state.PlayScriptGroundSkillEffects(800, point));
  EXPECT_TRUE(noHost.fx.events.empty());
}

TEST(SkillHits, MissingActorOrUnknownSkillDoesNothing) {
  PresentationFixture f(kHitScript);
  f.state.PlaySkillHitEffects(15, 1, nullptr, &f.target);  // described: the script is not even asked
  f.state.PlaySkillHitEffects(15, 1, &f.source, nullptr);
  f.state.PlaySkillHitEffects(271, 1, nullptr, &f.target);
  f.state.PlaySkillHitEffects(99999, 1, &f.source, &f.target);
  f.state.PlaySkillHitEffects(13, 1, &f.source, &f.target);
  EXPECT_TRUE(f.fx.events.empty());
  EXPECT_FALSE(f.state.PlayScriptSkillEffects(15, 1, &f.source, nullptr));
}

TEST(SkillHits, BuiltInRows) {
  const std::string asura = K("wave effect\\mon_아수라 패황권.wav");
  const std::string fireWave = K("wave effect\\화염진.wav");
  const struct {
    int skill;
    int level;
    std::vector<int> runningOnSource;
    std::vector<int> runningOnTarget;
    std::vector<int> failing;
    Events events;
  } cases[] = {
      {2320, 1, {890}, {}, {}, {"launch 58 on S", "launch 885 on S"}},
      {2320,
       1,
       {},
       {890},
       {},
       {"launch 886 on S", "launch 890 on S", "wave effect\\LG_MOONSLASHER.wav", "launch 58 on S",
        "launch 885 on S"}},
      {8009, 1, {}, {}, {}, {"launch 565 on T"}},
      {8009, 2, {}, {}, {}, {"launch 566 on T"}},
      {8009, 10, {}, {}, {}, {"launch 567 on T"}},
      {8009, 0, {}, {}, {}, {}},
      {8426, 1, {}, {}, {24}, {fireWave, "launch 24 on S none"}},
      {8426, 1, {}, {}, {}, {fireWave, "launch 24 on S", "launch 17 on T", "msg 14 (30,2,40) to 17"}},
      {2413, 1, {}, {}, {854}, {"launch 854 on S none"}},
      {2413, 1, {}, {}, {}, {"launch 854 on S", "msg 14 (30,2,40) to 854", "wave effect\\metalic.wav"}},
      {2426, 1, {}, {}, {863}, {"launch 863 on S none", "launch 466 on T", "wave effect\\LG_EARTHDRIVE.wav"}},
      {8435, 1, {}, {460}, {}, {"launch 466 on T"}},
      {8435, 1, {460}, {}, {}, {"launch 466 on T", "launch 460 on T"}},
      {271, 4, {}, {}, {}, {"shake", asura, "launch 266 on T"}},
      {540, 7, {}, {}, {}, {"launch 621 on S", "msg 14 (0,102,0) to 621", "msg 44 7 to 621"}},
      {715,
       1,
       {},
       {},
       {},
       {"launch 1030 on T", "launch 1030 on T", "msg 14 (10,1,20) to 1030", "msg 14 (10,1,20) to 1030",
        "wave effect\\LG_CANNONSPEAR.wav"}},
      {2055, 9, {}, {}, {}, {"launch 265 on S", "msg 14 (30,2,40) to 265", "msg 44 3 to 265"}},
      {8425, 9, {}, {}, {}, {"launch 31 on T", "msg 44 1 to 31"}},
      {56, 2, {}, {}, {148}, {"launch 148 on S none"}},
      {219, 1, {}, {}, {}, {"launch 227 on P", "msg 14 (10,1,20) to 227"}},
      {490, 1, {}, {}, {}, {"at 537 (30,2,40) 100"}},
      {2323, 1, {}, {}, {}, {"launch 886 on S", "at 142 (10,1,20) 260", "wave effect\\LG_EARTHDRIVE.wav"}},
      {152, 1, {}, {}, {}, {"between 308 S T"}},
      {8416, 1, {}, {}, {}, {"launch 886 on S", "launch 949 on T"}},  // its wave is not known
      {666, 1, {}, {}, {}, {"wave _stonecurse.wav"}},
  };
  for (const auto& c : cases) {
    PresentationFixture f;
    f.fx.player = &f.player;
    f.source.running.insert(c.runningOnSource.begin(), c.runningOnSource.end());
    f.target.running.insert(c.runningOnTarget.begin(), c.runningOnTarget.end());
    f.fx.failing.insert(c.failing.begin(), c.failing.end());
    f.state.PlaySkillHitEffects(c.skill, c.level, &f.source, &f.target);
    EXPECT_EQ(f.fx.events, c.events) << "row " << c.skill << " level " << c.level;
  }
}

TEST(SkillHits, RowsLaunchThroughTheManagerWhenItHasAnAllocator) {
  PresentationFixture f;
  f.fx.allocators = {26, 24};
  f.state.PlaySkillHitEffects(14, 2, &f.source, &f.target);  // 26 T L
  f.state.PlaySkillHitEffects(17, 2, &f.source, &f.target);  // 24 S >T
  EXPECT_EQ(f.fx.events, (Events{"manager 26 owner T at (30,2,40) aim none", "msg 44 2 to 26",
                                 "manager 24 owner S at (10,1,20) aim T", "msg 14 (30,2,40) to 24"}));
}

TEST(SkillHits, PlayerRowsWithoutAPlayerSkipTheLaunch) {
  PresentationFixture f;
  f.state.PlaySkillHitEffects(2288, 1, &f.source, &f.target);  // 810 P >S, 810 P >T
  f.state.PlaySkillHitEffects(2202, 1, &f.source, &f.target);  // 730 T, 798 P >T
  EXPECT_EQ(f.fx.events, (Events{"launch 730 on T"}));
}

TEST(SkillHits, ArrowsFlyToTheTargetThenToItsEightNeighbours) {
  PresentationFixture f;
  f.fx.groundHeight = -3.0f;
  f.state.PlaySkillHitEffects(47, 1, &f.source, &f.target);
  // The target stands in cell (3, 4) of the recorder's 10-unit cells.
  const std::string from = "arrow (10,1,20) -> ";
  EXPECT_EQ(f.fx.events, (Events{from + "(30,2,40) 18", from + "(45,-3,45) 18", from + "(45,-3,55) 18",
                                 from + "(45,-3,35) 18", from + "(25,-3,45) 18", from + "(25,-3,55) 18",
                                 from + "(25,-3,35) 18", from + "(35,-3,55) 18", from + "(35,-3,35) 18"}));
}

TEST(SkillHitTable, EveryRowParses) {
  EXPECT_EQ(SkillHitRowCount(), 206);
  for (int id : {14, 47, 271, 2320, 8009, 8426, 8442}) EXPECT_NE(FindSkillHitRow(id), nullptr) << id;
  for (int id : {0, 13, 8443, -1}) EXPECT_EQ(FindSkillHitRow(id), nullptr) << id;
}

TEST(SkillHitTable, MalformedRowsAreRefused) {
  const struct {
    const char* text;
    const char* wave;
    bool ok;
  } cases[] = {
      {"26 T L", nullptr, true},
      {"unless 890 S: 886 S, wave; 58 S", "w.wav", true},
      {"level 3+: 567 T", nullptr, true},
      {"created: 17 T >T", nullptr, true},
      {"537 at T 100", nullptr, true},
      {"wave", nullptr, false},     // no wave for the row
      {"26 X", nullptr, false},     // no such object
      {"26 T >L", nullptr, false},  // a level mark takes no arrow
      {"26 T T", nullptr, false},   // a position mark needs one
      {"537 at P 100", nullptr, false},
      {"537 at T", nullptr, false},
      {"unless 890: 886 S", nullptr, false},
      {"level x: 1 T", nullptr, false},
      {"sometimes: 1 T", nullptr, false},
      {"", nullptr, false},
      {"26 T,", nullptr, false},
      {"-5 T", nullptr, false},
      {"99999999 T", nullptr, false},
      {"308 S-T L", nullptr, false},
  };
  for (const auto& c : cases) {
    SkillHitRow row;
    EXPECT_EQ(ParseSkillHitRow(c.text, c.wave, row), c.ok) << c.text;
  }
  SkillHitRow row;
  EXPECT_FALSE(ParseSkillHitRow(nullptr, nullptr, row));
}

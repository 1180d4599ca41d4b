// The cast and begin look-ups: the script's answer first, then the built-in rows, element effects and
// the songs' waves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationFixture.h"

namespace {

// Describes skills 57 (effect 999, motion 3) and 10 (effect 777, no motion); 58 is described without a
// begin effect, so the tables answer for it.
constexpr const char* kBeginScript = R"(
  local begin = { [57] = {999, 3}, [10] = {777, -1}, [58] = {-1, 4} }
  function HaveSkillEffectInfo(s) return begin[s] ~= nil end
  function GetBeginEffectID(s) return begin[s][1] end
  function GetBeginMotionType(s) return begin[s][2] end
)";

struct Expect {
  int skill;
  int element;
  int effect;
  int motion;
};

void CheckCasts(CClientState& state, const std::vector<Expect>& cases) {
  for (const Expect& c : cases) {
    int effect = 0, motion = 0;
    state.GetSkillCastEffect(c.skill, effect, motion, c.element);
    EXPECT_EQ(effect, c.effect) << "cast " << c.skill << " element " << c.element;
    EXPECT_EQ(motion, c.motion) << "cast " << c.skill << " element " << c.element;
  }
}

void CheckBegins(CClientState& state, const std::vector<Expect>& cases) {
  for (const Expect& c : cases) {
    int effect = 0, motion = 0;
    state.GetSkillBeginEffect(c.skill, effect, motion);
    EXPECT_EQ(effect, c.effect) << "begin " << c.skill;
    EXPECT_EQ(motion, c.motion) << "begin " << c.skill;
  }
}

}  // namespace

TEST(SkillCasts, BuiltInCastRows) {
  PresentationFixture f;
  CheckCasts(f.state, {
                          {10, 3, 55, 8},  // element rows: 1 54, 2 56, 3 55, 4 57, 5 59, 6 58
                          {10, 1, 54, 8},     {10, 2, 56, 8},
                          {10, 4, 57, 8},     {10, 5, 59, 8},
                          {10, 6, 58, 8},     {10, 0, 12, 8},  // any other element keeps 12
                          {10, 7, 12, 8},     {29, 1, 54, 7},  // element rows with a motion of their own
                          {34, 6, 58, 0},     {236, 2, 56, 0},
                          {736, 3, 55, -1},   {2454, 0, 12, 7},
                          {8222, 4, 57, 8},   {2419, 3, 840, 16},  // telling rows ignore the element
                          {57, 0, 144, 2},    {532, 0, 441, 37},
                          {555, 0, 501, 0},   {572, 0, 441, 8},  // default motion kept
                          {45, 0, 43, 8},     {93, 0, -1, 8},
                          {175, 0, -1, 8},    {735, 0, 911, -1},
                          {1014, 0, 58, 0},   {2421, 0, 841, 16},
                          {2430, 0, 843, 16}, {8428, 0, 55, 7},
                          {99999, 3, 16, 8},  // no row: the defaults
                          {-5, 0, 16, 8},
                      });
}

TEST(SkillCasts, BuiltInBeginRows) {
  PresentationFixture f;
  CheckBegins(f.state, {
                           {57, 0, 144, 2},
                           {149, 0, -1, 12},
                           {120, 0, 16, 5},  // default effect, motion 5
                           {209, 0, -1, 0},
                           {230, 0, -1, 12},
                           {478, 0, -1, -1},
                           {10, 0, 16, 7},  // a cast row is no begin row
                           {99999, 0, 16, 7},
                       });
}

TEST(SkillCasts, SongsPlayTheirWaveOncePerCast) {
  PresentationFixture f;
  const struct {
    int skill;
    const char* wave;
  } songs[] = {{2419, "effect\\나락의노래.wav"},
               {2352, "effect\\달빛세레나데.wav"},
               {2431, "effect\\레라드의이슬.wav"}};
  for (const auto& s : songs) {
    f.fx.events.clear();
    int effect = 0, motion = 0;
    f.state.GetSkillCastEffect(s.skill, effect, motion, 0);
    EXPECT_EQ(f.fx.events, std::vector<std::string>{"wave " + K(s.wave)}) << s.skill;
    f.fx.events.clear();
    f.state.GetSkillBeginEffect(s.skill, effect, motion);
    EXPECT_TRUE(f.fx.events.empty()) << "the begin look-up plays nothing";
  }
  f.fx.events.clear();
  int effect = 0, motion = 0;
  f.state.GetSkillCastEffect(2420, effect, motion, 0);
  EXPECT_TRUE(f.fx.events.empty());
}

TEST(SkillCasts, ScriptAnswerWinsOverTheTables) {
  PresentationFixture f(kBeginScript);
  ASSERT_TRUE(f.scriptOk);
  // 57 has rows in both tables; 10 an element row (its motion stays the default: the script gives -1);
  // 58 is described without an effect, so the table's defaults hold and the script's motion is not
  // taken.
  CheckCasts(f.state, {{57, 0, 999, 3}, {10, 3, 777, 8}, {58, 0, 16, 8}, {2419, 0, 840, 16}});
  CheckBegins(f.state, {{57, 0, 999, 3}, {10, 0, 777, 7}, {58, 0, 16, 7}, {478, 0, -1, -1}});
  int motion = 42;
  EXPECT_EQ(f.state.QuerySkillBeginEffect(57, motion), 999);
  EXPECT_EQ(motion, 3);
  motion = 42;
  EXPECT_EQ(f.state.QuerySkillBeginEffect(10, motion), 777);
  EXPECT_EQ(motion, 42) << "a script motion of -1 writes nothing";
  EXPECT_EQ(f.state.QuerySkillBeginEffect(11, motion), -1) << "not described";
  EXPECT_TRUE(f.boxes.shown.empty());
}

TEST(SkillCasts, FailingOrMissingScriptFunctionsFallBackToTheTables) {
  // HaveSkillEffectInfo raises an error for every skill: the tables answer.
  PresentationFixture failing("function HaveSkillEffectInfo(s) error('broken') end");
  CheckCasts(failing.state, {{57, 0, 144, 2}, {10, 3, 55, 8}});
  // No skill-effect functions at all: quietly the tables.
  PresentationFixture empty("x = 1");
  CheckCasts(empty.state, {{57, 0, 144, 2}});
  CheckBegins(empty.state, {{478, 0, -1, -1}});
  EXPECT_TRUE(empty.boxes.shown.empty());
}

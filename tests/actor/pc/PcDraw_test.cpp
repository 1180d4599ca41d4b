// The player character's layered drawing: the order of its layers by facing and .imf, the weapon
// actions, the headgears' script priorities and depths, the garment before or after the body, the
// animal form, an action a layer's file lacks, the script's answers kept for a frame, and the weapon
// light's event sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "actor/Pc.h"
#include "actor/PcScriptAnswers.h"
#include "support/actor/PcFixture.h"

namespace {

constexpr const char* kPriorities =
    "function GetLayerPriority(dir, layer, id)\n"
    "  if id == 9 then return -1 end\n"
    "  return layer\n"
    "end\n";

class PcDrawTest : public PcFixture {
 protected:
  // Job 0, male, hair 2 and the garment 5 ("cape"), which the script draws on top of the body or
  // not (`onTop`: "true" or "false"); null when the garment has no file names.
  CPc* Caped(std::uint32_t id, const char* onTop) {
    UseScript((std::string(kPriorities) + "function ReqRobSprName(id) return 'cape' end\n" +
               "function DrawOnTop(id, sex, job, action, frame) return " + onTop + " end\n")
                  .c_str());
    AddLook(0, 1, 2, 0, 0, 0, 0, 0);
    const std::string act = g_clientState.GetRobeActName(0, 1, 5, false);
    const std::string spr = g_clientState.GetRobeSprName(0, 1, 5, false);
    if (act.empty()) return nullptr;
    // The garment's names begin with the sprite folder.
    AddLayer(act.substr(std::strlen("sprite\\")), spr.substr(std::strlen("sprite\\")));
    MountFiles();
    CPc* pc = Pc(id);
    pc->SetLookType12(5, 0);
    return pc;
  }
  // Job 0, male, hair 2, three headgears, weapon type 1 (with its light) and a shield.
  CPc* Dressed(std::uint32_t id, const std::vector<int>& imf = {0, 1}) {
    AddLook(0, 1, 2, 2, 3, 4, 1, 1);
    AddDataFile("imf\\" + g_clientState.GetImfName(0, 1), Imf(imf));
    MountFiles();
    return Pc(id, 0, 1, 2, 1, 2, 3, 4, 2101);
  }
};

TEST_F(PcDrawTest, LayerOrderFollowsFacingImfAndAction) {
  UseScript(kPriorities);
  struct Case {
    const char* what;
    std::vector<int> imf;  // the layer at position 0, then 1
    int action, dir;
    std::vector<int> layers;
  } cases[] = {
      {"facing, body at 1: weapon action", {1, 0}, 80, 0, {0, 1, 5, 6, 7, 2, 3, 4}},
      {"facing away: the shield first", {1, 0}, 80, 4, {7, 0, 1, 5, 6, 2, 3, 4}},
      {"head behind the body", {0, 1}, 0, 0, {1, 0, 2, 3, 4}},
      {"no weapon in the standing action", {1, 0}, 0, 0, {0, 1, 2, 3, 4}},
      {"weapon in action 32", {1, 0}, 32, 0, {0, 1, 5, 6, 7, 2, 3, 4}},
  };
  std::uint32_t id = 7000;
  for (const Case& c : cases) {
    CPc* pc = Dressed(++id, c.imf);
    // Each case's own .imf file (the resource cache keeps a file once loaded).
    pc->m_imfName = "case" + std::to_string(id) + ".imf";
    AddDataFile("imf\\" + pc->m_imfName, Imf(c.imf));
    MountFiles();
    EXPECT_EQ(Draw(*pc, c.action, c.dir), c.layers) << c.what;
  }
  // Without its .imf file the body is drawn first; a file that places one layer only draws each once.
  CPc* pc = Dressed(7090, {0, 1});
  pc->m_imfName = "missing.imf";
  EXPECT_EQ(Draw(*pc, 0, 0), (std::vector<int>{0, 1, 2, 3, 4}));
  pc->m_imfName = "both-at-0.imf";
  AddDataFile("imf\\" + pc->m_imfName, ImfOf(0, 0));
  MountFiles();
  EXPECT_EQ(Draw(*pc, 0, 0), (std::vector<int>{1, 0, 2, 3, 4})) << "body at 0, so the head at 1";
}

TEST_F(PcDrawTest, HeadgearPrioritiesOrderAndDropThem) {
  UseScript(
      "function GetLayerPriority(dir, layer, id)\n"
      "  if id == 9 then return -1 end\n"
      "  if id == 2 then return 2 end\n"
      "  if id == 3 then return 1 end\n"
      "  return 1\n"
      "end\n");
  struct Case {
    const char* what;
    int bottom, top, mid;
    std::vector<int> headgears;  // the headgear layers drawn, in order
  } cases[] = {
      {"priorities 2 and 1: 1 first", 2, 3, 0, {3, 2}},
      {"priority -1 is not drawn", 9, 3, 0, {3}},
      {"equal priorities: the first drawn only (mid before top)", 0, 3, 5, {4}},
  };
  std::uint32_t id = 7100;
  for (const Case& c : cases) {
    AddLook(0, 1, 2, c.bottom, c.top, c.mid, 0, 0);
    CPc* pc = Pc(++id, 0, 1, 2, 0, c.bottom, c.top, c.mid);
    const std::vector<int> all = Draw(*pc, 0, 0);
    std::vector<int> headgears;
    std::vector<float> depths;
    for (const QueuedSpriteQuad& q : last_)
      if (q.layer >= 2 && q.layer <= 4) headgears.push_back(q.layer), depths.push_back(q.quad.bottomDepth);
    EXPECT_EQ(headgears, c.headgears) << c.what;
    if (depths.size() == 2) {
      EXPECT_NEAR(depths[1] - depths[0], 0.000001f, 2e-7f) << c.what;
    }
  }

  // A script that fails draws no headgear.
  UseScript("function GetLayerPriority() error('no') end\n");
  AddLook(0, 1, 2, 2, 3, 0, 0, 0);
  CPc* pc = Pc(7190, 0, 1, 2, 0, 2, 3, 0);
  EXPECT_EQ(Draw(*pc, 0, 0), (std::vector<int>{0, 1}));
}

TEST_F(PcDrawTest, AnimalFormHidesTheWeaponAndAMissingActionEndsTheDraw) {
  UseScript(kPriorities);
  CPc* pc = Dressed(7201, {1, 0});
  pc->m_formFlag = 1;
  std::vector<int> layers = Draw(*pc, 80, 0);
  EXPECT_EQ(std::count(layers.begin(), layers.end(), kPcLayerWeapon), 0);
  EXPECT_EQ(std::count(layers.begin(), layers.end(), kPcLayerWeaponLight), 1);

  // A head whose file has 40 actions ends the draw in action 80 after the body.
  AddLayer("t\\short.act", "t\\short.spr", Shape(40, 1));
  MountFiles();
  CPc* short_ = Pc(7202, 0, 1, 2, 1, 0, 0, 0);
  short_->SetLayerAct(kPcLayerHead, "t\\short.act");
  EXPECT_EQ(Draw(*short_, 80, 0), (std::vector<int>{0}));
  EXPECT_EQ(short_->m_drawn, 1);
}

TEST_F(PcDrawTest, GarmentGoesBeforeOrAfterTheBody) {
  struct Case {
    const char* what;
    const char* onTop;
    std::vector<int> first, second;  // the layers of the first and second draw (9 the garment)
  } cases[] = {
      {"DrawOnTop false: before the body, once a body was drawn", "false", {0, 1}, {9, 0, 1}},
      {"DrawOnTop true: right after the body", "true", {0, 9, 1}, {0, 9, 1}},
  };
  std::uint32_t id = 7300;
  for (const Case& c : cases) {
    CPc* pc = Caped(++id, c.onTop);
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(Draw(*pc, 0, 0), c.first) << c.what;
    EXPECT_EQ(Draw(*pc, 0, 0), c.second) << c.what;
  }
}

// The garment drawn before the body lies on the gentler depth slope, so that it stays behind the body
// along its whole height; drawn after the body it lies on the body's own slope.
TEST_F(PcDrawTest, GarmentBehindTheBodyTakesTheGentlerDepthSlope) {
  struct Case {
    const char* what;
    const char* onTop;
    // The garment's depth spread from top to bottom over the body's: near the ratio of the slopes,
    // 0.06 to 0.16, before the body (not exactly, as the depth is a reciprocal), 1 after it.
    float least, most;
  } cases[] = {
      {"before the body", "false", 0.25f, 0.45f},
      {"after the body", "true", 0.99f, 1.01f},
  };
  std::uint32_t id = 7350;
  for (const Case& c : cases) {
    CPc* pc = Caped(++id, c.onTop);
    ASSERT_NE(pc, nullptr);
    Draw(*pc, 0, 0);
    Draw(*pc, 0, 0);
    const auto spread = [this](int layer) {
      for (const QueuedSpriteQuad& q : last_)
        if (q.layer == layer) return q.quad.topDepth - q.quad.bottomDepth;
      return 0.0f;
    };
    const float body = spread(kPcLayerBody), garment = spread(9);
    ASSERT_NE(body, 0.0f) << c.what;
    EXPECT_GE(garment / body, c.least) << c.what;
    EXPECT_LE(garment / body, c.most) << c.what;
  }
}

// Within a frame's scope the script is asked each question once, whoever asks it; outside one, and of
// another script host, it is asked again.
TEST_F(PcDrawTest, ScriptAnswersAreKeptForTheFrameOnly) {
  const std::string script =
      std::string(
          "asked = {}\n"
          "local function count(name) asked[name] = (asked[name] or 0) + 1 end\n"
          "function GetLayerPriority(dir, layer, id) count('priority') return layer end\n"
          "function DrawOnTop(id, sex, job, action, frame) count('top') return true end\n"
          "function IsTopLayer(id) count('layer') return false end\n") +
      "function ReqRobSprName(id) return 'cape' end\n";
  const auto asked = [this](const char* name) {
    lua_State* L = lua_->State();
    lua_getglobal(L, "asked");
    lua_getfield(L, -1, name);
    const int n = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 2);
    return n;
  };
  UseScript(script.c_str());
  const std::string act = g_clientState.GetRobeActName(0, 1, 5, false);
  const std::string spr = g_clientState.GetRobeSprName(0, 1, 5, false);
  ASSERT_FALSE(act.empty());
  AddLayer(act.substr(std::strlen("sprite\\")), spr.substr(std::strlen("sprite\\")));
  std::vector<CPc*> crowd;
  for (std::uint32_t id = 7400; id < 7403; ++id) {
    crowd.push_back(Dressed(id));
    crowd.back()->SetLookType12(5, 0);
  }
  // The garment is drawn from the second draw on; this one asks outside any scope.
  std::vector<std::vector<int>> uncached;
  for (CPc* pc : crowd) Draw(*pc, 80, 0);
  for (CPc* pc : crowd) uncached.push_back(Draw(*pc, 80, 0));
  EXPECT_EQ(asked("priority"), 2 * 3 * 3);  // two draws of three characters with three headgears
  ASSERT_GT(asked("top"), 0);
  ASSERT_GT(asked("layer"), 0);
  const int top = asked("top"), layer = asked("layer");
  {
    CPcScriptAnswers::Scope frame;
    for (std::size_t i = 0; i < crowd.size(); ++i) EXPECT_EQ(Draw(*crowd[i], 80, 0), uncached[i]) << i;
    EXPECT_EQ(asked("priority"), 2 * 3 * 3 + 3);  // one question a headgear layer
    EXPECT_EQ(asked("top"), top + 1);
    EXPECT_EQ(asked("layer"), layer + 1);
    EXPECT_GT(CPcScriptAnswers::Count(), 0u);
    // A script host loaded in the frame is asked anew.
    UseScript(script.c_str());
    EXPECT_EQ(Draw(*crowd[0], 80, 0), uncached[0]);
    EXPECT_EQ(asked("priority"), 3);
  }
  EXPECT_EQ(CPcScriptAnswers::Count(), 0u);
  // Outside the scope every draw asks again.
  Draw(*crowd[0], 80, 0);
  EXPECT_EQ(asked("priority"), 6);
}

TEST_F(PcDrawTest, WeaponLightEventBecomesTheWaveToPlay) {
  UseScript(kPriorities);
  const std::string longest(35, 'x');  // event names are 40-byte fields of the file
  struct Case {
    const char* what;
    std::string event;
    std::string pending;
  } cases[] = {
      {"a wave", "swing.wav", "swing.wav"},
      {"not a wave", "atk", ""},
      {"the longest name", longest + ".wav", longest + ".wav"},
  };
  std::uint32_t id = 7400;
  for (const Case& c : cases) {
    AddLook(0, 1, 2, 0, 0, 0, 1, 0);
    LayerShape light;
    light.event = c.event;
    const std::string name = "t\\light" + std::to_string(++id);
    AddLayer(name + ".act", name + ".spr", light);
    MountFiles();
    CPc* pc = Pc(id, 0, 1, 2, 1);
    pc->SetLayerAct(kPcLayerWeaponLight, name + ".act");
    pc->SetLayerSpr(kPcLayerWeaponLight, name + ".spr");
    std::memset(pc->m_pendingSound, 0, sizeof pc->m_pendingSound);
    Draw(*pc, 80, 0);
    EXPECT_EQ(pc->m_hasPendingSound, 1u) << c.what;
    EXPECT_EQ(std::string(pc->m_pendingSound), c.pending) << c.what;
  }
}

}  // namespace

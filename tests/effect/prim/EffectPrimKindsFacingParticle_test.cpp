// Camera-facing particles and the orbiting launcher (kinds 150, 151, 155, 157 and 170): the sparks'
// rise, rebirth and fading alpha, the motes' steering, fade and colour modes, the drops' fall and halo,
// and the launcher's circle, fade and the effects it starts on its target.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "PrimFixture.h"
#include "actor/AbleToMakeEffect.h"
#include "support/actor/ActorDoubles.h"

namespace {

// An actor that effects can be launched on, found by its server id.
struct LaunchTarget : CAbleToMakeEffect {
  explicit LaunchTarget(std::uint32_t id) : id_(id) {}
  std::uint32_t GetServerId() const override { return id_; }
  bool OnProcess() override { return true; }
  std::uint32_t id_;
};

class FacingParticleKindsTest : public PrimFixture {
 protected:
  FacingParticleKindsTest() { owner_.position = Vector3(); }
  static std::uint32_t Alpha(const PrimTriangle& t) { return t.v[0].diffuse >> 24; }
  static std::uint32_t Rgb(const PrimTriangle& t) { return t.v[0].diffuse & 0xFFFFFFu; }
};

TEST_F(FacingParticleKindsTest, SparksRiseAndAreRebornInTheirField) {
  CEffectPrim* p = Spawn(150);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.tilt = 10;  // scale 1
  s.heightMax = 0.05f;
  s.corners[2] = Vector3(0.0f, 29.0f, 0.0f);  // spark A, born low
  int ticks = 0;
  while (s.corners[2].y > -8.0f && ticks < 2000) {
    p->OnProcess();
    ++ticks;
  }
  EXPECT_NEAR(ticks, 740, 2);
  // The next tick it is reborn somewhere in its field (y from 0 to 29), then rises again.
  p->OnProcess();
  EXPECT_GE(s.corners[2].y, -0.05f - 1e-4f);
  EXPECT_LE(s.corners[2].y, 29.0f);
  EXPECT_LE(std::fabs(s.corners[2].x), 22.0f + 0.1f);
  EXPECT_LE(std::fabs(s.corners[2].z), 5.0f + 0.1f);
  // With a blue share spark A's field narrows to -12..12.
  s.pointFlags[12] = 50;
  for (int i = 0; i < 200; ++i) {
    s.corners[2] = Vector3(0.0f, -9.0f, 0.0f);
    p->OnProcess();
    EXPECT_LE(std::fabs(s.corners[2].x), 12.0f + 0.1f);
  }
}

TEST_F(FacingParticleKindsTest, SparkWanderTurnsBackAtTheEndsOfItsRange) {
  // One degree a tick toward the target; a target reached is drawn again, and at angle 0 it is 359.
  struct Case {
    float value, target;
    float valueAfter, targetAfter;
  };
  const Case cases[] = {
      {1.0f, 0.5f, 0.0f, 359.0f},  // down to 0: the new target is 359
      {0.0f, 0.0f, 0.0f, 359.0f},  // held at 0
      {0.5f, 1.0f, 1.5f, 0.0f},    // up past it: rand() mod 1
      {10.0f, 20.0f, 11.0f, 20.0f}, {5.0f, 1.0f, 4.0f, 1.0f},
  };
  std::srand(3);
  for (const Case& c : cases) {
    CEffectPrim* p = Spawn(150);
    PrimSlot& s = p->m_slots[0];
    s.active = 1;
    for (int pair = 0; pair < 8; ++pair) {
      s.heights[2 * pair] = c.value;
      s.heights[2 * pair + 1] = c.target;
    }
    p->OnProcess();
    for (int pair = 0; pair < 8; ++pair) {
      EXPECT_FLOAT_EQ(s.heights[2 * pair], c.valueAfter) << c.value << " pair " << pair;
      EXPECT_FLOAT_EQ(s.heights[2 * pair + 1], c.targetAfter) << c.value << " pair " << pair;
    }
  }
}

TEST_F(FacingParticleKindsTest, SparksFadeInAsTheyRiseAndOutHigher) {
  struct Case {
    float y;
    bool drawn;
    std::uint32_t alpha;
  };
  const Case cases[] = {
      {1.0f, false, 0}, {-0.2f, true, 20}, {-2.0f, true, 50}, {-5.0f, true, 35}, {-7.5f, true, 0}};
  CEffectPrim* p = Spawn(150);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.pointFlags[10] = 99;
  s.pointFlags[11] = 50;
  for (Vector3& c : s.corners) c = Vector3(0.0f, 100.0f, 0.0f);  // the other sparks not yet risen
  for (const Case& c : cases) {
    s.corners[2] = Vector3(0.0f, c.y, 0.0f);  // radius 0: P1 is the spark itself
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), c.drawn ? 2u : 0u) << c.y;
    if (c.drawn) {
      EXPECT_EQ(Alpha(p->m_triangles[0]), c.alpha) << c.y;
      EXPECT_EQ(Rgb(p->m_triangles[0]), 0xFE8000u);  // 99 % -> 254, 50 % -> 128
      EXPECT_EQ(p->m_triangles[0].destBlend, 2u);
    }
    renderer_.ResetRenderLists();
  }
}

TEST_F(FacingParticleKindsTest, MotesSteerWithinTheirRangeAndTravel) {
  CEffectPrim* p = Spawn(155);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.heightMax = 1.0f;
  s.heights[0] = 10.0f;  // base direction: targets from -35 to 55
  s.heights[1] = 10.0f;
  s.heights[2] = 10.0f;  // at its target: a new one is drawn
  s.heights[3] = 180.0f;
  s.heights[4] = 180.0f;
  std::srand(7);
  for (int i = 0; i < 200; ++i) {
    p->OnProcess();
    const float target = s.heights[1];
    EXPECT_TRUE((target >= 325.0f && target < 360.0f) || (target >= 0.0f && target <= 55.0f)) << target;
    EXPECT_GE(s.heights[3], 175.0f);
    EXPECT_LE(s.heights[3], 185.0f);
    if (s.active != 1) break;
  }
  EXPECT_GT(std::hypot(s.corners[2].x, s.corners[2].z), 10.0f);  // it travelled outward
}

TEST_F(FacingParticleKindsTest, MoteSlotEndsWhenAnAlphaFallsBelowZero) {
  for (int kind : {155, 170}) {
    CEffectPrim* p = Spawn(kind);
    PrimSlot& s = p->m_slots[0];
    s.active = 1;
    s.heights[12] = 255.0f;
    s.heights[13] = 255.0f;
    const int fadeAfter = kind == 155 ? 20 : 60;
    int ticks = 0;
    while (s.active == 1 && ticks < 500) {
      p->OnProcess();
      ++ticks;
    }
    EXPECT_EQ(ticks, fadeAfter + 86) << kind;
    EXPECT_FLOAT_EQ(s.heights[12], 0.0f);
  }
}

TEST_F(FacingParticleKindsTest, MoteColourModes) {
  struct Case {
    int mode;
    std::size_t triangles;
    std::uint32_t firstRgb, firstAlpha, secondRgb;
  };
  const Case cases[] = {{1, 8, 0xFFFFFFu, 30, 0xFF3232u},
                        {2, 4, 0xFFFFFFu, 90, 0xFFFFFFu},
                        {3, 2, 0xFFFFFFu, 90, 0},
                        {0, 8, 0xFFFFFFu, 30, 0x3232FFu}};
  CEffectPrim* p = Spawn(155);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.radius = 2.0f;
  s.heights[12] = 90.7f;
  s.heights[13] = 90.0f;
  for (const Case& c : cases) {
    s.pointFlags[0] = static_cast<std::uint8_t>(c.mode);
    p->Render(camera_);
    ASSERT_EQ(Filed(1).size(), c.triangles) << c.mode;
    EXPECT_EQ(Rgb(p->m_triangles[0]), c.firstRgb) << c.mode;
    EXPECT_EQ(Alpha(p->m_triangles[0]), c.firstAlpha) << c.mode;
    EXPECT_FLOAT_EQ(p->m_triangles[0].v[0].rhw, 1.0f);  // in front of the scene
    if (c.triangles == 8) {
      EXPECT_EQ(p->m_triangles[0].destBlend, 6u);
      EXPECT_EQ(Rgb(p->m_triangles[2]), c.secondRgb) << c.mode;
      EXPECT_EQ(Alpha(p->m_triangles[2]), 90u);
      EXPECT_EQ(p->m_triangles[2].destBlend, 2u);
    }
    renderer_.ResetRenderLists();
  }
}

TEST_F(FacingParticleKindsTest, DropFallsToThePrimitiveFadesThereAndHasARedHalo) {
  CEffectPrim* p = Spawn(157);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.heightMax = 2.0f;
  s.heights[0] = 5.0f;
  s.arc = 450;  // brought back to 90 on its first tick
  s.corners[0] = Vector3(0.0f, -10.0f, 0.0f);
  p->OnProcess();
  EXPECT_EQ(s.arc, 90);
  EXPECT_EQ(s.alpha, 25);
  EXPECT_FLOAT_EQ(s.corners[0].y, -8.0f);
  p->OnProcess();
  EXPECT_NEAR(s.corners[0].z, 5.0f, 1e-5f);
  EXPECT_NEAR(s.corners[0].x, 0.0f, 1e-5f);
  for (int i = 0; i < 3; ++i) p->OnProcess();  // lands on y 0
  EXPECT_FLOAT_EQ(s.corners[0].y, 0.0f);
  const int before = s.alpha;
  p->OnProcess();
  EXPECT_EQ(s.alpha, before + 25 - 15);
  s.alpha = 10;
  s.age = 20;
  p->OnProcess();
  EXPECT_EQ(s.active, 0);
  EXPECT_EQ(s.alpha, 0);

  s.active = 1;
  s.alpha = 200;
  s.radius = 3.0f;
  s.pointFlags[0] = 1;
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 4u);
  EXPECT_EQ(Rgb(p->m_triangles[0]), 0xFFA0A0u);
  EXPECT_EQ(Rgb(p->m_triangles[2]), 0xFF0101u);
  EXPECT_FLOAT_EQ(p->m_triangles[2].v[0].rhw, 1.0f);
  renderer_.ResetRenderLists();
  s.pointFlags[0] = 5;  // no colour: the halo alone
  p->Render(camera_);
  ASSERT_EQ(Filed(1).size(), 2u);
  EXPECT_EQ(Rgb(p->m_triangles[0]), 0xFF0101u);
  renderer_.ResetRenderLists();
}

TEST_F(FacingParticleKindsTest, LauncherCirclesAndFadesByItsSwitch) {
  struct Case {
    int mode, fadeFrom;
    bool backward;
  };
  // The switch is a signed byte: a negative one fades late, as 0 does.
  const Case cases[] = {{0, 271, false}, {1, 91, true}, {2, 91, false}, {-1, 271, false}};
  for (const Case& c : cases) {
    CEffectPrim* p = Spawn(151);
    p->m_duration = 1000;
    PrimSlot& s = p->m_slots[0];
    s.active = 1;
    s.pointFlags[0] = static_cast<std::uint8_t>(static_cast<std::int8_t>(c.mode));
    s.corners[1].x = 10.0f;
    std::vector<float> strength;
    for (int i = 0; i < 300; ++i) {
      p->OnProcess();
      strength.push_back(s.heights[13]);
      if (s.age == 15) {
        // k = 15 (or 45 backward): a quarter (or three quarters) round, 25 above the primitive.
        EXPECT_NEAR(s.corners[2].x, c.backward ? -10.0f : 10.0f, 1e-4f) << c.mode;
        EXPECT_FLOAT_EQ(s.corners[2].y, -25.0f);
      }
    }
    EXPECT_FLOAT_EQ(strength[9], 200.0f) << c.mode;
    EXPECT_FLOAT_EQ(strength[c.fadeFrom - 2], 200.0f) << c.mode;
    EXPECT_FLOAT_EQ(strength[c.fadeFrom - 1], 195.0f) << c.mode;
    EXPECT_NEAR(s.corners[1].x, 10.0f + 300 * 0.05f, 1e-3f);
  }
}

TEST_F(FacingParticleKindsTest, LauncherStartsAnEffectOnItsTargetEveryDrawnFrame) {
  RecordingSkillEffectMgr effects;
  auto actor = std::make_unique<LaunchTarget>(77);
  LaunchTarget* target = actor.get();
  world_.AddActor(std::move(actor));
  CEffectPrim* p = Spawn(151);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.heights[10] = 77.0f;
  s.corners[1].x = 10.0f;
  p->OnProcess();
  p->Render(camera_);
  p->Render(camera_);
  ASSERT_EQ(effects.made.size(), 2u);
  EXPECT_EQ(effects.made[0].id, 850);
  EXPECT_EQ(target->Effects().size(), 2u);
  const std::string sent = "14 of 850 (" + std::to_string(reinterpret_cast<std::intptr_t>(&s.corners[2].x));
  EXPECT_EQ(effects.log->front().rfind(sent, 0), 0u) << effects.log->front();
  s.pointFlags[0] = 2;
  p->Render(camera_);
  EXPECT_EQ(effects.made.back().id, 932);
  // No strength, too old, or no such actor: nothing starts.
  const std::size_t made = effects.made.size();
  s.heights[13] = 0.5f;
  p->Render(camera_);
  s.heights[13] = 20.0f;
  s.age = 300;
  p->Render(camera_);
  s.age = 5;
  s.heights[10] = 78.0f;
  p->Render(camera_);
  s.heights[10] = -1e30f;
  p->Render(camera_);
  EXPECT_EQ(effects.made.size(), made);
  world_.ClearObjects();
}

}  // namespace

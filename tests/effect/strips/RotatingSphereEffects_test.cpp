// The storm funnel with its cloud rings and the two ivy spheres, registered under test ids and run
// through the manager: the funnel layers' shared running values, the clouds' per-segment steps, the
// ribbons' geometry, colours by id, the late groups of the timed sphere, and their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "effect/classes/RingStripUnregistered.h"
#include "effect/classes/RotateBgEffect.h"
#include "effect/classes/SphereWind2Effect.h"
#include "effect/classes/SphereWindEffect.h"
#include "effect/strips/StripFixture.h"
#include "math/AngleTables.h"

class RotatingSphereTest : public RingStripTest {
 protected:
  static float RowLength(const Matrix3x4& m) {
    return std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]);
  }
};

TEST_F(RotatingSphereTest, StormGroupsShareHeightsAndScalesButTurnOnTheirOwn) {
  CRotateBgEffect* e = Launch<CRotateBgEffect>(9002);
  ASSERT_EQ(e->storms.size(), 20u);
  const int start0 = e->storms[0]->userData[ringstrip::kAngle].i;
  Run(1);
  const float scales[10] = {40.0f, 36.0f, 32.4f, 29.2f, 26.4f, 24.0f, 22.0f, 20.4f, 19.2f, 18.4f};
  for (int i = 0; i < 20; ++i) {
    const CParticle* p = e->storms[static_cast<std::size_t>(i)];
    EXPECT_EQ(p->alpha, 1);
    EXPECT_NEAR(p->transform.m[10], -30.0f + 5.0f * static_cast<float>(i % 10), 1e-4f) << i;
    EXPECT_NEAR(RowLength(p->transform), 0.5f * scales[i % 10], 1e-3f) << i;
  }
  const int turned = (e->storms[0]->userData[ringstrip::kAngle].i - start0 + 360) % 360;
  EXPECT_GE(turned, 3);
  EXPECT_LE(turned, 5);
  EXPECT_EQ(e->stormAngle, e->storms[10]->userData[ringstrip::kAngle].i) << "the last group's angle";
  Run(59);
  EXPECT_EQ(e->storms[3]->alpha, 41) << "fades in over the first 41 ticks and holds";
  EXPECT_EQ(Frame().size(), 20u + 4u * 20u);
}

TEST_F(RotatingSphereTest, CloudSegmentsRunOnFromTheirRingsFirstSegment) {
  CRotateBgEffect* e = Launch<CRotateBgEffect>(9002);
  ASSERT_EQ(e->clouds.size(), 84u);
  Run(1);
  for (int k = 0; k < 4; ++k) {
    for (int j = 0; j <= 20; ++j) {
      const CParticle* p = e->clouds[static_cast<std::size_t>(21 * k + j)];
      EXPECT_EQ(p->alpha, j + 1);
      EXPECT_EQ(p->userData[ringstrip::kSpan].i, std::min(30 + 3 * (j + 1), 180));
      EXPECT_FLOAT_EQ(p->userData[ringstrip::kPhase].f, static_cast<float>((90 * k + 5 * (j + 1)) % 360));
      EXPECT_FLOAT_EQ(p->corners[3].y, -static_cast<float>(28 - 5 * k));
    }
  }
  // Segment 3 of ring 0 after one tick: span 42 steps ⌊42 / 21⌋ = 2 degrees, phase 20.
  const CParticle* p = e->clouds[3];
  EXPECT_NEAR(p->corners[3].x, 7.0f * CosDeg(26), 1e-4f);
  const int tilt = p->userData[ringstrip::kTilt].i;
  EXPECT_GE(tilt, 80);
  EXPECT_LE(tilt, 100);
  EXPECT_NEAR(p->corners[1].y - p->corners[3].y, -SinDeg(tilt), 1e-5f) << "one unit tall";
  Run(14);  // ages up to 14: the size grows past age 12
  EXPECT_NEAR(e->clouds[0]->size, 7.2f, 1e-4f);
  EXPECT_NEAR(e->clouds[5]->size, 7.2f + 0.5f, 1e-3f) << "segment 0's size five steps on";
}

TEST_F(RotatingSphereTest, SphereColoursFollowTheIdAndItEndsWithItsOwner) {
  AddActorAt(7, Vector3(1.0f, 0.0f, 1.0f));
  struct Look {
    int id;
    int r, g, b;
    bool textured;
  };
  for (const Look& look :
       {Look{346, 100, 100, 255, true}, Look{394, 255, 100, 100, true}, Look{77, 255, 255, 255, false}}) {
    SCOPED_TRACE(look.id);
    CSphereWindEffect* e = Launch<CSphereWindEffect>(look.id, 7);
    ASSERT_EQ(e->particles.size(), 420u);
    for (const CParticle* p : e->particles) {
      EXPECT_EQ(p->red, look.r);
      EXPECT_EQ(p->green, look.g);
      EXPECT_EQ(p->blue, look.b);
      EXPECT_EQ(p->texture != nullptr, look.textured);
      EXPECT_EQ(p->alpha, 100);
    }
  }
  Run(300);
  EXPECT_TRUE(Running(346, 7));
  EXPECT_EQ(Frame().size(), 3u * 400u);
  world_.RemoveActor(7);
  Run(1);
  EXPECT_FALSE(Running(346, 7));
  EXPECT_FALSE(Running(77, 7));
  DrawFrame();
  EXPECT_EQ(Pool()->FreeCount(), Pool()->MadeCount());
}

TEST_F(RotatingSphereTest, RibbonIsAnArcOfItsWidthInItsOwnPlane) {
  view_.longitude = 40.0f;
  CSphereWindEffect* e = Launch<CSphereWindEffect>(346);
  // Group 6: base angle 9, g = 2, yaw 99.
  CParticle* p = e->particles[21 * 6 + 4];
  ASSERT_EQ(p->userData[ringstrip::kYaw].i, 99);
  const float phase0 = p->userData[ringstrip::kPhase].f;
  const float spin = p->userData[ringstrip::kSpin].f;
  const float radius = p->userData[ringstrip::kRadius].f;
  EXPECT_GE(spin, 3.0f);
  EXPECT_LE(spin, 6.0f);
  EXPECT_GE(radius, 4.0f);
  EXPECT_LE(radius, 6.0f + 1e-5f);
  Run(2);
  const float phase = std::fmod(phase0 + 2.0f * spin, 360.0f);
  EXPECT_FLOAT_EQ(p->userData[ringstrip::kPhase].f, phase);
  const int theta = (p->userData[ringstrip::kSpan].i / 20 * 4 + static_cast<int>(phase)) % 360;
  const float cy = 14.0f * SinDeg(99) * CosDeg(theta) - 14.0f;
  EXPECT_NEAR((p->corners[1].y + p->corners[3].y) / 2.0f, cy, 1e-4f);
  EXPECT_NEAR(p->corners[1].z, 14.0f * SinDeg(theta), 1e-4f);
  EXPECT_NEAR(p->corners[1].x - p->corners[3].x, 2.0f * radius * SinDeg(99), 1e-4f);
  EXPECT_NEAR(p->transform.m[2], -std::sin(-40.0f * 3.141592f / 180.0f), 1e-4f) << "fixed in the world";
}

TEST_F(RotatingSphereTest, TimedSphereGroupsStartLateFadeAndGrow) {
  std::srand(21);
  std::vector<int> starts;
  for (int g = 0; g < 20; ++g) {
    starts.push_back(-(std::rand() % 20));
    for (int n = 0; n < 4; ++n) (void)std::rand();
  }
  std::srand(21);
  CSphereWind2Effect* e = Launch<CSphereWind2Effect>(CSphereWind2Effect::kDefaultId);
  EXPECT_EQ(sound_.waves, (std::vector<std::string>{"effect\\EF_Blessing.wav"}));
  EXPECT_EQ(e->duration, 200);
  int lateGroup = -1;
  for (int g = 0; g < 20; ++g) {
    EXPECT_EQ(e->particles[static_cast<std::size_t>(21 * g)]->age, starts[static_cast<std::size_t>(g)]);
    if (starts[static_cast<std::size_t>(g)] <= -5) lateGroup = g;
  }
  ASSERT_GE(lateGroup, 0);
  CParticle* late = e->particles[static_cast<std::size_t>(21 * lateGroup + 3)];
  const int yaw0 = late->userData[ringstrip::kYaw].i;
  Run(2);
  EXPECT_EQ(late->alpha, 0);
  EXPECT_FLOAT_EQ(late->size, 5.0f) << "not stepped before its age passes 0";
  EXPECT_EQ(late->userData[ringstrip::kYaw].i, yaw0);
  std::size_t shown = 0;
  for (const CParticle* p : e->particles) shown += p->age > 0 && p->userData[ringstrip::kSegment].i >= 1;
  EXPECT_EQ(Frame().size(), shown) << "late groups are not drawn";
  Run(-starts[static_cast<std::size_t>(lateGroup)] + 24);  // last step at age 25
  EXPECT_EQ(late->alpha, 50);
  EXPECT_EQ(late->userData[ringstrip::kYaw].i, yaw0 + 25);
  EXPECT_NEAR(late->size, 5.0f * std::pow(1.01f, 25.0f), 1e-3f);
  Run(60);  // ages 26 to 85: 15 fading steps
  EXPECT_EQ(late->alpha, 20);
  EXPECT_EQ(late->transform.m[2], 0.0f) << "turns with the camera";
}

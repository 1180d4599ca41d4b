// The heal effect: each id's schedule of rings and sparkles, the rings' fade in and out, their growth,
// the quads drawn per frame, its end after 100 ticks, a culled effect's schedule, and the camera-facing
// points for a camera beyond the tables' range.
#include "effect/classes/HealEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "math/AngleTables.h"
#include "support/effect/EffectClassFixture.h"

namespace {

class HealEffectTest : public EffectClassFixture {
 protected:
  CHealEffect* Heal(int id) { return dynamic_cast<CHealEffect*>(Launch(0, id)); }
};

TEST_F(HealEffectTest, EachIdFollowsItsSchedule) {
  struct Case {
    int id;
    std::size_t columns, flares, sparkles;  // after 60 ticks
    int columnFade, flareFade;
    const char* sound;
  };
  const Case cases[] = {
      {253, 42, 42, 0, 40, 40, "effect\\\xC8\xED\xB1\xE2.wav"},  // "effect\흡기.wav"
      {312, 42, 0, 36, 60, -1, "_heal_effect.wav"},
      {313, 42, 42, 36, 60, 60, "_heal_effect.wav"},
      {320, 42, 0, 20, 30, -1, "_heal_effect.wav"},   // its last sparkles at tick 24
      {325, 84, 84, 60, 40, 30, "_heal_effect.wav"},  // 9 sets every 6 ticks, 6 every 9 from 2
      {1113, 42, 0, 36, 60, -1, nullptr},
      {1143, 42, 0, 36, 60, -1, nullptr},
      {1144, 42, 0, 36, 60, -1, nullptr},
  };
  for (const Case& c : cases) {
    sound_.waves.clear();
    CHealEffect* e = Heal(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    EXPECT_EQ(e->duration, 100);
    Tick(60);
    EXPECT_EQ(e->columnRings.size(), c.columns) << c.id;
    EXPECT_EQ(e->flareRings.size(), c.flares) << c.id;
    EXPECT_EQ(e->sparkles.size(), c.sparkles) << c.id;
    EXPECT_EQ(e->columnFadeAge, c.columnFade) << c.id;
    EXPECT_EQ(e->flareFadeAge, c.flareFade) << c.id;
    EXPECT_EQ(e->scheduleCount, 60);
    if (c.sound) {
      ASSERT_EQ(sound_.waves.size(), 1u) << c.id;
      EXPECT_EQ(sound_.waves[0], c.sound);
    } else {
      EXPECT_TRUE(sound_.waves.empty()) << c.id;
    }
    manager_->StopEffect(0, c.id);
    renderer_.ResetRenderLists();
  }
  EXPECT_EQ(Free(kPoolParticle), Made(kPoolParticle)) << "every particle back";
}

TEST_F(HealEffectTest, SparkleTimingAndColoursByVariant) {
  CHealEffect* e = Heal(313);
  ASSERT_NE(e, nullptr);
  Tick();
  EXPECT_EQ(e->columnRings.size(), 42u) << "at the first tick";
  EXPECT_EQ(e->sparkles.size(), 4u);
  Tick(5);
  EXPECT_EQ(e->sparkles.size(), 4u);
  Tick();
  EXPECT_EQ(e->sparkles.size(), 8u) << "the next batch at tick 6";
  // Sparkles fade in by 12 a tick to 132 at age 10, then lose 3 a tick, and climb.
  const CParticle* s = e->sparkles[0];
  EXPECT_EQ(s->age, 7);
  EXPECT_EQ(s->alpha, 84);
  Tick(4);
  EXPECT_EQ(s->alpha, 132);
  Tick();
  EXPECT_EQ(s->alpha, 129);
  EXPECT_LT(s->offset.y, -0.4f * 11.0f);
  EXPECT_EQ(s->red, 220);

  CHealEffect* cyan = Heal(1143);
  ASSERT_NE(cyan, nullptr);
  Tick();
  EXPECT_EQ(cyan->sparkles[0]->red, 0);
  EXPECT_EQ(cyan->sparkles[0]->blue, 255);
  EXPECT_EQ(cyan->columnRings[0]->green, 255);
}

TEST_F(HealEffectTest, RingsGrowWaveAndFade) {
  CHealEffect* e = Heal(313);
  ASSERT_NE(e, nullptr);
  Tick();
  CParticle* seg = e->columnRings[5];
  EXPECT_EQ(seg->alpha, 5);
  EXPECT_EQ(seg->corners[1].y, 0.0f) << "height 0 at age 0 (sin 0)";
  Tick(15);
  EXPECT_EQ(seg->alpha, 80) << "faded in over 16 ticks";
  Tick(30);
  EXPECT_EQ(seg->alpha, 80) << "held";
  EXPECT_LT(seg->corners[1].y, -20.0f) << "a standing band";
  Tick(44);  // age 90
  const float h90 = seg->corners[1].y;
  // At age 90 the band is at its full waving height: 60 x (0.75 + 0.25 sin(...)).
  EXPECT_LE(h90, -45.0f + 1e-3f);
  EXPECT_GE(h90, -60.0f - 1e-3f);
  EXPECT_EQ(seg->alpha, 80 - 2 * (90 - 60)) << "fading from age 60";
  // Adjacent segments share an edge: the left of one is the right of the one before.
  const CParticle* prev = e->columnRings[4];
  EXPECT_EQ(seg->corners[0].x, prev->corners[1].x);
  EXPECT_EQ(seg->corners[2].z, prev->corners[3].z);
  // The band stands straight up on a ring of radius 4.6.
  EXPECT_NEAR(std::hypot(seg->corners[3].x, seg->corners[3].z), 4.6f, 1e-4f);
  EXPECT_NEAR(std::hypot(seg->corners[1].x, seg->corners[1].z), 4.6f, 1e-4f);
}

TEST_F(HealEffectTest, DrawsEverySegmentButTheFirstOfEachRingAndEndsAfter100Ticks) {
  ASSERT_NE(Heal(253), nullptr);
  Tick();
  EXPECT_EQ(Frame(5), 4u * 20u) << "two column and two flare rings";
  Tick(98);
  EXPECT_TRUE(Running(0, 253));
  Tick(2);
  EXPECT_FALSE(Running(0, 253));
  renderer_.ResetRenderLists();
  EXPECT_EQ(Free(kPoolParticle), 84u);
}

TEST_F(HealEffectTest, CulledEffectHoldsItsSchedule) {
  CHealEffect* e = dynamic_cast<CHealEffect*>(Launch(0, 313, Vector3(500.0f, 0.0f, 0.0f)));
  ASSERT_NE(e, nullptr);
  Tick(20);
  EXPECT_EQ(e->scheduleCount, 0);
  EXPECT_TRUE(e->sparkles.empty());
  EXPECT_EQ(e->frameCount, 0);
}

TEST_F(HealEffectTest, CameraFacingPointsStayWithinTheTablesForAnyCamera) {
  for (float longitude : {0.0f, 90.0f, 359.5f, 725.0f, -30.0f}) {
    for (float latitude : {-45.0f, 0.0f, 460.0f}) {
      view_.longitude = longitude;
      view_.latitude = latitude;
      Vector3 points[4] = {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(-1, 0, 0), Vector3(0, 0, -1)};
      FaceCameraPoints(points);
      for (const Vector3& p : points) {
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1.0f, 1e-4f)
            << longitude << " " << latitude;
      }
    }
  }
  // Latitude -45, longitude 0: turned 135 degrees about x, a flat square faces the camera's tilt.
  view_.longitude = 0.0f;
  view_.latitude = -45.0f;
  Vector3 points[4] = {Vector3(0, 0, 1), Vector3(0, 0, 1), Vector3(0, 0, 1), Vector3(0, 0, 1)};
  FaceCameraPoints(points);
  EXPECT_NEAR(points[0].y, SinDeg(135), 1e-5f);
  EXPECT_NEAR(points[0].z, CosDeg(135), 1e-5f);
}

}  // namespace

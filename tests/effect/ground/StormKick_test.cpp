// The storm kick of both ids: the funnel's layers (their squares, fade and spin), the cloud bands, the
// owner's four turns, the sound of 435 at its sixth tick, the end and the particles given back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "effect/classes/StormKickEffect.h"
#include "effect/ground/GroundEffectFixture.h"

namespace {

class StormKickTest : public GroundEffectTest {
 protected:
  CGameActor* Actor(std::uint32_t id) {
    auto made = std::make_unique<CGameActor>();
    CGameActor* actor = made.get();
    actor->m_actorId = id;
    world_.AddActor(std::move(made));
    return actor;
  }
};

TEST_F(StormKickTest, EachIdBuildsItsPartsAndLastsItsTicks) {
  struct Case {
    int id;
    std::size_t layers;
    int duration;
    float bandHeight, bandRadius;  // band 0 of set 0
    std::size_t sounds;
  } cases[] = {{435, 10, 100, 48.0f, 14.0f, 1}, {1223, 0, 60, 28.0f, 10.0f, 0}};
  for (const Case& c : cases) {
    sound_.waves.clear();
    CGameActor* owner = Actor(80);
    auto* e = Launch<CStormKickEffect>(c.id, 80);
    ASSERT_NE(e, nullptr) << c.id;
    EXPECT_EQ(e->stormLayers.size(), c.layers) << c.id;
    ASSERT_EQ(e->bandSegments.size(), 168u) << c.id;
    EXPECT_EQ(e->duration, c.duration);
    EXPECT_EQ(e->bandSegments[0]->speed, c.bandHeight) << c.id;
    EXPECT_EQ(e->bandSegments[0]->size, c.bandRadius) << c.id;
    Tick(5);
    EXPECT_TRUE(sound_.waves.empty()) << c.id;
    Tick();
    EXPECT_EQ(sound_.waves.size(), c.sounds) << c.id << ": at frame 5";
    const auto quads = Frame();
    EXPECT_EQ(quads.size(), c.layers + 160u) << c.id;
    EndFrame();
    Tick(42);
    EXPECT_EQ(owner->m_angle, 360.0f) << c.id << ": 48 turns of 30 degrees";
    Tick(c.duration - 48);
    EXPECT_NE(manager_->FindEffect(80, c.id), nullptr) << c.id;
    Tick();
    EXPECT_EQ(manager_->FindEffect(80, c.id), nullptr) << c.id;
    EXPECT_EQ(owner->m_angle, 360.0f) << c.id << ": no more turns";
    EndFrame();
    ExpectAllBack(kPoolParticle);
    world_.ClearObjects();
  }
  if (!sound_.waves.empty()) {
    EXPECT_EQ(sound_.waves[0], "effect\\T_\xC8\xB8\xBF\xC0\xB8\xAE\xC2\xF7\xB1\xE2.wav");
  }
}

TEST_F(StormKickTest, FunnelLayersNarrowDownwardFadeAndSpin) {
  auto* e = Launch<CStormKickEffect>(435);
  ASSERT_EQ(e->stormLayers.size(), 10u);
  const float radii[] = {40.0f, 36.0f, 32.4f, 29.2f, 26.4f, 24.0f, 22.0f, 20.4f, 19.2f, 18.4f};
  for (int i = 0; i < 10; ++i) {
    const CParticle* p = e->stormLayers[static_cast<std::size_t>(i)];
    for (const TLVertex& c : p->corners) {
      EXPECT_NEAR(std::hypot(c.x, c.z), radii[i], 1e-3f) << i;
      EXPECT_FLOAT_EQ(c.y, -51.0f + 5.0f * static_cast<float>(i)) << i;
    }
    EXPECT_EQ(p->red, 50);
    EXPECT_EQ(p->blue, 255);
  }
  CParticle* layer = e->stormLayers[4];
  std::vector<int> alpha;
  for (int tick = 1; tick <= 100; ++tick) {
    const float before = layer->angle;
    Tick();
    alpha.push_back(layer->alpha);
    const float turn = before - layer->angle;
    const float wrapped = turn < 0.0f ? turn + 360.0f : turn;
    EXPECT_TRUE(wrapped >= 3.0f && wrapped <= 5.0f) << tick << ": " << before << " -> " << layer->angle;
  }
  EXPECT_EQ(alpha[0], 1);
  EXPECT_EQ(alpha[40], 41);
  EXPECT_EQ(alpha[60], 41);
  EXPECT_EQ(alpha[99], 2);
  EXPECT_EQ(Frame().size(), 170u);
  EndFrame();
  Tick();
  EXPECT_EQ(Frame().size(), 0u) << "ended after 100 ticks";
}

TEST_F(StormKickTest, BandsSweepOpenAndFadeByTheirId) {
  struct Case {
    int id;
    int peakAge;
    int peak;
  } cases[] = {{435, 11, 12}, {1223, 30, 93}};
  for (const Case& c : cases) {
    auto* e = Launch<CStormKickEffect>(c.id);
    CParticle* p = e->bandSegments[21 + 4];  // band 1, segment 4
    int best = 0, bestAge = -1;
    for (int tick = 1; tick <= 55; ++tick) {
      Tick();
      if (p->alpha > best) {
        best = p->alpha;
        bestAge = tick - 1;
      }
    }
    EXPECT_EQ(best, c.peak) << c.id;
    EXPECT_EQ(bestAge, c.peakAge) << c.id;
    EXPECT_EQ(p->userData[CStormKickEffect::kArc].i, 180) << c.id;
    EXPECT_EQ(p->angle, static_cast<float>((90 + 55 * 5) % 360)) << c.id;
    const int a = (9 * 4 + static_cast<int>(p->angle)) % 360;
    EXPECT_NEAR(p->corners[3].x, CosDeg(a) * p->size, 1e-4f) << c.id;
    EXPECT_NEAR(p->corners[0].x, e->bandSegments[21 + 3]->corners[1].x, 1e-6f) << c.id;
    manager_->Clear();
  }
  ExpectAllBack(kPoolParticle);
}

}  // namespace

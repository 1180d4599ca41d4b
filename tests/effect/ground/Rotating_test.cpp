// The rotating item pictures (their delay, the leader and its trail, the owner turning with them, the
// one-second end) and the rotating cloud bands of ids 986 and 1000 (their running values, the strip,
// the style of each id).
#include <gtest/gtest.h>

#include <memory>

#include "actor/GameActor.h"
#include "effect/classes/RotateItemEffect.h"
#include "effect/classes/RotateLineEffect.h"
#include "effect/ground/GroundEffectFixture.h"

namespace {

class RotatingTest : public GroundEffectTest {
 protected:
  CGameActor* Actor(std::uint32_t id) {
    auto made = std::make_unique<CGameActor>();
    CGameActor* actor = made.get();
    actor->m_actorId = id;
    world_.AddActor(std::move(made));
    return actor;
  }
};

TEST_F(RotatingTest, ItemPicturesCircleWithATrailWhileTheOwnerTurns) {
  CGameActor* owner = Actor(70);
  auto* e = Launch<CRotateItemEffect>(984, 70);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->items.size(), 4u);
  CParticle* leader = e->items[0];
  EXPECT_EQ(leader->texture, Tex("\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xC4\xED"
                                 "\xB3\xAA\xC0\xCC_\xB5\xB6.bmp"));
  Tick(5);
  EXPECT_EQ(leader->angle, 360.0f) << "ticks 1 to 5 move nothing";
  EXPECT_EQ(owner->m_angle, 0.0f);
  Tick();
  EXPECT_EQ(leader->angle, 18.0f);
  Tick();
  EXPECT_EQ(leader->angle, 36.0f);
  EXPECT_EQ(owner->m_angle, 36.0f);
  Tick(18);
  EXPECT_EQ(leader->angle, 0.0f);
  EXPECT_EQ(e->items[1]->angle, 355.0f);
  EXPECT_EQ(e->items[2]->angle, 350.0f);
  EXPECT_EQ(e->items[3]->angle, 345.0f);
  EXPECT_EQ(leader->alpha, 255);
  EXPECT_EQ(e->items[1]->alpha, 105);
  EXPECT_EQ(e->items[2]->alpha, 80);
  EXPECT_EQ(e->items[3]->alpha, 55);
  EXPECT_FLOAT_EQ(e->items[1]->offset.x, CosDeg(355) * 13.0f);
  EXPECT_FLOAT_EQ(e->items[1]->offset.y, -8.0f);
  EXPECT_NEAR(e->items[1]->transform.m[10], -8.0f, 1e-4f) << "the offset inside the transform";
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0]->destBlend, 6u);
  EXPECT_EQ(quads[0]->quad[0].diffuse, 0xFFFFC8FFu);
  EndFrame();
  Tick(35);
  EXPECT_NE(manager_->FindEffect(70, 984), nullptr);
  Tick();
  EXPECT_EQ(manager_->FindEffect(70, 984), nullptr) << "one second";
  EXPECT_EQ(owner->m_angle, static_cast<float>(55 * 18 % 360)) << "55 turns of 18 degrees, then kept";
  EndFrame();
  ExpectAllBack(kPoolParticle);
}

TEST_F(RotatingTest, ItemCircleGoesOnWithoutItsOwner) {
  auto* e = Launch<CRotateItemEffect>(984, 71);  // no such object
  Tick(7);
  EXPECT_EQ(e->items[0]->angle, 36.0f);
  EXPECT_NE(manager_->FindEffect(71, 984), nullptr) << "it ends by time only";
}

TEST_F(RotatingTest, LineBandsSweepAndOpenAsAStrip) {
  auto* e = Launch<CRotateLineEffect>(986);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->segments.size(), 84u);
  Tick();
  // Band 0: segment i has been advanced i + 1 times within the tick.
  for (int i : {0, 2, 20}) {
    const CParticle* p = e->segments[static_cast<std::size_t>(i)];
    EXPECT_EQ(p->angle, static_cast<float>(5 * (i + 1))) << i;
    EXPECT_EQ(p->userData[CRotateLineEffect::kArc].i, 30 + 3 * (i + 1)) << i;
    EXPECT_EQ(p->alpha, 51 + i) << i;
  }
  const CParticle* p = e->segments[2];
  const int a = (36 / 21) * 2 + 15;
  EXPECT_NEAR(p->corners[3].x, CosDeg(a) * 7.0f, 1e-4f);
  EXPECT_NEAR(p->corners[3].y, -28.0f, 1e-4f);
  EXPECT_NEAR(p->corners[0].x, e->segments[1]->corners[1].x, 1e-6f) << "joined to the previous segment";
  EXPECT_EQ(e->segments[21 * 3]->userData[CRotateLineEffect::kHeight].f, 13.0f);
  Tick();
  EXPECT_EQ(e->segments[0]->angle, 10.0f) << "the head turns 5 degrees a tick";
  const auto quads = Frame();
  ASSERT_EQ(quads.size(), 80u);
  EXPECT_EQ(quads[0]->destBlend, 6u);
  EXPECT_EQ(quads[0]->quad[0].diffuse & 0xFFFFFFu, 0x323232u);
  EXPECT_FLOAT_EQ(quads[19]->quad[1].u, 20.0f / 21.0f);
  EndFrame();
  Tick(58);
  EXPECT_NE(manager_->FindEffect(0, 986), nullptr) << "60 ticks run";
  Tick();
  EXPECT_EQ(manager_->FindEffect(0, 986), nullptr);
  EndFrame();
  ExpectAllBack(kPoolParticle);
}

TEST_F(RotatingTest, EachLineIdHasItsStyle) {
  struct Case {
    int id;
    float radius;
    std::uint32_t colour, destBlend;
  } cases[] = {{986, 7.0f, 0x323232u, 6u}, {1000, 10.0f, 0x6464FFu, 2u}};
  for (const Case& c : cases) {
    auto* e = Launch<CRotateLineEffect>(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    EXPECT_EQ(e->segments[0]->size, c.radius) << c.id;
    EXPECT_EQ(e->segments[21 * 3]->size, c.radius - 3.0f) << c.id;
    const auto quads = Frame();
    ASSERT_EQ(quads.size(), 80u);
    EXPECT_EQ(quads[5]->quad[0].diffuse & 0xFFFFFFu, c.colour) << c.id;
    EXPECT_EQ(quads[5]->destBlend, c.destBlend) << c.id;
    EndFrame();
    manager_->Clear();
  }
}

}  // namespace

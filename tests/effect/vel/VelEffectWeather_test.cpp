// The weather and ambient effects: how many cloud sets each id asks for and their looks, clouds held
// back under the cloud layer, fog lying on the ground, the endless cloud loop, snow blown from the
// target toward the owner, and the stacked waterfalls that stay where they began.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"

namespace {

class VelAmbientWeatherTest : public VelFixture {};

TEST_F(VelAmbientWeatherTest, CloudIdsTheirSetsAndLooks) {
  const struct {
    int id, style;
    std::size_t sets;
    int look, textures;
    float radiusLow, radiusHigh;
  } cases[] = {{229, 0, 40, 0, 3, 30.0f, 49.0f},  {230, 1, 60, 0, 3, 30.0f, 49.0f},
               {233, 2, 40, 0, 3, 30.0f, 49.0f},  {515, 3, 80, 12, 3, 35.0f, 44.0f},
               {516, 4, 80, 0, 3, 30.0f, 49.0f},  {592, 5, 80, 14, 3, 30.0f, 49.0f},
               {697, 7, 80, 16, 3, 30.0f, 49.0f}, {698, 8, 80, 17, 3, 30.0f, 49.0f},
               {945, 9, 65, 23, 6, 30.0f, 49.0f}, {1145, 15, 65, 25, 6, 30.0f, 49.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    EXPECT_EQ(e->m_duration, 99999999) << c.id;
    e->OnProcess();
    e->OnProcess();
    const auto sets = OfKind(e, 33);
    ASSERT_EQ(sets.size(), c.sets) << c.id;
    const CEffectPrim* p = sets[0];
    EXPECT_EQ(p->m_blend, 5);
    EXPECT_EQ(p->m_frameCount, c.textures) << c.id;
    ASSERT_EQ(p->m_textures.size(), static_cast<std::size_t>(c.textures));
    EXPECT_NE(p->m_textures[0], nullptr);
    if (c.textures == 3) {
      EXPECT_EQ(p->m_textures[1], nullptr);
      EXPECT_EQ(p->m_textures[2], nullptr);
    } else {
      EXPECT_EQ(p->m_textures[5], Tex("effect\\star06.bmp"));
    }
    for (const PrimSlot& s : p->m_slots) {
      EXPECT_EQ(s.active, 1);
      EXPECT_FLOAT_EQ(s.heights[7], static_cast<float>(c.style)) << c.id;
      EXPECT_EQ(s.pointFlags[2], c.look) << c.id;
      EXPECT_EQ(s.arc, 45);
      EXPECT_GE(s.startAngle, 300);
      EXPECT_LE(s.startAngle, 499);
      EXPECT_GE(s.radius, c.radiusLow) << c.id;
      EXPECT_LE(s.radius, c.radiusHigh) << c.id;
    }
  }
}

TEST_F(VelAmbientWeatherTest, CloudPointsAroundTheOwnerByStyle) {
  const struct {
    int id;
    float yLow, yHigh, nearest, farthest;
  } cases[] = {{233, 0.0f, 9.0f, 0.0f, 150.0f},
               {230, 40.0f, 49.0f, 25.0f, 224.0f},
               {592, 20.0f, 29.0f, 0.0f, 150.0f},
               {945, 80.0f, 89.0f, 25.0f, 224.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->OnProcess();
    bool negativeX = false, positiveX = false;
    for (const CEffectPrim* p : OfKind(e, 33)) {
      for (const PrimSlot& s : p->m_slots) {
        const float dx = s.corners[0].x - owner_->m_pos.x, dz = s.corners[0].z - owner_->m_pos.z;
        EXPECT_GE(s.corners[0].y, c.yLow) << c.id;
        EXPECT_LE(s.corners[0].y, c.yHigh) << c.id;
        for (float d : {dx, dz}) {
          EXPECT_GE(std::fabs(d), c.nearest) << c.id;
          EXPECT_LE(std::fabs(d), c.farthest) << c.id;
        }
        negativeX |= dx < 0.0f;
        positiveX |= dx > 0.0f;
      }
    }
    EXPECT_TRUE(negativeX && positiveX) << c.id;  // both sides of the owner
  }
}

TEST_F(VelAmbientWeatherTest, CloudsUnderTheCloudLayerStartFurtherOn) {
  const struct {
    float ownerY;
    int age;
  } cases[] = {{-200.0f, 0}, {-152.0f, 0}, {-100.0f, 300}};
  for (const auto& c : cases) {
    owner_->m_pos.y = c.ownerY;
    CVelEffect* e = Launch(229);
    e->OnProcess();
    for (const CEffectPrim* p : OfKind(e, 33)) {
      for (const PrimSlot& s : p->m_slots) {
        EXPECT_EQ(s.age, c.age) << c.ownerY;
        EXPECT_FLOAT_EQ(s.heights[6], -152.0f);
        EXPECT_GE(s.corners[0].y, -125.0f);
        EXPECT_LE(s.corners[0].y, -116.0f);
      }
    }
  }
}

TEST_F(VelAmbientWeatherTest, FogLiesOnTheGround) {
  C3dAttr ground;
  ground.SetSize(200, 200);
  for (int r = 0; r < 200; ++r)
    for (int c = 0; c < 200; ++c)
      for (float& h : ground.GetCell(c, r)->height) h = -30.0f;
  world_.attr = &ground;
  CVelEffect* e = Launch(515);
  e->OnProcess();
  world_.attr = nullptr;
  const auto sets = OfKind(e, 33);
  ASSERT_EQ(sets.size(), 80u);
  for (const CEffectPrim* p : sets) {
    for (const PrimSlot& s : p->m_slots) {
      EXPECT_GE(s.corners[0].y, -54.0f);
      EXPECT_LE(s.corners[0].y, -50.0f);
    }
  }
}

TEST_F(VelAmbientWeatherTest, CloudsStartOverAndSpawnAgainAtTheLoopFrame) {
  CVelEffect* e = Launch(229);
  e->OnProcess();
  ASSERT_EQ(OfKind(e, 33).size(), 40u);
  e->m_frame = 99999998;
  e->OnProcess();
  EXPECT_EQ(e->m_frame, 1);
  EXPECT_EQ(e->m_duration, 99999999);
  EXPECT_EQ(OfKind(e, 33).size(), 80u);
  Update(3);
  EXPECT_TRUE(InWorld(e));
}

TEST_F(VelAmbientWeatherTest, SnowBlowsFromTheTargetTowardTheOwner) {
  for (int id : {791, 928}) {
    CVelEffect* e = Launch(id);
    e->m_offset = Vector3(owner_->m_pos.x + 10.0f, 0.0f, owner_->m_pos.z);
    e->OnProcess();
    e->OnProcess();
    const auto gusts = OfKind(e, 134);
    ASSERT_EQ(gusts.size(), 3u) << id;
    for (const CEffectPrim* p : gusts) {
      EXPECT_EQ(p->m_frameCount, 4);
      EXPECT_EQ(p->m_textures[3], Tex("effect\\E9_snow03.tga"));
      EXPECT_FLOAT_EQ(p->m_offset.x, e->m_offset.x);
      EXPECT_FLOAT_EQ(p->m_size, 0.0f);
      for (const PrimSlot& s : p->m_slots) {
        EXPECT_TRUE((s.tilt >= 340 && s.tilt <= 359) || (s.tilt >= 0 && s.tilt <= 20)) << s.tilt;
        EXPECT_FLOAT_EQ(s.corners[0].x, e->m_offset.x);
        EXPECT_FLOAT_EQ(s.corners[0].y, owner_->m_pos.y - 12.0f);
        EXPECT_FLOAT_EQ(s.corners[2].y, owner_->m_pos.y - 12.0f);
        EXPECT_EQ(s.pointFlags[0], 3);
        EXPECT_GE(s.pointFlags[5], 40);
        EXPECT_LE(s.pointFlags[5], 60);
        EXPECT_LE(s.pointFlags[2], 3);
      }
    }
  }
  EXPECT_EQ(waves_.Count("ice_titan_attack.wav"), 1);  // 791's own sound
}

TEST_F(VelAmbientWeatherTest, WaterfallsStackTheirLayersWhereTheyBegan) {
  const struct {
    int id, mode;
    float length[4];
    int alpha, heightMode;
    const char* texture;
  } cases[] = {{557, 0, {80.0f, 67.0f, 54.0f, 41.0f}, 120, 1, "effect\\waterfall11.tga"},
               {558, 1, {80.0f, 67.0f, 54.0f, 41.0f}, 120, 1, "effect\\waterfall11.tga"},
               {559, 0, {30.0f, 24.0f, 18.0f, 12.0f}, 120, 1, "effect\\waterfall11.tga"},
               {560, 1, {30.0f, 24.0f, 18.0f, 12.0f}, 120, 1, "effect\\waterfall11.tga"},
               {711, 0, {0.0f, 0.0f, 0.0f, 0.0f}, 70, 10, "effect\\alpha_down.tga"}};
  for (const auto& c : cases) {
    owner_->m_pos = Vector3(10.0f, 0.0f, 20.0f);
    CVelEffect* e = Launch(c.id);
    e->OnProcess();
    const auto falls = OfKind(e, 79);
    ASSERT_EQ(falls.size(), 1u) << c.id;
    const CEffectPrim* p = falls[0];
    EXPECT_EQ(p->m_frameCount, 3);
    EXPECT_EQ(p->m_textures[0], Tex(c.texture)) << c.id;
    EXPECT_EQ(p->m_textures[2], Tex(c.id == 711 ? "effect\\alpha_down.tga" : "effect\\waterfall13.tga"));
    for (int i = 0; i < 4; ++i) {
      const PrimSlot& s = p->m_slots[i];
      EXPECT_FLOAT_EQ(s.heightMax, c.length[i]) << c.id << " " << i;
      EXPECT_EQ(s.alpha, c.alpha) << c.id;
      EXPECT_EQ(s.pointFlags[0], c.mode) << c.id;
      EXPECT_EQ(s.pointFlags[1], c.heightMode) << c.id;
      EXPECT_EQ(s.pointFlags[2], 10);
      EXPECT_FLOAT_EQ(s.radius, 36.0f + static_cast<float>(i));
      EXPECT_FLOAT_EQ(s.heights[19], 760.0f);
      EXPECT_FLOAT_EQ(s.corners[0].z, 0.25f * static_cast<float>(i) - 1.0f);
    }
    if (c.id == 711) {
      EXPECT_EQ(OfKind(e, 29).size(), 2u);  // and the two sets of wisps
    }
    if (c.id == 557) {
      // The waterfall stays where the owner was at its start.
      owner_->m_pos = Vector3(300.0f, 0.0f, 300.0f);
      e->OnProcess();
      EXPECT_FLOAT_EQ(e->m_pos.x, 10.0f);
      EXPECT_EQ(OfKind(e, 79).size(), 1u);
    }
  }
}

}  // namespace

// The ring arcs and double magic circles: the primitives each id lays on its frames with their
// textures and layers, the fans of the centre arcs, the fades of the downward arcs, rings that grow
// frame by frame, the level aura's lift for one frame, the routines that stay where the owner stood,
// the random values in their order, the magic circles' sounds, and each id run through the world to
// its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelArcRingTest : public VelFixture {};

// "effect\썬더스톰파티클.tga"
const std::string kVelArcThunderParticle =
    "effect\\\xBD\xE3\xB4\xF5\xBD\xBA\xC5\xE8\xC6\xC4\xC6\xBC\xC5\xAC.tga";

TEST_F(VelArcRingTest, EachIdLaysItsRingsOnItsFrames) {
  const struct {
    int id, kind;
    std::vector<int> frames;
    std::string texture;
    float drawSize;
    int renderFlags, layersOn;
  } cases[] = {
      {438, 106, {0, 4}, "effect\\cloud11.tga", 4.0f, 5, 4},
      {437, 105, {0}, "effect\\ring_blue.tga", 100.0f, 513, 4},
      {487, 107, {1, 2}, "effect\\ring_black.tga", 12.0f, 5, 4},
      {222, 24, {0}, "effect\\ring_black.tga", 0.0f, 5, 4},
      {252, 24, {0}, "effect\\ring_yellow.tga", 0.0f, 5, 4},
      {239, 36, {0}, "effect\\ring_red.tga", 0.0f, 5, 1},
      {240, 36, {0}, "effect\\ring_blue.tga", 0.0f, 5, 1},
      {241, 36, {0}, "effect\\magic_green.tga", 0.0f, 5, 1},
      {620, 36, {0}, "effect\\ring_blue.tga", 14.0f, 5, 1},
      {280, 50, {0}, "effect\\twirl.bmp", 8.0f, 5, 1},
      {285, 50, {0}, "effect\\twirl.bmp", 4.0f, 5, 1},
      {783, 50, {0}, "effect\\slash01.tga", 8.0f, 5, 1},
      {784, 50, {0}, kVelArcThunderParticle, 8.0f, 5, 1},
      {318, 64, {0}, "effect\\ring_red.tga", 1.0f, 5, 1},
      {319, 64, {0}, "effect\\alpha_down.tga", 1.0f, 5, 1},
      {405, 64, {0}, "effect\\ring_white.tga", 1.0f, 5, 1},
      {939, 169, {0, 1, 2, 3}, "effect\\ring_blue.tga", 0.0f, 5, 4},
      {537, 118, {0}, "effect\\ring_black.tga", 13.0f, 5, 4},
      {374, 90, {0}, "effect\\alpha_down.tga", 0.0f, 5, 4},
      {715, 90, {0}, "effect\\ring_blue.tga", 0.0f, 5, 4},
      {802, 90, {0}, "effect\\alpha_down.tga", 0.0f, 5, 4},
      {334, 71, {0}, "effect\\fullb.tga", 1.0f, 0x205, 1},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    e->SetDuration(200);
    EXPECT_EQ(SpawnFrames(e, c.kind, 10), c.frames) << c.id;
    const std::vector<CEffectPrim*> ps = OfKind(e, c.kind);
    ASSERT_FALSE(ps.empty()) << c.id;
    for (const CEffectPrim* p : ps) {
      EXPECT_TRUE(HasTexture(p, c.texture)) << c.id;
      EXPECT_FLOAT_EQ(p->m_size, c.drawSize) << c.id;
      EXPECT_EQ(p->m_blend, c.renderFlags) << c.id;
      EXPECT_EQ(p->m_duration, 200) << c.id << ": the effect's duration";
      EXPECT_EQ(LayersOn(p), c.layersOn) << c.id;
    }
  }
}

TEST_F(VelArcRingTest, LayerShapesOfTheRingSets) {
  // Cloud rings lean 45 apart with their second segments 22 apart; the wave rings the same leaning.
  CVelEffect* clouds = Launch(438);
  Run(clouds, 1);
  const PrimSlot* s = OfKind(clouds, 106)[0]->m_slots;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s[i].tilt, 45 * i);
    EXPECT_FLOAT_EQ(s[i].heights[1], 22.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(s[i].heights[0], 10.0f);
    EXPECT_EQ(s[i].arc, 360);
  }
  // The two stacks differ by one degree and 0.2 in radius; each ring is as long as its radius.
  CVelEffect* stack = Launch(487);
  Run(stack, 3);
  const std::vector<CEffectPrim*> st = OfKind(stack, 107);
  ASSERT_EQ(st.size(), 2u);
  EXPECT_EQ(st[0]->m_slots[0].startAngle, 270);
  EXPECT_EQ(st[1]->m_slots[0].startAngle, 271);
  EXPECT_FLOAT_EQ(st[1]->m_slots[3].radius, 10.2f);
  EXPECT_FLOAT_EQ(st[1]->m_slots[3].heightMax, 10.2f);
  EXPECT_EQ(st[1]->m_slots[3].tilt, 49);
  // The flat rings shrink by a tenth and shorten by one from layer to layer.
  CVelEffect* flat = Launch(222);
  Run(flat, 1);
  const PrimSlot& last = OfKind(flat, 24)[0]->m_slots[3];
  EXPECT_FLOAT_EQ(last.radius, 7.7f);
  EXPECT_FLOAT_EQ(last.heightMax, 37.0f);
  EXPECT_EQ(last.startAngle, 90);
  // The fire wall's three open arcs and its closed upright ring.
  CVelEffect* wall = Launch(537);
  Run(wall, 1);
  const PrimSlot* w = OfKind(wall, 118)[0]->m_slots;
  EXPECT_EQ(w[2].arc, 315);
  EXPECT_EQ(w[3].arc, 360);
  EXPECT_EQ(w[3].tilt, 90);
  EXPECT_FLOAT_EQ(w[3].radius, 2.2f);
  // The ground rings' styles.
  const struct {
    int id;
    float length;
    int alpha, fade;
    float segment;
  } grounds[] = {{318, 50.0f, 30, 864, 5.0f}, {319, 16.0f, 120, 1880, 2.5f}, {405, 32.0f, 30, 29999, 2.5f}};
  for (const auto& g : grounds) {
    CVelEffect* e = Launch(g.id);
    Run(e, 1);
    const PrimSlot& r = OfKind(e, 64)[0]->m_slots[0];
    EXPECT_FLOAT_EQ(r.heightMax, g.length) << g.id;
    EXPECT_EQ(r.alpha, g.alpha) << g.id;
    EXPECT_EQ(r.param, g.fade) << g.id;
    EXPECT_FLOAT_EQ(r.heights[1], g.segment) << g.id;
    EXPECT_FLOAT_EQ(r.heights[3], static_cast<float>(g.id == 318 ? 0 : g.id == 319 ? 1 : 2)) << g.id;
  }
}

TEST_F(VelArcRingTest, CentreArcsFanOutByTheirIndex) {
  const struct {
    int id, calls, style, fan, age;
  } cases[] = {{366, 5, 0, 22, -24}, {377, 8, 2, 22, 0}, {386, 12, 3, 7, 0},   {399, 6, 4, 22, -24},
               {400, 6, 5, 22, -24}, {618, 2, 2, 22, 0}, {628, 6, 5, 22, -24}, {885, 8, 6, 22, 0}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    Run(e, 3);
    const std::vector<CEffectPrim*> ps = OfKind(e, 89);
    ASSERT_EQ(ps.size(), static_cast<std::size_t>(c.calls)) << c.id << ": all in the first frame";
    for (int i = 0; i < c.calls; ++i) {
      const CEffectPrim* p = ps[static_cast<std::size_t>(i)];
      EXPECT_TRUE(HasTexture(p, "effect\\alpha_center.tga")) << c.id;
      for (int j = 0; j < 4; ++j) {
        const PrimSlot& s = p->m_slots[j];
        EXPECT_EQ(s.active, 1);
        EXPECT_EQ(s.tilt, 90 * j + c.fan * i) << c.id;
        EXPECT_EQ(s.age, c.age) << c.id;
        EXPECT_FLOAT_EQ(s.heights[4], static_cast<float>(c.style)) << c.id;
        EXPECT_FLOAT_EQ(s.heights[0], -12.0f);
        EXPECT_FLOAT_EQ(s.radius, 2.0f);
      }
    }
  }
}

TEST_F(VelArcRingTest, DownArcsByStyleAndTheirFadeBeforeTheEnd) {
  CVelEffect* plain = Launch(374);
  Run(plain, 1);
  const std::vector<CEffectPrim*> ps = OfKind(plain, 90);
  ASSERT_EQ(ps.size(), 2u);
  // Style 0 (inner) and style 1 (outer).
  EXPECT_FLOAT_EQ(ps[0]->m_slots[1].heightMax, 31.0f);
  EXPECT_FLOAT_EQ(ps[1]->m_slots[1].heightMax, 21.0f);
  EXPECT_EQ(ps[0]->m_slots[0].alpha, 65);
  EXPECT_EQ(ps[1]->m_slots[0].alpha, 32);
  EXPECT_FLOAT_EQ(ps[0]->m_slots[1].heights[0], 12.9f);
  EXPECT_FLOAT_EQ(ps[1]->m_slots[1].heights[1], 14.4f);
  EXPECT_EQ(ps[0]->m_slots[0].param, 2415);
  EXPECT_EQ(ps[1]->m_slots[0].param, 2385);
  EXPECT_FLOAT_EQ(ps[0]->m_slots[3].radius, 53.2f);
  EXPECT_FLOAT_EQ(ps[1]->m_slots[3].radius, 79.8f);
  EXPECT_FLOAT_EQ(ps[1]->m_slots[2].heightMax, 22.0f);
  EXPECT_FLOAT_EQ(ps[1]->m_slots[2].heights[3], 26.6f);
  EXPECT_EQ(ps[1]->m_slots[2].alpha, 15);
  EXPECT_FLOAT_EQ(ps[1]->m_slots[3].heights[4], 1.0f);

  CVelEffect* white = Launch(802);
  Run(white, 1);
  const std::vector<CEffectPrim*> ws = OfKind(white, 90);
  ASSERT_EQ(ws.size(), 2u);
  EXPECT_EQ(ws[0]->m_slots[0].param, 2170);
  EXPECT_EQ(ws[1]->m_slots[0].param, 2140);
  EXPECT_EQ(ws[1]->m_slots[2].param, 2170);
  EXPECT_FLOAT_EQ(ws[1]->m_slots[3].radius, 45.3f);
  EXPECT_FLOAT_EQ(ws[0]->m_slots[2].heights[3], 18.6f);

  // Styles 10 and 11 fade 90 frames before the end, at most from frame 30000; a duration a message
  // set far below zero stays within the 16-bit fade frame.
  const struct {
    int duration, fade;
  } fades[] = {{500, 410}, {40000, 30000}, {30000, 29910}, {-1000000, -32768}};
  for (const auto& f : fades) {
    CVelEffect* e = Launch(715);
    e->SetDuration(f.duration);
    e->OnProcess();
    for (const CEffectPrim* p : OfKind(e, 90))
      for (const PrimSlot& s : p->m_slots) EXPECT_EQ(s.param, f.fade) << f.duration;
  }
}

TEST_F(VelArcRingTest, ExpandingRingsStartFurtherOutEachFrame) {
  CVelEffect* e = Launch(939);
  Run(e, 6);
  const std::vector<CEffectPrim*> ps = OfKind(e, 169);
  ASSERT_EQ(ps.size(), 4u) << "frames 0 to 3 only";
  for (std::size_t f = 0; f < ps.size(); ++f) {
    for (int i = 0; i < 4; ++i) {
      const PrimSlot& s = ps[f]->m_slots[i];
      const float before = 2.0f * static_cast<float>(f) + 0.5f * static_cast<float>(i + 1);
      EXPECT_FLOAT_EQ(s.corners[1].x, before) << "the speed keeps the radius before its change";
      const float change = s.radius - before;
      if (i % 2 == 0) {
        EXPECT_LE(change, 0.0f);
        EXPECT_GE(change, -2.0001f);
      } else {
        EXPECT_GE(change, 0.0f);
        EXPECT_LE(change, 2.0001f);
      }
      EXPECT_LT(s.alpha, 100);
      EXPECT_EQ(s.tilt, 80);
      EXPECT_FLOAT_EQ(s.heightMax, 15.0f + static_cast<float>(i));
    }
  }
}

TEST_F(VelArcRingTest, RandomValuesInTheirOrder) {
  CVelEffect* tall = Launch(620);
  std::srand(23);
  const int angle = std::rand() % 360, alpha = std::rand() % 100;
  std::srand(23);
  Run(tall, 1);
  const PrimSlot& t = OfKind(tall, 36)[0]->m_slots[0];
  EXPECT_EQ(t.startAngle, angle);
  EXPECT_EQ(t.alpha, alpha);
  EXPECT_FLOAT_EQ(t.radius, 2.6f);

  CVelEffect* spin = Launch(280);
  std::srand(31);
  const int length = std::rand() % 10, start = std::rand() % 360, dim = std::rand() % 10,
            fade = std::rand() % 360;
  std::srand(31);
  Run(spin, 1);
  const PrimSlot& s = OfKind(spin, 50)[0]->m_slots[0];
  EXPECT_FLOAT_EQ(s.heightMax, 25.0f + static_cast<float>(length));
  EXPECT_EQ(s.startAngle, start);
  EXPECT_EQ(s.alpha, 50 - dim);
  EXPECT_EQ(s.param, fade);
  EXPECT_EQ(s.arc, 315);

  CVelEffect* grow = Launch(939);
  std::srand(37);
  std::rand();  // the angle
  std::rand();  // the alpha
  const int radiusChange = std::rand() % 21;
  std::srand(37);
  Run(grow, 1);
  EXPECT_FLOAT_EQ(OfKind(grow, 169)[0]->m_slots[0].radius, 0.5f - 0.1f * static_cast<float>(radiusChange));
}

TEST_F(VelArcRingTest, LevelAuraLiftsTheEffectForItsFirstFrameOnly) {
  const struct {
    int id;
    float radius;
    int mode;
  } cases[] = {{334, 50.0f, 0}, {475, 130.0f, 1}, {480, 80.0f, 1}, {484, 40.0f, 1}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    Run(e, 1);
    EXPECT_FLOAT_EQ(e->m_pos.y, owner_->m_pos.y - 9.0f) << c.id;
    Run(e, 1);
    EXPECT_FLOAT_EQ(e->m_pos.y, owner_->m_pos.y) << c.id << ": follows the owner again";
    const std::vector<CEffectPrim*> ps = OfKind(e, 71);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    ASSERT_EQ(ps[0]->m_frameCount, 2);
    EXPECT_TRUE(HasTexture(ps[0], "effect\\white02.bmp", 1));
    EXPECT_FLOAT_EQ(ps[0]->m_slots[0].radius, c.radius) << c.id;
    EXPECT_EQ(ps[0]->m_slots[0].pointFlags[0], c.mode) << c.id;
  }
}

TEST_F(VelArcRingTest, FireWallAndLateGlowStayWhereTheOwnerStood) {
  CVelEffect* wall = Launch(537);
  Run(wall, 1);
  EXPECT_EQ(waves_.Count("effect\\EF_FireWall.wav"), 1);
  owner_->m_pos = Vector3(50.0f, -4.0f, 60.0f);
  Run(wall, 5);
  EXPECT_FLOAT_EQ(wall->m_pos.x, 10.0f) << "the wall does not follow its owner";
  EXPECT_EQ(waves_.Count("effect\\EF_FireWall.wav"), 1);

  owner_->m_pos = Vector3(10.0f, 0.0f, 20.0f);
  CVelEffect* glow = Launch(340);
  EXPECT_EQ(SpawnFrames(glow, 74, 100), std::vector<int>{});
  owner_->m_pos = Vector3(30.0f, -5.0f, 40.0f);
  EXPECT_EQ(SpawnFrames(glow, 74, 1), std::vector<int>{0}) << "at frame 100";
  EXPECT_FLOAT_EQ(glow->m_pos.y, -15.0f);
  owner_->m_pos = Vector3(70.0f, 0.0f, 80.0f);
  Run(glow, 3);
  EXPECT_FLOAT_EQ(glow->m_pos.x, 30.0f);
  EXPECT_FLOAT_EQ(glow->m_pos.y, -15.0f);
  EXPECT_EQ(OfKind(glow, 74).size(), 1u);
}

TEST_F(VelArcRingTest, DoubleMagicCirclesAndTheirSounds) {
  const struct {
    int id;
    std::string first, second;
    int sounds;
    float height;
    float drawSize;
  } cases[] = {
      {367, "effect\\ring_white.tga", "effect\\ring_yellow.tga", 0, 0.0f, 26.0f},
      {441, "effect\\ring_blue.tga", "effect\\ring_blue.tga", 1, -100.0f, 4.0f},
      {837, "effect\\ring_blue.tga", "effect\\ring_blue.tga", 1, -100.0f, 4.0f},
      {342, "effect\\ring_red.tga", "effect\\ring_red.tga", 1, 0.0f, 10.0f},
      {564, "effect\\ring_red.tga", "effect\\ring_red.tga", 1, 0.0f, 10.0f},
      {454, "effect\\ring_black.tga", "effect\\ring_black.tga", 1, 0.0f, 12.0f},
      {826, "effect\\ring_black.tga", "effect\\ring_black.tga", 0, 0.0f, 12.0f},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    e->SetDuration(100);
    Run(e, 4);
    const std::vector<CEffectPrim*> ps = OfKind(e, 30);
    ASSERT_EQ(ps.size(), 2u) << c.id << ": at frame 0 only";
    EXPECT_TRUE(HasTexture(ps[0], c.first)) << c.id;
    EXPECT_TRUE(HasTexture(ps[1], c.second)) << c.id;
    EXPECT_EQ(ps[0]->m_slots[0].alpha, 45 + 135) << c.id << ": the brighter circle first";
    EXPECT_EQ(ps[1]->m_slots[3].alpha, 25) << c.id;
    EXPECT_FLOAT_EQ(ps[0]->m_size, c.drawSize) << c.id;
    EXPECT_EQ(ps[1]->m_blend, 5) << c.id;
    EXPECT_EQ(waves_.Count("effect\\EF_BeginSpell.wav"), c.sounds) << c.id;
    for (const PlacedWaves::Wave& w : waves_.placed) {
      if (w.name == "effect\\EF_BeginSpell.wav") {
        EXPECT_FLOAT_EQ(w.y, c.height) << c.id;
      }
    }
  }
}

TEST_F(VelArcRingTest, CastingRingsRaiseShortEffectsAndDrawWithTheUsualFlags) {
  const struct {
    int id, kind;
    float drawSize;
  } cases[] = {{54, 23, 2.0f}, {56, 25, 0.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->SetDuration(30);
    Run(e, 1);
    EXPECT_EQ(e->m_duration, 70) << c.id;
    const std::vector<CEffectPrim*> ps = OfKind(e, c.kind);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    EXPECT_FLOAT_EQ(ps[0]->m_size, c.drawSize) << c.id;
    EXPECT_EQ(ps[0]->m_blend, 5) << c.id;
    EXPECT_EQ(ps[0]->m_duration, 70) << c.id;
    EXPECT_FLOAT_EQ(ps[0]->m_slots[3].heightMax, 250.0f) << c.id;
    EXPECT_EQ(ps[0]->m_slots[3].tilt, 89) << c.id;
  }
}

TEST_F(VelArcRingTest, WaveRingsFollowTheHalfDiscOfTheirId) {
  CVelEffect* e = Launch(437);
  Run(e, 1);
  ASSERT_EQ(e->m_primitives.size(), 2u);
  EXPECT_EQ(e->m_primitives.front()->m_kind, 104);
  EXPECT_EQ(e->m_primitives.back()->m_kind, 105);
  EXPECT_EQ(e->m_lastPrim, e->m_primitives.back());
}

TEST_F(VelArcRingTest, EveryIdIsDrawnThroughTheWorldToItsEnd) {
  std::vector<int> ids = {222, 239, 240, 241, 252, 280, 285, 318, 319, 334, 340, 342, 366,
                          367, 374, 377, 386, 399, 400, 405, 437, 438, 441, 454, 487, 537,
                          564, 618, 620, 628, 715, 716, 783, 784, 802, 826, 837, 885, 939};
  for (int id = 475; id <= 484; ++id) ids.push_back(id);
  for (int id : ids) {
    CVelEffect* e = Launch(id);
    ASSERT_NE(e, nullptr) << id;
    e->SetDuration(110);
    EXPECT_EQ(DrawnUpdatesUntilGone(e, 200), 110) << id;
  }
}

}  // namespace

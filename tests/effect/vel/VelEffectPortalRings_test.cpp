// The ring, cloud and portal effects: the magic circle's short form, the violet rings and clouds over
// their first frames, the cloud rings by style, the portal sounds and pulses, the target rings by the
// second point's height, the teleport rings, the ring columns by id, the heal cloud and the endless ring
// aura with its rising sparks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

// An effect made here to run a routine with arguments that no effect id passes.
class VelPortalProbe : public CVelEffect {
 public:
  using CVelEffect::ProcTeleportRings;
};

class VelPortalRingTest : public VelFixture {
 protected:
  template <class T, class F>
  static std::vector<T> PerLayer(const CEffectPrim* p, F field) {
    std::vector<T> out;
    for (const PrimSlot& s : p->m_slots) out.push_back(static_cast<T>(field(s)));
    return out;
  }
};

TEST_F(VelPortalRingTest, MagicCircleShortFormFadesItsRingsInTurn) {
  const struct {
    int duration, expected;
    std::vector<int> ages, alphas;
  } cases[] = {{30, 56, {0, -5, -10, -15}, {0, 0, 0, 0}},
               {60, 60, {0, -5, -10, -15}, {0, 0, 0, 0}},
               {61, 61, {0, 0, 0, 0}, {180, 135, 90, 45}},
               {100, 100, {0, 0, 0, 0}, {180, 135, 90, 45}}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(58);
    e->SetDuration(c.duration);
    e->OnProcess();
    EXPECT_EQ(e->m_duration, c.expected) << c.duration;
    const auto ps = OfKind(e, 30);
    ASSERT_EQ(ps.size(), 2u) << c.duration;
    EXPECT_EQ(ps[0]->m_blend, 5);
    EXPECT_EQ(ps[0]->m_duration, c.expected);
    EXPECT_FLOAT_EQ(ps[0]->m_size, 5.0f);
    EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.age; }), c.ages) << c.duration;
    EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.alpha; }), c.alphas) << c.duration;
    EXPECT_EQ(PerLayer<float>(ps[0], [](const PrimSlot& s) { return s.heightMax; }),
              (std::vector<float>{20.0f, 19.0f, 18.0f, 17.0f}));
  }
}

TEST_F(VelPortalRingTest, VioletRingsAndCloudsOverTheFirstFrames) {
  const struct {
    int id;
    const char* wall;
    const char* rising;
    float drawSize;
    std::vector<int> risingAges;
    int lastFade;
  } cases[] = {
      {317, "effect\\magic_violet.tga", "effect\\ring_blue.tga", 4.0f, {0, -10, -20, 0}, 0},
      {341, "effect\\ring_red.tga", "effect\\ring_red.tga", 10.0f, {0, -20, -40, 0}, 3},
  };
  for (const auto& c : cases) {
    owner_->m_pos = Vector3(10.0f, 0.0f, 20.0f);
    CVelEffect* e = Launch(c.id);
    owner_->m_pos = Vector3(50.0f, -5.0f, 60.0f);
    e->OnProcess();
    // Frame 0 stays where the effect was launched; frame 1 moves to the owner.
    EXPECT_FLOAT_EQ(e->m_pos.x, 10.0f) << c.id;
    e->OnProcess();
    EXPECT_FLOAT_EQ(e->m_pos.x, 50.0f) << c.id;
    e->OnProcess();
    e->OnProcess();
    const auto walls = OfKind(e, 60), rising = OfKind(e, 63), clouds = OfKind(e, 62);
    ASSERT_EQ(walls.size(), 1u) << c.id;
    ASSERT_EQ(rising.size(), 1u) << c.id;
    ASSERT_EQ(clouds.size(), 1u) << c.id;
    EXPECT_EQ(walls[0]->m_textures[0], Tex(c.wall)) << c.id;
    EXPECT_EQ(rising[0]->m_textures[0], Tex(c.rising)) << c.id;
    EXPECT_EQ(clouds[0]->m_textures[0], Tex("effect\\cloud11.tga"));
    for (const CEffectPrim* p : {walls[0], rising[0], clouds[0]})
      EXPECT_FLOAT_EQ(p->m_size, c.drawSize) << c.id;
    EXPECT_EQ(PerLayer<int>(walls[0], [](const PrimSlot& s) { return s.active; }),
              (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(PerLayer<float>(walls[0], [](const PrimSlot& s) { return s.radius; }),
              (std::vector<float>{4.0f, 3.0f, 2.0f, 0.0f}));
    EXPECT_EQ(walls[0]->m_slots[0].param, 1400);
    EXPECT_EQ(walls[0]->m_slots[2].pointFlags[20], 1);
    EXPECT_EQ(PerLayer<int>(rising[0], [](const PrimSlot& s) { return s.age; }), c.risingAges) << c.id;
    EXPECT_EQ(rising[0]->m_slots[3].active, 0);
    EXPECT_EQ(rising[0]->m_slots[3].param, c.lastFade) << c.id;
    EXPECT_EQ(rising[0]->m_slots[1].param, 3111);
    EXPECT_FLOAT_EQ(rising[0]->m_slots[1].heightMax, 6.001f);
    EXPECT_EQ(PerLayer<float>(clouds[0], [](const PrimSlot& s) { return s.radius; }),
              (std::vector<float>{9.0f, 7.5f, 6.0f, 4.5f}));
    EXPECT_FLOAT_EQ(clouds[0]->m_slots[3].heights[20], 1.5f);
    EXPECT_EQ(clouds[0]->m_slots[3].arc, 30);
  }
}

TEST_F(VelPortalRingTest, VioletRingCloudFadesOnlyWhenItEnds) {
  const struct { int id, fade; } cases[] = {{561, 1400}, {562, -1}};
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 3);
    const auto walls = OfKind(e, 60), clouds = OfKind(e, 62);
    ASSERT_EQ(walls.size(), 1u);
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_EQ(walls[0]->m_slots[1].param, c.fade) << c.id;
    EXPECT_EQ(walls[0]->m_slots[1].pointFlags[0], 3);
    EXPECT_FLOAT_EQ(walls[0]->m_slots[1].heightMax, 80.0f);
    EXPECT_EQ(clouds[0]->m_slots[0].param, 3);
    EXPECT_EQ(PerLayer<float>(clouds[0], [](const PrimSlot& s) { return s.heightMax; }),
              (std::vector<float>{2.5f, 5.0f, 7.5f, 10.0f}));
  }
}

TEST_F(VelPortalRingTest, CloudRingsByStyle) {
  const struct {
    int id;
    std::size_t rings;
    float drawSize;
    std::vector<float> lengths;  // of the last ring
    std::vector<float> radii;    // of the last ring; empty where drawn at random
    int fade;
  } cases[] = {
      {389, 1, 5.0f, {5.0f, 7.0f, 9.0f, 11.0f}, {}, 1},
      {402, 1, 8.0f, {3.0f, 5.0f, 7.0f, 9.0f}, {}, 1},
      {435, 2, 5.0f, {28.0f, 23.0f, 18.0f, 13.0f}, {6.0f, 5.0f, 4.0f, 3.0f}, 2},
      {465, 2, 5.0f, {28.0f, 23.0f, 18.0f, 13.0f}, {6.0f, 5.0f, 4.0f, 3.0f}, 2},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 2);
    const auto ps = OfKind(e, 62);
    ASSERT_EQ(ps.size(), c.rings) << c.id;
    const CEffectPrim* p = ps.back();
    EXPECT_FLOAT_EQ(p->m_size, c.drawSize) << c.id;
    EXPECT_EQ(PerLayer<float>(p, [](const PrimSlot& s) { return s.heightMax; }), c.lengths) << c.id;
    if (!c.radii.empty()) {
      EXPECT_EQ(PerLayer<float>(p, [](const PrimSlot& s) { return s.radius; }), c.radii);
    }
    for (const PrimSlot& s : p->m_slots) {
      EXPECT_EQ(s.param, c.fade) << c.id;
      EXPECT_GE(s.tilt, 80);
      EXPECT_LE(s.tilt, 100);
      EXPECT_FLOAT_EQ(s.heights[0], 1.0f);
      EXPECT_FLOAT_EQ(s.heights[20], 1.0f);
    }
  }
  // The wide ring of the storm ids comes first.
  CVelEffect* storm = Run(459, 1);
  EXPECT_EQ(PerLayer<float>(OfKind(storm, 62)[0], [](const PrimSlot& s) { return s.radius; }),
            (std::vector<float>{14.0f, 12.0f, 10.0f, 8.0f}));
  // The plain style draws its radii from 4.5 to 7.5.
  for (const PrimSlot& s : OfKind(Run(389, 1), 62)[0]->m_slots) {
    EXPECT_GE(s.radius, 4.5f);
    EXPECT_LE(s.radius, 7.5f);
  }
}

TEST_F(VelPortalRingTest, ReadyPortalSoundsEvery14FramesAndSpawnsOnce) {
  CVelEffect* e = Run(316, 30);
  EXPECT_EQ(waves_.Count("effect\\EF_ReadyPortal.wav"), 3);  // frames 0, 14 and 28
  const auto ps = OfKind(e, 63);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_EQ(ps[0]->m_textures[0], Tex("effect\\ring_blue.tga"));
  EXPECT_FLOAT_EQ(ps[0]->m_size, 5.0f);
  EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.age; }),
            (std::vector<int>{0, -10, -20, 0}));
  EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.param; }),
            (std::vector<int>{100, 100, 100, 1}));
  EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.tilt; }), (std::vector<int>{2, 3, 4, 0}));
}

TEST_F(VelPortalRingTest, WhiteRingPulseEveryHundredFramesToTheEnd) {
  CVelEffect* e = Launch(754);
  int updates = 0;
  while (e->OnProcess()) ++updates;
  EXPECT_EQ(updates + 1, 9999);
  std::size_t white = 0;
  for (const CEffectPrim* p : OfKind(e, 63)) {
    if (p->m_textures.empty() || p->m_textures[0] != Tex("effect\\ring_white.tga")) continue;
    ++white;
    EXPECT_FLOAT_EQ(p->m_size, 16.0f);
  }
  EXPECT_EQ(white, 100u);
}

TEST_F(VelPortalRingTest, TargetRingsBySecondPointHeight) {
  const struct {
    int id;
    float secondY;
    std::vector<float> radii;
    std::vector<int> fades;
  } cases[] = {
      {552, 0.0f, {3.4f, 3.6f, 3.8f, 0.0f}, {0, 0, 0, 0}},
      {552, 5.0f, {2.4f, 2.6f, 2.8f, 0.0f}, {0, 0, 0, 0}},
      {1205, 0.0f, {3.4f, 3.6f, 3.8f, 0.0f}, {99, 99, 99, 0}},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    const float target[3] = {40.0f, -3.0f, 70.0f}, second[3] = {1.0f, c.secondY, 2.0f};
    e->OnMessage(nullptr, 14, reinterpret_cast<std::int64_t>(target), reinterpret_cast<std::int64_t>(second),
                 0);
    e->OnProcess();
    e->OnProcess();
    const auto ps = OfKind(e, 121);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    EXPECT_FLOAT_EQ(p->m_offset.x, 40.0f);
    EXPECT_FLOAT_EQ(p->m_offset.z, 70.0f);
    EXPECT_FLOAT_EQ(p->m_anchorOffset.y, c.secondY);
    EXPECT_EQ(p->m_textures[0], Tex("effect\\ring_blue.tga"));
    EXPECT_EQ(PerLayer<float>(p, [](const PrimSlot& s) { return s.radius; }), c.radii)
        << c.id << " " << c.secondY;
    EXPECT_EQ(PerLayer<int>(p, [](const PrimSlot& s) { return s.param; }), c.fades) << c.id;
    EXPECT_EQ(PerLayer<int>(p, [](const PrimSlot& s) { return s.arc; }),
              (std::vector<int>{315, 315, 315, 0}));
    EXPECT_EQ(p->m_slots[3].active, 0);
  }
}

TEST_F(VelPortalRingTest, TeleportRingsKeepTheirWholeLengths) {
  CVelEffect* e = Run(304, 5);
  EXPECT_EQ(waves_.Count("effect\\EF_Teleportation.wav"), 1);
  const auto ps = OfKind(e, 57);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_EQ(ps[0]->m_textures[0], Tex("effect\\Magic_Violet.tga"));
  EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.pointFlags[1]; }),
            (std::vector<int>{100, 70, 40, 15}));
  EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.alpha; }),
            (std::vector<int>{100, 80, 60, 40}));
  EXPECT_EQ(PerLayer<float>(ps[0], [](const PrimSlot& s) { return s.radius; }),
            (std::vector<float>{1.5f, 3.0f, 4.0f, 5.0f}));
  EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.tilt; }),
            (std::vector<int>{90, 89, 88, 87}));
  // Longer rings keep their lengths within the byte.
  VelPortalProbe longer;
  longer.Init(owner_.get(), 304, 0.0f, 0.0f, 0.0f);
  longer.ProcTeleportRings("effect\\Magic_Violet.tga", 4);
  const auto ls = OfKind(&longer, 57);
  ASSERT_EQ(ls.size(), 1u);
  EXPECT_FLOAT_EQ(ls[0]->m_slots[0].heightMax, 340.0f);
  EXPECT_EQ(ls[0]->m_slots[0].pointFlags[1], 255);
  EXPECT_EQ(ls[0]->m_slots[3].pointFlags[1], 255);
}

TEST_F(VelPortalRingTest, RingColumnsById) {
  const struct {
    int id;
    const char* texture;
    float drawSize, length;
    int tilt, style;
    float acceleration;
  } cases[] = {
      {225, "effect\\ring_red.tga", 0.0f, 25.0f, 80, 0, 0.0f},
      {237, "effect\\magic_green.tga", 0.0f, 25.0f, 80, 0, 0.0f},
      {223, "effect\\ring_white.tga", 0.0f, 15.0f, 70, 2, 0.0f},
      {773, "effect\\ring_purple.tga", 0.0f, 25.0f, 80, 1, 0.0f},
      {886, "effect\\ring_blue.tga", 17.0f, 25.0f, 80, 3, 0.0f},
      {938, "effect\\ring_brown.tga", 0.0f, 25.0f, 80, 4, 0.0f},
      {261, "effect\\ring_yellow.tga", 0.0f, 25.0f, 80, 0, 99.0f},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 3);
    const auto ps = OfKind(e, 31);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    EXPECT_EQ(p->m_textures[0], Tex(c.texture)) << c.id;
    EXPECT_FLOAT_EQ(p->m_size, c.drawSize) << c.id;
    EXPECT_FLOAT_EQ(p->m_speedAccel, c.acceleration) << c.id;
    EXPECT_EQ(PerLayer<float>(p, [](const PrimSlot& s) { return s.radius; }),
              (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(PerLayer<int>(p, [](const PrimSlot& s) { return s.startAngle; }),
              (std::vector<int>{0, 90, 180, 270}));
    for (const PrimSlot& s : p->m_slots) {
      EXPECT_FLOAT_EQ(s.heightMax, c.length) << c.id;
      EXPECT_EQ(s.tilt, c.tilt) << c.id;
      EXPECT_EQ(s.param, c.style) << c.id;
      EXPECT_EQ(s.arc, 360);
    }
  }
}

TEST_F(VelPortalRingTest, HealCloudWithItsSound) {
  CVelEffect* e = Run(224, 3);
  EXPECT_EQ(waves_.Count("_heal_effect.wav"), 1);
  const auto ps = OfKind(e, 62);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.arc; }),
            (std::vector<int>{90, 70, 50, 30}));
  EXPECT_EQ(PerLayer<float>(ps[0], [](const PrimSlot& s) { return s.heights[7]; }),
            (std::vector<float>{3.0f, 2.5f, 2.0f, 1.5f}));
  EXPECT_EQ(PerLayer<float>(ps[0], [](const PrimSlot& s) { return s.radius; }),
            (std::vector<float>{3.0f, 3.2f, 3.4f, 3.6f}));
}

TEST_F(VelPortalRingTest, RingAuraRingsAndRisingSparks) {
  const struct {
    int id;
    const char* texture;
    float first, second;
  } cases[] = {{321, "effect\\ring_blue.tga", 11.0f, 4.0f}, {1185, "effect\\ring_red.tga", 18.0f, 18.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 31);
    const auto base = OfKind(e, 12);
    ASSERT_EQ(base.size(), 1u) << c.id;
    EXPECT_EQ(base[0]->m_blend, 1);
    EXPECT_NE(base[0]->m_flags & CEffectPrim::kFlagStandOnAnchor, 0);
    EXPECT_FLOAT_EQ(base[0]->m_radius, 15.0f);
    EXPECT_FLOAT_EQ(base[0]->m_anchorOffset.y, -1.5f);
    EXPECT_FLOAT_EQ(base[0]->m_alphaSpeed, 12.8f);
    EXPECT_EQ(base[0]->m_fadeOutFrame, 99999989);
    EXPECT_EQ(base[0]->m_textures[0], Tex("effect\\alpha_down.tga"));
    const auto rings = OfKind(e, 65);
    ASSERT_EQ(rings.size(), 2u) << c.id;
    EXPECT_EQ(rings[0]->m_textures[0], Tex(c.texture));
    EXPECT_FLOAT_EQ(rings[0]->m_size, c.first) << c.id;
    EXPECT_FLOAT_EQ(rings[1]->m_size, c.second) << c.id;
    EXPECT_EQ(PerLayer<int>(rings[1], [](const PrimSlot& s) { return s.tilt; }),
              (std::vector<int>{52, 59, 54, 49}));
    EXPECT_EQ(PerLayer<float>(rings[1], [](const PrimSlot& s) { return s.heightMax; }),
              (std::vector<float>{2.7f, 5.2f, 7.7f, 10.2f}));
    const auto sparks = OfKind(e, 7);
    ASSERT_EQ(sparks.size(), 4u) << c.id;  // frames 0, 10, 20 and 30
    for (const CEffectPrim* s : sparks) {
      EXPECT_TRUE(s->m_radius == 4.5f || s->m_radius == 5.25f) << s->m_radius;
      EXPECT_FLOAT_EQ(s->m_size, 0.7f);
      EXPECT_EQ(s->m_duration, 70);
      EXPECT_EQ(s->m_fadeOutFrame, 47);
      EXPECT_LE(std::fabs(s->m_angleSpeed), 2.5f);
      EXPECT_NEAR(std::hypot(s->m_anchorOffset.x, s->m_anchorOffset.z), s->m_radius, 1e-3f);
    }
  }
  // The counter never reaches the duration: at 99999998 it starts over.
  CVelEffect* e = Launch(321);
  e->m_frame = 99999998;
  EXPECT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 1);
  EXPECT_EQ(OfKind(e, 12).size(), 1u);
}

TEST_F(VelPortalRingTest, YellowRingBurstAtFrameZero) {
  CVelEffect* e = Launch(248);
  e->OnProcess();
  const auto ps = OfKind(e, 41);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_FLOAT_EQ(ps[0]->m_size, 5.0f);
  EXPECT_EQ(PerLayer<int>(ps[0], [](const PrimSlot& s) { return s.tilt; }),
            (std::vector<int>{83, 82, 81, 80}));
  EXPECT_EQ(PerLayer<float>(ps[0], [](const PrimSlot& s) { return s.radius; }),
            (std::vector<float>{6.0f, 6.5f, 7.0f, 7.5f}));
  for (const PrimSlot& s : ps[0]->m_slots) {
    EXPECT_EQ(s.age, 200);
    EXPECT_EQ(s.alpha, 40);
    EXPECT_FLOAT_EQ(s.heightMax, 120.0f);
  }
}

}  // namespace

// The icon, coin and thrown-object effects: the pressed icons by style, the spinning icons and coins
// that leave the effect raised, the boomerang's start behind the owner, the objects thrown at the target
// point (their steps, climbs and flight frames, also with the target straight overhead), the ivy by
// level, and the items that fall round the player onto the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"

namespace {

// The item pictures of the interface folder.
#define VEL_THROWN_TEST_ITEM \
  "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\"  // "유저인터페이스\item\"

// An effect made here to run a routine with a style that no effect id passes.
class VelThrownProbe : public CVelEffect {
 public:
  using CVelEffect::ProcFallingItems;
};

class VelThrownIconTest : public VelFixture {
 protected:
  // An effect whose target point lies at the offset from the owner (10, 0, 20).
  CVelEffect* Aimed(int id, const Vector3& toTarget) {
    CVelEffect* e = Launch(id);
    const float target[3] = {10.0f + toTarget.x, toTarget.y, 20.0f + toTarget.z};
    e->OnMessage(nullptr, 14, reinterpret_cast<std::int64_t>(target), 0, 0);
    return e;
  }
};

TEST_F(VelThrownIconTest, PressedIconsByStyle) {
  const struct {
    int id;
    std::size_t icons;
    float radius, lowest, highest;
    int mode2, mode3, style;
  } cases[] = {
      {365, 1, 12.0f, -115.0f, -115.0f, 7, 0, 0}, {906, 1, 12.0f, -115.0f, -115.0f, 7, 0, 0},
      {497, 1, 8.0f, -80.0f, -80.0f, 9, 1, 1},    {498, 1, 8.0f, -80.0f, -80.0f, 9, 3, 2},
      {499, 1, 8.0f, -80.0f, -80.0f, 9, 4, 3},    {930, 3, 14.0f, -170.0f, -115.0f, 7, 0, 4},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 2);
    const auto ps = OfKind(e, 87);
    ASSERT_EQ(ps.size(), c.icons) << c.id;
    for (const CEffectPrim* p : ps) {
      const PrimSlot& s = p->m_slots[0];
      EXPECT_FLOAT_EQ(s.radius, c.radius) << c.id;
      EXPECT_GE(s.corners[2].y, c.lowest) << c.id;
      EXPECT_LE(s.corners[2].y, c.highest) << c.id;
      EXPECT_FLOAT_EQ(s.heights[1], 3.0f);
      EXPECT_EQ(s.pointFlags[2], c.mode2) << c.id;
      EXPECT_EQ(s.pointFlags[3], c.mode3) << c.id;
      EXPECT_EQ(s.pointFlags[4], c.style) << c.id;
      for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(p->m_slots[i].active, 1);
        EXPECT_EQ(p->m_slots[i].alpha, 0);
      }
    }
  }
  const auto spears = OfKind(Run(930, 1), 87);
  ASSERT_EQ(spears.size(), 3u);
  EXPECT_EQ(spears[2]->m_textures[0],
            Tex(VEL_THROWN_TEST_ITEM "\xB1\xC3\xB1\xD7\xB4\xD2.bmp"));  // "궁그닐.bmp"
  const auto potion = OfKind(Run(497, 1), 87);
  EXPECT_EQ(
      potion[0]->m_textures[0],
      Tex("\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\\xB7\xB9\xB5\xE5\xBD\xBD\xB8\xB2\xC6\xF7"
          "\xBC\xC7.bmp"));  // "유저인터페이스\레드슬림포션.bmp"
}

TEST_F(VelThrownIconTest, PressSoundsOnTheirFrames) {
  const std::string pressure = "effect\\\xC7\xC1\xB7\xB9\xBC\xC5.wav";  // "effect\프레셔.wav"
  Run(906, 30);
  EXPECT_EQ(waves_.Count(pressure), 1);
  EXPECT_EQ(waves_.Count("effect\\LG_SHIELDPRESS.wav"), 1);
  Run(930, 30);
  EXPECT_EQ(waves_.Count(pressure), 2);
  EXPECT_EQ(waves_.Count("effect\\S\xB9\xD9\xB7\xB9\xC6\xBC\xB8\xA3\xBD\xBA\xC7\xC7\xBE\xEE.wav"),
            1);  // "effect\S바레티르스피어.wav"
  Run(907, 30);
  EXPECT_EQ(waves_.Count("effect\\LG_PINPOINTATTACK.wav"), 1);
  Run(495, 40);
  EXPECT_EQ(waves_.Count("effect\\\xBA\xB9\xC8\xA3\xB0\xDD.wav"), 4);  // "effect\복호격.wav"
  Run(627, 30);
  EXPECT_EQ(waves_.Count("effect\\\xB5\xF0\xBD\xBA\xBE\xCF.wav"), 1);  // "effect\디스암.wav"
}

TEST_F(VelThrownIconTest, SpinningIconsAndCoinsLeaveTheEffectRaised) {
  const struct {
    int id;
    std::size_t icons;
    float lift;
    int mode;
  } cases[] = {{907, 8, 1.0f, 7}, {495, 8, 1.0f, 2}, {869, 4, 1.0f, 6}, {820, 8, 1.0f, 6},
               {770, 8, 1.0f, 2}, {627, 4, 1.0f, 2}, {274, 30, 1.5f, 1}};
  for (const auto& c : cases) {
    owner_->m_pos = Vector3(10.0f, -4.0f, 20.0f);
    CVelEffect* e = Launch(c.id);
    e->m_offset = Vector3(1.0f, 2.0f, 3.0f);
    e->OnProcess();
    // Raised by 12 at frame 0; the routine does not follow the owner afterwards.
    EXPECT_FLOAT_EQ(e->m_pos.y, -16.0f) << c.id;
    EXPECT_FLOAT_EQ(e->m_pos.x, 10.0f) << c.id;
    owner_->m_pos = Vector3(90.0f, 0.0f, 90.0f);
    for (int i = 0; i < 35; ++i) e->OnProcess();
    // The entry's sounds at the owner on later frames move the effect there (274 has none after frame 0).
    const bool sounded = c.id != 274;
    EXPECT_FLOAT_EQ(e->m_pos.y, sounded ? 0.0f : -16.0f) << c.id;
    EXPECT_FLOAT_EQ(e->m_pos.x, sounded ? 90.0f : 10.0f) << c.id;
    const auto ps = OfKind(e, 43);
    ASSERT_EQ(ps.size(), c.icons) << c.id;
    for (const CEffectPrim* p : ps) {
      EXPECT_FLOAT_EQ(p->m_size, 1.0f);  // the draw size is left as constructed
      for (const PrimSlot& s : p->m_slots) {
        EXPECT_FLOAT_EQ(s.heights[0], c.lift) << c.id;
        EXPECT_EQ(s.pointFlags[0], c.mode) << c.id;
        EXPECT_LE(s.age, -18);
        EXPECT_GE(s.age, -47);
        EXPECT_FLOAT_EQ(s.corners[0].z, 3.0f);
        EXPECT_FLOAT_EQ(s.radius, 12.0f);
      }
    }
  }
  // 907: a shield (value 5), then a sword (value 9), four times over.
  const auto icons = OfKind(Run(907, 1), 43);
  ASSERT_EQ(icons.size(), 8u);
  EXPECT_EQ(icons[2]->m_textures[0], Tex("effect\\shield.bmp"));
  EXPECT_FLOAT_EQ(icons[2]->m_slots[0].heights[1], 5.0f);
  EXPECT_EQ(icons[3]->m_textures[0], Tex("effect\\sword.bmp"));
  EXPECT_FLOAT_EQ(icons[3]->m_slots[0].heights[1], 9.0f);
  // 820: the box turns slower than the rings; 274: the coins all at 3.5.
  const auto gifts = OfKind(Run(820, 1), 43);
  ASSERT_EQ(gifts.size(), 8u);
  EXPECT_EQ(gifts[6]->m_textures[0], Tex(VEL_THROWN_TEST_ITEM "\xBB\xF3\xC0\xDA.bmp"));  // "상자.bmp"
  EXPECT_FLOAT_EQ(gifts[6]->m_slots[2].heights[1], 4.0f);
  EXPECT_FLOAT_EQ(gifts[7]->m_slots[2].heights[1], 5.0f);
  EXPECT_FLOAT_EQ(OfKind(Run(274, 1), 43)[29]->m_slots[3].heights[1], 3.5f);
  EXPECT_EQ(waves_.Count("effect\\rog_steal coin.wav"), 2);
}

TEST_F(VelThrownIconTest, BoomerangStartsBehindTheOwner) {
  CVelEffect* e = Run(520, 20);
  EXPECT_EQ(waves_.Count("effect\\cru_shield boomerang.wav"), 1);
  const auto ps = OfKind(e, 116);
  ASSERT_EQ(ps.size(), 5u);  // frames 0, 3, 6, 9 and 12
  for (const CEffectPrim* p : ps) {
    const PrimSlot& s = p->m_slots[0];
    const int d = s.startAngle;
    EXPECT_GE(d, 0);
    EXPECT_LT(d, 360);
    const float back = std::hypot(s.corners[0].x - 10.0f, s.corners[0].z - 20.0f);
    EXPECT_NEAR(back, 37.5f, 1e-3f);
    // The heading points from the start back through the owner.
    EXPECT_NEAR(s.corners[0].x + 37.5f * std::cos(d * 3.14159265f / 180.0f), 10.0f, 0.05f);
    EXPECT_NEAR(s.corners[0].z + 37.5f * std::sin(d * 3.14159265f / 180.0f), 20.0f, 0.05f);
    EXPECT_FLOAT_EQ(s.corners[0].y, -8.0f);
    EXPECT_EQ(s.alpha, 25);
    EXPECT_FLOAT_EQ(s.heights[1], 2.5f);
  }
}

TEST_F(VelThrownIconTest, ThrownAtTheTargetPoint) {
  const struct {
    int id, kind, frame;
    float step, radius;
    int arc, mode2, flight;
  } cases[] = {
      // 50 units away and 20 higher.
      {249, 42, 0, 2.0f, 7.0f, 0, 0, 0},  {298, 53, 0, 2.0f, 3.0f, 0, 8, 26},
      {308, 53, 0, 2.0f, 2.0f, 0, 0, 26}, {600, 53, 0, 3.0f, 4.0f, 330, 15, 17},
      {914, 53, 0, 2.0f, 3.0f, 0, 9, 26},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Aimed(c.id, Vector3(30.0f, -20.0f, 40.0f));
    e->OnProcess();
    const auto ps = OfKind(e, c.kind);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    EXPECT_FLOAT_EQ(p->m_offset.x, 40.0f) << c.id;
    const PrimSlot& s = p->m_slots[0];
    EXPECT_FLOAT_EQ(s.heightMax, 50.0f) << c.id;
    EXPECT_FLOAT_EQ(s.heights[1], c.step) << c.id;
    EXPECT_FLOAT_EQ(s.heights[2], c.step / 50.0f * -20.0f) << c.id;
    EXPECT_FLOAT_EQ(s.radius, c.radius) << c.id;
    EXPECT_EQ(s.arc, c.arc) << c.id;
    EXPECT_EQ(s.pointFlags[2], c.mode2) << c.id;
    EXPECT_EQ(s.pointFlags[1], c.flight) << c.id;
    EXPECT_EQ(p->m_slots[1].active, 1);
  }
  // The throw plays the boomerang sound; 914's level goes into its fourth mode byte.
  EXPECT_EQ(waves_.Count("effect\\cru_shield boomerang.wav"), 1);
  CVelEffect* spores = Aimed(914, Vector3(10.0f, 0.0f, 0.0f));
  spores->OnMessage(nullptr, 44, 7, 0, 0);
  spores->OnProcess();
  EXPECT_EQ(OfKind(spores, 53)[0]->m_slots[0].pointFlags[3], 7);
}

TEST_F(VelThrownIconTest, BottlesOfOneThrowLeaveInTurn) {
  CVelEffect* e = Aimed(539, Vector3(25.0f, 0.0f, 0.0f));
  std::vector<int> frames;
  for (int i = 0; i < 15; ++i) {
    const std::size_t before = OfKind(e, 53).size();
    const int frame = e->m_frame;
    e->OnProcess();
    if (OfKind(e, 53).size() > before) frames.push_back(frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{5, 10}));
  const auto ps = OfKind(e, 53);
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_EQ(ps[0]->m_textures[0], Tex(VEL_THROWN_TEST_ITEM "\xC8\xAD\xBF\xB0\xBA\xB4.bmp"));  // "화염병.bmp"
  for (const CEffectPrim* p : ps) {
    EXPECT_EQ(p->m_slots[0].pointFlags[2], 9);
    EXPECT_EQ(p->m_slots[0].pointFlags[3], 4);
    EXPECT_FLOAT_EQ(p->m_slots[0].heights[1], 1.0f);  // 25 units in 25 frames
    EXPECT_EQ(p->m_slots[0].pointFlags[1], 26);
  }
}

TEST_F(VelThrownIconTest, TargetStraightOverheadGivesNoClimb) {
  for (const int id : {249, 298, 600, 412, 265}) {
    CVelEffect* e = Aimed(id, Vector3(0.0f, -40.0f, 0.0f));
    e->OnProcess();
    ASSERT_FALSE(e->m_primitives.empty()) << id;
    const PrimSlot& s = e->m_primitives.front()->m_slots[0];
    EXPECT_FLOAT_EQ(s.heightMax, 0.0f) << id;
    EXPECT_TRUE(std::isfinite(s.heights[1])) << id;
    EXPECT_FLOAT_EQ(s.heights[2], 0.0f) << id;
  }
}

TEST_F(VelThrownIconTest, IvyByLevel) {
  const struct {
    int id, kind, level;
    float radius;
    int sounds;
  } cases[] = {{412, 97, 10, 6.0f, 0}, {265, 42, 0, 2.0f, 1}, {412, 97, 60, 22.0f, 0}};
  const std::string sound = "effect\\mon_\xC5\xBA\xC1\xF6\xBD\xC5\xC5\xEB.wav";  // "effect\mon_탄지신통.wav"
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Aimed(c.id, Vector3(0.0f, 0.0f, 100.0f));
    e->OnMessage(nullptr, 44, c.level, 0, 0);
    e->OnProcess();
    e->OnProcess();
    const auto ps = OfKind(e, c.kind);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    EXPECT_EQ(ps[0]->m_textures[0], Tex("effect\\blue_ivy.bmp"));
    const PrimSlot& s = ps[0]->m_slots[0];
    EXPECT_FLOAT_EQ(s.radius, c.radius) << c.id << " level " << c.level;
    EXPECT_EQ(s.age, -15);
    EXPECT_EQ(s.alpha, 5);
    EXPECT_FLOAT_EQ(s.heightMax, 100.0f);
    EXPECT_EQ(s.pointFlags[2], 1);
    EXPECT_EQ(waves_.Count(sound), c.sounds) << c.id;
  }
}

TEST_F(VelThrownIconTest, ItemsFallRoundThePlayerOntoTheGround) {
  C3dAttr attr;
  attr.SetSize(200, 200);
  for (AttrCell& cell : attr.cells)
    for (float& h : cell.height) h = -30.0f;
  world_.attr = &attr;
  // The world lets go of the grid before the grid goes, whatever the test finds.
  struct AttrRelease {
    CWorld& world;
    ~AttrRelease() { world.attr = nullptr; }
  } release{world_};
  AddPlayerAt(5, Vector3(100.0f, 0.0f, 50.0f));
  const struct {
    int id;
    std::vector<const char*> textures;
  } cases[] = {
      {573, {VEL_THROWN_TEST_ITEM "\xC7\xCF\xBE\xE1\xC7\xE3\xBA\xEA.bmp"}},  // "하얀허브.bmp"
      {574,
       {VEL_THROWN_TEST_ITEM
        "\xC8\xAD\xC0\xCC\xC6\xAE\xBD\xBD\xB8\xB2\xC6\xF7\xBC\xC7.bmp"}},  // "화이트슬림포션.bmp"
      {575,
       {VEL_THROWN_TEST_ITEM "\xC8\xAD\xBF\xB0\xBA\xB4.bmp",
        VEL_THROWN_TEST_ITEM "\xBF\xB0\xBB\xEA\xBA\xB4.bmp",
        VEL_THROWN_TEST_ITEM "\xBE\xCB\xC4\xDA\xBF\xC3.bmp"}},  // "화염병.bmp", "염산병.bmp", "알코올.bmp"
  };
  for (const auto& c : cases) {
    CVelEffect* e = Run(c.id, 3);
    const auto ps = OfKind(e, 123);
    ASSERT_EQ(ps.size(), 80u) << c.id;
    for (const CEffectPrim* p : ps) {
      ASSERT_EQ(p->m_textures.size(), 1u);
      bool known = false;
      for (const char* t : c.textures) known = known || p->m_textures[0] == Tex(t);
      EXPECT_TRUE(known) << c.id;
      for (const PrimSlot& s : p->m_slots) {
        EXPECT_GE(s.corners[0].x, 20.0f);
        EXPECT_LE(s.corners[0].x, 179.0f);
        EXPECT_GE(s.corners[0].z, -30.0f);
        EXPECT_LE(s.corners[0].z, 129.0f);
        EXPECT_LE(s.corners[0].y, -35.0f);
        EXPECT_GE(s.corners[0].y, -100.0f);
        EXPECT_EQ(s.startAngle, 250);
        EXPECT_EQ(s.pointFlags[2], 7);
        EXPECT_FLOAT_EQ(s.heights[7], 3.0f);
      }
    }
  }
  // Another style falls without a picture.
  VelThrownProbe probe;
  probe.Init(owner_.get(), 573, 0.0f, 0.0f, 0.0f);
  probe.ProcFallingItems(9);
  const auto bare = OfKind(&probe, 123);
  ASSERT_EQ(bare.size(), 1u);
  EXPECT_TRUE(bare[0]->m_textures.empty());
}

#undef VEL_THROWN_TEST_ITEM

}  // namespace

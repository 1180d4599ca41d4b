// The spray, beam and particle effects: what each id spawns on which frames, the heading to the target
// point, random values drawn in their listed order, sphere counts and bolt heights that come from
// outside, rising sparks on even frames only, and the shock field that never ends by itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelSprayBeamTest : public VelFixture {
 protected:
  // Processes the effect until its frame counter reaches `frame`.
  static void RunTo(CVelEffect* e, int frame) {
    while (e->m_frame < frame) e->OnProcess();
  }
  // The first of the effect's message parameters (message 46), as the launcher sends them.
  static void SendHeight(CVelEffect* e, float value) {
    static std::int32_t words[4];
    std::memcpy(&words[0], &value, sizeof value);
    e->OnMessage(nullptr, CVelEffect::kMsgParams, reinterpret_cast<std::intptr_t>(words), 0, 0);
  }
  static int Heading(const CVelEffect* e) {
    std::int16_t h = 0;
    VectorToDegrees(e->m_offset.x - e->m_pos.x, e->m_offset.z - e->m_pos.z, h);
    return h;
  }
};

TEST_F(VelSprayBeamTest, EachIdSpawnsItsKindOnItsFrames) {
  const struct {
    int id, before, after, kind;
    std::size_t count;
  } cases[] = {
      {416, 0, 1, 98, 1},   {303, 40, 41, 55, 2},  {439, 0, 1, 56, 8},  {512, 0, 1, 56, 8},
      {835, 0, 1, 56, 8},   {623, 0, 1, 56, 8},    {300, 0, 1, 54, 2},  {665, 0, 1, 127, 1},
      {456, 0, 1, 16, 1},   {777, 0, 1, 16, 1},    {779, 0, 1, 16, 1},  {703, 0, 1, 129, 1},
      {757, 0, 11, 132, 2}, {1122, 0, 11, 132, 2}, {347, 0, 1, 78, 50}, {433, 0, 1, 102, 2},
      {781, 0, 4, 101, 8},  {888, 11, 15, 101, 8}, {228, 0, 1, 32, 3},  {504, 0, 1, 32, 3},
      {629, 0, 1, 32, 3},   {735, 0, 1, 32, 3},    {738, 0, 1, 32, 3},
  };
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    e->m_offset = Vector3(3.0f, 0.0f, 0.0f);  // the sphere count of the sphere ids
    RunTo(e, c.before);
    EXPECT_TRUE(OfKind(e, c.kind).empty()) << c.id;
    RunTo(e, c.after);
    EXPECT_EQ(OfKind(e, c.kind).size(), c.count) << c.id;
    // Nothing more on the frames after the last spawn (the rising sparks spawn on every even frame).
    if (c.kind != 16) {
      RunTo(e, c.after + 6);
      EXPECT_EQ(OfKind(e, c.kind).size(), c.count) << c.id;
    }
  }
}

TEST_F(VelSprayBeamTest, ShockAndSlashesAimFromWhereTheOwnerStands) {
  CVelEffect* shock = Launch(416);
  // A target along the heading 300 from the owner at (10, 20).
  shock->m_offset = Vector3(10.0f + 50.0f, 0.0f, 20.0f - 86.6025f);
  shock->OnProcess();
  ASSERT_EQ(Heading(shock), 300);
  const CEffectPrim* p = OfKind(shock, 98)[0];
  EXPECT_EQ(p->m_slots[0].tilt, 30);
  EXPECT_FLOAT_EQ(p->m_slots[0].radius, 5.0f);
  EXPECT_FLOAT_EQ(p->m_slots[0].corners[0].x, shock->m_offset.x);
  EXPECT_FLOAT_EQ(p->m_size, 0.0f);
  EXPECT_EQ(p->m_slots[1].active, 0);
  EXPECT_EQ(p->m_textures[0], Tex("effect\\emp shock.tga"));

  // The slashes of 303 at frame 40, after the owner moved: aimed from its new place, 9 higher there.
  CVelEffect* slash = Launch(303);
  slash->m_offset = Vector3(0.0f, 0.0f, 500.0f);
  RunTo(slash, 40);
  owner_->m_pos = Vector3(200.0f, -4.0f, 500.0f);
  slash->OnProcess();
  EXPECT_FLOAT_EQ(slash->m_pos.y, -13.0f);  // 9 higher for the primitives' first frame
  const auto slashes = OfKind(slash, 55);
  ASSERT_EQ(slashes.size(), 2u);
  for (int side = 0; side < 2; ++side) {
    const CEffectPrim* s = slashes[side];
    EXPECT_EQ(s->m_blend, 513);
    for (int i = 0; i < 4; ++i) {
      const float spread = 15.0f + 2.5f * static_cast<float>(i);
      EXPECT_FLOAT_EQ(s->m_slots[i].heights[0], side == 0 ? -spread : spread);
      EXPECT_EQ(s->m_slots[i].tilt, 180);  // from (200, 500) toward (0, 500)
      EXPECT_FLOAT_EQ(s->m_slots[i].radius, 100.0f);
    }
  }
  slash->OnProcess();
  EXPECT_FLOAT_EQ(slash->m_pos.y, -4.0f);  // the lift was for the spawn frame only

  CVelEffect* cross = Launch(300);
  cross->OnProcess();
  EXPECT_FLOAT_EQ(cross->m_pos.y,
                  owner_->m_pos.y - 9.0f);  // each call lifts from the owner's place, not twice
  const auto waves = OfKind(cross, 54);
  ASSERT_EQ(waves.size(), 2u);
  const std::int16_t tilts[2][4] = {{30, 120, 210, 300}, {60, 150, 240, 330}};
  for (int w = 0; w < 2; ++w) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(waves[w]->m_slots[i].tilt, tilts[w][i]);
  }
}

TEST_F(VelSprayBeamTest, LineBurstDrawsItsRandomValuesInOrder) {
  CVelEffect* e = Launch(439);
  e->m_offset = Vector3(10.0f, 0.0f, 120.0f);
  std::srand(1234);
  e->OnProcess();
  const auto bursts = OfKind(e, 56);
  ASSERT_EQ(bursts.size(), 8u);
  std::srand(1234);
  for (int b = 0; b < 2; ++b) {
    const CEffectPrim* p = bursts[b];
    EXPECT_EQ(p->m_blend, 513);
    EXPECT_EQ(p->m_textures[0], Tex("effect\\line3.tga"));
    for (int i = 0; i < 4; ++i) {
      const PrimSlot& s = p->m_slots[i];
      const int side = std::rand() % 11;
      EXPECT_FLOAT_EQ(s.heights[0], b == 0 ? -15.0f - static_cast<float>(side) : 15.0f + side);
      EXPECT_FLOAT_EQ(s.heights[1], static_cast<float>(std::rand() % 200));
      EXPECT_FLOAT_EQ(s.heightMax, 0.3f + 0.1f * static_cast<float>(std::rand() % 4));
      EXPECT_FLOAT_EQ(s.heights[2], 20.0f + static_cast<float>(std::rand() % 31));
      EXPECT_EQ(s.pointFlags[0], std::rand() % 3);
      EXPECT_FLOAT_EQ(s.heights[3], 1.5f + 0.1f * static_cast<float>(std::rand() % 21));
      EXPECT_EQ(s.tilt, Heading(e));
    }
  }

  // The yellow bursts (styles 10 and 11) and the piercing ones (20 and 21) take their own ranges.
  const struct {
    int id;
    const char* texture;
    int modeLow;
    float lengthLow, lengthHigh, reachLow;
  } styles[] = {{512, "effect\\line3y.tga", 10, 0.5f, 1.0f, 40.0f},
                {623, "effect\\line3y.tga", 20, 0.4f, 0.7f, 30.0f}};
  for (const auto& c : styles) {
    CVelEffect* s = Launch(c.id);
    s->OnProcess();
    for (const CEffectPrim* p : OfKind(s, 56)) {
      EXPECT_EQ(p->m_textures[0], Tex(c.texture)) << c.id;
      for (const PrimSlot& l : p->m_slots) {
        EXPECT_GE(l.pointFlags[0], c.modeLow) << c.id;
        EXPECT_LE(l.pointFlags[0], c.modeLow + 2) << c.id;
        EXPECT_GE(l.heightMax, c.lengthLow - 1e-5f) << c.id;
        EXPECT_LE(l.heightMax, c.lengthHigh + 1e-5f) << c.id;
        EXPECT_GE(l.heights[2], c.reachLow) << c.id;
        EXPECT_LE(l.heights[2], c.reachLow + 30.0f) << c.id;
      }
    }
  }
}

TEST_F(VelSprayBeamTest, StormBoltHeightFromTheMessageParameter) {
  const struct {
    float height, lift;
    int mode;
  } cases[] = {{0.5f, 50.0f, 50},
               {1.0f, 50.0f, 50},
               {80.0f, 80.0f, 80},
               {std::numeric_limits<float>::quiet_NaN(), 50.0f, 50},
               {std::numeric_limits<float>::infinity(), 50.0f, 50},
               {1000.0f, 1000.0f, 255}};  // the mode byte keeps the largest height it holds
  for (const auto& c : cases) {
    CVelEffect* e = Launch(665);
    SendHeight(e, c.height);
    e->OnProcess();
    const auto bolts = OfKind(e, 127);
    ASSERT_EQ(bolts.size(), 1u);
    const PrimSlot& s = bolts[0]->m_slots[0];
    EXPECT_FLOAT_EQ(s.corners[2].y, -c.lift) << c.height;
    EXPECT_EQ(s.pointFlags[4], c.mode) << c.height;
    EXPECT_EQ(s.pointFlags[2], 2);
    EXPECT_FLOAT_EQ(s.heights[1], 1.0f);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(bolts[0]->m_slots[i].active, 1);
  }
}

TEST_F(VelSprayBeamTest, SphereCountsAndStyles) {
  const struct {
    float count;
    std::size_t spheres;
  } counts[] = {{0.0f, 0u}, {-3.0f, 0u}, {0.9f, 0u},
                {3.0f, 3u}, {15.0f, 5u}, {std::numeric_limits<float>::quiet_NaN(), 0u},
                {1e30f, 5u}};
  for (const auto& c : counts) {
    CVelEffect* e = Launch(228);
    e->m_offset = Vector3(c.count, 0.0f, 0.0f);
    e->OnProcess();
    EXPECT_EQ(OfKind(e, 32).size(), c.spheres) << c.count;
  }

  const struct {
    int id;
    float count;
    float step[5];
    float radius[5];
    int mode[5];
  } styles[] = {
      {629, 3.0f, {0.0f, 120.0f, 240.0f}, {1.0f, 1.0f, 1.0f}, {1, 1, 1}},
      {629, 7.0f, {0.0f, 72.0f, 144.0f, 216.0f, 288.0f}, {2.0f, 2.0f, 1.0f, 1.0f, 1.0f}, {1, 1, 1, 1, 1}},
      {228,
       12.0f,
       {0.0f, 72.0f, 144.0f, 216.0f, 288.0f},
       {2.0f, 2.0f, 2.0f, 2.0f, 2.0f},
       {21, 21, 20, 20, 20}},
      {228, 8.0f, {0.0f, 72.0f, 144.0f, 216.0f, 288.0f}, {2.0f, 2.0f, 2.0f, 2.0f, 2.0f}, {20, 20, 20, 0, 0}},
      {504, 2.0f, {0.0f, 72.0f}, {1.3f, 1.3f}, {0, 0}},
  };
  for (const auto& c : styles) {
    CVelEffect* e = Launch(c.id);
    e->m_offset = Vector3(c.count, 0.0f, 0.0f);
    e->OnProcess();
    const auto spheres = OfKind(e, 32);
    for (std::size_t k = 0; k < spheres.size(); ++k) {
      const PrimSlot& s = spheres[k]->m_slots[0];
      EXPECT_FLOAT_EQ(s.heights[6], c.step[k]) << c.id << " " << c.count << " " << k;
      EXPECT_FLOAT_EQ(s.radius, c.radius[k]) << c.id << " " << c.count << " " << k;
      EXPECT_EQ(s.pointFlags[0], c.mode[k]) << c.id << " " << c.count << " " << k;
      EXPECT_FLOAT_EQ(s.heights[7], c.id == 504 ? -14.0f : -15.0f);
      EXPECT_EQ(spheres[k]->m_textures[0], Tex("effect\\thunder_center.bmp"));
    }
  }

  // The element spheres turn their ring by a random amount, kept below 360.
  const char* elements[4] = {"effect\\fire-1.bmp", "effect\\lightning-1.bmp", "effect\\water-1.bmp",
                             "effect\\stone-1.bmp"};
  for (int i = 0; i < 4; ++i) {
    CVelEffect* e = Launch(735 + i);
    e->m_offset = Vector3(5.0f, 0.0f, 0.0f);
    e->OnProcess();
    const auto spheres = OfKind(e, 32);
    ASSERT_EQ(spheres.size(), 5u);
    for (const CEffectPrim* p : spheres) {
      EXPECT_EQ(p->m_textures[0], Tex(elements[i]));
      EXPECT_EQ(p->m_slots[0].pointFlags[0], 10 + i);
      EXPECT_FLOAT_EQ(p->m_slots[0].radius, 6.0f);
      EXPECT_GE(p->m_slots[0].heights[6], 0.0f);
      EXPECT_LT(p->m_slots[0].heights[6], 360.0f);
    }
  }
}

TEST_F(VelSprayBeamTest, RisingSparksOnEvenFramesWithTheirOwnLife) {
  CVelEffect* e = Launch(456);
  const std::size_t expected[6] = {1, 1, 2, 2, 3, 3};
  for (std::size_t f = 0; f < 6; ++f) {
    e->OnProcess();
    EXPECT_EQ(OfKind(e, 16).size(), expected[f]) << f;
  }
  EXPECT_EQ(waves_.Count("effect\\EF_IncAgility.wav"), 1);
  for (const CEffectPrim* p : OfKind(e, 16)) {
    EXPECT_EQ(p->m_duration, 50);
    EXPECT_EQ(p->m_blend, 1);
    EXPECT_EQ(p->m_fadeOutFrame, 30);
    EXPECT_FLOAT_EQ(p->m_alpha, 0.0f);
    EXPECT_FLOAT_EQ(p->m_alphaMax, 60.0f);
    EXPECT_FLOAT_EQ(p->m_alphaSpeed, 3.0f);
    // A point 2 to 8 units out on the ground; the spark itself stands upright.
    const float d = std::hypot(p->m_anchorOffset.x, p->m_anchorOffset.z);
    EXPECT_GE(d, 2.0f - 1e-3f);
    EXPECT_LE(d, 8.0f + 1e-3f);
    EXPECT_NEAR(p->m_anchorOffset.y, 0.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(p->m_partMatrix.TransformPoint(Vector3(0.0f, 0.0f, 1.0f)).y), 1.0f, 1e-4f);
    EXPECT_GE(p->m_speed, 0.2f - 1e-5f);
    EXPECT_LE(p->m_speed, 0.69f + 1e-5f);
    EXPECT_GE(p->m_width, 2.0f - 1e-5f);
    EXPECT_LE(p->m_width, 11.9f + 1e-5f);
    EXPECT_EQ(p->m_textures[0], Tex("effect\\ac_center2.tga"));
  }
  // The owner's screen point is refreshed on every call.
  const Vector3 before = e->m_screenPos;
  owner_->m_pos = Vector3(-40.0f, 0.0f, 20.0f);
  e->OnProcess();
  EXPECT_NE(e->m_screenPos.x, before.x);

  CVelEffect* change = Launch(779);
  change->OnProcess();
  change->OnProcess();
  EXPECT_EQ(waves_.Count("effect\\\xBC\xD2\xBF\xEF \xC3\xBC\xC0\xCE\xC1\xF6.wav"), 1);
  const CEffectPrim* strong = OfKind(change, 16)[0];
  EXPECT_GE(strong->m_speed, 0.4f - 1e-5f);
  EXPECT_GE(strong->m_width, 4.0f - 1e-5f);
}

TEST_F(VelSprayBeamTest, UpwardStreaksStayWhereTheOwnerStood) {
  CVelEffect* e = Launch(703);
  e->OnProcess();
  const auto streaks = OfKind(e, 129);
  ASSERT_EQ(streaks.size(), 1u);
  EXPECT_EQ(OfKind(e, 29).size(), 1u);  // the wisps of the same id
  const Vector3 start = owner_->m_pos;
  for (int i = 0; i < 3; ++i) {
    const PrimSlot& s = streaks[0]->m_slots[i];
    EXPECT_EQ(s.alpha, 30);
    EXPECT_FLOAT_EQ(s.heightMax, 3.0f + 0.5f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(s.heights[0], s.heightMax);
    EXPECT_EQ(s.startAngle, 25 * i);
    EXPECT_FLOAT_EQ(s.corners[1].x, start.x);
    EXPECT_FLOAT_EQ(s.corners[1].z, start.z);
    EXPECT_FLOAT_EQ(s.corners[3].y, start.y - 40.0f);
  }
  EXPECT_EQ(streaks[0]->m_slots[3].active, 0);
  EXPECT_FLOAT_EQ(e->m_offset.y, start.y - 40.0f);
  // Later frames add no streaks and leave the start point where the owner stood.
  owner_->m_pos = Vector3(90.0f, 0.0f, 90.0f);
  e->OnProcess();
  EXPECT_EQ(OfKind(e, 129).size(), 1u);
  EXPECT_FLOAT_EQ(streaks[0]->m_slots[0].corners[1].x, start.x);
}

TEST_F(VelSprayBeamTest, ShockFieldStartsOverAndEndsOnlyWithItsOwner) {
  for (int id : {757, 1122}) {
    CVelEffect* e = Launch(id);
    EXPECT_EQ(e->m_duration, 99999999);
    e->OnProcess();
    const CEffectPrim* p = OfKind(e, 132)[0];
    EXPECT_EQ(p->m_blend, 5);
    EXPECT_FLOAT_EQ(p->m_size, 1.0f);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p->m_slots[i].age, -20 * i);
      EXPECT_FLOAT_EQ(p->m_slots[i].heights[3], static_cast<float>(i));
      EXPECT_EQ(p->m_slots[i].alpha, 200);
    }
    e->m_frame = 99999998;
    e->OnProcess();
    EXPECT_EQ(e->m_frame, 1) << id;
    EXPECT_EQ(e->m_duration, 99999999);
    EXPECT_EQ(OfKind(e, 132).size(), 2u) << id;
  }
  CVelEffect* e = Launch(757);
  Update(3);
  EXPECT_TRUE(InWorld(e));
  owner_.reset();  // the owner goes: it tells its effects
  Update();
  EXPECT_FALSE(InWorld(e));
}

TEST_F(VelSprayBeamTest, WeddingSparklesOnceAtTheStart) {
  CVelEffect* e = Launch(347);
  RunTo(e, 3);
  const auto sparkles = OfKind(e, 78);
  ASSERT_EQ(sparkles.size(), 50u);
  EXPECT_EQ(waves_.Count("effect\\wedding.wav"), 50);  // once for each of the case's fifty calls
  for (const CEffectPrim* p : sparkles) {
    for (int i = 0; i < 4; ++i) {
      const PrimSlot& s = p->m_slots[i];
      EXPECT_EQ(s.tilt, 45 * i);
      EXPECT_GE(s.corners[0].x, -50.0f);
      EXPECT_LE(s.corners[0].x, 50.0f);
      EXPECT_GE(s.corners[0].y, -159.0f);
      EXPECT_LE(s.corners[0].y, -110.0f);
      EXPECT_GE(s.radius, 0.25f - 1e-5f);
      EXPECT_LE(s.radius, 0.5f + 1e-5f);
    }
  }
}

TEST_F(VelSprayBeamTest, ElectricArcsAndSpokes) {
  CVelEffect* arcs = Launch(433);
  arcs->m_offset = Vector3(10.0f, 0.0f, -80.0f);
  arcs->OnProcess();
  for (const CEffectPrim* p : OfKind(arcs, 102)) {
    EXPECT_EQ(p->m_textures[0], Tex("effect\\elec1.tga"));
    for (int i = 0; i < 4; ++i) {
      const PrimSlot& s = p->m_slots[i];
      EXPECT_EQ(s.tilt, Heading(arcs));
      EXPECT_FLOAT_EQ(s.heights[0], i % 2 == 0 ? 0.0f : 180.0f);
      EXPECT_FLOAT_EQ(s.corners[0].z, arcs->m_pos.z);
      EXPECT_FLOAT_EQ(s.corners[1].y, 20.0f);
      EXPECT_GE(s.corners[1].x, 0.2f - 1e-5f);
      EXPECT_LE(s.corners[1].x, 0.25f + 1e-5f);
    }
  }

  const struct {
    int id, first;
    float lift;
    int arc;
  } spokes[] = {{781, 0, 5.0f, 3}, {888, 11, 0.0f, 0}};
  for (const auto& c : spokes) {
    CVelEffect* e = Launch(c.id);
    RunTo(e, c.first + 4);
    const auto lines = OfKind(e, 101);
    ASSERT_EQ(lines.size(), 8u) << c.id;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      for (int i = 0; i < 4; ++i) {
        const PrimSlot& s = lines[n]->m_slots[i];
        EXPECT_EQ(s.tilt, 45 * i + (n % 2 == 0 ? 0 : 180)) << c.id;
        EXPECT_FLOAT_EQ(s.corners[0].y, e->m_pos.y - c.lift) << c.id;
        EXPECT_EQ(s.arc, c.arc) << c.id;
        EXPECT_LE(s.corners[1].x, 0.1f + 1e-5f) << c.id;
      }
    }
  }
}

}  // namespace

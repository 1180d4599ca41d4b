// The note, streak, line and picture effects: spawn frames, headings toward the target kept within
// 0..359, streak textures and unset fields by style, the electric sweep's tilt and the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

class VelNoteTest : public VelFixture {};

TEST_F(VelNoteTest, NotesSpawnOnFramesZeroTenTwentyTowardTheTarget) {
  const struct {
    int id, kind, duration;
    std::size_t perFrame, total;
  } cases[] = {{969, 170, 100, 4, 12}, {969, 170, 15, 4, 8}, {854, 155, 100, 2, 6}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->SetDuration(c.duration);
    e->m_offset = Vector3(10.0f, 0.0f, 120.0f);  // along +z from the owner at (10, 20)
    e->OnProcess();
    EXPECT_EQ(OfKind(e, c.kind).size(), c.perFrame) << c.id;
    while (e->m_frame < e->m_duration && e->m_frame < 40) e->OnProcess();
    EXPECT_EQ(OfKind(e, c.kind).size(), c.total) << c.id;
    std::int16_t h = 0;
    VectorToDegrees(0.0f, 100.0f, h);
    for (const CEffectPrim* p : OfKind(e, c.kind)) {
      const PrimSlot& s = p->m_slots[0];
      EXPECT_EQ(s.tilt, h);
      EXPECT_FLOAT_EQ(s.heights[0], static_cast<float>(h));
      for (int k = 0; k < 10; ++k) {
        EXPECT_GE(s.heights[k], 0.0f);
        EXPECT_LT(s.heights[k], 360.0f);
      }
      EXPECT_FLOAT_EQ(s.heights[3], 180.0f);
      EXPECT_FLOAT_EQ(s.corners[2].y, -5.0f);
    }
  }
  // The single notes of 854 turn at most 45 degrees off the target; its beam aims at it too.
  CVelEffect* single = Launch(854);
  single->m_offset = Vector3(10.0f, 0.0f, 120.0f);
  single->OnProcess();
  for (const CEffectPrim* p : OfKind(single, 155)) {
    EXPECT_EQ(p->m_slots[1].active, 0);
    const float d = std::abs(p->m_slots[0].heights[1] - p->m_slots[0].heights[0]);
    EXPECT_TRUE(d <= 45.0f || d >= 315.0f) << d;
  }
  ASSERT_EQ(OfKind(single, 154).size(), 1u);
  EXPECT_EQ(OfKind(single, 154)[0]->m_slots[0].tilt, OfKind(single, 155)[0]->m_slots[0].tilt);
}

TEST_F(VelNoteTest, StreaksByStyle) {
  CVelEffect* v = Launch(893);
  v->OnProcess();
  const auto vs = OfKind(v, 56);
  ASSERT_EQ(vs.size(), 8u);
  EXPECT_EQ(vs[0]->m_textures[0], Tex("effect\\line3.tga"));
  EXPECT_LE(vs[0]->m_slots[0].heights[0], -15.0f);
  EXPECT_GE(vs[1]->m_slots[0].heights[0], 15.0f);
  EXPECT_GE(vs[0]->m_slots[2].pointFlags[0], 30);
  EXPECT_GE(vs[0]->m_slots[2].heights[2], 20.0f);

  CVelEffect* t = Launch(836);
  t->OnProcess();
  const auto ts = OfKind(t, 56);
  ASSERT_EQ(ts.size(), 8u);
  EXPECT_EQ(ts[0]->m_blend, 513);
  EXPECT_EQ(ts[0]->m_textures[0], Tex("effect\\throw.bmp"));
  EXPECT_GE(ts[3]->m_slots[0].heights[2], 40.0f);
  EXPECT_GE(ts[3]->m_slots[0].pointFlags[0], 10);
  EXPECT_LE(ts[3]->m_slots[0].pointFlags[0], 12);
}

TEST_F(VelNoteTest, ElectricSweepTiltsFromTheOwnersFacing) {
  const struct {
    float facing;
    int tilt;
  } cases[] = {{45.0f, 315}, {90.0f, 0}, {270.5f, 180}};
  for (const auto& c : cases) {
    owner_->m_angle = c.facing;
    CVelEffect* e = Launch(794);
    e->OnProcess();
    const auto ps = OfKind(e, 135);
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_EQ(ps[0]->m_slots[0].tilt, c.tilt) << c.facing;
    EXPECT_EQ(ps[0]->m_slots[0].alpha, 250);
    EXPECT_EQ(ps[0]->m_slots[3].alpha, 50);
    EXPECT_EQ(ps[1]->m_slots[2].param, 1);
    EXPECT_FLOAT_EQ(ps[0]->m_slots[1].corners[0].y, e->m_pos.y - 10.0f);
  }
}

TEST_F(VelNoteTest, PicturesAndTree) {
  CVelEffect* counter = Launch(767);
  counter->OnProcess();
  const auto cs = OfKind(counter, 147);
  ASSERT_EQ(cs.size(), 1u);
  EXPECT_EQ(cs[0]->m_textures[0], Tex("effect\\\xC8\xB8\xC0\xFC\xC4\xAB\xBF\xEE\xC5\xCD"
                                      "10.tga"));
  EXPECT_FLOAT_EQ(cs[0]->m_slots[0].radius, 13.0f);
  EXPECT_EQ(cs[0]->m_slots[0].pointFlags[4], 5);
  CVelEffect* spell = Launch(862);
  spell->OnProcess();
  EXPECT_EQ(OfKind(spell, 147)[0]->m_slots[0].pointFlags[4], 7);

  CVelEffect* tree = Launch(883);
  tree->OnProcess();
  const CEffectPrim* t = OfKind(tree, 160)[0];
  EXPECT_EQ(t->m_slots[0].pointFlags[2], 19);
  EXPECT_EQ(t->m_slots[0].pointFlags[4], 30);
  EXPECT_FLOAT_EQ(t->m_slots[0].corners[2].y, tree->m_pos.y);
  EXPECT_FLOAT_EQ(t->m_slots[0].radius, 36.0f);

  // 1569: the rising note and the spreading rings together.
  CVelEffect* rev = Launch(1569);
  rev->OnProcess();
  EXPECT_EQ(OfKind(rev, 156).size(), 1u);
  EXPECT_EQ(OfKind(rev, 63).size(), 1u);
  EXPECT_EQ(OfKind(rev, 156)[0]->m_slots[0].pointFlags[1], 2);
}

}  // namespace

// The petal, angel and valentine sprites: which sprite each style loads and with which action, the
// petals' frames, spread and endless rewind, the angel's repeated wings and closing ring quads, and the
// valentine hearts' sound and timing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "render/TextureMgr.h"

namespace {

#define ANGEL_FOLDER "\xC0\xCC\xC6\xD1\xC6\xAE\\"  // "이팩트\"

class VelAngelSpriteTest : public VelFixture {
 protected:
  // Mounts a small sprite pair (12 actions) under each name ("folder\name" without the extension).
  void MountSprites(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
      AddFile(n + ".spr", MakeSpr({{4, 4}}));
      AddFile(n + ".act", MakeLayers({Layer(0)}, 12));
    }
    MountFiles();
  }
  // The names the sprite pair was loaded by (the cache keeps them under "sprite\").
  static std::string Loaded(const char* name) {
    const std::string n = name ? name : "";
    return n.rfind("sprite\\", 0) == 0 ? n.substr(7) : n;
  }
  static std::string Spr(const CEffectPrim* p) { return Loaded(p->GetSprName()); }
  static std::string Act(const CEffectPrim* p) { return Loaded(p->GetActName()); }
};

TEST_F(VelAngelSpriteTest, SakuraPetalsFallOnEvenFramesBelow300) {
  MountSprites({ANGEL_FOLDER "sakura01"});
  CVelEffect* e = Launch(163);
  ASSERT_EQ(e->GetDuration(), 99999999);
  std::vector<int> spawnFrames;
  for (int i = 0; i < 305; ++i) {
    const std::size_t before = e->m_primitives.size();
    const int frame = e->m_frame;
    e->OnProcess();
    if (e->m_primitives.size() > before) spawnFrames.push_back(frame);
  }
  ASSERT_EQ(spawnFrames.size(), 150u);
  EXPECT_EQ(spawnFrames.front(), 0);
  EXPECT_EQ(spawnFrames.back(), 298) << "none on frames 299 and 300";
  for (const CEffectPrim* p : OfKind(e, 40)) {
    EXPECT_EQ(p->m_blend, 1) << "the primitive's own render flags";
    EXPECT_TRUE(p->m_textures.empty());
    EXPECT_GE(p->m_size, 0.22f);
    EXPECT_LE(p->m_size, 0.27f);
    const PrimSlot& s = p->m_slots[0];
    EXPECT_TRUE(std::abs(s.heightMax - 0.2f) < 1e-6f || std::abs(s.heightMax - 0.3f) < 1e-6f) << s.heightMax;
    EXPECT_FLOAT_EQ(s.corners[2].y, owner_->m_pos.y - 200.0f);
    EXPECT_GE(s.corners[2].x, owner_->m_pos.x - 150.0f);
    EXPECT_LE(s.corners[2].x, owner_->m_pos.x + 149.0f);
    EXPECT_GE(s.corners[2].z, owner_->m_pos.z - 150.0f);
    EXPECT_LE(s.corners[2].z, owner_->m_pos.z + 149.0f);
    EXPECT_FLOAT_EQ(p->m_alpha, 200.0f);
    EXPECT_GE(p->m_curAction, 0);
    EXPECT_LE(p->m_curAction, 2);
    EXPECT_EQ(Spr(p), ANGEL_FOLDER "sakura01.spr");
    EXPECT_EQ(Act(p), ANGEL_FOLDER "sakura01.act");
    for (int i = 1; i < 4; ++i) EXPECT_EQ(p->m_slots[i].active, 0);
  }
}

TEST_F(VelAngelSpriteTest, SakuraRewindsAndFallsAgain) {
  CVelEffect* e = Launch(163);
  e->m_frame = 99999998;
  e->SetDuration(5);
  ASSERT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 1);
  EXPECT_EQ(e->GetDuration(), 99999999);
  EXPECT_EQ(OfKind(e, 40).size(), 1u) << "frame 0 again";
}

TEST_F(VelAngelSpriteTest, AngelStylesLoadTheirSpritesAndTheWingsComeAgain) {
  MountSprites({ANGEL_FOLDER "\xC3\xB5\xBB\xE7", ANGEL_FOLDER "\xC3\xB5\xBB\xE7\xB3\xAF\xB0\xB3",
                ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                             "1",
                ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                             "2"});
  CVelEffect* e = Launch(338);
  for (int i = 0; i < 70; ++i) e->OnProcess();
  const auto ps = OfKind(e, 85);
  ASSERT_EQ(ps.size(), 10u) << "an angel, seven wings and two feathers";
  const struct {
    int style;
    const char* spr;
    std::vector<int> frames;
  } cases[] = {
      {0, ANGEL_FOLDER "\xC3\xB5\xBB\xE7.spr", {0}},                                       // "천사"
      {1, ANGEL_FOLDER "\xC3\xB5\xBB\xE7\xB3\xAF\xB0\xB3.spr", {0, 3, 6, 9, 12, 15, 18}},  // "천사날개"
      {2,
       ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                    "1.spr",
       {0}},  // "깃털1"
      {3,
       ANGEL_FOLDER "\xB1\xEA\xC5\xD0"
                    "2.spr",
       {0}},  // "깃털2"
  };
  for (const auto& c : cases) {
    std::vector<int> frames;
    for (const CEffectPrim* p : ps) {
      const PrimSlot& s = p->m_slots[0];
      if (s.pointFlags[0] != c.style) continue;
      frames.push_back(s.pointFlags[1]);
      EXPECT_EQ(Spr(p), c.spr);
      EXPECT_EQ(p->m_blend, 5);
      EXPECT_FLOAT_EQ(s.corners[0].y, owner_->m_pos.y - 40.0f);
      EXPECT_FLOAT_EQ(p->m_size, 1.0f);
      EXPECT_EQ(p->m_loop, 1);
      EXPECT_EQ(p->m_curAction, 0);
      EXPECT_EQ(p->m_slots[1].active, 0);
    }
    EXPECT_EQ(frames, c.frames) << c.style;
  }
  // The angel closes with two bursts of blue quads, the second turned by 45.
  const auto rings = OfKind(e, 75);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0]->m_textures[0], g_texMgr.GetTexture("effect\\ring_blue.tga", false));
  EXPECT_FLOAT_EQ(rings[0]->m_size, 4.0f);
  EXPECT_EQ(rings[0]->m_slots[3].startAngle, 270);
  EXPECT_EQ(rings[1]->m_slots[3].startAngle, 315);
}

TEST_F(VelAngelSpriteTest, HanbokAngelDrawsInItsOwnColoursLower) {
  CVelEffect* e = Launch(582);
  for (int i = 0; i < 70; ++i) e->OnProcess();
  std::size_t wings = 0, angels = 0;
  for (const CEffectPrim* p : OfKind(e, 85)) {
    const PrimSlot& s = p->m_slots[0];
    EXPECT_FLOAT_EQ(s.corners[0].y, owner_->m_pos.y - 30.0f);
    if (s.pointFlags[0] == 11) {
      ++wings;
      EXPECT_EQ(p->m_blend, 5);
    } else {
      ++angels;
      EXPECT_EQ(s.pointFlags[0], 10);
      EXPECT_EQ(p->m_blend, 0x201);
    }
  }
  EXPECT_EQ(wings, 7u);
  EXPECT_EQ(angels, 1u);
  EXPECT_EQ(OfKind(e, 75).size(), 2u);
}

TEST_F(VelAngelSpriteTest, ValentineSpritesByStyle) {
  MountSprites({ANGEL_FOLDER "vallentine", ANGEL_FOLDER "05vallentine", ANGEL_FOLDER "fast",
                ANGEL_FOLDER "vo2effect"});
  const struct {
    int id;
    const char* spr;
    int action, delay, blend;
  } cases[] = {
      {363, ANGEL_FOLDER "vallentine.spr", 0, 2, 1},    {364, ANGEL_FOLDER "vallentine.spr", 1, 2, 1},
      {509, ANGEL_FOLDER "05vallentine.spr", 0, 2, 1},  {519, ANGEL_FOLDER "fast.spr", 0, 4, 1},
      {545, ANGEL_FOLDER "vo2effect.spr", 0, 4, 0x201},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id);
    for (int i = 0; i < 3; ++i) e->OnProcess();
    const auto ps = OfKind(e, 5);
    ASSERT_EQ(ps.size(), 1u) << c.id;
    const CEffectPrim* p = ps[0];
    EXPECT_EQ(Spr(p), c.spr) << c.id;
    EXPECT_EQ(p->m_curAction, c.action) << c.id;
    EXPECT_EQ(p->m_frameDelay, c.delay) << c.id;
    EXPECT_EQ(p->m_blend, c.blend) << c.id;
    EXPECT_NE(p->m_flags & 0x200, 0) << c.id;
    EXPECT_EQ(p->m_loop, 0) << c.id;
    EXPECT_EQ(p->m_duration, e->m_duration) << c.id;
    EXPECT_EQ(waves_.Count("effect\\vallentine.wav"), 1) << c.id;
  }
}

#undef ANGEL_FOLDER

}  // namespace

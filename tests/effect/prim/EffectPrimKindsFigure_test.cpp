// Sprite figures with glowing outlines (kinds 152, 153, 167 and 168): the standing figure on the ground
// and its first off-screen layer, the apparition's fade and slot outlines, the ghost copies' wander and
// pixel offsets, the haloed particle copies and their colours, trails and ends.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"
#include "render/RenderGlobals.h"
#include "res/3dAttr.h"

namespace {

class FigureKindsTest : public PrimFixture {
 protected:
  FigureKindsTest() { owner_.position = Vector3(); }
  ~FigureKindsTest() override { world_.attr = nullptr; }
  // A sprite of one 8 x 16 image whose one action has `frames` frames holding the layers.
  void GiveFigure(CEffectPrim* p, const std::string& name, const std::vector<fixtures::ActLayerDesc>& layers,
                  int frames = 1) {
    fixtures::ActFileDesc act;
    fixtures::ActFrameDesc frame;
    frame.layers = layers;
    act.actions.push_back(std::vector<fixtures::ActFrameDesc>(static_cast<std::size_t>(frames), frame));
    GiveBody(*p, name, fixtures::WriteAct(act), MakeSpr({{8, 16}}));
  }
  std::vector<QueuedSpriteQuad> Draw(CEffectPrim* p) {
    std::vector<QueuedSpriteQuad> log;
    p->m_quadLog = &log;
    p->Render(camera_);
    p->m_quadLog = nullptr;
    return log;
  }
  // Ticks the world until the primitive is gone (at most `limit` ticks); answers the ticks run.
  int TicksToEnd(CEffectPrim* p, int limit) {
    int ticks = 0;
    while (InWorld(p) && ticks < limit) {
      world_.Process();
      ++ticks;
    }
    return ticks;
  }
  static std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
  }
};

TEST_F(FigureKindsTest, StandingFigureStandsOnTheGroundAndStopsAtItsFirstOffScreenLayer) {
  C3dAttr ground;  // no cells: the ground is at height 0 everywhere
  world_.attr = &ground;
  owner_.position = Vector3(0.0f, -30.0f, 0.0f);
  CEffectPrim* p = Spawn(168);
  fixtures::ActLayerDesc first = Layer(0, -4, -16, 1);  // mirrored: kind 168 never swaps
  first.colour[0] = 20;
  first.colour[3] = 200;
  first.angle = 15;
  fixtures::ActLayerDesc offLeft = Layer(0, -100000, 0);
  GiveFigure(p, "stand", {first, offLeft, Layer(0, -4, -16)});
  p->m_spin = 40.0f;
  p->m_blend = 5;
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_pos.y, -30.0f);  // it follows its owner
  const std::vector<QueuedSpriteQuad> log = Draw(p);
  ASSERT_EQ(log.size(), 1u);  // the third layer is on the screen but comes after the off-screen one
  const SpriteQuad& q = log[0].quad;
  EXPECT_LT(q.left, q.right);
  EXPECT_EQ(q.colour, Argb(200, 20, 255, 255));
  EXPECT_FLOAT_EQ(q.angle, 15.0f);
  EXPECT_EQ(log[0].blendMode, 5);
  // The layer's foot is the ground point, one pixel lower; its width is one pixel more than 8 units.
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  renderer_.ProjectPoint(Vector3(), camera_, sx, sy, rhw);
  EXPECT_NEAR(q.bottom, sy + 1.0f, 1e-3f);
  const float scale = renderer_.ScaleByProjection(rhw);
  EXPECT_NEAR(q.right - q.left, 8.0f * scale + 1.0f, 1e-3f);
  EXPECT_NEAR(q.topDepth, 1.0f / (100.0f - (q.top - sy) * SpriteTiltSlopeFlat) + 0.00001f, 1e-6f);
}

TEST_F(FigureKindsTest, ApparitionFadesInPerActiveSlotAndOutByItsEnd) {
  CEffectPrim* p = Spawn(153);
  p->m_alpha = 0.0f;
  p->m_duration = 100;
  p->m_slots[0].active = 1;
  p->m_slots[2].active = 1;
  p->m_slots[3].active = 2;  // drawn, but does not run
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_alpha, 10.0f);  // two running slots: twice the step
  for (int i = 0; i < 20; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_alpha, 150.0f);
  EXPECT_EQ(p->m_slots[0].age, 21);
  EXPECT_EQ(p->m_slots[3].age, 0);
  for (int i = 0; i < 30; ++i) p->OnProcess();  // ages 22..51: the last tick passes duration - 50
  EXPECT_FLOAT_EQ(p->m_alpha, 140.0f);
}

TEST_F(FigureKindsTest, ApparitionDrawsTheFigureOncePerSlotWithTheSlotsOutline) {
  CEffectPrim* p = Spawn(153);
  GiveFigure(p, "ifrit", {Layer(0, -4, -16)});
  p->m_alpha = 120.0f;
  p->m_spin = 10.0f;
  p->m_slots[0].active = 1;
  p->m_slots[0].pointFlags[0] = 4;  // red
  p->m_slots[1].active = 1;
  p->m_slots[1].pointFlags[0] = 3;  // blue, shade 1
  p->m_slots[1].pointFlags[1] = 1;
  p->CopyStateToParts();
  std::vector<QueuedSpriteQuad> log = Draw(p);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].blendMode, 0x101);
  EXPECT_EQ(log[0].quad.colour, Argb(120, 255, 255, 255));
  EXPECT_FLOAT_EQ(log[0].quad.angle, 10.0f);
  EXPECT_EQ(log[1].blendMode, 5);
  EXPECT_EQ(log[1].quad.colour, Argb(120, 255, 1, 1));
  EXPECT_EQ(log[3].quad.colour, Argb(120, 51, 51, 255));
  // The outline is the figure's rectangle one pixel larger on every side, a little further back.
  EXPECT_NEAR(log[1].quad.left, log[0].quad.left - 1.0f, 1e-4f);
  EXPECT_NEAR(log[1].quad.right, log[0].quad.right + 1.0f, 1e-4f);
  EXPECT_NEAR(log[1].quad.top, log[0].quad.top - 1.0f, 1e-4f);
  EXPECT_NEAR(log[1].quad.bottom, log[0].quad.bottom + 1.0f, 1e-4f);
  EXPECT_EQ(log[2].quad.left, log[0].quad.left);  // every slot draws the same figure
  // A red figure: pure red and additive.
  p->m_slots[1].active = 0;
  p->m_slots[0].pointFlags[2] = 1;
  log = Draw(p);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].quad.colour, Argb(120, 255, 1, 1));
  EXPECT_EQ(log[0].blendMode, 5);
  // No alpha: nothing.
  p->m_alpha = 0.0f;
  EXPECT_TRUE(Draw(p).empty());
}

TEST_F(FigureKindsTest, OutlineColoursByGroupAndShade) {
  struct Case {
    int group, shade;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {2, 0, 0xFFFF01u}, {2, 2, 0xFFFF65u},  {3, 1, 0x3333FFu},  {6, 0, 0xFF01FFu}, {7, 9, 0x65FFFFu},
      {8, 1, 0xC9C9C9u}, {13, 0, 0x4747FFu}, {13, 5, 0x8383FFu}, {0, 0, 0x01FF01u}, {255, 1, 0x33FF33u},
  };
  CEffectPrim* p = Spawn(153);
  GiveFigure(p, "shade", {Layer(0, -4, -16)});
  p->m_alpha = 100.0f;
  p->m_slots[0].active = 1;
  p->CopyStateToParts();
  for (const Case& c : cases) {
    p->m_slots[0].pointFlags[0] = static_cast<std::uint8_t>(c.group);
    p->m_slots[0].pointFlags[1] = static_cast<std::uint8_t>(c.shade);
    const std::vector<QueuedSpriteQuad> log = Draw(p);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].quad.colour, Argb(100, 0, 0, 0) | c.rgb) << c.group << " " << c.shade;
  }
}

TEST_F(FigureKindsTest, GhostCopiesFadeInByTheirStrengthAndWanderWithinACircle) {
  CEffectPrim* faint = Spawn(152);
  CEffectPrim* strong = Spawn(152);
  for (CEffectPrim* p : {faint, strong}) {
    p->m_alpha = 0.0f;
    p->m_slots[0].active = 1;
  }
  strong->m_slots[0].pointFlags[0] = 2;
  for (int i = 0; i < 40; ++i) {
    faint->OnProcess();
    strong->OnProcess();
  }
  EXPECT_FLOAT_EQ(faint->m_alpha, 10.0f);
  EXPECT_FLOAT_EQ(strong->m_alpha, 87.0f);  // 29 steps of 3

  CEffectPrim* p = Spawn(152);
  PrimSlot& s = p->m_slots[0];
  s.active = 1;
  s.radius = 2.0f;
  for (int i = 0; i < 6; ++i) s.heights[i + 6] = 90.0f;  // every angle turns up toward 90
  s.heights[0] = 1.0f;
  s.heights[6] = 0.0f;  // angle 0 turns down past 0: it wraps to 359 and takes a new target
  p->OnProcess();
  EXPECT_FLOAT_EQ(s.heights[0], 359.0f);
  EXPECT_GE(s.heights[6], 0.0f);
  EXPECT_LT(s.heights[6], 360.0f);
  EXPECT_FLOAT_EQ(s.heights[1], 2.0f);
  EXPECT_NEAR(s.corners[2].x, 2.0f * CosDeg(359), 1e-5f);
  EXPECT_NEAR(s.corners[2].y, 2.0f * SinDeg(2), 1e-5f);
  EXPECT_NEAR(s.corners[0].x, -2.0f * CosDeg(2), 1e-5f);
  EXPECT_NEAR(s.corners[3].y, -2.0f * SinDeg(2), 1e-5f);
}

TEST_F(FigureKindsTest, GhostCopiesKeepTheirScreenOffsetsInPixels) {
  CEffectPrim* p = Spawn(152);
  GiveFigure(p, "mavka", {Layer(0, -4, -16)});
  p->m_alpha = 81.0f;
  PrimSlot& s = p->m_slots[0];
  s.active = 2;
  s.corners[2] = Vector3(30.0f, 5.0f, 0.0f);
  s.corners[3] = Vector3(-30.0f, 0.0f, 0.0f);
  for (float distance : {0.0f, 200.0f}) {
    p->m_pos = Vector3(0.0f, 0.0f, distance);
    p->CopyStateToParts();
    const std::vector<QueuedSpriteQuad> log = Draw(p);
    ASSERT_EQ(log.size(), 6u) << distance;
    // first, second (half strength), third; each followed by its two-pixel outline
    EXPECT_NEAR(log[0].quad.left - log[2].quad.left, 30.0f, 1e-3f);
    EXPECT_NEAR(log[0].quad.top - log[2].quad.top, 5.0f, 1e-3f);
    EXPECT_NEAR(log[4].quad.left - log[2].quad.left, -30.0f, 1e-3f);
    EXPECT_EQ(log[0].quad.colour >> 24, 81u);
    EXPECT_EQ(log[2].quad.colour >> 24, 40u);
    EXPECT_EQ(log[0].blendMode, 0x101);
    EXPECT_EQ(log[1].blendMode, 5);
    EXPECT_EQ(log[1].quad.colour, Argb(81, 100, 255, 100));
    EXPECT_NEAR(log[1].quad.left, log[0].quad.left - 2.0f, 1e-3f);
    EXPECT_NEAR(log[1].quad.bottom, log[0].quad.bottom + 2.0f, 1e-3f);
  }
  s.pointFlags[0] = 2;
  EXPECT_EQ(Draw(p)[1].quad.colour, Argb(81, 10, 255, 10));
}

TEST_F(FigureKindsTest, HaloedParticleDrawsFourCopiesAndOnlyActiveSlotsDrift) {
  CEffectPrim* p = Spawn(167);
  GiveFigure(p, "ef03", {Layer(0, -4, -16)});
  for (int k = 0; k < 4; ++k) {
    p->m_slots[k].corners[0] = Vector3(static_cast<float>(2 * k), 0.0f, 0.0f);
    p->m_slots[k].heights[0] = 3.0f;
  }
  p->m_slots[0].active = 1;
  p->m_slots[0].startAngle = 90;  // drifts along +z
  p->m_slots[1].startAngle = 0;   // inactive: stays
  p->m_alpha = 200.0f;
  p->OnProcess();
  p->OnProcess();
  EXPECT_NEAR(p->m_slots[0].corners[0].x, 0.0f, 1e-4f);
  EXPECT_NEAR(p->m_slots[0].corners[0].z, 6.0f, 1e-4f);
  EXPECT_FLOAT_EQ(p->m_slots[1].corners[0].x, 2.0f);
  const std::vector<QueuedSpriteQuad> log = Draw(p);
  ASSERT_EQ(log.size(), 8u);  // a figure and a halo for each of the four slots
  for (const QueuedSpriteQuad& q : log) {
    EXPECT_EQ(q.blendMode, 5);
    EXPECT_EQ(q.quad.colour, Argb(200, 255, 255, 255));  // the part's packed colour
  }
  EXPECT_NEAR(log[1].quad.left, log[0].quad.left - 4.0f, 1e-3f);
  EXPECT_NEAR(log[1].quad.top, log[0].quad.top - 4.0f, 1e-3f);
  EXPECT_LT(log[2].quad.left, log[4].quad.left);  // slot 1 at x 2, slot 2 at x 4
}

TEST_F(FigureKindsTest, HaloedParticleLayerColoursByMode) {
  CEffectPrim* p = Spawn(167);
  fixtures::ActLayerDesc layer = Layer(0, -4, -16);
  layer.colour[0] = 200;
  layer.colour[1] = 100;
  layer.colour[2] = 50;
  layer.colour[3] = 200;
  GiveFigure(p, "ef05", {layer});
  p->m_flags = CEffectPrim::kFlagLayerColour;
  p->m_slots[1].pointFlags[0] = 1;
  p->CopyStateToParts();
  const std::vector<QueuedSpriteQuad> log = Draw(p);
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[0].quad.colour, Argb(170, 200, 100, 50));  // mode 0: the layer's colour at 0.85
  EXPECT_EQ(log[1].quad.colour, Argb(100, 200, 55, 55));   // its halo: the layer's red at half
  EXPECT_EQ(log[2].quad.colour, Argb(170, 55, 55, 255));   // mode 1: blue
  EXPECT_EQ(log[3].quad.colour, Argb(100, 55, 55, 255));
}

TEST_F(FigureKindsTest, TrailsDrawEachCopyAtEveryPosition) {
  CEffectPrim* ghost = Spawn(153);
  CEffectPrim* particle = Spawn(167);
  GiveFigure(ghost, "trail153", {Layer(0, -4, -16)});
  GiveFigure(particle, "trail167", {Layer(0, -4, -16)});
  for (CEffectPrim* p : {ghost, particle}) {
    p->m_partCount = 3;
    p->m_alpha = 150.0f;
    p->CopyStateToParts();
  }
  ghost->m_slots[0].active = 2;
  particle->m_flags = CEffectPrim::kFlagStandOnAnchor;
  particle->m_speed = 1.0f;
  for (int i = 0; i < 3; ++i) {
    ghost->m_pos.x += 5.0f;
    ghost->OnProcess();
    particle->OnProcess();
  }
  const std::vector<QueuedSpriteQuad> g = Draw(ghost);
  ASSERT_EQ(g.size(), 6u);
  EXPECT_LT(g[2].quad.left, g[0].quad.left);  // an older position
  for (const QueuedSpriteQuad& q : g) {
    if (q.blendMode == 0x101) {
      EXPECT_EQ(q.quad.colour >> 24, 150u);  // the current alpha everywhere
    }
  }
  const std::vector<QueuedSpriteQuad> pq = Draw(particle);
  ASSERT_EQ(pq.size(), 24u);  // four slots, three positions, figure and halo
  EXPECT_EQ(pq[0].quad.colour >> 24, 150u);
  EXPECT_EQ(pq[4].quad.colour >> 24, 50u);  // the oldest part: a third of the alpha
}

TEST_F(FigureKindsTest, FiguresEndByTheirDurationTheParticleByItsAnimation) {
  for (int kind : {152, 153, 168}) {
    CEffectPrim* p = Spawn(kind);
    GiveFigure(p, "once" + std::to_string(kind), {Layer(0, -4, -16)}, 2);
    p->m_loop = 0;
    p->m_frameDelay = 1;
    p->m_duration = 5;
    p->m_slots[0].active = 1;
    EXPECT_EQ(TicksToEnd(p, 20), 6) << kind;
  }
  CEffectPrim* particle = Spawn(167);
  GiveFigure(particle, "once167", {Layer(0, -4, -16)}, 2);
  particle->m_loop = 0;
  particle->m_frameDelay = 1;
  EXPECT_EQ(TicksToEnd(particle, 20), 2);
}

TEST_F(FigureKindsTest, WanderAndDriftValuesFromTheSpawnStayInTheTables) {
  CEffectPrim* ghost = Spawn(152);
  GiveFigure(ghost, "wild", {Layer(0, -4, -16)});
  PrimSlot& s = ghost->m_slots[0];
  s.active = 1;
  s.radius = 1.0f;
  s.age = 2147483647;
  s.heights[0] = 1e9f;
  s.heights[1] = std::nanf("");
  s.heights[7] = -1e9f;
  ghost->m_duration = -2147483647;
  ghost->OnProcess();
  EXPECT_EQ(s.age, 2147483647);
  CEffectPrim* particle = Spawn(167);
  particle->m_slots[0].active = 1;
  particle->m_slots[0].startAngle = -32000;
  particle->m_slots[0].heights[0] = 1.0f;
  particle->OnProcess();
  EXPECT_TRUE(std::isfinite(particle->m_slots[0].corners[0].x));
}

}  // namespace

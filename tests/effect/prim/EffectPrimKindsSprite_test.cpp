// Sprite particles (kinds 5, 6, 7, 8 and 21): their motion (ballistic, along the direction after a
// start frame, following or leaving the owner, homing, bouncing, circling, the corkscrew's end), the
// trail of copies and the sprite quads RenderKind5 files.
#include <gtest/gtest.h>

#include <cmath>

#include "PrimFixture.h"
#include "res/3dAttr.h"

namespace {

class SpriteKindsTest : public PrimFixture {
 protected:
  SpriteKindsTest() { owner_.position = Vector3(); }
  ~SpriteKindsTest() override { world_.attr = nullptr; }
  // A sprite of one 8 x 16 image whose action has `frames` frames of one layer.
  void GiveSprite(CEffectPrim* p, int frames, const std::string& name) {
    fixtures::ActFileDesc act;
    fixtures::ActFrameDesc frame;
    frame.layers = {Layer(0, -4, -16)};
    act.actions.push_back(std::vector<fixtures::ActFrameDesc>(static_cast<std::size_t>(frames), frame));
    GiveBody(*p, name, fixtures::WriteAct(act), MakeSpr({{8, 16}}));
  }
};

TEST_F(SpriteKindsTest, BallisticParticleMovesByVelocityAndAccelerationOnly) {
  CEffectPrim* p = Spawn(5);
  p->m_flags = CEffectPrim::kFlagBallistic;
  p->m_anchorOffset = Vector3(0.0f, -10.0f, 0.0f);
  p->m_velocity = Vector3(1.0f, 0.0f, 0.0f);
  p->m_acceleration = Vector3(0.0f, 1.0f, 0.0f);
  p->m_speed = 5.0f;
  p->m_speedAccel = 1.0f;
  p->OnProcess();
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_pos.x, 2.0f);
  EXPECT_FLOAT_EQ(p->m_pos.y, -10.0f + 3.0f);
  EXPECT_FLOAT_EQ(p->m_pos.z, 0.0f);
  EXPECT_FLOAT_EQ(p->m_speed, 7.0f);
}

TEST_F(SpriteKindsTest, ParticleWaitsForItsStartFrameThenFollowsItsDirection) {
  CEffectPrim* p = Spawn(5);
  p->m_moveStartFrame = 10;
  p->m_speed = 2.0f;
  p->m_partMatrix.MakeRotationY(DegToRad(90));  // the direction point (0, 0, d) turned to +x
  for (int i = 0; i <= 10; ++i) p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_pos.x, 0.0f);
  p->OnProcess();
  EXPECT_NEAR(std::fabs(p->m_pos.x), 2.0f, 1e-4f);
  EXPECT_NEAR(p->m_pos.z, 0.0f, 1e-4f);
}

TEST_F(SpriteKindsTest, KindFiveFollowsItsOwnerKindTwentyOneStaysBehind) {
  CEffectPrim* follows = Spawn(5);
  CEffectPrim* stays = Spawn(21);
  owner_.position = Vector3(50.0f, 0.0f, 0.0f);
  for (CEffectPrim* p : {follows, stays}) {
    p->m_anchorOffset = Vector3(0.0f, -3.0f, 0.0f);
    p->OnProcess();
    p->OnProcess();
  }
  EXPECT_FLOAT_EQ(follows->m_pos.x, 50.0f);
  EXPECT_FLOAT_EQ(stays->m_pos.x, 0.0f);
  EXPECT_FLOAT_EQ(stays->m_pos.y, -3.0f);  // the anchor offset is not added twice
}

TEST_F(SpriteKindsTest, HomingParticleEndsNearItsGoal) {
  CEffectPrim* p = Spawn(5);
  p->m_flags = CEffectPrim::kFlagHoming | CEffectPrim::kFlagStandOnAnchor;
  p->m_speed = 1.0f;  // along +z, one a tick
  owner_.offset = Vector3(0.0f, 0.0f, 6.0f);
  const int duration = p->m_duration;  // the world deletes the primitive when it ends
  int ticks = 0;
  while (InWorld(p) && ticks < 20) {
    world_.Process();
    ++ticks;
  }
  EXPECT_EQ(ticks, 3);  // at z = 3 it is within 3 of the goal
  EXPECT_LT(ticks, duration);
}

TEST_F(SpriteKindsTest, FallingDropBouncesOffTheGroundWithACoinSound) {
  C3dAttr ground;  // no cells: the ground is at height 0 everywhere
  world_.attr = &ground;
  CEffectPrim* p = Spawn(6);
  p->m_anchorOffset = Vector3(0.0f, -2.0f, 0.0f);
  p->m_riseSpeed = 3.0f;
  p->m_bounceSound = 1;
  p->OnProcess();  // y = 1: below the ground
  EXPECT_FLOAT_EQ(p->m_riseSpeed, -2.0f);
  ASSERT_EQ(sound_.waves.size(), 1u);
  EXPECT_EQ(sound_.waves[0].rfind("effect\\EF_Coin", 0), 0u);
  p->OnProcess();
  EXPECT_FLOAT_EQ(p->m_pos.y, -1.0f);
  EXPECT_EQ(sound_.waves.size(), 1u);  // rising: no bounce
}

TEST_F(SpriteKindsTest, RisingParticleCirclesItsOwnerIn36Ticks) {
  CEffectPrim* p = Spawn(7);
  p->m_radius = 20.0f;
  p->m_angleSpeed = 10.0f;
  p->m_riseSpeed = -1.0f;
  std::vector<Vector3> path;
  for (int i = 0; i < 36; ++i) {
    p->OnProcess();
    path.push_back(p->m_pos);
    EXPECT_NEAR(std::hypot(p->m_pos.x, p->m_pos.z), 20.0f, 1e-3f) << i;
  }
  // Tick 35 turns it to 360 degrees, back where angle 0 puts it; tick 17 (180 degrees) opposite.
  EXPECT_NEAR(path[35].x, 0.0f, 1e-3f);
  EXPECT_NEAR(path[35].z, 20.0f, 1e-3f);
  EXPECT_NEAR(path[17].z, -20.0f, 1e-3f);
  EXPECT_FLOAT_EQ(path[35].y, -36.0f);
}

TEST_F(SpriteKindsTest, CorkscrewEndsOnlyByItsDuration) {
  CEffectPrim* p = Spawn(8);
  GiveSprite(p, 2, "cork");
  p->m_loop = 0;
  p->m_frameDelay = 1;
  p->m_duration = 6;
  int ticks = 0;
  while (InWorld(p) && ticks < 20) {
    world_.Process();
    ++ticks;
  }
  EXPECT_EQ(ticks, 7);
  CEffectPrim* spray = Spawn(5);  // a spray with the same played-out animation ends with it
  GiveSprite(spray, 2, "cork");
  spray->m_loop = 0;
  spray->m_frameDelay = 1;
  world_.Process();
  world_.Process();
  EXPECT_FALSE(InWorld(spray));
}

TEST_F(SpriteKindsTest, CorkscrewSpiralsRoundItsAxis) {
  CEffectPrim* p = Spawn(8);
  p->m_spinAxis = Vector3(0.0f, 1.0f, 0.0f);
  p->m_pitch = 5.0f;  // the spiral's radius
  for (float spin : {0.0f, 90.0f, 180.0f}) {
    p->m_spin = spin;
    p->OnProcess();
    EXPECT_NEAR(std::hypot(p->m_drift.x, p->m_drift.z), 5.0f, 1e-4f) << spin;
    EXPECT_NEAR(p->m_drift.y, 0.0f, 1e-4f);
  }
}

TEST_F(SpriteKindsTest, SpriteQuadsFollowTheLayersAndTheTrail) {
  CEffectPrim* p = Spawn(5);
  GiveSprite(p, 1, "spark");
  std::vector<QueuedSpriteQuad> log;
  p->m_quadLog = &log;
  p->m_partCount = 5;
  p->m_alpha = 250.0f;
  p->m_size = 2.0f;
  p->m_flags = CEffectPrim::kFlagStandOnAnchor;
  p->m_speed = 1.0f;
  for (int i = 0; i < 5; ++i) p->OnProcess();
  p->m_blend = 5;
  p->Render(camera_);
  ASSERT_EQ(log.size(), 5u);
  // Part 0 is the newest: full alpha and size; the oldest a fifth of the alpha.
  EXPECT_EQ(log[0].quad.colour >> 24, 250u);
  EXPECT_EQ(log[4].quad.colour >> 24, 50u);
  EXPECT_EQ(log[0].blendMode, 5);
  const float w0 = log[0].quad.right - log[0].quad.left;
  const float w4 = log[4].quad.right - log[4].quad.left;
  EXPECT_GT(w0, w4);
  // The layer stands 16 sprite pixels above the point, 8 wide from 4 left of it.
  const SpriteQuad& q = log[0].quad;
  EXPECT_NEAR((q.bottom - q.top) / (q.right - q.left), 2.0f, 1e-3f);
  EXPECT_GT(q.topDepth, 0.0f);
  p->m_quadLog = nullptr;
}

TEST_F(SpriteKindsTest, LayerColourAndMirrorAndOffScreenLayers) {
  CEffectPrim* p = Spawn(5);
  fixtures::ActFileDesc act;
  fixtures::ActFrameDesc frame;
  fixtures::ActLayerDesc mirrored = Layer(0, -4, -16, 1);
  mirrored.colour[0] = 10;                           // red
  mirrored.colour[3] = 128;                          // alpha
  fixtures::ActLayerDesc far = Layer(0, 100000, 0);  // far off the screen's right
  frame.layers = {mirrored, far};
  act.actions.push_back({frame});
  GiveBody(*p, "mirror", fixtures::WriteAct(act), MakeSpr({{8, 16}}));
  std::vector<QueuedSpriteQuad> log;
  p->m_quadLog = &log;
  p->m_flags = CEffectPrim::kFlagLayerColour;
  p->m_spin = 30.0f;
  p->CopyStateToParts();
  p->Render(camera_);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_GT(log[0].quad.left, log[0].quad.right);  // mirrored
  EXPECT_EQ(log[0].quad.colour, 0x800AFFFFu);
  EXPECT_FLOAT_EQ(log[0].quad.angle, 30.0f);
  p->m_quadLog = nullptr;
}

}  // namespace

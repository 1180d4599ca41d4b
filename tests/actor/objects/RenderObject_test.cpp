// The render object: ids, defaults, tint, facing and screen directions, resources.
#include "actor/RenderObject.h"

#include <gtest/gtest.h>

#include "res/ActRes.h"
#include "support/actor/SpriteFixture.h"
#include "support/state/StateLinkDoubles.h"

namespace {

class RenderObjectTest : public SpriteFixture {};

TEST_F(RenderObjectTest, ObjectsMadeOneAfterAnotherTakeConsecutiveIds) {
  CRenderObject a;
  CRenderObject b;
  CRenderObject c;
  EXPECT_EQ(b.m_id, a.m_id + 1);
  EXPECT_EQ(c.m_id, b.m_id + 1);
}

TEST_F(RenderObjectTest, ANewObjectDrawsBodyOnlyAndAsksToGoAtItsFirstTick) {
  clock_.Set(123456);
  CRenderObject o;
  EXPECT_EQ(o.m_color, 0xFFFFFFFFu);
  EXPECT_EQ(o.m_flashColor, CRenderObject::kNoFlash);
  EXPECT_EQ(o.m_flashTime, 123456u);
  EXPECT_EQ(o.m_isVisible, 1);
  EXPECT_EQ(o.m_isBodyShown, 1);
  EXPECT_EQ(o.m_hasShadow, 0);
  EXPECT_EQ(o.m_isPickable, 0);
  EXPECT_EQ(o.m_fixedMotion.ticksPerFrame, 10);
  EXPECT_FLOAT_EQ(o.m_frameDelay, 1.0f);
  EXPECT_EQ(o.GetActRes(), nullptr);  // no NPC sprite in this file store
  EXPECT_EQ(o.GetActName(), nullptr);
  EXPECT_FALSE(o.OnProcess());
}

TEST_F(RenderObjectTest, SetColorKeepsEveryByteGivenAsMinusOne) {
  struct Case {
    int a, r, g, b;
    std::uint32_t from, expected;
  } cases[] = {
      {-1, -1, -1, 0, 0xFFFFFFFFu, 0xFFFFFF00u},      {0x80, -1, -1, -1, 0xFFFFFFFFu, 0x80FFFFFFu},
      {-1, 0x12, 0x34, -1, 0xFFFFFFFFu, 0xFF1234FFu}, {1, 2, 3, 4, 0xFFFFFFFFu, 0x01020304u},
      {-1, -1, -1, -1, 0x11223344u, 0x11223344u},
  };
  for (const Case& c : cases) {
    CRenderObject o;
    o.m_color = c.from;
    o.SetColor(c.a, c.r, c.g, c.b);
    EXPECT_EQ(o.m_color, c.expected) << std::hex << c.a << " " << c.r << " " << c.g << " " << c.b;
  }
}

TEST_F(RenderObjectTest, AddColorClampsEachByteAndALockedColourStays) {
  struct Case {
    std::uint32_t from;
    int step;
    bool locked;
    std::uint32_t expected;
  } cases[] = {
      {0xFAFAFAFAu, 8, false, 0xFFFFFFFFu},    {0x00800000u, 8, false, 0x08880808u},
      {0x05050505u, -8, false, 0x00000000u},   {0x80808080u, 8, true, 0x80808080u},
      {0x10FF00FFu, 1000, false, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    CRenderObject o;
    o.m_color = c.from;
    o.m_colorLocked = c.locked ? 1 : 0;
    o.AddColor(c.step, c.step, c.step, c.step);
    EXPECT_EQ(o.m_color, c.expected) << std::hex << c.from << " step " << std::dec << c.step;
  }
}

TEST_F(RenderObjectTest, ScreenDirectionsFollowTheCameraHeading) {
  struct Case {
    float heading, angle;
    int dir, centred, relAngle;
  } cases[] = {
      {0.0f, 359.9f, 0, 0, 1},   // a = 0.1; the whole degrees of -359.9 are -359
      {0.0f, 22.0f, 7, 0, 338},  // a = 338: the centred sectors put it back at 0
      {0.0f, 0.0f, 0, 0, 0},     {0.0f, 45.0f, 7, 7, 315}, {90.0f, 0.0f, 6, 6, 270},
      {0.0f, 200.0f, 3, 4, 160}, {0.0f, -30.0f, 0, 1, 30}, {0.0f, 370.0f, 7, 0, 350},
  };
  for (const Case& c : cases) {
    view_.longitude = c.heading;
    CRenderObject o;
    EXPECT_EQ(o.GetScreenDir(c.angle), c.dir) << c.heading << " " << c.angle;
    EXPECT_EQ(o.GetScreenDirCentred(c.angle, true), c.centred) << c.heading << " " << c.angle;
    EXPECT_EQ(o.GetCameraRelAngle(c.angle), c.relAngle) << c.heading << " " << c.angle;
  }
  mode_.view = nullptr;
  CRenderObject o;
  EXPECT_EQ(o.GetScreenDir(100.0f), 0);
  EXPECT_EQ(o.GetScreenDirCentred(100.0f, true), 0);
  EXPECT_EQ(o.GetCameraRelAngle(100.0f), 0);
}

TEST_F(RenderObjectTest, FacingAnglesPointAlongTheGroundPlane) {
  struct Case {
    float x, z, angle;
  } cases[] = {
      {0.0f, -10.0f, 0.0f},   {10.0f, 0.0f, 90.0f},   {0.0f, 10.0f, 180.0f},
      {-10.0f, 0.0f, 270.0f}, {10.0f, -10.0f, 45.0f},
  };
  for (const Case& c : cases) {
    CRenderObject o;
    o.m_pos = Vector3(5.0f, 3.0f, 5.0f);
    o.FaceToward(5.0f + c.x, 5.0f + c.z);
    EXPECT_NEAR(o.m_angle, c.angle, 1e-3f) << c.x << " " << c.z;
    EXPECT_GE(o.m_angle, 0.0f);
    EXPECT_LT(o.m_angle, 360.0f);
    EXPECT_NEAR(AngleBetweenPoints(0.0f, 0.0f, c.x, c.z), c.angle, 1e-3f);
  }
  EXPECT_FLOAT_EQ(DirToAngle(0), 180.0f);
  EXPECT_FLOAT_EQ(DirToAngle(7), 495.0f);
  EXPECT_NEAR(RadToDeg(3.141592f), 180.0f, 1e-4f);
}

TEST_F(RenderObjectTest, DistancesAndDirections) {
  CRenderObject o;
  o.m_pos = Vector3(1.0f, 2.0f, 3.0f);
  EXPECT_FLOAT_EQ(o.DistanceTo(4.0f, 7.0f), 5.0f);
  EXPECT_FLOAT_EQ(o.DistanceTo3D(1.0f, 14.0f, 8.0f), 13.0f);
  const Vector3 d = o.DirectionTo(1.0f, 2.0f, 13.0f, 4.0f);
  EXPECT_FLOAT_EQ(d.x, 0.0f);
  EXPECT_FLOAT_EQ(d.z, 4.0f);
  // The object's own point has no direction: a zero vector, not a division by zero.
  const Vector3 none = o.DirectionTo(1.0f, 2.0f, 3.0f, 4.0f);
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
  EXPECT_EQ(none.z, 0.0f);
}

TEST_F(RenderObjectTest, HeldResourcesAreLockedAndReleasedOnSwapAndDestruction) {
  AddFile("t\\a.act", MakeAct({}));
  AddFile("t\\b.act", MakeAct({}));
  MountFiles();
  CActRes* first = nullptr;
  {
    CRenderObject o;
    o.LoadActRes("t\\a.act");
    first = o.GetActRes();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetLockCount(), 1);
    ASSERT_NE(o.GetActName(), nullptr);
    o.LoadActRes("t\\b.act");
    ASSERT_NE(o.GetActRes(), nullptr);
    EXPECT_NE(o.GetActRes(), first);
    EXPECT_EQ(first->GetLockCount(), 0);
    EXPECT_EQ(o.GetActRes()->GetLockCount(), 1);
    o.LoadActRes("t\\missing.act");
    EXPECT_EQ(o.GetActRes(), nullptr);
    o.LoadActRes("t\\a.act");
  }
  EXPECT_EQ(first->GetLockCount(), 0);
}

TEST_F(RenderObjectTest, ActorPositionsComeFromTheWorldOrMirrorThePlayer) {
  FakeStateWorldLink world;
  world.actors.emplace_back(7);
  world.actors.back().position = Vector3(10.0f, 1.0f, 20.0f);
  world.actors.emplace_back(9);
  world.actors.back().position = Vector3(-5.0f, 0.0f, 5.0f);
  world.playerId = 9;
  CRenderObject o;
  o.m_pos = Vector3(1.0f, 2.0f, 3.0f);
  struct Case {
    std::uint32_t id;
    bool found;
    Vector3 at;
  } cases[] = {
      {7, true, {10.0f, 1.0f, 20.0f}},
      {9, true, {-5.0f, 0.0f, 5.0f}},
      {8, false, {7.0f, 4.0f, 1.0f}},  // 2 x (1, 2, 3) - (-5, 0, 5)
  };
  for (const Case& c : cases) {
    Vector3 at;
    EXPECT_EQ(o.GetActorPos(c.id, at), c.found) << c.id;
    EXPECT_FLOAT_EQ(at.x, c.at.x) << c.id;
    EXPECT_FLOAT_EQ(at.y, c.at.y) << c.id;
    EXPECT_FLOAT_EQ(at.z, c.at.z) << c.id;
  }
  // Without a player the object mirrors itself.
  world.playerId = -1;
  Vector3 at;
  EXPECT_FALSE(o.GetActorPos(8, at));
  EXPECT_FLOAT_EQ(at.x, 1.0f);
  EXPECT_FLOAT_EQ(at.z, 3.0f);
}

}  // namespace

// A placed model's bounds (the model box standing on the instance position, the world box, the oriented
// box, the node boxes and the volume-box corners) and the volume queries of the world's height and walk
// tests.
#include "ModelTest.h"

namespace {

using Bounds = ModelTest;

// A box from (-3, -10, -2) to (5, 5, 6): its lowest point (the largest y) is 5.
mapfiles::RsmFile Block() {
  mapfiles::RsmNode n = mapfiles::EmptyNode("root");
  mapfiles::AddBox(n, {-3, -10, -2}, {5, 5, 6}, 0, mapfiles::AddTexVertex(n, 0));
  return ModelTest::OneNode(n);
}

TEST_F(Bounds, TheModelStandsCentredWithItsLowestPointAtThePosition) {
  const auto model = Load(Block());
  struct Case {
    Vector3 rotation, scale;
    float half[3];
  };
  const Case cases[] = {
      {Vector3(), Vector3(1, 1, 1), {4, 7.5f, 4}},
      {Vector3(0, 90, 0), Vector3(2, 1, 1), {8, 7.5f, 4}},
      {Vector3(0, 30, 0), Vector3(-2, 1, -3), {8, 7.5f, 12}},  // negative scales: positive half extents
      {Vector3(0, 0, 0), Vector3(-1, 2, 1), {4, 15, 4}},
  };
  for (const Case& c : cases) {
    auto instance = std::make_unique<C3dModelInstance>();
    instance->SetPosition(Vector3(30, 7, -12));
    instance->SetRotation(c.rotation);
    instance->SetScale(c.scale);
    ASSERT_TRUE(instance->Create(model.get()));
    EXPECT_EQ(instance->centringOffset.x, -1.0f);
    EXPECT_EQ(instance->centringOffset.y, -5.0f);
    EXPECT_EQ(instance->centringOffset.z, -2.0f);
    EXPECT_NEAR(instance->worldMax.y, 7.0f, 1e-4f) << c.scale.x;
    EXPECT_NEAR((instance->worldMin.x + instance->worldMax.x) / 2, 30.0f, 1e-4f);
    EXPECT_NEAR((instance->worldMin.z + instance->worldMax.z) / 2, -12.0f, 1e-4f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(instance->box.halfExtent[i], c.half[i]) << i;
      EXPECT_NEAR(instance->box.axis[i].Length(), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(instance->box.centre.x, 30.0f, 1e-4f);
    EXPECT_NEAR(instance->box.centre.y, 7.0f - c.half[1], 1e-4f);
    EXPECT_NEAR(instance->box.centre.z, -12.0f, 1e-4f);
    EXPECT_EQ(instance->IsMirrored(), c.scale.x * c.scale.y * c.scale.z < 0);
  }
}

TEST_F(Bounds, TheWorldBoxHoldsTheEightTransformedCornersAndEveryNodeHasItsOwn) {
  mapfiles::RsmFile file = Block();
  mapfiles::RsmNode arm = mapfiles::EmptyNode("arm");
  arm.parentName = "root";
  arm.position[0] = 20.0f;  // the child stands 20 to the right of its parent
  mapfiles::AddBox(arm, {-1, -1, -1}, {1, 1, 1}, 0, mapfiles::AddTexVertex(arm, 0));
  file.nodes.push_back(arm);
  const auto model = Load(file);
  auto instance = Instance(*model, Vector3(100, 0, 0));
  // The model box spans both nodes: x from -3 to 21, so the offset centres it at x = 9.
  EXPECT_EQ(instance->modelMin.x, -3.0f);
  EXPECT_EQ(instance->modelMax.x, 21.0f);
  EXPECT_EQ(instance->centringOffset.x, -9.0f);
  for (const Vector3& c : instance->corners) {
    EXPECT_GE(c.x, instance->worldMin.x);
    EXPECT_LE(c.x, instance->worldMax.x);
  }
  EXPECT_FLOAT_EQ(instance->worldMin.x, 88.0f);
  EXPECT_FLOAT_EQ(instance->worldMax.x, 112.0f);
  const C3dNode& child = *instance->root->children.at(0);
  EXPECT_FLOAT_EQ(child.worldMin.x, 110.0f);
  EXPECT_FLOAT_EQ(child.worldMax.x, 112.0f);
  EXPECT_FLOAT_EQ(instance->root->worldMin.x, 88.0f);
  EXPECT_FLOAT_EQ(instance->root->worldMax.x, 96.0f);
}

// ---- Volumes ----

// A crate of edge 8 standing on its position (y from -8 up to 0) with one volume box of the given
// half size around it (a box that is not top-only is widened by 3 in x and z when loaded).
std::unique_ptr<C3dModelRes> Crate(float hx, float hy, float hz, int topOnly) {
  mapfiles::RsmNode n = mapfiles::EmptyNode("root");
  mapfiles::AddBox(n, {-4, -8, -4}, {4, 0, 4}, 0, mapfiles::AddTexVertex(n, 0));
  mapfiles::RsmFile f = ModelTest::OneNode(n);
  mapfiles::RsmBox box;
  box.size[0] = hx;
  box.size[1] = hy;
  box.size[2] = hz;
  box.position[1] = -hy;
  box.flag = topOnly;
  f.boxes = {box};
  return ModelTest::Load(f);
}

TEST_F(Bounds, VolumeCornersFollowTheBoxAndTheInstance) {
  const auto model = Crate(1, 2, 3, 1);
  auto instance = Instance(*model, Vector3(50, 0, 20));
  ASSERT_EQ(instance->volumeBoxes.size(), 1u);
  const VolumeBox& v = instance->volumeBoxes[0];
  EXPECT_EQ(v.topOnly, 1);
  const Vector3 expected[8] = {{49, -4, 17}, {51, -4, 17}, {51, 0, 17}, {49, 0, 17},
                               {49, -4, 23}, {51, -4, 23}, {51, 0, 23}, {49, 0, 23}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(v.corners[i].x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(v.corners[i].y, expected[i].y, 1e-4f) << i;
    EXPECT_NEAR(v.corners[i].z, expected[i].z, 1e-4f) << i;
  }
}

TEST_F(Bounds, APointInsideATopOnlyBoxIsLiftedJustAboveItsTop) {
  const auto model = Crate(4, 4, 4, 1);
  auto instance = Instance(*model, Vector3(50, 0, 20));
  instance->SetRotation(Vector3(0, 30, 0));  // turned: the point still keeps its own x and z
  Vector3 p(51.3f, -7.5f, 22.1f);            // half a unit below the top face at y = -8
  ASSERT_TRUE(instance->IsInVolume(p));
  instance->PushOutOfVolume(p);
  EXPECT_EQ(p.x, 51.3f);
  EXPECT_EQ(p.z, 22.1f);
  EXPECT_NEAR(p.y, -8.5f, 1e-4f);
  EXPECT_FALSE(instance->IsInVolume(p));
}

TEST_F(Bounds, APointInsideASideBoxLeavesThroughTheNearerSideByWholeUnits) {
  const auto model = Crate(7, 4, 7, 0);  // half size 10 x 4 x 10 once loaded
  auto instance = Instance(*model, Vector3(50, 0, 20));
  struct Case {
    const char* what;
    Vector3 local, pushed;
  };
  const Case cases[] = {
      {"depths 6.8 and 6.3 truncate alike: along z", {3.2f, 0, 3.7f}, {3.2f, 0, 10.5f}},
      {"x shallower", {3.2f, 0, 1.0f}, {10.5f, 0, 1.0f}},
      {"x shallower on the negative side", {-9.5f, 0, -2.0f}, {-10.5f, 0, -2.0f}},
      {"z shallower on the negative side", {0.5f, 0, -9.2f}, {0.5f, 0, -10.5f}},
      {"outside: stays", {12.0f, 0, 0}, {12.0f, 0, 0}},
  };
  const Vector3 origin(50, -4, 20);  // the box centre
  for (const Case& c : cases) {
    Vector3 p(origin.x + c.local.x, origin.y + c.local.y, origin.z + c.local.z);
    instance->PushOutOfVolume(p);
    EXPECT_NEAR(p.x, origin.x + c.pushed.x, 1e-4f) << c.what;
    EXPECT_NEAR(p.y, origin.y + c.pushed.y, 1e-4f) << c.what;
    EXPECT_NEAR(p.z, origin.z + c.pushed.z, 1e-4f) << c.what;
  }
  EXPECT_TRUE(instance->IsInVolume(Vector3(60, -4, 20)));  // on the face: inside
  EXPECT_FALSE(instance->IsInVolume(Vector3(60.01f, -4, 20)));
}

TEST_F(Bounds, TheTopHeightTakesABoxTopAtMostOneUnitAboveThePoint) {
  const auto model = Crate(4, 4, 4, 1);  // the top at y = -8
  struct Case {
    const char* what;
    Vector3 scale;
    Vector3 point;
    float start, height;
  };
  const Case cases[] = {
      {"0.5 below the top: taken", {1, 1, 1}, {51, -7.5f, 22}, 0.0f, -8.0f},
      {"1.5 below the top: ignored", {1, 1, 1}, {51, -6.5f, 22}, 0.0f, 0.0f},
      {"beside the box", {1, 1, 1}, {60, -7.5f, 22}, 0.0f, 0.0f},
      {"a higher height stays", {1, 1, 1}, {51, -7.5f, 22}, -9.0f, -9.0f},
      {"mirrored: the winding swaps", {-1, 1, 1}, {51, -7.5f, 22}, 0.0f, -8.0f},
      {"mirrored twice: as it was", {-1, 1, -1}, {51, -7.5f, 22}, 0.0f, -8.0f},
  };
  for (const Case& c : cases) {
    auto instance = Instance(*model, Vector3(50, 0, 20), c.scale);
    float height = c.start;
    instance->GetVolumeTopHeight(c.point, height);
    EXPECT_NEAR(height, c.height, 1e-4f) << c.what;
  }
}

}  // namespace

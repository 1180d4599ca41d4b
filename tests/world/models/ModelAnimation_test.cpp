// Model animation: the frame steps of looping and play-once models, the node tracks the steps set, and
// the dirty flag that makes the matrix recompute.
#include <cmath>

#include "ModelTest.h"
#include "res/3dWorldRes.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"

namespace {

using Animation = ModelTest;

std::vector<int> Steps(C3dModelInstance& instance, int n) {
  std::vector<int> frames;
  for (int i = 0; i < n; ++i) {
    frames.push_back(instance.animFrame);
    instance.Animate();
  }
  return frames;
}

TEST_F(Animation, FramesStepBySpeedTimesAHundred) {
  const auto model = Load(OneNode(Triangle()));
  struct Case {
    const char* what;
    int type, length;
    float speed;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {"loop", 2, 1000, 3.0f, {0, 300, 600, 900, 200, 500}},
      {"play once stops before the length", 1, 1000, 3.0f, {0, 300, 600, 900, 900, 900}},
      {"loop of length 0 stays at 0", 2, 0, 3.0f, {0, 0, 0}},
      {"play once of length 0 never moves", 1, 0, 3.0f, {0, 0, 0}},
      {"other types do nothing", 0, 1000, 3.0f, {0, 0, 0}},
      {"speed 0 stays", 2, 1000, 0.0f, {0, 0, 0}},
      // Lengths and speeds of file data beyond reason: the frame stays a whole number in range.
      {"a speed past the int range wraps from its end", 2, 1000, 1e30f, {0, 647, 647}},
      {"a speed that is not a number stays", 2, 1000, std::nanf(""), {0, 0, 0}},
      {"a loop of length -1", 2, -1, 3.0f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    auto instance = Instance(*model);
    instance->animType = c.type;
    instance->animLength = c.length;
    instance->animSpeed = c.speed;
    EXPECT_EQ(Steps(*instance, static_cast<int>(c.frames.size())), c.frames) << c.what;
  }
}

TEST_F(Animation, AWorldEntrySpeedIsDividedByThree) {
  mapfiles::RsmFile file = OneNode(Triangle());
  file.animLength = 1000;
  CQPakWriter archive;
  archive.Add("data\\model\\mill.rsm", mapfiles::WriteRsm(file));
  GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
  WorldModelInstance entry;
  entry.modelName = "mill.rsm";
  entry.animType = 2;
  entry.animSpeed = 9.0f;  // 3 per step: 300 frames
  entry.scale = Vector3(1, 1, 1);
  auto instance = CreateModelInstance(entry, Vector3(0, 1, 0), Vector3(1, 1, 1), Vector3(), nullptr);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->animSpeed, 3.0f);
  EXPECT_EQ(instance->animLength, 1000);
  EXPECT_EQ(Steps(*instance, 5), (std::vector<int>{0, 300, 600, 900, 200}));
  entry.animSpeed = 0.0f;
  EXPECT_EQ(CreateModelInstance(entry, Vector3(0, 1, 0), Vector3(1, 1, 1), Vector3(), nullptr)->animSpeed,
            0.0f);
}

// The tree takes the frame before the step: a blade turning a quarter per 1000 frames about z.
TEST_F(Animation, TheNodeTracksFollowTheFrameTheStepLeaves) {
  mapfiles::RsmNode blade = Triangle();
  blade.rotKeys = {
      {0, 0, 0, 0, 1}, {1000, 0, 0, std::sin(0.7853982f), std::cos(0.7853982f)}, {2000, 0, 0, 1, 0}};
  mapfiles::RsmFile file = OneNode(blade);
  file.animLength = 2000;
  const auto model = Load(file);
  auto instance = Instance(*model);
  instance->animType = 2;
  instance->animSpeed = 5.0f;  // 500 frames a step
  const Vector3 tip(10, 0, 0);
  EXPECT_NEAR(instance->root->animMatrix.TransformPoint(tip).x, 10.0f, 1e-5f);
  instance->SetAnimFrame(1000);  // a quarter turn; the step's own frame stays
  const Vector3 at1000 = instance->root->animMatrix.TransformPoint(tip);
  EXPECT_NEAR(at1000.x, 0.0f, 1e-3f);
  EXPECT_NEAR(std::fabs(at1000.y), 10.0f, 1e-3f);
  EXPECT_EQ(instance->animFrame, 0);
  instance->Animate();  // the tree at frame 0, the frame moves to 500
  EXPECT_NEAR(instance->root->animMatrix.TransformPoint(tip).x, 10.0f, 1e-5f);
  instance->Animate();  // the tree at frame 500: half way
  const Vector3 at500 = instance->root->animMatrix.TransformPoint(tip);
  EXPECT_NEAR(at500.x, 10.0f * std::cos(0.7853982f), 1e-3f);
  EXPECT_NEAR(std::fabs(at500.y), 10.0f * std::sin(0.7853982f), 1e-3f);
  EXPECT_EQ(instance->animFrame, 1000);
}

// Position keys (of the main node of older files) hold between keys and give way to the identity past
// the last one; a node without keys keeps its own position at every frame.
TEST_F(Animation, PositionKeysEndInTheIdentityPastTheLastKey) {
  mapfiles::RsmFile file = OneNode(Triangle());
  file.minor = 4;
  file.posKeys = {{0, 0, 0, 0}, {100, 20, 0, 0}};
  const auto model = Load(file);
  auto instance = Instance(*model);
  struct Case {
    int frame;
    float x;
  };
  for (const Case c : {Case{0, 0.0f}, Case{50, 10.0f}, Case{99, 19.8f}, Case{100, 0.0f}, Case{150, 0.0f}}) {
    instance->SetAnimFrame(c.frame);
    EXPECT_NEAR(instance->root->animMatrix.m[9], c.x, 1e-4f) << c.frame;
  }
  mapfiles::RsmNode placed = Triangle();
  placed.position[0] = 7.0f;
  const auto still = Load(OneNode(placed));
  auto other = Instance(*still);
  for (int frame : {0, 500, 100000}) {
    other->SetAnimFrame(frame);
    EXPECT_EQ(other->root->animMatrix.m[9], 7.0f) << frame;
  }
}

TEST_F(Animation, StepsAndPlacementMarkTheMatrixForRecomputation) {
  const auto model = Load(OneNode(Triangle()));
  auto instance = Instance(*model);
  instance->UpdateMatrix();
  ASSERT_EQ(instance->dirty, 0);
  instance->animLength = 100;
  instance->Animate();
  EXPECT_EQ(instance->dirty, 1);
  instance->UpdateMatrix();
  instance->SetPosition(Vector3(5, 0, 0));
  EXPECT_EQ(instance->dirty, 1);
  EXPECT_FALSE(instance->IsInVolume(Vector3(1000, 0, 0)));  // recomputes first
  EXPECT_EQ(instance->dirty, 0);
  EXPECT_EQ(instance->matrix.m[9], 5.0f + instance->centringOffset.x);
}

}  // namespace

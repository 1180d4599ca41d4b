// The 3D-model runtime on glTF binary content made in code: what the reader keeps, sampled poses and
// skinned vertices against hand-computed ones, rigid meshes, bindings by bone name, controls and their
// loop counts, and the inputs the reader must refuse.
#include "platform/api/ModelRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "encoders/GlbWriter.h"
#include "encoders/JpegWriter.h"
#include "platform/headless/FakeClock.h"

using namespace plat;
using fixtures::Bytes;

namespace {

constexpr float kTol = 1e-5f;
const float kPi = std::acos(-1.0f);

struct Point {
  float x, y, z;
};

// The arm's motion, by hand: a turn of `degrees` about z around its joint at (0, 1, 0).
Point ArmTurn(Point p, float degrees) {
  const float a = degrees * kPi / 180.0f;
  const float x = p.x, y = p.y - 1;
  return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a) + 1, p.z};
}

Point Apply(const ModelMatrix& m, Point p) {
  return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
          p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
          p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

void ExpectNear(Point got, Point want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, kTol) << what;
  EXPECT_NEAR(got.y, want.y, kTol) << what;
  EXPECT_NEAR(got.z, want.z, kTol) << what;
}

// The rotation about z of a unit quaternion, in degrees.
float TurnAboutZ(const ModelTransform& t) {
  return 2 * std::atan2(t.rotation[2], t.rotation[3]) * 180.0f / kPi;
}

struct FileDeleter {
  void operator()(ModelFile* f) const { ModelRuntime().FreeFile(f); }
};
using FilePtr = std::unique_ptr<ModelFile, FileDeleter>;

FilePtr Read(const Bytes& bytes, std::string* why = nullptr) {
  std::string error;
  FilePtr f(ModelRuntime().ReadFile(bytes.data(), bytes.size(), error));
  if (why) *why = error;
  return f;
}

int BoneNamed(const ModelSkeleton& s, const std::string& name) {
  for (std::size_t i = 0; i < s.bones.size(); ++i)
    if (s.bones[i].name == name) return static_cast<int>(i);
  return -1;
}

// A figure with one instance and its world pose at a clock.
class Figure : public ::testing::Test {
 protected:
  void SetUp() override {
    file = Read(fixtures::WriteGlb(fixtures::TwoBoneFigure()));
    ASSERT_TRUE(file);
    info = ModelRuntime().GetFileInfo(file.get());
    instance = ModelRuntime().InstantiateModel(file.get(), 0);
    ASSERT_TRUE(instance);
    skeleton = ModelRuntime().GetSourceSkeleton(instance);
    ASSERT_TRUE(skeleton);
  }
  void TearDown() override {
    for (ModelControl* c : controls) ModelRuntime().FreeControl(c);
    if (instance) ModelRuntime().FreeModelInstance(instance);
  }
  ModelControl* Play(int loops, const ModelFile* from = nullptr) {
    ModelControl* c = ModelRuntime().PlayControlledAnimation(0.0f, from ? from : file.get(), 0, instance);
    ModelRuntime().SetControlLoopCount(c, loops);
    controls.push_back(c);
    return c;
  }
  ModelWorldPose PoseAt(float seconds) {
    IModelRuntime& rt = ModelRuntime();
    const int n = static_cast<int>(skeleton->bones.size());
    rt.SetModelClock(instance, seconds);
    rt.SampleModelAnimations(instance, 0, n, local);
    ModelWorldPose world;
    BuildWorldPose(*skeleton, 0, n, local, nullptr, world);
    return world;
  }
  const ModelMesh& Mesh(const std::string& name) {
    for (const ModelMesh& m : info->models[0].meshes)
      if (m.name == name) return m;
    ADD_FAILURE() << "no mesh " << name;
    return info->models[0].meshes[0];
  }

  FilePtr file;
  const ModelFileInfo* info = nullptr;
  ModelInstance* instance = nullptr;
  const ModelSkeleton* skeleton = nullptr;
  ModelLocalPose local;
  std::vector<ModelControl*> controls;
};

TEST_F(Figure, ReaderKeepsSkeletonMeshesTextureAndAnimation) {
  ASSERT_EQ(info->skeletons.size(), 1u);
  ASSERT_EQ(skeleton->bones.size(), 2u);
  EXPECT_EQ(skeleton->bones[0].name, "root");
  EXPECT_EQ(skeleton->bones[0].parent, -1);
  EXPECT_EQ(skeleton->bones[1].name, "arm");
  EXPECT_EQ(skeleton->bones[1].parent, 0);

  ASSERT_EQ(info->models.size(), 1u);
  ASSERT_EQ(info->models[0].meshes.size(), 2u);
  const ModelMesh& body = Mesh("body");
  EXPECT_FALSE(body.rigid);
  EXPECT_EQ(body.VertexCount(), 4u);
  EXPECT_EQ(body.indices, (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(body.bones, (std::vector<int>{0, 1}));
  EXPECT_EQ(body.texture, 0);
  const ModelMesh& sword = Mesh("sword");
  EXPECT_TRUE(sword.rigid);
  EXPECT_EQ(sword.bones, (std::vector<int>{1}));
  ASSERT_EQ(sword.vertices.size(), 3u);
  // At rest the sword's corner sits at the arm's joint plus (1, 0, 0).
  ExpectNear({sword.vertices[0].px, sword.vertices[0].py, sword.vertices[0].pz}, {1, 1, 0}, "sword at rest");

  ASSERT_EQ(info->textures.size(), 1u);
  const ModelTexture& t = info->textures[0];
  EXPECT_EQ(t.name, "figure.png");
  EXPECT_EQ(t.width, 2);
  EXPECT_EQ(t.height, 2);
  EXPECT_TRUE(t.hasAlpha);
  ASSERT_EQ(t.rgba.size(), 16u);
  EXPECT_EQ((std::vector<std::uint8_t>(t.rgba.begin(), t.rgba.begin() + 8)),
            (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));

  ASSERT_EQ(info->animations.size(), 1u);
  EXPECT_EQ(info->animations[0].name, "wave");
  EXPECT_FLOAT_EQ(info->animations[0].duration, 1.0f);
}

TEST_F(Figure, SkinnedVerticesFollowTheSampledPose) {
  Play(0);
  const ModelMesh& body = Mesh("body");
  ModelMeshBinding binding;
  ASSERT_TRUE(NewMeshBinding(body, *skeleton, *skeleton, binding));
  const Point rest[4] = {{0, 0, 0}, {0.5f, 0.5f, 0}, {1, 2, 0}, {-1, 2, 0}};
  const float uv[4][2] = {{0, 1}, {0.5f, 0.5f}, {1, 0}, {0, 0}};
  for (float seconds : {0.0f, 0.25f, 0.5f, 0.75f}) {
    SCOPED_TRACE(seconds);
    const ModelWorldPose world = PoseAt(seconds);
    const float degrees = 90.0f * seconds;
    EXPECT_NEAR(TurnAboutZ(local.bones[1]), degrees, 1e-3f);
    EXPECT_NEAR(TurnAboutZ(local.bones[0]), 0.0f, 1e-6f);
    std::vector<ModelVertex> out(4);
    ASSERT_TRUE(DeformVertices(body, binding, world, out.data(), out.size()));
    const Point half = ArmTurn(rest[1], degrees);
    const Point want[4] = {rest[0],
                           {0.5f * rest[1].x + 0.5f * half.x, 0.5f * rest[1].y + 0.5f * half.y, 0},
                           ArmTurn(rest[2], degrees),
                           ArmTurn(rest[3], degrees)};
    for (int v = 0; v < 4; ++v) {
      ExpectNear({out[v].px, out[v].py, out[v].pz}, want[v], "vertex " + std::to_string(v));
      ExpectNear({out[v].nx, out[v].ny, out[v].nz}, {0, 0, 1}, "normal " + std::to_string(v));
      EXPECT_EQ(out[v].u, uv[v][0]);
      EXPECT_EQ(out[v].v, uv[v][1]);
    }
  }
}

TEST_F(Figure, ExactlyHalfwayIsFortyFiveDegrees) {
  Play(1);
  PoseAt(0.5f);
  const float h = std::sin(22.5f * kPi / 180.0f), c = std::cos(22.5f * kPi / 180.0f);
  EXPECT_NEAR(local.bones[1].rotation[0], 0, kTol);
  EXPECT_NEAR(local.bones[1].rotation[1], 0, kTol);
  EXPECT_NEAR(local.bones[1].rotation[2], h, kTol);
  EXPECT_NEAR(local.bones[1].rotation[3], c, kTol);
  EXPECT_NEAR(local.bones[1].translation[1], 1.0f, kTol);  // the rest translation stays
}

TEST_F(Figure, RigidMeshFollowsItsBone) {
  Play(0);
  const ModelMesh& sword = Mesh("sword");
  ModelMeshBinding binding;
  ASSERT_TRUE(NewMeshBinding(sword, *skeleton, *skeleton, binding));
  for (float seconds : {0.0f, 0.5f, 0.9f}) {
    SCOPED_TRACE(seconds);
    const ModelWorldPose world = PoseAt(seconds);
    const ModelMatrix m = RigidMeshMatrix(sword, binding, world);
    for (int v = 0; v < 3; ++v) {
      const ModelVertex& r = sword.vertices[static_cast<std::size_t>(v)];
      ExpectNear(Apply(m, {r.px, r.py, r.pz}), ArmTurn({r.px, r.py, r.pz}, 90.0f * seconds),
                 "sword vertex " + std::to_string(v));
    }
  }
  // A deformable mesh is not rigid, and a rigid one deforms nothing.
  std::vector<ModelVertex> out(3);
  EXPECT_FALSE(DeformVertices(sword, binding, PoseAt(0), out.data(), out.size()));
}

TEST_F(Figure, PartBoundByBoneNameFollowsTheHeadsPose) {
  FilePtr part = Read(fixtures::WriteGlb(fixtures::HatPart()));
  ASSERT_TRUE(part);
  const ModelFileInfo* partInfo = ModelRuntime().GetFileInfo(part.get());
  const ModelSkeleton& partSkeleton = partInfo->skeletons[0];
  ASSERT_NE(BoneNamed(partSkeleton, "arm"), BoneNamed(*skeleton, "arm"));  // the indices differ
  const ModelMesh& mesh = partInfo->models[0].meshes[0];
  ModelMeshBinding binding;
  ASSERT_TRUE(NewMeshBinding(mesh, partSkeleton, *skeleton, binding));
  // "hat", which no vertex hangs from, has no namesake and stays unbound.
  EXPECT_EQ(binding.bones, (std::vector<int>{-1, BoneNamed(*skeleton, "root"), BoneNamed(*skeleton, "arm")}));
  Play(0);
  const ModelWorldPose world = PoseAt(0.5f);
  std::vector<ModelVertex> out(3);
  ASSERT_TRUE(DeformVertices(mesh, binding, world, out.data(), out.size()));
  ExpectNear({out[0].px, out[0].py, out[0].pz}, ArmTurn({1, 2, 0}, 45), "on the arm");
  ExpectNear({out[1].px, out[1].py, out[1].pz}, {0, 0, 0}, "on the root");
  ExpectNear({out[2].px, out[2].py, out[2].pz}, {0.5f, 0, 0}, "on the root");

  // A skeleton without "arm" refuses the figure's body.
  ModelSkeleton noArm;
  noArm.bones.push_back(ModelBone{"root", -1, {}, {}, {}});
  ModelMeshBinding refused;
  EXPECT_FALSE(NewMeshBinding(Mesh("body"), *skeleton, noArm, refused));
  EXPECT_TRUE(refused.bones.empty());
  EXPECT_FALSE(DeformVertices(Mesh("body"), refused, world, out.data(), out.size()));
  // Too small a destination writes nothing.
  std::vector<ModelVertex> small(2);
  EXPECT_FALSE(DeformVertices(mesh, binding, world, small.data(), small.size()));
}

TEST_F(Figure, AnimationFromAnotherFileDrivesBonesByName) {
  FilePtr other = Read(fixtures::WriteGlb(fixtures::TwoBoneFigure()));
  ASSERT_TRUE(other);
  Play(0, other.get());
  PoseAt(0.5f);
  EXPECT_NEAR(TurnAboutZ(local.bones[1]), 45.0f, 1e-3f);
}

TEST_F(Figure, LoopCountsAndTimeLeft) {
  struct Case {
    int loops;
    float clock;
    bool ended;
    float left;  // checked when not ended and finite
  };
  const Case cases[] = {
      {1, 0.0f, false, 1.0f}, {1, 0.5f, false, 0.5f}, {1, 1.0f, true, 0},      {1, 7.0f, true, 0},
      {2, 1.5f, false, 0.5f}, {2, 2.0f, true, 0},     {0, 1000.0f, false, -1}, {0, 1e6f, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loops " << c.loops << " at " << c.clock);
    ModelControl* control = Play(c.loops);
    PoseAt(c.clock);
    const float left = ModelRuntime().GetControlDurationLeft(control);
    if (c.ended) {
      EXPECT_LE(left, 0.0f);
    } else {
      EXPECT_GT(left, 0.0f);
      if (c.left >= 0) {
        EXPECT_NEAR(left, c.left, kTol);
      }
    }
    ModelRuntime().FreeControl(control);
    controls.pop_back();
  }
}

TEST_F(Figure, EndedOrInactiveControlNoLongerShapesThePose) {
  ModelControl* control = Play(1);
  PoseAt(0.5f);
  EXPECT_NEAR(TurnAboutZ(local.bones[1]), 45.0f, 1e-3f);
  PoseAt(1.5f);  // played out: the arm is back at rest
  EXPECT_NEAR(TurnAboutZ(local.bones[1]), 0.0f, 1e-4f);
  ModelRuntime().SetControlLoopCount(control, 0);  // looping again: 0.5 s into its second loop
  PoseAt(1.5f);
  EXPECT_NEAR(TurnAboutZ(local.bones[1]), 45.0f, 1e-3f);
  ModelRuntime().SetControlActive(control, false);
  PoseAt(1.5f);
  EXPECT_NEAR(TurnAboutZ(local.bones[1]), 0.0f, 1e-4f);
}

TEST_F(Figure, FinishedControlStaysValidUntilItsOwnerFreesIt) {
  ModelControl* a = Play(1);
  ModelControl* b = Play(1);
  for (float t : {0.5f, 2.0f, 3.0f}) PoseAt(t);  // sampling frees nothing
  EXPECT_LE(ModelRuntime().GetControlDurationLeft(a), 0.0f);
  ModelRuntime().SetControlActive(a, true);  // re-activating a finished control is allowed
  ModelRuntime().FreeControl(a);
  controls.erase(controls.begin());
  PoseAt(4.0f);
  // The instance goes first: its controls stay valid, detached, at the clock they had.
  ModelRuntime().FreeModelInstance(instance);
  instance = nullptr;
  EXPECT_LE(ModelRuntime().GetControlDurationLeft(b), 0.0f);
  ModelRuntime().SetControlLoopCount(b, 0);
  EXPECT_GT(ModelRuntime().GetControlDurationLeft(b), 0.0f);
  // TearDown frees b.
}

TEST_F(Figure, SamplingKeepsBonesOutsideTheRange) {
  Play(0);
  IModelRuntime& rt = ModelRuntime();
  rt.SetModelClock(instance, 0.5f);
  ModelLocalPose pose;
  rt.SampleModelAnimations(instance, 0, 1, pose);  // the root only
  ASSERT_EQ(pose.bones.size(), 2u);
  EXPECT_NEAR(TurnAboutZ(pose.bones[1]), 0.0f, 1e-6f);
  // World poses of part of the skeleton take the rest transform elsewhere; an offset moves the roots.
  rt.SampleModelAnimations(instance, 0, 2, pose);
  ModelMatrix offset;
  offset.m[3][0] = 10;
  ModelWorldPose world;
  BuildWorldPose(*skeleton, 0, 1, pose, &offset, world);
  ExpectNear(Apply(world.world[1], {0, 0, 0}), {10, 1, 0}, "arm joint, moved");
  ExpectNear(Apply(world.composite[1], {1, 2, 0}), {11, 2, 0}, "arm at rest, moved");
}

struct InterpolationCase {
  const char* interpolation;
  float degreesAtQuarter;
};

class Interpolations : public ::testing::TestWithParam<InterpolationCase> {};

TEST_P(Interpolations, RotationAtAQuarterSecond) {
  fixtures::GlbModel model = fixtures::TwoBoneFigure();
  fixtures::GlbChannel& ch = model.animations[0].channels[0];
  ch.interpolation = GetParam().interpolation;
  if (ch.interpolation == "CUBICSPLINE") {
    // In-tangent, value, out-tangent per key; flat tangents.
    const float s45 = std::sqrt(0.5f);
    ch.values = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, s45, s45, 0, 0, 0, 0};
  }
  FilePtr file = Read(fixtures::WriteGlb(model));
  ASSERT_TRUE(file);
  IModelRuntime& rt = ModelRuntime();
  ModelInstance* in = rt.InstantiateModel(file.get(), 0);
  ModelControl* c = rt.PlayControlledAnimation(0, file.get(), 0, in);
  rt.SetControlLoopCount(c, 0);
  rt.SetModelClock(in, 0.25f);
  ModelLocalPose pose;
  rt.SampleModelAnimations(in, 0, 2, pose);
  EXPECT_NEAR(TurnAboutZ(pose.bones[1]), GetParam().degreesAtQuarter, 1e-3f);
  rt.FreeControl(c);
  rt.FreeModelInstance(in);
}

// The cubic spline with flat tangents at a quarter: 0.84375 of the first key and 0.15625 of the
// second, normalised.
float CubicQuarter() {
  const float s45 = std::sqrt(0.5f);
  return 2 * std::atan2(0.15625f * s45, 0.84375f + 0.15625f * s45) * 180.0f / kPi;
}

INSTANTIATE_TEST_SUITE_P(ModelRuntime, Interpolations,
                         ::testing::Values(InterpolationCase{"STEP", 0.0f},
                                           InterpolationCase{"LINEAR", 22.5f},
                                           InterpolationCase{"CUBICSPLINE", CubicQuarter()}));

TEST(ModelRuntimeReader, ModelWithoutSkinHangsMeshesFromTheirNodes) {
  fixtures::GlbModel m;
  fixtures::GlbNode base;
  base.name = "pole";
  base.translation[0] = 2;
  fixtures::GlbNode flag;
  flag.name = "flag";
  flag.parent = 0;
  flag.translation[1] = 3;
  flag.mesh = 0;
  m.nodes = {base, flag};
  fixtures::GlbMesh mesh;
  mesh.name = "cloth";
  mesh.positions = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  mesh.indices = {0, 1, 2};
  m.meshes = {mesh};
  fixtures::GlbChannel lift;
  lift.node = 1;
  lift.path = "translation";
  lift.times = {0, 2};
  lift.values = {0, 3, 0, 0, 5, 0};
  m.animations = {{"lift", {lift}}};
  FilePtr file = Read(fixtures::WriteGlb(m));
  ASSERT_TRUE(file);
  IModelRuntime& rt = ModelRuntime();
  const ModelFileInfo* info = rt.GetFileInfo(file.get());
  const ModelMesh& cloth = info->models[0].meshes[0];
  ASSERT_TRUE(cloth.rigid);
  ExpectNear({cloth.vertices[1].px, cloth.vertices[1].py, cloth.vertices[1].pz}, {3, 3, 0}, "at rest");
  // Normals made from the triangle when the file has none.
  ExpectNear({cloth.vertices[0].nx, cloth.vertices[0].ny, cloth.vertices[0].nz}, {0, 0, 1}, "normal");
  ModelInstance* in = rt.InstantiateModel(file.get(), 0);
  ModelControl* c = rt.PlayControlledAnimation(0, file.get(), 0, in);
  rt.SetModelClock(in, 1.0f);
  ModelLocalPose pose;
  const ModelSkeleton& s = *rt.GetSourceSkeleton(in);
  rt.SampleModelAnimations(in, 0, static_cast<int>(s.bones.size()), pose);
  ModelWorldPose world;
  BuildWorldPose(s, 0, static_cast<int>(s.bones.size()), pose, nullptr, world);
  ModelMeshBinding binding;
  ASSERT_TRUE(NewMeshBinding(cloth, s, s, binding));
  const ModelVertex& v = cloth.vertices[1];
  ExpectNear(Apply(RigidMeshMatrix(cloth, binding, world), {v.px, v.py, v.pz}), {3, 4, 0}, "lifted by 1");
  rt.FreeControl(c);
  rt.FreeModelInstance(in);
}

TEST(ModelRuntimeReader, JpegImagesDecode) {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.images[0].data = fixtures::WriteJpeg(8, 8, std::vector<std::uint32_t>(64, 0xFF808080), 90);
  m.images[0].mime = "image/jpeg";
  FilePtr file = Read(fixtures::WriteGlb(m));
  ASSERT_TRUE(file);
  const ModelTexture& t = ModelRuntime().GetFileInfo(file.get())->textures[0];
  EXPECT_EQ(t.width, 8);
  EXPECT_FALSE(t.hasAlpha);
  ASSERT_EQ(t.rgba.size(), 256u);
  EXPECT_NEAR(t.rgba[0], 128, 3);
  EXPECT_EQ(t.rgba[3], 255);
}

void Replace(std::string& s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  s.replace(at, from.size(), to);
}

struct HostileCase {
  const char* name;
  Bytes (*make)();
  const char* reason;  // a part of the error text
};

Bytes OutsideBuffer() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.bufferUri = "figure.bin";
  return fixtures::WriteGlb(m);
}
Bytes OutsideImage() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.images[0].uri = "../../etc/passwd";
  return fixtures::WriteGlb(m);
}
Bytes CommandInUri() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.images[0].uri = "$(touch /tmp/velmoria-gltf-uri)`touch /tmp/velmoria-gltf-uri`";
  return fixtures::WriteGlb(m);
}
Bytes AccessorPastView() {
  return fixtures::EditGlbJson(fixtures::WriteGlb(fixtures::TwoBoneFigure()), [](std::string& j) {
    Replace(j, "\"componentType\":5126,\"count\":4,\"type\":\"VEC3\"",
            "\"componentType\":5126,\"count\":400,\"type\":\"VEC3\"");
  });
}
Bytes ViewPastBuffer() {
  return fixtures::EditGlbJson(fixtures::WriteGlb(fixtures::TwoBoneFigure()), [](std::string& j) {
    Replace(j, "\"byteOffset\":0,", "\"byteOffset\":4000000,");
  });
}
Bytes JointBeyondSkeleton() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.meshes[0].joints[8] = 2;  // vertex 2's bone: the skin has two joints
  return fixtures::WriteGlb(m);
}
Bytes JointsAccessorMissing() {
  return fixtures::EditGlbJson(fixtures::WriteGlb(fixtures::TwoBoneFigure()), [](std::string& j) {
    const std::string key = "\"JOINTS_0\":";
    const std::size_t at = j.find(key);
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = at + key.size();
    const std::size_t to = j.find_first_not_of("0123456789", from);
    j.replace(from, to - from, "99");  // the figure has far fewer accessors
  });
}
Bytes IndexBeyondVertices() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.meshes[0].indices[5] = 4;
  return fixtures::WriteGlb(m);
}
Bytes HugeImage() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.images[0].data = fixtures::WritePngRgba(5000, 1, std::vector<std::uint32_t>(5000, 0xFF000000));
  return fixtures::WriteGlb(m);
}
Bytes GifImage() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.images[0].data = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'};
  m.images[0].mime = "image/gif";
  return fixtures::WriteGlb(m);
}
Bytes NodeCycle() {
  return fixtures::EditGlbJson(fixtures::WriteGlb(fixtures::TwoBoneFigure()),
                               [](std::string& j) { Replace(j, "\"children\":[3]", "\"children\":[3,0]"); });
}
Bytes BinChunkPastEnd() {
  Bytes b = fixtures::WriteGlb(fixtures::TwoBoneFigure());
  std::uint32_t json = 0;
  std::memcpy(&json, b.data() + 12, 4);
  fixtures::PutI32(b, 20 + json,
                   static_cast<std::int32_t>(b.size()));  // the BIN chunk claims more than there is
  return b;
}
Bytes Truncated() {
  Bytes b = fixtures::WriteGlb(fixtures::TwoBoneFigure());
  b.resize(b.size() / 2);
  return b;
}
Bytes NotGlb() {
  return Bytes{'{', '"', 'a', 's', 's', 'e', 't', '"', ':', '{',
               '}', '}', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
}
Bytes BrokenJson() {
  return fixtures::EditGlbJson(fixtures::WriteGlb(fixtures::TwoBoneFigure()),
                               [](std::string& j) { j.resize(j.size() / 2); });
}

class HostileInputs : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileInputs, AreRefusedCleanly) {
  std::remove("/tmp/velmoria-gltf-uri");
  std::string why;
  const Bytes bytes = GetParam().make();
  ASSERT_FALSE(bytes.empty());
  FilePtr file = Read(bytes, &why);
  EXPECT_FALSE(file);
  EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
  std::FILE* touched = std::fopen("/tmp/velmoria-gltf-uri", "rb");
  EXPECT_EQ(touched, nullptr) << "a URI ran a command";
  if (touched) std::fclose(touched);
}

INSTANTIATE_TEST_SUITE_P(
    ModelRuntimeReader, HostileInputs,
    ::testing::Values(HostileCase{"OutsideBuffer", OutsideBuffer, "outside file"},
                      HostileCase{"OutsideImage", OutsideImage, "outside file"},
                      HostileCase{"CommandInUri", CommandInUri, "outside file"},
                      HostileCase{"AccessorPastView", AccessorPastView, "accessor runs past"},
                      HostileCase{"ViewPastBuffer", ViewPastBuffer, "buffer view runs past"},
                      HostileCase{"JointBeyondSkeleton", JointBeyondSkeleton, "beyond the skeleton"},
                      HostileCase{"JointsAccessorMissing", JointsAccessorMissing, "accessor is missing"},
                      HostileCase{"IndexBeyondVertices", IndexBeyondVertices, "beyond its vertices"},
                      HostileCase{"HugeImage", HugeImage, "too large"},
                      HostileCase{"GifImage", GifImage, "neither PNG nor JPEG"},
                      HostileCase{"NodeCycle", NodeCycle, "cycle"},
                      HostileCase{"BinChunkPastEnd", BinChunkPastEnd, "chunks"},
                      HostileCase{"Truncated", Truncated, "chunks"},
                      HostileCase{"NotGlb", NotGlb, "not glTF"}, HostileCase{"BrokenJson", BrokenJson, ""}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(ModelRuntimePort, GltfByDefaultNullOnRequest) {
  EXPECT_EQ(&ModelRuntime(), &GltfModelRuntime());
  std::unique_ptr<IModelRuntime> null = MakeNullModelRuntime();
  SetModelRuntime(null.get());
  const Bytes figure = fixtures::WriteGlb(fixtures::TwoBoneFigure());
  std::string why;
  EXPECT_EQ(ModelRuntime().ReadFile(figure.data(), figure.size(), why), nullptr);
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(ModelRuntime().InstantiateModel(nullptr, 0), nullptr);
  EXPECT_EQ(ModelRuntime().PlayControlledAnimation(0, nullptr, 0, nullptr), nullptr);
  EXPECT_LE(ModelRuntime().GetControlDurationLeft(nullptr), 0.0f);
  ModelRuntime().FreeControl(nullptr);
  SetModelRuntime(nullptr);
  EXPECT_EQ(&ModelRuntime(), &GltfModelRuntime());
  // The glTF runtime takes null handles too.
  IModelRuntime& rt = ModelRuntime();
  EXPECT_EQ(rt.InstantiateModel(nullptr, 0), nullptr);
  EXPECT_EQ(rt.GetFileInfo(nullptr), nullptr);
  rt.FreeControl(nullptr);
  rt.FreeModelInstance(nullptr);
  rt.FreeFile(nullptr);
  FilePtr file = Read(figure);
  ASSERT_TRUE(file);
  EXPECT_EQ(rt.InstantiateModel(file.get(), 1), nullptr);
  ModelInstance* in = rt.InstantiateModel(file.get(), 0);
  EXPECT_EQ(rt.PlayControlledAnimation(0, file.get(), 1, in), nullptr);
  rt.FreeModelInstance(in);
}

// The blend's weight rules on a hand-made mesh of three bone entries: entry 0 moves by (10, 0, 0),
// entry 1 turns a quarter about z, entry 2 is left unbound; a bone index past the list hangs from
// nothing. Weights are scaled to a sum of 1, and the share of a bone that is not there stays at the
// origin instead of moving the vertex.
TEST(ModelRuntimeBlend, WeightsScaleAndMissingBonesAddNothing) {
  ModelWorldPose pose;
  pose.composite.resize(2);
  pose.composite[0].m[3][0] = 10;
  pose.composite[1].m[0][0] = 0;
  pose.composite[1].m[0][1] = 1;
  pose.composite[1].m[1][0] = -1;
  pose.composite[1].m[1][1] = 0;
  ModelMesh mesh;
  mesh.rigid = false;
  mesh.bones = {0, 1, 2};
  ModelMeshBinding binding;
  binding.bones = {0, 1, -1};
  struct Case {
    const char* what;
    std::uint16_t bone[4];
    float weight[4];
    Point position, normal;
  };
  // Every vertex rests at (1, 2, 3) with the normal (0, 3, 0), u 0.25 and v 0.75.
  const Case cases[] = {
      {"one bone", {0, 0, 0, 0}, {1, 0, 0, 0}, {11, 2, 3}, {0, 1, 0}},
      {"weights summing to 4", {0, 1, 0, 0}, {2, 2, 0, 0}, {4.5f, 1.5f, 3}, {-0.70710677f, 0.70710677f, 0}},
      {"four influences",
       {0, 1, 0, 1},
       {0.25f, 0.25f, 0.25f, 0.25f},
       {4.5f, 1.5f, 3},
       {-0.70710677f, 0.70710677f, 0}},
      {"an unbound entry", {0, 2, 0, 0}, {0.5f, 0.5f, 0, 0}, {5.5f, 1, 1.5f}, {0, 1, 0}},
      {"a bone past the list", {9, 1, 0, 0}, {0.5f, 0.5f, 0, 0}, {-1, 0.5f, 1.5f}, {-1, 0, 0}},
      {"zero weight on a missing bone", {0, 7, 2, 0}, {1, 0, 0, 0}, {11, 2, 3}, {0, 1, 0}},
      {"no weight at all", {0, 1, 0, 0}, {0, 0, 0, 0}, {1, 2, 3}, {0, 3, 0}},
      {"weights cancelling out", {0, 1, 0, 0}, {1, -1, 0, 0}, {1, 2, 3}, {0, 3, 0}},
  };
  for (const Case& c : cases) {
    ModelSkinVertex s;
    s.rest = {1, 2, 3, 0, 3, 0, 0.25f, 0.75f};
    std::memcpy(s.bone, c.bone, sizeof s.bone);
    std::memcpy(s.weight, c.weight, sizeof s.weight);
    mesh.skin.push_back(s);
  }
  std::vector<ModelVertex> out(mesh.skin.size());
  ASSERT_TRUE(DeformVertices(mesh, binding, pose, out.data(), out.size()));
  for (std::size_t v = 0; v < out.size(); ++v) {
    ExpectNear({out[v].px, out[v].py, out[v].pz}, cases[v].position, cases[v].what);
    ExpectNear({out[v].nx, out[v].ny, out[v].nz}, cases[v].normal, cases[v].what);
    EXPECT_EQ(out[v].u, 0.25f) << cases[v].what;
    EXPECT_EQ(out[v].v, 0.75f) << cases[v].what;
  }
  // A binding naming a bone the pose lacks is refused whole.
  binding.bones = {0, 1, 5};
  EXPECT_FALSE(DeformVertices(mesh, binding, pose, out.data(), out.size()));
}

TEST(ModelRuntimeClock, SecondsFromTheClockPortAcrossItsWrap) {
  ScopedFakeClock clock(0xFFFFFC18u);  // one second before the counter wraps
  const ModelClockValue before = ModelClockNow();
  clock.Advance(2500);
  const ModelClockValue after = ModelClockNow();
  EXPECT_FLOAT_EQ(ModelSecondsElapsed(before, after), 2.5f);
  EXPECT_FLOAT_EQ(ModelSecondsElapsed(after, before), -2.5f);
}

}  // namespace

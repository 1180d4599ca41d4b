// The skinned-model resource and the animation cache on glTF binary content made in code, read from
// an in-memory archive: the kind in the file name, the load messages, animations started and freed
// through the cache, sampled poses, mesh buffers, skeleton binding, the hair pivot and the projected
// screen rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "encoders/GlbWriter.h"
#include "platform/api/ModelRuntime.h"
#include "res/3dGrannyModelRes.h"
#include "res/FileStore.h"
#include "res/GrannyAnimCache.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "support/res/ScopedEmptyResources.h"

namespace {

constexpr float kEps = 1e-5f;

// A figure whose body mesh has `triangles` triangles over its three first vertices.
fixtures::Bytes FigureWithTriangles(int triangles) {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.meshes[0].indices.clear();
  for (int i = 0; i < triangles; ++i) m.meshes[0].indices.insert(m.meshes[0].indices.end(), {0, 1, 2});
  return fixtures::WriteGlb(m);
}

fixtures::Bytes FigureWithAnimations(std::size_t count) {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.animations.resize(count, m.animations.empty() ? fixtures::GlbAnimation{} : m.animations.front());
  return fixtures::WriteGlb(m);
}

// The figure with its rigid mesh named as a hair pivot.
fixtures::Bytes HeadWithHairPivot() {
  fixtures::GlbModel m = fixtures::TwoBoneFigure();
  m.meshes[1].name = "head_hair_pivot";
  m.nodes[3].name = "head_hair_pivot";
  return fixtures::WriteGlb(m);
}

class GrannyRes : public ::testing::Test {
 protected:
  void SetUp() override { GetGrannyAnimCache().Release(); }
  void TearDown() override {
    for (plat::ModelControl* c : controls) plat::ModelRuntime().FreeControl(c);
    for (plat::ModelInstance* i : instances) plat::ModelRuntime().FreeModelInstance(i);
    // The stand-model names outlive a release (the game sets them once); a case that set one gives it
    // back so the next case finds the kinds unnamed.
    for (int kind = 0; kind < CGrannyAnimCache::kKinds; ++kind)
      GetGrannyAnimCache().SetKindModelName(kind, "");
    GetGrannyAnimCache().Release();
  }

  // Puts the files into an archive under data\ and opens it.
  void AddFiles(const std::vector<std::pair<std::string, fixtures::Bytes>>& files) {
    CQPakWriter archive;
    for (const auto& [name, bytes] : files) archive.Add("data\\" + name, bytes);
    ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build())));
  }

  plat::ModelInstance* Instance(const C3dGrannyModelRes& res) {
    plat::ModelInstance* i = plat::ModelRuntime().InstantiateModel(res.GetFile(), 0);
    instances.push_back(i);
    return i;
  }
  plat::ModelControl* Keep(plat::ModelControl* c) {
    if (c) controls.push_back(c);
    return c;
  }
  static int MeshNamed(const C3dGrannyModelRes& res, const std::string& name) {
    for (int i = 0; i < res.GetMeshCount(); ++i)
      if (res.GetModel()->meshes[static_cast<std::size_t>(i)].name == name) return i;
    ADD_FAILURE() << "no mesh " << name;
    return 0;
  }

  ScopedEmptyResources resources;
  ScopedCpuTextureFactory textures;
  RecordingErrorSink boxes;
  std::vector<plat::ModelControl*> controls;
  std::vector<plat::ModelInstance*> instances;
};

TEST_F(GrannyRes, KindFromTheFileNameAndLoadMessages) {
  AddFiles({{"model\\3dmob\\x_3.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob\\x_12345.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob\\xy.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob\\junk_2.gr2", fixtures::Bytes{'g', 'l', 'T', 'F', 1, 2, 3}}});
  struct Case {
    const char* path;
    bool loads;
    int kind;
    std::vector<std::string> boxes;
  };
  for (const Case& c : {
           Case{"model\\3dmob\\x_3.gr2", true, 3, {}},
           Case{"model\\3dmob\\x_12345.gr2", true, 1234, {}},
           Case{"model\\3dmob\\xy.gr2", false, -1, {}},
           Case{"model\\3dmob\\none_4.gr2", false, 4, {"Cannot find File : model\\3dmob\\none_4.gr2"}},
           Case{"model\\3dmob\\junk_2.gr2",
                false,
                2,
                {"Unable to load file .gr2 (C3dGrannyModelRes :: Load)"}},
       }) {
    SCOPED_TRACE(c.path);
    boxes.texts.clear();
    C3dGrannyModelRes res;
    EXPECT_EQ(res.Load(c.path), c.loads);
    EXPECT_EQ(boxes.texts, c.boxes);
    if (c.kind >= 0) {
      EXPECT_EQ(res.GetKind(), c.kind);
    }
    if (!c.loads) continue;
    EXPECT_EQ(res.GetMeshCount(), 2);
    EXPECT_EQ(res.GetLargestBoneCount(), 2);
    EXPECT_EQ(res.GetLargestDeformSize(), 4u * 32u);  // the body's four vertices
    EXPECT_EQ(res.GetDeformFlag(), 4);
    EXPECT_FLOAT_EQ(res.GetBoxWidth(), 10.0f);
    EXPECT_FLOAT_EQ(res.GetBoxHeight(), 10.0f);
  }
}

TEST_F(GrannyRes, RegisteredForGr2InTheModelFolder) {
  AddFiles({{"model\\3dmob\\fig_3.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())}});
  auto* res = dynamic_cast<C3dGrannyModelRes*>(GetResourceCache().GetRes("fig_3.gr2"));
  ASSERT_NE(res, nullptr);
  EXPECT_EQ(res->GetKind(), 3);
  EXPECT_EQ(GetResourceCache().GetRes("missing_3.gr2"), nullptr);
}

TEST_F(GrannyRes, ManyTrianglesAreReportedOnceAndStillLoad) {
  struct Case {
    int triangles;
    int boxes;
  };
  for (const Case c : {Case{10001, 1}, Case{10000, 0}}) {
    SCOPED_TRACE(c.triangles);
    GetFileStore().Clear();
    AddFiles({{"model\\3dmob\\big_1.gr2", FigureWithTriangles(c.triangles)}});
    boxes.texts.clear();
    C3dGrannyModelRes res;
    EXPECT_TRUE(res.Load("model\\3dmob\\big_1.gr2"));
    EXPECT_EQ(boxes.texts,
              std::vector<std::string>(static_cast<std::size_t>(c.boxes), "too many vertex granny model!"));
    EXPECT_EQ(res.GetTriangleCount(MeshNamed(res, "body")), c.triangles);
  }
}

TEST_F(GrannyRes, TexturesBecomePixelsAndBindToTheirMeshes) {
  AddFiles({{"model\\3dmob\\fig_3.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())}});
  C3dGrannyModelRes res;
  ASSERT_TRUE(res.Load("model\\3dmob\\fig_3.gr2"));
  ASSERT_EQ(res.GetTextureRecords().size(), 1u);
  const TexturePtr& t = res.GetTextureRecords()[0].texture;
  ASSERT_TRUE(t);
  EXPECT_EQ(textures.created, 1);
  ASSERT_NE(t->CpuPixels(), nullptr);
  EXPECT_EQ(t->CpuPixels()[0], 0xFFFF0000u);  // the checker's red corner

  TexturePtr texture;
  const std::uint16_t* indices = nullptr;
  int triangles = 0;
  Matrix3x4 m;
  EXPECT_NE(res.GetMeshBuffers(MeshNamed(res, "sword"), texture, indices, triangles, m), nullptr);
  EXPECT_EQ(texture, t);
  ASSERT_EQ(triangles, 1);
  EXPECT_EQ(indices[0] + indices[1] + indices[2], 3);
  // Beyond the meshes: nothing, and the outputs cleared.
  for (int bad : {-1, 2, 1000}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(res.GetMeshBuffers(bad, texture, indices, triangles, m), nullptr);
    EXPECT_FALSE(texture);
    EXPECT_EQ(indices, nullptr);
    EXPECT_EQ(triangles, 0);
    EXPECT_EQ(res.GetTriangleCount(bad), 0);
    EXPECT_EQ(res.GetRigidVertices(bad), nullptr);
  }
  EXPECT_EQ(res.GetRigidVertices(MeshNamed(res, "body")), nullptr);
  ASSERT_NE(res.GetRigidVertices(MeshNamed(res, "sword")), nullptr);
  EXPECT_FLOAT_EQ(res.GetRigidVertices(MeshNamed(res, "sword"))[1].px, 2.0f);  // at rest in the model
}

// The move animation (slot 1) of kind 3 turns the arm 90 degrees in a second: half way the skinned
// vertex (1, 2, 0) has turned 45 degrees about the arm's root at (0, 1, 0), and the sword hanging
// from the arm follows it.
TEST_F(GrannyRes, AnimationFromTheCacheShapesSkinnedAndRigidMeshes) {
  AddFiles({{"model\\3dmob\\fig_3.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob_bone\\3_move.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())}});
  C3dGrannyModelRes res;
  ASSERT_TRUE(res.Load("model\\3dmob\\fig_3.gr2"));
  plat::ModelInstance* instance = Instance(res);
  EXPECT_EQ(res.PlayAnimation(4, instance, nullptr, 1), nullptr);  // no damage file
  plat::ModelControl* control = Keep(res.PlayAnimation(1, instance, nullptr, 0));
  ASSERT_NE(control, nullptr);
  EXPECT_NE(GetGrannyAnimCache().GetAnimation(3, 1), nullptr);
  EXPECT_FLOAT_EQ(GetGrannyAnimCache().GetTime(), 1920.0f);

  std::vector<plat::ModelVertex> buffer(res.GetLargestDeformSize() / sizeof(plat::ModelVertex));
  TexturePtr texture;
  const std::uint16_t* indices = nullptr;
  int triangles = 0;
  Matrix3x4 m;
  const int body = MeshNamed(res, "body"), sword = MeshNamed(res, "sword");
  // No deform buffer yet: a deformable mesh gives nothing.
  EXPECT_EQ(res.GetMeshBuffers(body, texture, indices, triangles, m), nullptr);
  res.SetDeformBuffer(buffer.data(), buffer.size() - 1);  // too small
  EXPECT_EQ(res.GetMeshBuffers(body, texture, indices, triangles, m), nullptr);
  res.SetDeformBuffer(buffer.data(), buffer.size());

  ASSERT_NE(res.SampleWorldPose(0.5f, instance), nullptr);
  const plat::ModelVertex* v = res.GetMeshBuffers(body, texture, indices, triangles, m);
  ASSERT_EQ(v, buffer.data());
  EXPECT_TRUE(m.IsIdentity());
  EXPECT_EQ(triangles, 2);
  const float r = std::sqrt(2.0f);
  EXPECT_NEAR(v[2].px, 0.0f, kEps);
  EXPECT_NEAR(v[2].py, 1.0f + r, kEps);
  EXPECT_NEAR(v[3].px, -r, kEps);
  EXPECT_NEAR(v[3].py, 1.0f, kEps);
  EXPECT_NEAR(v[0].py, 0.0f, kEps);  // on the root

  // The sword's origin, at rest (1, 1, 0), has turned with the arm to (h, 1 + h, 0), h = sqrt(0.5).
  const plat::ModelVertex* s = res.GetMeshBuffers(sword, texture, indices, triangles, m);
  ASSERT_NE(s, nullptr);
  const float h = std::sqrt(0.5f);
  const Vector3 origin = m.TransformPoint(Vector3(s[0].px, s[0].py, s[0].pz));
  EXPECT_NEAR(origin.x, h, kEps);
  EXPECT_NEAR(origin.y, 1.0f + h, kEps);
  EXPECT_NEAR(origin.z, 0.0f, kEps);
  EXPECT_NEAR(m.m[0], h, kEps);  // x turned half way onto y
  EXPECT_NEAR(m.m[1], h, kEps);
}

TEST_F(GrannyRes, ExistingControlIsReactivatedWhateverTheSlot) {
  AddFiles({{"model\\3dmob\\fig_3.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob_bone\\3_attack.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())}});
  C3dGrannyModelRes res;
  ASSERT_TRUE(res.Load("model\\3dmob\\fig_3.gr2"));
  plat::ModelInstance* instance = Instance(res);
  plat::ModelControl* control = Keep(res.PlayAnimation(2, instance, nullptr, 0));
  ASSERT_NE(control, nullptr);
  auto armAngle = [&](float t) {
    const plat::ModelWorldPose* pose = res.SampleWorldPose(t, instance);
    return std::atan2(pose->world[1].m[0][1], pose->world[1].m[0][0]);
  };
  plat::ModelRuntime().SetControlActive(control, false);
  EXPECT_NEAR(armAngle(0.5f), 0.0f, kEps);
  for (int slot : {2, 4, -1, 99}) {
    SCOPED_TRACE(slot);
    plat::ModelRuntime().SetControlActive(control, false);
    EXPECT_EQ(res.PlayAnimation(slot, instance, control, 5), control);
    EXPECT_NEAR(armAngle(0.5f), 3.14159265f / 4, 1e-4f);
  }
  EXPECT_GT(plat::ModelRuntime().GetControlDurationLeft(control), 1e6f);  // the loop count is kept (for ever)
}

// A control that has played out reports no time left, but sampling does not free it: it stays valid
// until its owner frees it (under ASan a use after free would show here).
TEST_F(GrannyRes, FinishedControlStaysWithItsOwner) {
  AddFiles({{"model\\3dmob\\fig_3.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob_bone\\3_dead.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())}});
  C3dGrannyModelRes res;
  ASSERT_TRUE(res.Load("model\\3dmob\\fig_3.gr2"));
  plat::ModelInstance* instance = Instance(res);
  plat::ModelControl* control = res.PlayAnimation(3, instance, nullptr, 1);
  ASSERT_NE(control, nullptr);
  ASSERT_NE(res.SampleWorldPose(3.0f, instance), nullptr);
  ASSERT_NE(res.SampleWorldPose(4.0f, instance), nullptr);
  EXPECT_LE(plat::ModelRuntime().GetControlDurationLeft(control), 0.0f);
  res.FreeControl(control);
  res.FreeControl(nullptr);
}

TEST_F(GrannyRes, PartBoundToAnotherSkeletonFollowsItsPose) {
  AddFiles({{"model\\3dmob\\fig_3.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob\\hat_3.gr2", fixtures::WriteGlb(fixtures::HatPart())},
            {"model\\3dmob_bone\\3_move.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())}});
  C3dGrannyModelRes figure, hat;
  ASSERT_TRUE(figure.Load("model\\3dmob\\fig_3.gr2"));
  ASSERT_TRUE(hat.Load("model\\3dmob\\hat_3.gr2"));
  hat.BindToSkeletonOf(figure);
  plat::ModelInstance* instance = Instance(figure);
  ASSERT_NE(Keep(figure.PlayAnimation(1, instance, nullptr, 0)), nullptr);
  const plat::ModelWorldPose* pose = figure.SampleWorldPose(0.5f, instance);
  ASSERT_NE(pose, nullptr);
  std::vector<plat::ModelVertex> buffer(hat.GetLargestDeformSize() / sizeof(plat::ModelVertex));
  hat.SetDeformBuffer(buffer.data(), buffer.size());
  TexturePtr texture;
  const std::uint16_t* indices = nullptr;
  int triangles = 0;
  Matrix3x4 m;
  const plat::ModelVertex* v = hat.GetMeshBuffers(0, texture, indices, triangles, m, pose);
  ASSERT_NE(v, nullptr);
  // (1, 2, 0) on the arm, turned 45 degrees about (0, 1, 0): (0, 1 + sqrt(2), 0).
  EXPECT_NEAR(v[0].px, 0.0f, kEps);
  EXPECT_NEAR(v[0].py, 1.0f + std::sqrt(2.0f), kEps);
  EXPECT_NEAR(v[1].px, 0.0f, kEps);  // on the root, which stays
}

TEST_F(GrannyRes, HairPivotIsFoundAndReceivesItsMatrix) {
  AddFiles({{"model\\3dmob\\head_3.gr2", HeadWithHairPivot()},
            {"model\\3dmob\\fig_3.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())}});
  C3dGrannyModelRes head, figure;
  ASSERT_TRUE(head.Load("model\\3dmob\\head_3.gr2"));
  ASSERT_TRUE(figure.Load("model\\3dmob\\fig_3.gr2"));
  EXPECT_FALSE(head.FindHairPivot());  // no record to fill
  GrannyHairPivot pivot, other;
  head.SetHairPivot(&pivot);
  figure.SetHairPivot(&other);
  EXPECT_FALSE(figure.FindHairPivot());
  ASSERT_TRUE(head.FindHairPivot());
  EXPECT_EQ(pivot.meshIndex, MeshNamed(head, "head_hair_pivot"));
  TexturePtr texture;
  const std::uint16_t* indices = nullptr;
  int triangles = 0;
  Matrix3x4 m;
  plat::ModelInstance* instance = Instance(head);
  ASSERT_NE(head.SampleWorldPose(0.0f, instance), nullptr);
  pivot.matrix.MakeTranslation(5, 5, 5);
  other.matrix.MakeTranslation(5, 5, 5);
  ASSERT_NE(head.GetMeshBuffers(pivot.meshIndex, texture, indices, triangles, m), nullptr);
  EXPECT_TRUE(pivot.matrix.IsIdentity());  // the pivot mesh at rest
  ASSERT_NE(figure.GetMeshBuffers(MeshNamed(figure, "sword"), texture, indices, triangles, m), nullptr);
  EXPECT_FALSE(other.matrix.IsIdentity());  // no pivot mesh: nothing copied
}

TEST_F(GrannyRes, AnimationCacheKindsAndSlots) {
  AddFiles({{"model\\3dmob_bone\\1_attack.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob_bone\\2_move.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob\\stand_6.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())},
            {"model\\3dmob\\guildflag90_1.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())}});
  CGrannyAnimCache& cache = GetGrannyAnimCache();
  // The largest bone count is a running maximum over every file the cache ever read (it sizes the
  // local pose), so it starts from what earlier loads left.
  const int largestBefore = cache.GetLargestBoneCount();
  EXPECT_EQ(cache.GetAnimation(1, 2), nullptr);  // kind 1 is never loaded on demand
  EXPECT_EQ(cache.GetAnimation(5, 0), nullptr);
  EXPECT_EQ(cache.GetAnimation(6, 0), nullptr);  // kind 6's job has no model name yet
  cache.SetKindModelName(6, "stand_6.gr2");
  EXPECT_EQ(cache.SlotPath(6, 0), "model\\3dmob\\stand_6.gr2");
  EXPECT_EQ(cache.SlotPath(2, 4), "model\\3dmob_bone\\2_damage.gr2");

  for (const auto& [kind, slot] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{100, 0}, std::pair{0, 20}})
    EXPECT_FALSE(cache.LoadFile("model\\3dmob\\guildflag90_1.gr2", kind, slot)) << kind << "/" << slot;
  ASSERT_TRUE(cache.LoadFile("model\\3dmob\\guildflag90_1.gr2", 5, 0));
  ASSERT_TRUE(cache.LoadFile("model\\3dmob_bone\\1_attack.gr2", 1, 2));
  struct Case {
    int kind, slot;
    bool found;
  };
  for (const Case c :
       {Case{5, 0, true}, Case{1, 2, true}, Case{2, 1, true}, Case{6, 0, true}, Case{2, 2, false},
        Case{-1, 0, false}, Case{0, -1, false}, Case{-5, -5, false}, Case{10, 0, false}, Case{0, 5, false},
        Case{100, 0, false}, Case{0, 20, false}, Case{1 << 30, 1 << 30, false}}) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.slot));
    EXPECT_EQ(cache.GetAnimation(c.kind, c.slot) != nullptr, c.found);
  }
  EXPECT_EQ(cache.GetLargestBoneCount(), std::max(largestBefore, 2));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  cache.Release();
  EXPECT_EQ(cache.GetAnimation(5, 0), nullptr);
}

TEST_F(GrannyRes, AnimationFilesOtherThanOneAnimationFail) {
  AddFiles({{"model\\3dmob_bone\\2_move.gr2", FigureWithAnimations(2)},
            {"model\\3dmob_bone\\2_dead.gr2", FigureWithAnimations(0)}});
  struct Case {
    const char* path;
    std::vector<std::string> boxes;
  };
  for (const Case& c :
       {Case{"model\\3dmob_bone\\2_move.gr2", {"This sample only supports single-animation files"}},
        Case{"model\\3dmob_bone\\2_dead.gr2", {}}, Case{"model\\3dmob_bone\\2_none.gr2", {}}}) {
    SCOPED_TRACE(c.path);
    boxes.texts.clear();
    EXPECT_FALSE(GetGrannyAnimCache().LoadFile(c.path, 2, 1));
    EXPECT_EQ(boxes.texts, c.boxes);
  }
  EXPECT_EQ(GetGrannyAnimCache().GetAnimation(2, 1), nullptr);
}

// The actors ask for an animation at every change of action: a file that is there but does not load
// is read (and its box shown) once, not again until the cache is released.
TEST_F(GrannyRes, AnimationThatFailedIsNotReadAgainUntilRelease) {
  const fixtures::Bytes garbage{1, 2, 3, 4, 5, 6, 7, 8};
  struct Case {
    int slot;
    const char* path;
    fixtures::Bytes bytes;
    std::vector<std::string> boxes;
  };
  const std::vector<Case> cases = {
      {1,
       "model\\3dmob_bone\\2_move.gr2",
       FigureWithAnimations(2),
       {"This sample only supports single-animation files"}},
      {2, "model\\3dmob_bone\\2_attack.gr2", FigureWithAnimations(0), {}},
      {3, "model\\3dmob_bone\\2_dead.gr2", garbage, {}},
  };
  std::vector<std::pair<std::string, fixtures::Bytes>> damaged, sound;
  for (const Case& c : cases) {
    damaged.emplace_back(c.path, c.bytes);
    sound.emplace_back(c.path, fixtures::WriteGlb(fixtures::TwoBoneFigure()));
  }
  damaged.emplace_back("model\\3dmob\\bad_6.gr2", garbage);
  sound.emplace_back("model\\3dmob\\stand_6.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure()));
  AddFiles(damaged);
  CGrannyAnimCache& cache = GetGrannyAnimCache();
  cache.SetKindModelName(6, "bad_6.gr2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    boxes.texts.clear();
    for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(cache.GetAnimation(2, c.slot), nullptr);
    EXPECT_EQ(boxes.texts, c.boxes) << "one read, one box";
  }
  EXPECT_EQ(cache.GetAnimation(6, 0), nullptr);
  // Sound files in front of the damaged ones are not read while the failures stand.
  AddFiles(sound);
  for (const Case& c : cases) EXPECT_EQ(cache.GetAnimation(2, c.slot), nullptr) << c.path;
  // Another stand file for the kind is tried at once.
  cache.SetKindModelName(6, "stand_6.gr2");
  EXPECT_NE(cache.GetAnimation(6, 0), nullptr);
  cache.Release();
  for (const Case& c : cases) EXPECT_NE(cache.GetAnimation(2, c.slot), nullptr) << c.path;
}

TEST_F(GrannyRes, NullRuntimeLoadsNothing) {
  AddFiles({{"model\\3dmob\\fig_3.gr2", fixtures::WriteGlb(fixtures::TwoBoneFigure())}});
  std::unique_ptr<plat::IModelRuntime> null = plat::MakeNullModelRuntime();
  plat::SetModelRuntime(null.get());
  C3dGrannyModelRes res;
  EXPECT_FALSE(res.Load("model\\3dmob\\fig_3.gr2"));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Unable to load file .gr2 (C3dGrannyModelRes :: Load)"});
  EXPECT_EQ(res.SampleWorldPose(0.5f, nullptr), nullptr);
  EXPECT_EQ(res.PlayAnimation(0, nullptr, nullptr, 1), nullptr);
  EXPECT_FALSE(GetGrannyAnimCache().LoadFile("model\\3dmob\\fig_3.gr2", 3, 0));
  plat::SetModelRuntime(nullptr);
}

// The box of 10 x 10 at depth 1 spans 707 pixels either side of its centre at a scale of 100: on a
// 640 x 480 screen centred at (320, 240) every edge lies beyond the screen until the box moves.
TEST(GrannyScreenRect, FalseOnlyWhenEveryEdgeIsBeyondTheScreen) {
  C3dGrannyModelRes res;
  res.SetBox(Vector3(0, 0, 0), 10.0f, 10.0f);
  const GrannyProjection projection{100.0f, 100.0f, 320.0f, 240.0f, 640, 480};
  struct Case {
    float x, y, z;
    bool visible;
  };
  for (const Case c : {Case{0, 0, 1, false}, Case{-5, 0, 1, true}, Case{5, 0, 1, true}, Case{0, -5, 1, true},
                       Case{0, 5, 1, true}, Case{0, 0, 2, false}, Case{0, 0, 4, true}, Case{0, 0, 0, false},
                       Case{1e30f, 0, 1, false}, Case{-100, -100, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.z));
    Matrix3x4 model, view;
    model.MakeTranslation(c.x, c.y, c.z);
    GrannyScreenRect rect;
    EXPECT_EQ(res.ProjectScreenRect(rect, view, model, Vector3(0, 0, -10), projection), c.visible);
    if (c.z != 0) {
      EXPECT_FLOAT_EQ(rect.rhw, 1.0f / c.z);
    }
  }
}

TEST(GrannyKind, UpToFourCharactersAfterTheFirstUnderscore) {
  struct Case {
    const char* path;
    bool found;
    int kind;
  };
  for (const Case& c : {Case{"x_3.gr2", true, 3}, Case{"x_12345.gr2", true, 1234}, Case{"a_7_9.gr2", true, 7},
                        Case{"x_.gr2", true, 0}, Case{"x_ab.gr2", true, 0}, Case{"plain.gr2", false, -1},
                        Case{"", false, -1}}) {
    SCOPED_TRACE(c.path);
    int kind = -1;
    EXPECT_EQ(C3dGrannyModelRes::ParseKind(c.path, kind), c.found);
    EXPECT_EQ(kind, c.kind);
  }
  int kind = -1;
  EXPECT_FALSE(C3dGrannyModelRes::ParseKind(nullptr, kind));
}

}  // namespace

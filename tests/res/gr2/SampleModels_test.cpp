// The sample data's skinned models: every file reads, the figure loads as a kind-0 model whose
// animations come from the cache and move its limbs, and the guild flag holds a rigid pole and a
// skinned cloth that waves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "encoders/SampleFigures.h"
#include "platform/api/ModelRuntime.h"
#include "res/3dGrannyModelRes.h"
#include "res/FileStore.h"
#include "res/GrannyAnimCache.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "support/res/RecordingErrorSink.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "support/res/ScopedEmptyResources.h"

namespace {

class SampleModels : public ::testing::Test {
 protected:
  void SetUp() override {
    GetGrannyAnimCache().Release();
    CQPakWriter archive;
    for (const fixtures::SampleModelFile& f : fixtures::SampleModelFiles())
      archive.Add("data\\" + f.name, f.bytes);
    ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build())));
  }
  void TearDown() override {
    for (plat::ModelControl* c : controls) plat::ModelRuntime().FreeControl(c);
    for (plat::ModelInstance* i : instances) plat::ModelRuntime().FreeModelInstance(i);
    GetGrannyAnimCache().Release();
  }
  // The skinned vertices of mesh `mesh` of a model after `seconds` of the slot's animation.
  std::vector<plat::ModelVertex> Posed(C3dGrannyModelRes& res, int mesh, int slot, float seconds) {
    plat::ModelInstance* instance = plat::ModelRuntime().InstantiateModel(res.GetFile(), 0);
    instances.push_back(instance);
    plat::ModelControl* control = res.PlayAnimation(slot, instance, nullptr, 0);
    EXPECT_NE(control, nullptr) << "slot " << slot;
    if (control) controls.push_back(control);
    std::vector<plat::ModelVertex> out(res.GetLargestDeformSize() / sizeof(plat::ModelVertex));
    res.SetDeformBuffer(out.data(), out.size());
    EXPECT_NE(res.SampleWorldPose(seconds, instance), nullptr);
    TexturePtr texture;
    const std::uint16_t* indices = nullptr;
    int triangles = 0;
    Matrix3x4 m;
    EXPECT_EQ(res.GetMeshBuffers(mesh, texture, indices, triangles, m), out.data());
    EXPECT_TRUE(texture);
    return out;
  }
  static float Lowest(const std::vector<plat::ModelVertex>& v, std::size_t from, std::size_t to) {
    float y = 1e9f;
    for (std::size_t i = from; i < to; ++i) y = std::min(y, v[i].py);
    return y;
  }

  ScopedEmptyResources resources;
  ScopedCpuTextureFactory textures;
  RecordingErrorSink boxes;
  std::vector<plat::ModelControl*> controls;
  std::vector<plat::ModelInstance*> instances;
};

TEST_F(SampleModels, EveryFileReadsWithOneAnimation) {
  for (const fixtures::SampleModelFile& f : fixtures::SampleModelFiles()) {
    SCOPED_TRACE(f.name);
    std::string why;
    plat::ModelFile* file = plat::ModelRuntime().ReadFile(f.bytes.data(), f.bytes.size(), why);
    ASSERT_NE(file, nullptr) << why;
    const plat::ModelFileInfo* info = plat::ModelRuntime().GetFileInfo(file);
    EXPECT_EQ(info->animations.size(), 1u);
    EXPECT_GT(info->animations[0].duration, 0.0f);
    ASSERT_EQ(info->models.size(), 1u);
    plat::ModelRuntime().FreeFile(file);
  }
}

// The figure's box vertices: 24 per box, the boxes in the order hips, chest, head, hair, arms, legs.
TEST_F(SampleModels, FigureLimbsMoveWithTheirActions) {
  C3dGrannyModelRes figure;
  // Kind 0's stand animation is in the model file of its job, named here as the job table would.
  GetGrannyAnimCache().SetKindModelName(0, "sample3d_0.gr2");
  ASSERT_TRUE(figure.Load("model\\3dmob\\sample3d_0.gr2"));
  EXPECT_EQ(figure.GetKind(), 0);
  EXPECT_EQ(figure.GetLargestBoneCount(), 7);
  constexpr std::size_t kLegL = 6 * 24, kLegR = 7 * 24, kArmR = 5 * 24;
  const std::vector<plat::ModelVertex> rest = Posed(figure, 0, 0, 0.0f);
  const std::vector<plat::ModelVertex> stride = Posed(figure, 0, 1, 0.5f);
  // A quarter into the stride the legs have swung apart: the left one toward -z, the right one +z.
  EXPECT_LT(stride[kLegL].pz - rest[kLegL].pz, -0.5f);
  EXPECT_GT(stride[kLegR].pz - rest[kLegR].pz, 0.5f);
  // The attack raises the right arm above the shoulder.
  const std::vector<plat::ModelVertex> attack = Posed(figure, 0, 2, 0.3f);
  EXPECT_GT(Lowest(attack, kArmR, kArmR + 24), Lowest(rest, kArmR, kArmR + 24) + 2.0f);
  // The dead figure lies on the ground: its head is low.
  const std::vector<plat::ModelVertex> dead = Posed(figure, 0, 3, 0.99f);
  EXPECT_LT(Lowest(dead, 2 * 24, 3 * 24), 2.0f);
  const std::vector<plat::ModelVertex> damage = Posed(figure, 0, 4, 0.15f);
  EXPECT_NE(damage[2 * 24].pz, rest[2 * 24].pz);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
}

TEST_F(SampleModels, GuildFlagLoadsIntoItsSlotAndWaves) {
  CGrannyAnimCache& cache = GetGrannyAnimCache();
  ASSERT_TRUE(cache.LoadFile("model\\3dmob\\guildflag90_1.gr2", 5, 0));
  EXPECT_NE(cache.GetAnimation(5, 0), nullptr);
  C3dGrannyModelRes flag;
  ASSERT_TRUE(flag.Load("model\\3dmob\\guildflag90_1.gr2"));
  EXPECT_EQ(flag.GetKind(), 1);
  ASSERT_EQ(flag.GetMeshCount(), 2);
  EXPECT_NE(flag.GetRigidVertices(0), nullptr);  // the pole
  EXPECT_EQ(flag.GetRigidVertices(1), nullptr);  // the cloth
  // Kind 1 is never loaded on demand: the flag's wave is played from the cache's kind 1 only once
  // loaded there.
  EXPECT_EQ(cache.GetAnimation(1, 0), nullptr);
  ASSERT_TRUE(cache.LoadFile("model\\3dmob\\guildflag90_1.gr2", 1, 0));
  const std::vector<plat::ModelVertex> calm = Posed(flag, 1, 0, 0.0f);
  const std::vector<plat::ModelVertex> waving = Posed(flag, 1, 0, 0.5f);
  EXPECT_GT(std::fabs(waving[7].py - calm[7].py), 0.5f);  // the free end
  EXPECT_FLOAT_EQ(waving[0].px, calm[0].px);              // at the pole
}

}  // namespace

// Model instances and their resource: the lock held from Create to destruction (so unloading never
// frees a mesh under an instance), the instance made from a world file's model entry, and what Create
// refuses.
#include "ModelTest.h"
#include "res/3dWorldRes.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"

namespace {

using Instances = ModelTest;

TEST_F(Instances, AnInstanceLocksItsModelFromCreateToItsEnd) {
  const auto model = Load(OneNode(Triangle()));
  ASSERT_EQ(model->GetLockCount(), 0);
  auto a = Instance(*model);
  EXPECT_EQ(model->GetLockCount(), 1);
  {
    auto b = Instance(*model);
    EXPECT_EQ(model->GetLockCount(), 2);
    EXPECT_TRUE(b->Create(model.get()));  // built again from the same model: still one lock
    EXPECT_EQ(model->GetLockCount(), 2);
  }
  EXPECT_EQ(model->GetLockCount(), 1);
  a.reset();
  EXPECT_EQ(model->GetLockCount(), 0);
}

TEST_F(Instances, CreateRefusesAMissingModelOrOneWithoutNodes) {
  C3dModelInstance instance;
  EXPECT_FALSE(instance.Create(nullptr));
  C3dModelRes empty;
  EXPECT_FALSE(instance.Create(&empty));
  EXPECT_EQ(empty.GetLockCount(), 0);
  EXPECT_EQ(instance.root, nullptr);
  instance.Animate();  // nothing built: nothing to do
  instance.Render(Front(), 1);
  EXPECT_EQ(Triangles(), 0);
}

class FromWorldEntry : public Instances {
 protected:
  void SetUp() override {
    mapfiles::RsmFile file = OneNode(Triangle());
    mapfiles::RsmBox box;
    box.flag = 1;
    file.boxes = {box};
    CQPakWriter archive;
    archive.Add("data\\model\\hut.rsm", mapfiles::WriteRsm(file));
    GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(archive.Build()));
    entry.name = std::string(50, 'n');
    entry.modelName = "hut.rsm";
    entry.nodeName = "no such node";  // any node will do while the model has one
    entry.position = Vector3(1, 2, 3);
    entry.rotation = Vector3(0, 45, 0);
    entry.scale = Vector3(2, 2, 2);
    entry.animType = 1;
    entry.blockType = 4;
  }
  std::unique_ptr<C3dModelInstance> Make() {
    return CreateModelInstance(entry, Vector3(0, 1, 0), Vector3(1, 1, 1), Vector3(0.2f, 0.2f, 0.2f), nullptr);
  }
  WorldModelInstance entry;
};

TEST_F(FromWorldEntry, TheEntryPlacesNamesAndLightsTheInstance) {
  const auto instance = Make();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->name, std::string(40, 'n'));
  EXPECT_EQ(instance->position.y, 2.0f);
  EXPECT_EQ(instance->rotation.y, 45.0f);
  EXPECT_EQ(instance->scale.x, 2.0f);
  EXPECT_EQ(instance->animType, 1);
  EXPECT_EQ(instance->blockType, 4);
  EXPECT_EQ(instance->seeThroughEnabled, 0);
  EXPECT_EQ(instance->volumeBoxes.size(), 1u);
  EXPECT_EQ(instance->root->faceDraw.at(0).colour[0] >> 24, 200u);  // lit
  entry.modelName = "missing.rsm";
  EXPECT_EQ(Make(), nullptr);
}

TEST_F(FromWorldEntry, UnloadingLeavesAModelThatAnInstanceHolds) {
  auto instance = Make();
  ASSERT_NE(instance, nullptr);
  const std::size_t loaded = GetResourceCache().GetLoadedCount();
  GetResourceCache().UnloadUnlocked();
  EXPECT_EQ(GetResourceCache().GetLoadedCount(), loaded);
  instance->Render(Front(), 0);  // the mesh is still there
  EXPECT_EQ(Triangles(), 1);
  instance.reset();
  GetResourceCache().UnloadUnlocked();
  EXPECT_EQ(GetResourceCache().GetLoadedCount(), loaded - 1);
}

}  // namespace

// Builds a model instance from arbitrary bytes parsed as a model file, then lights it over a small
// ground, animates it, draws it mirrored and clipped, asks its volumes and puts it in a scene tree and
// takes it out: the instance's use of node trees, key tracks, meshes, volume boxes and the frame
// arithmetic under malformed input. An instance is made exactly when the model has nodes, and once taken
// out of the scene tree no leaf holds it. A file is accepted when an instance is made from it. Models of
// hundreds of nodes come from a few input bytes (GeneratedModels.h).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "FuzzRenderer.h"
#include "FuzzTarget.h"
#include "GeneratedModels.h"
#include "math/AngleTables.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "res/3dModelRes.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"
#include "world/SceneTreeNode.h"
#include "writers/ModelFiles.h"

namespace {

bool TreeHolds(const SceneTreeNode& node, const C3dModelInstance* instance) {
  if (std::find(node.instances.begin(), node.instances.end(), instance) != node.instances.end()) return true;
  for (const auto& child : node.children) {
    if (child && TreeHolds(*child, instance)) return true;
  }
  return false;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> generated;
  if (GeneratedModelFile(data, size, generated)) {
    data = generated.data();
    size = generated.size();
  }
  plat::ScopedMessageBoxRecorder boxes;
  C3dModelRes model;
  if (!model.LoadFromMemory(data, size, "fuzz.rsm")) return false;
  bool created = false;
  static const bool tables = (BuildTrigTables(), true);
  (void)tables;
  CSceneRenderer& renderer = FuzzRenderer();
  CSceneRenderer* previous = g_renderer;
  g_renderer = &renderer;
  {
    C3dGround15 ground;
    ground.SetSize(8, 8);
    Matrix3x4 view;
    view.MakeLookAt(Vector3(0, -100, -100), Vector3(0, 0, 0), Vector3(0, 1, 0));
    const Vector3 scales[2] = {Vector3(1, 1, 1), Vector3(-2, 1, 0.5f)};
    for (const Vector3& scale : scales) {
      C3dModelInstance instance;
      instance.CopyVolumeBoxes(model);
      instance.SetScale(scale);
      instance.SetRotation(Vector3(10, 30, 0));
      created = instance.Create(&model);
      FUZZ_CHECK(created == !model.nodes.empty());
      if (!created) break;
      instance.ApplyLighting(Vector3(0.5f, 0.7f, 0.5f), Vector3(1, 1, 1), Vector3(0.3f, 0.3f, 0.3f), &ground);
      instance.animSpeed = scale.x * 1e9f;  // far beyond any length: the frame arithmetic's limits
      for (int type : {1, 2}) {
        instance.animType = type;
        for (int i = 0; i < 3; ++i) instance.Animate();
      }
      instance.Render(view, 0);
      instance.Render(view, 1);
      Vector3 p(1, -2, 3);
      float height = 0.0f;
      instance.IsInVolume(p);
      instance.PushOutOfVolume(p);
      instance.GetVolumeTopHeight(p, height);
      instance.seeThroughEnabled = 1;
      instance.TestSeeThrough(BoundedRay{Vector3(0, -100, -100), Vector3(0, 1, 1), 1000.0f});
      SceneTreeNode root;
      BuildSceneTree(root, {&instance}, &ground, nullptr, nullptr);
      root.RemoveInstance(&instance, 0);
      FUZZ_CHECK(!TreeHolds(root, &instance));
      renderer.ResetRenderLists();
    }
  }
  g_texMgr.ReleaseAll();
  g_renderer = previous;
  return created;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  mapfiles::RsmFile f;
  f.textures = {"a.bmp", "b.bmp"};
  f.animLength = 300;
  mapfiles::RsmNode root = mapfiles::EmptyNode("root", {0, 1});
  const std::uint16_t tv = mapfiles::AddTexVertex(root, 0);
  mapfiles::AddBox(root, {-2, -4, -2}, {2, 0, 2}, 0, tv);
  mapfiles::AddFacingTriangle(root, {0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {0, 0, -1}, 1, tv);
  root.rotKeys = {{0, 0, 0, 0, 1}, {100, 0, 0.7071f, 0, 0.7071f}, {200, 0, 1, 0, 0}};
  mapfiles::RsmNode child = mapfiles::EmptyNode("child", {1});
  child.parentName = "root";
  child.position[1] = -5;
  mapfiles::AddBox(child, {-1, -1, -1}, {1, 1, 1}, 0, mapfiles::AddTexVertex(child, 0xFF808080u));
  f.nodes = {root, child};
  mapfiles::RsmBox top, side;
  top.flag = 1;
  side.rotation[1] = 45;
  f.boxes = {top, side};
  seeds.push_back(mapfiles::WriteRsm(f));
  f.minor = 4;
  f.posKeys = {{0, 0, 0, 0}, {150, 5, 0, 0}};
  seeds.push_back(mapfiles::WriteRsm(f));
  // Depth and width: every walk of the instance's tree over a long chain and over many siblings.
  // Hundreds of nodes are made from a few bytes (GeneratedModels.h; kept in the regressions).
  seeds.push_back(mapfiles::WriteRsm(mapfiles::ChainModel(16)));
  seeds.push_back(mapfiles::WriteRsm(mapfiles::WideModel(16)));
}

// Each input loads a model and builds and draws its instance.
extern "C" std::size_t VelmoriaFuzzSmokeRounds() {
  return 500;
}

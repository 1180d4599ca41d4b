#pragma once
// The fixture of the model tests: a renderer of its own on the recording device, installed as the
// renderer in use, with every global that model drawing reads (blind flag, ground-colour option, scene
// tint, map light colour, clip rectangle, frame number) saved and restored; models made in code.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "math/AngleTables.h"
#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "res/3dModelRes.h"
#include "res/TextureFactory.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "support/res/ScopedEmptyResources.h"
#include "world/3dModelInstance.h"
#include "world/SceneValues.h"
#include "writers/ModelFiles.h"

class ModelTest : public ::testing::Test {
 protected:
  ModelTest() {
    BuildTrigTables();
    renderer.SetDevice(&device);
    renderer.SetScreenSize(640, 480);
    previousRenderer_ = g_renderer;
    g_renderer = &renderer;
  }
  ~ModelTest() override {
    g_renderer = previousRenderer_;
    PlayerBlind = false;
    GroundColourOption = true;
    ClipRectSwitch = false;
    for (int i = 0; i < 3; ++i) SceneTint[i] = MapLightColour[i] = 1.0f;
    g_texMgr.ReleaseAll();
  }

 public:
  // The camera at (0, 0, -100) looking at the origin: world x runs right on the screen and y down.
  static Matrix3x4 Front() {
    Matrix3x4 m;
    m.MakeLookAt(Vector3(0, 0, -100.0f), Vector3(0, 0, 0), Vector3(0, 1, 0));
    return m;
  }
  // A model of one node holding the given node.
  static mapfiles::RsmFile OneNode(const mapfiles::RsmNode& node, int shading = 1) {
    mapfiles::RsmFile f;
    f.shadingType = shading;
    f.textures = {"a.bmp", "b.bmp", "c.bmp"};
    f.mainNode = node.name;
    f.nodes = {node};
    return f;
  }
  // A node of one triangle (0, 0, 0), (s, 0, 0), (0, s, 0) facing the camera of Front (two-sided when
  // asked), texture vertex colour 0.
  static mapfiles::RsmNode Triangle(float s = 10.0f, bool towardCamera = true) {
    mapfiles::RsmNode n = mapfiles::EmptyNode("root");
    const std::uint16_t tv = mapfiles::AddTexVertex(n, 0);
    mapfiles::AddFacingTriangle(n, {0, 0, 0}, {s, 0, 0}, {0, s, 0}, {0, 0, towardCamera ? -1.0f : 1.0f}, 0,
                                tv);
    return n;
  }
  static std::unique_ptr<C3dModelRes> Load(const mapfiles::RsmFile& f) {
    auto model = LoadModelRes(f);
    EXPECT_NE(model, nullptr);
    return model;
  }
  static std::unique_ptr<C3dModelInstance> Instance(C3dModelRes& model, const Vector3& position = Vector3(),
                                                    const Vector3& scale = Vector3(1, 1, 1)) {
    auto instance = std::make_unique<C3dModelInstance>();
    instance->CopyVolumeBoxes(model);
    instance->SetPosition(position);
    instance->SetScale(scale);
    EXPECT_TRUE(instance->Create(&model));
    return instance;
  }
  // Light along -z (facing the camera's faces straight on is d = 1 for a normal of +z).
  static void Light(C3dModelInstance& instance, const Vector3& direction = Vector3(0, 0, 1),
                    const Vector3& diffuse = Vector3(0.5f, 0.5f, 0.5f),
                    const Vector3& ambient = Vector3(0.25f, 0.25f, 0.25f)) {
    instance.ApplyLighting(direction, diffuse, ambient);
  }
  std::vector<const RenderPrimitive*> Opaque() const { return renderer.ListPrimitives(kListOpaque); }
  std::vector<const RenderPrimitive*> Blended() const { return renderer.ListPrimitives(kListSortedBlend); }
  // Triangles filed in the opaque and blended lists together.
  int Triangles() const {
    int n = 0;
    for (const RenderPrimitive* p : Opaque()) n += DrawnVertices(p) / 3;
    for (const RenderPrimitive* p : Blended()) n += DrawnVertices(p) / 3;
    return n;
  }
  // The vertices a primitive draws, through its indices when it has them.
  static int DrawnVertices(const RenderPrimitive* p) {
    return p->indices ? static_cast<int>(p->indexCount) : p->vertexCount;
  }
  static const TLVertex& Drawn(const RenderPrimitive* p, int i) {
    return p->indices ? p->vertices[p->indices[i]] : p->vertices[i];
  }

 protected:
  plat::ScopedRecordingDevice device;
  ScopedEmptyResources resources;
  ScopedCpuTextureFactory textures;
  CSceneRenderer renderer;

 private:
  CSceneRenderer* previousRenderer_ = nullptr;
};

#pragma once
// What the drawing tests of a render object stand on, besides the sprite fixture: a 640 x 480 scene
// renderer on a recording device, the sprite atlas, a view matrix that puts the origin 100 units in
// front of the eye at the screen's centre, and sprite files made from a list of frames of layers.
#include <cstdint>
#include <string>
#include <vector>

#include "actor/RenderObject.h"
#include "math/Matrix3x4.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextureMgr.h"
#include "support/ScopedValue.h"
#include "support/actor/SpriteFixture.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "writers/SpriteWriters.h"

class SpriteDrawFixture : public SpriteFixture {
 protected:
  SpriteDrawFixture() {
    renderer_.SetDevice(&device_);
    renderer_.SetScreenSize(640, 480);
    camera_.MakeTranslation(0.0f, 0.0f, 100.0f);
  }
  ~SpriteDrawFixture() override {
    renderer_.ResetRenderLists();
    ShutdownSpriteAtlas();
    g_texMgr.ReleaseAll();
  }

  // A sprite file of palette images of the given sizes (w, h), every pixel index 1 (red).
  static fixtures::Bytes MakeSpr(const std::vector<std::pair<int, int>>& sizes) {
    fixtures::SprFileDesc spr;
    spr.palette[4] = 0xFF;  // index 1: red
    for (const auto& [w, h] : sizes) {
      fixtures::SprPaletteImageDesc image;
      image.width = static_cast<std::uint16_t>(w);
      image.height = static_cast<std::uint16_t>(h);
      image.indexes.assign(static_cast<std::size_t>(w * h), 1);
      spr.paletteImages.push_back(image);
    }
    return fixtures::WriteSpr(spr);
  }
  // An action file of one action of one frame holding the layers; `actions` copies of that action.
  static fixtures::Bytes MakeLayers(const std::vector<fixtures::ActLayerDesc>& layers, int actions = 1) {
    fixtures::ActFileDesc act;
    fixtures::ActFrameDesc frame;
    frame.layers = layers;
    for (int a = 0; a < actions; ++a) act.actions.push_back({frame});
    return fixtures::WriteAct(act);
  }
  // A layer of image `index` with its top-left corner at (x, y) from the anchor.
  static fixtures::ActLayerDesc Layer(int index, int x = -10, int y = -30, int mirror = 0) {
    fixtures::ActLayerDesc l;
    l.imageIndex = index;
    l.x = x;
    l.y = y;
    l.mirror = mirror;
    return l;
  }
  // Writes "t\<name>.act" and ".spr", mounts them and gives them to the object.
  void GiveBody(CRenderObject& object, const std::string& name, const fixtures::Bytes& act,
                const fixtures::Bytes& spr) {
    AddFile("t\\" + name + ".act", act);
    AddFile("t\\" + name + ".spr", spr);
    MountFiles();
    object.LoadActRes(("t\\" + name + ".act").c_str());
    object.LoadSprRes(("t\\" + name + ".spr").c_str());
  }

  // Every quad queued, list by list in list order.
  std::vector<const RenderPrimitive*> Queued() const {
    std::vector<const RenderPrimitive*> all;
    for (int l = 0; l < kRenderListCount; ++l)
      for (const RenderPrimitive* p : renderer_.ListPrimitives(static_cast<RenderListId>(l)))
        all.push_back(p);
    return all;
  }
  std::vector<const RenderPrimitive*> Queued(RenderListId list) const {
    return renderer_.ListPrimitives(list);
  }

  plat::ScopedRecordingDevice device_;
  ScopedCpuTextureFactory textures_;
  CSceneRenderer renderer_;
  ScopedValue<CSceneRenderer*> installed_{g_renderer, &renderer_};
  Matrix3x4 camera_;
};

// A render object that keeps the pick boxes it is asked to register, as an actor would register them.
class PickingObject : public CRenderObject {
 public:
  PickingObject() { m_isPickable = 1; }
  void AddPickBox(const PickRect& rect, int sx, int sy) override {
    boxes.push_back(rect);
    SetScreenPos(sx, sy);
  }
  std::vector<PickRect> boxes;
};

#pragma once
// What the tests of the ground and area effects stand on: the effect fixture with a 20 x 20 attribute
// grid of 5-unit cells centred on the origin (flat unless a test shapes it), the player at the origin,
// a fixed random seed, and helpers to launch by id, tick, and read what a frame files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "effect/EffectMemoryMgr.h"
#include "render/SceneRenderer.h"
#include "res/3dAttr.h"
#include "support/effect/EffectFixture.h"

class GroundEffectTest : public EffectFixture {
 protected:
  GroundEffectTest() {
    attr_.SetSize(20, 20);
    world_.attr = &attr_;
    player_ = AddPlayerAt(1, Vector3());
    std::srand(7);
  }
  ~GroundEffectTest() override {
    world_.ClearObjects();
    world_.attr = nullptr;
  }

  template <class T>
  T* Launch(int effectId, int owner = 0, const Vector3& at = Vector3(), int parameter = -1) {
    return dynamic_cast<T*>(manager_->LaunchEffect(owner, effectId, at, 0, parameter, false));
  }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) manager_->Update();
  }
  // The quads one drawing of the effects files into the list, in filing order; the lists are reset
  // (and released effects destroyed) by the next Frame or EndFrame.
  std::vector<const RenderQuad*> Frame(RenderListId list = kListCustomBlend) {
    renderer_.ResetRenderLists();
    manager_->Render(view_.viewMatrix);
    std::vector<const RenderQuad*> quads;
    for (const RenderPrimitive* p : renderer_.ListPrimitives(list))
      quads.push_back(static_cast<const RenderQuad*>(p));
    return quads;
  }
  void EndFrame() { renderer_.ResetRenderLists(); }
  static std::size_t FreeIn(int pool) { return CEffectMemoryMgr::GetInstance()->Pool(pool)->FreeCount(); }
  static std::size_t MadeIn(int pool) { return CEffectMemoryMgr::GetInstance()->Pool(pool)->MadeCount(); }
  // Every particle the pool made is back in it, once.
  static void ExpectAllBack(int pool) { EXPECT_EQ(FreeIn(pool), MadeIn(pool)) << "pool " << pool; }
  static CTexture* Tex(const char* name) { return g_texMgr.GetTexture(name, false); }
  // Sets the four corner heights of one attribute cell.
  void ShapeCell(int column, int row, float h0, float h1, float h2, float h3) {
    AttrCell* cell = attr_.GetCell(column, row);
    ASSERT_NE(cell, nullptr);
    cell->height[0] = h0;
    cell->height[1] = h1;
    cell->height[2] = h2;
    cell->height[3] = h3;
  }

  C3dAttr attr_;
  PlacedObject* player_ = nullptr;
};

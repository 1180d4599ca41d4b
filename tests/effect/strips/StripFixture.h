#pragma once
// The fixture of the strip effect tests: a player at the origin as listener, a fixed random seed, a
// class registered under a test id and launched through the manager, and the quads a frame files.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "support/effect/EffectFixture.h"

class RingStripTest : public EffectFixture {
 public:  // the case tables launch through it
  RingStripTest() {
    AddPlayerAt(1, Vector3());
    std::srand(11);
  }
  using EffectFixture::Launch;
  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) manager_->Update();
  }
  bool Running(int id, int owner = 0) { return manager_->FindEffect(owner, id) != nullptr; }
  static IEffectMemoryPool* Pool() { return CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle); }
  // The quads one frame files (particles with render flags 5 go to the custom-blend list).
  std::vector<const RenderPrimitive*> Frame() {
    renderer_.ResetRenderLists();
    manager_->Render(view_.viewMatrix);
    return renderer_.ListPrimitives(kListCustomBlend);
  }
  static bool Same(const TLVertex& a, const TLVertex& b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
  }
};

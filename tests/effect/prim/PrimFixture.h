#pragma once
// What the effect primitive tests stand on: the effect fixture (world, game mode with its tick count,
// a 640 x 480 renderer on a recording device, the view matrix that puts the origin 100 units in front of
// the eye), an effect double that owns primitives as a skill effect does and notes their messages, and
// the error boxes caught.
#include <array>
#include <memory>
#include <vector>

#include "effect/prim/EffectPrim.h"
#include "render/SceneRenderer.h"
#include "support/effect/EffectFixture.h"
#include "support/res/RecordingErrorSink.h"

// An effect as its primitives see it: a position, a screen point, a frame and duration, the colour and
// blend overrides, and the primitives' messages in order.
struct PrimOwnerDouble : IEffectPrimOwner {
  Vector3 PrimOwnerPosition() const override { return position; }
  Vector3 PrimOwnerScreenPos() const override { return screenPos; }
  Vector3 PrimOwnerOffset() const override { return offset; }
  int PrimOwnerFrame() const override { return frame; }
  int PrimOwnerDuration() const override { return duration; }
  int PrimOwnerMsgValue(int index) const override { return index >= 0 && index < 4 ? msgValues[index] : -1; }
  void SetPrimOwnerOffset(const Vector3& value) override { offset = value; }
  void SetPrimOwnerWorkFlag(int value) override { workFlag = value; }
  CGameObject* PrimOwnerLauncher() const override { return launcher; }
  void OnPrimMessage(CEffectPrim* sender, int message) override {
    messages.push_back({sender, message});
    if (message == CEffectPrim::kMsgPrimGone) std::erase(primitives, sender);
  }
  // Tells every listed primitive that the effect goes (message 24, first value 0).
  void End() {
    for (CEffectPrim* p : primitives) p->OnMessage(nullptr, CEffectPrim::kMsgOwnerGone, 0);
    primitives.clear();
  }

  struct Message {
    CEffectPrim* sender;
    int message;
  };
  Vector3 position{10.0f, -5.0f, 20.0f};
  Vector3 screenPos{320.0f, 240.0f, 0.0f};
  Vector3 offset;
  int frame = 0;
  int duration = 1000;
  std::array<int, 4> msgValues{-1, -1, -1, -1};
  int workFlag = 0;
  CGameObject* launcher = nullptr;
  std::vector<CEffectPrim*> primitives;
  std::vector<Message> messages;
};

class PrimFixture : public EffectFixture {
 protected:
  PrimFixture() { game_.ticks = 1; }
  ~PrimFixture() override {
    // The world's objects go first: the primitives tell the owner double, which outlives them.
    world_.ClearObjects();
  }

  // A primitive spawned as an effect spawns it: made, attached, listed by the owner and given to the
  // world.
  CEffectPrim* Spawn(int kind, const Vector3& offset = Vector3()) {
    auto prim = std::make_unique<CEffectPrim>();
    CEffectPrim* raw = prim.get();
    raw->Attach(&owner_, kind, offset.x, offset.y, offset.z);
    owner_.primitives.push_back(raw);
    world_.AddObject(std::move(prim));
    return raw;
  }
  bool InWorld(const CEffectPrim* prim) const {
    for (const auto& o : world_.Objects())
      if (o.get() == prim) return true;
    return false;
  }
  // The triangles filed into the list the flags select.
  std::vector<const RenderPrimitive*> Filed(unsigned flags) const {
    return renderer_.ListPrimitives(CSceneRenderer::ListForFlags(flags));
  }

  PrimOwnerDouble owner_;
  RecordingErrorSink errors_;
};

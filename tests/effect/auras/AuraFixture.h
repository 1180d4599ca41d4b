#pragma once
// What the aura effects' tests stand on: the effect fixture with the player at the origin and an owner
// actor near it, launches by id for the owner as the actors launch them, and the count of plain
// particles that pool 0 has handed out and not had back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "support/effect/EffectFixture.h"

class AuraFixture : public EffectFixture {
 protected:
  static constexpr int kOwner = 500;
  static constexpr int kPlayer = 1;

  AuraFixture() {
    player_ = AddPlayerAt(kPlayer, Vector3());
    owner_ = AddActorAt(kOwner, kOwnerAt);
    view_.latitude = 0.0f;
    view_.longitude = 0.0f;
    std::srand(7);
  }

  // The effect of that id launched for the owner as an actor launches its auras, as its class.
  template <class T>
  T* Launch(int effectId, int parameter = -1, int ownerId = kOwner) {
    IStateEffect* launched =
        manager_->LaunchEffectFor(ownerId, effectId, Vector3(), nullptr, parameter, false);
    T* effect = dynamic_cast<T*>(launched);
    EXPECT_NE(effect, nullptr) << effectId;
    return effect;
  }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) manager_->Update();
  }
  // The particles of pool 0 in use.
  static std::size_t InUse() {
    const IEffectMemoryPool* pool = CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle);
    return pool->MadeCount() - pool->FreeCount();
  }
  // The effects drawn into the lists without resetting them.
  void DrawOnly() { manager_->Render(view_.viewMatrix); }
  std::size_t Filed(RenderListId list) const { return renderer_.ListSize(list); }
  // The owner leaves the world: its effects end at the next tick and are destroyed with the frame.
  void OwnerLeaves() {
    ASSERT_TRUE(world_.RemoveActor(kOwner));
    Tick();
    DrawFrame();
  }
  // The owner back in the world when it left.
  void EnsureOwner() {
    if (!world_.GetActor(kOwner)) owner_ = AddActorAt(kOwner, kOwnerAt);
  }
  static CTexture* Texture(const char* name) { return g_texMgr.GetTexture(name, false); }

  const Vector3 kOwnerAt{2.0f, -1.0f, 3.0f};
  PlacedObject* player_ = nullptr;
  PlacedObject* owner_ = nullptr;
};

// Near, for positions.
inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

inline Vector3 CornerAt(const CParticle& p, int k) {
  return Vector3(p.corners[k].x, p.corners[k].y, p.corners[k].z);
}

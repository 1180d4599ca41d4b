// Every skill effect object whose owner leaves the world while it runs: the owner, an actor of the
// world's lists, goes after a few drawn updates (as a vanished actor goes when its fade ends), and the
// effect and its primitives are updated and drawn on until they are gone, none touching the owner again.
#include <gtest/gtest.h>

#include <memory>

#include "actor/Pc.h"
#include "effect/vel/VelFixture.h"

namespace {

class VelOwnerLeavesTest : public VelFixture {
 protected:
  // One update with a logic tick and one drawn frame of every world object.
  void DrawnUpdate() {
    world_.Process();
    for (const auto& o : world_.Objects()) o->Render(view_.viewMatrix);
    renderer_.DrawScene();
  }
  // Whether no effect object or primitive is left (a plant an effect planted lives on by itself).
  bool NoEffectLeft() const {
    for (const auto& o : world_.Objects())
      if (dynamic_cast<const CVelEffect*>(o.get()) || dynamic_cast<const CEffectPrim*>(o.get())) return false;
    return true;
  }
};

TEST_F(VelOwnerLeavesTest, EveryIdEndsWithItsOwnerAndItsPrimitivesFollow) {
  // The fixture's owner stays outside the world; this one is listed as the actors are.
  owner_.reset();
  for (int id = 0; id <= CVelEffect::kDurationTableSize; ++id) {
    SCOPED_TRACE(id);
    auto made = std::make_unique<CPc>();
    made->SetJob(7);
    made->m_actorId = 5000;
    made->m_pos = Vector3(10.0f, 0.0f, 20.0f);
    auto* owner = static_cast<CGameActor*>(world_.AddActor(std::move(made)));
    ISkillEffect* effect = owner->LaunchEffect(id, 1.0f, 0.0f, 1.0f, 0);
    if (effect) effect->SendMsg(IStateEffect::kMsgLevel, 5);
    for (int i = 0; i < 3; ++i) DrawnUpdate();
    ASSERT_TRUE(world_.RemoveActor(5000));
    // The owner's effects end with it; their primitives go within a few updates more.
    for (int i = 0; i < 40 && !NoEffectLeft(); ++i) DrawnUpdate();
    EXPECT_TRUE(NoEffectLeft());
    world_.ClearObjects();
    AddPlayerAt(1, Vector3());
  }
}

}  // namespace

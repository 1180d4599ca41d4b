// The entries that act on the world: the trail of fading grey copies of the owner, the planted plant
// creatures and the messages to the owner.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor/HalluPC2.h"
#include "actor/HalluPlant.h"
#include "actor/Pc.h"
#include "effect/vel/VelFixture.h"

namespace {

// An owner that keeps the messages it is sent.
class MessageOwner : public CGameActor {
 public:
  struct Msg {
    std::int64_t message, a1, a2, a3, a4;
  };
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    if (!sender) messages.push_back({message, a1, a2, a3, a4});
    return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
  std::vector<Msg> messages;
};

class VelWorldActTest : public VelFixture {
 protected:
  template <class T>
  std::vector<T*> InWorldOf() const {
    std::vector<T*> out;
    for (const auto& o : world_.Objects())
      if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(t);
    return out;
  }
};

TEST_F(VelWorldActTest, TrailLeavesOneGreyCopyPerUpdateThatFades) {
  CPc pc;
  pc.m_pos = Vector3(10.0f, -3.0f, 20.0f);
  pc.m_angle = 90.0f;
  ISkillEffect* e = pc.LaunchEffect(1004, 0.0f, 0.0f, 0.0f, 0);
  ASSERT_NE(e, nullptr);
  e->SetDuration(3);
  Update(3);
  std::vector<CHalluPC2*> copies = InWorldOf<CHalluPC2>();
  ASSERT_EQ(copies.size(), 3u) << "one copy per update of its three";
  for (const CHalluPC2* c : copies) {
    EXPECT_NEAR(c->m_pos.x, 5.0f, 1e-4f) << "facing 90: 5 units toward negative x";
    EXPECT_FLOAT_EQ(c->m_pos.y, -3.0f);
    EXPECT_NEAR(c->m_pos.z, 20.0f, 1e-4f);
  }
  EXPECT_EQ(copies.back()->m_color & 0xFFFFFFu, 0xC0C0C0u);
  Update(10);
  EXPECT_TRUE(InWorldOf<CHalluPC2>().empty()) << "each fades out by itself";
  // Facing 0: 5 units toward positive z.
  pc.m_angle = 0.0f;
  pc.LaunchEffect(1004, 0.0f, 0.0f, 0.0f, 0)->SetDuration(1);
  Update();
  copies = InWorldOf<CHalluPC2>();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NEAR(copies[0]->m_pos.x, 10.0f, 1e-4f);
  EXPECT_NEAR(copies[0]->m_pos.z, 25.0f, 1e-4f);
}

TEST_F(VelWorldActTest, TrailOfAnOwnerThatIsNoPlayerCharacterMakesNothing) {
  Launch(1004)->SetDuration(2);
  Update(2);
  EXPECT_TRUE(InWorldOf<CHalluPC2>().empty());
}

TEST_F(VelWorldActTest, PlantsAppearOnceWithTheirJobWhereTheEffectStands) {
  const struct {
    int id, job;
  } cases[] = {{1602, 1080}, {1603, 1079}, {1604, 1081}, {1605, 1082}, {1606, 1078}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    e->m_pos = Vector3(4.0f, 0.0f, -6.0f);
    Update(3);
    std::vector<CHalluPlant*> plants = InWorldOf<CHalluPlant>();
    ASSERT_EQ(plants.size(), 1u) << c.id << ": on its first update only";
    EXPECT_EQ(plants[0]->m_job, c.job) << c.id;
    EXPECT_FLOAT_EQ(plants[0]->m_pos.z, -6.0f) << c.id;
    Update(60);
    ASSERT_TRUE(InWorldOf<CHalluPlant>().empty()) << c.id << ": a plant lives 60 ticks";
  }
}

TEST_F(VelWorldActTest, OwnerMessagesOnTheFirstUpdate) {
  const struct {
    int id;
    std::int64_t message, a1, a2, a3;
    int sounds;
  } cases[] = {
      {652, 88, 1, 0xFFFF0000, 114, 1},
      {653, 88, 1, 0xFFFF0000, 114, 0},
      {654, 88, 1, 0xFFFF00FF, 114, 0},
      {605, 109, 604, 0, 0, 0},
  };
  for (const auto& c : cases) {
    waves_.placed.clear();
    MessageOwner owner;
    ISkillEffect* e = owner.LaunchEffect(c.id, 0.0f, 0.0f, 0.0f, 0);
    ASSERT_NE(e, nullptr);
    e->SetDuration(5);
    Update(2);
    ASSERT_EQ(owner.messages.size(), 1u) << c.id;
    EXPECT_EQ(owner.messages[0].message, c.message) << c.id;
    EXPECT_EQ(owner.messages[0].a1, c.a1) << c.id;
    EXPECT_EQ(owner.messages[0].a2, c.a2) << c.id;
    EXPECT_EQ(owner.messages[0].a3, c.a3) << c.id;
    EXPECT_EQ(owner.messages[0].a4, 0) << c.id;
    EXPECT_EQ(waves_.Count("effect\\EF_hit2.wav"), c.sounds) << c.id;
    Update(5);
  }
}

}  // namespace

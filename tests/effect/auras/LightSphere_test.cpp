// The light sphere (1197-1199): colours by id, the rays' geometry in their two planes, growth and pulse,
// the glow's rise and fall, the end once everything has faded (also after its owner has left), and the
// pause while it is culled.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "AuraFixture.h"
#include "effect/classes/LightSphereEffect.h"
#include "math/AngleTables.h"

namespace {

using LightSphereTest = AuraFixture;

TEST_F(LightSphereTest, IdChoosesTheGlowAndTheTwoRayColours) {
  struct Case {
    int id;
    std::uint32_t core, odd, even;
  };
  const Case cases[] = {
      {1197, 0xFF7C80u, 0xFF4A4Eu, 0xFF7C80u},
      {1198, 0xFFFF37u, 0xFFFF37u, 0xFFFF9Bu},
      {1199, 0x3BCCFFu, 0x6D9AFFu, 0x3BCCFFu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CLightSphereEffect* e = Launch<CLightSphereEffect>(c.id);
    ASSERT_EQ(e->cores.size(), 4u);
    ASSERT_EQ(e->rays.size(), 640u);
    for (const CParticle* p : e->cores) {
      EXPECT_EQ(p->Colour(), 0x01000000u | c.core);
      EXPECT_EQ(p->texture, Texture("effect\\thunder_center.bmp"));
    }
    std::set<std::uint32_t> colours;
    for (const CParticle* p : e->rays) {
      colours.insert(p->Colour() & 0xFFFFFFu);
      EXPECT_EQ(p->alpha, 40);
    }
    EXPECT_EQ(colours, (std::set<std::uint32_t>{c.odd, c.even}));
    manager_->StopEffect(kOwner, c.id);
    DrawFrame();
  }
}

TEST_F(LightSphereTest, RaysShootFromTheCentreTenUnitsUpInTwoCrossedPlanes) {
  CLightSphereEffect* e = Launch<CLightSphereEffect>(1198);
  Tick();
  for (std::size_t n : {std::size_t{0}, std::size_t{319}, std::size_t{320}, std::size_t{639}}) {
    SCOPED_TRACE(n);
    const CParticle& p = *e->rays[n];
    ExpectNear(CornerAt(p, 0), CornerAt(p, 1));
    const Vector3 tip = CornerAt(p, 0) - Vector3(0.0f, -10.0f, 0.0f);
    const float length = p.size * (1.0f + SinDeg(p.userData[CLightSphereEffect::kRayPulsePhase].i));
    EXPECT_NEAR(tip.Length(), length, 1e-4f);
    const Vector3 half = n < 320 ? Vector3(0.5f, 0.0f, 0.0f) : Vector3(0.0f, 0.0f, 0.5f);
    ExpectNear(CornerAt(p, 2), Vector3(-half.x, -10.0f, -half.z));
    ExpectNear(CornerAt(p, 3), Vector3(half.x, -10.0f, half.z));
    ExpectNear(p.position, kOwnerAt);
    EXPECT_TRUE(p.transform.IsIdentity());
  }
  // The glow faces the camera 10 units above the centre.
  EXPECT_NEAR(e->cores[0]->transform.m[10], -10.0f, 1e-5f);
  // The rays grow to just above 10 in 117 ticks and stay.
  Tick(115);
  EXPECT_LT(e->rays[7]->size, 10.0f);
  Tick();
  EXPECT_GT(e->rays[7]->size, 10.0f);
  const float grown = e->rays[7]->size;
  Tick(10);
  EXPECT_EQ(e->rays[7]->size, grown);
}

TEST_F(LightSphereTest, GlowRisesHoldsAndFadesThenTheEffectEndsEvenWithoutItsOwner) {
  CLightSphereEffect* e = Launch<CLightSphereEffect>(1199);
  Tick(254);
  EXPECT_EQ(e->cores[0]->alpha, 255);
  Tick(46);
  EXPECT_EQ(e->cores[0]->alpha, 255) << "held until age 299";
  EXPECT_EQ(e->rays[0]->alpha, 40);
  ASSERT_TRUE(world_.RemoveActor(kOwner));
  Tick(201);  // ages up to 500
  EXPECT_EQ(e->rays[0]->alpha, 40) << "the sphere stays where its owner left it";
  Tick(40);
  EXPECT_EQ(e->rays[0]->alpha, 0);
  EXPECT_TRUE(e->IsAlive()) << "the glow still shines";
  Tick(14);  // 555 ticks: the glow's alpha reaches 0
  EXPECT_EQ(e->cores[0]->alpha, 0);
  EXPECT_FALSE(e->IsAlive());
  EXPECT_EQ(manager_->FindEffect(kOwner, 1199), e) << "ended at the next check";
  Tick();
  EXPECT_EQ(manager_->FindEffect(kOwner, 1199), nullptr);
  DrawFrame();
  EXPECT_EQ(InUse(), 0u);
}

TEST_F(LightSphereTest, CulledItNeitherAgesNorFades) {
  CLightSphereEffect* e = Launch<CLightSphereEffect>(1197);
  Tick(10);
  player_->MoveTo(Vector3(300.0f, 0.0f, 0.0f));
  Tick(600);
  EXPECT_EQ(e->cores[0]->age, 10);
  EXPECT_EQ(e->cores[0]->alpha, 11);
  DrawOnly();
  EXPECT_EQ(Filed(kListCustomBlend), 0u);
  player_->MoveTo(Vector3());
  Tick();
  EXPECT_EQ(e->cores[0]->age, 11);
}

TEST_F(LightSphereTest, EndsAtOnceWithEveryParticleDarkOrNoneAtAll) {
  CLightSphereEffect* e = Launch<CLightSphereEffect>(1197);
  for (CParticle* p : e->cores) p->alpha = 0;
  for (CParticle* p : e->rays) p->alpha = 0;
  Tick();
  EXPECT_EQ(manager_->FindEffect(kOwner, 1197), nullptr) << "its lists are not empty";
  DrawFrame();
  // Every particle the pool may make is in other hands.
  IEffectMemoryPool* pool = CEffectMemoryMgr::GetInstance()->Pool(kPoolParticle);
  pool->SetLimit(pool->MadeCount());
  std::vector<CParticle*> all;
  while (CParticle* p = TakeEffectParticle(Vector3(), 5)) all.push_back(p);
  CLightSphereEffect* empty = Launch<CLightSphereEffect>(1198);
  EXPECT_TRUE(empty->cores.empty());
  EXPECT_TRUE(empty->rays.empty());
  Tick();
  EXPECT_EQ(manager_->FindEffect(kOwner, 1198), nullptr);
  for (CParticle* p : all) GiveBackEffectParticle(p);
}

}  // namespace

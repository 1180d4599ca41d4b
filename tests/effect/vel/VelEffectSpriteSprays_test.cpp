// The sprite sprays and circlers: their sprites on their frames with their fields, the circle points,
// the trap removal sparks, the torch's guarded parameters, the thrown flames, smoke, snow, the soul
// strike bolts by level, spears, the spiral's own end, the steal sparks and the ground motes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "res/3dAttr.h"

namespace {

class VelSpriteSprayTest : public VelFixture {};

TEST_F(VelSpriteSprayTest, TrapRemovalSpawns24SparksAtFrames0And7) {
  CVelEffect* e = Launch(100);
  ASSERT_NE(e, nullptr);
  Run(e, 7);
  EXPECT_EQ(OfKind(e, 7).size(), 12u);
  Run(e, 10);
  const auto sparks = OfKind(e, 7);
  ASSERT_EQ(sparks.size(), 24u);
  for (const CEffectPrim* p : sparks) {
    EXPECT_GE(p->m_riseAccel, 0.08f);
    EXPECT_LT(p->m_riseAccel, 0.0901f);
    EXPECT_EQ(p->m_fadeOutFrame, 35);
  }
  EXPECT_EQ(waves_.Count("effect\\hunter_removetrap.wav"), 1);
}

TEST_F(VelSpriteSprayTest, CirclersPlaceTheirLightsAndShadowsOnTheCircle) {
  const struct {
    int id;
    int frames;
    std::size_t sprites;
    float lightHeight;
  } cases[] = {{33, 7, 6, -10.0f}, {22, 5, 6, -20.0f}, {601, 5, 3, -20.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    Run(e, c.frames);
    const auto sprites = OfKind(e, 5);
    ASSERT_EQ(sprites.size(), c.sprites) << c.id;
    EXPECT_FLOAT_EQ(sprites[0]->m_anchorOffset.y, c.lightHeight) << c.id;
    EXPECT_FLOAT_EQ(sprites[0]->m_anchorOffset.z, -15.0f) << c.id << " frame 0: angle 0";
    const CEffectPrim* second = sprites[c.id == 601 ? 1 : 2];
    const float dx = second->m_anchorOffset.x, dz = second->m_anchorOffset.z;
    EXPECT_NEAR(dx * dx + dz * dz, 225.0f, 0.5f) << c.id << " 15 units out";
  }
}

TEST_F(VelSpriteSprayTest, TorchNeverDrawsWithoutSizeOrInterval) {
  CVelEffect* e = Launch(47);
  ASSERT_NE(e, nullptr);
  e->m_param1 = -2.0f;
  e->m_param2 = 0.5f;
  Run(e, 2);
  ASSERT_EQ(e->m_primitives.size(), 1u);
  EXPECT_FLOAT_EQ(e->m_primitives.front()->m_size, 1.0f);
  EXPECT_EQ(e->m_primitives.front()->m_frameDelay, 1);

  CVelEffect* big = Launch(47);
  ASSERT_NE(big, nullptr);
  big->m_param1 = 3.0f;
  big->m_param2 = 1.0e30f;
  Run(big, 1);
  ASSERT_EQ(big->m_primitives.size(), 1u);
  EXPECT_FLOAT_EQ(big->m_primitives.front()->m_size, 3.0f);
  EXPECT_EQ(big->m_primitives.front()->m_frameDelay, 1000000) << "held, not overflowed";
}

TEST_F(VelSpriteSprayTest, OneSpriteOnFrameZeroAndMotesEveryFifthFrame) {
  const struct {
    int id;
    int frames;
    std::size_t sprites;
  } cases[] = {{53, 10, 1}, {622, 10, 1}, {171, 11, 3}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    Run(e, c.frames);
    EXPECT_EQ(OfKind(e, 5).size(), c.sprites) << c.id;
  }
  EXPECT_EQ(waves_.Count("effect\\EF_ThunderStorm.wav"), 1);
}

TEST_F(VelSpriteSprayTest, TheOneSpriteSpraysLoadTheirSpritePairByName) {
  // The sprite files as the data archives hold them (the Korean names in code page 949), each
  // mounted, so that a pair loads only under its exact name.
  const struct {
    int id;
    std::string name;  // "이팩트\" + the base name, without the extension
  } cases[] = {
      {53, "\xC0\xCC\xC6\xD1\xC6\xAE\\PoisonHit"},
      {622, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBD\xE3\xB4\xF5\xBD\xBA\xC5\xE8"},  // "이팩트\썬더스톰"
      {47, "\xC0\xCC\xC6\xD1\xC6\xAE\\torch_01"},
  };
  for (const auto& c : cases) {
    AddFile(c.name + ".spr", MakeSpr({{4, 4}}));
    AddFile(c.name + ".act", MakeLayers({Layer(0)}, 4));
  }
  MountFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    Run(e, 1);
    const auto sprites = OfKind(e, 5);
    ASSERT_EQ(sprites.size(), 1u);
    // The cache keeps a sprite under "sprite\" and its name, the Latin letters in lower case.
    std::string name = "sprite\\" + c.name;
    for (char& ch : name)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    const char* spr = sprites[0]->GetSprName();
    const char* act = sprites[0]->GetActName();
    EXPECT_EQ(std::string(spr ? spr : "(none)"), name + ".spr");
    EXPECT_EQ(std::string(act ? act : "(none)"), name + ".act");
  }
}

// An owner that notes the messages 109 it is sent with their first value.
class FlameOwner : public CGameActor {
 public:
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    if (message == 109) values.push_back(a1);
    return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::int64_t> values;
};

class VelSpriteBurstTest : public VelSpriteSprayTest {
 protected:
  VelSpriteBurstTest() { world_.attr = &ground_; }
  ~VelSpriteBurstTest() override { world_.attr = nullptr; }
  C3dAttr ground_;  // no cells: the ground is at height 0 everywhere
};

TEST_F(VelSpriteBurstTest, FlamesThrownOutInEightDirectionsWithTheirShadowsAndRing) {
  auto owner = std::make_unique<FlameOwner>();
  FlameOwner* raw = owner.get();
  owner->m_pos = owner_->m_pos;
  owner_ = std::move(owner);
  CVelEffect* e = Launch(62);
  ASSERT_NE(e, nullptr);
  Run(e, 16);
  EXPECT_EQ(raw->values, std::vector<std::int64_t>{22});
  EXPECT_EQ(waves_.Count("effect\\wizard_sightrasher.wav"), 1);
  const auto sprites = OfKind(e, 5);
  ASSERT_EQ(sprites.size(), 64u) << "eight flames and eight shadows on frames 0, 5, 10 and 15";
  const struct {
    std::size_t first;  // the first of its sixteen
    int duration;
    float out, flameY, flameSize, shadowSize;
  } frames[] = {{0, 85, 5.0f, -20.0f, 2.5f, 1.0f}, {48, 70, 8.0f, -15.0f, 1.0f, 0.5f}};
  for (const auto& f : frames) {
    for (std::size_t i = 0; i < 16; ++i) {
      const CEffectPrim* p = sprites[f.first + i];
      const bool shadow = i >= 8;
      EXPECT_EQ(p->m_duration, f.duration) << i;
      EXPECT_EQ(p->m_flags & 0x400, 0x400);
      const float x = p->m_anchorOffset.x, z = p->m_anchorOffset.z;
      EXPECT_NEAR(std::sqrt(x * x + z * z), f.out, 0.01f) << f.first << " " << i;
      EXPECT_FLOAT_EQ(p->m_anchorOffset.y, shadow ? 0.0f : f.flameY);
      EXPECT_FLOAT_EQ(p->m_size, shadow ? f.shadowSize : f.flameSize);
      EXPECT_FLOAT_EQ(p->m_alpha, static_cast<float>((75 - f.first / 16 * 5) * 2));
      EXPECT_EQ(p->m_keyFrame, 35 - static_cast<int>(f.first / 16 * 5));
      EXPECT_EQ(p->m_fadeOutFrame, 65 - static_cast<int>(f.first / 16 * 5));
      EXPECT_FLOAT_EQ(p->m_accelTarget.x, -0.004f);
      EXPECT_FLOAT_EQ(p->m_accelTarget.z, 0.004f);
      EXPECT_NEAR(p->m_velocityTarget.x * 2.0f, p->m_velocity.x, 1e-5f);
      if (shadow)
        EXPECT_EQ(p->m_frameDelay, 3);
      else
        EXPECT_TRUE(p->m_frameDelay == 3 || p->m_frameDelay == 4);
    }
  }
  // The first flame goes straight out along -z (angle 0), the second 45 degrees round.
  EXPECT_FLOAT_EQ(sprites[0]->m_anchorOffset.z, -5.0f);
  EXPECT_FLOAT_EQ(sprites[0]->m_velocity.z, -1.0f);
  const auto rings = OfKind(e, 12);
  ASSERT_EQ(rings.size(), 1u) << "the ring of frame 10";
  EXPECT_FLOAT_EQ(rings[0]->m_radiusMax, -10.0f);
  EXPECT_FLOAT_EQ(rings[0]->m_radiusAccel, 2.5f / 30.0f / -1.5f);
  EXPECT_EQ(rings[0]->m_fadeOutFrame, 20);
}

TEST_F(VelSpriteBurstTest, ChimneySmokeOneToFourPuffsOnFrameZero) {
  for (int round = 0; round < 8; ++round) {
    CVelEffect* e = Launch(44);
    ASSERT_NE(e, nullptr);
    Run(e, 3);
    const auto puffs = OfKind(e, 5);
    ASSERT_GE(puffs.size(), 1u);
    ASSERT_LE(puffs.size(), 4u);
    for (const CEffectPrim* p : puffs) {
      EXPECT_EQ(p->m_duration, 50);
      EXPECT_EQ(p->m_fadeOutFrame, 34);
      EXPECT_FLOAT_EQ(p->m_anchorOffset.y, -9.0f);
      EXPECT_FLOAT_EQ(p->m_spinSpeed, 0.75f);
      EXPECT_TRUE(p->m_speed > 0.29f && p->m_speed < 0.51f) << p->m_speed;
    }
  }
}

TEST_F(VelSpriteBurstTest, SnowfallAroundThePlayerWhileMoreThan160UpdatesRemain) {
  auto* player = dynamic_cast<PlacedObject*>(world_.player);
  ASSERT_NE(player, nullptr);
  player->MoveTo(Vector3(40.0f, -3.0f, 50.0f));
  CVelEffect* e = Launch(162);
  ASSERT_NE(e, nullptr);
  Run(e, 2);
  EXPECT_FLOAT_EQ(e->m_pos.x, 40.0f) << "at the player, not the owner";
  EXPECT_FLOAT_EQ(e->m_pos.z, 50.0f);
  const auto flakes = OfKind(e, 21);
  ASSERT_EQ(flakes.size(), 4u) << "two a frame";
  for (const CEffectPrim* p : flakes) {
    EXPECT_FLOAT_EQ(p->m_anchor.x, 40.0f);
    EXPECT_EQ(p->m_duration, 320);
    EXPECT_EQ(p->m_fadeOutFrame, 256);
    EXPECT_FLOAT_EQ(p->m_speed, -0.5f);
    EXPECT_GE(p->m_size, 0.5f);
    EXPECT_LE(p->m_size, 0.78f);
    EXPECT_NEAR(p->m_anchorOffset.y, -100.0f, 1e-3f) << "100 above the ground";
  }
  // The last 160 updates, and any duration message 80 may give, bring no more flakes.
  for (const int duration : {e->m_frame + 160, std::numeric_limits<int>::min()}) {
    e->SetDuration(duration);
    e->OnProcess();
    EXPECT_EQ(OfKind(e, 21).size(), 4u) << duration;
  }
}

TEST_F(VelSpriteBurstTest, SoulStrikeBoltsByLevel) {
  const struct {
    int id, level;
    std::vector<float> rolls;
  } cases[] = {{15, 1, {1.0f}},
               {15, 4, {-30.0f, 30.0f, 90.0f, 150.0f}},
               {451, 7, {-65.0f, -40.0f, -15.0f, 10.0f, 35.0f, 60.0f, 85.0f}},
               {15, 0, {}},
               {451, 8, {}}};
  for (const auto& c : cases) {
    waves_.placed.clear();
    CVelEffect* e = Launch(c.id, 30.0f, 0.0f, 40.0f);
    ASSERT_NE(e, nullptr);
    e->m_level = c.level;
    std::vector<int> frames;
    for (int f = 0; f < 80; ++f) {
      const std::size_t before = OfKind(e, 8).size();
      e->OnProcess();
      if (OfKind(e, 8).size() > before) frames.push_back(f);
    }
    const auto bolts = OfKind(e, 8);
    ASSERT_EQ(bolts.size(), c.rolls.size()) << c.id << " level " << c.level;
    EXPECT_EQ(waves_.Count("effect\\EF_SoulStrike.wav"), static_cast<int>(c.rolls.size()));
    for (std::size_t i = 0; i < bolts.size(); ++i) {
      const CEffectPrim* p = bolts[i];
      EXPECT_EQ(frames[i], 11 * static_cast<int>(i + 1) - 5) << c.level;
      EXPECT_FLOAT_EQ(p->m_spin, c.rolls[i]) << c.level << " bolt " << i;
      EXPECT_EQ(p->m_duration, 40);
      EXPECT_EQ(p->m_partCount, 12);
      EXPECT_FLOAT_EQ(p->m_size, 2.75f);
      EXPECT_FLOAT_EQ(p->m_riseAccel, 3.5f / 40.0f * -2.0f);
      EXPECT_FLOAT_EQ(p->m_pitchAccel, 0.1f);
      EXPECT_NEAR(p->m_speed * 40.0f, p->m_radius, 1e-3f) << "reaches the target in 40 updates";
    }
  }
}

TEST_F(VelSpriteBurstTest, SpearsFadeOneAfterAnother) {
  CVelEffect* e = Launch(80, 30.0f, 0.0f, 40.0f);
  ASSERT_NE(e, nullptr);
  Run(e, 16);
  const auto spears = OfKind(e, 5);
  ASSERT_EQ(spears.size(), 4u);
  const float alphas[4] = {255.0f, 180.0f, 130.0f, 80.0f};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(spears[i]->m_alpha, alphas[i]);
    EXPECT_EQ(spears[i]->m_duration, 15);
    EXPECT_EQ(spears[i]->m_flags & 0x120, 0x120);
    EXPECT_LT(spears[i]->m_speed, 0.0f);
  }
  EXPECT_EQ(waves_.Count("effect\\EF_FireBall.wav"), 4);
}

TEST_F(VelSpriteBurstTest, RisingSpiralShortensItsLifeToFrame250) {
  CVelEffect* e = Launch(72);
  ASSERT_NE(e, nullptr);
  int calls = 0;
  while (e->OnProcess() && calls < 1000) ++calls;
  EXPECT_EQ(calls, 250) << "the call of frame 250 ends it";
  const auto sparks = OfKind(e, 7);
  ASSERT_EQ(sparks.size(), 26u);
  const CEffectPrim* p = sparks[0];
  EXPECT_EQ(p->m_radiusKeysOn, 1);
  EXPECT_EQ(p->m_alphaKeyTimes, std::vector<float>{95.0f});
  EXPECT_EQ(p->m_alphaKeyValues, std::vector<float>{-0.15f});
  EXPECT_EQ(p->m_alphaKeyMaxValues, std::vector<float>{0.0f});
  EXPECT_FLOAT_EQ(p->m_anchorOffset.y, -30.0f);
  EXPECT_FLOAT_EQ(p->m_angleSpeed, 8.0f);
}

TEST_F(VelSpriteBurstTest, StealSparksAndTheirLifeEvenWhenShortenedToNothing) {
  for (const int duration : {50, 0}) {
    CVelEffect* e = Launch(18);
    ASSERT_NE(e, nullptr);
    e->SetDuration(duration);
    e->OnProcess();
    const auto sparks = OfKind(e, 6);
    ASSERT_EQ(sparks.size(), 10u);
    for (const CEffectPrim* p : sparks) {
      EXPECT_EQ(p->m_duration, duration);
      EXPECT_TRUE(std::isfinite(p->m_speedAccel) && std::isfinite(p->m_riseAccel) &&
                  std::isfinite(p->m_sizeSpeed));
      EXPECT_LE(p->m_riseSpeed, -0.6f);
      EXPECT_GE(p->m_riseSpeed, -1.5f);
      const float dx = p->m_anchorOffset.x, dy = p->m_anchorOffset.y + 10.0f, dz = p->m_anchorOffset.z;
      const float out = std::sqrt(dx * dx + dy * dy + dz * dz);
      EXPECT_GE(out, 3.99f);
      EXPECT_LE(out, 7.01f);
    }
  }
  EXPECT_EQ(waves_.Count("effect\\EF_Steal.wav"), 2);
}

TEST_F(VelSpriteBurstTest, GroundMotesEveryFifthFrameAndWaterBall) {
  CVelEffect* e = Launch(2301);
  ASSERT_NE(e, nullptr);
  Run(e, 11);
  EXPECT_EQ(OfKind(e, 5).size(), 3u);
  EXPECT_FLOAT_EQ(e->m_pos.y, -4.5f) << "4.5 above the ground";

  CVelEffect* ball = Launch(117, 30.0f, 0.0f, 40.0f);
  ASSERT_NE(ball, nullptr);
  Run(ball, 3);
  const auto bolts = OfKind(ball, 8);
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_FLOAT_EQ(bolts[0]->m_size, 0.75f);
  EXPECT_EQ(bolts[0]->m_partCount, 12);
  EXPECT_FLOAT_EQ(bolts[0]->m_spin, 0.0f);
  EXPECT_EQ(waves_.Count("effect\\wizard_waterball_chulung.wav"), 1);
}

}  // namespace

// The item and symbol volleys: their sounds on fixed frames (at the owner, or falling from above it),
// the moves to the owner and the blue outline of 907 on two updates of every four.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelVolleyTest : public VelFixture {
 protected:
  // The frames on which the wave played, over `updates` updates of the id.
  std::vector<int> WaveFrames(int id, const std::string& wave, int updates) {
    CVelEffect* e = Launch(id);
    e->SetDuration(updates);  // gone after the last update
    std::vector<int> frames;
    for (int f = 0; f < updates; ++f) {
      const int before = waves_.Count(wave);
      Update();
      if (waves_.Count(wave) > before) frames.push_back(f);
    }
    return frames;
  }
};

TEST_F(VelVolleyTest, EachIdPlaysItsSoundsOnItsFrames) {
  const std::string whoosh = "effect\\\xBA\xB9\xC8\xA3\xB0\xDD.wav",
                    pressure = "effect\\\xC7\xC1\xB7\xB9\xBC\xC5.wav";
  const std::string kick = "effect\\T_\xB3\xAF\xB6\xF3\xC2\xF7\xB1\xE2.wav";
  const struct {
    int id;
    std::string wave;
    std::vector<int> frames;
  } cases[] = {
      {495, whoosh, {1, 11, 21, 31}},
      {869, whoosh, {1, 11, 21, 31}},
      {820, whoosh, {1, 11, 21, 31}},
      {770, whoosh, {1, 11, 21, 31}},
      {627, "effect\\\xB5\xF0\xBD\xBA\xBE\xCF.wav", {21}},
      {907, "effect\\LG_PINPOINTATTACK.wav", {26}},
      {906, pressure, {3}},
      {906, "effect\\LG_SHIELDPRESS.wav", {25}},
      {930, pressure, {3}},
      {930, "effect\\S\xB9\xD9\xB7\xB9\xC6\xBC\xB8\xA3\xBD\xBA\xC7\xC7\xBE\xEE.wav", {22}},
      {769, kick, {5, 20, 35, 50, 65}},
      {553, kick, {5, 20, 35, 50, 65}},
      {1206, kick, {5, 20, 35, 50, 65}},
  };
  for (const auto& c : cases) EXPECT_EQ(WaveFrames(c.id, c.wave, 70), c.frames) << c.id << " " << c.wave;
}

TEST_F(VelVolleyTest, OwnerSoundsPlayAtTheOwnerAndFallingOnesFromAboveIt) {
  WaveFrames(495, "", 2);
  ASSERT_EQ(waves_.placed.size(), 1u);
  EXPECT_FLOAT_EQ(waves_.placed[0].x, 10.0f) << "the owner's place from the listener";
  EXPECT_FLOAT_EQ(waves_.placed[0].z, 20.0f);
  waves_.placed.clear();
  WaveFrames(769, "", 70);
  std::vector<float> heights;
  for (const auto& w : waves_.placed) {
    EXPECT_FLOAT_EQ(w.x, 0.0f);
    EXPECT_FLOAT_EQ(w.z, 0.0f);
    heights.push_back(w.y);
  }
  EXPECT_EQ(heights, (std::vector<float>{0.0f, -15.0f, -30.0f, -45.0f, -50.0f}));
}

TEST_F(VelVolleyTest, TheBlueOutlineOf907ShowsTwoUpdatesInFourWithTheAlphaLeftAlone) {
  CVelEffect* e = Launch(907);
  e->SetDuration(20);
  owner_->m_glowAlpha = 77;
  std::vector<int> outlined;
  for (int f = 0; f < 10; ++f) {
    owner_->m_drawFlags = 0;  // as after the owner was drawn
    Update();
    if (owner_->m_drawFlags & CVelEffect::kDrawStateBlueOutline) outlined.push_back(f);
  }
  EXPECT_EQ(outlined, (std::vector<int>{0, 1, 4, 5, 8, 9}));
  EXPECT_EQ(owner_->m_glowAlpha, 77);
}

// The rising bursts stand at their owner: their explosion flash follows it on every update (the move of
// frame 3 keeps them there), and they play no sound.
TEST_F(VelVolleyTest, TheRisingBurstsStayAtTheOwnerWithoutASound) {
  for (int id : {894, 905}) {
    CVelEffect* e = Launch(id);
    e->SetDuration(10);
    e->m_pos = Vector3(-5.0f, 0.0f, -5.0f);
    for (int f = 0; f < 5; ++f) {
      Update();
      EXPECT_FLOAT_EQ(e->m_pos.x, 10.0f) << id << " frame " << f;
      EXPECT_FLOAT_EQ(e->m_pos.z, 20.0f) << id << " frame " << f;
    }
    EXPECT_TRUE(waves_.placed.empty()) << id;
  }
}

}  // namespace

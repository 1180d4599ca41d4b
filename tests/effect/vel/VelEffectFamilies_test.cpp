// The behaviour of effect ids by family: the animations with their timed sounds, the composite entries'
// sounds, the owner's tints, draw states, spins and fixed motions, the colour flashes, the glows and
// turns of ids from 491, the sound cues and the animation routines with one sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"

namespace {

class VelFamilyTest : public VelFixture {
 protected:
  // Runs the effect's update on the frames given (setting m_frame first), as if each were the next.
  void RunAt(CVelEffect* e, int frame) {
    e->m_frame = frame;
    e->OnProcess();
  }
  // The owner's colour without its alpha (0xRRGGBB).
  std::uint32_t Rgb() const { return owner_->m_color & 0xFFFFFFu; }
  std::uint32_t Flags() const { return owner_->m_drawFlags; }
  // A drawn frame of the owner: its draw state is cleared by the next ticked update.
  void Drawn() { owner_->m_drawn = 1; }
};

// ---- Animations with timed sounds ----

TEST_F(VelFamilyTest, PotionPlaysItsSoundOnceAtTheOwnerAndEndsWithItsAnimation) {
  AddStr("fruit.str", 5);
  MountFiles();
  CVelEffect* e = Launch(210);
  ASSERT_NE(e->m_strRes, nullptr);
  EXPECT_EQ(UpdatesUntilGone(e, 200), 7) << "the animation ends it long before its 100 updates";
  ASSERT_EQ(waves_.Count("_heal_effect.wav"), 1);
  const PlacedWaves::Wave& w = waves_.placed.back();
  EXPECT_FLOAT_EQ(w.x, 10.0f) << "the owner's place, from the player at the origin";
  EXPECT_FLOAT_EQ(w.y, -80.0f);
  EXPECT_FLOAT_EQ(w.z, 20.0f);
}

TEST_F(VelFamilyTest, TimedSoundsOfAnimationEntries) {
  AddStr("enc_fire.str", 3);
  AddStr("holy_cross.str", 20);
  AddStr("p_success.str", 3);
  MountFiles();
  // The animation ends before the frame-10 sound.
  EXPECT_EQ(UpdatesUntilGone(Launch(255), 200), 5);
  EXPECT_EQ(waves_.Count("_enemy_hit_wind1.wav"), 0);
  // At the listener: full volume wherever the effect is.
  Launch(245);
  Update();
  ASSERT_EQ(waves_.placed.size(), 1u);
  EXPECT_EQ(waves_.placed[0].name, "effect\\cru_holy cross.wav");
  EXPECT_FLOAT_EQ(waves_.placed[0].x, 0.0f);
  EXPECT_FLOAT_EQ(waves_.placed[0].z, 0.0f);
  // Slot 13: the animation's end does not end the effect.
  EXPECT_EQ(UpdatesUntilGone(Launch(305), 200), 90);
  EXPECT_EQ(waves_.Count("effect\\p_success.wav"), 1);
}

TEST_F(VelFamilyTest, AnimationRoutinesPlayTheirSoundAndShakeOnTheirFrames) {
  AddStr("CrashEarth.str", 50);
  AddStr("BlastMine.str", 50);
  MountFiles();
  CVelEffect* e = Launch(102);
  Update(30);
  EXPECT_EQ(waves_.Count("effect\\wizard_fire_pillar_b.wav"), 0);
  Update();
  EXPECT_EQ(waves_.Count("effect\\wizard_fire_pillar_b.wav"), 1) << "frame 30";
  Update(4);
  EXPECT_TRUE(game_.Of(122).empty());
  Update();
  EXPECT_EQ(game_.Of(122).size(), 1u) << "frame 35";
  EXPECT_TRUE(InWorld(e));
  Launch(106);
  Update(20);
  EXPECT_EQ(waves_.Count("effect\\hunter_blastmine.wav"), 0);
  Update();
  EXPECT_EQ(waves_.Count("effect\\hunter_blastmine.wav"), 1) << "frame 20, not 0";
}

TEST_F(VelFamilyTest, CloakingKeepsTheOwnerAtAlpha50) {
  owner_->m_color = 0xFF123456u;
  Launch(744);
  Update(3);
  EXPECT_EQ(owner_->m_color, 0x32123456u);
  EXPECT_EQ(waves_.Count("effect\\assasin_cloaking.wav"), 1);
}

// ---- Composite entries ----

TEST_F(VelFamilyTest, CompositeSoundsOnTheirFramesAndPlaces) {
  Launch(401);
  Update(70);
  EXPECT_EQ(waves_.Count("effect\\EF_NapalmBeat.wav"), 5) << "frames 20, 30, 40, 50 and 60";
  // Id 227's second sound stays where the first one moved the effect.
  waves_.placed.clear();
  Launch(227);
  Update();
  owner_->m_pos = Vector3(100.0f, 0.0f, 100.0f);
  Update(35);
  ASSERT_EQ(waves_.placed.size(), 2u);
  EXPECT_EQ(waves_.placed[1].name, "effect\\rog_intimidate.wav");
  EXPECT_FLOAT_EQ(waves_.placed[1].x, 10.0f);
  EXPECT_FLOAT_EQ(waves_.placed[1].z, 20.0f);
}

// ---- Owner tints and draw states ----

TEST_F(VelFamilyTest, TintsFollowTheirWindows) {
  CVelEffect* e = Launch(379);
  RunAt(e, 0);
  EXPECT_EQ(Rgb(), 0xCDCDFFu);
  RunAt(e, 200);
  EXPECT_EQ(Rgb(), 0x0505FFu);
  owner_->SetColor(-1, 1, 2, 3);
  RunAt(e, 201);
  EXPECT_EQ(Rgb(), 0x010203u) << "no colour after frame 200";
  // A flash: frame 9 nothing, frame 10 bright, pulsing and red, frame 11 white, after the window the
  // colour of frame 50.
  CVelEffect* f = Launch(521);
  owner_->SetColor(-1, 1, 2, 3);
  RunAt(f, 9);
  EXPECT_EQ(Rgb(), 0x010203u);
  EXPECT_EQ(Flags(), 0u);
  RunAt(f, 10);
  EXPECT_EQ(Rgb(), 0xFF0000u);
  EXPECT_EQ(Flags(), CVelEffect::kDrawStateBright | CVelEffect::kDrawStatePulse);
  Drawn();
  RunAt(f, 11);
  EXPECT_EQ(Rgb(), 0xFFFFFFu);
  EXPECT_EQ(Flags(), CVelEffect::kDrawStatePulse);
  RunAt(f, 50);
  Drawn();
  RunAt(f, 51);
  EXPECT_EQ(Rgb(), 0xFF0000u);
  EXPECT_EQ(Flags(), 0u);
  // Computed tints and random ones drawn blue, green, red.
  CVelEffect* g = Launch(1207);
  RunAt(g, 50);
  EXPECT_EQ(Rgb(), 0x9696FAu);
  RunAt(g, 80);
  EXPECT_EQ(Rgb(), 0x5A5AFAu);
  CVelEffect* r = Launch(805);
  std::srand(11);
  const int blue = std::rand() % 256, green = std::rand() % 256, red = std::rand() % 256;
  std::srand(11);
  RunAt(r, 3);
  EXPECT_EQ(Rgb(), static_cast<std::uint32_t>(red << 16 | green << 8 | blue));
}

// The owner's bits and colour of each tint, flash and glow entry at the ends of its windows; -1: the
// colour is left as it was.
TEST_F(VelFamilyTest, OwnerLooksByIdAndFrame) {
  constexpr std::uint32_t B = CVelEffect::kDrawStateBright, BO = CVelEffect::kDrawStateBlueOutline,
                          P = CVelEffect::kDrawStatePulse, SH = CVelEffect::kDrawStateShrink,
                          TU = CVelEffect::kDrawStateTumble, SP = CVelEffect::kDrawStateSplit,
                          J = CVelEffect::kDrawStateJitter, BG = CVelEffect::kDrawStateBlueGlow,
                          RG = CVelEffect::kDrawStateRedGlow, GO = CVelEffect::kDrawStateGreenOutline,
                          TI = CVelEffect::kDrawStateTilt;
  constexpr int W = 0xFFFFFF;
  const struct {
    int id, frame;
    std::uint32_t flags;
    int rgb;
  } cases[] = {// Tints and draw states of the main dispatch and of ids 300 to 373.
               {375, 0, P, -1},
               {376, 9, 0, -1},
               {376, 10, P, 0xFF7832},
               {376, 20, P, 0xFF7832},
               {376, 21, 0, -1},
               {377, 4, 0, -1},
               {377, 5, B, -1},
               {377, 35, B, -1},
               {377, 36, 0, -1},
               {378, 54, 0, -1},
               {378, 55, B, 0x6464FF},
               {378, 65, B, 0x6464FF},
               {378, 66, 0, -1},
               {379, 0, 0, 0xCDCDFF},
               {379, 201, 0, -1},
               {380, 29, 0, -1},
               {380, 61, 0, -1},
               {382, 0, 0x4, -1},
               {383, 49, 0, -1},
               {383, 50, P, 0x9696FA},
               {383, 80, P, 0x5A5AFA},
               {383, 81, 0, -1},
               {385, 39, 0, -1},
               {385, 40, B, 0xC89632},
               {385, 70, B, 0xC89632},
               {385, 71, 0, -1},
               {387, 30, B, -1},
               {387, 35, 0, -1},
               {387, 50, B, -1},
               {387, 51, 0, -1},
               {389, 4, 0, -1},
               {389, 5, B, 0xDCFADC},
               {389, 25, B, 0xDCFADC},
               {389, 26, 0, -1},
               {392, 0, P, 0x646464},
               {392, 3, P, 0xFAFAFA},
               {392, 29, P, 0xFAFAFA},
               {392, 30, 0, -1},
               {396, 7, B | P, 0xFF59B6},
               {399, 19, 0, -1},
               {399, 20, P, 0xFFFFC8},
               {399, 50, P, 0xFFFFC8},
               {399, 51, 0, -1},
               {400, 20, P, W},
               {400, 51, 0, -1},
               {402, 4, 0, -1},
               {402, 5, B, 0xFAFAC8},
               {402, 65, B, 0xFAFAC8},
               {402, 66, 0, -1},
               {409, 0, B, 0xFF00FF},
               {409, 10, B, 0xFF00FF},
               {409, 11, 0, -1},
               {413, 16, 0, -1},
               {413, 17, 0x20, -1},
               {413, 50, 0x20, -1},
               {413, 51, 0, -1},
               {414, 17, TU, -1},
               {414, 18, 0, -1},
               {415, 29, 0, -1},
               {415, 30, 0x80, -1},
               {417, 20, 0x100, -1},
               {419, 0, 0x200, -1},
               {420, 50, SH, -1},
               {421, 0, SH, -1},
               {422, 0, 0x400, -1},
               {423, 0, 0x400, -1},
               {424, 0, 0x800, -1},
               {425, 29, 0, -1},
               {425, 30, SP, -1},
               {426, 3, J, -1},
               {458, 3, J, -1},
               {427, 3, 0x800, -1},
               {442, 3, 0x8000, -1},
               {445, 35, 0, -1},
               {445, 36, 0x10000, -1},
               {446, 24, 0x20000 | TU, -1},
               {446, 25, 0x20000, -1},
               {449, 60, BG, -1},
               {466, 13, 0, -1},
               {466, 14, TU, -1},
               {466, 49, TU, -1},
               {466, 50, 0, -1},
               {474, 0, BO, -1},
               {488, 3, 0x800, -1},
               {303, 19, 0, -1},
               {303, 20, P, 0xFFFF96},
               {303, 120, P, 0xFFFF96},
               {303, 121, 0, -1},
               {361, 0, B, 0xFF00FF},
               {361, 11, 0, -1},
               {366, 20, P, 0xFFC8C8},
               {366, 41, 0, -1},
               {368, 0, B, 0xFF6464},
               {369, 0, 0, 0xFFFFA0},
               // Colour flashes from 491.
               {963, 5, 0, 0x696969},
               {1037, 5, 0, 0xFBC804},
               {1148, 5, 0, 0xDC9600},
               {1131, 5, B, W},
               {493, 0, B, 0xFF00FF},
               {493, 1, 0, W},
               {493, 81, 0, -1},
               {768, 0, P | B, 0xFF00FF},
               {768, 1, P, W},
               {768, 31, 0, -1},
               {500, 0, P | B, 0x0000FF},
               {500, 31, 0, -1},
               {538, 2, P | B, 0x00FF00},
               {886, 0, SP | B | P, 0x0000FF},
               {886, 31, SP, -1},
               {936, 5, SP | B | P, 0xFF0000},
               {937, 5, SP | B | P, 0xFFFF00},
               {938, 5, SP | B | P, 0x502800},
               {934, 9, 0, -1},
               {934, 12, B | P, -1},
               {934, 13, B | P, -1},
               {934, 14, 0, -1},
               {934, 33, B | P, -1},
               {934, 36, 0, -1},
               {832, 3, 0, -1},
               {832, 4, P | B, 0x0505FF},
               {832, 5, 0, W},
               {832, 53, 0, -1},
               {943, 4, P | B, 0x37FF37},
               {864, 4, B, 0xB659FF},
               {864, 91, 0, -1},
               {847, 4, B, 0xFF59B6},
               {848, 4, B, 0xB659FF},
               {812, 6, 0, 0x000000},
               {812, 7, 0, W},
               {812, 61, 0, -1},
               {799, 6, B, 0x0000FF},
               {799, 41, 0, -1},
               {750, 10, B, 0x9B9BFF},
               {750, 11, 0, 0x9B9BFF},
               {750, 41, 0, -1},
               {779, 0, P | B, 0x9B9BFF},
               {779, 1, P, W},
               {777, 0, P | B, 0x9B9BFF},
               {786, 9, 0, -1},
               {786, 10, B, 0xFAFAFA},
               {782, 10, B, 0xFAFA00},
               {496, 10, B, 0xFAFAFA},
               {496, 31, 0, -1},
               {733, 0, B, 0x9B9BFF},
               {733, 11, 0, -1},
               {720, 0, B, 0xCDCD00},
               {928, 5, 0, -1},
               {928, 6, P | B, 0x0000FF},
               {791, 6, P | B, 0x0000FF},
               {791, 41, 0, -1},
               {505, 10, B, 0xFAFA64},
               {505, 36, 0, -1},
               {599, 5, 0, W},
               {599, 6, B, 0xFAFA64},
               {599, 26, 0, -1},
               {502, 140, P | B, 0xFAFA64},
               {502, 141, 0, -1},
               {1208, 80, P, 0x5A5AFA},
               {1209, 0, P | B, 0x9B9BFF},
               {1209, 1, P, 0x323232},
               {602, 20, 0, -1},
               {602, 21, J, W},
               {602, 500, J, 0xFA3232},
               {512, 20, P, 0xFFFF96},
               {512, 101, 0, -1},
               {835, 20, P, 0xFFFF96},
               // Glows, outlines, shrink, tilt and tumble from 491.
               {1003, 1, BG, -1},
               {625, 4, BG, -1},
               {626, 8, RG, -1},
               {542, 0, BG, -1},
               {543, 199, BG, -1},
               {543, 200, 0, -1},
               {548, 16, RG, -1},
               {548, 17, 0, -1},
               {549, 0, BG, -1},
               {540, 15, SH, -1},
               {540, 16, 0, -1},
               {655, 30, GO, -1},
               {823, 0, TI, -1},
               {550, 30, 0, -1},
               {550, 31, J, -1},
               {550, 51, 0, -1},
               {1224, 13, 0, -1},
               {1224, 14, TU, -1}};
  for (const auto& c : cases) {
    Drawn();
    owner_->SetColor(-1, 1, 2, 3);
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    RunAt(e, c.frame);
    EXPECT_EQ(Flags(), c.flags) << c.id << " at " << c.frame;
    EXPECT_EQ(Rgb(), static_cast<std::uint32_t>(c.rgb < 0 ? 0x010203 : c.rgb)) << c.id << " at " << c.frame;
    world_.DeleteObject(e);
  }
}

TEST_F(VelFamilyTest, CountersAreWrittenOnceADrawnFrame) {
  CVelEffect* e = Launch(424);
  RunAt(e, 10);
  EXPECT_EQ(owner_->m_glowAlpha, 10);
  RunAt(e, 11);
  EXPECT_EQ(owner_->m_glowAlpha, 10) << "the bit is set: this drawn frame keeps the first value";
  Drawn();
  RunAt(e, 250);
  EXPECT_EQ(owner_->m_glowAlpha, 200);
  world_.DeleteObject(e);
  const struct { int frame, alpha; } rings[] = {{100, 100}, {250, 150}, {399, 1}, {450, 1}};
  CVelEffect* r = Launch(488);
  for (const auto& c : rings) {
    Drawn();
    RunAt(r, c.frame);
    EXPECT_EQ(owner_->m_glowAlpha, c.alpha) << c.frame;
  }
  world_.DeleteObject(r);
  // The split is set with its counter on every update, set or not.
  CVelEffect* s = Launch(425);
  Drawn();
  RunAt(s, 29);
  EXPECT_EQ(Flags(), 0u);
  RunAt(s, 30);
  RunAt(s, 40);
  EXPECT_EQ(Flags(), CVelEffect::kDrawStateSplit);
  EXPECT_EQ(owner_->m_effectTimer, 10);
}

TEST_F(VelFamilyTest, SeveralTicksInOneFrameWriteTheFirstTicksCounter) {
  CVelEffect* e = Launch(413);
  Drawn();
  RunAt(e, 20);
  RunAt(e, 21);
  EXPECT_EQ(Flags(), 0x20u);
  EXPECT_EQ(owner_->m_effectTimer, 3);
}

TEST_F(VelFamilyTest, SpinsWrapTheOwnersFacing) {
  owner_->m_angle = 0.0f;
  CVelEffect* e = Launch(387);
  Update(60);
  EXPECT_NEAR(owner_->m_angle, 750.0f - 720.0f, 1e-3f) << "30 degrees on frames 30..54";
  world_.DeleteObject(e);
  owner_->m_angle = 0.0f;
  CVelEffect* w = Launch(890);
  float total = 0.0f, last = owner_->m_angle;
  for (int i = 0; i < 60; ++i) {
    Update();
    float step = owner_->m_angle - last;
    if (step < 0.0f) step += 360.0f;
    total += step;
    last = owner_->m_angle;
    EXPECT_LE(owner_->m_angle, 360.0f);
  }
  EXPECT_NEAR(total, 954.0f, 1e-3f);
  world_.DeleteObject(w);
  // Entry 775 turns only an idle or attacking owner; its sound plays either way.
  owner_->m_state = kActorWalking;
  owner_->m_angle = 5.0f;
  Launch(775);
  Update(3);
  EXPECT_FLOAT_EQ(owner_->m_angle, 5.0f);
  EXPECT_EQ(waves_.Count("effect\\EF_BeginSpell.wav"), 1);
}

TEST_F(VelFamilyTest, KickPutsTheActorInItsStateAndBackOnlyWhenUnchanged) {
  CVelEffect* e = Launch(457);
  RunAt(e, 5);
  EXPECT_EQ(owner_->m_state, 27);
  EXPECT_EQ(waves_.Count("effect\\T_\xB3\xAF\xB6\xF3\xC2\xF7\xB1\xE2.wav"), 1);  // "effect\T_날라차기.wav"
  RunAt(e, 35);
  EXPECT_EQ(owner_->m_state, 2);
  RunAt(e, 5);
  owner_->m_state = kActorDead;
  RunAt(e, 35);
  EXPECT_EQ(owner_->m_state, kActorDead);
}

// ---- Glows, outlines and turns from 491 ----

TEST_F(VelFamilyTest, GlowAndOutlineLevelsByFrame) {
  const struct {
    int id, frame;
    std::uint32_t flags;
    int glow, alpha;  // -1: not written
  } cases[] = {
      {542, 150, CVelEffect::kDrawStateBlueGlow, 50, -1},
      {542, 151, 0, -1, -1},
      {544, 300, CVelEffect::kDrawStateRedGlow, 25, -1},
      {656, 0, CVelEffect::kDrawStateGreenOutline, -1, 200},
      {656, 39, CVelEffect::kDrawStateGreenOutline, -1, 5},
      {656, 40, 0, -1, -1},
      {667, 3, CVelEffect::kDrawStateBlueOutline, -1, 24},
      {1003, 7, CVelEffect::kDrawStateBlueGlow, 20, -1},
      {625, 7, 0, -1, -1},
  };
  for (const auto& c : cases) {
    owner_->m_flashCounter = 99;
    owner_->m_glowAlpha = 99;
    Drawn();
    CVelEffect* e = Launch(c.id);
    RunAt(e, c.frame);
    EXPECT_EQ(Flags(), c.flags) << c.id << " at " << c.frame;
    EXPECT_EQ(owner_->m_flashCounter, c.glow < 0 ? 99 : c.glow) << c.id << " at " << c.frame;
    EXPECT_EQ(owner_->m_glowAlpha, c.alpha < 0 ? 99 : c.alpha) << c.id << " at " << c.frame;
    world_.DeleteObject(e);
  }
}

TEST_F(VelFamilyTest, LoopingFlashRunsFrames0To97Again) {
  CVelEffect* e = Launch(1131);
  Update(98);
  EXPECT_EQ(e->m_frame, 98);
  Update();
  EXPECT_EQ(e->m_frame, 1) << "frame 98 became 0";
  EXPECT_EQ(Rgb(), 0xFFFFFFu);
  EXPECT_TRUE(InWorld(e));
}

// ---- Sound cues ----

TEST_F(VelFamilyTest, SoundCuesOnTheirFramesAndPlaces) {
  CVelEffect* hundred = Launch(723);
  Update(4);
  EXPECT_EQ(waves_.Count("hundred.wav"), 4) << "every update";
  world_.DeleteObject(hundred);
  // 648 plays its sound on frame 25 at the listener, not where the effect (on its owner) is.
  waves_.placed.clear();
  CVelEffect* e = Launch(648);
  Update(25);
  EXPECT_TRUE(waves_.placed.empty());
  Update();
  EXPECT_FLOAT_EQ(e->m_pos.x, 10.0f);
  ASSERT_EQ(waves_.placed.size(), 1u);
  EXPECT_FLOAT_EQ(waves_.placed[0].x, 0.0f);
}

}  // namespace

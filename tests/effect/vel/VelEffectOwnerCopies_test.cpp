// The owner copies: the after-images of 166 and the doubles of 792, 824 and 925, with the owner's tint,
// the copy frames of each id, the fixed looks of 166 and the colour mixed with a held colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "actor/BlurPC.h"
#include "actor/HalluPC.h"
#include "actor/HalluPC2.h"
#include "actor/Pc.h"
#include "effect/vel/VelFixture.h"

namespace {

std::uint32_t OwnerCopyRgb(int red, int green, int blue) {
  return static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
}

class VelOwnerCopyTest : public VelFixture {
 protected:
  VelOwnerCopyTest() {
    pc_.m_isPlayerChar = 1;
    pc_.m_pos = Vector3(10.0f, 0.0f, 20.0f);
    pc_.SetColor(255, 40, 60, 80);
  }
  ~VelOwnerCopyTest() override { world_.ClearObjects(); }

  template <class T>
  int Copies() const {
    int n = 0;
    for (const auto& o : world_.Objects()) n += dynamic_cast<const T*>(o.get()) != nullptr;
    return n;
  }
  // Every object goes (effects, copies), and the listener comes back.
  void ClearWorld() {
    world_.ClearObjects();
    AddPlayerAt(1, Vector3());
  }
  int AllCopies() const { return Copies<CBlurPC>() + Copies<CHalluPC>() + Copies<CHalluPC2>(); }
  // The effect launched on the player character with a colour in its position and a duration.
  CVelEffect* LaunchOnPc(int id, const Vector3& colour, int duration) {
    ISkillEffect* e = pc_.LaunchEffect(id, 0.0f, 0.0f, 0.0f, 0);
    if (!e) return nullptr;
    auto* vel = dynamic_cast<CVelEffect*>(e->Object());
    vel->m_pos = colour;
    vel->SetDuration(duration);
    return vel;
  }
  // The frames (0 first) on which an update made a copy.
  std::vector<int> CopyFrames(int updates) {
    std::vector<int> frames;
    for (int f = 0; f < updates; ++f) {
      const int before = AllCopies();
      Update();
      if (AllCopies() > before) frames.push_back(f);
    }
    return frames;
  }

  CPc pc_;
};

TEST_F(VelOwnerCopyTest, EachIdTintsItsOwnerAndCopiesOnItsFrames) {
  const std::vector<int> everyTick = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const struct {
    int id, duration, updates;
    std::vector<int> frames;
    bool tintsOwner;
  } cases[] = {
      {166, 40, 11, {0, 5, 10}, true}, {166, 30, 12, everyTick, true},   {824, 40, 21, {0}, true},
      {824, 1, 1, {0}, true},          {925, 40, 11, {0, 5, 10}, false}, {925, 30, 12, everyTick, false},
      {792, 40, 21, {0, 20}, true},    {792, 41, 12, everyTick, true},
  };
  for (const auto& c : cases) {
    pc_.SetColor(255, 40, 60, 80);
    pc_.SetAction(8, 0, 0);  // walking
    ASSERT_NE(LaunchOnPc(c.id, Vector3(100.0f, 150.0f, 200.0f), c.duration), nullptr) << c.id;
    EXPECT_EQ(CopyFrames(c.updates), c.frames) << c.id << " lasting " << c.duration;
    EXPECT_EQ(pc_.m_color & 0xFFFFFFu, c.tintsOwner ? OwnerCopyRgb(100, 150, 200) : OwnerCopyRgb(40, 60, 80))
        << c.id;
    ClearWorld();
  }
}

TEST_F(VelOwnerCopyTest, CopiesTakeTheEffectColourExceptTheFadingDoubles) {
  pc_.SetAction(8, 0, 0);
  LaunchOnPc(166, Vector3(100.0f, 150.0f, 200.0f), 40);
  LaunchOnPc(824, Vector3(10.0f, 20.0f, 30.0f), 40);
  LaunchOnPc(925, Vector3(1.0f, 2.0f, 3.0f), 40);
  Update();
  for (const auto& o : world_.Objects()) {
    if (const auto* blur = dynamic_cast<const CBlurPC*>(o.get())) {
      EXPECT_EQ(blur->m_color & 0xFFFFFFu, OwnerCopyRgb(100, 150, 200));
      EXPECT_LE(blur->m_color >> 24, 180u) << "message 0 sets alpha 180";
    } else if (const auto* twin = dynamic_cast<const CHalluPC*>(o.get())) {
      EXPECT_EQ(twin->m_color & 0xFFFFFFu, OwnerCopyRgb(10, 20, 30));
    }
  }
  EXPECT_EQ(Copies<CBlurPC>(), 1);
  EXPECT_EQ(Copies<CHalluPC>(), 1);
  ASSERT_EQ(Copies<CHalluPC2>(), 1);
}

TEST_F(VelOwnerCopyTest, AfterImagesSkipStandingHurtAndAttackingOwnersUnlessTheyLast30) {
  const struct {
    int action;
    bool copies;
  } cases[] = {{0, false},  {8, true},   {16, true},   {48, false},
               {80, false}, {88, false}, {104, false}, {96, true}};
  for (const auto& c : cases) {
    pc_.SetAction(c.action, 0, 0);
    LaunchOnPc(166, Vector3(100.0f, 100.0f, 100.0f), 40);
    Update(6);
    EXPECT_EQ(Copies<CBlurPC>(), c.copies ? 2 : 0) << "action " << c.action;
    ClearWorld();
  }
  pc_.SetAction(0, 0, 0);
  LaunchOnPc(166, Vector3(100.0f, 100.0f, 100.0f), 30);
  Update(3);
  EXPECT_EQ(Copies<CBlurPC>(), 3) << "a duration of 30 copies on every tick, standing or not";
}

TEST_F(VelOwnerCopyTest, AfterImageMarkersGiveFixedLooksAndNoCopy) {
  pc_.SetAction(8, 0, 0);
  std::srand(7);
  LaunchOnPc(166, Vector3(-1.0f, 0.0f, 0.0f), 300);
  std::set<std::uint32_t> looks;
  for (int i = 0; i < 250; ++i) {
    Update();
    looks.insert(pc_.m_color & 0xFFFFFFu);
  }
  EXPECT_EQ(looks, (std::set<std::uint32_t>{OwnerCopyRgb(250, 250, 250), OwnerCopyRgb(250, 200, 200)}))
      << "the flicker";
  EXPECT_EQ(AllCopies(), 0);
  ClearWorld();

  LaunchOnPc(166, Vector3(-2.0f, 0.0f, 0.0f), 300);
  Update(6);
  EXPECT_EQ(pc_.m_color & 0xFFFFFFu, OwnerCopyRgb(250, 250, 200));
  EXPECT_EQ(AllCopies(), 0);
}

TEST_F(VelOwnerCopyTest, AHeldColourIsMixedWithTheEffectColour) {
  pc_.SetColor(255, 100, 50, 21);
  pc_.m_colorLocked = 1;
  pc_.SetAction(0, 0, 0);  // standing: the mixed path copies anyway
  LaunchOnPc(166, Vector3(0.0f, 0.0f, 0.0f), 40);
  Update();
  EXPECT_EQ(pc_.m_color & 0xFFFFFFu, OwnerCopyRgb(50, 25, 10)) << "a colour of (0, 0, 0) halves the owner's";
  ASSERT_EQ(Copies<CBlurPC>(), 1);
  for (const auto& o : world_.Objects())
    if (const auto* blur = dynamic_cast<const CBlurPC*>(o.get())) {
      EXPECT_EQ(blur->m_color & 0xFFFFFFu, OwnerCopyRgb(25, 12, 5))
          << "mixed again from the owner's new colour";
    }
  ClearWorld();

  // The fading doubles tint a held colour too, and a marker is only a colour there.
  pc_.SetColor(255, 200, 100, 50);
  LaunchOnPc(925, Vector3(-2.0f, 100.0f, 51.0f), 40);
  Update();
  EXPECT_EQ(pc_.m_color & 0xFFFFFFu, OwnerCopyRgb(99, 100, 50));
  EXPECT_EQ(Copies<CHalluPC2>(), 1);
}

TEST_F(VelOwnerCopyTest, AnEffectOf9999UpdatesStartsAgainAt9998) {
  CVelEffect* e = LaunchOnPc(792, Vector3(100.0f, 100.0f, 100.0f), 9999);
  ASSERT_NE(e, nullptr);
  e->m_frame = 9998;
  Update();
  EXPECT_EQ(e->m_frame, 1) << "worked as frame 0, then counted on";
  EXPECT_EQ(Copies<CHalluPC>(), 1) << "frame 0 is a copy frame";
  Update(20);
  EXPECT_EQ(Copies<CHalluPC>(), 2) << "and the copy frames recur";
  EXPECT_TRUE(InWorld(e));
}

TEST_F(VelOwnerCopyTest, ColoursFarOutOfRangeAreHeldAtTheirEnds) {
  pc_.m_colorLocked = 1;
  LaunchOnPc(824, Vector3(1e30f, -1e30f, std::nanf("")), 40);
  Update();
  EXPECT_EQ(Copies<CHalluPC>(), 1) << "the copy is made all the same";
  EXPECT_EQ(pc_.m_color & 0xFF0000u, static_cast<std::uint32_t>((1000000 >> 1) & 0xFF) << 16);
}

TEST_F(VelOwnerCopyTest, AnOwnerThatIsNoPlayerCharacterIsTintedButNotCopied) {
  Launch(824)->m_pos = Vector3(100.0f, 120.0f, 140.0f);
  Update(2);
  EXPECT_EQ(owner_->m_color & 0xFFFFFFu, OwnerCopyRgb(100, 120, 140));
  EXPECT_EQ(AllCopies(), 0);
}

}  // namespace

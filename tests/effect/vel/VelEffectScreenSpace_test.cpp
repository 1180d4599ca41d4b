// The screen-space effects: their rings, rays, flat ring and sand grains on their frames with their
// fields, their sounds, the owner message of the burst of rays, and the status icons by group and column.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "effect/vel/VelFixture.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"

namespace {

// An owner that counts the messages 63 it is sent.
class RayBurstOwner : public CGameActor {
 public:
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    if (message == 63) ++burstMessages;
    return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
  }
  int burstMessages = 0;
};

class VelScreenSpaceTest : public VelFixture {};

TEST_F(VelScreenSpaceTest, StoneCurseRingsAndTheOverThrustDuration) {
  CVelEffect* ring = Launch(121);
  ASSERT_NE(ring, nullptr);
  ring->OnProcess();
  auto rings = OfKind(ring, 4);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->m_duration, 40) << "the effect's own duration";
  EXPECT_FLOAT_EQ(rings[0]->m_radiusSpeed, 7.0f);
  EXPECT_FLOAT_EQ(rings[0]->m_radiusAccel, 7.0f / 80.0f * -2.0f);
  EXPECT_FLOAT_EQ(rings[0]->m_segmentAngle, 10.0f);
  EXPECT_FLOAT_EQ(rings[0]->m_anchorOffset.y, -20.0f);
  EXPECT_EQ(rings[0]->m_fadeOutFrame, 0);
  EXPECT_EQ(waves_.Count("effect\\EF_StoneCurse.wav"), 1);

  CVelEffect* thrust = Launch(128);
  ASSERT_NE(thrust, nullptr);
  thrust->OnProcess();
  thrust->OnProcess();
  EXPECT_EQ(thrust->GetDuration(), 9999);
  EXPECT_EQ(OfKind(thrust, 4).size(), 1u) << "one ring, on frame 0 only";
  EXPECT_EQ(waves_.Count("effect\\black_overthrust.wav"), 1);
  EXPECT_EQ(waves_.Count("effect\\EF_StoneCurse.wav"), 2);
}

TEST_F(VelScreenSpaceTest, RayCountsAndRanges) {
  const struct {
    int id;
    int frame;
    std::size_t rays;
    float minHeight, maxHeight;
  } cases[] = {{215, 0, 20, 20.0f, 59.0f}, {82, 0, 5, 350.0f, 379.0f}, {40, 30, 20, 30.0f, 89.0f}};
  for (const auto& c : cases) {
    CVelEffect* e = Launch(c.id);
    ASSERT_NE(e, nullptr);
    e->SetDuration(1000);
    for (int i = 0; i < c.frame; ++i) e->OnProcess();
    EXPECT_TRUE(OfKind(e, 3).empty()) << c.id;
    e->m_frame = c.frame;
    e->OnProcess();
    const auto rays = OfKind(e, 3);
    ASSERT_EQ(rays.size(), c.rays) << c.id;
    for (const CEffectPrim* p : rays) {
      EXPECT_GE(p->m_height, c.minHeight) << c.id;
      EXPECT_LE(p->m_height, c.maxHeight) << c.id;
      EXPECT_FLOAT_EQ(p->m_angleAccel, p->m_angleSpeed / static_cast<float>(p->m_duration) / -1.5f);
      EXPECT_FLOAT_EQ(p->m_anchorOffset.y, -40.0f);
    }
  }
}

TEST_F(VelScreenSpaceTest, SignumCrucisFlashesAtFrame30AndEndsWithoutAnimation) {
  CVelEffect* e = Launch(40);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->m_strRes, nullptr);
  Update();
  EXPECT_FALSE(InWorld(e)) << "ends with its animation, which it has not";
  EXPECT_EQ(waves_.Count("effect\\EF_Signum.wav"), 0);
}

TEST_F(VelScreenSpaceTest, BurstOfRaysTellsItsOwnerAtFrame35) {
  auto owner = std::make_unique<RayBurstOwner>();
  RayBurstOwner* raw = owner.get();
  owner->m_pos = owner_->m_pos;
  owner_ = std::move(owner);
  CVelEffect* e = Launch(215);
  ASSERT_NE(e, nullptr);
  Update(35);
  EXPECT_EQ(raw->burstMessages, 0);
  Update();
  EXPECT_EQ(raw->burstMessages, 1);
  Update(10);
  EXPECT_EQ(raw->burstMessages, 1);
}

TEST_F(VelScreenSpaceTest, BashFlashThenSoundThenFlatRing) {
  CVelEffect* e = Launch(82);
  ASSERT_NE(e, nullptr);
  Update();
  const auto flashes = OfKind(e, 4);
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_FLOAT_EQ(flashes[0]->m_radiusSpeed, -370.0f / 20.0f);
  Update(36);
  EXPECT_EQ(waves_.Count("effect\\EF_Bash.wav"), 0);
  Update();
  EXPECT_EQ(waves_.Count("effect\\EF_Bash.wav"), 1) << "frame 37";
  Update(12);
  EXPECT_TRUE(OfKind(e, 15).empty());
  Update();
  const auto flat = OfKind(e, 15);
  ASSERT_EQ(flat.size(), 1u) << "frame 50";
  EXPECT_EQ(flat[0]->m_keyFrame, 15);
  EXPECT_FLOAT_EQ(flat[0]->m_widthSpeedTarget, 0.5f);
  EXPECT_FLOAT_EQ(flat[0]->m_heightAccelTarget, -0.0333333f);
}

TEST_F(VelScreenSpaceTest, SandGrainsEveryEvenFrameBefore60) {
  CVelEffect* e = Launch(46);
  ASSERT_NE(e, nullptr);
  for (int i = 0; i < 70; ++i) e->OnProcess();
  const auto grains = OfKind(e, 0);
  ASSERT_EQ(grains.size(), 30u);
  for (const CEffectPrim* p : grains) {
    EXPECT_EQ(p->m_flags, 0x8);
    EXPECT_GE(p->m_anchorOffset.x, -500.0f);
    EXPECT_LT(p->m_anchorOffset.x, 140.0f);
    EXPECT_GE(p->m_anchorOffset.y, -240.0f);
    EXPECT_LT(p->m_anchorOffset.y, -190.0f);
    EXPECT_GE(p->m_stopFrame, 10);
    EXPECT_LT(p->m_stopFrame, 20);
    EXPECT_GT(p->m_duration, 80);
  }
}

TEST_F(VelScreenSpaceTest, SandGrainsOfAShortEffectLiveAtLeastOneUpdate) {
  CVelEffect* e = Launch(46);
  ASSERT_NE(e, nullptr);
  e->SetDuration(3);
  e->OnProcess();
  const auto grains = OfKind(e, 0);
  ASSERT_EQ(grains.size(), 1u);
  EXPECT_GE(grains[0]->m_duration, 1);
}

// A game mode whose player has a status list.
struct StatusListGameMode : RecordingActorGameMode {
  std::vector<ActiveStatus> ActiveStatuses() override { return statuses; }
  std::vector<ActiveStatus> statuses;
};

class VelStatusIconTest : public VelScreenSpaceTest {
 protected:
  VelStatusIconTest() {
    statusMode_.world = &world_;
    statusMode_.view = &view_;
    statusMode_.ticks = 1;
    SetGameModeLink(&statusMode_);
  }
  ~VelStatusIconTest() override {
    renderer_.SetScreenSize(640, 480);
    SetGameModeLink(&game_);
  }
  void SetStatuses(std::initializer_list<int> ids) {
    statusMode_.statuses.clear();
    for (const int id : ids) statusMode_.statuses.push_back({id, 0});
  }
  StatusListGameMode statusMode_;
};

TEST_F(VelStatusIconTest, OneIconPerStatusByGroupThenListOrder) {
  // 8 and 13 have icons in group 0, 0 in group 1, 12 and 42 (one icon) in group 3, 9999 none.
  SetStatuses({12, 8, 42, 9999, 13, 0});
  CVelEffect* e = Launch(164);
  ASSERT_NE(e, nullptr);
  e->OnProcess();
  const auto icons = OfKind(e, 0);
  ASSERT_EQ(icons.size(), 4u);
  const int expected[4] = {8, 13, 0, 12};
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const CEffectPrim* p = icons[i];
    EXPECT_EQ(p->m_statusId, expected[i]) << i;
    EXPECT_EQ(p->m_mode, 98) << "the status-icon mode";
    EXPECT_EQ(p->m_flags, 0x4) << "an absolute screen point";
    EXPECT_EQ(p->m_duration, 99999999);
    EXPECT_FLOAT_EQ(p->m_width, 16.0f);
    EXPECT_FLOAT_EQ(p->m_height, 16.0f);
    EXPECT_EQ(p->m_textures.size(), 2u);
    EXPECT_FLOAT_EQ(p->m_anchorOffset.x, 608.0f);
    EXPECT_FLOAT_EQ(p->m_anchorOffset.y, 185.0f + 35.0f * static_cast<float>(i));
  }
  e->OnProcess();
  EXPECT_EQ(OfKind(e, 0).size(), 4u) << "built on frame 0 only";

  // A level asks for the icons again: the old ones let go, the new list shown.
  SetStatuses({13});
  e->SendMsg(CVelEffect::kMsgLevel, 1);
  e->OnProcess();
  const auto rebuilt = OfKind(e, 0);
  ASSERT_EQ(rebuilt.size(), 1u);
  EXPECT_EQ(rebuilt[0]->m_statusId, 13);
  EXPECT_EQ(e->m_level, 0);
  EXPECT_EQ(e->m_frame, 1);
  for (const CEffectPrim* p : icons) EXPECT_EQ(p->m_owner, nullptr) << "the old icons are let go";
}

TEST_F(VelStatusIconTest, ColumnsOfTwelveOnAScreen600High) {
  renderer_.SetScreenSize(800, 600);
  SetStatuses({0, 1, 2, 4, 5, 6, 7, 23, 24, 25, 26, 58, 59, 62});
  CVelEffect* e = Launch(164);
  ASSERT_NE(e, nullptr);
  e->OnProcess();
  const auto icons = OfKind(e, 0);
  ASSERT_EQ(icons.size(), 14u);
  EXPECT_FLOAT_EQ(icons[0]->m_anchorOffset.y, 185.0f);
  EXPECT_FLOAT_EQ(icons[11]->m_anchorOffset.x, 768.0f);
  EXPECT_FLOAT_EQ(icons[11]->m_anchorOffset.y, 570.0f);
  EXPECT_FLOAT_EQ(icons[12]->m_anchorOffset.x, 723.0f) << "the next column 45 to the left";
  EXPECT_FLOAT_EQ(icons[12]->m_anchorOffset.y, 185.0f);
  EXPECT_FLOAT_EQ(icons[13]->m_anchorOffset.y, 220.0f);
}

// Every build hands the ids of its icons, in the order they stand, to the window manager's icon list
// and lets the input pass show their tooltip.
TEST_F(VelStatusIconTest, BuildsListTheShownIconsForTheirTooltip) {
  ASSERT_TRUE(UIWindowMgr::CreateInstance());
  const struct {
    std::vector<int> statuses;
    std::vector<int> listed;
  } cases[] = {
      {{12, 8, 42, 9999, 13, 0}, {8, 13, 0, 12}},  // by group, 12 and 42 once, 9999 has no icon
      {{13}, {13}},
      {{9999}, {}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    statusMode_.statuses.clear();
    for (const int id : c.statuses) statusMode_.statuses.push_back({id, 0});
    g_clientState.m_isStatusTooltip = 0;
    UIWindowMgr::GetInstance()->statusIcons.assign(3, UIWindowMgr::StatusIconEntry{201, {}});
    CVelEffect* e = Launch(164);
    ASSERT_NE(e, nullptr);
    e->OnProcess();
    std::vector<int> listed;
    for (const UIWindowMgr::StatusIconEntry& entry : UIWindowMgr::GetInstance()->statusIcons)
      listed.push_back(entry.kind);
    EXPECT_EQ(listed, c.listed) << c.statuses.size();
    EXPECT_EQ(g_clientState.m_isStatusTooltip, 1);
  }
  // No window manager: the icons still stand.
  UIWindowMgr::DestroyInstance();
  SetStatuses({8});
  CVelEffect* e = Launch(164);
  ASSERT_NE(e, nullptr);
  e->OnProcess();
  EXPECT_EQ(OfKind(e, 0).size(), 1u);
  g_clientState.m_isStatusTooltip = 0;
}

TEST_F(VelStatusIconTest, NeverEndsByItself) {
  SetStatuses({8});
  CVelEffect* e = Launch(164);
  ASSERT_NE(e, nullptr);
  e->m_frame = 99999998;
  EXPECT_TRUE(e->OnProcess());
  EXPECT_EQ(e->m_frame, 1);
  EXPECT_EQ(OfKind(e, 0).size(), 1u) << "the rewind builds the icons again";
}

}  // namespace

// The player character's messages as the packet handlers send them: the standing and moving look
// records, the HP gauge, the head frame, the ignored message 77 and the look reload.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor/ActorMsg.h"
#include "actor/Pc.h"
#include "support/actor/PcFixture.h"
#include "ui/UIPcGage.h"

namespace {

// A player character that notes the messages that reach the common actor handling.
class NotedPc : public CPc {
 public:
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    if (sender != this) seen.push_back(static_cast<int>(message));
    return CPc::SendMsg(sender, message, a1, a2, a3, a4);
  }
  std::vector<int> seen;
};

class PcMessagesTest : public PcFixture {
 protected:
  PcMessagesTest() { AddLook(0, 1, 2, 0, 0, 0, 0, 0); }
  ActorStandRecord Stand(std::int32_t id, int stance, std::uint32_t option = 0) {
    ActorStandRecord r;
    r.actorId = id;
    r.job = 0;
    r.sex = 1;
    r.cellX = r.cellY = 6;
    r.direction = 2;
    r.kind = 2;  // hair
    r.stance = stance;
    r.option = static_cast<std::int32_t>(option);
    r.headDir = 1;
    r.ownerValue = 777;
    return r;
  }
};

TEST_F(PcMessagesTest, StandingLooksSetStanceHeadAndPlace) {
  struct Case {
    const char* what;
    int message;
    int stance;
    int state;
  } cases[] = {
      {"known, standing", kActorMsgStandKnown, 0, kActorIdle},
      {"known, sitting", kActorMsgStandKnown, 2, kActorSitting},
      {"new, sitting", kActorMsgStandNew, 2, kActorSitting},
      {"new, dead", kActorMsgStandNew, 1, kActorDead},
      {"packed new, sitting", CPc::kMsgStandNewPacked, 2, kActorSitting},
  };
  std::uint32_t id = 6000;
  for (const Case& c : cases) {
    CPc* pc = AddActor(std::make_unique<CPc>());
    pc->m_actorId = ++id;
    ActorStandRecord r = Stand(static_cast<std::int32_t>(id), c.stance);
    pc->SendMsg(nullptr, c.message, Ptr(&r), 0, 0, 0);
    EXPECT_EQ(pc->m_state, c.state) << c.what;
    EXPECT_EQ(pc->m_headDir, 1) << c.what;
    EXPECT_FLOAT_EQ(pc->m_angle, 270.0f) << c.what;
    EXPECT_EQ(pc->m_destCellX, 6) << c.what;
    EXPECT_NE(pc->GetLayerAct(kPcLayerBody), nullptr) << c.what;
    if (c.state == kActorSitting) {
      EXPECT_EQ(pc->m_baseAction, 16) << c.what;
      EXPECT_EQ(pc->m_curFrame, 1) << c.what << ": the head direction's frame";
    }
  }
}

TEST_F(PcMessagesTest, AppearEffectOnlyForNewUnhiddenCharacters) {
  struct Case {
    const char* what;
    int message;
    std::int64_t second;
    std::uint32_t option;
    bool effect;
  } cases[] = {
      {"new with 2", kActorMsgStandNew, 2, 0, true},
      {"new with 2, hidden by bit 6", kActorMsgStandNew, 2, 1u << 6, false},
      {"new with 0", kActorMsgStandNew, 0, 0, false},
      {"known with 2", kActorMsgStandKnown, 2, 0, false},
      {"packed new with 2", CPc::kMsgStandNewPacked, 2, 0, true},
  };
  std::uint32_t id = 6100;
  for (const Case& c : cases) {
    CPc* pc = AddActor(std::make_unique<CPc>());
    ActorStandRecord r = Stand(static_cast<std::int32_t>(++id), 0, c.option);
    pc->m_actorId = id;
    const std::size_t before = effects_.made.size();
    pc->SendMsg(nullptr, c.message, Ptr(&r), c.second, 0, 0);
    bool launched = false;
    for (std::size_t i = before; i < effects_.made.size(); ++i)
      if (effects_.made[i].id == CPc::kAppearEffect) launched = true;
    EXPECT_EQ(launched, c.effect) << c.what;
  }
}

TEST_F(PcMessagesTest, GaugeFrameIgnoredAndRanking) {
  auto owned = std::make_unique<NotedPc>();
  NotedPc* pc = owned.get();
  AddActor(std::move(owned));
  pc->m_actorId = 6201;

  const std::size_t windows = mgr_->Windows().size();
  pc->SendMsg(nullptr, CPc::kMsgHideGauge, 0, 0, 0, 0);
  EXPECT_EQ(mgr_->Windows().size(), windows) << "35 without a gauge does nothing";
  pc->SendMsg(nullptr, CPc::kMsgShowGauge, 10, 20, 0, 0);
  UIPcGage* gauge = pc->m_hpGauge;
  pc->SendMsg(nullptr, CPc::kMsgShowGauge, 15, 20, 0, 0);
  EXPECT_EQ(pc->m_hpGauge, gauge) << "34 twice makes one gauge";
  EXPECT_EQ(mgr_->Windows().size(), windows + 1);
  EXPECT_EQ(gauge->Hp(), 15);
  pc->SendMsg(nullptr, CPc::kMsgHideGauge, 0, 0, 0, 0);
  EXPECT_EQ(pc->m_hpGauge, nullptr);

  // Message 100 sets the frame while standing or sitting only.
  struct Case {
    int state;
    int frame;
  } cases[] = {{kActorIdle, 2}, {kActorSitting, 2}, {kActorWalking, 0}};
  for (const Case& c : cases) {
    pc->m_state = c.state;
    pc->m_curFrame = 0;
    pc->SendMsg(nullptr, CPc::kMsgHeadFrame, 2, 0, 0, 0);
    EXPECT_EQ(pc->m_curFrame, c.frame) << c.state;
  }

  const Snapshot before = Snap(*pc);
  pc->SendMsg(nullptr, CPc::kMsgIgnored, 1, 2, 3, 4);
  EXPECT_EQ(Snap(*pc), before) << "77 changes nothing";

  pc->SendMsg(nullptr, CPc::kMsgRanking, 12, 3, 0, 0);
  EXPECT_EQ(pc->m_ranking, 3);
  EXPECT_EQ(pc->m_rankingValue, 12);
}

TEST_F(PcMessagesTest, MovingLooksWalkOrStand) {
  struct Case {
    const char* what;
    int message;
    int destX;
    int state;
  } cases[] = {
      {"new, a path", kActorMsgMoveNew, 9, kActorWalking},
      {"new, no path off the grid", kActorMsgMoveNew, 90, kActorIdle},
      {"packed new, a path", kActorMsgMoveNewPacked, 9, kActorWalking},
      {"known, no path keeps the state", kActorMsgMoveKnown, 90, kActorSitting},
  };
  std::uint32_t id = 6300;
  for (const Case& c : cases) {
    CPc* pc = AddActor(std::make_unique<CPc>());
    pc->m_actorId = ++id;
    pc->m_state = kActorSitting;
    ActorMoveAppearRecord r;
    r.actorId = static_cast<std::int32_t>(id);
    r.job = 0;
    r.sex = 1;
    r.kind = 2;
    r.startX = r.startY = 5;
    r.startSubX = r.startSubY = 8;
    r.destX = c.destX;
    r.destY = 5;
    r.speed = 150;
    r.startTick = static_cast<std::int32_t>(g_clientState.GetTicksSinceStamp());
    pc->SendMsg(nullptr, c.message, Ptr(&r), 0, 0, 0);
    EXPECT_EQ(pc->m_state, c.state) << c.what;
    EXPECT_EQ(pc->m_headDir, 0) << c.what;
  }
}

}  // namespace

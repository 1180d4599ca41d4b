// Actors leaving the view through the vanish packet, with what they carry over them: every way of
// leaving but death takes the actor out of the world after its fade, and its windows with it.
#include <algorithm>
#include <string>

#include "actor/MsgEffect.h"
#include "game/packets/ActorPacketsTest.h"
#include "ui/UIWindowMgr.h"

namespace {

class ActorLeavesTest : public ActorPacketsTest {
 protected:
  static Bytes Vanish(std::uint32_t id, int type) {
    Bytes p = Make(0x0080, 7, false);
    Put(p, 2, 4, id);
    Put(p, 6, 1, type);
    return p;
  }
  static Bytes Title(std::uint32_t id, const std::string& text) {
    Bytes p = Make(0x0131, 86, false);
    Put(p, 2, 4, id);
    std::copy(text.begin(), text.end(), p.begin() + 6);
    return p;
  }
  static Bytes Chat(std::uint32_t id, const std::string& text) {
    Bytes p = Make(0x008D, 8 + static_cast<int>(text.size()) + 1, true);
    Put(p, 4, 4, id);
    std::copy(text.begin(), text.end(), p.begin() + 8);
    return p;
  }
  static Bytes Emotion(std::uint32_t id, int emotion) {
    Bytes p = Make(0x00C0, 7, false);
    Put(p, 2, 4, id);
    Put(p, 6, 1, emotion);
    return p;
  }
  // The option word of a character (0x0229): bit 4 its falcon.
  static Bytes Option(std::uint32_t id, std::uint32_t option) {
    Bytes p = Make(0x0229, 15, false);
    Put(p, 2, 4, id);
    Put(p, 10, 4, option);
    return p;
  }
  bool InWorld(const CGameObject* object) const {
    for (const auto& o : mode->m_world->Objects())
      if (o.get() == object) return true;
    return false;
  }
  static bool Listed(const UIWindow* window) {
    const auto& list = UIWindowMgr::GetInstance()->Windows();
    return std::find(list.begin(), list.end(), window) != list.end();
  }
  // Drawn passes of the mode, each after `ms` of the clock.
  void Frames(int n, std::uint32_t ms) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(ms);
      mode->OnUpdate();
    }
  }
};

TEST_F(ActorLeavesTest, EveryWayButDeathEndsTheActorAndItsWindows) {
  struct Case {
    int type;
    bool stays;  // a dead character lies where it fell until the server says more
  };
  const Case cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}};
  StartOnGrid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::uint32_t id = 3000000u + static_cast<std::uint32_t>(c.type);
    CGameActor* pc = StandPc(id, 21, 21);
    ASSERT_NE(pc, nullptr);
    FeedAndPass(Title(id, "cheap potions"));
    FeedAndPass(Chat(id, "buy here"));
    FeedAndPass(Emotion(id, 3));
    Frames(2, 50);
    const UIWindow* title = pc->m_shopTitleWnd;
    const UIWindow* balloon = pc->m_balloonWnd;
    ASSERT_NE(title, nullptr);
    ASSERT_NE(balloon, nullptr);
    FeedAndPass(Vanish(id, c.type));
    EXPECT_EQ(Actor(id) != nullptr, c.stays);
    // Well past the fade.
    Frames(40, 50);
    EXPECT_EQ(InWorld(pc), c.stays);
    if (c.stays) continue;
    EXPECT_FALSE(Listed(title));
    EXPECT_FALSE(Listed(balloon));
  }
}

// A falcon sent on its swoop (skill 131 on a skill object) that is told to go while it flies (its
// hunter leaves, or takes it off) goes once its flight is over: turned back into a follower it would
// stay, ownerless where it climbed to, or following a hunter that no longer counts it as its falcon.
TEST_F(ActorLeavesTest, AFalconToldToGoInItsFlightGoesWhenTheFlightEnds) {
  struct Case {
    const char* how;
    bool hunterLeaves;  // else the falcon is taken off (its option bit cleared)
  };
  const Case cases[] = {{"the hunter leaves", true}, {"the falcon is taken off", false}};
  StartOnGrid();
  std::uint32_t hunter = 3100000, trapId = 901;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ++hunter, ++trapId;
    CGameActor* pc = StandPc(hunter, 21, 21);
    ASSERT_NE(pc, nullptr);
    FeedAndPass(Option(hunter, 0x10));
    auto* falcon = dynamic_cast<CMsgEffect*>(pc->m_attachedSlots[0]);
    ASSERT_NE(falcon, nullptr);
    Bytes trap = Make(0x011F, 16, false);
    Put(trap, 2, 4, trapId);
    Put(trap, 6, 4, hunter);
    Put(trap, 10, 2, 25), Put(trap, 12, 2, 21), Put(trap, 14, 1, 45);
    FeedAndPass(trap);
    Bytes used = Make(0x011A, 15, false);
    Put(used, 2, 2, 131);
    Put(used, 4, 2, 1);
    Put(used, 6, 4, trapId);
    Put(used, 10, 4, hunter);
    Put(used, 14, 1, 1);
    FeedAndPass(used);
    ASSERT_TRUE(falcon->IsFlying());
    FeedAndPass(c.hunterLeaves ? Vanish(hunter, 0) : Option(hunter, 0));
    Frames(200, 20);
    EXPECT_EQ(InWorld(pc), !c.hunterLeaves);
    EXPECT_FALSE(InWorld(falcon));
    if (!c.hunterLeaves) FeedAndPass(Vanish(hunter, 0));
  }
}

}  // namespace

// Actors leaving the view through the vanish packet, with what they carry over them: every way of
// leaving but death takes the actor out of the world after its fade, and its windows with it.
#include <algorithm>
#include <string>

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

}  // namespace

// The small actor packets through the game mode's connection: the own id reaches the world's player,
// other ids the actor list, an unknown id nothing; the talk text is bounded by the packet and the
// balloon.
#include <string>

#include "actor/Pc.h"
#include "game/packets/ActorPacketsTest.h"
#include "state/ClientState.h"
#include "support/ScopedValue.h"

namespace {

constexpr std::int32_t kSmallOwnId = 2000001;
constexpr std::uint32_t kSmallOtherId = 3000;

class SmallActorTest : public ActorPacketsTest {
 protected:
  void Stand(std::uint32_t id) {
    Bytes p = Make(0x0078, 55, false);
    Put(p, 3, 4, id);
    Put(p, 15, 2, 7);
    PutPosition(p, 47, 22, 22, 0);
    FeedAndPass(p);
  }
  static Bytes IdPacket(int id, int length, std::uint32_t actor, int at = 2) {
    Bytes p = Make(id, length, false);
    Put(p, at, 4, actor);
    return p;
  }
  static Bytes Talk(std::uint32_t actor, int length) {
    Bytes p = Make(0x08B3, length, true);
    Put(p, 4, 4, actor);
    for (int i = 8; i < length; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('a' + i % 26);
    return p;
  }
  ScopedValue<std::int32_t> account{g_clientState.m_accountId, kSmallOwnId};
};

TEST_F(SmallActorTest, IdsReachThePlayerOrTheActorListAndMessagesGoInOrder) {
  StartOnGrid();
  Player().serverId = kSmallOwnId;
  Stand(kSmallOtherId);
  CGameActor* other = Actor(kSmallOtherId);
  ASSERT_NE(other, nullptr);
  struct Case {
    Bytes packet;
    CGameObject* to;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {IdPacket(0x010C, 6, kSmallOtherId), other, {36}},
      {IdPacket(0x010C, 6, kSmallOwnId), mode->m_world->player, {36}},
      {IdPacket(0x010C, 6, 9999), nullptr, {}},
      {IdPacket(0x01B9, 6, kSmallOtherId), other, {84, 87, 83}},
      {IdPacket(0x01B9, 6, 9999), nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << (c.packet[0] | c.packet[1] << 8));
    mode->actorMessages.clear();
    FeedAndPass(c.packet);
    std::vector<int> got;
    for (const LoggedActorMsg& m : mode->actorMessages) {
      EXPECT_EQ(m.actor, c.to);
      got.push_back(m.message);
    }
    EXPECT_EQ(got, c.messages);
  }

  // 0x009C: body direction 2 turns the actor to 270 degrees; the head direction goes as message 100.
  Bytes turn = IdPacket(0x009C, 9, kSmallOtherId);
  Put(turn, 6, 2, 1);
  Put(turn, 8, 1, 2);
  mode->actorMessages.clear();
  FeedAndPass(turn);
  EXPECT_FLOAT_EQ(other->m_angle, 270.0f);
  const auto head = mode->ActorMessages(100);
  ASSERT_EQ(head.size(), 1u);
  EXPECT_EQ(head[0].a1, 1);
}

TEST_F(SmallActorTest, TalkTextIsBoundedByThePacketAndTheBalloon) {
  StartOnGrid();
  Stand(kSmallOtherId);
  struct Case {
    int length;
    int shown;  // -1: no balloon
  };
  const Case cases[] = {{8, -1}, {9, 1}, {263, 255}, {300, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    mode->actorMessages.clear();
    const Bytes p = Talk(kSmallOtherId, c.length);
    FeedAndPass(p);
    const auto sent = mode->ActorMessages(7);
    if (c.shown < 0) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, std::string(p.begin() + 8, p.begin() + 8 + c.shown));
  }
  // A text with its own terminator ends there.
  Bytes early = Talk(kSmallOtherId, 40);
  early[12] = 0;
  mode->actorMessages.clear();
  FeedAndPass(early);
  ASSERT_EQ(mode->ActorMessages(7).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(7)[0].text, std::string(early.begin() + 8, early.begin() + 12));
}

}  // namespace

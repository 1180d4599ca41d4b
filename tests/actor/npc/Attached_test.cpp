// What an actor carries over itself: the slot sprites, the cart table, emotions, the chat balloon, the
// titles, the cast gauge with the answer to a server-started progress bar, and the tint.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "actor/ActorGlobals.h"
#include "actor/GameActor.h"
#include "net/VelConnection.h"
#include "platform/api/Clock.h"
#include "state/ClientState.h"
#include "support/ScriptedPeer.h"
#include "support/actor/NpcFixture.h"
#include "support/net/DialPeer.h"
#include "ui/UIChatRoomTitle.h"
#include "ui/UIRechargeGage.h"
#include "ui/UITransBalloonText.h"
#include "ui/UiState.h"

namespace {

class AttachedTest : public NpcFixture {
 protected:
  std::int64_t Send(CGameActor* a, int message, std::int64_t a1 = 0, std::int64_t a2 = 0,
                    std::int64_t a3 = 0) {
    return a->SendMsg(nullptr, message, a1, a2, a3, 0);
  }
};

TEST_F(AttachedTest, SlotSpritesStartOnceAndStopOnce) {
  struct Case {
    int start, stop, kind;
  } cases[] = {{56, 57, 2},  {67, 68, 6},  {71, 72, 8},   {73, 74, 9},
               {75, 76, 10}, {78, 79, 11}, {152, 153, 67}};
  std::uint32_t id = 200000;
  for (const Case& c : cases) {
    CGameActor* a = Actor(1002, ++id);
    const std::size_t before = sprites_.sprites.size();
    Send(a, c.start);
    Send(a, c.start);
    ASSERT_EQ(sprites_.sprites.size(), before + 1) << c.start << " twice makes one sprite";
    NotingSprite* s = sprites_.sprites.back();
    EXPECT_EQ(s->Kind(), c.kind);
    EXPECT_EQ(s->Owner(), a) << "attached";
    EXPECT_EQ(a->m_attached.size(), 1u);
    Send(a, c.stop);
    EXPECT_TRUE(s->ended) << c.stop << " removes it";
    const std::size_t got = s->got.size();
    Send(a, c.stop);
    EXPECT_EQ(s->got.size(), got) << "a second stop does nothing";
    world_.Process();  // the world deletes the ended sprite; the actor forgets it
    EXPECT_TRUE(a->m_attached.empty());
  }
}

TEST_F(AttachedTest, TheFalconAndTheMountByDisplayJob) {
  struct Case {
    int job, message, kind;  // kind -1: none
  } cases[] = {{11, 101, 14},   {4012, 101, 23}, {4052, 101, 34},
               {4056, 137, 35}, {4111, 137, 42}, {11, 137, -1}};
  std::uint32_t id = 210000;
  for (const Case& c : cases) {
    CGameActor* a = Actor(c.job, ++id);
    const std::size_t before = sprites_.made.size();
    Send(a, c.message);
    if (c.kind < 0) {
      EXPECT_EQ(sprites_.made.size(), before) << c.job;
      continue;
    }
    ASSERT_EQ(sprites_.made.size(), before + 1) << c.job;
    EXPECT_EQ(sprites_.made.back().kind, c.kind) << c.job;
    if (c.message == 101) {
      EXPECT_FLOAT_EQ(sprites_.sprites.back()->m_frameDelay, 6.0f);
    }
  }
}

TEST_F(AttachedTest, CartKindsByJobAndCartValue) {
  struct Case {
    const char* what;
    int job, cart;
    int kind;  // -1: none
  } cases[] = {
      {"a merchant's first cart", 5, 0, 21},
      {"a baby merchant's first cart", 4028, 0, 30},
      {"a baby super novice whatever the value", 4045, 9, 30},
      {"cart value 5", 5, 5, 19},
      {"cart value 13, the last", 5, 13, 65},
      {"a cart value beyond the table", 5, 14, -1},
      {"a negative cart value", 5, -1, -1},
  };
  std::uint32_t id = 220000;
  for (const Case& c : cases) {
    CGameActor* a = Actor(c.job, ++id);
    a->m_countedStatus = c.cart;
    const std::size_t before = sprites_.made.size();
    Send(a, 51);
    if (c.kind < 0) {
      EXPECT_EQ(sprites_.made.size(), before) << c.what;
      continue;
    }
    ASSERT_EQ(sprites_.made.size(), before + 1) << c.what;
    EXPECT_EQ(sprites_.made.back().kind, c.kind) << c.what;
  }
  // Hidden actors and a full slot show no cart.
  CGameActor* hidden = Actor(5, ++id);
  hidden->m_option = 0x02;
  const std::size_t before = sprites_.made.size();
  Send(hidden, 51);
  EXPECT_EQ(sprites_.made.size(), before);
}

TEST_F(AttachedTest, Emotions) {
  CGameActor* a = Actor(1002, 230001);
  Send(a, 21, 93);
  EXPECT_TRUE(sprites_.made.empty()) << "nothing over the actor";
  EXPECT_EQ(sprites_.Of(IGameModeLink::kMsgBannerEnded).size(), 1u);
  EXPECT_EQ(sprites_.messages.size(), 1u) << "and only that message";
  Send(a, 21, -4);
  EXPECT_TRUE(sprites_.made.empty()) << "a negative emotion shows nothing";

  Send(a, 21, 5);
  Send(a, 21, 5);
  EXPECT_EQ(sprites_.CountOf(1005), 2u) << "ordinary emotions are not kept in a slot";
  Send(a, 21, 34);
  Send(a, 21, 34);
  EXPECT_EQ(sprites_.CountOf(1034), 1u) << "emotion 34 is kept once";
  EXPECT_EQ(a->m_attached.size(), 3u);
  Send(a, 118);
  EXPECT_EQ(a->m_attached.size(), 2u) << "118 deletes it from the world";
  Send(a, 21, 34);
  EXPECT_EQ(sprites_.CountOf(1034), 2u) << "and the slot is free again";
}

TEST_F(AttachedTest, SleepStopsAndRestoresTheState) {
  CGameActor* a = Actor(1002, 240001);
  a->m_prevState = kActorIdle;
  Send(a, 69);
  EXPECT_EQ(a->m_state, 10);
  EXPECT_EQ(sprites_.CountOf(7), 1u);
  Send(a, 70);
  EXPECT_EQ(a->m_state, kActorIdle);
}

TEST_F(AttachedTest, ChatBalloon) {
  SetUiScreenSize(640, 480);
  CGameActor* a = Actor(1002, 250001);
  a->m_screenX = 300;
  a->m_screenY = 400;
  const std::uint32_t time = a->m_balloonTime;
  Send(a, 7, Ptr(""), 0x00FF00);
  EXPECT_EQ(a->m_balloonWnd, nullptr) << "an empty text changes nothing";
  EXPECT_EQ(a->m_balloonTime, time);
  Send(a, 7, 0, 0x00FF00);
  EXPECT_EQ(a->m_balloonWnd, nullptr) << "nor does no text";

  clock_.Advance(10);
  Send(a, 7, Ptr("hello there"), 0x00FF00);
  auto* balloon = dynamic_cast<UITransBalloonText*>(a->m_balloonWnd);
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(a->m_balloonTime, plat::TimeGetTime());
  EXPECT_EQ(balloon->GetLine(0), "hello there");
  EXPECT_EQ(balloon->TextColor(), 0x00FF00u);
  EXPECT_EQ(a->m_balloonWidth, balloon->Width());
  EXPECT_EQ(balloon->X(), 300 - balloon->Width() / 2);
  EXPECT_EQ(balloon->Y(), 400 - 110);
  Send(a, 7, Ptr("again"), 0);
  EXPECT_EQ(a->m_balloonWnd, balloon) << "the same balloon";
  EXPECT_EQ(balloon->TextColor(), 0x00FF00u) << "colour 0 keeps the colour";
}

TEST_F(AttachedTest, TitlesAreMadeOnceAndRemoved) {
  CGameActor* a = Actor(1002, 260001);
  a->m_balloonStyle = 1;
  struct Case {
    int show, hide;
    UIWindow* CGameActor::*field;
    int kind;  // -1 the chat room's
  } cases[] = {{32, 33, &CGameActor::m_chatRoomTitleWnd, -1},
               {55, 54, &CGameActor::m_shopTitleWnd, UIMerchantShopTitle::kShop},
               {141, 142, &CGameActor::m_buyShopTitleWnd, UIMerchantShopTitle::kBuyingStore}};
  for (const Case& c : cases) {
    Send(a, c.show, Ptr("Come in"));
    UIWindow* w = a->*c.field;
    auto* title = dynamic_cast<UIChatRoomTitle*>(w);
    ASSERT_NE(title, nullptr) << c.show;
    EXPECT_EQ(title->Title(), "Come in");
    EXPECT_EQ(title->Style(), 1);
    EXPECT_EQ(w->Width(), 140);
    if (c.kind >= 0) {
      auto* shop = dynamic_cast<UIMerchantShopTitle*>(w);
      ASSERT_NE(shop, nullptr);
      EXPECT_EQ(shop->Kind(), c.kind);
      EXPECT_EQ(shop->ActorId(), 260001u);
    }
    Send(a, c.show, Ptr("Renamed"));
    EXPECT_EQ(a->*c.field, w) << "made once";
    EXPECT_EQ(title->Title(), "Renamed");
    Send(a, c.hide);
    EXPECT_EQ(a->*c.field, nullptr);
    EXPECT_TRUE(mgr_->IsQueued(w));
  }
}

TEST_F(AttachedTest, CastGaugeHeightScalesWithTheScreen) {
  struct Case {
    int lines, scale;
  } cases[] = {{480, 81}, {600, 101}, {768, 129}};
  std::uint32_t id = 270000;
  for (const Case& c : cases) {
    SetUiScreenSize(1024, c.lines);
    EXPECT_EQ(CGameActor::CastGaugeScale(), c.scale) << c.lines;
    CGameActor* a = Actor(1002, ++id);
    a->m_screenX = 500;
    a->m_screenY = 400;
    a->m_screenScale = 0.5f;
    Send(a, 82, 1500);
    auto* gauge = dynamic_cast<UIRechargeGage*>(a->m_castGaugeWnd);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->X(), 470);
    EXPECT_EQ(gauge->Y(), static_cast<int>(400.0f - 0.5f * static_cast<float>(c.scale))) << c.lines;
    EXPECT_EQ(a->m_castEndTime - a->m_castStartTime, 1500u);
  }
}

TEST_F(AttachedTest, WindowsTheManagerDestroyedAreNotTouchedAgain) {
  SetUiScreenSize(640, 480);
  struct Case {
    int show;
    UIWindow* CGameActor::*field;
  } cases[] = {{7, &CGameActor::m_balloonWnd},
               {32, &CGameActor::m_chatRoomTitleWnd},
               {55, &CGameActor::m_shopTitleWnd},
               {141, &CGameActor::m_buyShopTitleWnd},
               {82, &CGameActor::m_castGaugeWnd}};
  std::uint32_t id = 275000;
  for (const Case& c : cases) {
    CGameActor* a = Actor(1002, ++id);
    Send(a, c.show, c.show == 82 ? 1500 : Ptr("Come in"));
    ASSERT_NE(a->*c.field, nullptr) << c.show;
    mgr_->DestroyAllWindows();  // as at a mode change
    a->PlaceOverheadWindows();
    EXPECT_EQ(a->*c.field, nullptr) << c.show << ": forgotten, not moved";
    Send(a, c.show, c.show == 82 ? 1500 : Ptr("Again"));
    ASSERT_NE(a->*c.field, nullptr) << c.show << ": a new window";
    EXPECT_TRUE(CGameActor::IsWindowListed(a->*c.field));
    mgr_->DestroyAllWindows();
    EXPECT_TRUE(world_.RemoveActor(id)) << c.show << ": the actor goes without touching the window";
  }
}

TEST_F(AttachedTest, TintAndItsRelease) {
  CGameActor* a = Actor(1002, 280001);
  a->m_color = 0xFF808080u;
  Send(a, 127, 0x1FF, 0x20, 0x30);
  EXPECT_EQ(a->m_color, 0xFFFF2030u) << "low bytes of the arguments";
  EXPECT_EQ(a->m_colorLocked, 1);
  EXPECT_EQ(a->m_savedColour, 0xFF808080u);
  Send(a, 127, 1, 2, 3);
  EXPECT_EQ(a->m_savedColour, 0xFF808080u) << "kept once";
  Send(a, 128);
  EXPECT_EQ(a->m_savedColour, 0u);
  EXPECT_EQ(a->m_colorLocked, 0);
}

class ProgressBarTest : public AttachedTest {
 protected:
  void SetUp() override { ASSERT_TRUE(support::DialVelConnection(peer_)); }
  void TearDown() override { CVelConnection::GetInstance()->Disconnect(); }
  support::Bytes Sent() {
    CVelConnection::GetInstance()->Poll();
    return peer_.ReadAvailable(30);
  }
  support::ScriptedPeer peer_;
};

TEST_F(ProgressBarTest, TheCastGaugeEndAnswersTheServersProgressBarOnce) {
  g_clientState.m_accountId = 290001;
  CGameActor* player = Actor(1, 290001);
  CGameActor* other = Actor(1, 290002);
  g_actorGlobals.ProgressBarFlag = 1;
  Send(other, 82, 1000);
  Send(other, 83);
  EXPECT_TRUE(Sent().empty()) << "another actor's gauge answers nothing";
  EXPECT_EQ(other->m_castGaugeWnd, nullptr);

  Send(player, 82, 1000);
  Send(player, 83);
  EXPECT_EQ(Sent(), (support::Bytes{0xF1, 0x02}));
  Send(player, 82, 1000);
  Send(player, 83);
  EXPECT_TRUE(Sent().empty()) << "a second end sends nothing";
  ResetActorGlobals();
}

}  // namespace

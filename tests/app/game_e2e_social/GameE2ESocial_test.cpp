// The whole program end to end against the in-process test server, as a player meets the small world's
// people: the minimap in the top-right corner with the player's arrow following the walk and the turn;
// the camera turned by a drag of the right button, tilted by Shift and the wheel and zoomed by the
// wheel, within its bounds; a party made with the chat command, Maren invited from the popup menu of a
// right click on her, the party's lines in the chat and her square on the minimap following her stroll.
// Mouse, wheel and keys go to the headless window as messages and key states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actor/RenderObject.h"
#include "core/FormatMessageText.h"
#include "core/MsgStringTable.h"
#include "platform/api/Clock.h"
#include "platform/api/Device3D.h"
#include "state/PartyMemberInfo.h"
#include "support/app/GameE2E.h"
#include "wnd/UIMenuWnd.h"

namespace e2e {
namespace {

using testserver::kMaren;

// The minimap's square (128 pixels, 16 from the right and the top edges) and the sample map's size in
// cells, which the square shows whole at the default zoom.
constexpr int kSocialMinimapSide = 128, kSocialMinimapMargin = 16;
constexpr float kSocialMapCells = 80.0f;
// The party's options the server sets: even shares of experience.
constexpr int kSocialEvenShare = 1;
// The popup menu stand-in's rows: 14 pixels from 2 under its top.
// The sample map's camera: its first tilt and distance and its limits; a wheel turn's steps.
constexpr float kSocialFirstTilt = -45.0f, kSocialLowestTilt = -65.0f, kSocialHighestTilt = -25.0f;
constexpr float kSocialFirstDistance = 300.0f, kSocialNearest = 230.0f, kSocialFarthest = 400.0f;
constexpr float kSocialTiltStep = 5.0f, kSocialZoomStep = 24.3f;
constexpr int kSocialWheelTurn = 120;

// A quad's centre and its turn in whole degrees (0 to 359), from its top edge.
struct SocialQuadPlace {
  float x, y;
  int degrees;
};
SocialQuadPlace SocialPlaceOf(const CGameMode::OverlayQuad& q) {
  const double radians = std::atan2(q.ys[1] - q.ys[0], q.xs[1] - q.xs[0]);
  int degrees = static_cast<int>(std::lround(radians * 180.0 / 3.14159265358979323846));
  degrees = ((degrees % 360) + 360) % 360;
  return {(q.xs[0] + q.xs[1] + q.xs[2] + q.xs[3]) / 4.0f, (q.ys[0] + q.ys[1] + q.ys[2] + q.ys[3]) / 4.0f,
          degrees};
}
// The values a camera value takes turn after turn, each step held within its bounds.
std::vector<float> SocialSteps(float value, float step, const std::vector<int>& turns, float low,
                               float high) {
  std::vector<float> values;
  for (int turn : turns)
    values.push_back(value = std::clamp(value + static_cast<float>(turn) * step, low, high));
  return values;
}
// Two colours alike within what the back buffer's format keeps of a channel.
bool SocialNearColour(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    const int ca = static_cast<int>(a >> shift & 0xFF), cb = static_cast<int>(b >> shift & 0xFF);
    if (std::abs(ca - cb) > 8) return false;
  }
  return true;
}
bool SocialEndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class GameE2ESocial : public GameE2E {
 protected:
  // What the minimap queues for the frame: the game mode's own drawing, read back from its queue.
  static std::vector<CGameMode::OverlayQuad> MinimapQuads() {
    CGameMode* m = Game();
    m->m_overlayQuads.clear();
    m->DrawMinimap();
    std::vector<CGameMode::OverlayQuad> quads = m->m_overlayQuads;
    m->m_overlayQuads.clear();
    return quads;
  }
  // The player's arrow: the last quad with the arrow's bitmap (its shadow comes first).
  static bool Arrow(SocialQuadPlace& place) {
    bool found = false;
    for (const CGameMode::OverlayQuad& q : MinimapQuads())
      if (SocialEndsWith(q.texture, "map\\map_arrow.bmp") && q.colour == 0xFFFFFFFFu) {
        place = SocialPlaceOf(q);
        found = true;
      }
    return found;
  }
  // A member's square: the untextured 4 x 4 quad in the member's colour.
  static bool MemberSquare(std::uint32_t colour, SocialQuadPlace& place) {
    for (const CGameMode::OverlayQuad& q : MinimapQuads())
      if (q.texture.empty() && q.colour == colour && std::fabs(q.xs[1] - q.xs[0] - 4.0f) < 0.01f) {
        place = SocialPlaceOf(q);
        return true;
      }
    return false;
  }
  // Where the square shows a cell of the sample map, whole at the default zoom.
  static float MinimapX(float cellX) {
    return static_cast<float>(g_renderer ? ScreenWidth() : 0) - kSocialMinimapSide - kSocialMinimapMargin +
           cellX * kSocialMinimapSide / kSocialMapCells;
  }
  static float MinimapY(float cellY) {
    return kSocialMinimapMargin + (kSocialMapCells - cellY) * kSocialMinimapSide / kSocialMapCells;
  }
  static int ScreenWidth() { return plat::Device3DPort().Mode().width; }
  // A pixel of the frame last drawn, as 0xAARRGGBB.
  static std::uint32_t Pixel(int x, int y) {
    plat::IDevice3DPort& device = plat::Device3DPort();
    std::vector<std::uint8_t> pixels;
    int pitch = 0;
    if (!device.ReadBackBuffer(pixels, pitch)) return 0;
    const plat::PixelFormat format = device.PrimaryFormat();
    const int bytes = plat::BytesPerPixel(format);
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) +
                           static_cast<std::size_t>(x) * static_cast<std::size_t>(bytes);
    if (bytes <= 0 || bytes > 4 || at + static_cast<std::size_t>(bytes) > pixels.size()) return 0;
    std::uint32_t value = 0;
    std::memcpy(&value, pixels.data() + at, static_cast<std::size_t>(bytes));
    return plat::PixelToArgb(format, value);
  }

  // ---- The player's hands ----
  void RightDown() {
    window.Push(plat::kWmRButtonDown, plat::kMkRButton, At(window.cursorX, window.cursorY));
  }
  void RightUp() { window.Push(plat::kWmRButtonUp, 0, At(window.cursorX, window.cursorY)); }
  void WheelTurn(int turns) {
    window.Push(plat::kWmMouseWheel,
                static_cast<std::uintptr_t>(static_cast<std::uint16_t>(turns * kSocialWheelTurn)) << 16,
                At(window.cursorX, window.cursorY));
  }
  void HoldKey(unsigned vk, bool held) {
    std::vector<unsigned>& keys = window.keysDown;
    std::erase(keys, vk);
    if (held) keys.push_back(vk);
    window.Push(held ? plat::kWmKeyDown : plat::kWmKeyUp, vk,
                plat::MakeKeyLparam(0, false, false, !held, !held));
  }
  // Wheel turns one a frame with the camera value after each: `value` reads it, `expected` its values.
  void WheelTurns(const std::string& name, const std::vector<int>& turns, std::function<float()> value,
                  const std::vector<float>& expected) {
    for (std::size_t i = 0; i < turns.size(); ++i) {
      const int turn = turns[i];
      Then(
          name + " turn " + std::to_string(i), [] { return true; }, [this, turn] { WheelTurn(turn); });
      const float want = expected[i];
      Then(
          name + " after turn " + std::to_string(i), [] { return true; },
          [value, want] { EXPECT_NEAR(value(), want, 0.01f); });
    }
  }
  // The pointer follows an actor (a little above its feet) until it stays on it; then a right click there.
  void RightClickOn(const std::string& name, std::uint32_t id) {
    Then(
        "pointing at " + name,
        [this, id] {
          CGameActor* actor = Actor(id);
          if (!actor) return false;
          if (window.cursorX == actor->m_screenX && window.cursorY == actor->m_screenY - 12) return true;
          MoveTo(actor->m_screenX, actor->m_screenY - 12);
          return false;
        },
        [this] { RightDown(); });
    Then(
        "a right click on " + name, [] { return true; }, [this] { RightUp(); });
  }
  // The items the popup menu showed in the last frame.
  static std::vector<std::string> MenuRows() {
    UIWindow* menu = Mgr()->GetWindow(kMenuWnd);
    return menu ? menu->DrawnTexts() : std::vector<std::string>{};
  }
  // A point of the popup menu on the item of a text, from the menu's top (-1 without one).
  static int MenuItemY(const std::string& text) {
    auto* menu = dynamic_cast<UIMenuWnd*>(Mgr()->GetWindow(kMenuWnd));
    if (!menu) return -1;
    const std::vector<std::string>& entries = menu->Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i] == text && menu->ItemOfEntry(static_cast<int>(i)) >= 0)
        return static_cast<int>(i) * UIMenuWnd::kItemHeight / 2 + 3;
    return -1;
  }
  static bool Holds(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  }
  // The player's chat line typed into the chat window's input line.
  void Say(const std::string& line) {
    Key(plat::kVkReturn);
    Type(line);
    Key(plat::kVkReturn);
  }
  bool ChatHas(const std::string& text) const {
    return std::any_of(chat.lines.begin(), chat.lines.end(),
                       [&](const E2EChatLine& l) { return l.text == text; });
  }
};

TEST_F(GameE2ESocial, MinimapCameraAndAPartyWithMaren) {
  LoginRoad(true);
  Then(
      "the map entered", [this] { return Game() && Traced("game init 22: done") && Count(0x0360) >= 1; },
      [this] {
        SetWindowMgrLink(&chat);
        SetEffectMgrLink(&effects);
      });
  Then(
      "the small world", [] { return Player() && Actor(kMaren.id) && StandsOn(Player(), 40, 40); }, [] {});
  CloseTipOfTheDay();

  // 1. The minimap in the top-right corner, the whole sample map in it, the arrow on the player's cell
  //    turned as the player faces; then the walk east moves it and turns it.
  auto arrowBefore = std::make_shared<SocialQuadPlace>();
  // Read once the map's fade-in from black (255 ms) is over: its shade lies over the whole picture.
  // The pixel is the frame drawn before this pump, at an earlier clock (a frame's time, and whatever the
  // other threads' reads of the run's clock added): the step waits for the frame drawn after the pump
  // that first saw the fade over.
  auto fadeOverFrame = std::make_shared<int>(0);
  Then(
      "the minimap",
      [fadeOverFrame] {
        if (*fadeOverFrame == 0 && !Game()->fadeInPending &&
            static_cast<std::int32_t>(plat::TimeGetTime() - CMode::fadeStartTime) >= 255)
          *fadeOverFrame = FramesPumped();
        return *fadeOverFrame != 0 && FramesPumped() > *fadeOverFrame;
      },
      [arrowBefore] {
        const std::vector<CGameMode::OverlayQuad> quads = MinimapQuads();
        ASSERT_FALSE(quads.empty());
        const CGameMode::OverlayQuad& square = quads.front();
        EXPECT_EQ(square.texture, std::string(Game()->m_minimapBitmapName));
        EXPECT_TRUE(SocialEndsWith(square.texture, "map\\sample.bmp")) << square.texture;
        const float right = static_cast<float>(ScreenWidth() - kSocialMinimapMargin);
        EXPECT_FLOAT_EQ(square.xs[0], right - kSocialMinimapSide);
        EXPECT_FLOAT_EQ(square.xs[3], right);
        EXPECT_FLOAT_EQ(square.ys[0], kSocialMinimapMargin);
        EXPECT_FLOAT_EQ(square.ys[3], kSocialMinimapMargin + kSocialMinimapSide);
        EXPECT_FLOAT_EQ(square.u0, 0.0f);
        EXPECT_FLOAT_EQ(square.u1, 1.0f);
        ASSERT_TRUE(Arrow(*arrowBefore));
        EXPECT_NEAR(arrowBefore->x, MinimapX(40), 0.01f);
        EXPECT_NEAR(arrowBefore->y, MinimapY(40), 0.01f);
        const auto* player = dynamic_cast<const CRenderObject*>(Player());
        EXPECT_EQ(arrowBefore->degrees, ((180 - static_cast<int>(player->m_angle)) % 360 + 360) % 360);
        // As drawn: the arrow's white in the middle of its bitmap, the map's grass beside it.
        const std::uint32_t middle =
            Pixel(static_cast<int>(arrowBefore->x), static_cast<int>(arrowBefore->y));
        EXPECT_TRUE(SocialNearColour(middle, 0xFFFFFFu)) << std::hex << middle;
      });
  Then(
      "a walk east", [] { return Player()->m_state == kActorIdle; },
      [this] {
        int sx = 0, sy = 0;
        ASSERT_TRUE(ScreenOfCell(44, 40, sx, sy));
        Click(sx, sy);
      });
  Then(
      "the arrow followed", [] { return StandsOn(Player(), 44, 40); },
      [arrowBefore] {
        SocialQuadPlace arrow{};
        ASSERT_TRUE(Arrow(arrow));
        EXPECT_NEAR(arrow.x, MinimapX(44), 0.01f);
        EXPECT_NEAR(arrow.y, arrowBefore->y, 0.01f);
        const auto* player = dynamic_cast<const CRenderObject*>(Player());
        EXPECT_EQ(arrow.degrees, ((180 - static_cast<int>(player->m_angle)) % 360 + 360) % 360);
        EXPECT_NE(arrow.degrees, arrowBefore->degrees) << "the player turned east";
      });

  // 2. The camera: a drag of the right button over the ground turns it by the drag; no menu opens.
  auto before = std::make_shared<float>(0.0f);
  auto ground = std::make_shared<std::pair<int, int>>();
  Then(
      "the right button down", [] { return true; },
      [this, before, ground] {
        ASSERT_TRUE(ScreenOfCell(44, 34, ground->first, ground->second));
        EXPECT_TRUE(Game()->m_isOutdoorMap);
        EXPECT_TRUE(Game()->m_hasViewPoint) << "the sample map has its camera's limits";
        *before = Game()->m_view->requestedLongitude;
        MoveTo(ground->first, ground->second);
        RightDown();
      });
  for (int step = 1; step <= 6; ++step)
    Then(
        "dragged " + std::to_string(10 * step), [] { return true; },
        [this, ground, step] { MoveTo(ground->first + 10 * step, ground->second); });
  Then(
      "the right button up", [] { return true; }, [this] { RightUp(); });
  Then(
      "the camera turned", [] { return true; },
      [before] {
        EXPECT_FLOAT_EQ(Game()->m_view->requestedLongitude, *before + 60.0f);
        EXPECT_EQ(Mgr()->GetWindow(kMenuWnd), nullptr) << "a drag opens no menu";
      });
  Wait("the view turning", 2000);
  Then(
      "the view turned", [] { return true; },
      [before] { EXPECT_NEAR(Game()->m_view->longitude, *before + 60.0f, 1.0f); });

  // Shift and the wheel tilt it, the wheel alone zooms it, each within the sample map's limits.
  const std::vector<int> tilts = {1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  const std::vector<int> zooms = {1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1};
  Then(
      "Shift held", [] { return true; },
      [this] {
        EXPECT_FLOAT_EQ(Game()->m_view->requestedLatitude, kSocialFirstTilt);
        EXPECT_FLOAT_EQ(Game()->m_view->requestedDistance, kSocialFirstDistance);
        HoldKey(plat::kVkShift, true);
      });
  WheelTurns(
      "tilt", tilts, [] { return Game()->m_view->requestedLatitude; },
      SocialSteps(kSocialFirstTilt, kSocialTiltStep, tilts, kSocialLowestTilt, kSocialHighestTilt));
  Then(
      "Shift let go", [] { return true; },
      [this] {
        HoldKey(plat::kVkShift, false);
        EXPECT_FLOAT_EQ(Game()->m_view->requestedDistance, kSocialFirstDistance)
            << "the tilt keeps the distance";
      });
  WheelTurns(
      "zoom", zooms, [] { return Game()->m_view->requestedDistance; },
      SocialSteps(kSocialFirstDistance, kSocialZoomStep, zooms, kSocialNearest, kSocialFarthest));
  Then(
      "the zoom keeps the tilt", [] { return true; },
      [] { EXPECT_FLOAT_EQ(Game()->m_view->requestedLatitude, kSocialLowestTilt); });
  Wait("the view gliding", 2000);
  Then(
      "the view tilted and zoomed", [] { return true; },
      [] {
        EXPECT_NEAR(Game()->m_view->latitude, kSocialLowestTilt, 0.5f);
        EXPECT_NEAR(Game()->m_view->distance, kSocialNearest, 0.5f);
      });

  // 3. Beside Maren, a right click on her opens her menu: no invitation while the player has no party.
  Then(
      "a walk to Maren", [] { return Player()->m_state == kActorIdle; },
      [this] {
        int sx = 0, sy = 0;
        ASSERT_TRUE(ScreenOfCell(kMaren.x + 2, kMaren.y, sx, sy));
        Click(sx, sy);
      });
  Then(
      "beside Maren", [] { return StandsOn(Player(), kMaren.x + 2, kMaren.y); }, [] {});
  RightClickOn("Maren", kMaren.id);
  Then(
      "Maren's menu without a party", [] { return !MenuRows().empty(); },
      [this] {
        const std::vector<std::string> rows = MenuRows();
        EXPECT_TRUE(Holds(rows, FormatMessageText(391, {kMaren.name}))) << "trading";
        EXPECT_FALSE(Holds(rows, FormatMessageText(392, {kMaren.name}))) << "no party to invite her into";
        Key(plat::kVkEscape);
      });
  Then(
      "the menu closed", [] { return Mgr()->GetWindow(kMenuWnd) == nullptr; }, [] {});

  // 4. A party made with the chat command: the settings window's OK, the server's answers and the
  //    party's lines.
  Then(
      "/organize", [] { return true; }, [this] { Say("/organize Ripples"); });
  Then(
      "the party settings", [] { return Mgr()->GetWindow(kPartySettingWnd) != nullptr; },
      [this] {
        UIWindow* settings = Mgr()->GetWindow(kPartySettingWnd);
        ClickIn(kPartySettingWnd, settings->Width() - 92 + 10, settings->Height() - 24 + 5);  // OK
      });
  Then(
      "the party made",
      [this] { return ChatHas(GetMessageText(77)) && g_clientState.m_partyFlags[0] == kSocialEvenShare; },
      [this] {
        ASSERT_EQ(Count(0x01E8), 1u);
        const Bytes make = server.Of(0x01E8).front();
        ASSERT_EQ(make.size(), 28u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(make.data() + 2)), "Ripples");
        EXPECT_EQ(g_clientState.m_partyName, "Ripples");
        EXPECT_EQ(g_clientState.m_isPartyLeader, 1);
        EXPECT_EQ(g_clientState.GetPartyMemberIdByName("Aria"), testserver::Settings().accountId);
        // The options' lines: kind 11 in yellow.
        EXPECT_TRUE(chat.Has("Party Setup - Experience : Even Share", 0xFFFF, 11));
        EXPECT_TRUE(chat.Has("Party Setup - Item Pickup : Each Take", 0xFFFF, 11));
        EXPECT_EQ(Mgr()->GetWindow(kPartySettingWnd), nullptr);
        UIWindow* messenger = Mgr()->GetWindow(kMessengerGroupWnd);
        ASSERT_NE(messenger, nullptr) << "the party's window";
      });

  // The party's window opened with it, over Maren; Escape closes it.
  Then(
      "Escape", [] { return true; }, [this] { Key(plat::kVkEscape); });
  Then(
      "the party's window closed", [] { return Mgr()->GetWindow(kMessengerGroupWnd) == nullptr; }, [] {});

  // 5. Her menu again: its invitation line invites her.
  RightClickOn("Maren again", kMaren.id);
  Then(
      "Maren's menu", [] { return !MenuRows().empty(); },
      [this] {
        const std::string invite = FormatMessageText(392, {kMaren.name});
        const std::vector<std::string> rows = MenuRows();
        EXPECT_EQ(Game()->m_popupTargetId, kMaren.id);
        ASSERT_NE(std::find(rows.begin(), rows.end(), invite), rows.end())
            << "the invitation while the player leads a party";
        ClickIn(kMenuWnd, 10, MenuItemY(invite));
      });
  Then(
      "Maren joined",
      [this] { return ChatHas(GetMessageText(82)) && Game()->m_partyMemberMap.count(kMaren.id) != 0; },
      [this] {
        ASSERT_EQ(Count(0x02C4), 1u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(server.Of(0x02C4).front().data() + 2)), "Maren");
        EXPECT_EQ(Mgr()->GetWindow(kMenuWnd), nullptr);
        EXPECT_EQ(g_clientState.GetPartyMemberIdByName("Maren"), static_cast<std::int32_t>(kMaren.id));
        EXPECT_EQ(g_clientState.m_partyName, "Ripples");
      });

  // 6. Her square on the minimap at her cell, in her colour; it follows her stroll west.
  Then(
      "her square", [] { return true; },
      [] {
        const PartyMemberInfo maren = g_clientState.FindPartyMemberById(static_cast<std::int32_t>(kMaren.id));
        SocialQuadPlace square{};
        ASSERT_TRUE(MemberSquare(maren.color, square));
        EXPECT_NEAR(square.x, MinimapX(static_cast<float>(kMaren.x)), 0.01f);
        EXPECT_NEAR(square.y, MinimapY(static_cast<float>(kMaren.y)), 0.01f);
        const std::uint32_t drawn = Pixel(static_cast<int>(square.x), static_cast<int>(square.y));
        EXPECT_TRUE(SocialNearColour(drawn, maren.color)) << std::hex << drawn << " " << maren.color;
      });
  Then(
      "her stroll west",
      [] {
        const auto mark = Game()->m_partyMemberMap.find(kMaren.id);
        return mark != Game()->m_partyMemberMap.end() && mark->second.x == testserver::kMarenStrollX &&
               StandsOn(Actor(kMaren.id), testserver::kMarenStrollX, kMaren.y);
      },
      [this] {
        EXPECT_TRUE(Traced("game packet 0x0107")) << "her place as the server reports it";
        const PartyMemberInfo maren = g_clientState.FindPartyMemberById(static_cast<std::int32_t>(kMaren.id));
        SocialQuadPlace square{};
        ASSERT_TRUE(MemberSquare(maren.color, square));
        EXPECT_NEAR(square.x, MinimapX(static_cast<float>(testserver::kMarenStrollX)), 0.01f);
        EXPECT_NEAR(square.y, MinimapY(static_cast<float>(kMaren.y)), 0.01f);
      });

  RunAllSteps();
}

}  // namespace
}  // namespace e2e

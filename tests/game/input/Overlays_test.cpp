// The minimap and the screen overlays the game mode queues each frame: the texture window in the map's
// corners, markers inside, outside and at the edges, blinking marks running out, the two member
// tables, the ranking digits.
#include <cmath>
#include <string>
#include <vector>

#include "core/Mouse.h"
#include "game/input/HoverTest.h"
#include "render/RenderGlobals.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/FileStore.h"
#include "res/ResourceCache.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "writers/ImageWriters.h"

namespace {

class OverlaysTest : public HoverTest {
 protected:
  // No store-search cell is set (the packet writes -1 for none).
  OverlaysTest() {
    g_clientState.m_storeSearchValues[0] = -1;
    g_clientState.m_storeSearchValues[1] = -1;
  }
  // The player on a 40 x 40 grid at a cell, the minimap at a zoom, one frame's minimap queued.
  void Frame(float zoom = 1.0f) {
    Windows().minimapZoom = zoom;
    mode->m_overlayQuads.clear();
    mode->m_overlaySprites.clear();
    mode->DrawMinimap();
  }
  void PlayerAt(int x, int y) { mode->CellToWorld(x, y, factory.player->m_pos.x, factory.player->m_pos.z); }
  static bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }
  // The untextured quads of a colour (the markers' own shapes).
  std::vector<CGameMode::OverlayQuad> WithColour(std::uint32_t colour) const {
    std::vector<CGameMode::OverlayQuad> found;
    for (const auto& q : mode->m_overlayQuads)
      if (q.colour == colour && q.texture.empty()) found.push_back(q);
    return found;
  }
  std::vector<CGameMode::OverlayQuad> WithTexture(const std::string& end) const {
    std::vector<CGameMode::OverlayQuad> found;
    for (const auto& q : mode->m_overlayQuads)
      if (EndsWith(q.texture, end)) found.push_back(q);
    return found;
  }
};

TEST_F(OverlaysTest, TextureWindowStaysInsideTheBitmap) {
  struct Case {
    int x, y, w, h;
    float zoom;
    float uL, vT, uR, vB;
  } cases[] = {
      {50, 50, 100, 100, 2.0f, 0.25f, 0.25f, 0.75f, 0.75f},
      {0, 0, 100, 100, 2.0f, 0.0f, 0.5f, 0.5f, 1.0f},  // the map's lower left corner: [0, 2f] and [1 - 2f, 1]
      {100, 100, 100, 100, 2.0f, 0.5f, 0.0f, 1.0f, 0.5f},  // the upper right
      {5, 50, 100, 100, 0.25f, 0.0f, 0.0f, 1.0f, 1.0f},    // wider than the bitmap: cut to it
  };
  for (const Case& c : cases) {
    const CGameMode::MinimapWindow w = CGameMode::MinimapTextureWindow(c.x, c.y, c.w, c.h, c.zoom);
    EXPECT_FLOAT_EQ(w.uL, c.uL) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(w.vT, c.vT) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(w.uR, c.uR) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(w.vB, c.vB) << c.x << " " << c.y;
  }
}

TEST_F(OverlaysTest, SquareAndArrowInTheCorner) {
  StartOnGrid();
  PlayerAt(1, 1);
  Frame(2.0f);
  ASSERT_FALSE(mode->m_overlayQuads.empty());
  const CGameMode::OverlayQuad& square = mode->m_overlayQuads.front();
  EXPECT_FLOAT_EQ(square.xs[0], 1024.0f - 144.0f);
  EXPECT_FLOAT_EQ(square.ys[3], 144.0f);
  EXPECT_FLOAT_EQ(square.u0, 0.0f);
  EXPECT_FLOAT_EQ(square.u1, 0.5f);
  EXPECT_FLOAT_EQ(square.v0, 0.5f);
  EXPECT_FLOAT_EQ(square.v1, 1.0f);
  EXPECT_EQ(square.colour, Windows().minimapColour);
  // The arrow and its shadow, at the player's cell.
  EXPECT_EQ(WithTexture("map_arrow.bmp").size(), 2u);
  // On the corner cell itself the arrow would cross the square's edge: it is not drawn.
  PlayerAt(0, 0);
  Frame(2.0f);
  EXPECT_TRUE(WithTexture("map_arrow.bmp").empty());
  EXPECT_FLOAT_EQ(mode->m_overlayQuads.front().u1, 0.5f);
}

TEST_F(OverlaysTest, TheMapBitmapLoadsAtFullSizeWhateverTheTextureDetail) {
  TempWorkFolder folder;
  // Earlier frames of the process may have kept the bitmap's stand-in.
  g_texMgr.ReleaseAll();
  GetResourceCache().UnloadAll();
  GetFileStore().Clear();
  std::vector<std::uint32_t> px(64 * 32, 0xFF336699u);
  // The interface folder, named in UTF-8 on the host.
  folder.Write("data/texture/\uC720\uC800\uC778\uD130\uD398\uC774\uC2A4/map/prontera.bmp",
               fixtures::WriteBmp24(64, 32, px));
  folder.Write("data/texture/other.bmp", fixtures::WriteBmp24(64, 32, px));
  StartOnGrid();
  ScopedValue<int> divisor(TextureQualityDivisor, 4);
  Frame();
  const CTexture* map = g_texMgr.FindTexture(mode->m_minimapBitmapName);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->imageWidth, 64);
  EXPECT_EQ(map->imageHeight, 32);
  EXPECT_EQ(TextureQualityDivisor, 4);
  // Other textures keep the detail.
  EXPECT_EQ(g_texMgr.GetTexture("other.bmp")->imageWidth, 16);
  // A change of detail makes every texture again at its divisor; the map's bitmap is back at full size
  // by the next frame, at any divisor.
  for (int next : {2, 4, 1}) {
    SCOPED_TRACE(next);
    TextureQualityDivisor = next;
    g_texMgr.ReloadAll();
    Frame();
    map = g_texMgr.FindTexture(mode->m_minimapBitmapName);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->imageWidth, 64);
    EXPECT_EQ(map->imageHeight, 32);
    EXPECT_EQ(g_texMgr.GetTexture("other.bmp")->imageWidth, 64 / next);
  }
  g_texMgr.ReleaseAll();
  GetResourceCache().UnloadAll();
  GetFileStore().Clear();
}

TEST_F(OverlaysTest, NothingWithoutAGridOrAZoom) {
  StartOnGrid();
  mode->m_partyMemberMap[7001] = {10, 10, 0xFF00FF00u};
  for (float zoom : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
    Frame(zoom);
    EXPECT_TRUE(mode->m_overlayQuads.empty()) << zoom;
  }
  grid.SetSize(0, 0);
  Frame(1.0f);
  EXPECT_TRUE(mode->m_overlayQuads.empty());
}

TEST_F(OverlaysTest, MarkersInsideOutsideAndAtTheEdge) {
  StartOnGrid();
  PlayerAt(20, 20);
  mode->m_partyMemberMap[7001] = {10, 10, 0xFF00FF00u};  // inside at zoom 1, outside at zoom 4
  mode->m_questMarkers[9001] = {2, 2, 3, 0};             // a quest icon in the lower left
  mode->m_questMarkers[9002] = {20, 20, 0, 0};           // icon 0: not drawn
  Frame(1.0f);
  std::vector<CGameMode::OverlayQuad> party = WithColour(0xFF00FF00u);
  ASSERT_EQ(party.size(), 1u);
  // s = 3.2: px = 32, py = 96.
  EXPECT_FLOAT_EQ(party[0].xs[0], 880.0f + 32.0f - 2.0f);
  EXPECT_FLOAT_EQ(party[0].ys[0], 16.0f + 96.0f - 2.0f);
  EXPECT_EQ(WithColour(0x99FFFFFFu).size(), 1u);  // its outline
  EXPECT_EQ(WithTexture("quest_3.bmp").size(), 1u);
  Frame(4.0f);
  EXPECT_TRUE(WithColour(0xFF00FF00u).empty());  // a party marker outside is not drawn
  EXPECT_TRUE(WithTexture("quest_3.bmp").empty());
  const std::vector<CGameMode::OverlayQuad> edge = WithTexture("quest_arrow1.bmp");
  ASSERT_EQ(edge.size(), 1u);  // the left edge's arrow, kept inside at the bottom
  EXPECT_FLOAT_EQ(edge[0].xs[0], 880.0f);
  EXPECT_FLOAT_EQ(edge[0].ys[3], 144.0f);
  // A negative cell is never drawn.
  mode->m_questMarkers[9001] = {-1, 5, 3, 0};
  Frame(4.0f);
  EXPECT_TRUE(WithTexture("quest_arrow1.bmp").empty());
}

TEST_F(OverlaysTest, AMemberOfBothTablesIsOneSquare) {
  StartOnGrid();
  PlayerAt(20, 20);
  mode->SendMsg(63, 7001, 10, 10);
  mode->SendMsg(171, 7001, 10, 10);
  mode->SendMsg(171, 7002, 30, 30);
  Frame(1.0f);
  EXPECT_EQ(WithColour(0x99FFFFFFu).size(), 1u);  // one square outline
  // One triangle pair (outline and fill) for 7002 alone.
  EXPECT_EQ(WithColour(0xAAFFFFFFu).size(), 1u);
  EXPECT_EQ(WithColour(0xFFFFA6D2u).size(), 1u);
}

TEST_F(OverlaysTest, BlinkingMarks) {
  StartOnGrid();
  PlayerAt(20, 20);
  const std::uint32_t start = plat::TimeGetTime();
  mode->m_blinkMarks[1] = {10, 10, 0, 0xFF0000FFu, start};  // goes after 15 s
  mode->m_blinkMarks[2] = {30, 30, 1, 0xFF00FF00u, start};  // stays
  struct Step {
    std::uint32_t at;
    std::size_t marks, red, green;  // marks kept, bars drawn of each
  } steps[] = {
      {0, 2, 2, 2},     {499, 2, 2, 2},   {500, 2, 0, 0},   {14200, 2, 2, 2}, {15000, 2, 2, 2},
      {15001, 1, 0, 2}, {15600, 1, 0, 0}, {15200, 1, 0, 2}, {90100, 1, 0, 2},
  };
  for (const Step& s : steps) {
    clock.Advance(start + s.at - plat::TimeGetTime());
    Frame(1.0f);
    EXPECT_EQ(mode->m_blinkMarks.size(), s.marks) << s.at;
    EXPECT_EQ(WithColour(0xFF0000FFu).size(), s.red) << s.at;
    EXPECT_EQ(WithColour(0xFF00FF00u).size(), s.green) << s.at;
  }
}

TEST_F(OverlaysTest, RankingDigits) {
  struct Case {
    int rank, count;
    std::vector<int> frames;  // count units first, the separator, rank units first
    int unitsX;               // where the count's units digit stands
  } cases[] = {
      {3, 12345, {9, 9, 9, 9, 10, 3}, 1024 - 80 + 100},
      {12, 40, {0, 4, 10, 2, 1}, 1024 - 80 + 50},
      {0, 40, {}, 0},
      {3, 0, {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<CGameMode::OverlaySprite> sprites;
    CGameMode::AppendRankingDigits(sprites, c.rank, c.count, 1024, 768);
    std::vector<int> frames;
    for (const auto& s : sprites) frames.push_back(s.frame);
    EXPECT_EQ(frames, c.frames) << c.rank << " " << c.count;
    if (!sprites.empty()) {
      EXPECT_EQ(sprites[0].x, c.unitsX);
    }
  }
}

TEST_F(OverlaysTest, AimedSkillLevel) {
  StartOnGrid();
  g_mouse.SetX(100);
  g_mouse.SetY(50);
  mode->m_interactionMode = 1;
  mode->m_interactionSkillLevel = 12;
  mode->m_overlaySprites.clear();
  mode->DrawAimedSkillLevel();
  ASSERT_EQ(mode->m_overlaySprites.size(), 2u);
  EXPECT_EQ(mode->m_overlaySprites[0].frame, 1);
  EXPECT_EQ(mode->m_overlaySprites[0].x, 124);
  EXPECT_EQ(mode->m_overlaySprites[1].frame, 2);
  EXPECT_EQ(mode->m_overlaySprites[1].x, 140);
  EXPECT_FLOAT_EQ(mode->m_overlaySprites[1].scale, 2.0f);
}

TEST_F(OverlaysTest, TimerKinds) {
  StartOnGrid();
  const auto lastGlyph = [this]() {
    return mode->m_overlaySprites.empty() ? -1 : mode->m_overlaySprites.back().frame;
  };
  struct Step {
    int kind;
    std::int64_t valueFromNow;  // the timer's value as an offset from the clock (kinds 1, 2) or as it is
    std::uint32_t advance;      // ms before the drawing
    bool shown;
    int units;  // the seconds' units glyph, -1 when nothing is drawn
  } steps[] = {
      {2, 5000, 0, true, 5},      {2, 5000, 4000, true, 1},
      {2, 5000, 5000, false, -1}, {2, 5000, 7000, false, -1},  // a pass after the end still hides it
      {1, -3000, 0, true, 3},     {0, 42000, 0, true, 2},      // kind 0 holds milliseconds
      {0, 42, 5000, false, -1},   {3, 61, 0, true, 2},
  };
  CClientState& state = g_clientState;
  for (const Step& s : steps) {
    const std::uint32_t now = plat::TimeGetTime();
    state.m_screenTimerMode = s.kind;
    state.m_screenTimerValue = s.kind == 1 || s.kind == 2 ? now + static_cast<std::uint32_t>(s.valueFromNow)
                                                          : static_cast<std::uint32_t>(s.valueFromNow);
    state.m_screenTimerShown = 1;
    mode->m_timerFirstDrawn = 0;
    if (s.kind == 0 && s.advance) {
      mode->m_overlaySprites.clear();
      mode->DrawTimer(state.m_screenTimerValue, s.kind);
    }
    clock.Advance(s.advance);
    mode->m_overlaySprites.clear();
    mode->DrawTimer(state.m_screenTimerValue, s.kind);
    EXPECT_EQ(state.m_screenTimerShown != 0, s.shown) << s.kind << " " << s.advance;
    EXPECT_EQ(lastGlyph(), s.units) << s.kind << " " << s.advance;
  }
}

// The timer the server sets (0x01B1, through the connection) is the one the frame draws over the
// windows: its seconds in TimeFont pairs (days, hours, minutes, seconds) with separators between them.
TEST_F(OverlaysTest, TheTimerPacketsTimeIsDrawn) {
  StartOnGrid();
  constexpr int kSeparator = 10;
  const auto glyphs = [this]() {
    mode->DrawOverlaysOverWindows();
    std::vector<int> frames;
    for (const CGameMode::OverlaySprite& s : mode->m_overlaySprites)
      if (s.name.find("TimeFont") != std::string::npos) frames.push_back(s.frame);
    return frames;
  };
  const auto timer = [this](int kind, std::uint32_t value) {
    Bytes p = Make(0x01B1, 7, false);
    Put(p, 2, 1, kind);
    Put(p, 3, 4, value);
    FeedAndPass(p);
  };
  const auto shown = [](int hours, int minutes, int seconds) {
    return std::vector<int>{0,
                            0,
                            kSeparator,
                            hours / 10,
                            hours % 10,
                            kSeparator,
                            minutes / 10,
                            minutes % 10,
                            kSeparator,
                            seconds / 10,
                            seconds % 10};
  };
  EXPECT_TRUE(glyphs().empty()) << "no timer before the server sets one";
  struct Case {
    const char* what;
    int kind;
    std::uint32_t value;
    std::uint32_t later;  // ms after the packet when the frame is drawn
    std::vector<int> drawn;
  };
  const Case cases[] = {
      {"a value shown for a while", 0, 75, 0, shown(0, 1, 15)},
      {"its own five seconds", 0, 75, 5000, {}},
      {"the time left to an end", 2, 3725, 1000, shown(1, 2, 4)},
      {"the time since a start", 1, 61, 2000, shown(0, 1, 3)},
      {"a count of frames, one less each drawing", 3, 5, 0, shown(0, 0, 5)},
      {"past its end", 2, 1, 1000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    timer(c.kind, c.value);
    if (c.later) {
      glyphs();  // the first drawing
      clock.Advance(c.later);
    }
    EXPECT_EQ(glyphs(), c.drawn);
  }
}

}  // namespace

// The game mode's screen overlays: the minimap in the top-right corner with the player's arrow and
// the map markers (party members, actor states, blinking marks, quest and store-search markers, the
// boss), the NPC illustration window's place, the ranking digits and the time-attack animation, the
// timer, the dragged item or skill under the mouse and the level of the skill being aimed. Each frame
// queues its quads and act frames, then hands them to the renderer; a test reads the queue.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "actor/Pc.h"
#include "actor/RenderObject.h"
#include "core/Mode.h"
#include "core/Mouse.h"
#include "core/WindowIds.h"
#include "game/GameGlobals.h"
#include "game/mode/GameMode.h"
#include "platform/api/Clock.h"
#include "render/RenderGlobals.h"
#include "render/RenderPrimitive.h"
#include "render/SceneRenderer.h"
#include "render/ScreenDraw.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiState.h"
#include "world/World.h"

namespace {

// Names in code page 949 under "유저인터페이스\" and "이팩트\".
#define MINIMAP_UI "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"
#define MINIMAP_FX "\xC0\xCC\xC6\xD1\xC6\xAE\\"
constexpr const char* kMinimapArrow = MINIMAP_UI "map\\map_arrow.bmp";
constexpr const char* kMinimapBoss = MINIMAP_UI "map\\bossmonster.bmp";
constexpr const char* kMinimapQuestFormat = MINIMAP_UI "basic_interface\\quest_%d.bmp";
constexpr const char* kMinimapEdgeFormat = MINIMAP_UI "basic_interface\\quest_arrow%d.bmp";
constexpr const char* kMinimapStoreSearch = MINIMAP_UI "basic_interface\\search_store.bmp";
constexpr const char* kMinimapRankFont = MINIMAP_FX "RankFont";
constexpr const char* kMinimapTimeFont = MINIMAP_FX "TimeFont";
constexpr const char* kMinimapTimeAttack = MINIMAP_FX "TimeAttack";
constexpr const char* kMinimapNumbers = MINIMAP_FX "\xBC\xFD\xC0\xDA";
#undef MINIMAP_UI
#undef MINIMAP_FX

constexpr int kMinimapSide = 128, kMinimapRight = 16, kMinimapTop = 16;
constexpr float kMinimapDepth = 0.0998f, kMinimapMarkerDepth = 0.0999f;
constexpr std::uint32_t kMinimapWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kMinimapOutline = 0xAAFFFFFFu, kMinimapSquareOutline = 0x99FFFFFFu;
constexpr std::uint32_t kMinimapShadow = 0x77333333u;
constexpr std::uint32_t kMinimapBlinkLifeMs = 15000, kMinimapBlinkPeriodMs = 1000, kMinimapBlinkOnMs = 499;
constexpr int kMinimapSeparatorFrame = 10;
constexpr std::uint32_t kMinimapDigitColour = 0xFAFFFFFFu;
constexpr std::uint32_t kMinimapMaxShown = 9999;
constexpr std::uint32_t kMinimapTimerFirstMs = 5000, kMinimapTimeAttackMs = 3000;

// A rectangle's corners, turned by whole degrees about its centre.
CGameMode::OverlayQuad MinimapRect(float l, float t, float r, float b, int angle, std::uint32_t colour,
                                   const std::string& texture) {
  CGameMode::OverlayQuad q;
  q.colour = colour;
  q.texture = texture;
  q.depth = kMinimapMarkerDepth;
  const float hw = (r - l) * 0.5f, hh = (b - t) * 0.5f, cx = l + hw, cy = t + hh;
  const float px[4] = {-hw, hw, -hw, hw}, py[4] = {-hh, -hh, hh, hh};
  const double radians = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
  const auto c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
  for (int k = 0; k < 4; ++k) {
    q.xs[k] = angle == 0 ? cx + px[k] : c * px[k] - s * py[k] + cx;
    q.ys[k] = angle == 0 ? cy + py[k] : s * px[k] + c * py[k] + cy;
  }
  return q;
}

std::string MinimapFormat(const char* format, int value) {
  char name[160];
  std::snprintf(name, sizeof name, format, value);
  return name;
}

}  // namespace

// ---- The frame's overlays ----

void CGameMode::DrawOverlaysUnderWindows() {
  m_overlayQuads.clear();
  m_overlaySprites.clear();
  DrawMinimap();
  PlaceIllustrationWnd();
  FlushOverlays();
}

void CGameMode::DrawOverlaysOverWindows() {
  m_overlayQuads.clear();
  m_overlaySprites.clear();
  if ((m_world && m_world->GetMapFlag(CWorld::kFlagMapMode)) || g_clientState.m_mapFlags[2]) {
    DrawRanking();
    DrawTimeAttack();
  }
  const CClientState& state = g_clientState;
  if (state.m_screenTimerShown) DrawTimer(state.m_screenTimerValue, state.m_screenTimerMode);
  DrawDragObject();
  FlushOverlays();
}

void CGameMode::FlushOverlays() {
  if (!g_renderer) return;
  for (const OverlayQuad& quad : m_overlayQuads) {
    CTexture* texture = nullptr;
    if (!quad.texture.empty()) {
      texture = g_texMgr.GetTexture(quad.texture);
      if (!texture) continue;
    }
    float su = 1.0f, sv = 1.0f;
    if (texture && texture->width > 0 && texture->height > 0) {
      su = static_cast<float>(texture->imageWidth) / static_cast<float>(texture->width);
      sv = static_cast<float>(texture->imageHeight) / static_cast<float>(texture->height);
    }
    RenderQuad* q = g_renderer->NewQuad();
    SetQuadCorners(q, quad.xs, quad.ys, RhwToDepth(quad.depth), quad.depth, quad.colour, quad.u0 * su,
                   quad.v0 * sv, quad.u1 * su, quad.v1 * sv);
    q->texture = texture;
    g_renderer->AddPrimitive(q, kRenderScreen | kRenderTranslucent);
  }
  for (const OverlaySprite& sprite : m_overlaySprites) {
    const auto* act = dynamic_cast<const CActRes*>(GetResourceCache().GetResByString(sprite.name + ".act"));
    const auto* spr = dynamic_cast<const CSprRes*>(GetResourceCache().GetResByString(sprite.name + ".spr"));
    if (!act || !spr) continue;
    CMode::DrawActSprite(sprite.x, sprite.y, act, spr, sprite.action, sprite.frame, sprite.scale, 0.0f,
                         sprite.colour, kRenderScreen | kRenderTranslucent);
  }
}

// ---- The minimap ----

CGameMode::MinimapWindow CGameMode::MinimapTextureWindow(int cellX, int cellY, int width, int height,
                                                         float zoom) {
  MinimapWindow window;
  const float f = 1.0f / (2.0f * zoom);
  const float u = static_cast<float>(cellX) / static_cast<float>(width);
  const float v = static_cast<float>(height - cellY) / static_cast<float>(height);
  window.uL = u - f;
  window.uR = u + f;
  window.vT = v - f;
  window.vB = v + f;
  // A window past an edge of the bitmap keeps its size, shifted inside.
  const auto shiftInside = [f](float& low, float& high) {
    if (low < 0.0f) {
      low = 0.0f;
      high = std::min(2.0f * f, 1.0f);
    } else if (high > 1.0f) {
      low = std::max(1.0f - 2.0f * f, 0.0f);
      high = 1.0f;
    }
  };
  shiftInside(window.uL, window.uR);
  shiftInside(window.vT, window.vB);
  return window;
}

void CGameMode::DrawMinimap() {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows || !windows->minimapShown || !m_world || !m_world->attr) return;
  const int w = m_world->attr->width, h = m_world->attr->height;
  const float zoom = windows->minimapZoom;
  // Nothing without a grid, or with a zoom that is not a positive number.
  if (w <= 0 || h <= 0 || !(zoom > 0.0f) || !std::isfinite(zoom)) return;
  const auto* player = dynamic_cast<const CRenderObject*>(m_world->player);
  int cellX = 0, cellY = 0;
  if (player) WorldToCell(player->m_pos.x, player->m_pos.z, cellX, cellY);
  const MinimapWindow window = MinimapTextureWindow(cellX, cellY, w, h, zoom);
  if (!(window.uR > window.uL) || !(window.vB > window.vT)) return;
  // The map's bitmap always loads at full size, whatever the texture detail: the divisor is 1 for this
  // load only. A change of detail makes every texture again at the new divisor, this one too: it is
  // then given up and loaded again at full size.
  CTexture* loaded = g_texMgr.FindTexture(m_minimapBitmapName);
  if (loaded && loaded->qualityDivisor != 1) {
    g_texMgr.ReleaseTexture(loaded);
    loaded = g_texMgr.FindTexture(m_minimapBitmapName);
  }
  if (!loaded) {
    const int divisor = TextureQualityDivisor;
    TextureQualityDivisor = 1;
    g_texMgr.GetTexture(m_minimapBitmapName);
    TextureQualityDivisor = divisor;
  }
  const int screenW = UiScreenWidth();
  OverlayQuad square =
      MinimapRect(static_cast<float>(screenW - kMinimapSide - kMinimapRight), static_cast<float>(kMinimapTop),
                  static_cast<float>(screenW - kMinimapRight), static_cast<float>(kMinimapTop + kMinimapSide),
                  0, windows->minimapColour, m_minimapBitmapName);
  square.depth = kMinimapDepth;
  square.u0 = window.uL;
  square.v0 = window.vT;
  square.u1 = window.uR;
  square.v1 = window.vB;
  m_overlayQuads.push_back(square);
  if (player)
    DrawMapMarker(window, static_cast<float>(cellX), static_cast<float>(cellY), 5, kMinimapArrow, 4,
                  kMinimapWhite, false);
  if (m_bossMarkerShown)
    DrawMapMarker(window, static_cast<float>(m_bossMarkerX), static_cast<float>(m_bossMarkerY), 6,
                  kMinimapBoss, 5, kMinimapWhite, true);
  DrawMarkerLists(window);
  DrawBlinkMarks(window);
}

void CGameMode::DrawMarkerLists(const MinimapWindow& window) {
  for (const auto& [id, marker] : m_partyMemberMap)
    DrawMapMarker(window, static_cast<float>(marker.x), static_cast<float>(marker.y), 2, "", 2, marker.colour,
                  false);
  for (const auto& [id, marker] : m_actorStateMapA) {
    // A member of both tables is drawn once, as a party square.
    if (m_partyMemberMap.count(id)) continue;
    DrawMapMarker(window, static_cast<float>(marker.x), static_cast<float>(marker.y), 2, "", 1, marker.colour,
                  false);
  }
  for (const auto& [npc, marker] : m_questMarkers) {
    if (marker.icon == 0) continue;
    DrawMapMarker(window, static_cast<float>(marker.x), static_cast<float>(marker.y), 4,
                  MinimapFormat(kMinimapQuestFormat, marker.icon), 0, kMinimapWhite, true);
  }
  const std::int16_t* store = g_clientState.m_storeSearchValues;
  if (store[0] >= 0 && store[1] >= 0)
    DrawMapMarker(window, static_cast<float>(store[0]), static_cast<float>(store[1]), 4, kMinimapStoreSearch,
                  0, kMinimapWhite, true);
}

void CGameMode::DrawBlinkMarks(const MinimapWindow& window) {
  if (m_blinkMarks.empty()) return;
  const std::uint32_t now = plat::TimeGetTime();
  // Marks that do not stay go 15 s after they started (unsigned differences, across the wrap).
  std::erase_if(m_blinkMarks, [now](const auto& entry) {
    return entry.second.kind == 0 && now - entry.second.startTime > kMinimapBlinkLifeMs;
  });
  for (const auto& [number, mark] : m_blinkMarks) {
    if ((now - mark.startTime) % kMinimapBlinkPeriodMs > kMinimapBlinkOnMs) continue;
    DrawMapMarker(window, static_cast<float>(mark.x), static_cast<float>(mark.y), 1, "", 3, mark.colour,
                  false);
  }
}

bool CGameMode::DrawMapMarker(const MinimapWindow& window, float cellX, float cellY, int t,
                              const std::string& bitmap, int kind, std::uint32_t colour, bool keepInside) {
  if (!m_world || !m_world->attr || cellX < 0.0f || cellY < 0.0f) return false;
  const float w = static_cast<float>(m_world->attr->width), h = static_cast<float>(m_world->attr->height);
  if (w <= 0.0f || h <= 0.0f || !(window.uR > window.uL) || !(window.vB > window.vT)) return false;
  const float side = static_cast<float>(kMinimapSide);
  const float s = side / std::max(w, h);
  const float px = cellX * s + (side - w * s) / 2.0f;
  const float py = (h - cellY) * s + (side - h * s) / 2.0f;
  const float left = static_cast<float>(UiScreenWidth() - kMinimapSide - kMinimapRight);
  const float right = left + side, top = static_cast<float>(kMinimapTop), bottom = top + side;
  float x = left + (px - side * window.uL) / (window.uR - window.uL);
  float y = top + (py - side * window.vT) / (window.vB - window.vT);
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  const float ft = static_cast<float>(t);
  const bool crossesLeft = x - ft<left, crossesRight = x + ft> right;
  const bool crossesTop = y - ft<top, crossesBottom = y + ft> bottom;
  std::string texture = bitmap;
  if (crossesLeft || crossesRight || crossesTop || crossesBottom) {
    if (!keepInside) return false;
    int edge = 0;
    if (crossesLeft) {
      x = left + ft;
      edge = 1;
    } else if (crossesRight) {
      x = right - ft;
      edge = 2;
    }
    if (crossesTop) {
      y = top + ft;
      if (edge == 0) edge = 3;
    } else if (crossesBottom) {
      y = bottom - ft;
      if (edge == 0) edge = 4;
    }
    if (kind != 5) texture = MinimapFormat(kMinimapEdgeFormat, edge);
  }
  switch (kind) {
    case 0:
    case 5:
      m_overlayQuads.push_back(MinimapRect(x - ft, y - ft, x + ft, y + ft, 0, kMinimapWhite, texture));
      break;
    case 1:
      DrawMarkerTriangle(x, y, ft + 1.0f, kMinimapOutline);
      DrawMarkerTriangle(x, y, ft, colour);
      break;
    case 2:
      m_overlayQuads.push_back(MinimapRect(x - ft - 1.0f, y - ft - 1.0f, x + ft + 1.0f, y + ft + 1.0f, 0,
                                           kMinimapSquareOutline, ""));
      m_overlayQuads.push_back(MinimapRect(x - ft, y - ft, x + ft, y + ft, 0, colour, ""));
      break;
    case 3:
      m_overlayQuads.push_back(MinimapRect(x - 4.0f * ft, y - ft, x + 4.0f * ft, y + ft, 0, colour, ""));
      m_overlayQuads.push_back(MinimapRect(x - ft, y - 4.0f * ft, x + ft, y + 4.0f * ft, 0, colour, ""));
      break;
    case 4: {
      const auto* player = dynamic_cast<const CRenderObject*>(m_world->player);
      const int angle = 180 - static_cast<int>(player ? player->m_angle : 0.0f);
      m_overlayQuads.push_back(MinimapRect(x - ft - 2.0f, y - ft - 2.0f, x + ft + 2.0f, y + ft + 4.0f, angle,
                                           kMinimapShadow, texture));
      m_overlayQuads.push_back(MinimapRect(x - ft, y - ft, x + ft, y + ft, angle, colour, texture));
      break;
    }
    default:
      return false;
  }
  return true;
}

void CGameMode::DrawMarkerTriangle(float x, float y, float size, std::uint32_t colour) {
  OverlayQuad q;
  q.colour = colour;
  q.depth = kMinimapMarkerDepth;
  const float half = std::sqrt(3.0f) * size;
  // A strip of the apex and the two base corners (the last corner repeats: one triangle).
  const float xs[4] = {x, x + half, x - half, x - half},
              ys[4] = {y - 2.0f * size, y + size, y + size, y + size};
  std::copy(std::begin(xs), std::end(xs), q.xs);
  std::copy(std::begin(ys), std::end(ys), q.ys);
  m_overlayQuads.push_back(q);
}

// ---- The illustration window ----

void CGameMode::PlaceIllustrationWnd() {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (!windows) return;
  UIWindow* window = windows->GetWindow(kIllustWnd);
  if (m_illustrationPlace == -1) {
    if (window) windows->DeleteWindow(kIllustWnd);
    m_illustrationLastPlace = -2;
    m_illustrationLastName.clear();
    return;
  }
  if (m_illustrationName.empty()) return;
  if (window && m_illustrationPlace == m_illustrationLastPlace &&
      m_illustrationName == m_illustrationLastName)
    return;
  if (!window) window = windows->MakeWindow(kIllustWnd);
  if (!window) return;
  m_illustrationLastPlace = m_illustrationPlace;
  m_illustrationLastName = m_illustrationName;
  const int kind = m_illustrationPlace;
  const auto text = reinterpret_cast<std::intptr_t>(m_illustrationLastName.c_str());
  // Bare first (which also clears the title), then the title for the titled placement.
  window->SendMsg(nullptr, 34, -1, 0, 0, 0);
  if (kind == 3) window->SendMsg(nullptr, 34, -2, 0, 0, 0);
  window->SendMsg(nullptr, 29, text, 0, 0, 0);
  if (kind == 3) window->SendMsg(nullptr, 34, 3, 0, 0, 0);
  if (kind == 4) window->SendMsg(nullptr, 34, 4, 0, 0, 0);
  const int sw = UiScreenWidth(), sh = UiScreenHeight(), ww = window->Width(), wh = window->Height();
  switch (kind) {
    case 0:
      window->Move(200 - ww / 2, sh - wh);
      break;
    case 1:
      window->Move(sw / 2 - ww / 2, sh - wh);
      break;
    case 2:
      window->Move(sw - 200 - ww / 2, sh - wh);
      break;
    case 3:
    case 4:
      window->Move(sw / 2 - ww / 2, sh / 2 - wh / 2);
      break;
    default:
      window->Move(160 - ww / 2, 0);
      break;
  }
}

// ---- Ranking, time attack, timer ----

std::vector<int> CGameMode::DigitsOf(std::uint32_t value) {
  std::vector<int> digits;
  do {
    digits.push_back(static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

void CGameMode::DrawRanking() {
  const auto* player = dynamic_cast<const CPc*>(m_world ? m_world->player : nullptr);
  if (!player) return;
  AppendRankingDigits(m_overlaySprites, player->m_ranking, player->m_rankingValue, UiScreenWidth(),
                      UiScreenHeight());
}

void CGameMode::AppendRankingDigits(std::vector<OverlaySprite>& sprites, std::int32_t rank,
                                    std::int32_t count, int screenW, int screenH) {
  if (rank <= 0 || count <= 0) return;
  const std::vector<int> countDigits =
      DigitsOf(std::min(static_cast<std::uint32_t>(count), kMinimapMaxShown));
  const int countUnitsX = screenW - 80 + 25 * static_cast<int>(countDigits.size());
  for (std::size_t i = 0; i < countDigits.size(); ++i)
    sprites.push_back(
        {kMinimapRankFont, countUnitsX - 25 * static_cast<int>(i), screenH - 30, 0, countDigits[i]});
  sprites.push_back({kMinimapRankFont, screenW - 80, screenH - 40, 0, kMinimapSeparatorFrame});
  const std::vector<int> rankDigits = DigitsOf(std::min(static_cast<std::uint32_t>(rank), kMinimapMaxShown));
  for (std::size_t i = 0; i < rankDigits.size(); ++i)
    sprites.push_back(
        {kMinimapRankFont, screenW - 105 - 25 * static_cast<int>(i), screenH - 50, 0, rankDigits[i]});
}

void CGameMode::DrawTimeAttack() {
  const auto* player = dynamic_cast<const CPc*>(m_world ? m_world->player : nullptr);
  if (!player || player->m_rankingValue <= 1 || player->m_ranking != 1) return;
  const std::uint32_t since = g_gameGlobals.RankOneTime;
  if (since == 0) return;
  DrawTimer(since, 1);
  if (plat::TimeGetTime() - since < kMinimapTimeAttackMs) {
    const auto* act = dynamic_cast<const CActRes*>(
        GetResourceCache().GetResByString(std::string(kMinimapTimeAttack) + ".act"));
    const int frames = act ? act->GetFrameCount(0) : 0;
    const int frame = m_timeAttackCounter / 3;
    if (frame < frames) {
      m_overlaySprites.push_back({kMinimapTimeAttack, UiScreenWidth() / 2, 120, 0, frame});
      ++m_timeAttackCounter;
    }
  } else {
    m_timeAttackCounter = 0;
  }
}

void CGameMode::DrawTimer(std::uint32_t value, int kind) {
  CClientState& state = g_clientState;
  const std::uint32_t now = plat::TimeGetTime();
  std::uint32_t seconds = 0;
  switch (kind) {
    case 0:
      if (m_timerFirstDrawn == 0) m_timerFirstDrawn = now;
      if (now - m_timerFirstDrawn >= kMinimapTimerFirstMs) {
        state.m_screenTimerShown = 0;
        m_timerFirstDrawn = 0;
        return;
      }
      // A time in milliseconds, as the timer packet stores it.
      seconds = value / 1000;
      break;
    case 1:
      if (value == 0) return;
      seconds = (now - value) / 1000;
      break;
    case 2:
      // Hidden once the end is reached (a signed clock difference: a pass need not fall on its very
      // millisecond).
      if (static_cast<std::int32_t>(value - now) <= 0) {
        state.m_screenTimerShown = 0;
        return;
      }
      seconds = (value - now) / 1000;
      break;
    case 3:
      // The stored frame count runs down, one a drawn frame.
      if (state.m_screenTimerValue == 0) {
        state.m_screenTimerShown = 0;
        return;
      }
      --state.m_screenTimerValue;
      seconds = state.m_screenTimerValue / 30;
      break;
    default:
      return;
  }
  seconds = std::min(seconds, kMinimapMaxShown);
  // Days, hours, minutes and seconds in pairs of TimeFont digits 40 pixels apart, centred.
  const std::uint32_t parts[4] = {seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};
  std::vector<int> glyphs;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) glyphs.push_back(kMinimapSeparatorFrame);
    glyphs.push_back(static_cast<int>(parts[i] / 10 % 10));
    glyphs.push_back(static_cast<int>(parts[i] % 10));
  }
  const int start = UiScreenWidth() / 2 - 40 * (static_cast<int>(glyphs.size()) - 1) / 2;
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    m_overlaySprites.push_back({kMinimapTimeFont, start + 40 * static_cast<int>(i), 40, 0, glyphs[i]});
}

// ---- Under the mouse ----

void CGameMode::DrawDragObject() {
  if (m_dragObject.sourceWindow == 0) return;
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  if (windows) {
    if (const UIWindow* count = windows->GetWindow(kItemDropCntWnd); count && count->IsShown()) return;
  }
  if (m_dragObject.displayName.empty()) {
    ClearDragObject();
    return;
  }
  // An item shows its ground sprite, a skill the sprite its display name names; either is drawn only
  // when the data has it (a missing file would be reported at every frame of the drag).
  std::string sprite = m_dragObject.displayName;
  if (m_dragObject.kind == 0)
    sprite = CClientState::GetItemSpritePath(m_dragObject.name.c_str(), m_dragObject.identified != 0);
  if (!GetResourceCache().ExistsByString(sprite + ".act")) return;
  m_overlaySprites.push_back({sprite, g_mouse.GetX(), g_mouse.GetY(), 0, 0, 1.0f, kMinimapDigitColour});
}

void CGameMode::DrawAimedSkillLevel() {
  if (m_interactionMode == 0 || m_interactionSkillLevel == 0) return;
  const auto level = static_cast<std::uint32_t>(std::clamp(m_interactionSkillLevel, 0, 9999));
  std::vector<int> digits = DigitsOf(level);
  std::reverse(digits.begin(), digits.end());
  const int x = g_mouse.GetX() + m_snapOffsetX + 24, y = g_mouse.GetY() + m_snapOffsetY;
  for (std::size_t i = 0; i < digits.size(); ++i)
    m_overlaySprites.push_back(
        {kMinimapNumbers, x + 16 * static_cast<int>(i), y, 0, digits[i], 2.0f, kMinimapDigitColour});
}

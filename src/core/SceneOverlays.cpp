#include "core/SceneOverlays.h"

#include <ctime>

#include "core/Mode.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "res/SprRes.h"

namespace {

// Names in code page 949: "유저인터페이스\T_GameGrade.tga", "effect\사자(A).bmp", "effect\독수리(B).bmp"
// and "이팩트\RankFont.act" / ".spr".
constexpr const char* kGameGradeName =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\T_GameGrade.tga";
constexpr const char* kTeamAName = "effect\\\xBB\xE7\xC0\xDA(A).bmp";
constexpr const char* kTeamBName = "effect\\\xB5\xB6\xBC\xF6\xB8\xAE(B).bmp";
constexpr const char* kRankFontAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\RankFont.act";
constexpr const char* kRankFontSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\RankFont.spr";

constexpr float kOverlayRhw = 0.0999f;
constexpr unsigned kDigitFlags = kRenderScreen | kRenderTranslucent;

// At the top of each hour the notice fades in over 220 frames, stays until second 10 and fades out.
void DrawAgeNotice() {
  const std::tm now = LocalTimeNow();
  if (!g_ageNotice.Begin(now.tm_min, now.tm_sec)) return;
  CTexture* texture = g_texMgr.GetTexture(kGameGradeName);
  if (!texture) return;  // skipped for this frame; the fade does not move either
  g_ageNotice.Advance();
  const int w = ScreenWidth();
  const std::uint32_t colour = (static_cast<std::uint32_t>(g_ageNotice.alpha) << 24) + 0xFFFFFFu;
  CMode::DrawTexturedQuad(w - texture->imageWidth - 140, 45, w - 140, 45 + texture->imageHeight, 0,
                          kOverlayRhw, colour, texture, 0.0f, 0.0f, 1.0f, 1.0f);
}

void DrawTeamScores() {
  if (TeamScores[0] < 0 || TeamScores[1] < 0) return;
  const int w = ScreenWidth();
  if (CTexture* a = g_texMgr.GetTexture(kTeamAName))
    CMode::DrawTexturedQuad(w - 280, 26, w - 232, 74, 0, kOverlayRhw, 0xCDFFFFFFu, a, 0.0f, 0.0f, 1.0f, 1.0f);
  if (CTexture* b = g_texMgr.GetTexture(kTeamBName))
    CMode::DrawTexturedQuad(w - 280, 84, w - 232, 132, 0, kOverlayRhw, 0xCDFFFFFFu, b, 0.0f, 0.0f, 1.0f,
                            1.0f);

  const auto* act = dynamic_cast<const CActRes*>(GetResourceCache().GetRes(kRankFontAct));
  const auto* spr = dynamic_cast<const CSprRes*>(GetResourceCache().GetRes(kRankFontSpr));
  if (!act || !spr) return;
  ScoreDigits digits[2];
  LayoutScoreDigits(TeamScores[0], TeamScores[1], w, digits);
  const int ys[2] = {50, 108};
  for (int i = 0; i < 2; ++i) {
    const ScoreDigits& d = digits[i];
    CMode::DrawActSprite(d.unitsX, ys[i], act, spr, d.units, 0, 1.0f, 0.0f, 0xFFFFFFFFu, kDigitFlags);
    if (d.tensX >= 0)
      CMode::DrawActSprite(d.tensX, ys[i], act, spr, d.tens, 0, 1.0f, 0.0f, 0xFFFFFFFFu, kDigitFlags);
  }
}

}  // namespace

void DrawOverlays() {
  if (ServiceType == 0) DrawAgeNotice();
  if (MapShowsTeamScores) DrawTeamScores();
}

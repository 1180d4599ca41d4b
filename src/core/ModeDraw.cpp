// The mode base's drawing: fades, sprite and textured screen quads, and screenshots.
#include <cstdio>

#include "core/ClientStateLink.h"
#include "core/MainWindow.h"
#include "core/Mode.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "core/WindowMgrLink.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"
#include "platform/api/LocalTime.h"
#include "platform/api/Window.h"
#include "render/DCSurface.h"
#include "render/DisplayDevice.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/ScreenDraw.h"
#include "render/SpriteCache.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/ResourceCache.h"
#include "res/ServiceSettings.h"
#include "res/SprRes.h"
#include "res/TextUtils.h"

std::uint32_t CMode::fadeStartTime = 0;

std::tm LocalTimeNow() {
  const auto now = static_cast<std::time_t>(plat::WallClock().NowUnixMs() / 1000);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
int CMode::screenshotCounter = 0;

namespace {

constexpr float kSpriteZ = 0.000001f;
constexpr float kSpriteRhw = 0.999999f;
constexpr unsigned kVkControl = 0x11;

// The interface bitmap of the item icon (code page 949 name).
constexpr const char* kItemIconName =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xB9\xDF\xB9\xB6.bmp";

// One capital letter per decimal digit, for the character id in the screenshot stamp.
constexpr char kDigitLetters[11] = "QZXJKWVYPF";

const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

// The back buffer with the "scr_logo.bmp" logo written to a game path (BMP or JPEG); beside it, when
// asked (--dump-screenshots), the back buffer as a PPM file of the same name and the texts the windows
// drew, one a line, as a text file of the same name (".txt").
bool SaveScreenshot(const std::string& path, bool bmp) {
  std::string host;
  if (!plat::ResolvePath(path, host, false)) return false;
  const auto* logo = dynamic_cast<const CBitmapRes*>(GetResourceCache().GetRes("scr_logo.bmp"));
  const bool saved =
      bmp ? g_presenter.SaveScreenshotBmp(host, logo) : g_presenter.SaveScreenshotJpeg(host, logo);
  if (saved && DumpScreenshotsRequested) {
    const std::size_t dot = host.find_last_of('.');
    const std::string base = dot == std::string::npos ? host : host.substr(0, dot);
    if (!DumpBackBufferPpm(base + ".ppm")) Trace("cannot write " + base + ".ppm");
    const std::string texts = WindowMgrLink().DrawnTexts();
    std::FILE* out = std::fopen((base + ".txt").c_str(), "wb");
    if (!out || std::fwrite(texts.data(), 1, texts.size(), out) != texts.size())
      Trace("cannot write " + base + ".txt");
    if (out) std::fclose(out);
  }
  return saved;
}

}  // namespace

// ---- Fades ----

void CMode::FadeIn() {
  if (fadeInPending) {
    fadeStartTime = plat::TimeGetTime();
    StartBgmFade(GetSoundMgr() ? GetSoundMgr()->GetBgmVolume() : 100);
    fadeInPending = false;
  }
  std::uint32_t elapsed = plat::TimeGetTime() - fadeStartTime;
  if (elapsed < 255) {
    DrawScreenRect(0, 0, ScreenWidth(), ScreenHeight(), (255u - elapsed) << 24);
  }
}

void CMode::FadeOut(int showLogo) {
  StartBgmFade(0);
  fadeStartTime = plat::TimeGetTime();
  g_presenter.SaveRenderTarget();
  for (;;) {
    std::uint32_t elapsed = plat::TimeGetTime() - fadeStartTime;
    if (elapsed >= 255) break;
    const int w = ScreenWidth(), h = ScreenHeight();
    DrawScreenRect(0, 0, w, h, elapsed << 24);
    if (showLogo) WindowMgrLink().DrawBitmap("vel_logo.bmp", w - 192, h - 122);
    if (g_renderer && g_renderer->DrawScene()) g_presenter.Present(true);
    g_presenter.RestoreRenderTarget();
  }
}

// ---- Screen quads ----

void CMode::DrawActSprite(int x, int y, const CActRes* act, const CSprRes* spr, int action, int frame,
                          float scale, float angle, std::uint32_t colour, unsigned flags) {
  if (!act || !spr || !g_renderer) return;
  const CActFrame& f = act->GetFrame(action, frame);
  for (int i = 0; i < f.layerCount; ++i) {
    const ActLayer& layer = f.GetLayer(i);
    if (layer.imageIndex == -1) continue;
    DrawSpriteImage(x, y, spr, layer.imageKind, layer.imageIndex, layer, scale, angle, colour, &spr->palette,
                    flags);
  }
}

void CMode::DrawSpriteImage(int x, int y, const CSprRes* spr, int imageKind, int imageIndex,
                            const ActLayer& layer, float scale, float angle, std::uint32_t colour,
                            const SpritePalette* palette, unsigned flags) {
  if (!spr || !g_renderer) return;
  if (imageKind != CSprRes::kPaletteImages && imageKind != CSprRes::kTrueColourImages) return;
  const std::vector<SprImage>& list = spr->images[imageKind];
  if (imageIndex < 0 || static_cast<std::size_t>(imageIndex) >= list.size()) return;
  const SprImage& image = list[static_cast<std::size_t>(imageIndex)];
  const bool rotated = angle != 0.0f;
  const int degrees = static_cast<int>(angle);
  const float ox = static_cast<float>(x) + 0.5f, oy = static_cast<float>(y) + 0.5f;

  float uv[4] = {0, 0, 0, 0};
  CTexture* texture = nullptr;
  if (imageKind == CSprRes::kPaletteImages) {
    AtlasRect rect;
    texture = CachedSpriteTexture(&image, palette ? palette : &spr->palette, rect);
    uv[0] = rect.u0, uv[1] = rect.v0, uv[2] = rect.u1, uv[3] = rect.v1;
  } else {
    // A true-colour image fills the top-left part of its own texture.
    texture = TextureOf(image.texture);
    if (texture) {
      uv[2] = texture->width > 0 && texture->imageWidth > 0
                  ? static_cast<float>(texture->imageWidth) / static_cast<float>(texture->width)
                  : 1.0f;
      uv[3] = texture->height > 0 && texture->imageHeight > 0
                  ? static_cast<float>(texture->imageHeight) / static_cast<float>(texture->height)
                  : 1.0f;
    }
  }
  if (!texture) return;

  const float w = static_cast<float>(image.FullWidth()), h = static_cast<float>(image.FullHeight());
  const float lx = static_cast<float>(layer.x), ly = static_cast<float>(layer.y);
  float left = lx * scale * layer.scaleX;
  float right = (w + lx - 1.0f) * scale * layer.scaleX;
  const float top = ly * scale * layer.scaleY;
  const float bottom = (h + ly - 1.0f) * scale * layer.scaleY;

  float xs[4], ys[4];
  if (!rotated) {
    if (layer.mirror & 1) std::swap(left, right);
    xs[0] = ox + left, xs[1] = ox + right, xs[2] = ox + left, xs[3] = ox + right;
    ys[0] = oy + top, ys[1] = oy + top, ys[2] = oy + bottom, ys[3] = oy + bottom;
  } else {
    const float c = CosDeg(degrees), sn = SinDeg(degrees);
    const float px[4] = {left, right, left, right}, py[4] = {top, top, bottom, bottom};
    for (int k = 0; k < 4; ++k) {
      xs[k] = c * px[k] - sn * py[k] + ox;
      ys[k] = sn * px[k] + c * py[k] + oy;
    }
  }
  RenderQuad* q = g_renderer->NewQuad();
  SetQuadCorners(q, xs, ys, kSpriteZ, kSpriteRhw, colour, uv[0], uv[1], uv[2], uv[3]);
  q->texture = texture;
  g_renderer->AddPrimitive(q, flags);
}

void CMode::DrawTexturedQuad(int left, int top, int right, int bottom, int angle, float rhw,
                             std::uint32_t colour, CTexture* texture, float leftU, float topV, float rightU,
                             float bottomV) {
  if (!g_renderer) return;
  float xs[4], ys[4];
  const float l = static_cast<float>(left), t = static_cast<float>(top);
  const float r = static_cast<float>(right), b = static_cast<float>(bottom);
  if (angle == 0) {
    xs[0] = l, xs[1] = r, xs[2] = l, xs[3] = r;
    ys[0] = t, ys[1] = t, ys[2] = b, ys[3] = b;
  } else {
    const float hw = (r - l) * 0.5f, hh = (b - t) * 0.5f;
    const float cx = l + hw, cy = t + hh;
    const float c = CosDeg(angle), sn = SinDeg(angle);
    const float px[4] = {-hw, hw, -hw, hw}, py[4] = {-hh, -hh, hh, hh};
    for (int k = 0; k < 4; ++k) {
      xs[k] = c * px[k] - sn * py[k] + cx;
      ys[k] = sn * px[k] + c * py[k] + cy;
    }
  }
  // Texture coordinates are given over the image; the image fills the top-left part of the surface.
  float su = 1.0f, sv = 1.0f;
  if (texture && texture->width > 0 && texture->height > 0) {
    su = static_cast<float>(texture->imageWidth) / static_cast<float>(texture->width);
    sv = static_cast<float>(texture->imageHeight) / static_cast<float>(texture->height);
  }
  RenderQuad* q = g_renderer->NewQuad();
  SetQuadCorners(q, xs, ys, RhwToDepth(rhw), rhw, colour, leftU * su, topV * sv, rightU * su, bottomV * sv);
  q->texture = texture;
  g_renderer->AddPrimitive(q, kRenderScreen | kRenderTranslucent);
}

void CMode::DrawItemIcon() {
  CTexture* texture = g_texMgr.GetTexture(kItemIconName);
  if (!texture) return;
  const int h = ScreenHeight();
  DrawTexturedQuad(113, h - 24, 136, h - 1, 0, 0.0999f, 0xEEFFFFFFu, texture, 0.0f, 0.0f, 1.0f, 1.0f);
}

// ---- Screenshots ----

std::string CMode::CharacterIdLetters(std::uint32_t id) {
  id %= 1000000000u;
  std::string letters;
  for (std::uint32_t place = 100000000u; place > 0; place /= 10) {
    const std::uint32_t digit = id / place % 10;
    if (letters.empty() && digit == 0) continue;
    letters += kDigitLetters[digit];
  }
  return letters;
}

std::string CMode::ScreenshotStamp(const std::tm& t, int serviceType, int characterId) {
  char line[160];
  const char* weekday = kWeekdays[(t.tm_wday % 7 + 7) % 7];
  if (serviceType != 0) {
    std::snprintf(line, sizeof line, "%d/%02d/%02d/%s  %02d: %02d: %02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, weekday, t.tm_hour, t.tm_min, t.tm_sec);
    return line;
  }
  if (characterId == 0) return std::string();
  std::snprintf(line, sizeof line, "%d/%02d/%02d/%s  %02d: %02d: %02d     %s", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, weekday, t.tm_hour, t.tm_min, t.tm_sec,
                CharacterIdLetters(static_cast<std::uint32_t>(characterId)).c_str());
  return line;
}

void CMode::TakeScreenshot() {
  if (!screenshotRequest) return;
  const std::string stamp =
      ScreenshotStamp(LocalTimeNow(), ServiceType, ClientStateLink().SelectedCharacterId());
  if (!stamp.empty()) {
    // Black around, white on top (GDI colours).
    const int h = ScreenHeight();
    DrawTextOnBackBuffer(5, h - 16, stamp.c_str(), 0x000000);
    DrawTextOnBackBuffer(3, h - 16, stamp.c_str(), 0x000000);
    DrawTextOnBackBuffer(4, h - 15, stamp.c_str(), 0x000000);
    DrawTextOnBackBuffer(4, h - 17, stamp.c_str(), 0x000000);
    DrawTextOnBackBuffer(4, h - 16, stamp.c_str(), 0xFFFFFF);
  }
  screenshotRequest = false;

  // The folder and the file names are game paths under the working folder fixed at window creation.
  const std::string folder = "ScreenShot";
  if (!plat::CreateFolder(folder) && !plat::IsFolder(folder)) return;
  const bool bmp = plat::WindowPort().IsKeyDown(kVkControl);
  const std::string prefix =
      SanitizeFileName(screenshotText) + "screen" + SanitizeFileName(ClientStateLink().SelectedServerName());
  std::string name;
  do {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", screenshotCounter++);
    name = prefix + number + (bmp ? ".bmp" : ".jpg");
  } while (plat::Exists(folder + "\\" + name));

  if (SaveScreenshot(folder + "\\" + name, bmp)) {
    const std::string shown =
        std::string(g_mainWindow.workingFolder) + "\\" + folder + "\\" + name + " is Saved.";
    WindowMgrLink().SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(shown.c_str()), 0x00FF00, 0, 0);
  }
  screenshotText.clear();
}

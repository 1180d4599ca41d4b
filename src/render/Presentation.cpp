#include "render/Presentation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/api/Clock.h"
#include "platform/api/Device3D.h"
#include "render/DCSurface.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "render/SpriteCache.h"
#include "render/Texture.h"
#include "res/BitmapRes.h"

CFramePresenter g_presenter;
AgeNotice g_ageNotice;

namespace {

plat::IDevice3DPort& Port() {
  return g_displayDevice.Port() ? *g_displayDevice.Port() : plat::Device3DPort();
}

int Shift(std::uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++s;
  return s;
}
int Loss(std::uint32_t mask) {
  int bits = 0;
  for (; mask; mask &= mask - 1) ++bits;
  return bits >= 8 ? 0 : 8 - bits;
}

bool Rows(const CBitmapRes* logo, std::vector<std::uint8_t>& rows, int& w, int& h, int* bpp, int* pitchOut) {
  plat::IDevice3DPort& port = Port();
  std::vector<std::uint8_t> raw;
  int pitch = 0;
  if (!port.IsOpen() || !port.ReadBackBuffer(raw, pitch)) return false;
  const plat::PixelFormat f = port.PrimaryFormat();
  const plat::PixelMasks m = plat::MasksOf(f);
  BackBufferView view;
  view.pixels = raw.data();
  view.width = w = port.Mode().width;
  view.height = h = port.Mode().height;
  view.pitch = pitch;
  view.bitsPerPixel = static_cast<int>(m.bits);
  view.redMask = m.red;
  view.greenMask = m.green;
  view.blueMask = m.blue;
  view.redShift = Shift(m.red);
  view.greenShift = Shift(m.green);
  view.blueShift = Shift(m.blue);
  view.redLoss = Loss(m.red);
  view.greenLoss = Loss(m.green);
  view.blueLoss = Loss(m.blue);
  if (raw.size() < static_cast<std::size_t>(pitch) * h) return false;
  ScreenshotLogo l;
  if (logo && !logo->pixels.empty()) l = {logo->pixels.data(), logo->width, logo->height};
  rows = BuildScreenshotRows(view, l.pixels ? &l : nullptr);
  if (bpp) *bpp = view.bitsPerPixel;
  if (pitchOut) *pitchOut = pitch;
  return !rows.empty();
}

}  // namespace

CFramePresenter::CFramePresenter() : sampleTime(plat::TimeGetTime()) {}

std::int32_t CFramePresenter::Present(bool wait) {
  ++frameNumber;
  const std::uint32_t now = plat::TimeGetTime();
  if (static_cast<float>(now - sampleTime) >= 1000.0f) {
    sampleTime = now;
    framesPerSecond = framesCounted;
    framesCounted = 0;
  } else {
    ++framesCounted;
  }
  plat::IDevice3DPort& port = Port();
  if (port.IsOpen()) {
    bitsPerPixel = static_cast<int>(plat::MasksOf(port.PrimaryFormat()).bits);
    backBufferPitch = port.Mode().width * plat::BytesPerPixel(port.PrimaryFormat());
  }
  // A frame the renderer found unchanged is on the screen already: it only takes its time.
  if (g_renderer && g_renderer->FrameUnchanged()) {
    port.PaceFrame();
    return kDisplayOk;
  }
  if (!g_displayDevice.Port()) return port.Present() ? kDisplayOk : kDisplayGenericFailure;
  const std::int32_t result = g_displayDevice.Present(wait);
  if (result < 0) {
    g_displayDevice.RestoreRenderTarget();
    if (g_renderer) g_renderer->RedrawNextFrame();
  }
  return result;
}

bool CFramePresenter::SaveScreenshotBmp(const std::string& path, const CBitmapRes* logo) {
  std::vector<std::uint8_t> rows;
  int w = 0, h = 0;
  if (!Rows(logo, rows, w, h, &bitsPerPixel, &backBufferPitch)) return false;
  return WriteBmp24(path, w, h, rows);
}

bool CFramePresenter::SaveScreenshotJpeg(const std::string& path, const CBitmapRes* logo) {
  std::vector<std::uint8_t> rows;
  int w = 0, h = 0;
  if (!Rows(logo, rows, w, h, &bitsPerPixel, &backBufferPitch)) return false;
  return WriteJpeg24(path, w, h, rows);
}

void CFramePresenter::ResetFrameStats() {
  framesCounted = 0;
  sampleTime = plat::TimeGetTime();
  framesPerSecond = 0;
}

float CFramePresenter::SampleFrameStats(std::uint32_t now) {
  const std::uint32_t elapsed = now - sampleTime;
  // No time since the sample (a second call in the same millisecond) shows 0 rather than dividing by 0.
  const float fps =
      elapsed ? static_cast<float>(framesCounted) * 1000.0f / static_cast<float>(elapsed) : 0.0f;
  if (elapsed > 1000 && framesCounted % 2 == 0) {
    framesCounted /= 2;
    sampleTime += elapsed / 2;
  }
  return fps;
}

void CFramePresenter::DrawFrameStats() {
  const float fps = SampleFrameStats(plat::TimeGetTime());
  char line[64];
  std::snprintf(line, sizeof line, "Total : %d - %d", 0, 0);
  DrawTextOnBackBuffer(0, 0, line, 0x000000);
  const int unused = static_cast<int>(SpriteAtlasFreeCount());
  std::snprintf(line, sizeof line, "Unused : %d - %d", unused, unused * 131072);
  DrawTextOnBackBuffer(0, 16, line, 0x000000);
  const plat::DeviceMode& mode = Port().Mode();
  std::snprintf(line, sizeof line, "%.01f fps", static_cast<double>(fps));
  // In the bottom-right corner, moved left as far as a wide figure needs to stay inside the screen.
  const int width = MeasureTextOnBackBuffer(line, static_cast<int>(std::strlen(line)), 0, 12, false).cx;
  DrawTextOnBackBuffer(std::min(mode.width - 40, mode.width - width - 2), mode.height - 14, line, 0x00FFFF);
}

void CFramePresenter::SaveRenderTarget() {
  g_displayDevice.SaveRenderTarget();
}
void CFramePresenter::RestoreRenderTarget() {
  g_displayDevice.RestoreRenderTarget();
}

bool DumpBackBufferPpm(const std::string& path) {
  plat::IDevice3DPort& port = Port();
  std::vector<std::uint8_t> raw;
  int pitch = 0;
  if (!port.IsOpen() || !port.ReadBackBuffer(raw, pitch)) return false;
  const plat::PixelFormat f = port.PrimaryFormat();
  const int w = port.Mode().width, h = port.Mode().height, bytes = plat::BytesPerPixel(f);
  if (w <= 0 || h <= 0 || bytes <= 0 || pitch < w * bytes || raw.size() < static_cast<std::size_t>(pitch) * h)
    return false;
  const plat::PixelMasks m = plat::MasksOf(f);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  std::fprintf(out, "P6\n# loss %d %d %d\n%d %d\n255\n", Loss(m.red), Loss(m.green), Loss(m.blue), w, h);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 3);
  bool ok = true;
  for (int y = 0; y < h && ok; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = 0;
      std::memcpy(&p, &raw[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * bytes], bytes);
      const std::uint32_t argb = plat::PixelToArgb(f, p);
      row[x * 3] = static_cast<std::uint8_t>(argb >> 16);
      row[x * 3 + 1] = static_cast<std::uint8_t>(argb >> 8);
      row[x * 3 + 2] = static_cast<std::uint8_t>(argb);
    }
    ok = std::fwrite(row.data(), 1, row.size(), out) == row.size();
  }
  return std::fclose(out) == 0 && ok;
}

bool SaveSurfaceAsJpeg(const CSurface& surface, const std::string& path) {
  if (surface.pixels.empty()) return false;
  std::vector<std::uint8_t> rows(surface.pixels.size() * 3);
  for (std::size_t i = 0; i < surface.pixels.size(); ++i) {
    const std::uint32_t p = surface.pixels[i];
    rows[i * 3] = static_cast<std::uint8_t>(p);
    rows[i * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
    rows[i * 3 + 2] = static_cast<std::uint8_t>(p >> 16);
  }
  return WriteJpeg24(path, surface.width, surface.height, rows);
}

CSurface* CreateScreenSurface(int width, int height) {
  const std::uint32_t maxW = g_displayDevice.textureLimits[2], maxH = g_displayDevice.textureLimits[3];
  if (maxW && maxH && static_cast<std::uint32_t>(width) <= maxW &&
      static_cast<std::uint32_t>(height) <= maxH) {
    return CreateTexture(width, height, kTexFormat1555);
  }
  if (!maxW || !maxH) return CreateTexture(width, height, kTexFormat1555);
  return new CSurfaceWallpaper(g_displayDevice.width, g_displayDevice.height);
}

bool AgeNotice::Begin(int minute, int second) {
  if (minute == 0) {
    if (second == 0 && state == 0) {
      state = 1;
      alpha = 0;
    } else if (second >= 10 && state == 1) {
      state = 2;
    }
  }
  return state != 0;
}

void AgeNotice::Advance() {
  if (state == 1) {
    if (alpha < 220) ++alpha;
  } else if (state == 2) {
    if (alpha > 0)
      --alpha;
    else
      state = 0;  // this frame still draws at alpha 0
  }
}

bool AgeNotice::Step(int minute, int second) {
  if (!Begin(minute, second)) return false;
  Advance();
  return true;
}

void LayoutScoreDigits(int scoreA, int scoreB, int width, ScoreDigits out[2]) {
  const bool wide = scoreA >= 10 || scoreB >= 10;
  const int scores[2] = {scoreA < 0 ? 0 : scoreA, scoreB < 0 ? 0 : scoreB};
  for (int i = 0; i < 2; ++i) {
    out[i].units = scores[i] % 10;
    out[i].tens = (scores[i] / 10) % 10;
    out[i].unitsX = wide ? width - 175 : width - 207;
    out[i].tensX = scores[i] >= 10 ? out[i].unitsX - 32 : -1;
  }
}

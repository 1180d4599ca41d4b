#include "SampleLogos.h"

#include <cstring>

#include "PixelCanvas.h"
#include "SampleCursors.h"

namespace sampledata {

namespace {

constexpr int kGlyphW = 5, kGlyphH = 7;

// A 5 by 7 pixel font holding the letters of the name.
const char* GlyphRows(char letter) {
  switch (letter) {
    case 'V':
      return "X...XX...XX...XX...X.X.X..X.X...X..";
    case 'E':
      return "XXXXXX....X....XXXX.X....X....XXXXX";
    case 'L':
      return "X....X....X....X....X....X....XXXXX";
    case 'M':
      return "X...XXX.XXX.X.XX.X.XX...XX...XX...X";
    case 'O':
      return ".XXX.X...XX...XX...XX...XX...X.XXX.";
    case 'R':
      return "XXXX.X...XX...XXXXX.X.X..X..X.X...X";
    case 'I':
      return ".XXX...X....X....X....X....X...XXX.";
    case 'A':
      return ".XXX.X...XX...XXXXXXX...XX...XX...X";
    default:
      return nullptr;
  }
}

constexpr const char* kName = "VELMORIA";

// The width of the name at a scale with `gap` pixels between letters.
int TextWidth(int scale, int gap) {
  const int n = static_cast<int>(std::strlen(kName));
  return n * kGlyphW * scale + (n - 1) * gap;
}

void DrawText(PixelCanvas& c, int left, int top, int scale, int gap, std::uint8_t index) {
  int x = left;
  for (const char* p = kName; *p; ++p) {
    const char* rows = GlyphRows(*p);
    for (int gy = 0; rows && gy < kGlyphH; ++gy) {
      for (int gx = 0; gx < kGlyphW; ++gx) {
        if (rows[gy * kGlyphW + gx] != 'X') continue;
        const float l = static_cast<float>(x + gx * scale), t = static_cast<float>(top + gy * scale);
        c.FillRect(l, t, l + static_cast<float>(scale), t + static_cast<float>(scale), index);
      }
    }
    x += kGlyphW * scale + gap;
  }
}

// A cut gem: a diamond with a lighter upper facet.
void DrawGem(PixelCanvas& c, float cx, float cy, float r) {
  c.FillPolygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, kBlue);
  c.FillPolygon(
      {{cx, cy - r}, {cx + r * 0.55f, cy - r * 0.45f}, {cx, cy + r * 0.1f}, {cx - r * 0.55f, cy - r * 0.45f}},
      kLightBlue);
  c.FillEllipse(cx - r * 0.2f, cy - r * 0.5f, r * 0.12f, r * 0.12f, kWhite);
}

RgbPicture ToRgb(const PixelCanvas& c) {
  const auto palette = CursorPalette();
  RgbPicture out;
  out.width = c.Width();
  out.height = c.Height();
  for (std::uint8_t i : c.Indexes()) {
    const std::uint8_t* e = &palette[static_cast<std::size_t>(i) * 4];
    out.pixels.push_back(i == 0 ? kMagenta : 0xFF000000u | e[0] << 16 | e[1] << 8 | e[2]);
  }
  return out;
}

}  // namespace

RgbPicture DrawScreenshotLogo() {
  const int scale = 2, gap = 2, gem = 16;
  PixelCanvas c(2 + gem + 4 + TextWidth(scale, gap) + 2, 20);
  PixelCanvas gemPart(c.Width(), c.Height()), textPart(c.Width(), c.Height());
  DrawGem(gemPart, 2 + gem / 2.0f, 10, gem / 2.0f - 0.5f);
  gemPart.Outline(kBlack);
  DrawText(textPart, 2 + gem + 4, 3, scale, gap, kWhite);
  textPart.Outline(kBlack);
  c.Stamp(gemPart);
  c.Stamp(textPart);
  return ToRgb(c);
}

RgbPicture DrawFadeLogo() {
  const int scale = 3, gap = 3;
  PixelCanvas c(180, 110);
  PixelCanvas gemPart(c.Width(), c.Height()), textPart(c.Width(), c.Height());
  DrawGem(gemPart, 90, 28, 22);
  gemPart.Outline(kBlack);
  DrawText(textPart, (c.Width() - TextWidth(scale, gap)) / 2, 62, scale, gap, kGold);
  textPart.Outline(kBlack);
  textPart.Outline(kDarkGold);
  c.Stamp(gemPart);
  c.Stamp(textPart);
  return ToRgb(c);
}

}  // namespace sampledata

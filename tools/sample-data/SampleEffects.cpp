#include "SampleEffects.h"

#include <algorithm>
#include <cmath>

#include "res/EZeffectRes.h"
#include "writers/EffectWriters.h"
#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace sampledata {

namespace {

constexpr int kGlowSize = 32;

// A white glow fading to black at its edge (drawn additively, black adds nothing).
std::vector<std::uint32_t> GlowPixels() {
  std::vector<std::uint32_t> pixels;
  const float centre = (kGlowSize - 1) / 2.0f;
  for (int y = 0; y < kGlowSize; ++y)
    for (int x = 0; x < kGlowSize; ++x) {
      const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / centre;
      const float v = std::clamp(1.0f - d, 0.0f, 1.0f);
      const auto c = static_cast<std::uint32_t>(255.0f * v * v);
      pixels.push_back(0xFF000000u | c << 16 | c << 8 | c);
    }
  return pixels;
}

// A glow of the colour 40 pixels wide that rises and brightens over frames 1 to 29 and fades out over
// frames 30 to 60, drawn additively.
std::vector<std::uint8_t> GlowAnimation(float red, float green, float blue) {
  StrKeyFrame base = fixtures::MakeStrKey(0, 0);
  base.x = 320.0f;
  base.y = 240.0f;
  base.us = base.vs = 1.0f;
  const float xs[4] = {-20.0f, 20.0f, 20.0f, -20.0f}, ys[4] = {-20.0f, -20.0f, 20.0f, 20.0f};
  for (int i = 0; i < 4; ++i) {
    base.cornerX[i] = xs[i];
    base.cornerY[i] = ys[i];
  }
  base.red = red;
  base.green = green;
  base.blue = blue;
  base.srcBlend = 5;   // source alpha
  base.destBlend = 2;  // one
  StrKeyFrame rise = fixtures::MakeStrKey(1, 1);
  rise.y = -0.5f;
  rise.alpha = 8.0f;
  StrKeyFrame fade = fixtures::MakeStrKey(30, 1);
  fade.y = -0.5f;
  fade.alpha = -7.0f;
  fixtures::StrLayerDesc glow;
  glow.textureNames.push_back("sample_glow.bmp");
  glow.keys = {base, rise, fade, fixtures::MakeStrKey(60, 1)};
  fixtures::StrFileDesc file;
  file.layers = {fixtures::StrLayerDesc{}, glow};
  return fixtures::WriteStr(file);
}

// The spark the sprite particles of the skill effects show ("이팩트\particle1"): a small round dot
// on one action of one frame.
std::vector<std::uint8_t> SparkSpr() {
  fixtures::SprFileDesc spr;
  constexpr int kSide = 8;
  spr.paletteImages.push_back(fixtures::PatternImage(kSide, kSide, 1, [](int x, int y) {
    const int dx = 2 * x - (kSide - 1), dy = 2 * y - (kSide - 1);
    return dx * dx + dy * dy <= (kSide - 1) * (kSide - 1);
  }));
  spr.palette[4] = 255, spr.palette[5] = 240, spr.palette[6] = 200;
  return fixtures::WriteSpr(spr);
}

std::vector<std::uint8_t> SparkAct() {
  fixtures::ActFileDesc act;
  act.actions.push_back({fixtures::OneLayerFrame(0, 8, 8)});
  return fixtures::WriteAct(act);
}

}  // namespace

std::vector<EffectFile> DrawEffects() {
  return {
      {"sprite\\\xC0\xCC\xC6\xD1\xC6\xAE\\particle1.spr", SparkSpr()},
      {"sprite\\\xC0\xCC\xC6\xD1\xC6\xAE\\particle1.act", SparkAct()},
      {"texture\\effect\\sample_glow.bmp", fixtures::WriteBmp24(kGlowSize, kGlowSize, GlowPixels())},
      {"texture\\effect\\angel.str", GlowAnimation(255.0f, 240.0f, 200.0f)},
      {"texture\\effect\\\xBB\xA1\xB0\xA3\xC6\xF7\xBC\xC7.str", GlowAnimation(255.0f, 80.0f, 80.0f)},
      {"texture\\effect\\devil.str", GlowAnimation(120.0f, 40.0f, 160.0f)},
  };
}

}  // namespace sampledata

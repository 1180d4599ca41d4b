// Pixel tests of the OpenGL device on an EGL surfaceless context (Mesa's software rasteriser): what
// the states and stage operations produce is compared with a CPU evaluation of the same operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/api/Device3D.h"
#include "platform/gl/GlDeviceCore.h"
#include "render/GlDeviceTest.h"
#include "render/ScreenDraw.h"
#include "render/Texture.h"

namespace {

using Rgba = std::array<float, 4>;

Rgba FromArgb(std::uint32_t c) {
  return {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f, (c >> 24) / 255.0f};
}

class GlPixels : public GlDeviceTest {
 protected:
  void SetUp() override {
    ASSERT_NE(device_, nullptr) << "no EGL surfaceless OpenGL device: " << error_;
    ASSERT_EQ(OpenDisplay(16, 16), kDisplayOk);
    ASSERT_EQ(g_renderer, renderer_);
    dev = device_;
  }
  void TearDown() override {
    if (device_) CloseDisplay();
  }

  // A one-pixel quad over pixel (x, y): pixel centres are at whole coordinates.
  void PixelQuad(int x, int y, std::uint32_t diffuse, std::uint32_t specular = 0xFF000000u, int size = 1) {
    TLVertex v[4];
    const float xs[4] = {0, 1, 0, 1}, ys[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
      v[i].x = static_cast<float>(x) + xs[i] * size - 0.5f;
      v[i].y = static_cast<float>(y) + ys[i] * size - 0.5f;
      v[i].z = 0.5f;
      v[i].rhw = 1.0f;
      v[i].diffuse = diffuse;
      v[i].specular = specular;
      v[i].u = xs[i];
      v[i].v = ys[i];
    }
    dev->DrawPrimitive(plat::kPrimTriangleStrip, plat::kFvfTLVertex, v, 4);
  }
  std::uint32_t Pixel(int x, int y) {
    std::vector<std::uint8_t> px;
    int pitch = 0;
    EXPECT_TRUE(dev->ReadBackBuffer(px, pitch));
    std::uint32_t p = 0;
    std::memcpy(&p, &px[static_cast<std::size_t>(y) * pitch + x * 4], 4);
    return p & 0xFFFFFF;
  }
  static void ExpectNear(std::uint32_t got, Rgba want, const std::string& what) {
    const int g[3] = {static_cast<int>((got >> 16) & 0xFF), static_cast<int>((got >> 8) & 0xFF),
                      static_cast<int>(got & 0xFF)};
    for (int c = 0; c < 3; ++c) {
      const float w = std::clamp(want[c], 0.0f, 1.0f) * 255.0f;
      EXPECT_LE(std::fabs(g[c] - w), 1.0f) << what << " channel " << c << " got " << g[c] << " want " << w;
    }
  }
  void Base() {
    using namespace plat;
    dev->SetRenderState(kRsAlphaBlendEnable, 0);
    dev->SetRenderState(kRsAlphaTestEnable, 0);
    dev->SetRenderState(kRsZEnable, 0);
    dev->SetRenderState(kRsFogEnable, 0);
    dev->SetRenderState(kRsColorKeyEnable, 0);
    dev->SetRenderState(kRsCullMode, kCullNone);
    dev->SetTextureStageState(0, kTssColorOp, kTopModulate);
    dev->SetTextureStageState(0, kTssColorArg1, kTaTexture);
    dev->SetTextureStageState(0, kTssColorArg2, kTaDiffuse);
    dev->SetTextureStageState(0, kTssAlphaOp, kTopModulate);
    dev->SetTextureStageState(0, kTssAlphaArg1, kTaTexture);
    dev->SetTextureStageState(0, kTssAlphaArg2, kTaDiffuse);
    dev->SetTextureStageState(1, kTssColorOp, kTopDisable);
    dev->SetTextureStageState(1, kTssAlphaOp, kTopDisable);
  }
  CTexture* Texel(std::uint32_t argb) {
    auto* t = new CTexture(1, 1, plat::PixelFormat::kArgb8888);
    EXPECT_TRUE(t->Update(&argb, 4));
    return t;
  }

  plat::IDevice3DPort* dev = nullptr;
};

// The result of the sixteen stage modes, evaluated on the CPU from the modes' table.
struct StageResult {
  Rgba colour;
  float alpha;
};

Rgba Mul(Rgba a, Rgba b) {
  return {a[0] * b[0], a[1] * b[1], a[2] * b[2], a[3] * b[3]};
}
Rgba Clamp(Rgba a) {
  for (float& f : a) f = std::clamp(f, 0.0f, 1.0f);
  return a;
}

StageResult EvaluateMode(int mode, Rgba t, Rgba d, Rgba t1) {
  Rgba c0{};
  float a0 = 0;
  auto lerp = [](Rgba a, Rgba b, float f) {
    return Rgba{a[0] * f + b[0] * (1 - f), a[1] * f + b[1] * (1 - f), a[2] * f + b[2] * (1 - f), 0};
  };
  auto inv = [](Rgba a) { return Rgba{1 - a[0], 1 - a[1], 1 - a[2], 1 - a[3]}; };
  switch (mode) {
    case 0:
      c0 = Mul(t, d);
      a0 = t[3] * d[3];
      break;
    case 1:
    case 2:
      c0 = Mul(t, d);
      a0 = t[3];
      break;
    case 3:
      c0 = Clamp({t[0] + d[0], t[1] + d[1], t[2] + d[2], 0});
      a0 = d[3];
      break;
    case 4:
      c0 = lerp(t, d, t[3]);
      a0 = d[3];
      break;
    case 6:
      c0 = Mul(inv(t), d);
      a0 = d[3];
      break;
    case 7:
      c0 = t;
      a0 = t[3];
      break;
    case 8:
      c0 = Mul(t, d);
      a0 = t[3];
      break;
    case 13:
      c0 = Clamp({t[0] + d[0], t[1] + d[1], t[2] + d[2], 0});
      a0 = t[3];
      break;
    default:
      c0 = Mul(t, d);
      a0 = d[3];
      break;
  }
  Rgba c = c0;
  float a = a0;
  if (mode >= 5) {
    a = t1[3];
    switch (mode) {
      case 5:
        c = Mul(t1, c0);
        break;
      case 6:
        c = Mul(inv(t1), c0);
        break;
      case 7:
        c = Mul(Rgba{t1[3], t1[3], t1[3], 0}, c0);
        break;
      case 8:
      case 11:
        c = {t1[0] + c0[0], t1[1] + c0[1], t1[2] + c0[2], 0};
        break;
      case 9:
        c = lerp(t1, c0, t1[3]);
        break;
      case 10:
        c = lerp(t1, c0, d[3]);
        break;
      case 12:
        c = {1 - t1[0] + c0[0], 1 - t1[1] + c0[1], 1 - t1[2] + c0[2], 0};
        break;
      case 13:
        c = Mul(t1, c0);
        break;
      case 14:
        c = {2 * t1[0] * c0[0], 2 * t1[1] * c0[1], 2 * t1[2] * c0[2], 0};
        break;
      case 15:
        c = {t1[0] + c0[0] - 0.5f, t1[1] + c0[1] - 0.5f, t1[2] + c0[2] - 0.5f, 0};
        break;
    }
  }
  return {Clamp(c), std::clamp(a, 0.0f, 1.0f)};
}

TEST_F(GlPixels, EveryStageModeMatchesItsTable) {
  const std::uint32_t texel = 0x998040C0, diffuse = 0xB360A040, texel1 = 0x663090F0;
  CTexture* t = Texel(texel);
  CTexture* t1 = Texel(texel1);
  for (int mode = 0; mode < 16; ++mode) {
    const StageResult want = EvaluateMode(mode, FromArgb(texel), FromArgb(diffuse), FromArgb(texel1));
    dev->Clear(0xFF000000);
    dev->BeginScene();
    Base();
    renderer_->ApplyBlendMode(static_cast<std::uint32_t>(mode));
    dev->SetTexture(0, t->deviceTexture);
    dev->SetTexture(1, t1->deviceTexture);
    PixelQuad(3, 3, diffuse);
    // The alpha as a grey level: white background times the source alpha.
    dev->SetRenderState(plat::kRsAlphaBlendEnable, 1);
    dev->SetRenderState(plat::kRsSrcBlend, plat::kBlendZero);
    dev->SetRenderState(plat::kRsDestBlend, plat::kBlendSrcAlpha);
    dev->EndScene();
    ExpectNear(Pixel(3, 3), want.colour, "mode " + std::to_string(mode) + " colour");
    dev->Clear(0xFFFFFFFF);
    dev->BeginScene();
    PixelQuad(3, 3, diffuse);
    dev->EndScene();
    ExpectNear(Pixel(3, 3), {want.alpha, want.alpha, want.alpha, 0},
               "mode " + std::to_string(mode) + " alpha");
    dev->SetTexture(1, 0);
  }
  delete t;
  delete t1;
}

struct BlendCase {
  std::uint32_t src, dest;
};

TEST_F(GlPixels, FrameBufferBlendFactors) {
  const std::uint32_t background = 0xFF4080C0, colour = 0x80C06020;
  const Rgba s = FromArgb(colour), d = FromArgb(background);
  const BlendCase cases[] = {{plat::kBlendOne, plat::kBlendOne},
                             {plat::kBlendSrcAlpha, plat::kBlendInvSrcAlpha},
                             {plat::kBlendOne, plat::kBlendSrcAlpha},
                             {plat::kBlendDestColor, plat::kBlendZero},
                             {plat::kBlendZero, plat::kBlendInvSrcColor}};
  auto factor = [&](std::uint32_t f, int c) {
    switch (f) {
      case plat::kBlendZero:
        return 0.0f;
      case plat::kBlendOne:
        return 1.0f;
      case plat::kBlendSrcAlpha:
        return s[3];
      case plat::kBlendInvSrcAlpha:
        return 1 - s[3];
      case plat::kBlendDestColor:
        return d[c];
      case plat::kBlendInvSrcColor:
        return 1 - s[c];
      default:
        return 1.0f;
    }
  };
  for (const BlendCase& b : cases) {
    dev->Clear(background);
    dev->BeginScene();
    Base();
    dev->SetTexture(0, 0);
    dev->SetRenderState(plat::kRsAlphaBlendEnable, 1);
    dev->SetRenderState(plat::kRsSrcBlend, b.src);
    dev->SetRenderState(plat::kRsDestBlend, b.dest);
    PixelQuad(5, 5, colour);
    dev->EndScene();
    Rgba want{};
    for (int c = 0; c < 3; ++c) want[c] = s[c] * factor(b.src, c) + d[c] * factor(b.dest, c);
    ExpectNear(Pixel(5, 5), want, "blend " + std::to_string(b.src) + "/" + std::to_string(b.dest));
  }
}

TEST_F(GlPixels, FogFromTheSpecularAlpha) {
  dev->Clear(0xFF000000);
  dev->BeginScene();
  Base();
  dev->SetTexture(0, 0);
  dev->SetRenderState(plat::kRsFogEnable, 1);
  dev->SetRenderState(plat::kRsFogColor, 0xFF0000FF);
  PixelQuad(1, 1, 0xFFFF0000, 0x00000000);  // fog factor 0: all fog colour
  PixelQuad(2, 1, 0xFFFF0000, 0xFF000000);  // fog factor 255: no fog
  PixelQuad(3, 1, 0xFFFF0000, 0x80000000);
  dev->SetRenderState(plat::kRsFogEnable, 0);
  PixelQuad(4, 1, 0xFFFF0000, 0x00000000);  // fog off: the factor is ignored
  dev->EndScene();
  EXPECT_EQ(Pixel(1, 1), 0x0000FFu);
  EXPECT_EQ(Pixel(2, 1), 0xFF0000u);
  ExpectNear(Pixel(3, 1), {128 / 255.0f, 0, 127 / 255.0f, 0}, "half fog");
  EXPECT_EQ(Pixel(4, 1), 0xFF0000u);
}

TEST_F(GlPixels, AlphaTestOfTheAlphaTestedListAt206And207) {
  renderer_->ClearBackBuffer(true);
  for (int i = 0; i < 2; ++i) {
    RenderQuad* q = renderer_->NewQuad();
    for (int k = 0; k < 4; ++k) {
      q->vertices[k].x = 2.0f + 4 * i + (k & 1) * 2 - 0.5f;
      q->vertices[k].y = 2.0f + (k >> 1) * 2 - 0.5f;
      q->vertices[k].z = 0.5f;
      q->vertices[k].rhw = 1.0f;
      q->vertices[k].diffuse = (i == 0 ? 206u : 207u) << 24 | 0xFFFFFF;
    }
    renderer_->AddPrimitive(q, 0x11);
  }
  ASSERT_TRUE(renderer_->DrawScene());
  EXPECT_EQ(Pixel(2, 2), 0u);         // 206 fails the test
  EXPECT_EQ(Pixel(6, 2), 0xCFCFCFu);  // 207 passes and blends over black
}

TEST_F(GlPixels, ColourKeyOnAndOff) {
  // A 2x1 texture in 1-5-5-5: a keyed magenta texel and a white one.
  const std::uint16_t key = 0xFC1F, white = 0xFFFF;
  CTexture keyed(2, 1, plat::PixelFormat::kArgb1555, true, key);
  const std::uint16_t texels[2] = {key, white};
  ASSERT_TRUE(keyed.Update(texels, 4));
  for (int on = 0; on < 2; ++on) {
    dev->Clear(0xFF000000);
    dev->BeginScene();
    Base();
    dev->SetTextureStageState(0, plat::kTssMinFilter, plat::kTexfPoint);
    dev->SetTextureStageState(0, plat::kTssMagFilter, plat::kTexfPoint);
    dev->SetRenderState(plat::kRsColorKeyEnable, static_cast<std::uint32_t>(on));
    dev->SetTexture(0, keyed.deviceTexture);
    TLVertex v[4];
    for (int i = 0; i < 4; ++i) {
      v[i].x = (i & 1) ? 3.5f : -0.5f;  // pixels 0..3: two pixels per texel
      v[i].y = (i >> 1) ? 0.5f : -0.5f;
      v[i].rhw = 1.0f;
      v[i].diffuse = 0xFFFFFFFF;
      v[i].u = (i & 1) ? 1.0f : 0.0f;
      v[i].v = (i >> 1) ? 1.0f : 0.0f;
    }
    dev->DrawPrimitive(plat::kPrimTriangleStrip, plat::kFvfTLVertex, v, 4);
    dev->EndScene();
    EXPECT_EQ(Pixel(0, 0), on ? 0x000000u : 0xFF00FFu) << "key " << on;
    EXPECT_EQ(Pixel(3, 0), 0xFFFFFFu) << "key " << on;
  }
}

TEST_F(GlPixels, FourByFourTextureDrawnOneToOneIsNotBlurred) {
  const std::uint32_t W = 0xFFFFFFFF, B = 0x00000000;
  const std::uint32_t texels[16] = {B, B, W, W, B, B, W, W, W, W, B, B, W, W, B, B};
  CTexture t(4, 4, plat::PixelFormat::kArgb8888);
  ASSERT_TRUE(t.Update(texels, 16));
  renderer_->ClearBackBuffer(true);
  DrawScreenImage(4, 4, 4, 4, 0xFFFFFFFF, &t);  // linear filtering, as the device was created with
  ASSERT_TRUE(renderer_->DrawScene());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(Pixel(4 + x, 4 + y), texels[y * 4 + x] ? 0xFFFFFFu : 0u) << x << "," << y;
  EXPECT_EQ(Pixel(3, 4), 0u);
  EXPECT_EQ(Pixel(8, 4), 0u);
}

TEST_F(GlPixels, CullModeWithTheYFlip) {
  // On the screen (y down) a, b, c turns clockwise; a, c, b counter-clockwise.
  auto triangle = [&](bool clockwise, float ox) {
    TLVertex v[3];
    const float xs[3] = {0, 4, 0}, ys[3] = {0, 0, 4};
    const int order[3] = {0, clockwise ? 1 : 2, clockwise ? 2 : 1};
    for (int i = 0; i < 3; ++i) {
      v[i].x = ox + xs[order[i]] - 0.5f;
      v[i].y = ys[order[i]] - 0.5f;
      v[i].rhw = 1.0f;
      v[i].diffuse = 0xFFFFFFFF;
    }
    dev->DrawPrimitive(plat::kPrimTriangleList, plat::kFvfTLVertex, v, 3);
  };
  const std::uint32_t modes[3] = {plat::kCullNone, plat::kCullCw, plat::kCullCcw};
  for (std::uint32_t mode : modes) {
    dev->Clear(0xFF000000);
    dev->BeginScene();
    Base();
    dev->SetTexture(0, 0);
    dev->SetRenderState(plat::kRsCullMode, mode);
    triangle(true, 0);
    triangle(false, 8);
    dev->EndScene();
    EXPECT_EQ(Pixel(0, 0), mode == plat::kCullCw ? 0u : 0xFFFFFFu) << "mode " << mode;
    EXPECT_EQ(Pixel(8, 0), mode == plat::kCullCcw ? 0u : 0xFFFFFFu) << "mode " << mode;
  }
}

TEST_F(GlPixels, DepthTestAndConsecutiveDrawsBatch) {
  auto* gl = dynamic_cast<plat::GlDeviceCore*>(dev);
  ASSERT_NE(gl, nullptr);
  dev->Clear(0xFF000000);
  dev->BeginScene();
  Base();
  dev->SetTexture(0, 0);
  dev->SetRenderState(plat::kRsZEnable, 1);
  dev->SetRenderState(plat::kRsZWriteEnable, 1);
  const std::uint64_t before = gl->GlDrawCalls();
  for (int i = 0; i < 100; ++i) PixelQuad(i % 16, 7, 0xFF00FF00);
  dev->SetRenderState(plat::kRsZEnable, 1);  // no change: the batch goes on
  PixelQuad(9, 9, 0xFF00FF00);
  dev->EndScene();
  EXPECT_EQ(gl->GlDrawCalls() - before, 1u);
  // A farther quad behind the near ones is hidden.
  dev->BeginScene();
  TLVertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].x = (i & 1) ? 15.5f : -0.5f;
    v[i].y = (i >> 1) ? 7.5f : 6.5f;
    v[i].z = 0.9f;
    v[i].rhw = 1.0f;
    v[i].diffuse = 0xFFFF0000;
  }
  dev->DrawPrimitive(plat::kPrimTriangleStrip, plat::kFvfTLVertex, v, 4);
  dev->EndScene();
  EXPECT_EQ(Pixel(3, 7), 0x00FF00u);
}

}  // namespace

// The software GL driver keeps some allocations until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libglapi.so\n"
         "leak:add_to_global_resize\n";
}

// LeakSanitizer's tracer crashes (signal 11) walking the main thread's dynamic thread-local storage once
// the software GL driver is loaded, so thread-local storage is not scanned for pointers here. That can
// only add reports, never hide one; the one it adds is the dynamic loader's own table of the libraries
// Mesa opens (add_to_global_resize), suppressed by name.
extern "C" const char* __lsan_default_options() {
  return "use_tls=0";
}

// The device's content version moves with what changes the picture outside the frames' draws (a texture
// made, written or released, the back buffer written) and stands still over draws; a frame that is as
// the last one is then not drawn again, and the back buffer keeps the last frame drawn.
TEST_F(GlPixels, ContentVersionAndUnchangedFrames) {
  std::uint64_t v = dev->ContentVersion();
  CTexture t(4, 4, plat::PixelFormat::kArgb8888);
  const std::uint32_t white[16] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                   0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                   0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  ASSERT_TRUE(t.Update(white, 16));
  EXPECT_NE(dev->ContentVersion(), v) << "a texture made and written";
  auto frame = [&](int x) {
    renderer_->ClearBeforeDraw(0xFF000000u);
    DrawScreenImage(x, 4, 4, 4, 0xFFFFFFFF, &t);
    EXPECT_TRUE(renderer_->DrawScene());
    return !renderer_->FrameUnchanged();
  };
  EXPECT_TRUE(frame(4));
  v = dev->ContentVersion();
  EXPECT_FALSE(frame(4)) << "the same picture";
  EXPECT_EQ(dev->ContentVersion(), v) << "draws leave the version";
  EXPECT_EQ(Pixel(5, 5), 0xFFFFFFu) << "the back buffer keeps the last frame drawn";
  EXPECT_TRUE(frame(8));
  EXPECT_EQ(Pixel(5, 5), 0u);
  EXPECT_EQ(Pixel(9, 5), 0xFFFFFFu);
  const std::uint32_t dot[1] = {0xFFFF0000u};
  ASSERT_TRUE(dev->DrawImageOverBackBuffer(0, 0, 1, 1, dot));
  EXPECT_NE(dev->ContentVersion(), v) << "the back buffer written";
  EXPECT_TRUE(frame(8)) << "drawn again over what was written";
}

// The OpenGL device's batching across textures and its specialised programs leave the picture as it
// was: a scene with every render list, fog, all sixteen stage blend modes, two textures per list and
// alternating textures is drawn by the device as it draws without them (a GL draw call per texture
// change, the generic program) and with them, and the two read-back images must be equal, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/Device3D.h"
#include "platform/gl/GlDeviceCore.h"
#include "render/GlDeviceTest.h"
#include "render/RenderGlobals.h"
#include "render/Texture.h"

namespace {

constexpr int kWidth = 96, kHeight = 64;

// Deterministic texels: every channel varies, and the alpha runs from clear to opaque.
std::uint32_t Texel(std::uint32_t seed, int i) {
  std::uint32_t x = seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 12345u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  const std::uint32_t alpha = (i * 37 + seed * 11) % 4 == 0 ? 0xFF : (x >> 24);
  return alpha << 24 | (x & 0xFFFFFF);
}

std::unique_ptr<CTexture> MakeTexture(int w, int h, plat::PixelFormat format, std::uint32_t seed,
                                      bool key = false, std::uint32_t keyValue = 0) {
  auto t = std::make_unique<CTexture>(w, h, format, key, keyValue);
  const int bpp = plat::BytesPerPixel(format);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * bpp);
  for (int i = 0; i < w * h; ++i) {
    std::uint32_t p = plat::ArgbToPixel(format, Texel(seed, i));
    if (key && i % 5 == 2) p = keyValue;
    std::memcpy(&pixels[static_cast<std::size_t>(i) * bpp], &p, bpp);
  }
  EXPECT_TRUE(t->Update(pixels.data(), w * bpp));
  return t;
}

template <typename Vertex>
void PlaceQuad(Vertex* v, float x, float y, float w, float h, float z, float rhw, std::uint32_t diffuse) {
  for (int k = 0; k < 4; ++k) {
    v[k].x = x + (k & 1) * w - 0.5f;
    v[k].y = y + (k >> 1) * h - 0.5f;
    v[k].z = z;
    v[k].rhw = rhw;
    v[k].diffuse = diffuse;
    v[k].u = (k & 1) ? 1.25f : -0.125f;  // a little outside 0..1, so the addressing modes show
    v[k].v = (k >> 1) ? 1.0f : 0.0f;
  }
}

class GlBatching : public GlDeviceTest {
 protected:
  void SetUp() override { ASSERT_NE(device_, nullptr) << "no EGL surfaceless OpenGL device: " << error_; }
  void TearDown() override {
    LightmapStageSupported = 1;
    FogColor = 0;
  }

  plat::GlDeviceCore* Gl() { return dynamic_cast<plat::GlDeviceCore*>(device_); }

  // The whole scene on a display opened with the given device options; the image and the GL draw
  // calls it took.
  std::vector<std::uint8_t> DrawScene(const plat::GlDeviceOptions& options, std::uint64_t& draws) {
    Gl()->SetOptions(options);
    std::vector<std::uint8_t> pixels;
    if (OpenDisplay(kWidth, kHeight) != kDisplayOk) {
      ADD_FAILURE() << "the display does not open";
      return pixels;
    }
    {
      // Ten textures of one size (a shared array grows twice), one of them destroyed and its layer
      // taken again; a second size; keyed and unkeyed 5-6-5 textures in one array; a texture too
      // large to share.
      std::vector<std::unique_ptr<CTexture>> small;
      for (std::uint32_t i = 0; i < 10; ++i)
        small.push_back(MakeTexture(4, 4, plat::PixelFormat::kArgb8888, i + 1));
      small[3].reset();
      small[3] = MakeTexture(4, 4, plat::PixelFormat::kArgb8888, 99);
      std::vector<std::unique_ptr<CTexture>> mid;
      for (std::uint32_t i = 0; i < 3; ++i)
        mid.push_back(MakeTexture(8, 8, plat::PixelFormat::kArgb4444, 20 + i));
      std::vector<std::unique_ptr<CTexture>> keyed;
      keyed.push_back(MakeTexture(4, 4, plat::PixelFormat::kRgb565, 30, true, 0xF81F));
      keyed.push_back(MakeTexture(4, 4, plat::PixelFormat::kRgb565, 31));
      keyed.push_back(MakeTexture(4, 4, plat::PixelFormat::kRgb565, 32, true, 0xF81F));
      auto large = MakeTexture(1024, 512, plat::PixelFormat::kArgb1555, 40);
      const plat::TextureHandle mipped = MipmappedTexture();

      const std::uint64_t before = Gl()->GlDrawCalls();
      renderer_->ClearToBackground();
      FogColor = 0xFF406080u;
      renderer_->SetFogEnabled(true);
      FileLists(small, mid, keyed, large.get(), 0);
      EXPECT_TRUE(renderer_->DrawScene());
      // A second frame through the ground pass without the lightmap stage, over the first and with
      // the states the first left behind.
      LightmapStageSupported = 0;
      FileLists(small, mid, keyed, large.get(), 1);
      EXPECT_TRUE(renderer_->DrawScene());
      DrawStageModes(small, mid, mipped);
      draws = Gl()->GlDrawCalls() - before;
      int pitch = 0;
      EXPECT_TRUE(device_->ReadBackBuffer(pixels, pitch));
      device_->DestroyTexture(mipped);
    }
    CloseDisplay();
    return pixels;
  }

  // An 8 x 8 texture with three levels, drawn smaller than it is.
  plat::TextureHandle MipmappedTexture() {
    plat::TextureDesc desc;
    desc.width = desc.height = 8;
    desc.format = plat::PixelFormat::kArgb8888;
    desc.mipLevels = 3;
    const plat::TextureHandle h = device_->CreateTexture(desc);
    for (int level = 0, size = 8; level < 3; ++level, size /= 2) {
      std::vector<std::uint32_t> texels(static_cast<std::size_t>(size) * size);
      for (int i = 0; i < size * size; ++i) texels[i] = Texel(50 + level, i);
      EXPECT_TRUE(device_->UpdateTexture(h, level, texels.data(), size * 4));
    }
    return h;
  }

  RenderQuad* Quad(float x, float y, float size, float z, float rhw, std::uint32_t diffuse, CTexture* t) {
    RenderQuad* q = renderer_->NewQuad();
    PlaceQuad(q->quad, x, y, size, size, z, rhw, diffuse);
    q->texture = t;
    q->blendMode = 0;
    q->srcBlend = plat::kBlendSrcAlpha;
    q->destBlend = plat::kBlendInvSrcAlpha;
    return q;
  }

  // Every list, each with primitives of two or more textures in alternation; second: the frame
  // through the ground and ground-light lists instead of the lightmap list.
  void FileLists(std::vector<std::unique_ptr<CTexture>>& small, std::vector<std::unique_ptr<CTexture>>& mid,
                 std::vector<std::unique_ptr<CTexture>>& keyed, CTexture* large, int second) {
    const float oy = second ? 2.0f : 0.0f;
    // Depth from the reciprocal w (near 10, far 1500): the fog factor runs over the scene.
    auto rhw = [](int i) {
      return 0.1f / static_cast<float>(1 + i % 9) - 0.0015f * static_cast<float>(i % 4);
    };
    for (int i = 0; i < 12; ++i) {  // opaque, with the colour key of the first frame's opaque list
      CTexture* t = i % 3 == 0   ? keyed[i % 2 ? 0 : 2].get()
                    : i % 3 == 1 ? keyed[1].get()
                                 : small[i % 4].get();
      renderer_->AddPrimitive(Quad(2.0f + i * 5, 2 + oy, 7, 0.2f + 0.05f * (i % 5), rhw(i), 0xFFC0E0FF, t),
                              0);
    }
    for (int i = 0; i < 6; ++i) {
      if (second) {
        renderer_->AddPrimitive(Quad(4.0f + i * 9, 10, 8, 0.3f, rhw(i), 0xFFFFFFFF, mid[i % 2].get()), 0x800);
        renderer_->AddPrimitive(Quad(6.0f + i * 9, 12, 6, 0.25f, rhw(i), 0x80FFFFFF, small[i % 3].get()),
                                0x1000);
      } else {
        LightmapQuad* q = renderer_->NewLightmapQuad();
        PlaceQuad(q->quad, 4.0f + i * 9, 10, 8, 8, 0.3f, rhw(i + 3), 0xFFFFFFFF);
        for (int k = 0; k < 4; ++k) {
          q->quad[k].u2 = (k & 1) ? 0.8f : 0.1f;
          q->quad[k].v2 = (k >> 1) ? 0.9f : 0.2f;
        }
        q->texture = mid[i % 2].get();
        q->lightmap = small[5 + i % 2].get();
        renderer_->AddLightmapPrimitive(q, 0);
      }
    }
    for (int i = 0; i < 4; ++i) {  // two textures per primitive
      LightmapQuad* q = renderer_->NewLightmapQuad();
      PlaceQuad(q->quad, 60.0f + i * 8, 10 + oy, 9, 9, 0.28f, rhw(i), 0xFFFFFFFF);
      for (int k = 0; k < 4; ++k) {
        q->quad[k].u2 = (k & 1) ? 1.0f : 0.0f;
        q->quad[k].v2 = (k >> 1) ? 0.5f : 0.0f;
      }
      q->texture = small[i % 2].get();
      q->lightmap = i % 2 ? mid[2].get() : small[7].get();
      renderer_->AddMultiTexturePrimitive(q);
    }
    const unsigned keyLists[] = {0x209, 0x101, 0x103, 0x1, 0x11, 0x3, 0x201, 0x203};
    for (int l = 0; l < 8; ++l)
      for (int i = 0; i < 6; ++i) {
        CTexture* t = i % 3 == 2 ? mid[i % 2].get() : small[(l + i) % 10].get();
        if (l == 3 && i == 5) t = large;
        if (l == 6 && i == 4) t = nullptr;
        const std::uint32_t diffuse =
            0x40000000u * static_cast<std::uint32_t>(1 + (i + l) % 3) | (0x30A0F0u ^ (l * 0x102030u));
        renderer_->AddPrimitive(
            Quad(3.0f + i * 7 + l * 3, 20.0f + l * 4 + oy, 9, 0.1f + 0.1f * (i % 6), rhw(i + l), diffuse, t),
            keyLists[l]);
      }
    // All sixteen stage blend modes in the custom-blend lists, with their own blend factors.
    const std::uint32_t factors[][2] = {{plat::kBlendOne, plat::kBlendOne},
                                        {plat::kBlendSrcAlpha, plat::kBlendInvSrcAlpha},
                                        {plat::kBlendDestColor, plat::kBlendZero},
                                        {plat::kBlendOne, plat::kBlendInvSrcColor}};
    for (int mode = 0; mode < 16; ++mode) {
      RenderQuad* q = Quad(2.0f + mode * 5.5f, 50 + oy, 6, 0.4f, rhw(mode), 0xB0FFD0A0u ^ (mode * 0x0F0B07u),
                           mode % 2 ? small[mode % 10].get() : mid[mode % 3].get());
      q->blendMode = static_cast<std::uint32_t>(mode);
      q->srcBlend = factors[mode % 4][0];
      q->destBlend = factors[mode % 4][1];
      renderer_->AddPrimitive(q, mode % 3 == 0 ? 0xD : 0x5);
    }
  }

  // Straight to the device: each stage blend mode with a texture on both stages, the pairs
  // alternating, two coordinate sets, and a mipmapped texture drawn small.
  void DrawStageModes(std::vector<std::unique_ptr<CTexture>>& small,
                      std::vector<std::unique_ptr<CTexture>>& mid, plat::TextureHandle mipped) {
    plat::IDevice3DPort& d = *device_;
    ASSERT_TRUE(d.BeginScene());
    d.SetRenderState(plat::kRsZEnable, 0);
    d.SetRenderState(plat::kRsAlphaBlendEnable, 1);
    d.SetRenderState(plat::kRsAlphaRef, 8);
    d.SetRenderState(plat::kRsSrcBlend, plat::kBlendSrcAlpha);
    d.SetRenderState(plat::kRsDestBlend, plat::kBlendInvSrcAlpha);
    for (int mode = 0; mode < 16; ++mode) {
      renderer_->ApplyBlendMode(static_cast<std::uint32_t>(mode));
      for (int i = 0; i < 3; ++i) {
        d.SetTexture(0, (i % 2 ? small[mode % 10] : small[(mode + 3) % 10])->deviceTexture);
        d.SetTexture(1, (i == 2 ? mid[mode % 3] : small[(mode + i) % 10])->deviceTexture);
        TLVertex2 v[4];
        PlaceQuad(v, 1.0f + mode * 6 + i, 56.0f + i * 2, 5, 5, 0.5f, 1.0f,
                  0xC0FFFFFFu ^ (mode * 0x00112233u));
        for (int k = 0; k < 4; ++k) {
          v[k].u2 = (k & 1) ? 2.0f : 0.0f;
          v[k].v2 = (k >> 1) ? 0.5f : 1.0f;
        }
        d.DrawPrimitive(plat::kPrimTriangleStrip, plat::kFvfTLVertex2, v, 4);
      }
    }
    renderer_->ApplyBlendMode(1);
    d.SetTexture(1, 0);
    d.SetTextureStageState(0, plat::kTssMipFilter, plat::kMipLinear);
    for (int i = 0; i < 4; ++i) {
      d.SetTexture(0, i % 2 ? mipped : small[i]->deviceTexture);
      TLVertex v[4];
      PlaceQuad(v, 80.0f + i * 4, 2.0f + i * 3, 3.0f, 2.5f, 0.5f, 1.0f, 0xFFFFFFFF);
      d.DrawPrimitive(plat::kPrimTriangleStrip, plat::kFvfTLVertex, v, 4);
    }
    d.EndScene();
  }
};

TEST_F(GlBatching, ThePictureIsTheSameWithAndWithoutBatchingAndSpecialisedPrograms) {
  std::uint64_t drawsPlain = 0, drawsBatched = 0;
  const std::vector<std::uint8_t> plain = DrawScene({false, false}, drawsPlain);
  const std::vector<std::uint8_t> batched = DrawScene({true, true}, drawsBatched);
  ASSERT_EQ(plain.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
  ASSERT_EQ(batched.size(), plain.size());
  int differing = 0, first = -1;
  for (std::size_t i = 0; i < plain.size(); i += 4)
    if (std::memcmp(&plain[i], &batched[i], 4) != 0) {
      if (first < 0) first = static_cast<int>(i / 4);
      ++differing;
    }
  EXPECT_EQ(differing, 0) << "first at x " << first % kWidth << " y " << first / kWidth;
  // The scene is not a blank one: it has many colours.
  std::vector<std::uint32_t> colours;
  for (std::size_t i = 0; i < plain.size(); i += 4) {
    std::uint32_t c = 0;
    std::memcpy(&c, &plain[i], 4);
    colours.push_back(c & 0xFFFFFF);
  }
  std::sort(colours.begin(), colours.end());
  EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 500);
  // And the batching took effect.
  EXPECT_LT(drawsBatched, drawsPlain);
}

TEST_F(GlBatching, EachOptionAloneLeavesThePictureAsItWas) {
  std::uint64_t draws = 0;
  const std::vector<std::uint8_t> plain = DrawScene({false, false}, draws);
  EXPECT_TRUE(DrawScene({true, false}, draws) == plain) << "shared arrays, generic program";
  EXPECT_TRUE(DrawScene({false, true}, draws) == plain) << "one array per texture, specialised programs";
}

// Solid single-colour textures, each drawn over one pixel of its own in a row.
class GlTextureArraysOnDevice : public GlBatching {
 protected:
  void SetUp() override {
    GlBatching::SetUp();
    Gl()->SetOptions({});
    ASSERT_EQ(OpenDisplay(64, 8), kDisplayOk);
  }
  void TearDown() override {
    for (plat::TextureHandle h : handles)
      if (h) device_->DestroyTexture(h);
    CloseDisplay();
    GlBatching::TearDown();
  }
  static std::uint32_t Colour(int i) {
    return 0xFF000000u | static_cast<std::uint32_t>(i * 0x0B0713 + 0x102030);
  }
  plat::TextureHandle Solid(int w, int h, std::uint32_t argb, bool key = false) {
    plat::TextureDesc desc;
    desc.width = w;
    desc.height = h;
    desc.format = plat::PixelFormat::kArgb8888;
    desc.colorKey = key;
    desc.colorKeyValue = 0xFFFF00FFu;
    const plat::TextureHandle t = device_->CreateTexture(desc);
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(w) * h, argb);
    EXPECT_TRUE(device_->UpdateTexture(t, 0, texels.data(), w * 4));
    return t;
  }
  void Base() {
    plat::IDevice3DPort& d = *device_;
    d.SetRenderState(plat::kRsZEnable, 0);
    d.SetRenderState(plat::kRsAlphaBlendEnable, 0);
    d.SetRenderState(plat::kRsAlphaTestEnable, 0);
    d.SetRenderState(plat::kRsColorKeyEnable, 1);
    d.SetTextureStageState(0, plat::kTssColorOp, plat::kTopSelectArg1);
    d.SetTextureStageState(0, plat::kTssColorArg1, plat::kTaTexture);
    d.SetTextureStageState(0, plat::kTssAlphaOp, plat::kTopSelectArg1);
    d.SetTextureStageState(0, plat::kTssAlphaArg1, plat::kTaTexture);
    d.SetTextureStageState(1, plat::kTssColorOp, plat::kTopDisable);
  }
  void Pixel(int x, int y, plat::TextureHandle t) {
    device_->SetTexture(0, t);
    TLVertex v[4];
    PlaceQuad(v, static_cast<float>(x), static_cast<float>(y), 1, 1, 0.5f, 1.0f, 0xFFFFFFFF);
    device_->DrawPrimitive(plat::kPrimTriangleStrip, plat::kFvfTLVertex, v, 4);
  }
  std::uint32_t ReadPixel(int x, int y) {
    std::vector<std::uint8_t> px;
    int pitch = 0;
    EXPECT_TRUE(device_->ReadBackBuffer(px, pitch));
    std::uint32_t p = 0;
    std::memcpy(&p, &px[static_cast<std::size_t>(y) * pitch + x * 4], 4);
    return p | 0xFF000000u;
  }
  std::vector<plat::TextureHandle> handles;
};

TEST_F(GlTextureArraysOnDevice, TexturesKeepTheirTexelsWhenTheirArrayGrowsAndLayersAreTakenAgain) {
  for (int i = 0; i < 40; ++i) handles.push_back(Solid(2, 2, Colour(i), i % 7 == 3));
  EXPECT_EQ(Gl()->TextureArrays(), 1u);
  for (int i = 1; i < 40; i += 2) {  // every other one goes; new ones take their layers
    device_->DestroyTexture(handles[i]);
    handles[i] = Solid(2, 2, Colour(100 + i));
  }
  EXPECT_EQ(Gl()->TextureArrays(), 1u);
  device_->Clear(0xFF000000);
  ASSERT_TRUE(device_->BeginScene());
  Base();
  const std::uint64_t before = Gl()->GlDrawCalls();
  for (int i = 0; i < 40; ++i) Pixel(i, 2, handles[i]);
  device_->EndScene();
  EXPECT_EQ(Gl()->GlDrawCalls() - before, 1u);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(ReadPixel(i, 2), Colour(i % 2 ? 100 + i : i)) << "texture " << i;
    std::vector<std::uint8_t> texels;
    int pitch = 0;
    ASSERT_TRUE(device_->ReadTexture(handles[i], 0, texels, pitch));
    std::uint32_t first = 0;
    std::memcpy(&first, texels.data(), 4);
    EXPECT_EQ(first, Colour(i % 2 ? 100 + i : i)) << "texture " << i;
  }
}

struct BatchCase {
  const char* what;
  bool share;
  int expectedDraws;
};

// Ten one-pixel quads: textures of one size alternating, then one of another size, no texture, and a
// state change in their midst.
TEST_F(GlTextureArraysOnDevice, WhatEndsABatch) {
  const BatchCase cases[] = {{"shared arrays", true, 5}, {"an array per texture", false, 10}};
  for (const BatchCase& c : cases) {
    CloseDisplay();  // closing drops every texture
    Gl()->SetOptions({c.share, true});
    ASSERT_EQ(OpenDisplay(64, 8), kDisplayOk);
    handles = {Solid(2, 2, Colour(1)), Solid(2, 2, Colour(2)), Solid(4, 4, Colour(3)),
               Solid(2, 2, Colour(4), true)};
    device_->Clear(0xFF000000);
    ASSERT_TRUE(device_->BeginScene());
    Base();
    const std::uint64_t before = Gl()->GlDrawCalls();
    Pixel(0, 0, handles[0]);
    Pixel(1, 0, handles[1]);  // the same array (keyed or not): the batch goes on
    Pixel(2, 0, handles[3]);
    Pixel(3, 0, handles[0]);
    Pixel(4, 0, handles[2]);  // another size: a new batch
    Pixel(5, 0, 0);           // no texture: the white stand-in, a new batch
    Pixel(6, 0, handles[1]);  // back to the first array: a new batch
    Pixel(7, 0, handles[0]);
    device_->SetRenderState(plat::kRsAlphaBlendEnable, 1);  // a state change: a new batch
    Pixel(8, 0, handles[1]);
    Pixel(9, 0, handles[0]);
    device_->EndScene();
    EXPECT_EQ(Gl()->GlDrawCalls() - before, static_cast<std::uint64_t>(c.expectedDraws)) << c.what;
    const std::uint32_t want[10] = {Colour(1),   Colour(2), Colour(4), Colour(1), Colour(3),
                                    0xFFFFFFFFu, Colour(2), Colour(1), Colour(2), Colour(1)};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(ReadPixel(x, 0), want[x]) << c.what << " pixel " << x;
  }
}

// One hexagon (six triangles around its centre) as a list, a strip, a fan and each of them indexed,
// in one batch: every form covers the same pixels, in its own colour.
TEST_F(GlTextureArraysOnDevice, EveryPrimitiveTypePlainAndIndexedCoversTheSamePixels) {
  CloseDisplay();
  ASSERT_EQ(OpenDisplay(96, 16), kDisplayOk);
  const float cx = 6, cy = 7, r = 6;
  TLVertex ring[7];  // centre, then the six corners
  for (int i = 0; i < 7; ++i) {
    const float a = static_cast<float>(i - 1) * 1.0471976f;
    ring[i].x = i ? cx + r * std::cos(a) : cx;
    ring[i].y = i ? cy + r * std::sin(a) : cy;
    ring[i].z = 0.5f;
    ring[i].rhw = 1.0f;
  }
  const std::uint16_t listIdx[18] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1};
  const std::uint16_t fanIdx[8] = {0, 1, 2, 3, 4, 5, 6, 1};
  // A strip around the centre: corner, centre, corner, ... (degenerate-free for a convex fan shape).
  const std::uint16_t stripIdx[13] = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 1};
  struct Form {
    std::uint32_t type;
    const std::uint16_t* indices;
    int count;
  };
  const Form forms[6] = {{plat::kPrimTriangleList, listIdx, 18},   {plat::kPrimTriangleFan, fanIdx, 8},
                         {plat::kPrimTriangleStrip, stripIdx, 13}, {plat::kPrimTriangleList, listIdx, 18},
                         {plat::kPrimTriangleFan, fanIdx, 8},      {plat::kPrimTriangleStrip, stripIdx, 13}};
  device_->Clear(0xFF000000);
  ASSERT_TRUE(device_->BeginScene());
  Base();
  device_->SetTexture(0, 0);
  device_->SetTextureStageState(0, plat::kTssColorArg1, plat::kTaDiffuse);
  device_->SetTextureStageState(0, plat::kTssAlphaArg1, plat::kTaDiffuse);
  const std::uint64_t before = Gl()->GlDrawCalls();
  for (int f = 0; f < 6; ++f) {
    TLVertex v[18];
    const bool indexed = f >= 3;
    const int n = indexed ? 7 : forms[f].count;
    for (int i = 0; i < n; ++i) {
      v[i] = ring[indexed ? i : forms[f].indices[i]];
      v[i].x += 16.0f * f;
      v[i].diffuse = Colour(f);
    }
    if (indexed)
      device_->DrawIndexedPrimitive(forms[f].type, plat::kFvfTLVertex, v, 7, forms[f].indices,
                                    forms[f].count);
    else
      device_->DrawPrimitive(forms[f].type, plat::kFvfTLVertex, v, n);
  }
  device_->EndScene();
  EXPECT_EQ(Gl()->GlDrawCalls() - before, 1u);
  std::vector<std::uint8_t> px;
  int pitch = 0;
  ASSERT_TRUE(device_->ReadBackBuffer(px, pitch));
  auto at = [&](int x, int y) {
    std::uint32_t p = 0;
    std::memcpy(&p, &px[static_cast<std::size_t>(y) * pitch + x * 4], 4);
    return p | 0xFF000000u;
  };
  int covered = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool in = at(x, y) == Colour(0);
      covered += in;
      for (int f = 1; f < 6; ++f)
        EXPECT_EQ(at(x + 16 * f, y) == Colour(f), in) << "form " << f << " at " << x << "," << y;
    }
  EXPECT_GT(covered, 60);
}

// Quads batch with fixed indices until another kind of primitive joins them: a row of one-pixel quads
// with a one-pixel triangle list, an indexed quad and a fan amid them, in one vertex format and then the
// other, each run one GL draw, and every primitive covers its own pixel in its own colour.
TEST_F(GlTextureArraysOnDevice, OtherPrimitivesJoinABatchOfQuads) {
  CloseDisplay();
  ASSERT_EQ(OpenDisplay(64, 4), kDisplayOk);
  for (int two = 0; two < 2; ++two) {
    device_->Clear(0xFF000000);
    ASSERT_TRUE(device_->BeginScene());
    Base();
    device_->SetTexture(0, 0);
    device_->SetTextureStageState(0, plat::kTssColorArg1, plat::kTaDiffuse);
    device_->SetTextureStageState(0, plat::kTssAlphaArg1, plat::kTaDiffuse);
    const std::uint64_t before = Gl()->GlDrawCalls();
    const std::uint16_t quadAsList[6] = {0, 1, 2, 2, 1, 3};
    for (int x = 0; x < 40; ++x) {
      TLVertex2 v[6];
      PlaceQuad(v, static_cast<float>(x), static_cast<float>(two), 1, 1, 0.5f, 1.0f, Colour(x));
      const std::uint32_t fvf = two ? plat::kFvfTLVertex2 : plat::kFvfTLVertex;
      std::vector<std::uint8_t> bytes(6 * (two ? sizeof(TLVertex2) : sizeof(TLVertex)));
      for (int k = 0; k < 6; ++k) {
        const TLVertex2& from = v[k < 4 ? k : (k == 4 ? 1 : 3)];  // the list repeats two corners
        if (two)
          std::memcpy(&bytes[k * sizeof(TLVertex2)], &from, sizeof(TLVertex2));
        else
          std::memcpy(&bytes[k * sizeof(TLVertex)], &from, sizeof(TLVertex));
      }
      if (x == 7) {  // a triangle list of the quad's two triangles
        std::vector<std::uint8_t> list(bytes.size());
        const std::size_t size = bytes.size() / 6;
        for (int k = 0; k < 6; ++k) std::memcpy(&list[k * size], &bytes[quadAsList[k] * size], size);
        device_->DrawPrimitive(plat::kPrimTriangleList, fvf, list.data(), 6);
      } else if (x == 20) {  // the same quad through indices
        device_->DrawIndexedPrimitive(plat::kPrimTriangleList, fvf, bytes.data(), 4, quadAsList, 6);
      } else if (x == 33) {  // a fan: top-left, top-right, bottom-right, bottom-left
        const std::uint16_t fan[4] = {0, 1, 3, 2};
        device_->DrawIndexedPrimitive(plat::kPrimTriangleFan, fvf, bytes.data(), 4, fan, 4);
      } else {
        device_->DrawPrimitive(plat::kPrimTriangleStrip, fvf, bytes.data(), 4);
      }
    }
    device_->EndScene();
    EXPECT_EQ(Gl()->GlDrawCalls() - before, 1u) << "two coordinate sets: " << two;
    for (int x = 0; x < 40; ++x) EXPECT_EQ(ReadPixel(x, two), Colour(x)) << "two: " << two << " x " << x;
    EXPECT_EQ(ReadPixel(40, two), 0xFF000000u);
  }
}

// Frames larger than half the vertex ring: the writer moves between the ring's halves within a frame
// and between frames, and every quad still draws its own vertices.
TEST_F(GlTextureArraysOnDevice, FramesLargerThanHalfTheRing) {
  CloseDisplay();
  ASSERT_EQ(OpenDisplay(64, 64), kDisplayOk);
  for (int frame = 0; frame < 3; ++frame) {
    device_->Clear(0xFF000000);
    ASSERT_TRUE(device_->BeginScene());
    Base();
    device_->SetTexture(0, 0);
    device_->SetTextureStageState(0, plat::kTssColorArg1, plat::kTaDiffuse);
    device_->SetTextureStageState(0, plat::kTssAlphaArg1, plat::kTaDiffuse);
    const int quads = 100000 + frame * 30000;  // 4 vertices each: 400 000 to 640 000 vertices
    for (int i = 0; i < quads; ++i) {
      TLVertex v[4];
      PlaceQuad(v, static_cast<float>(i % 64), static_cast<float>((i / 64) % 64), 1, 1, 0.5f, 1.0f,
                0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8));
      device_->DrawPrimitive(plat::kPrimTriangleStrip, plat::kFvfTLVertex, v, 4);
    }
    device_->EndScene();
    std::vector<std::uint8_t> px;
    int pitch = 0;
    ASSERT_TRUE(device_->ReadBackBuffer(px, pitch));
    int wrong = 0;
    for (int p = 0; p < 64 * 64; ++p) {
      const int last = quads - 1 - ((quads - 1 - p) % 4096 + 4096) % 4096;  // the last quad over pixel p
      std::uint32_t got = 0;
      std::memcpy(&got, &px[static_cast<std::size_t>(p / 64) * pitch + (p % 64) * 4], 4);
      wrong += (got & 0xFFFFFF) != (static_cast<std::uint32_t>(last * 2654435761u >> 8) & 0xFFFFFF);
    }
    EXPECT_EQ(wrong, 0) << "frame " << frame;
  }
}

}  // namespace

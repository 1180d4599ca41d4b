// Sprite quads trimmed to their image's visible part (TrimSpriteQuad) draw the very pixels the whole
// quads draw, on the OpenGL device of an EGL surfaceless context through the render lists' states: a
// patterned image with a transparent border, drawn as sprites are (scaled, in perspective, mirrored,
// rotated, additive, off whole pixels, fogged), whole and then trimmed, compared byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/Device3D.h"
#include "render/GlDeviceTest.h"
#include "render/SpriteCache.h"
#include "res/SprRes.h"
#include "res/SpritePalette.h"
#include "res/ZeroRunCoder.h"

namespace {

constexpr int kScreen = 96;

// A width x height image whose texels inside [x0, x1) x [y0, y1) are a pattern of four colours (entries
// 1 to 4 with a checker of 2 x 2 texels and diagonal stripes), the rest transparent.
struct PatternImage {
  PatternImage(int w, int h, int x0, int y0, int x1, int y1) {
    image.width = static_cast<std::int16_t>(w);
    image.height = static_cast<std::int16_t>(h);
    std::vector<std::uint8_t> indexes(static_cast<std::size_t>(w) * h, 0);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        indexes[static_cast<std::size_t>(y) * w + x] =
            static_cast<std::uint8_t>(1 + ((x / 2 + y / 2) % 2) * 2 + (x + y) % 3 / 2);
    image.coded = ZeroRunEncode(indexes.data(), indexes.size());
    // Opaque 1-5-5-5 colours.
    palette.colours[1] = 0x8000u | 31u << 10;
    palette.colours[2] = 0x8000u | 31u << 5 | 7u;
    palette.colours[3] = 0x8000u | 12u << 10 | 20u << 5 | 31u;
    palette.colours[4] = 0xFFFFu;
  }
  SprImage image;
  SpritePalette palette;
};

struct TrimCase {
  const char* what;
  float left, top, width, height;  // the quad on the screen (a width or height below 0 mirrors)
  float rhwTop, rhwBottom;
  int angle;       // degrees, about the quad's centre
  unsigned flags;  // the render list's flags
  std::uint32_t destBlend;
  std::uint8_t fogTop = 255, fogBottom = 255;  // the specular alpha (the fog: 255 none) at each edge
};

class SpriteTrim : public GlDeviceTest {
 protected:
  void SetUp() override {
    if (!device_) GTEST_SKIP() << "no EGL surfaceless OpenGL device: " << error_;
    ASSERT_EQ(OpenDisplay(kScreen, kScreen), kDisplayOk);
  }
  void TearDown() override {
    if (!device_) return;
    ShutdownSpriteAtlas();
    CloseDisplay();
  }

  // Draws the case's quad of the image, trimmed or whole, as a frame of its own; answers the back buffer
  // and the quad's area on the screen.
  std::vector<std::uint8_t> Draw(const TrimCase& c, const PatternImage& p, bool trim, float& area,
                                 bool* list = nullptr) {
    renderer_->backgroundColour = 0xFF203040u;
    renderer_->fogOn = c.fogTop != 255 || c.fogBottom != 255;  // into black: the speculars as given
    renderer_->ClearToBackground();
    renderer_->BeginFrame();
    AtlasRect rect;
    CTexture* texture = CachedSpriteTexture(&p.image, &p.palette, rect);
    EXPECT_NE(texture, nullptr);
    RenderQuad* q = renderer_->NewQuad();
    const float xs[4] = {0, 1, 0, 1}, ys[4] = {0, 0, 1, 1};
    const float cx = c.left + c.width / 2, cy = c.top + c.height / 2;
    const float cs = std::cos(c.angle * 3.14159265f / 180), sn = std::sin(c.angle * 3.14159265f / 180);
    for (int k = 0; k < 4; ++k) {
      const float dx = (xs[k] - 0.5f) * c.width, dy = (ys[k] - 0.5f) * c.height;
      TLVertex& v = q->quad[k];
      v.x = cx + dx * cs - dy * sn;
      v.y = cy + dx * sn + dy * cs;
      v.rhw = k < 2 ? c.rhwTop : c.rhwBottom;
      v.z = 1.0f - v.rhw * 0.5f;
      v.diffuse = 0xFFFFFFFFu;
      v.specular = static_cast<std::uint32_t>(k < 2 ? c.fogTop : c.fogBottom) << 24;
      v.u = xs[k] ? rect.u1 : rect.u0;
      v.v = ys[k] ? rect.v1 : rect.v0;
    }
    q->texture = texture;
    q->primitiveType = plat::kPrimTriangleStrip;
    q->srcBlend = plat::kBlendSrcAlpha;
    q->destBlend = c.destBlend;
    q->blendMode = c.flags;
    renderer_->AddPrimitive(q, c.flags);
    if (trim) {
      EXPECT_TRUE(TrimSpriteQuad(*q, rect));
    }
    // The area of its triangles: the strip's two, or the list's.
    auto tri = [](const TLVertex& a, const TLVertex& b, const TLVertex& d) {
      return std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    };
    area = 0;
    if (list) *list = q->indexCount != 0;
    if (q->indexCount == 0) {
      area = tri(q->vertices[0], q->vertices[1], q->vertices[2]) +
             tri(q->vertices[2], q->vertices[1], q->vertices[3]);
    } else {
      for (std::uint32_t i = 0; i + 2 < q->indexCount; i += 3)
        area +=
            tri(q->vertices[q->indices[i]], q->vertices[q->indices[i + 1]], q->vertices[q->indices[i + 2]]);
    }
    EXPECT_TRUE(renderer_->DrawScene());
    std::vector<std::uint8_t> pixels;
    int pitch = 0;
    EXPECT_TRUE(device_->ReadBackBuffer(pixels, pitch));
    return pixels;
  }
};

constexpr unsigned kNormal = kRenderTranslucent | kRenderDepthWrite;  // the depth-sorted list
constexpr unsigned kAdditive = kRenderTranslucent | kRenderCustomBlend;

// The visible part in the middle (kept: 14 x 13 of 24 x 20 texels), and in the top left and bottom right
// corners, where a quad in perspective keeps it within one of its triangles.
struct TrimImage {
  const char* where;
  int x0, y0, x1, y1;
  bool middle;
};
constexpr TrimImage kTrimImages[] = {
    {"middle", 6, 4, 18, 15, true}, {"top left", 0, 2, 7, 6, false}, {"bottom right", 15, 12, 24, 20, false}};

TEST_F(SpriteTrim, TrimmedQuadsDrawTheSamePixels) {
  const TrimCase cases[] = {
      {"one texel a pixel", 20, 30, 25, 21, 0.5f, 0.5f, 0, kNormal, plat::kBlendInvSrcAlpha},
      {"off whole pixels", 20.37f, 30.81f, 25, 21, 0.5f, 0.5f, 0, kNormal, plat::kBlendInvSrcAlpha},
      {"scaled up", 3.5f, 6.25f, 57.5f, 48.3f, 0.5f, 0.5f, 0, kNormal, plat::kBlendInvSrcAlpha},
      {"scaled down", 40.2f, 50.6f, 15.1f, 12.7f, 0.5f, 0.5f, 0, kNormal, plat::kBlendInvSrcAlpha},
      {"in perspective", 10.5f, 12.5f, 49, 41, 0.31f, 0.36f, 0, kNormal, plat::kBlendInvSrcAlpha},
      {"mirrored in perspective", 70.5f, 20.5f, -49, 41, 0.5f, 0.47f, 0, kNormal, plat::kBlendInvSrcAlpha},
      {"rotated", 20.5f, 20.5f, 49, 41, 0.4f, 0.42f, 33, kNormal, plat::kBlendInvSrcAlpha},
      {"additive", 12.3f, 14.9f, 49, 41, 0.5f, 0.5f, 0, kAdditive, plat::kBlendOne},
      {"fogged in perspective", 10.5f, 12.5f, 49, 41, 0.31f, 0.36f, 0, kNormal, plat::kBlendInvSrcAlpha, 120,
       190},
      {"fogged", 20.37f, 30.81f, 37, 31, 0.5f, 0.5f, 0, kNormal, plat::kBlendInvSrcAlpha, 200, 201},
  };
  for (const TrimImage& at : kTrimImages) {
    const PatternImage image(24, 20, at.x0, at.y0, at.x1, at.y1);
    const float kept = static_cast<float>((std::min(at.x1 + 1, 24) - std::max(at.x0 - 1, 0)) *
                                          (std::min(at.y1 + 1, 20) - std::max(at.y0 - 1, 0))) /
                       (24.0f * 20.0f);
    for (const TrimCase& c : cases) {
      const std::string what = std::string(c.what) + ", " + at.where;
      float wholeArea = 0, trimmedArea = 0;
      bool list = false;
      const std::vector<std::uint8_t> whole = Draw(c, image, false, wholeArea);
      const std::vector<std::uint8_t> trimmed = Draw(c, image, true, trimmedArea, &list);
      ASSERT_EQ(whole.size(), trimmed.size()) << what;
      std::size_t differing = 0, drawn = 0;
      for (std::size_t i = 0; i < whole.size(); i += 4) {
        differing +=
            whole[i] != trimmed[i] || whole[i + 1] != trimmed[i + 1] || whole[i + 2] != trimmed[i + 2];
        drawn += whole[i] != 0x40 || whole[i + 1] != 0x30 || whole[i + 2] != 0x20;
      }
      EXPECT_EQ(differing, 0u) << what;
      EXPECT_GT(drawn, 8u) << what << ": the sprite is drawn";
      if (c.fogTop == c.fogBottom) {
        EXPECT_NEAR(trimmedArea / wholeArea, kept, 0.03f) << what;
      } else {  // the triangles' third corners moved along the top and bottom edges
        EXPECT_LT(trimmedArea / wholeArea, 0.95f) << what;
        EXPECT_GT(trimmedArea / wholeArea, kept) << what;
      }
      // A kept part across the diagonal of a quad in perspective is a triangle list; any other is a quad.
      EXPECT_EQ(list, at.middle && c.rhwTop != c.rhwBottom && c.fogTop == c.fogBottom) << what;
    }
  }
}

TEST_F(SpriteTrim, AnImageWithoutVisibleTexelsDrawsNothing) {
  const PatternImage image(16, 16, 0, 0, 0, 0);
  const TrimCase c{"transparent", 10, 10, 40, 40, 0.5f, 0.5f, 0, kNormal, plat::kBlendInvSrcAlpha};
  float wholeArea = 0, trimmedArea = 0;
  const std::vector<std::uint8_t> whole = Draw(c, image, false, wholeArea);
  EXPECT_EQ(Draw(c, image, true, trimmedArea), whole);
  EXPECT_EQ(trimmedArea, 0.0f);
}

}  // namespace

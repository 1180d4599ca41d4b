// Bitmaps through their tinted copies, sprites drawn into a box, sprite quads queued for the screen, and
// text drawn twice.
#include <string>
#include <vector>

#include "UiCoreTest.h"
#include "res/ActRes.h"
#include "res/BitmapRes.h"
#include "res/SprRes.h"
#include "ui/UIWindow.h"
#include "writers/SpriteWriters.h"

namespace {

class SurfaceDraw : public UiCoreTest {
 protected:
  // A sprite with a 4 x 2 red image and a 2 x 2 green one, and an action file whose action 0 shows the
  // first in frame 0 and the second in frame 1.
  void LoadSprite() {
    fixtures::SprFileDesc spr;
    spr.paletteImages.push_back({4, 2, std::vector<std::uint8_t>(8, 1)});
    spr.paletteImages.push_back({2, 2, std::vector<std::uint8_t>(4, 2)});
    spr.palette[4] = 248;      // index 1: red
    spr.palette[8 + 1] = 248;  // index 2: green
    const fixtures::Bytes sprBytes = fixtures::WriteSpr(spr);
    ASSERT_TRUE(sprite_.LoadFromMemory(sprBytes.data(), sprBytes.size(), "box.spr"));
    fixtures::ActFileDesc act;
    fixtures::ActFrameDesc f0, f1;
    f0.layers.push_back(fixtures::ActLayerDesc{});
    f1.layers.push_back(fixtures::ActLayerDesc{});
    f1.layers[0].imageIndex = 1;
    act.actions.push_back({f0, f1});
    const fixtures::Bytes actBytes = fixtures::WriteAct(act);
    ASSERT_TRUE(act_.LoadFromMemory(actBytes.data(), actBytes.size(), "box.act", &sprite_));
  }
  CSprRes sprite_;
  CActRes act_;
};

struct Canvas : UIWindow {
  void OnDraw() override { ClearSurface(0xFF000000); }
};

TEST_F(SurfaceDraw, SpritesAreDrawnIntoABox) {
  LoadSprite();
  Canvas w;
  w.Create(40, 30);
  struct Case {
    const char* what;
    std::uint32_t clock, period;
    bool fit;
    int boxHeight;
    int x0, y0, x1, y1;  // the painted rectangle
    std::uint32_t colour;
  };
  const Case cases[] = {
      {"first frame centred", 1500, 0, false, 10, 18, 14, 22, 16, 0xFFF80000},
      {"the clock picks frame 1", 1500, 1000, false, 10, 19, 14, 21, 16, 0xFF00F800},
      {"early in the period: frame 0", 1200, 1000, false, 10, 18, 14, 22, 16, 0xFFF80000},
      {"scaled to fill the box", 1500, 0, true, 10, 10, 10, 30, 20, 0xFFF80000},
      {"scaled to fit, shape kept", 1500, 0, true, 6, 14, 10, 26, 16, 0xFFF80000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clock_.Set(c.clock);
    w.ClearSurface(0xFF000000);
    w.DrawSpriteInBox(&sprite_, &act_, 10, 10, 20, c.boxHeight, c.period, c.fit);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
        ASSERT_EQ(w.Surface()->Pixel(x, y), inside ? c.colour : 0xFF000000u) << x << "," << y;
      }
  }
  // A box smaller than the sprite cuts it; missing resources draw nothing.
  w.ClearSurface(0xFF000000);
  w.DrawSpriteInBox(&sprite_, &act_, 0, 0, 2, 1, 0, false);
  EXPECT_EQ(w.Surface()->Pixel(0, 0), 0xFFF80000u);
  EXPECT_EQ(w.Surface()->Pixel(2, 0), 0xFF000000u);
  EXPECT_EQ(w.Surface()->Pixel(0, 1), 0xFF000000u);
  w.DrawSpriteInBox(nullptr, &act_, 0, 0, 20, 10, 0, false);
  w.DrawSpriteInBox(&sprite_, nullptr, 0, 0, 20, 10, 0, false);
}

// A frame of several layers keeps each image centred on the anchor plus its layer's offset: the 2 x 2
// green image drawn over the 4 x 2 red one, both at offset 0, covers the red one's middle columns;
// moved 1 pixel right, its right half.
TEST_F(SurfaceDraw, TheLayersOfAFrameAreCentredOnTheirOffsets) {
  LoadSprite();
  Canvas w;
  w.Create(40, 30);
  struct Case {
    int greenX;
    const char* row;  // the painted row from x = 18: R red, G green
  } cases[] = {{0, "RGGR"}, {1, "RRGG"}, {-1, "GGRR"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.greenX);
    fixtures::ActFileDesc act;
    fixtures::ActFrameDesc frame;
    frame.layers.push_back(fixtures::ActLayerDesc{});
    frame.layers.push_back(fixtures::ActLayerDesc{});
    frame.layers[0].width = 4;  // the images' sizes, as the file stores them
    frame.layers[0].height = 2;
    frame.layers[1].imageIndex = 1;
    frame.layers[1].x = c.greenX;
    frame.layers[1].width = 2;
    frame.layers[1].height = 2;
    act.actions.push_back({frame});
    const fixtures::Bytes bytes = fixtures::WriteAct(act);
    CActRes layered;
    ASSERT_TRUE(layered.LoadFromMemory(bytes.data(), bytes.size(), "layered.act", &sprite_));
    w.ClearSurface(0xFF000000);
    w.DrawSpriteInBox(&sprite_, &layered, 10, 10, 20, 10, 0, false);
    // The two images' union is 4 x 2 here, centred in the box.
    std::string painted;
    for (int x = 18; x < 22; ++x) {
      const std::uint32_t p = w.Surface()->Pixel(x, 14);
      painted += p == 0xFFF80000u ? 'R' : p == 0xFF00F800u ? 'G' : '.';
    }
    EXPECT_EQ(painted, c.row);
  }
}

TEST_F(SurfaceDraw, TintedCopiesAreMadeForTheDrawingAndFreed) {
  Canvas w;
  w.Create(4, 2);
  w.UpdateSurface();
  CBitmapRes bitmap;
  bitmap.Create(2, 1);
  bitmap.pixels = {0xFF102030, kDCColorKey};
  w.DrawBitmapTinted(2, 0, 0, &bitmap, true, false);
  EXPECT_EQ(w.Surface()->Pixel(0, 0), 0xFF64C864u);  // the average 32 raised to 100, green 200
  EXPECT_EQ(w.Surface()->Pixel(1, 0), 0xFF000000u);  // the key left out
  EXPECT_TRUE(bitmap.tinted.empty());
  w.DrawBitmapTinted(0, 0, 1, &bitmap, false, true);
  EXPECT_EQ(w.Surface()->Pixel(0, 1), 0xFF787878u);  // grey, at least 120
  EXPECT_EQ(w.Surface()->Pixel(1, 1), kDCColorKey);
  EXPECT_FALSE(bitmap.tinted.empty());
  w.DrawBitmapTinted(2, 2, 0, nullptr, true, false);
}

TEST_F(SurfaceDraw, SpriteQuadsAreQueuedWithTheDrawingAndKept) {
  LoadSprite();
  struct Quads : UIWindow {
    void OnDraw() override {
      ClearSurface(kDCColorKey);
      const ActLayer& layer = act->GetFrame(0, 0).GetLayer(0);
      QueueSpriteQuad(5, 6, act, sprite, 0, &layer, 1.5f, kNoRotation, GetColor(), nullptr);
      QueueSpriteQuad(1, 2, act, sprite, 1, &layer, 1.0f, 90.0f, 0x80FFFFFF, &sprite->palette);
      QueueSpriteQuad(1, 2, act, nullptr, 1, &layer, 1.0f, 0.0f, 0, nullptr);  // nothing without a sprite
    }
    const CActRes* act;
    const CSprRes* sprite;
  } w;
  w.act = &act_;
  w.sprite = &sprite_;
  w.Create(10, 10);
  w.UpdateSurface();
  ASSERT_EQ(w.QueuedQuads().size(), 2u);
  EXPECT_EQ(w.QueuedQuads()[0].x, 5);
  EXPECT_EQ(w.QueuedQuads()[0].scale, 1.5f);
  EXPECT_EQ(w.QueuedQuads()[0].colour, 0xFFFFFFFFu);
  EXPECT_EQ(w.QueuedQuads()[1].clip, 1);
  EXPECT_EQ(w.QueuedQuads()[1].rotation, 90.0f);
  // Drawn every frame (without a renderer nothing reaches the screen), refilled when redrawn.
  w.DrawToScreen();
  EXPECT_EQ(w.QueuedQuads().size(), 2u);
  w.Invalidate();
  w.UpdateSurface();
  EXPECT_EQ(w.QueuedQuads().size(), 2u);
}

TEST_F(SurfaceDraw, DoubleTextDrawsTheSecondCopyOnePixelLeft) {
  Canvas w;
  w.Create(20, 14);
  w.UpdateSurface();
  // "A" is a box from x + 1 to x + 4: red from 3 to 6, then blue from 2 to 5 over it.
  w.PrintDoubleText(2, 0, "A", 0x0000FF, 0xFF0000);
  EXPECT_EQ(Rgb(w.Surface(), 6, 5), 0xFF0000u);
  EXPECT_EQ(Rgb(w.Surface(), 2, 5), 0x0000FFu);
  EXPECT_EQ(Rgb(w.Surface(), 5, 5), 0x0000FFu);
  EXPECT_EQ(Rgb(w.Surface(), 7, 5), 0x000000u);
}

}  // namespace

// The mode base's drawing on the real renderer, sprite atlas, texture manager, frame presenter and sound
// manager: fades, sprite and textured screen quads, the cursor and screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DrawFixture.h"
#include "core/Mode.h"
#include "core/Mouse.h"
#include "math/BezierCurve.h"
#include "platform/api/Clock.h"
#include "platform/headless/FakeClock.h"
#include "render/DCSurface.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "res/ActRes.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace {

struct Corner {
  float x, y, u, v;
};

// Where the atlas put a palette image: its texture and rectangle.
struct AtlasPlace {
  CTexture* texture = nullptr;
  AtlasRect rect;
};
AtlasPlace PlaceOf(const SprImage& image, const SpritePalette& palette) {
  AtlasPlace p;
  p.texture = FindCachedTexture(&image, &palette, p.rect);
  return p;
}

// The music of the sound manager after every step of its fade queue has run.
int StreamVolumeAfterFades(plat::FakeClock& clock) {
  CSoundMgr* mgr = GetSoundMgr();
  for (int i = 0; i < 1000 && mgr->GetFadeCount() > 0; ++i) {
    clock.Advance(10);
    ProcessBgmFades();
  }
  return mgr->GetStreamVolume();
}

class ModeDraw : public ::testing::Test {
 protected:
  static void ExpectCorners(const RenderPrimitive* p, const Corner (&c)[4]) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(p->vertices[i].x, c[i].x, 1e-4);
      EXPECT_NEAR(p->vertices[i].y, c[i].y, 1e-4);
      EXPECT_FLOAT_EQ(p->vertices[i].u, c[i].u);
      EXPECT_FLOAT_EQ(p->vertices[i].v, c[i].v);
    }
  }
  // The corners at the given positions with the rectangle's coordinates in quad order.
  static void ExpectQuad(const RenderPrimitive* p, float left, float top, float right, float bottom,
                         const AtlasRect& r) {
    ExpectCorners(p, {{left, top, r.u0, r.v0},
                      {right, top, r.u1, r.v0},
                      {left, bottom, r.u0, r.v1},
                      {right, bottom, r.u1, r.v1}});
  }
  std::vector<const RenderPrimitive*> Screen() const { return f.Screen(); }
  void ResetRenderLists() { g_renderer->ResetRenderLists(); }

  DrawFixture f;
};

// A sprite of one action and frame: palette images 0 (10 x 20, width halved at load) and 1 (4 x 6) and
// a 3 x 3 true-colour image with its device texture.
struct TestSprite {
  TestSprite() {
    spr.images[0].resize(2);
    spr.images[0][0].width = 10;
    spr.images[0][0].height = 20;
    spr.images[0][0].widthHalved = 1;
    spr.images[0][1].width = 4;
    spr.images[0][1].height = 6;
    spr.images[1].resize(1);
    spr.images[1][0].width = 3;
    spr.images[1][0].height = 3;
    const std::vector<std::uint32_t> pixels(9, 0xFF808080u);
    spr.images[1][0].texture = GetTextureFactory().CreateFromPixels(3, 3, pixels.data(), 3, 3);
    act.SetActionCount(1);
  }
  void SetLayers(int action, int frame, const std::vector<ActLayer>& layers) {
    if (static_cast<int>(act.actions.size()) <= action)
      act.actions.resize(static_cast<std::size_t>(action) + 1);
    auto& frames = act.actions[static_cast<std::size_t>(action)];
    if (static_cast<int>(frames.size()) <= frame) frames.resize(static_cast<std::size_t>(frame) + 1);
    frames[static_cast<std::size_t>(frame)].layers = layers;
    frames[static_cast<std::size_t>(frame)].layerCount = static_cast<int>(layers.size());
  }
  CActRes act;
  CSprRes spr;
};

ActLayer Layer(int x, int y, int index, int kind = 0, int mirror = 0, float sx = 1.0f, float sy = 1.0f) {
  ActLayer l;
  l.x = x;
  l.y = y;
  l.imageIndex = index;
  l.imageKind = kind;
  l.mirror = mirror;
  l.scaleX = sx;
  l.scaleY = sy;
  l.angle = 45;  // the layer's own angle and colour are not used
  l.colour[3] = 10;
  return l;
}

}  // namespace

TEST_F(ModeDraw, FadeInStartsTheMusicAndFadesTheBlackOutOverTheSharedStartTime) {
  ASSERT_EQ(f.created, kDisplayOk);
  GetSoundMgr()->SetBgmVolume(70);
  CMode mode;
  mode.FadeIn();  // nothing pending, start time 0 is long past
  EXPECT_EQ(g_renderer->ListSize(kListScreen), 0u);
  EXPECT_EQ(GetSoundMgr()->GetFadeCount(), 0) << "no music fade";

  mode.fadeInPending = true;
  const struct {
    std::uint32_t advance;
    int alpha;  // -1: no rectangle
  } steps[] = {{0, 255}, {100, 155}, {154, 1}, {1, -1}, {5000, -1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.advance);
    f.clock.Advance(step.advance);
    ResetRenderLists();
    mode.FadeIn();
    auto prims = Screen();
    if (step.alpha < 0) {
      EXPECT_TRUE(prims.empty());
      continue;
    }
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0]->vertices[0].diffuse, static_cast<std::uint32_t>(step.alpha) << 24);
    EXPECT_EQ(prims[0]->vertices[3].x, 800.0f);
    EXPECT_EQ(prims[0]->vertices[3].y, 600.0f);
  }
  EXPECT_FALSE(mode.fadeInPending);
  EXPECT_EQ(CMode::fadeStartTime, 1000u);
  // One music fade was started, towards the music volume: it ends one step short of it.
  EXPECT_EQ(GetSoundMgr()->GetFadeCount(), 1);
  EXPECT_EQ(StreamVolumeAfterFades(f.clock), 69);

  // Another mode's fade-out moves the shared start: a later fade-in pass shows that fade's black.
  CMode other;
  CMode::fadeStartTime = f.clock.NowMs() - 55;
  ResetRenderLists();
  mode.FadeIn();
  ASSERT_EQ(Screen().size(), 1u);
  EXPECT_EQ(Screen()[0]->vertices[0].diffuse, 200u << 24);
  EXPECT_EQ(GetSoundMgr()->GetFadeCount(), 0);
}

TEST_F(ModeDraw, FadeOutDrawsFramesUntilBlackWithTheLogoAndTheSavedPicture) {
  ASSERT_EQ(f.created, kDisplayOk);
  // Each scene takes 60 ms; the logo is journalled with the frames.
  struct LogoJournal : RecordingWindowMgrLink {
    explicit LogoJournal(std::vector<std::string>& j) : journal(j) {}
    void DrawBitmap(const char* name, int x, int y) override {
      journal.push_back(std::string("bitmap ") + name + " " + std::to_string(x) + " " + std::to_string(y));
    }
    std::vector<std::string>& journal;
  } logo(f.display.journal);
  f.display.frameMs = 60;
  f.display.journalBackBuffer = true;
  CMode mode;
  mode.FadeOut(1);
  // The display's picture is saved once and put back after every frame (the back buffer read and
  // written whole).
  std::vector<std::string> expected = {"read back buffer"};
  // Frames at 0, 60, 120, 180 and 240 ms; a zero alpha queues nothing.
  for (int e : {0, 60, 120, 180, 240}) {
    expected.push_back("bitmap vel_logo.bmp 608 478");
    expected.push_back(e == 0 ? "scene" : "scene alpha " + std::to_string(e));
    expected.push_back("present");
    expected.push_back("write back buffer");
  }
  EXPECT_EQ(f.display.journal, expected);
  EXPECT_EQ(CMode::fadeStartTime, 1000u);
  // The music fades out with it, down to the last step.
  EXPECT_EQ(GetSoundMgr()->GetFadeCount(), 1);
  EXPECT_EQ(StreamVolumeAfterFades(f.clock), 1);

  // Without the logo, and with a scene that is not drawn: nothing is presented, the picture still restored.
  f.display.journal.clear();
  f.display.failBeginScene = true;
  f.display.frameMs = 200;
  GetSoundMgr()->SetStreamVolume(100);
  mode.FadeOut(0);
  EXPECT_EQ(f.display.journal, (std::vector<std::string>{"read back buffer", "scene", "write back buffer",
                                                         "scene alpha 200", "write back buffer"}));
  EXPECT_EQ(GetSoundMgr()->GetFadeCount(), 1);
}

TEST_F(ModeDraw, ActSpriteLayersBecomeScreenQuads) {
  TestSprite sprite;
  sprite.SetLayers(0, 0,
                   {Layer(-5, -10, 0),           // palette image 0, authored 20 x 20
                    Layer(0, 0, -1),             // empty
                    Layer(0, 0, 1, 0, 1, 2.0f),  // mirrored, twice as wide
                    Layer(1, 1, 0, 1),           // true-colour image
                    Layer(0, 0, 2),              // no such palette image
                    Layer(0, 0, 0, 7)});         // no such image kind
  CMode::DrawActSprite(100, 50, &sprite.act, &sprite.spr, 0, 0, 2.0f, 0.0f, 0x80FFFFFF, 0x201);
  auto prims = Screen();
  ASSERT_EQ(prims.size(), 3u);
  // The palette images were put in the atlas; the quads take their rectangles there.
  const AtlasPlace image0 = PlaceOf(sprite.spr.images[0][0], sprite.spr.palette);
  const AtlasPlace image1 = PlaceOf(sprite.spr.images[0][1], sprite.spr.palette);
  ASSERT_NE(image0.texture, nullptr);
  ASSERT_NE(image1.texture, nullptr);
  ExpectQuad(prims[0], 90.5f, 30.5f, 128.5f, 68.5f, image0.rect);
  ExpectQuad(prims[1], 112.5f, 50.5f, 100.5f, 60.5f, image1.rect);  // mirrored: right edge first
  EXPECT_EQ(prims[0]->texture, image0.texture);
  EXPECT_EQ(prims[1]->texture, image1.texture);
  // The true-colour image fills the top-left part of its own texture.
  const CTexture* trueTexture = TextureOf(sprite.spr.images[1][0].texture);
  ASSERT_NE(trueTexture, nullptr);
  const float uRight = static_cast<float>(trueTexture->imageWidth) / static_cast<float>(trueTexture->width);
  const float vBottom =
      static_cast<float>(trueTexture->imageHeight) / static_cast<float>(trueTexture->height);
  EXPECT_LT(uRight, 1.0f) << "the 3 x 3 image sits in a larger texture";
  ExpectCorners(prims[2], {{102.5f, 52.5f, 0.0f, 0.0f},
                           {106.5f, 52.5f, uRight, 0.0f},
                           {102.5f, 56.5f, 0.0f, vBottom},
                           {106.5f, 56.5f, uRight, vBottom}});
  EXPECT_EQ(prims[2]->texture, trueTexture);
  for (const RenderPrimitive* p : prims)
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p->vertices[i].z, 0.000001f);
      EXPECT_EQ(p->vertices[i].rhw, 0.999999f);
      EXPECT_EQ(p->vertices[i].diffuse, 0x80FFFFFFu);
    }

  // The flags choose the list.
  ResetRenderLists();
  CMode::DrawActSprite(0, 0, &sprite.act, &sprite.spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, kRenderAdditive);
  EXPECT_EQ(g_renderer->ListSize(CSceneRenderer::ListForFlags(kRenderAdditive)), 3u);

  // No texture for an image (a true-colour image without a device texture), no sprite, no frame: nothing
  // queued for it, nothing breaks. (The atlas always has a texture for a palette image.)
  ResetRenderLists();
  sprite.spr.images[1][0].texture.reset();
  CMode::DrawActSprite(0, 0, &sprite.act, &sprite.spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  EXPECT_EQ(Screen().size(), 2u);  // the palette layers only
  CMode::DrawActSprite(0, 0, nullptr, &sprite.spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  CMode::DrawActSprite(0, 0, &sprite.act, nullptr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  CMode::DrawActSprite(0, 0, &sprite.act, &sprite.spr, 9, 9, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  EXPECT_EQ(Screen().size(), 2u);
  // No renderer: nothing.
  CSceneRenderer* renderer = g_renderer;
  g_renderer = nullptr;
  CMode::DrawActSprite(0, 0, &sprite.act, &sprite.spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  g_renderer = renderer;
  EXPECT_EQ(Screen().size(), 2u);
}

TEST_F(ModeDraw, RotatedSpriteTurnsWholeDegreesAndIgnoresMirroring) {
  TestSprite sprite;
  sprite.SetLayers(0, 0, {Layer(-5, -10, 0, 0, 1)});
  for (float angle : {90.0f, 90.7f}) {
    ResetRenderLists();
    CMode::DrawActSprite(100, 50, &sprite.act, &sprite.spr, 0, 0, 2.0f, angle, 0xFFFFFFFF, 0x201);
    ASSERT_EQ(Screen().size(), 1u);
    const AtlasRect r = PlaceOf(sprite.spr.images[0][0], sprite.spr.palette).rect;
    // Edges left -10, right 28, top -20, bottom 18 turned by 90 degrees: (x, y) -> (-y, x).
    ExpectCorners(Screen()[0], {{120.5f, 40.5f, r.u0, r.v0},
                                {120.5f, 78.5f, r.u1, r.v0},
                                {82.5f, 40.5f, r.u0, r.v1},
                                {82.5f, 78.5f, r.u1, r.v1}});
  }
  // A fraction below one degree still takes the turning path: the mirror is not applied.
  ResetRenderLists();
  CMode::DrawActSprite(100, 50, &sprite.act, &sprite.spr, 0, 0, 2.0f, 0.5f, 0xFFFFFFFF, 0x201);
  ASSERT_EQ(Screen().size(), 1u);
  EXPECT_NEAR(Screen()[0]->vertices[0].x, 90.5f, 1e-4);
}

TEST_F(ModeDraw, TexturedQuadScalesCoordinatesToTheSurfaceAndTurnsAboutItsCentre) {
  CTexture texture(128, 64, plat::PixelFormat::kArgb1555);
  texture.imageWidth = 100;
  texture.imageHeight = 48;
  CMode::DrawTexturedQuad(10, 20, 50, 40, 0, 0.5f, 0xFF123456, &texture, 0.0f, 0.5f, 1.0f, 1.0f);
  CMode::DrawTexturedQuad(10, 20, 50, 40, 90, 0.5f, 0xFF123456, &texture, 0.0f, 0.0f, 1.0f, 1.0f);
  auto prims = Screen();
  ASSERT_EQ(prims.size(), 2u);
  ExpectCorners(
      prims[0],
      {{10, 20, 0.0f, 0.375f}, {50, 20, 0.78125f, 0.375f}, {10, 40, 0.0f, 0.75f}, {50, 40, 0.78125f, 0.75f}});
  // Centre (30, 30), half sizes 20 and 10: (x, y) -> (-y, x) about the centre.
  ExpectCorners(
      prims[1],
      {{40, 10, 0.0f, 0.0f}, {40, 50, 0.78125f, 0.0f}, {20, 10, 0.0f, 0.75f}, {20, 50, 0.78125f, 0.75f}});
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(prims[0]->vertices[i].z, RhwToDepth(0.5f));
    EXPECT_EQ(prims[0]->vertices[i].rhw, 0.5f);
    EXPECT_EQ(prims[0]->vertices[i].diffuse, 0xFF123456u);
  }
  EXPECT_EQ(prims[0]->texture, &texture);
  ResetRenderLists();

  // The item icon is the interface bitmap of that name, from the texture manager.
  const std::string iconName =
      "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xB9\xDF\xB9\xB6.bmp";
  ASSERT_TRUE(
      DrawFixture::WriteGameFile("data\\texture\\" + iconName,
                                 fixtures::WriteBmp24(24, 24, std::vector<std::uint32_t>(576, 0xFF00FF00u))));
  CMode::DrawItemIcon();
  const CTexture* iconTexture = g_texMgr.FindTexture(iconName);
  ASSERT_NE(iconTexture, nullptr);
  EXPECT_EQ(iconTexture->imageWidth, 24) << "the file's picture";
  ASSERT_EQ(Screen().size(), 1u);
  const RenderPrimitive* icon = Screen()[0];
  EXPECT_EQ(icon->texture, iconTexture);
  EXPECT_EQ(icon->vertices[0].x, 113.0f);
  EXPECT_EQ(icon->vertices[0].y, 576.0f);
  EXPECT_EQ(icon->vertices[3].x, 136.0f);
  EXPECT_EQ(icon->vertices[3].y, 599.0f);
  EXPECT_EQ(icon->vertices[0].rhw, 0.0999f);
  EXPECT_EQ(icon->vertices[0].diffuse, 0xEEFFFFFFu);
}

TEST_F(ModeDraw, CursorQueuesItsFrameAtThePointer) {
  // The cursor files: action 3 has two frames of palette image 1 (4 x 6), the second 10 to the right;
  // image 0 (10 x 20) is halved when the sprite mode halves sprites.
  fixtures::ActFileDesc act;
  act.actions.resize(4, std::vector<fixtures::ActFrameDesc>(1));
  act.actions[3].resize(2);
  fixtures::ActLayerDesc layer;
  layer.imageIndex = 1;
  act.actions[3][0].layers = {layer};
  layer.x = 10;
  act.actions[3][1].layers = {layer};
  fixtures::SprFileDesc spr;
  spr.paletteImages.resize(2);
  spr.paletteImages[0].width = 10;
  spr.paletteImages[0].height = 20;
  spr.paletteImages[0].indexes.assign(200, 1);
  spr.paletteImages[1].width = 4;
  spr.paletteImages[1].height = 6;
  spr.paletteImages[1].indexes.assign(24, 2);
  ASSERT_TRUE(DrawFixture::WriteGameFile("data\\sprite\\cursors.act", fixtures::WriteAct(act)));
  ASSERT_TRUE(DrawFixture::WriteGameFile("data\\sprite\\cursors.spr", fixtures::WriteSpr(spr)));

  g_mouse.SetX(200);
  g_mouse.SetY(100);
  CMode mode;
  mode.cursorOffsetX = 3.7f;
  mode.cursorOffsetY = -2.2f;
  mode.SetCursorType(3);
  f.clock.Advance(24 * 4);  // the fourth 24 ms unit: frame 1 of 2 at divisor 4
  mode.DrawCursor();
  EXPECT_EQ(mode.cursorFrame, 1);
  ASSERT_FALSE(f.windows.Of(kMgrCursorType).empty());
  EXPECT_EQ(f.windows.Of(kMgrCursorType).back().v1, 3);
  ASSERT_FALSE(f.windows.Of(kMgrCursorFrame).empty());
  EXPECT_EQ(f.windows.Of(kMgrCursorFrame).back().v1, 1);
  ASSERT_EQ(Screen().size(), 1u);
  const RenderPrimitive* p = Screen()[0];
  EXPECT_EQ(p->vertices[0].x, 213.5f);  // 200 + 3.7 truncated, + 10, + 0.5
  EXPECT_EQ(p->vertices[0].y, 97.5f);
  EXPECT_EQ(p->vertices[0].diffuse, 0xFAFFFFFFu);

  // The cursor files load at full size even when the sprite mode halves every other sprite, and the
  // switches are back as they were afterwards.
  GetResourceCache().UnloadAll();
  const SpriteHalvingSwitches saved = GetSpriteHalvingSwitches();
  GetSpriteHalvingSwitches() = SpriteHalvingSwitches::FromSpriteMode(0);
  mode.DrawCursor();
  EXPECT_TRUE(GetSpriteHalvingSwitches().halveWidth);
  EXPECT_TRUE(GetSpriteHalvingSwitches().halveHeight);
  // Loaded by the cursor (a load now would halve it).
  const auto* loaded = dynamic_cast<const CSprRes*>(GetResourceCache().GetRes("cursors.spr"));
  GetSpriteHalvingSwitches() = saved;
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->images[0].size(), 2u);
  EXPECT_EQ(loaded->images[0][0].width, 10);
  EXPECT_EQ(loaded->images[0][0].widthHalved, 0);
  EXPECT_EQ(loaded->images[0][0].heightHalved, 0);
  ASSERT_NE(dynamic_cast<const CActRes*>(GetResourceCache().GetRes("cursors.act")), nullptr);

  // Without the cursor sprite nothing is drawn and the frame stays 0.
  ResetRenderLists();
  GetResourceCache().UnloadAll();
  std::filesystem::remove(f.dir.Host("data/sprite/cursors.act"));
  mode.DrawCursor();
  EXPECT_EQ(mode.cursorFrame, 0);
  EXPECT_EQ(Screen().size(), 0u);
}

TEST(ModeScreenshot, CharacterIdLetters) {
  const struct {
    std::uint32_t id;
    const char* letters;
  } cases[] = {{0, ""},
               {7, "Y"},
               {105, "ZQW"},
               {999999999, "FFFFFFFFF"},
               {1234567890, "XJKWVYPFQ"},
               {4294967295u, "XFKFVYXFW"}};
  for (const auto& c : cases) EXPECT_EQ(CMode::CharacterIdLetters(c.id), c.letters) << c.id;
  std::string letters = CMode::CharacterIdLetters(1234567890u);
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(std::unique(letters.begin(), letters.end()), letters.end());  // ten distinct letters
}

namespace {

// The back buffer after the stamp is written as the screenshot writes it: black one pixel to each
// side, white on top (on a grey picture, so that black shows).
std::vector<std::uint8_t> StampedBackBuffer(FrameDevice& display, const std::string& stamp) {
  display.FillBackBuffer(0x84);
  DrawTextOnBackBuffer(5, 584, stamp.c_str(), 0x000000);
  DrawTextOnBackBuffer(3, 584, stamp.c_str(), 0x000000);
  DrawTextOnBackBuffer(4, 585, stamp.c_str(), 0x000000);
  DrawTextOnBackBuffer(4, 583, stamp.c_str(), 0x000000);
  DrawTextOnBackBuffer(4, 584, stamp.c_str(), 0xFFFFFF);
  return display.BackBuffer();
}

bool StartsWith(const std::string& gamePath, const std::string& magic) {
  std::vector<std::uint8_t> bytes;
  return plat::ReadWholeFile(gamePath, bytes) && std::string(bytes.begin(), bytes.end()).rfind(magic, 0) == 0;
}

}  // namespace

TEST_F(ModeDraw, ScreenshotStampNameAndCounter) {
  ASSERT_EQ(f.created, kDisplayOk);
  CMode mode;
  f.SetLocalTime(2026, 12, 13, 14, 5, 9);  // a Sunday
  f.service.Set(3);
  f.state.serverName = "Iris:Main";
  std::strcpy(g_mainWindow.workingFolder, "/games/velmoria");
  const std::string stamp = "2026/12/13/Sunday  14: 05: 09";
  EXPECT_EQ(CMode::ScreenshotStamp(LocalTimeNow(), 3, 0), stamp) << "the wall clock's local time";
  const std::vector<std::uint8_t> stamped = StampedBackBuffer(f.display, stamp);

  f.display.FillBackBuffer(0x84);
  const std::vector<std::uint8_t> grey = f.display.BackBuffer();
  mode.TakeScreenshot();  // not requested
  EXPECT_FALSE(plat::Exists("ScreenShot"));
  EXPECT_EQ(f.display.BackBuffer(), grey);

  ASSERT_TRUE(f.dir.Write("ScreenShot/my_shot_screenIris_Main001.jpg", "taken"));
  mode.SendMsg(kModeMsgScreenshot, reinterpret_cast<std::intptr_t>("my/shot?"));
  mode.TakeScreenshot();
  EXPECT_EQ(f.display.BackBuffer(), stamped) << "the stamp in black around and white on top";
  EXPECT_TRUE(StartsWith("ScreenShot\\my_shot_screenIris_Main000.jpg", "\xFF\xD8")) << "a JPEG file";
  auto chat = f.windows.Of(kMgrChatLine);
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0].text, "/games/velmoria\\ScreenShot\\my_shot_screenIris_Main000.jpg is Saved.");
  EXPECT_EQ(chat[0].v2, 65280);
  EXPECT_FALSE(mode.screenshotRequest);
  EXPECT_EQ(mode.screenshotText, "");

  // The next number is taken by a file: it is skipped. Ctrl held writes a BMP file.
  ASSERT_TRUE(f.dir.Write("ScreenShot/screenIris_Main001.bmp", "taken"));
  f.window.keysDown.push_back(0x11);
  mode.SendMsg(kModeMsgScreenshot);
  mode.TakeScreenshot();
  EXPECT_TRUE(StartsWith("ScreenShot\\screenIris_Main002.bmp", "BM"));
  EXPECT_EQ(f.windows.Of(kMgrChatLine).size(), 2u);
  f.window.keysDown.clear();

  // Service type 0 stamps the character id in letters, and no stamp without a selected character.
  f.service.Set(0);
  f.state.characterId = 105;
  const std::vector<std::uint8_t> withLetters = StampedBackBuffer(f.display, stamp + "     ZQW");
  f.display.FillBackBuffer(0x84);
  mode.SendMsg(kModeMsgScreenshot);
  mode.TakeScreenshot();
  EXPECT_EQ(f.display.BackBuffer(), withLetters);
  EXPECT_TRUE(StartsWith("ScreenShot\\screenIris_Main003.jpg", "\xFF\xD8"));
  f.state.characterId = 0;
  f.display.FillBackBuffer(0x84);
  mode.SendMsg(kModeMsgScreenshot);
  mode.TakeScreenshot();
  EXPECT_EQ(f.display.BackBuffer(), grey) << "no stamp";
  EXPECT_TRUE(StartsWith("ScreenShot\\screenIris_Main004.jpg", "\xFF\xD8"));
  EXPECT_EQ(f.windows.Of(kMgrChatLine).size(), 4u);

  // A file that is not written (the back buffer cannot be read) is not reported as saved; its number
  // is used up.
  f.display.failRead = true;
  mode.SendMsg(kModeMsgScreenshot);
  mode.TakeScreenshot();
  f.display.failRead = false;
  EXPECT_FALSE(plat::Exists("ScreenShot\\screenIris_Main005.jpg"));
  EXPECT_EQ(CMode::screenshotCounter, 6);
  EXPECT_EQ(f.windows.Of(kMgrChatLine).size(), 4u);

  // No folder (a file holds its name): the request is dropped, the screenshot text kept, nothing written.
  std::filesystem::rename(f.dir.Host("ScreenShot"), f.dir.Host("shots"));
  ASSERT_TRUE(f.dir.Write("ScreenShot", "a file"));
  mode.SendMsg(kModeMsgScreenshot, reinterpret_cast<std::intptr_t>("keep"));
  mode.TakeScreenshot();
  EXPECT_FALSE(mode.screenshotRequest);
  EXPECT_EQ(mode.screenshotText, "keep");
  EXPECT_EQ(CMode::screenshotCounter, 6);
  EXPECT_EQ(f.windows.Of(kMgrChatLine).size(), 4u);
  EXPECT_EQ(f.display.BackBuffer(), grey);
}

TEST(BezierCurve, BernsteinSums) {
  CBezierCurve curve;
  EXPECT_EQ(curve.Evaluate(0.5).x, 0.0f);
  curve.AddPoint(4, -6);
  EXPECT_EQ(curve.Evaluate(0.3).x, 4.0f);
  EXPECT_EQ(curve.Evaluate(0.3).y, -6.0f);
  curve.AddPoint(10, 20);
  curve.AddPoint(20, 0);
  curve.AddPoint(30, 10);
  const struct {
    double t;
    float x, y;
  } cases[] = {{0.0, 4, -6}, {1.0, 30, 10}, {0.5, 15.5f, 8.0f}};
  for (const auto& c : cases) {
    BezierPoint p = curve.Evaluate(c.t);
    EXPECT_NEAR(p.x, c.x, 1e-5) << c.t;
    EXPECT_NEAR(p.y, c.y, 1e-5) << c.t;
  }
}

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/TestServices.h"
#include "app/core/Mode.h"
#include "app/core/Mouse.h"
#include "platform/api/Clock.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/math/AngleTables.h"
#include "render/math/BezierCurve.h"
#include "res/ActRes.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "support/platform/FakeClock.h"

namespace {

// The mode base's drawing services: textures handed out, scenes drawn and files written, all recorded.
class DrawServices : public TestServices {
 public:
  CRes* GetRes(const char* name) override {
    const SpriteHalvingSwitches& halving = GetSpriteHalvingSwitches();
    resLoads.push_back(std::string(name) + (halving.halveWidth || halving.halveHeight ? " halved" : " full"));
    if (std::strcmp(name, "cursors.act") == 0) return cursorAct;
    if (std::strcmp(name, "cursors.spr") == 0) return cursorSpr;
    return nullptr;
  }
  void StartBgmFade(int target) override { Call("bgm fade " + std::to_string(target), true); }
  int BgmVolume() override { return 70; }
  CTexture* PaletteImageTexture(const SprImage& image, const std::uint32_t*, float uv[4]) override {
    paletteLookups.push_back(&image);
    for (int i = 0; i < 4; ++i) uv[i] = atlasUv[i];
    return paletteTexture;
  }
  CTexture* TrueColourImageTexture(const SprImage&) override { return trueColourTexture; }
  CTexture* GetTexture(const std::string& name) override {
    textureNames.push_back(name);
    return paletteTexture;
  }
  bool DrawScene() override {
    // What the frame queued, then the lists are emptied as a drawn scene leaves them.
    auto prims = g_renderer->ListPrimitives(kListScreen);
    std::string frame = "scene";
    for (const RenderPrimitive* p : prims) frame += " alpha " + std::to_string(p->vertices[0].diffuse >> 24);
    Call(frame, true);
    g_renderer->ResetRenderLists();
    if (clock) clock->Advance(frameMs);
    return sceneDrawn;
  }
  void PresentFrame() override { Call("present", true); }
  void SaveRenderTarget() override { Call("save target", true); }
  void RestoreRenderTarget() override { Call("restore target", true); }
  void WindowMgrDrawBitmap(const char* name, int x, int y) override {
    Call(std::string("bitmap ") + name + " " + std::to_string(x) + " " + std::to_string(y), true);
  }
  void DrawTextOnBackBuffer(int x, int y, const std::string& text, std::uint32_t rgb) override {
    char line[64];
    std::snprintf(line, sizeof line, "text %d %d %06X ", x, y, rgb);
    Call(line + text, true);
  }
  std::string SelectedServerName() override { return "Iris:Main"; }
  bool SaveScreenshot(const std::string& path, bool bmp) override {
    Call("save " + path + (bmp ? " bmp" : " jpeg"), true);
    return saveWorks;
  }
  std::tm LocalTime() override { return localTime; }
  int SelectedCharacterId() override { return characterId; }
  bool CreateFolder(const std::string& name) override { return Call("folder " + name, folderWorks); }
  std::int64_t WindowMgrSendMsg(int m, std::int64_t v1, std::int64_t v2, std::int64_t,
                                std::int64_t) override {
    if (m == 1)
      return Call("chat " + std::string(reinterpret_cast<const char*>(v1)) + " " + std::to_string(v2), true);
    return TestServices::WindowMgrSendMsg(m, v1, v2, 0, 0);
  }

  CRes* cursorAct = nullptr;
  CRes* cursorSpr = nullptr;
  std::vector<std::string> resLoads;  // every resource asked for, with the halving switches then
  CTexture* paletteTexture = nullptr;
  CTexture* trueColourTexture = nullptr;
  float atlasUv[4] = {0.25f, 0.5f, 0.75f, 1.0f};
  std::vector<const SprImage*> paletteLookups;
  std::vector<std::string> textureNames;
  plat::FakeClock* clock = nullptr;
  std::uint32_t frameMs = 60;
  bool sceneDrawn = true, saveWorks = true, folderWorks = true;
  int characterId = 0;
  std::tm localTime{};
};

struct Corner {
  float x, y, u, v;
};

class ModeDraw : public ::testing::Test {
 protected:
  ModeDraw()
      : paletteTex(64, 64, plat::PixelFormat::kArgb1555), trueTex(64, 32, plat::PixelFormat::kArgb8888) {
    BuildTrigTables();
    g_renderer = &renderer;
    s.clock = &clock;
    s.paletteTexture = &paletteTex;
    trueTex.imageWidth = 48;
    trueTex.imageHeight = 16;
    s.trueColourTexture = &trueTex;
    CMode::fadeStartTime = 0;
    CMode::screenshotCounter = 0;
  }
  ~ModeDraw() override { g_renderer = nullptr; }

  std::vector<const RenderPrimitive*> Screen() const { return renderer.ListPrimitives(kListScreen); }
  static void ExpectCorners(const RenderPrimitive* p, const Corner (&c)[4]) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(p->vertices[i].x, c[i].x, 1e-4);
      EXPECT_NEAR(p->vertices[i].y, c[i].y, 1e-4);
      EXPECT_FLOAT_EQ(p->vertices[i].u, c[i].u);
      EXPECT_FLOAT_EQ(p->vertices[i].v, c[i].v);
    }
  }

  AppFixture f;  // installs its own TestServices first; ours replaces them for the test
  DrawServices s;
  plat::ScopedFakeClock clock{1000};
  CSceneRenderer renderer;
  CTexture paletteTex;
  CTexture trueTex;
};

// A sprite of one action and frame: palette images 0 (10 x 20, width halved at load) and 1 (4 x 6) and
// a 3 x 3 true-colour image.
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
  CMode mode;
  mode.FadeIn();  // nothing pending, start time 0 is long past
  EXPECT_EQ(renderer.ListSize(kListScreen), 0u);
  EXPECT_FALSE(s.Called("bgm fade 70"));

  mode.fadeInPending = 1;
  const struct {
    std::uint32_t advance;
    int alpha;  // -1: no rectangle
  } steps[] = {{0, 255}, {100, 155}, {154, 1}, {1, -1}, {5000, -1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.advance);
    clock.Advance(step.advance);
    renderer.ResetRenderLists();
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
  EXPECT_EQ(mode.fadeInPending, 0);
  EXPECT_EQ(CMode::fadeStartTime, 1000u);
  EXPECT_EQ(std::count(s.calls.begin(), s.calls.end(), "bgm fade 70"), 1);

  // Another mode's fade-out moves the shared start: a later fade-in pass shows that fade's black.
  CMode other;
  CMode::fadeStartTime = clock.NowMs() - 55;
  renderer.ResetRenderLists();
  mode.FadeIn();
  ASSERT_EQ(Screen().size(), 1u);
  EXPECT_EQ(Screen()[0]->vertices[0].diffuse, 200u << 24);
}

TEST_F(ModeDraw, FadeOutDrawsFramesUntilBlackWithTheLogoAndTheSavedPicture) {
  CMode mode;
  mode.FadeOut(1);
  const std::string logo = "bitmap vel_logo.bmp 608 478";
  std::vector<std::string> expected = {"bgm fade 0", "save target"};
  // Frames at 0, 60, 120, 180 and 240 ms; a zero alpha queues nothing.
  for (int e : {0, 60, 120, 180, 240}) {
    expected.push_back(logo);
    expected.push_back(e == 0 ? "scene" : "scene alpha " + std::to_string(e));
    expected.push_back("present");
    expected.push_back("restore target");
  }
  EXPECT_EQ(s.calls, expected);
  EXPECT_EQ(CMode::fadeStartTime, 1000u);

  // Without the logo, and with a scene that is not drawn: nothing is presented, the picture still restored.
  s.calls.clear();
  s.sceneDrawn = false;
  s.frameMs = 200;
  mode.FadeOut(0);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"bgm fade 0", "save target", "scene", "restore target",
                                               "scene alpha 200", "restore target"}));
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
  ExpectCorners(prims[0], {{90.5f, 30.5f, 0.25f, 0.5f},
                           {128.5f, 30.5f, 0.75f, 0.5f},
                           {90.5f, 68.5f, 0.25f, 1.0f},
                           {128.5f, 68.5f, 0.75f, 1.0f}});
  ExpectCorners(prims[1], {{112.5f, 50.5f, 0.25f, 0.5f},
                           {100.5f, 50.5f, 0.75f, 0.5f},
                           {112.5f, 60.5f, 0.25f, 1.0f},
                           {100.5f, 60.5f, 0.75f, 1.0f}});
  // The true-colour image fills 48 x 16 of its 64 x 32 texture.
  ExpectCorners(prims[2], {{102.5f, 52.5f, 0.0f, 0.0f},
                           {106.5f, 52.5f, 0.75f, 0.0f},
                           {102.5f, 56.5f, 0.0f, 0.5f},
                           {106.5f, 56.5f, 0.75f, 0.5f}});
  EXPECT_EQ(prims[0]->texture, &paletteTex);
  EXPECT_EQ(prims[2]->texture, &trueTex);
  for (const RenderPrimitive* p : prims)
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p->vertices[i].z, 0.000001f);
      EXPECT_EQ(p->vertices[i].rhw, 0.999999f);
      EXPECT_EQ(p->vertices[i].diffuse, 0x80FFFFFFu);
    }
  ASSERT_EQ(s.paletteLookups.size(), 2u);
  EXPECT_EQ(s.paletteLookups[1], &sprite.spr.images[0][1]);

  // The flags choose the list.
  renderer.ResetRenderLists();
  CMode::DrawActSprite(0, 0, &sprite.act, &sprite.spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, kRenderAdditive);
  EXPECT_EQ(renderer.ListSize(CSceneRenderer::ListForFlags(kRenderAdditive)), 3u);

  // No texture for a palette image, no sprite, no renderer: nothing queued, nothing breaks.
  renderer.ResetRenderLists();
  s.paletteTexture = nullptr;
  CMode::DrawActSprite(0, 0, &sprite.act, &sprite.spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  EXPECT_EQ(Screen().size(), 1u);  // the true-colour layer only
  CMode::DrawActSprite(0, 0, nullptr, &sprite.spr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  CMode::DrawActSprite(0, 0, &sprite.act, nullptr, 0, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  CMode::DrawActSprite(0, 0, &sprite.act, &sprite.spr, 9, 9, 1.0f, 0.0f, 0xFFFFFFFF, 0x201);
  EXPECT_EQ(Screen().size(), 1u);
}

TEST_F(ModeDraw, RotatedSpriteTurnsWholeDegreesAndIgnoresMirroring) {
  TestSprite sprite;
  sprite.SetLayers(0, 0, {Layer(-5, -10, 0, 0, 1)});
  for (float angle : {90.0f, 90.7f}) {
    renderer.ResetRenderLists();
    CMode::DrawActSprite(100, 50, &sprite.act, &sprite.spr, 0, 0, 2.0f, angle, 0xFFFFFFFF, 0x201);
    ASSERT_EQ(Screen().size(), 1u);
    // Edges left -10, right 28, top -20, bottom 18 turned by 90 degrees: (x, y) -> (-y, x).
    ExpectCorners(Screen()[0], {{120.5f, 40.5f, 0.25f, 0.5f},
                                {120.5f, 78.5f, 0.75f, 0.5f},
                                {82.5f, 40.5f, 0.25f, 1.0f},
                                {82.5f, 78.5f, 0.75f, 1.0f}});
  }
  // A fraction below one degree still takes the turning path: the mirror is not applied.
  renderer.ResetRenderLists();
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

  renderer.ResetRenderLists();
  CMode::DrawItemIcon();
  ASSERT_EQ(s.textureNames.size(), 1u);
  EXPECT_EQ(s.textureNames[0],
            "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xB9\xDF\xB9\xB6.bmp");
  ASSERT_EQ(Screen().size(), 1u);
  const RenderPrimitive* icon = Screen()[0];
  EXPECT_EQ(icon->vertices[0].x, 113.0f);
  EXPECT_EQ(icon->vertices[0].y, 576.0f);
  EXPECT_EQ(icon->vertices[3].x, 136.0f);
  EXPECT_EQ(icon->vertices[3].y, 599.0f);
  EXPECT_EQ(icon->vertices[0].rhw, 0.0999f);
  EXPECT_EQ(icon->vertices[0].diffuse, 0xEEFFFFFFu);
}

TEST_F(ModeDraw, CursorQueuesItsFrameAtThePointer) {
  TestSprite sprite;
  sprite.SetLayers(3, 0, {Layer(0, 0, 1)});
  sprite.SetLayers(3, 1, {Layer(10, 0, 1)});
  s.cursorAct = &sprite.act;
  s.cursorSpr = &sprite.spr;
  g_mouse.SetX(200);
  g_mouse.SetY(100);
  CMode mode;
  mode.cursorOffsetX = 3.7f;
  mode.cursorOffsetY = -2.2f;
  mode.SetCursorType(3);
  clock.Advance(24 * 4);  // the fourth 24 ms unit: frame 1 of 2 at divisor 4
  mode.DrawCursor();
  EXPECT_EQ(mode.cursorFrame, 1);
  EXPECT_TRUE(s.Called("wm msg 16 1"));
  ASSERT_EQ(Screen().size(), 1u);
  const RenderPrimitive* p = Screen()[0];
  EXPECT_EQ(p->vertices[0].x, 213.5f);  // 200 + 3.7 truncated, + 10, + 0.5
  EXPECT_EQ(p->vertices[0].y, 97.5f);
  EXPECT_EQ(p->vertices[0].diffuse, 0xFAFFFFFFu);

  // The cursor files load at full size even when the sprite mode halves every other sprite, and the
  // switches are back as they were afterwards.
  s.resLoads.clear();
  GetSpriteHalvingSwitches() = SpriteHalvingSwitches::FromSpriteMode(0);
  mode.DrawCursor();
  EXPECT_EQ(s.resLoads, (std::vector<std::string>{"cursors.act full", "cursors.spr full"}));
  EXPECT_TRUE(GetSpriteHalvingSwitches().halveWidth);
  EXPECT_TRUE(GetSpriteHalvingSwitches().halveHeight);
  GetSpriteHalvingSwitches() = SpriteHalvingSwitches::FromSpriteMode(2);

  // Without the cursor sprite nothing is drawn and the frame stays 0.
  renderer.ResetRenderLists();
  s.cursorAct = nullptr;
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

TEST_F(ModeDraw, ScreenshotStampNameAndCounter) {
  CMode mode;
  s.localTime.tm_year = 126;
  s.localTime.tm_mon = 11;
  s.localTime.tm_mday = 13;
  s.localTime.tm_wday = 0;
  s.localTime.tm_hour = 14;
  s.localTime.tm_min = 5;
  s.localTime.tm_sec = 9;
  s.serviceType = 3;
  std::strcpy(g_mainWindow.workingFolder, "/games/velmoria");

  mode.TakeScreenshot();  // not requested
  EXPECT_TRUE(s.calls.empty());

  s.files = {"ScreenShot\\my_shot_screenIris_Main001.jpg"};
  mode.SendMsg(kModeMsgScreenshot, reinterpret_cast<std::intptr_t>("my/shot?"));
  mode.TakeScreenshot();
  const std::string stamp = "2026/12/13/Sunday  14: 05: 09";
  EXPECT_EQ(s.calls,
            (std::vector<std::string>{
                "text 5 584 000000 " + stamp, "text 3 584 000000 " + stamp, "text 4 585 000000 " + stamp,
                "text 4 583 000000 " + stamp, "text 4 584 FFFFFF " + stamp, "folder ScreenShot",
                "save ScreenShot\\my_shot_screenIris_Main000.jpg jpeg",
                "chat /games/velmoria\\ScreenShot\\my_shot_screenIris_Main000.jpg is Saved. 65280"}));
  EXPECT_EQ(mode.screenshotRequest, 0);
  EXPECT_EQ(mode.screenshotText, "");

  // The next number is taken by a file: it is skipped. Ctrl held writes a BMP file.
  s.calls.clear();
  s.files = {"ScreenShot\\screenIris_Main001.bmp"};
  f.window.keysDown.push_back(0x11);
  mode.SendMsg(kModeMsgScreenshot);
  mode.TakeScreenshot();
  EXPECT_TRUE(s.Called("save ScreenShot\\screenIris_Main002.bmp bmp"));
  f.window.keysDown.clear();

  // Service type 0 stamps the character id in letters, and no stamp without a selected character.
  s.serviceType = 0;
  s.characterId = 105;
  s.calls.clear();
  mode.SendMsg(kModeMsgScreenshot);
  mode.TakeScreenshot();
  EXPECT_TRUE(s.Called("text 4 584 FFFFFF " + stamp + "     ZQW"));
  EXPECT_TRUE(s.Called("save ScreenShot\\screenIris_Main003.jpg jpeg"));
  s.characterId = 0;
  s.calls.clear();
  mode.SendMsg(kModeMsgScreenshot);
  mode.TakeScreenshot();
  EXPECT_EQ(s.calls.front(), "folder ScreenShot");

  // A file that is not written is not reported as saved.
  s.calls.clear();
  s.saveWorks = false;
  mode.SendMsg(kModeMsgScreenshot);
  mode.TakeScreenshot();
  EXPECT_TRUE(s.Called("save ScreenShot\\screenIris_Main005.jpg jpeg"));
  for (const std::string& c : s.calls) EXPECT_EQ(c.rfind("chat", 0), std::string::npos) << c;

  // No folder: the request is dropped, the screenshot text kept, nothing written.
  s.calls.clear();
  s.folderWorks = false;
  mode.SendMsg(kModeMsgScreenshot, reinterpret_cast<std::intptr_t>("keep"));
  mode.TakeScreenshot();
  EXPECT_EQ(s.calls, (std::vector<std::string>{"folder ScreenShot"}));
  EXPECT_EQ(mode.screenshotRequest, 0);
  EXPECT_EQ(mode.screenshotText, "keep");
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

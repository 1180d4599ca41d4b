#include "app/core/SceneOverlays.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/TestServices.h"
#include "app/core/Mode.h"
#include "app/ScriptedInput.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "res/ActRes.h"
#include "res/SprRes.h"

namespace {

const std::string kGameGrade = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\T_GameGrade.tga";
const std::string kTeamA = "effect\\\xBB\xE7\xC0\xDA(A).bmp";
const std::string kTeamB = "effect\\\xB5\xB6\xBC\xF6\xB8\xAE(B).bmp";
const char* const kRankAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\RankFont.act";
const char* const kRankSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\RankFont.spr";

// Textures by name, the digit sprite, the local time and the map flag; which digit image each drawn
// sprite layer took is recorded.
class OverlayServices : public TestServices {
 public:
  CTexture* GetTexture(const std::string& name) override {
    textureNames.push_back(name);
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
  }
  CRes* GetRes(const char* name) override {
    if (std::strcmp(name, kRankAct) == 0) return act;
    if (std::strcmp(name, kRankSpr) == 0) return spr;
    return nullptr;
  }
  CTexture* PaletteImageTexture(const SprImage& image, const std::uint32_t*, float uv[4]) override {
    digitsDrawn.push_back(static_cast<int>(&image - spr->images[0].data()));
    uv[0] = uv[1] = 0.0f;
    uv[2] = uv[3] = 1.0f;
    return digitTexture;
  }
  std::tm LocalTime() override { return localTime; }
  bool GetWorldMapFlag19() override { return mapFlag19; }

  void SetTime(int hour, int minute, int second) {
    localTime.tm_hour = hour;
    localTime.tm_min = minute;
    localTime.tm_sec = second;
  }

  std::map<std::string, CTexture*> textures;
  std::vector<std::string> textureNames;
  CRes* act = nullptr;
  CSprRes* spr = nullptr;
  CTexture* digitTexture = nullptr;
  std::vector<int> digitsDrawn;
  std::tm localTime{};
  bool mapFlag19 = false;
};

// Ten actions, one per digit: frame 0 holds one layer of palette image d.
struct DigitSprite {
  DigitSprite() {
    spr.images[0].resize(10);
    for (SprImage& image : spr.images[0]) image.width = image.height = 4;
    act.SetActionCount(10);
    act.actions.resize(10);
    for (int d = 0; d < 10; ++d) {
      act.actions[d].resize(1);
      ActLayer layer;
      layer.imageIndex = d;
      act.actions[d][0].layers = {layer};
      act.actions[d][0].layerCount = 1;
    }
  }
  CActRes act;
  CSprRes spr;
};

class Overlays : public ::testing::Test {
 protected:
  Overlays()
      : grade(128, 64, plat::PixelFormat::kArgb4444),
        lion(64, 64, plat::PixelFormat::kArgb1555),
        eagle(64, 64, plat::PixelFormat::kArgb1555),
        digit(32, 32, plat::PixelFormat::kArgb1555) {
    g_renderer = &renderer;
    g_ageNotice = AgeNotice();
    TeamScores[0] = TeamScores[1] = -1;
    grade.imageWidth = 100;
    grade.imageHeight = 40;
    s.textures = {{kGameGrade, &grade}, {kTeamA, &lion}, {kTeamB, &eagle}};
    s.act = &sprite.act;
    s.spr = &sprite.spr;
    s.digitTexture = &digit;
  }
  ~Overlays() override {
    g_renderer = nullptr;
    g_ageNotice = AgeNotice();
    TeamScores[0] = TeamScores[1] = -1;
  }

  // One drawn frame: the overlays of this frame's screen list, then the list is emptied.
  std::vector<const RenderPrimitive*> Frame() {
    renderer.ResetRenderLists();
    DrawOverlays();
    return renderer.ListPrimitives(kListScreen);
  }

  AppFixture f;
  OverlayServices s;
  CSceneRenderer renderer;
  CTexture grade, lion, eagle, digit;
  DigitSprite sprite;
};

TEST_F(Overlays, AgeNoticeStartsOnlyAtTheTopOfTheHourAndFades) {
  s.serviceType = 0;
  s.SetTime(14, 0, 5);
  EXPECT_TRUE(Frame().empty()) << "second 5 does not start the notice";
  EXPECT_EQ(g_ageNotice.state, 0);
  EXPECT_TRUE(s.textureNames.empty()) << "no texture is looked up while hidden";

  s.SetTime(15, 0, 0);
  auto quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  const RenderPrimitive* q = quads[0];
  // Screen 800 wide, image 100 x 40: left 800 - 100 - 140, top 45, right 800 - 140, bottom 45 + 40.
  const float want[4][2] = {{560, 45}, {660, 45}, {560, 85}, {660, 85}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(q->vertices[i].x, want[i][0]) << i;
    EXPECT_EQ(q->vertices[i].y, want[i][1]) << i;
    EXPECT_EQ(q->vertices[i].rhw, 0.0999f);
    EXPECT_EQ(q->vertices[i].diffuse, 0x01FFFFFFu) << "alpha 1 on the first frame";
  }
  EXPECT_FLOAT_EQ(q->vertices[3].u, 100.0f / 128.0f);
  EXPECT_FLOAT_EQ(q->vertices[3].v, 40.0f / 64.0f);
  EXPECT_EQ(q->texture, &grade);
  EXPECT_EQ(s.textureNames.back(), kGameGrade);

  // It stays on within the first ten seconds, its alpha held at 220.
  s.SetTime(15, 0, 5);
  for (int i = 0; i < 300; ++i) Frame();
  quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0]->vertices[0].diffuse, 0xDCFFFFFFu);

  // From second 10 it fades out; a frame without the texture draws nothing and does not move the fade.
  s.SetTime(15, 0, 10);
  quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0]->vertices[0].diffuse, 0xDBFFFFFFu);
  s.textures.erase(kGameGrade);
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(g_ageNotice.alpha, 219);
  EXPECT_EQ(g_ageNotice.state, 2);

  // Other service types never show it.
  s.serviceType = 3;
  s.SetTime(16, 0, 0);
  g_ageNotice = AgeNotice();
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(g_ageNotice.state, 0);
}

TEST_F(Overlays, TeamScoresOnMapsWithFlag19) {
  s.serviceType = 3;
  TeamScores[0] = 123;
  TeamScores[1] = 0;
  EXPECT_TRUE(Frame().empty()) << "the map does not show scores";

  s.mapFlag19 = true;
  auto quads = Frame();
  ASSERT_EQ(quads.size(), 5u);
  // The two team images, then each team's units digit and (for two digits) its tens digit.
  const struct {
    float left, top, right, bottom;
    const CTexture* texture;
  } images[] = {{520, 26, 568, 74, &lion}, {520, 84, 568, 132, &eagle}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(quads[i]->vertices[0].x, images[i].left);
    EXPECT_EQ(quads[i]->vertices[0].y, images[i].top);
    EXPECT_EQ(quads[i]->vertices[3].x, images[i].right);
    EXPECT_EQ(quads[i]->vertices[3].y, images[i].bottom);
    EXPECT_EQ(quads[i]->vertices[0].diffuse, 0xCDFFFFFFu);
    EXPECT_EQ(quads[i]->vertices[0].rhw, 0.0999f);
    EXPECT_EQ(quads[i]->texture, images[i].texture);
  }
  // 123 shows "23": units 3 at 800 - 175 (a score of 10 or more), tens 2 32 pixels left; team B's 0.
  EXPECT_EQ(s.digitsDrawn, (std::vector<int>{3, 2, 0}));
  const float digitAt[3][2] = {{625.5f, 50.5f}, {593.5f, 50.5f}, {625.5f, 108.5f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(quads[2 + i]->vertices[0].x, digitAt[i][0]) << i;
    EXPECT_EQ(quads[2 + i]->vertices[0].y, digitAt[i][1]) << i;
    EXPECT_EQ(quads[2 + i]->vertices[0].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(quads[2 + i]->texture, &digit);
  }

  const struct {
    int a, b;
    std::vector<int> digits;
    std::vector<float> xs;
  } cases[] = {
      {5, 7, {5, 7}, {593.5f, 593.5f}},              // both below 10: units at 800 - 207
      {5, 12, {5, 2, 1}, {625.5f, 625.5f, 593.5f}},  // one of 10 or more moves both to 800 - 175
      {0, 99, {0, 9, 9}, {625.5f, 625.5f, 593.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
    TeamScores[0] = c.a;
    TeamScores[1] = c.b;
    s.digitsDrawn.clear();
    quads = Frame();
    ASSERT_EQ(quads.size(), 2 + c.xs.size());
    EXPECT_EQ(s.digitsDrawn, c.digits);
    for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_EQ(quads[2 + i]->vertices[0].x, c.xs[i]) << i;
  }

  // No score for either team: nothing. No digit sprite: the team images only.
  TeamScores[1] = -1;
  EXPECT_TRUE(Frame().empty());
  TeamScores[1] = 4;
  s.act = nullptr;
  EXPECT_EQ(Frame().size(), 2u);
  s.act = &sprite.act;
  s.textures.clear();
  s.digitsDrawn.clear();
  EXPECT_EQ(Frame().size(), 2u) << "the digits do not need the team images";
  EXPECT_EQ(s.digitsDrawn, (std::vector<int>{0, 4}));
}

// The stand-in window manager turns the release of Print Screen into a screenshot request of the mode.
TEST(ScreenshotKey, PrintScreenReleaseAsksTheModeForAScreenshot) {
  AppFixture f;
  CAppServices standIn;
  CMode mode;
  g_modeController.current = &mode;
  EXPECT_FALSE(standIn.WindowMgrOnKeyDown(plat::kVkSnapshot,
                                          plat::MakeKeyLparam(0x37, true, false, false, false), true));
  EXPECT_EQ(mode.screenshotRequest, 0) << "the press alone asks nothing";
  EXPECT_FALSE(standIn.WindowMgrOnKeyDown('A', plat::MakeKeyLparam(0x1E, false, false, true, true), true));
  EXPECT_TRUE(standIn.WindowMgrOnKeyDown(plat::kVkSnapshot,
                                         plat::MakeKeyLparam(0x37, true, false, true, true), true));
  EXPECT_EQ(mode.screenshotRequest, 1);
  g_modeController.current = nullptr;
  EXPECT_FALSE(standIn.WindowMgrOnKeyDown(plat::kVkSnapshot,
                                          plat::MakeKeyLparam(0x37, true, false, true, true), true));
}

TEST(ScreenshotKey, ScriptedPrintScreenWithCtrlHeldAtItsFrame) {
  AppFixture f;
  g_mainWindow.window = 7;
  CScriptedInput input;
  input.Install();
  EXPECT_EQ(&plat::WindowPort(), &input);
  input.ScreenshotAt(3, true);
  input.OnPump(2);
  EXPECT_TRUE(f.window.queue.empty());
  EXPECT_FALSE(plat::WindowPort().IsKeyDown(plat::kVkControl));
  input.OnPump(3);
  ASSERT_EQ(f.window.queue.size(), 1u);
  const plat::Msg m = f.window.queue.front();
  EXPECT_EQ(m.window, 7u);
  EXPECT_EQ(m.message, plat::kWmKeyUp);
  EXPECT_EQ(m.wparam, plat::kVkSnapshot);
  EXPECT_NE(static_cast<std::uint32_t>(m.lparam) >> 31, 0u) << "a release";
  EXPECT_TRUE(plat::WindowPort().IsKeyDown(plat::kVkControl));
  EXPECT_FALSE(plat::WindowPort().IsKeyDown(plat::kVkShift));
  f.window.keysDown.push_back(plat::kVkShift);
  EXPECT_TRUE(plat::WindowPort().IsKeyDown(plat::kVkShift)) << "the window's own keys still count";
  input.Remove();
  EXPECT_EQ(&plat::WindowPort(), &f.window);
  EXPECT_FALSE(plat::WindowPort().IsKeyDown(plat::kVkControl));
}

}  // namespace

// The game mode's after-scene overlays on the real renderer, texture manager, resource cache and sprite
// atlas: the hourly age notice by the wall clock, and the team scores on maps that show them.
#include "core/SceneOverlays.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DrawFixture.h"
#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "res/ActRes.h"
#include "res/SprRes.h"
#include "support/ScopedValue.h"
#include "writers/ImageWriters.h"
#include "writers/SpriteWriters.h"

namespace {

// Names in code page 949, as the overlays ask for them.
const std::string kGameGrade = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\T_GameGrade.tga";
const std::string kTeamA = "effect\\\xBB\xE7\xC0\xDA(A).bmp";
const std::string kTeamB = "effect\\\xB5\xB6\xBC\xF6\xB8\xAE(B).bmp";
const std::string kRankAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\RankFont.act";
const std::string kRankSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\RankFont.spr";

std::vector<std::uint32_t> Solid(int w, int h, std::uint32_t argb) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb);
}

class Overlays : public ::testing::Test {
 protected:
  Overlays() {
    g_ageNotice = AgeNotice();
    TeamScores[0] = TeamScores[1] = -1;
    // The grade picture (100 x 40), the two team pictures and the digit sprite: ten actions, frame 0 of
    // action d holding one layer of palette image d (4 x 4).
    DrawFixture::WriteGameFile("data\\texture\\" + kGameGrade,
                               fixtures::WriteTga(100, 40, Solid(100, 40, 0xFFFFFFFF), 32, false));
    DrawFixture::WriteGameFile("data\\texture\\" + kTeamA,
                               fixtures::WriteBmp24(48, 48, Solid(48, 48, 0xFFFF0000)));
    DrawFixture::WriteGameFile("data\\texture\\" + kTeamB,
                               fixtures::WriteBmp24(48, 48, Solid(48, 48, 0xFF0000FF)));
    fixtures::ActFileDesc act;
    fixtures::SprFileDesc spr;
    act.actions.resize(10, std::vector<fixtures::ActFrameDesc>(1));
    spr.paletteImages.resize(10);
    for (int d = 0; d < 10; ++d) {
      fixtures::ActLayerDesc layer;
      layer.imageIndex = d;
      act.actions[d][0].layers = {layer};
      spr.paletteImages[d].width = spr.paletteImages[d].height = 4;
      spr.paletteImages[d].indexes.assign(16, static_cast<std::uint8_t>(d + 1));
    }
    DrawFixture::WriteGameFile("data\\sprite\\" + kRankAct, fixtures::WriteAct(act));
    DrawFixture::WriteGameFile("data\\sprite\\" + kRankSpr, fixtures::WriteSpr(spr));
  }
  ~Overlays() override {
    g_ageNotice = AgeNotice();
    TeamScores[0] = TeamScores[1] = -1;
  }

  // One drawn frame: the overlays of this frame's screen list, then the list is emptied.
  std::vector<const RenderPrimitive*> Frame() {
    g_renderer->ResetRenderLists();
    DrawOverlays();
    return f.Screen();
  }
  void SetTime(int hour, int minute, int second) { f.SetLocalTime(2026, 12, 13, hour, minute, second); }
  // Which digit image of the loaded digit sprite a quad shows, by its atlas texture and rectangle (-1:
  // none).
  static int DigitOf(const RenderPrimitive* q) {
    const auto* spr = dynamic_cast<const CSprRes*>(GetResourceCache().GetRes(kRankSpr.c_str()));
    if (!spr) return -1;
    for (int d = 0; d < static_cast<int>(spr->images[0].size()); ++d) {
      AtlasRect r;
      CTexture* t = FindCachedTexture(&spr->images[0][static_cast<std::size_t>(d)], &spr->palette, r);
      if (t && t == q->texture && r.u0 == q->vertices[0].u && r.v0 == q->vertices[0].v &&
          r.u1 == q->vertices[3].u && r.v1 == q->vertices[3].v)
        return d;
    }
    return -1;
  }
  // The digits shown by the quads from the given one on.
  static std::vector<int> Digits(const std::vector<const RenderPrimitive*>& quads, std::size_t from) {
    std::vector<int> digits;
    for (std::size_t i = from; i < quads.size(); ++i) digits.push_back(DigitOf(quads[i]));
    return digits;
  }

  DrawFixture f;
  ScopedValue<bool> mapShowsScores{MapShowsTeamScores, false};
};

TEST_F(Overlays, AgeNoticeStartsOnlyAtTheTopOfTheHourAndFades) {
  SetTime(14, 0, 5);
  EXPECT_TRUE(Frame().empty()) << "second 5 does not start the notice";
  EXPECT_EQ(g_ageNotice.state, 0);
  EXPECT_EQ(g_texMgr.FindTexture(kGameGrade), nullptr) << "no texture is looked up while hidden";

  SetTime(15, 0, 0);
  auto quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  const RenderPrimitive* q = quads[0];
  const CTexture* grade = g_texMgr.FindTexture(kGameGrade);
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->imageWidth, 100);
  EXPECT_EQ(grade->imageHeight, 40);
  // Screen 800 wide, image 100 x 40: left 800 - 100 - 140, top 45, right 800 - 140, bottom 45 + 40.
  const float want[4][2] = {{560, 45}, {660, 45}, {560, 85}, {660, 85}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(q->vertices[i].x, want[i][0]) << i;
    EXPECT_EQ(q->vertices[i].y, want[i][1]) << i;
    EXPECT_EQ(q->vertices[i].rhw, 0.0999f);
    EXPECT_EQ(q->vertices[i].diffuse, 0x01FFFFFFu) << "alpha 1 on the first frame";
  }
  // The picture fills the top-left part of its texture.
  EXPECT_FLOAT_EQ(q->vertices[3].u, 100.0f / static_cast<float>(grade->width));
  EXPECT_FLOAT_EQ(q->vertices[3].v, 40.0f / static_cast<float>(grade->height));
  EXPECT_LT(q->vertices[3].u, 1.0f);
  EXPECT_EQ(q->texture, grade);

  // It stays on within the first ten seconds, its alpha held at 220.
  SetTime(15, 0, 5);
  for (int i = 0; i < 300; ++i) Frame();
  quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0]->vertices[0].diffuse, 0xDCFFFFFFu);

  // From second 10 it fades out, a step each drawn frame.
  SetTime(15, 0, 10);
  quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0]->vertices[0].diffuse, 0xDBFFFFFFu);
  quads = Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0]->vertices[0].diffuse, 0xDAFFFFFFu);
  EXPECT_EQ(g_ageNotice.alpha, 218);
  EXPECT_EQ(g_ageNotice.state, 2);

  // Other service types never show it.
  f.service.Set(3);
  SetTime(16, 0, 0);
  g_ageNotice = AgeNotice();
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(g_ageNotice.state, 0);
}

TEST_F(Overlays, TeamScoresOnMapsWithFlag19) {
  f.service.Set(3);
  TeamScores[0] = 123;
  TeamScores[1] = 0;
  EXPECT_TRUE(Frame().empty()) << "the map does not show scores";

  mapShowsScores.Set(true);
  auto quads = Frame();
  ASSERT_EQ(quads.size(), 5u);
  // The two team images, then each team's units digit and (for two digits) its tens digit.
  const struct {
    float left, top, right, bottom;
    const std::string& name;
  } images[] = {{520, 26, 568, 74, kTeamA}, {520, 84, 568, 132, kTeamB}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(quads[i]->vertices[0].x, images[i].left);
    EXPECT_EQ(quads[i]->vertices[0].y, images[i].top);
    EXPECT_EQ(quads[i]->vertices[3].x, images[i].right);
    EXPECT_EQ(quads[i]->vertices[3].y, images[i].bottom);
    EXPECT_EQ(quads[i]->vertices[0].diffuse, 0xCDFFFFFFu);
    EXPECT_EQ(quads[i]->vertices[0].rhw, 0.0999f);
    const CTexture* picture = g_texMgr.FindTexture(images[i].name);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->imageWidth, 48) << "the file's picture";
    EXPECT_EQ(quads[i]->texture, picture);
  }
  // 123 shows "23": units 3 at 800 - 175 (a score of 10 or more), tens 2 32 pixels left; team B's 0.
  EXPECT_EQ(Digits(quads, 2), (std::vector<int>{3, 2, 0}));
  const float digitAt[3][2] = {{625.5f, 50.5f}, {593.5f, 50.5f}, {625.5f, 108.5f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(quads[2 + i]->vertices[0].x, digitAt[i][0]) << i;
    EXPECT_EQ(quads[2 + i]->vertices[0].y, digitAt[i][1]) << i;
    EXPECT_EQ(quads[2 + i]->vertices[0].diffuse, 0xFFFFFFFFu);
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
    quads = Frame();
    ASSERT_EQ(quads.size(), 2 + c.xs.size());
    EXPECT_EQ(Digits(quads, 2), c.digits);
    for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_EQ(quads[2 + i]->vertices[0].x, c.xs[i]) << i;
  }

  // No score for either team: nothing. No digit sprite: the team images only.
  TeamScores[1] = -1;
  EXPECT_TRUE(Frame().empty());
  TeamScores[1] = 4;
  GetResourceCache().UnloadAll();
  std::filesystem::rename(f.dir.Host("data/sprite"), f.dir.Host("data/sprites-away"));
  EXPECT_EQ(Frame().size(), 2u);
  std::filesystem::rename(f.dir.Host("data/sprites-away"), f.dir.Host("data/sprite"));
  // The digits do not need the team pictures: without their files the team quads take the texture
  // manager's empty stand-ins.
  g_texMgr.ReleaseAll();
  std::filesystem::remove_all(f.dir.Host("data/texture/effect"));
  quads = Frame();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(Digits(quads, 2), (std::vector<int>{0, 4}));
  EXPECT_EQ(g_texMgr.FindTexture(kTeamA)->imageWidth, 1);
}

}  // namespace

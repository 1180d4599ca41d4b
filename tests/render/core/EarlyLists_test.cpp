// The lists a frame draws first (opaque, ground) handed to a device that rasterises aside before the
// rest of the frame is filed: the device gets the same draws in the same order as from DrawScene alone,
// the early part submitted before the sprites are drawn; while frames keep changing each one is started
// early, and once a frame is found as the last one the next is filed whole, so that an unchanged frame
// is still not drawn again. A device that draws where it is called never gets an early draw.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "support/ScopedValue.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

// A recording device with a content version, that says it rasterises aside (or not) and notes where
// in its records the draws were submitted.
class AsideDevice : public plat::RecordingDevice3D {
 public:
  std::uint64_t ContentVersion() override { return 3; }
  bool RasterisesAside() const override { return aside; }
  void SubmitQueued() override { submits.push_back(records.size()); }
  bool aside = true;
  std::vector<std::size_t> submits;
};

class EarlyLists : public ::testing::Test {
 protected:
  EarlyLists() : ground(4, 4, plat::PixelFormat::kArgb8888), sprite(4, 4, plat::PixelFormat::kArgb8888) {}
  void SetUp() override {
    plat::DeviceMode mode;
    mode.width = 640;
    mode.height = 480;
    mode.bitsPerPixel = 32;
    ASSERT_TRUE(device.Open(1, mode));
    renderer.SetDevice(&device);
    renderer.SetScreenSize(640, 480);
  }

  void Quad(float x, float y, CTexture* texture, unsigned flags) {
    RenderQuad* q = renderer.NewQuad();
    for (int i = 0; i < 4; ++i) {
      q->quad[i].x = x + static_cast<float>(i % 2) * 40.0f;
      q->quad[i].y = y + static_cast<float>(i / 2) * 30.0f;
      q->quad[i].z = 0.5f;
      q->quad[i].rhw = 1.0f;
      q->quad[i].diffuse = 0xFFFFFFFFu;
    }
    q->texture = texture;
    renderer.AddPrimitive(q, flags);
  }

  // A frame as the view files one: the ground and an opaque model, the early draw, then a sprite (and,
  // when asked, a ground quad filed late). True when the frame was drawn.
  struct Result {
    bool early = false;
    bool drawn = false;
    std::vector<std::string> draws;
    std::size_t firstSpriteDraw = 0;
  };
  Result Frame(float x, bool lateGround = false) {
    device.ClearRecords();
    device.submits.clear();
    renderer.ClearBeforeDraw(0xFF000000u);
    renderer.BeginFrame();
    Quad(x, 300, &ground, kRenderGround);
    Quad(x + 100, 300, &ground, kRenderGround);
    Quad(x, 200, &sprite, kRenderOpaque);
    Result r;
    r.early = renderer.DrawFirstListsEarly();
    Quad(x, 100, &sprite, kRenderTranslucent);
    if (lateGround) Quad(x + 200, 300, &ground, kRenderGround);
    EXPECT_TRUE(renderer.DrawScene());
    r.drawn = !renderer.FrameUnchanged();
    const std::vector<std::string> lines = device.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].compare(0, 4, "draw") != 0) continue;
      if (lines[i].find("," + std::to_string(100) + ")") != std::string::npos && r.firstSpriteDraw == 0)
        r.firstSpriteDraw = i;
      r.draws.push_back(lines[i]);
    }
    return r;
  }

  // The ground list is drawn as it is (without the lightmaps' two-texture list).
  ScopedValue<bool> plainGround{LightmapSwitch, false};
  AsideDevice device;
  CSceneRenderer renderer;
  CTexture ground, sprite;
};

TEST_F(EarlyLists, TheSameDrawsInTheSameOrderTheFirstListsSubmittedBeforeTheSprites) {
  device.aside = false;
  const Result whole = Frame(10, true);
  EXPECT_FALSE(whole.early);
  const Result again = Frame(20, true);
  EXPECT_FALSE(again.early) << "a device that draws where it is called";
  EXPECT_TRUE(device.submits.empty());

  device.aside = true;
  EXPECT_TRUE(Frame(10, true).early) << "frames are changing";
  const Result early = Frame(20, true);
  ASSERT_TRUE(early.early);
  EXPECT_TRUE(early.drawn);
  EXPECT_EQ(early.draws, again.draws) << "the same draws, the late ground quad among them";
  ASSERT_EQ(device.submits.size(), 1u);
  EXPECT_GT(early.firstSpriteDraw, device.submits[0]) << "the sprite is drawn after the submission";
  EXPECT_EQ(early.draws.size(), 5u) << testing::PrintToString(early.draws);
}

TEST_F(EarlyLists, AnUnchangedFrameIsStillLeftUndrawn) {
  struct Step {
    const char* what;
    float x;
    bool early, drawn;
  };
  const Step steps[] = {
      {"the first frame", 10, false, true},
      {"a change: the next frame starts early", 20, true, true},
      {"as the last one, but started early: drawn whole", 20, true, true},
      {"as the last one: filed whole and left undrawn", 20, false, false},
      {"still the same", 20, false, false},
      {"a change after an unchanged frame: filed whole", 30, false, true},
      {"changing again: early", 40, true, true},
  };
  for (const Step& s : steps) {
    const Result r = Frame(s.x);
    EXPECT_EQ(r.early, s.early) << s.what;
    EXPECT_EQ(r.drawn, s.drawn) << s.what;
    EXPECT_EQ(r.draws.empty(), !s.drawn) << s.what;
  }
}

TEST_F(EarlyLists, AFrameGivenUpAfterItsEarlyDrawClosesItsScene) {
  Frame(10);
  Frame(20);
  device.ClearRecords();
  renderer.BeginFrame();
  Quad(30, 300, &ground, kRenderGround);
  ASSERT_TRUE(renderer.DrawFirstListsEarly());
  EXPECT_TRUE(device.inScene);
  renderer.ResetRenderLists();
  EXPECT_FALSE(device.inScene) << "the scene is ended";
  EXPECT_TRUE(device.HasRecord("end"));
  // The next frame is drawn, even one that holds what the given-up frame held.
  const Result next = Frame(30);
  EXPECT_TRUE(next.drawn);
  EXPECT_EQ(next.draws.size(), 4u);
}

}  // namespace

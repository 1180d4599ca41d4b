// A frame that would look as the last one drawn is not drawn again: the scene renderer compares the
// queued primitives (and their order and textures) and the device's content version with those of the
// last frame it drew; an unchanged frame issues no draw and no clear, and the presenter only paces it.
// Anything that differs (a vertex, the filing order, a texture written, a mesh queued, an uncovered
// window) draws the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/Presentation.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

// A device whose content version the test sets, and which counts the frames it only paced.
class VersionedDevice : public plat::ScopedRecordingDevice {
 public:
  std::uint64_t ContentVersion() override { return version; }
  void PaceFrame() override { ++paced; }
  std::uint64_t version = 7;
  int paced = 0;
};

class UnchangedFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::DeviceMode mode;
    mode.width = 640;
    mode.height = 480;
    mode.bitsPerPixel = 32;
    ASSERT_TRUE(device.Open(1, mode));
    renderer.SetDevice(&device);
    renderer.SetScreenSize(640, 480);
    g_renderer = &renderer;
  }
  void TearDown() override { g_renderer = nullptr; }

  // A window-like frame: a quad at x with the texture, and a second one beside it.
  void Queue(float x, CTexture* texture) {
    for (float dx : {0.0f, 100.0f}) {
      RenderQuad* q = renderer.NewQuad();
      for (int i = 0; i < 4; ++i) {
        q->quad[i].x = x + dx + (i % 2) * 50.0f;
        q->quad[i].y = (i / 2) * 30.0f;
        q->quad[i].rhw = 1.0f;
        q->quad[i].diffuse = 0xFFFFFFFFu;
      }
      q->texture = texture;
      renderer.AddPrimitive(q, 0x201);
    }
  }
  // One frame as the modes run it: black behind, the quads, the scene, the present. True when drawn.
  bool Frame(float x, CTexture* texture) {
    device.ClearRecords();
    renderer.ClearBeforeDraw(0xFF000000u);
    Queue(x, texture);
    EXPECT_TRUE(renderer.DrawScene());
    g_presenter.Present(true);
    return !renderer.FrameUnchanged();
  }
  bool Drew() const { return device.HasRecord("clear ff000000") || !device.Lines().empty(); }

  VersionedDevice device;
  CSceneRenderer renderer;
};

TEST_F(UnchangedFrames, TheSamePictureIsDrawnOnce) {
  CTexture t(4, 4, plat::PixelFormat::kArgb8888);
  EXPECT_TRUE(Frame(10, &t)) << "the first frame";
  EXPECT_TRUE(Drew());
  EXPECT_FALSE(Frame(10, &t)) << "the same quads, the same content";
  EXPECT_TRUE(device.Lines().empty()) << "no clear, no draw, no present: " << device.Lines().size();
  EXPECT_EQ(device.paced, 1);
  EXPECT_FALSE(Frame(10, &t));
  EXPECT_EQ(device.paced, 2);

  struct Change {
    const char* what;
    float x;
    bool bumpVersion;
    bool redraw;
  };
  const Change changes[] = {
      {"a quad moved", 11, false, false},
      {"the device's content changed (a window's texture written)", 11, true, false},
      {"the window was uncovered", 11, false, true},
  };
  for (const Change& c : changes) {
    if (c.bumpVersion) ++device.version;
    if (c.redraw) renderer.RedrawNextFrame();
    EXPECT_TRUE(Frame(c.x, &t)) << c.what;
    EXPECT_TRUE(device.HasRecord("clear ff000000")) << c.what;
    EXPECT_FALSE(Frame(c.x, &t)) << c.what << ", then as before";
  }
  CTexture other(4, 4, plat::PixelFormat::kArgb8888);
  EXPECT_TRUE(Frame(11, &other)) << "another texture";
}

TEST_F(UnchangedFrames, OrderAndMeshesCount) {
  CTexture a(4, 4, plat::PixelFormat::kArgb8888), b(4, 4, plat::PixelFormat::kArgb8888);
  auto both = [&](CTexture* first, CTexture* second) {
    device.ClearRecords();
    Queue(10, first);
    Queue(300, second);
    EXPECT_TRUE(renderer.DrawScene());
    return !renderer.FrameUnchanged();
  };
  EXPECT_TRUE(both(&a, &b));
  EXPECT_FALSE(both(&a, &b));
  EXPECT_TRUE(both(&b, &a)) << "the same quads filed in another order";
  // A frame with a mesh cannot be told: it is always drawn.
  RenderMesh mesh;
  for (int i = 0; i < 2; ++i) {
    renderer.AddMesh(&mesh, 0);
    EXPECT_EQ(renderer.FrameDigest(), 0u);
    EXPECT_TRUE(renderer.DrawScene());
    EXPECT_FALSE(renderer.FrameUnchanged()) << i;
  }
}

// A device that keeps no content count (every port but the real one's) never has a frame skipped.
TEST(UnchangedFramesDefault, PortsWithoutACountDrawEveryFrame) {
  plat::ScopedRecordingDevice device;
  plat::DeviceMode mode;
  mode.width = 64;
  mode.height = 64;
  mode.bitsPerPixel = 32;
  ASSERT_TRUE(device.Open(1, mode));
  CSceneRenderer renderer;
  renderer.SetDevice(&device);
  renderer.SetScreenSize(64, 64);
  for (int i = 0; i < 3; ++i) {
    RenderQuad* q = renderer.NewQuad();
    q->quad[3].x = 5;
    renderer.AddPrimitive(q, 0x201);
    EXPECT_TRUE(renderer.DrawScene());
    EXPECT_FALSE(renderer.FrameUnchanged()) << i;
  }
}

}  // namespace

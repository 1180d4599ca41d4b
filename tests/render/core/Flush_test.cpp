#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Golden.h"
#include "platform/api/Device3D.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

class Flush : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::DeviceMode mode;
    mode.width = 800;
    mode.height = 600;
    mode.bitsPerPixel = 32;
    ASSERT_TRUE(device.Open(1, mode));
    renderer.SetDevice(&device);
    g_renderer = &renderer;
    renderer.SetScreenSize(800, 600);
    savedSwitch = LightmapSwitch;
    savedSupport = LightmapStageSupported;
    LightmapSwitch = true;
    LightmapStageSupported = 1;
  }
  void TearDown() override {
    g_renderer = nullptr;
    LightmapSwitch = savedSwitch;
    LightmapStageSupported = savedSupport;
  }
  // A primitive of one triangle whose first vertex sits at (marker, rhw) so the trace tells it apart.
  RenderPrimitive* Prim(float marker, float rhw, CTexture* texture) {
    TLVertex* v = renderer.AllocVertices(3);
    for (int i = 0; i < 3; ++i) {
      v[i].x = marker + i;
      v[i].y = rhw;
      v[i].rhw = rhw;
    }
    RenderPrimitive* p = renderer.NewPrimitive();
    p->vertices = v;
    p->vertexCount = 3;
    p->texture = texture;
    return p;
  }
  LightmapPrimitive* Lightmap(float marker, CTexture* texture, CTexture* lightmap) {
    LightmapQuad* q = renderer.NewLightmapQuad();
    q->quad[0].x = marker;
    q->texture = texture;
    q->lightmap = lightmap;
    return q;
  }
  std::vector<std::string> Frame() {
    device.ClearRecords();
    EXPECT_TRUE(renderer.DrawScene());
    return device.Lines();
  }

  plat::ScopedRecordingDevice device;
  CSceneRenderer renderer;
  bool savedSwitch = true;
  unsigned char savedSupport = 1;
};

TEST_F(Flush, EmptyFrame) {
  ExpectGolden("empty_frame", Frame());
}

TEST_F(Flush, OnePrimitiveInEveryList) {
  CTexture t1(4, 4, plat::PixelFormat::kArgb8888), t2(4, 4, plat::PixelFormat::kArgb8888);
  const unsigned flags[] = {0x0, 0x800, 0x1000, 0x101, 0x1, 0x201, 0x103, 0x3, 0x203, 0x5, 0xD, 0x209, 0x11};
  float marker = 100;
  for (unsigned f : flags) {
    RenderPrimitive* p = Prim(marker, 0.01f, (f & 1) ? &t2 : &t1);
    p->blendMode = 1;
    p->srcBlend = plat::kBlendSrcAlpha;
    p->destBlend = plat::kBlendOne;
    renderer.AddPrimitive(p, f);
    marker += 100;
  }
  renderer.AddLightmapPrimitive(Lightmap(2000, &t1, &t2), 0);
  renderer.AddLightmapPrimitive(Lightmap(2100, &t1, &t2), 1);  // never drawn
  renderer.AddMultiTexturePrimitive(Lightmap(2200, &t2, &t1));
  DynamicVertexBuffer vb;
  ASSERT_TRUE(vb.Create(plat::kFvfVertex, 16, 32));
  void* room = nullptr;
  ASSERT_TRUE(vb.Lock(3, room));
  RenderMesh mesh, blended, third;
  for (RenderMesh* m : {&mesh, &blended, &third}) {
    m->vertexBuffer = &vb;
    m->vertexCount = 3;
    m->texture = &t1;
  }
  renderer.AddMesh(&mesh, 0);
  renderer.AddMesh(&blended, 2);
  renderer.AddMesh(&third, 4);  // never drawn
  ExpectGolden("every_list", Frame());
}

TEST_F(Flush, LightmapSwitch) {
  CTexture ground(4, 4, plat::PixelFormat::kRgb565), light(4, 4, plat::PixelFormat::kArgb4444);
  auto fill = [&] {
    renderer.AddPrimitive(Prim(10, 0.5f, &ground), 0x800);
    renderer.AddPrimitive(Prim(20, 0.5f, &light), 0x1000);
    renderer.AddLightmapPrimitive(Lightmap(30, &ground, &light), 0);
  };
  LightmapSwitch = false;
  fill();
  ExpectGolden("lightmap_off", Frame());
  LightmapSwitch = true;
  LightmapStageSupported = 1;
  fill();
  ExpectGolden("lightmap_on_supported", Frame());
  LightmapStageSupported = 0;
  fill();
  ExpectGolden("lightmap_on_unsupported", Frame());
}

TEST_F(Flush, CustomBlendModes) {
  CTexture t(4, 4, plat::PixelFormat::kArgb8888);
  RenderPrimitive* a = Prim(10, 0.5f, &t);
  a->blendMode = 9;
  a->srcBlend = plat::kBlendDestColor;
  a->destBlend = plat::kBlendZero;
  RenderPrimitive* b = Prim(20, 0.5f, &t);
  b->blendMode = 20;  // no such mode: the states of the previous primitive stay
  b->srcBlend = plat::kBlendOne;
  b->destBlend = plat::kBlendInvSrcColor;
  renderer.AddPrimitive(a, 0x5);
  renderer.AddPrimitive(b, 0x205);
  ExpectGolden("custom_blend", Frame());
}

TEST_F(Flush, EndStatesAndTheNextFrameRestoresThem) {
  renderer.SetFogEnabled(true);
  Frame();
  EXPECT_EQ(device.GetRenderState(plat::kRsZWriteEnable), 0u);
  EXPECT_EQ(device.GetRenderState(plat::kRsZEnable), 0u);
  EXPECT_EQ(device.GetRenderState(plat::kRsFogEnable), 0u);
  EXPECT_EQ(device.GetRenderState(plat::kRsSrcBlend), plat::kBlendSrcAlpha);
  EXPECT_EQ(device.GetRenderState(plat::kRsDestBlend), plat::kBlendInvSrcAlpha);
  EXPECT_EQ(device.states.stage[0][plat::kTssMipFilter], plat::kMipNone);
  EXPECT_TRUE(device.HasRecord("rs FOGSTART 10"));
  EXPECT_TRUE(device.HasRecord("rs FOGEND 1500"));
  const auto second = Frame();
  EXPECT_EQ(second[0], "begin");
  EXPECT_EQ(second[1], "tss 0 MIPFILTER 3");
  // No fog set-up the second time: nothing changed.
  EXPECT_EQ(second[2], "tss 0 COLOROP 4");
  EXPECT_FALSE(device.HasRecord("rs FOGSTART 10"));
  EXPECT_TRUE(device.HasRecord("rs FOGENABLE 1"));
  EXPECT_TRUE(device.HasRecord("rs ZENABLE 1"));
  renderer.SetFogEnabled(false);
  EXPECT_EQ(device.GetRenderState(plat::kRsFogEnable), 0u);
  const auto third = Frame();
  EXPECT_TRUE(device.HasRecord("rs FOGENABLE 0"));
  EXPECT_FALSE(device.HasRecord("rs FOGENABLE 1"));
}

TEST_F(Flush, DepthListsDrawFarthestFirstAndEqualKeysInFilingOrder) {
  renderer.AddPrimitive(Prim(1, 0.5f, nullptr), 0x1);
  renderer.AddPrimitive(Prim(2, 0.2f, nullptr), 0x1);
  renderer.AddPrimitive(Prim(3, 0.2f, nullptr), 0x1);
  renderer.AddPrimitive(Prim(4, 0.2f, nullptr), 0x1);
  // Screen list: filing order whatever the key.
  renderer.AddPrimitive(Prim(5, 0.9f, nullptr), 0x201);
  renderer.AddPrimitive(Prim(6, 0.1f, nullptr), 0x201);
  std::vector<std::string> draws;
  for (const std::string& l : Frame())
    if (l.rfind("draw", 0) == 0) draws.push_back(l.substr(l.find('(')));
  const std::vector<std::string> want = {"(2,0.2)", "(3,0.2)", "(4,0.2)", "(1,0.5)", "(5,0.9)", "(6,0.1)"};
  EXPECT_EQ(draws, want);
}

// Long lists (sorted otherwise than short ones): every depth-sorted list draws in key order with equal
// keys in filing order, and the opaque list in texture order with equal textures in filing order. The
// keys repeat and take negative values, both zeros and the infinities; a key that is not a number
// takes a place of its own and leaves the others in order.
TEST_F(Flush, LongListsDrawInKeyOrderAndEqualKeysInFilingOrder) {
  const float inf = std::numeric_limits<float>::infinity();
  const float keys[] = {0.25f, -0.0f, 0.5f, 0.0f, -1.5f, inf, 0.25f, -inf, 1e-30f, -1e-30f, 0.5f, 3.0f};
  std::vector<std::unique_ptr<CTexture>> textures;
  for (int t = 0; t < 5; ++t)
    textures.push_back(std::make_unique<CTexture>(4, 4, plat::PixelFormat::kArgb8888));
  for (const int count : {30, 700}) {
    std::vector<std::pair<float, int>> sorted;          // key, marker of the sorted-blend list
    std::vector<std::pair<std::uint32_t, int>> opaque;  // texture serial, marker
    for (int i = 0; i < count; ++i) {
      const float key = keys[(i * 7) % 12];
      renderer.AddPrimitive(Prim(static_cast<float>(i), key, nullptr), 0x1);
      sorted.emplace_back(key, i);
      CTexture* t = textures[(i * 3) % 5].get();
      renderer.AddPrimitive(Prim(static_cast<float>(10000 + i), 0.5f, t), 0x0);
      opaque.emplace_back(t->serial, 10000 + i);
    }
    renderer.AddPrimitive(Prim(99999, std::numeric_limits<float>::quiet_NaN(), nullptr), 0x1);
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::stable_sort(opaque.begin(), opaque.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<int> wantSorted, wantOpaque, gotSorted, gotOpaque;
    for (const auto& e : sorted) wantSorted.push_back(e.second);
    for (const auto& e : opaque) wantOpaque.push_back(e.second);
    for (const std::string& l : Frame()) {
      if (l.rfind("draw", 0) != 0) continue;
      const int marker = std::stoi(l.substr(l.find('(') + 1));
      if (marker == 99999) continue;
      (marker >= 10000 ? gotOpaque : gotSorted).push_back(marker);
    }
    EXPECT_EQ(gotSorted, wantSorted) << count << " primitives";
    EXPECT_EQ(gotOpaque, wantOpaque) << count << " primitives";
  }
}

TEST_F(Flush, EmptyPrimitiveBindsItsTextureAndDrawsNothing) {
  CTexture t(4, 4, plat::PixelFormat::kArgb8888);
  RenderPrimitive* p = Prim(1, 0.5f, &t);
  p->vertexCount = 0;
  renderer.AddPrimitive(p, 0);
  Frame();
  EXPECT_TRUE(device.HasRecord("tex 0 " + std::to_string(t.deviceTexture)));
  EXPECT_EQ(device.drawCount, 0u);
}

TEST_F(Flush, DestroyedTextureIsNotRememberedAsBound) {
  alignas(CTexture) unsigned char storage[sizeof(CTexture)];
  CTexture* a = new (storage) CTexture(4, 4, plat::PixelFormat::kArgb8888);
  renderer.AddPrimitive(Prim(1, 0.5f, a), 0);
  Frame();
  EXPECT_EQ(renderer.BoundTexture(0), a);
  a->~CTexture();
  EXPECT_EQ(renderer.BoundTexture(0), nullptr);
  CTexture* b = new (storage) CTexture(4, 4, plat::PixelFormat::kArgb8888);  // the same address
  ASSERT_EQ(static_cast<void*>(a), static_cast<void*>(b));
  renderer.AddPrimitive(Prim(1, 0.5f, b), 0);
  Frame();
  EXPECT_TRUE(device.HasRecord("tex 0 " + std::to_string(b->deviceTexture)));
  b->~CTexture();
}

TEST_F(Flush, FailedBeginSceneDropsTheFrame) {
  renderer.AddPrimitive(Prim(1, 0.5f, nullptr), 0);
  device.failBeginScene = true;
  device.ClearRecords();
  EXPECT_FALSE(renderer.DrawScene());
  EXPECT_EQ(device.Lines(), std::vector<std::string>{"begin failed"});
  EXPECT_EQ(renderer.ListSize(kListOpaque), 0u);
}

TEST_F(Flush, ClearsUseTheWholeViewport) {
  renderer.backgroundColour = 0xFF102030;
  device.ClearRecords();
  renderer.ClearBackBuffer(true);
  renderer.ClearBackBuffer(false);
  renderer.ClearToBackground();
  const std::vector<std::string> want = {"clearvp 3 ff000000 1", "clearvp 2 00000000 1",
                                         "clearvp 3 ff102030 1"};
  EXPECT_EQ(device.Lines(), want);
  std::vector<std::uint8_t> pixels;
  int pitch = 0;
  ASSERT_TRUE(device.ReadBackBuffer(pixels, pitch));
  EXPECT_EQ(pitch, 800 * 4);
  EXPECT_EQ(pixels[0], 0x30);
  EXPECT_EQ(pixels[1], 0x20);
  EXPECT_EQ(pixels[2], 0x10);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/EZeffectRes.h"
#include "res/ImfRes.h"
#include "support/res/ScopedCpuTextureFactory.h"
#include "writers/EffectWriters.h"

namespace {

using fixtures::StrFileDesc;

StrFileDesc TwoLayers() {
  StrFileDesc s;
  s.headerA = 60;
  s.headerB = 7;
  fixtures::StrLayerDesc a;
  a.textureNames = {"ring", "spark.tga", std::string(128, 'n')};
  StrKeyFrame k0 = fixtures::MakeStrKey(0, 0);
  k0.x = 320.0f;
  k0.srcBlend = 5;
  StrKeyFrame k1 = fixtures::MakeStrKey(10, 1);
  k1.alpha = -2.5f;
  k1.renderOption = 3;
  a.keys = {k0, k1};
  s.layers = {a, fixtures::StrLayerDesc{}};  // the second: no textures, no keys
  return s;
}

bool Load(CEZeffectRes& r, const fixtures::Bytes& b) {
  return r.LoadFromMemory(b.data(), b.size(), "e.str");
}

TEST(EZeffectRes, LoadsLayersNamesAndKeys) {
  CEZeffectRes str;
  ASSERT_TRUE(Load(str, fixtures::WriteStr(TwoLayers())));
  EXPECT_EQ(str.headerA, 60);
  EXPECT_EQ(str.headerB, 7);
  EXPECT_EQ(str.layerCount, 2);
  const StrLayer& a = str.layers[0];
  EXPECT_EQ(a.textureCount, 3);
  EXPECT_EQ(a.textureNames[1], "spark.tga");
  EXPECT_EQ(a.textureNames[2], std::string(128, 'n'));  // forced to end inside its field
  EXPECT_EQ(a.textureNames[3], "1.bmp");
  EXPECT_EQ(a.textureNames[109], "1.bmp");
  ASSERT_EQ(a.keyCount, 2);
  EXPECT_EQ(a.keys[0].frame, 0);
  EXPECT_FLOAT_EQ(a.keys[0].x, 320.0f);
  EXPECT_EQ(a.keys[0].srcBlend, 5);
  EXPECT_EQ(a.keys[1].type, 1);
  EXPECT_FLOAT_EQ(a.keys[1].alpha, -2.5f);
  EXPECT_EQ(a.keys[1].renderOption, 3);
  const StrLayer& b = str.layers[1];
  EXPECT_EQ(b.textureCount, 0);
  EXPECT_EQ(b.textureNames.size(), 110u);
  EXPECT_EQ(b.textureNames[0], "1.bmp");
  EXPECT_EQ(b.keyCount, 0);
  EXPECT_TRUE(b.keys.empty());
}

TEST(EZeffectRes, TextureLookups) {
  ScopedCpuTextureFactory textures;
  CEZeffectRes str;
  ASSERT_TRUE(Load(str, fixtures::WriteStr(TwoLayers())));
  auto ring = str.GetTextureInFolder(0, 0, "fire\\");
  EXPECT_EQ(ring->Name(), "effect\\fire\\ring.bmp");
  EXPECT_EQ(str.GetTexture(0, 0), ring);  // the first call fills the slot
  EXPECT_EQ(str.GetTexture(0, 1)->Name(), "effect\\spark.tga");
  EXPECT_EQ(str.GetTextureInFolder(0, 1, "x\\")->Name(), "effect\\spark.tga");
  EXPECT_EQ(textures.acquired.size(), 2u);
  for (int i : {3, 109, 110, -1}) EXPECT_TRUE(str.GetTexture(0, i)->IsDefault()) << i;
  for (int i : {0, 5}) EXPECT_TRUE(str.GetTexture(1, i)->IsDefault()) << i;
  EXPECT_TRUE(str.GetTexture(2, 0)->IsDefault());
  EXPECT_TRUE(str.GetTexture(-1, 0)->IsDefault());

  // Reset releases the textures the layers hold.
  std::weak_ptr<TextureHandle> held = ring;
  ring.reset();
  str.Reset();
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(str.layerCount, 0);
}

TEST(EZeffectRes, WrongVersionsFail) {
  for (int v : {0x93, 0x95, 0}) {
    SCOPED_TRACE(v);
    plat::ScopedMessageBoxRecorder boxes;
    StrFileDesc s = TwoLayers();
    s.version = v;
    CEZeffectRes str;
    EXPECT_FALSE(Load(str, fixtures::WriteStr(s)));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "LoadAniClip: Version is incorrect");
    EXPECT_EQ(str.layerCount, 0);
  }
}

fixtures::ImfFileDesc TwoImfLayers() {
  fixtures::ImfFileDesc s;
  // layer -> action -> frame {priority, anchor x, anchor y}
  s.layers = {
      {{{1, 10, 11}, {0, 12, 13}}, {{1, 0, 0}}},
      {{{0, 20, 21}, {1, 22, 23}}},
  };
  return s;
}

TEST(ImfRes, VersionsAndLayers) {
  struct Case {
    float version;
    bool loads;
  };
  for (const Case& c : {Case{1.0f, false}, Case{1.01f, true}, Case{2.0f, true}, Case{-5.0f, false}}) {
    SCOPED_TRACE(c.version);
    auto s = TwoImfLayers();
    s.version = c.version;
    const auto bytes = fixtures::WriteImf(s);
    CImfRes imf;
    EXPECT_EQ(imf.LoadFromMemory(bytes.data(), bytes.size()), c.loads);
  }
  fixtures::ImfFileDesc none;
  CImfRes empty;
  const auto bytes = fixtures::WriteImf(none);
  ASSERT_TRUE(empty.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(empty.GetLayerCount(), 0);
  EXPECT_EQ(empty.GetLayerAtPriority(0, 0, 0), -1);
}

TEST(ImfRes, PrioritiesAndAnchors) {
  CImfRes imf;
  const auto bytes = fixtures::WriteImf(TwoImfLayers());
  ASSERT_TRUE(imf.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(imf.GetLayerCount(), 2);
  EXPECT_EQ(imf.actionCounts[0], 2);
  EXPECT_EQ(imf.frameCounts[0][0], 2);
  EXPECT_EQ(imf.frameCounts[1][0], 2);

  struct Case {
    int priority, action, frame, layer;
  };
  const Case cases[] = {
      {0, 0, 0, 1},  {1, 0, 0, 0},  {15, 0, 0, -1}, {-1, 0, 0, -1},
      {0, 0, 1, 0},  {1, 0, 1, 1},  {1, 1, 0, -1},  // layer 1 has no action 1
      {0, 1, 0, -1},                                // no layer holds priority 0 at action 1
      {0, 0, 2, -1}, {2, 0, 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(imf.GetLayerAtPriority(c.priority, c.action, c.frame), c.layer)
        << c.priority << " " << c.action << " " << c.frame;
  }
  EXPECT_EQ(imf.GetAnchor(1, 0, 1), std::make_pair(22, 23));
  EXPECT_EQ(imf.GetAnchor(1, 1, 0), std::make_pair(0, 0));
  EXPECT_EQ(imf.GetAnchor(5, 0, 0), std::make_pair(0, 0));
  EXPECT_EQ(imf.GetPriority(0, 1, 0), 1);
  EXPECT_EQ(imf.GetPriority(0, 1, 1), -1);
  EXPECT_EQ(imf.GetActionCount(1), 1);
  EXPECT_EQ(imf.GetFrameCount(0, 1), 1);
  EXPECT_EQ(imf.GetLongestFrameCount(0), 2);
  EXPECT_EQ(imf.GetLongestFrameCount(3), -1);
}

TEST(ImfRes, ChecksumsHoldOneValuePerLayerAndTheTotal) {
  CImfRes imf;
  auto bytes = fixtures::WriteImf(TwoImfLayers());
  ASSERT_TRUE(imf.LoadFromMemory(bytes.data(), bytes.size()));
  // Layer 0: (1+10+11) + (0+12+13) + (1+0+0) = 48; layer 1: (0+20+21) + (1+22+23) = 87.
  EXPECT_EQ(imf.MakeChecksums(), (std::vector<std::uint32_t>{48, 87, 135}));

  fixtures::ImfFileDesc none;
  CImfRes empty;
  bytes = fixtures::WriteImf(none);
  ASSERT_TRUE(empty.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(empty.MakeChecksums(), std::vector<std::uint32_t>{0});
  EXPECT_EQ(CImfRes().MakeChecksums(), std::vector<std::uint32_t>{0});

  // Fifteen layers (the most a file holds) with values whose sums wrap past 32 bits.
  fixtures::ImfFileDesc full;
  full.layers.assign(15, {{{-1, 0x7FFFFFFF, 0x7FFFFFFF}}, {}});
  bytes = fixtures::WriteImf(full);
  CImfRes wide;
  ASSERT_TRUE(wide.LoadFromMemory(bytes.data(), bytes.size()));
  const auto sums = wide.MakeChecksums();
  ASSERT_EQ(sums.size(), 16u);
  EXPECT_EQ(sums[0], 0xFFFFFFFDu);  // -1 + 2 * 0x7FFFFFFF, modulo 2^32
  EXPECT_EQ(sums[15], 15u * 0xFFFFFFFDu);
}

}  // namespace

// The lightmap atlases and records, the cell colours of models, the samples and the attribute colours
// of sprites.
#include <algorithm>
#include <array>

#include "GroundTest.h"
#include "render/Texture.h"

namespace {

using Lightmap = std::array<std::uint8_t, 256>;
using GroundLightmapsTest = GroundTest;

// A lightmap of one intensity and one colour everywhere.
Lightmap Uniform(std::uint8_t intensity, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Lightmap l{};
  for (int p = 0; p < 64; ++p) {
    l[static_cast<std::size_t>(p)] = intensity;
    l[static_cast<std::size_t>(64 + 3 * p)] = r;
    l[static_cast<std::size_t>(65 + 3 * p)] = g;
    l[static_cast<std::size_t>(66 + 3 * p)] = b;
  }
  return l;
}

mapfiles::GndFile WithLightmaps(int count) {
  mapfiles::GndFile f = GroundTest::Flat(1, 1);
  for (int i = 0; i < count; ++i) f.rawLightmaps.push_back(Uniform(static_cast<std::uint8_t>(i), 0x80, 0, 0));
  return f;
}

TEST_F(GroundLightmapsTest, AtlasesHold1024LightmapsEach) {
  struct Case {
    int count, atlases;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{1024, 1}, Case{1025, 2}}) {
    const auto gnd = Load(WithLightmaps(c.count));
    GroundLightmaps set;
    set.Build(*gnd);
    EXPECT_EQ(set.count, c.count);
    EXPECT_EQ(set.atlasCount, c.atlases);
    ASSERT_EQ(set.atlases.size(), static_cast<std::size_t>(c.atlases));
    ASSERT_EQ(set.records.size(), static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; i += 511)
      EXPECT_EQ(set.records[static_cast<std::size_t>(i)].atlas,
                set.atlases[static_cast<std::size_t>(i / 1024)]);
    if (c.count == 1025) {
      const GroundLightmapRecord& last = set.records[1024];
      EXPECT_EQ(last.atlas, set.atlases[1]);
      EXPECT_FLOAT_EQ(last.uv[0][0], 1.0f / 256);  // tile (0, 0) of the second atlas
      EXPECT_FLOAT_EQ(last.uv[0][1], 1.0f / 256);
      EXPECT_FLOAT_EQ(last.uv[3][0], 7.0f / 256);
      EXPECT_FLOAT_EQ(last.uv[3][1], 7.0f / 256);
    }
  }
}

TEST_F(GroundLightmapsTest, RecordsLookAtTheInnerTexelsOfTheirTile) {
  const auto gnd = Load(WithLightmaps(40));
  GroundLightmaps set;
  set.Build(*gnd);
  const GroundLightmapRecord& r = set.records[33];  // column 1, row 1
  const float want[4][2] = {{9.0f / 256, 9.0f / 256},
                            {15.0f / 256, 9.0f / 256},
                            {9.0f / 256, 15.0f / 256},
                            {15.0f / 256, 15.0f / 256}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(r.uv[i][0], want[i][0]) << i;
    EXPECT_FLOAT_EQ(r.uv[i][1], want[i][1]) << i;
  }
  EXPECT_EQ(set.Record(40), nullptr);
  EXPECT_EQ(set.Record(-1), nullptr);
}

TEST_F(GroundLightmapsTest, AtlasTexelsAreTheLightmapsAndZeroElsewhereOnEveryBuild) {
  const auto gnd = Load(WithLightmaps(1025));
  std::vector<std::uint8_t> first;
  for (int run = 0; run < 2; ++run) {
    GroundLightmaps set;
    set.Build(*gnd);
    const TexelBlock& texels = set.atlases[1]->texels;
    ASSERT_FALSE(texels.bytes.empty());
    if (run == 0) first = texels.bytes;
    EXPECT_EQ(texels.bytes, first);
    // Only the first 8 x 8 texels hold lightmap 1024 (intensity 0, red 0x80); the rest is zero.
    const int pitch = texels.Pitch(), bpp = pitch / texels.width;
    int nonZeroOutside = 0, nonZeroInside = 0;
    for (int y = 0; y < texels.height; ++y) {
      for (int x = 0; x < texels.width; ++x) {
        const std::uint8_t* p = &texels.bytes[static_cast<std::size_t>(y) * pitch + x * bpp];
        const bool any = std::any_of(p, p + bpp, [](std::uint8_t b) { return b != 0; });
        ((x < 8 && y < 8) ? nonZeroInside : nonZeroOutside) += any;
      }
    }
    EXPECT_EQ(nonZeroOutside, 0);
    EXPECT_EQ(nonZeroInside, 64);
  }
}

TEST_F(GroundLightmapsTest, CellColoursAreTwiceTheCentreColourAtMost255) {
  mapfiles::GndFile f = Flat(2, 1);
  Lightmap l = Uniform(255, 0, 0, 0);
  const int centre = 4 * 8 + 4;
  l[64 + 3 * centre] = 130;
  l[65 + 3 * centre] = 100;
  l[66 + 3 * centre] = 0;
  f.rawLightmaps = {l, Uniform(255, 90, 90, 90)};
  const auto gnd = Load(f);
  C3dGround15 ground;
  Build(ground, *gnd);
  const std::uint8_t* c = ground.Cell(0, 0)->colour;
  EXPECT_EQ(c[0], 255);
  EXPECT_EQ(c[1], 200);
  EXPECT_EQ(c[2], 0);
  EXPECT_EQ(ground.Cell(1, 0)->colour[0], 180);
  int r, g, b;
  ground.GetGroundColour(-5.0f, 123.0f, 5.0f, r, g, b);  // tile (0, 0); y is not used
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 200);
  ground.GetGroundColour(5.0f, 0.0f, 5.0f, r, g, b);
  EXPECT_EQ(r, 180);
  ground.GetGroundColour(50.0f, 0.0f, 5.0f, r, g, b);  // outside
  EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(GroundLightmapsTest, SamplesFollowTheParityOfTheAttributeCell) {
  mapfiles::GndFile f = Flat(2, 1);
  Lightmap l = Uniform(0, 0, 0, 0);
  // Texel (row, column) -> intensity, red, green, blue.
  const int texels[4][2] = {{1, 1}, {1, 5}, {5, 1}, {5, 5}};
  for (int k = 0; k < 4; ++k) {
    const int p = texels[k][0] * 8 + texels[k][1];
    l[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(10 + k);
    l[static_cast<std::size_t>(64 + 3 * p)] = static_cast<std::uint8_t>(20 + k);
    l[static_cast<std::size_t>(65 + 3 * p)] = static_cast<std::uint8_t>(30 + k);
    l[static_cast<std::size_t>(66 + 3 * p)] = static_cast<std::uint8_t>(40 + k);
  }
  f.rawLightmaps = {l};
  f.surfaces[1].lightmap = 5;  // tile 1: no lightmap
  const auto gnd = Load(f);
  C3dGround15 ground;
  Build(ground, *gnd);
  struct Case {
    int a, b, k;  // k: which texel, -1 for none (255 each)
  };
  const Case cases[] = {{0, 0, 0},  {1, 0, 1},   {0, 1, 2},  {1, 1, 3},  // even/odd a, even/odd b
                        {2, 0, -1}, {-1, 0, -1}, {0, 2, -1}, {4, 0, -1}};
  for (const Case& c : cases) {
    int i, r, g, b;
    ground.GetLightmapSample(c.a, c.b, i, r, g, b);
    if (c.k < 0) {
      EXPECT_EQ(i + r + g + b, 4 * 255) << c.a << "," << c.b;
    } else {
      EXPECT_EQ(i, 10 + c.k) << c.a << "," << c.b;
      EXPECT_EQ(r, 20 + c.k) << c.a << "," << c.b;
      EXPECT_EQ(g, 30 + c.k) << c.a << "," << c.b;
      EXPECT_EQ(b, 40 + c.k) << c.a << "," << c.b;
    }
  }
}

TEST_F(GroundLightmapsTest, AttributeColoursAverageFiveSamplesExceptOverBridges) {
  mapfiles::GndFile f = Flat(3, 3);
  f.rawLightmaps = {Uniform(255, 64, 32, 0)};
  for (auto& s : f.surfaces) s.lightmap = 0;
  const auto gnd = Load(f);
  C3dGround15 ground;
  Build(ground, *gnd);
  mapfiles::GatFile gat;
  gat.width = gat.height = 6;
  gat.cells.resize(36);
  for (float& h : gat.cells[2 * 6 + 2].height) h = -3.0f;  // a bridge 3 above the ground
  for (float& h : gat.cells[2 * 6 + 3].height) h = -2.0f;  // 2 above: still at the ground
  auto attr = std::make_unique<C3dAttr>();
  const auto bytes = mapfiles::WriteGat(gat);
  ASSERT_TRUE(attr->LoadFromMemory(bytes.data(), bytes.size()));
  ground.attr = attr.get();
  ground.ComputeAttrColours();
  struct Case {
    int a, b;
    float r, g, bl;
  };
  // Inside: I = 1, red 64 / 128 + 1 = 1.5, green 1.25, blue 1, divided by 1.5. At the map's edge
  // samples from outside count as 255 each.
  const float in[3] = {1.0f, 1.25f / 1.5f, 1.0f / 1.5f};
  const float edgeR = (4 * 64 + 255) / 5.0f / 128.0f + 1.0f, edgeG = (4 * 32 + 255) / 5.0f / 128.0f + 1.0f,
              edgeB = 255 / 5.0f / 128.0f + 1.0f;
  const Case cases[] = {{2, 2, 1.0f, 1.0f, 1.0f},
                        {3, 2, in[0], in[1], in[2]},
                        {4, 4, in[0], in[1], in[2]},
                        {0, 3, 1.0f, edgeG / edgeR, edgeB / edgeR},
                        {6, 0, 1.0f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    float r = 0, g = 0, b = 0;
    EXPECT_EQ(ground.GetAttrColour(c.a, c.b, r, g, b), 1);
    EXPECT_FLOAT_EQ(r, c.r) << c.a << "," << c.b;
    EXPECT_FLOAT_EQ(g, c.g) << c.a << "," << c.b;
    EXPECT_FLOAT_EQ(b, c.bl) << c.a << "," << c.b;
  }
  ground.attr = nullptr;
}

TEST_F(GroundLightmapsTest, WithTheLightmapOptionOffNothingIsLit) {
  LightmapSwitch = false;
  mapfiles::GndFile f = Flat(2, 2);
  f.rawLightmaps.assign(4, Uniform(40, 10, 10, 10));
  const auto gnd = Load(f);
  C3dGround15 ground;
  Build(ground, *gnd);
  EXPECT_TRUE(ground.lightmaps.atlases.empty());
  EXPECT_EQ(ground.lightmaps.count, 0);
  const auto attr = Attr(4, 4);
  ground.attr = attr.get();
  ground.ComputeAttrColours();
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      const GroundCell* cell = ground.Cell(col, row);
      EXPECT_EQ(cell->top->lightmapTexture, nullptr);
      EXPECT_EQ(cell->colour[0] + cell->colour[1] + cell->colour[2], 3 * 255);
    }
  }
  float r, g, b;
  ground.GetAttrColour(1, 1, r, g, b);
  EXPECT_EQ(r + g + b, 3.0f);
  ground.attr = nullptr;
}

}  // namespace

#include "res/GndRes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "writers/GndWriter.h"

namespace {

using mapfiles::GndFile;
using mapfiles::WriteGnd;

GndFile GndSample(std::uint8_t minor) {
  GndFile f;
  f.minor = minor;
  f.width = 2;
  f.height = 1;
  f.tileSize = 20.0f;
  f.textures = {"grass.bmp", "rock.bmp"};
  if (minor == 7) {
    std::array<std::uint8_t, 256> lm{};
    for (int i = 0; i < 256; ++i) lm[i] = static_cast<std::uint8_t>(i);
    f.rawLightmaps = {lm};
  } else {
    std::array<std::uint8_t, 40> b0{}, b1{};
    b0[0] = 0xF8;
    b0[1] = 0x3E;
    for (auto& v : b1) v = 0xFF;
    f.packedBlocks = {b0, b1};
    f.lightmapIndexes = {{0, 1, 0, 1}, {0, 7, 0, 0}};
  }
  mapfiles::GndSurfaceRec s0, s1;
  s1.texture = 1;
  s1.colour = 0x11223344;
  f.surfaces = {s0, s1};
  f.tiles.resize(2);
  f.tiles[0].top = 0;
  f.tiles[0].right = 1;
  f.tiles[1].height[3] = 7.5f;
  return f;
}

TEST(CGndResTest, VersionTable) {
  struct Case {
    std::uint8_t major, minor;
    bool loads;
  };
  const Case cases[] = {{1, 6, false}, {1, 7, true},  {1, 8, true},
                        {1, 9, true},  {2, 8, false}, {0, 9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.major) << "." << int(c.minor));
    GndFile f = GndSample(c.minor == 7 ? 7 : 8);
    f.major = c.major;
    f.minor = c.minor;
    const auto bytes = WriteGnd(f);
    CGndRes g;
    EXPECT_EQ(g.LoadFromMemory(bytes.data(), bytes.size()), c.loads);
    EXPECT_EQ(g.headerFlag, 1);
    if (!c.loads) continue;
    EXPECT_EQ(g.width, 2);
    EXPECT_EQ(g.tileSize, 20.0f);
    ASSERT_EQ(g.textureNames.size(), 2u);
    EXPECT_EQ(g.textureNames[1], "rock.bmp");
    ASSERT_NE(g.Tile(1, 0), nullptr);
    EXPECT_EQ(g.Tile(1, 0)->height[3], 7.5f);
    EXPECT_EQ(g.Tile(1, 0)->top, -1);
    EXPECT_EQ(g.Surface(g.Tile(1, 0)->top), nullptr);  // no surface
    EXPECT_EQ(g.Surface(g.Tile(0, 0)->right)->colour, 0x11223344u);
    EXPECT_EQ(*g.TextureOf(*g.Surface(1)), "rock.bmp");
  }
  CGndRes fresh;
  EXPECT_EQ(fresh.tileSize, 10.0f);
  EXPECT_EQ(fresh.headerFlag, 0);
}

TEST(CGndResTest, LightmapsRawAndPacked) {
  std::uint8_t lm[256];
  {
    const auto bytes = WriteGnd(GndSample(7));
    CGndRes g;
    ASSERT_TRUE(g.LoadFromMemory(bytes.data(), bytes.size()));
    ASSERT_TRUE(g.GetLightmap(0, lm));
    for (int i = 0; i < 256; ++i) ASSERT_EQ(lm[i], i);
    EXPECT_FALSE(g.GetLightmap(1, lm));  // unknown: black
    for (int i = 0; i < 256; ++i) ASSERT_EQ(lm[i], 0);
  }
  const auto bytes = WriteGnd(GndSample(8));
  CGndRes g;
  ASSERT_TRUE(g.LoadFromMemory(bytes.data(), bytes.size()));
  ASSERT_TRUE(g.GetLightmap(0, lm));
  // Shadow from block 0 (0xF8 0x3E: values 0xF8, 0, 0xF8, 0, ...), transposed: value i goes to
  // (i / 8) + (i % 8) * 8.
  EXPECT_EQ(lm[0], 0xF8);
  EXPECT_EQ(lm[8], 0x00);
  EXPECT_EQ(lm[16], 0xF8);
  EXPECT_EQ(lm[24], 0x00);
  EXPECT_EQ(lm[64], 0xF8);  // first colour byte from block 1: all ones
  EXPECT_EQ(lm[64 + 3 * 8], 0xF8);
  EXPECT_EQ(lm[65], 0xF8);  // second colour byte from block 0
  EXPECT_EQ(lm[64 + 3 * 8 + 1], 0x00);
  EXPECT_EQ(lm[64 + 3 * 16 + 1], 0xF8);
  EXPECT_EQ(lm[66 + 3 * 8], 0xF8);  // third from block 1
  // Record 1 names block 7, which does not exist: that part is black, the rest is read.
  EXPECT_FALSE(g.GetLightmap(1, lm));
  EXPECT_EQ(lm[0], 0xF8);
  EXPECT_EQ(lm[64], 0x00);
  EXPECT_FALSE(g.GetLightmap(-1, lm));
  EXPECT_FALSE(g.GetLightmap(2, lm));
}

TEST(CGndResTest, FiveBitBlocks) {
  std::uint8_t block[40] = {0xF8, 0x3E};
  std::uint8_t out[64];
  Unpack5BitBlock(block, out);
  EXPECT_EQ(out[0], 0xF8);
  EXPECT_EQ(out[1], 0x00);
  EXPECT_EQ(out[2], 0xF8);
  EXPECT_EQ(out[3], 0x00);
  std::uint8_t values[64], packed[40] = {}, again[64];
  for (int i = 0; i < 64; ++i) values[i] = static_cast<std::uint8_t>(i * 37 + 5);
  Pack5BitBlock(values, packed);
  Unpack5BitBlock(packed, again);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(again[i], values[i] & 0xF8);
  EXPECT_EQ(Get5BitValue(packed, 63), values[63] & 0xF8);
  Set5BitValue(packed, 63, 0xFF);
  EXPECT_EQ(packed[39] & 0x1F, 0x1F);
  EXPECT_EQ(Get5BitValue(packed, 62), values[62] & 0xF8);
}

// A grid of no tiles loads whatever its other side holds: there are no tile records to read, and a
// side in the millions (past what the tiles could ever fill) is kept as the file gives it.
TEST(CGndResTest, GridsWithoutTilesLoadEmpty) {
  struct Case {
    std::int32_t width, height;
  };
  const Case cases[] = {{0, 0}, {0, 0x005E000C}, {0x7FFFFFFF, 0}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    GndFile f = GndSample(7);
    f.width = c.width;
    f.height = c.height;
    f.tiles.clear();
    const auto bytes = WriteGnd(f);
    CGndRes g;
    ASSERT_TRUE(g.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(g.width, c.width);
    EXPECT_EQ(g.height, c.height);
    EXPECT_TRUE(g.tiles.empty());
    EXPECT_EQ(g.Tile(0, 0), nullptr);
    EXPECT_EQ(g.Tile(0, c.height - 1), nullptr);
    EXPECT_EQ(g.Tile(c.width - 1, 0), nullptr);
    // One tile record more than the grid holds is left over, not read.
    f.tiles.resize(1);
    const auto longer = WriteGnd(f);
    ASSERT_TRUE(g.LoadFromMemory(longer.data(), longer.size()));
    EXPECT_TRUE(g.tiles.empty());
  }
}

TEST(CGndResTest, MalformedFiles) {
  struct Case {
    const char* name;
    void (*edit)(GndFile&);
  };
  const Case cases[] = {
      {"wrong magic", [](GndFile& f) { f.magic[0] = 'X'; }},
      {"one tile short", [](GndFile& f) { f.tiles.pop_back(); }},
      {"huge grid", [](GndFile& f) { f.width = f.height = 0x7FFFFFFF; }},
      {"negative width", [](GndFile& f) { f.width = -2; }},
      {"lightmap records past the end",
       [](GndFile& f) {
         f.lightmapIndexes.resize(1000, {0, 0, 0, 0});
       }},
      {"no tiles at all", [](GndFile& f) { f.tiles.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GndFile f = GndSample(8);
    c.edit(f);
    auto bytes = WriteGnd(f);
    if (std::string(c.name) == "lightmap records past the end") bytes.resize(bytes.size() - 12000);
    CGndRes g;
    EXPECT_FALSE(g.LoadFromMemory(bytes.data(), bytes.size()));
  }
  // Header counts patched in place: texture count at 18, name length at 22.
  struct Patch {
    const char* name;
    std::size_t offset;
    std::int32_t value;
  };
  const Patch patches[] = {
      {"names past the end", 22, 0x7FFFFFFF},
      {"texture count times name length wraps 32 bits", 18, 0x40000000},
      {"negative texture count", 18, -1},
      {"negative name length", 22, -80},
  };
  for (const Patch& p : patches) {
    SCOPED_TRACE(p.name);
    auto bytes = WriteGnd(GndSample(8));
    std::memcpy(bytes.data() + p.offset, &p.value, 4);
    CGndRes g;
    EXPECT_FALSE(g.LoadFromMemory(bytes.data(), bytes.size()));
  }
  // A texture name that fills its field still ends inside it; a bad texture number is no texture.
  GndFile f = GndSample(8);
  f.nameLength = 4;
  f.textures = {"abcdefgh"};
  f.surfaces[1].texture = 5;
  const auto bytes = WriteGnd(f);
  CGndRes g;
  ASSERT_TRUE(g.LoadFromMemory(bytes.data(), bytes.size()));
  EXPECT_EQ(g.textureNames[0], "abc");
  EXPECT_EQ(g.TextureOf(*g.Surface(1)), nullptr);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    CGndRes t;
    EXPECT_FALSE(t.LoadFromMemory(bytes.data(), n));
  }
}

}  // namespace

#include "render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/api/Clock.h"
#include "platform/headless/FakeClock.h"
#include "res/ZeroRunCoder.h"

namespace {

struct Image {
  Image(int w, int h) : width(w), height(h), coded(static_cast<std::size_t>(w) * h, 1) {}
  AtlasImage View() const { return {width, height, coded.data(), coded.size()}; }
  AtlasKey Key(std::uint64_t generation = 1) const { return {this, generation, palette, 1}; }
  int width, height;
  std::vector<std::uint8_t> coded;
  std::uint32_t palette[256] = {};
};

class AtlasTest : public ::testing::Test {
 protected:
  AtlasTest()
      : clock_(100000), atlas_([this](int w, int h) {
          ++made_;
          return std::make_unique<CpuAtlasTexture>(w, h);
        }) {}
  CAtlasTexture* Draw(const Image& image, AtlasRect& r, std::uint64_t generation = 1) {
    if (CAtlasTexture* t = atlas_.Find(image.Key(generation), image.width, image.height, r)) return t;
    return atlas_.Create(image.Key(generation), image.View(), image.palette, r);
  }
  plat::ScopedFakeClock clock_;
  int made_ = 0;
  CSpriteAtlas atlas_;
};

TEST_F(AtlasTest, BucketsSlotsAndCoordinates) {
  EXPECT_EQ(made_, 50);
  EXPECT_EQ(atlas_.FreeCount(), 50u);
  Image a(32, 32), b(33, 20), c(300, 100);
  AtlasRect r;
  CAtlasTexture* ta = Draw(a, r);
  ASSERT_NE(ta, nullptr);
  EXPECT_EQ(CSpriteAtlas::BucketOf(32, 32), 0);
  EXPECT_EQ(atlas_.PageCount(0), 1u);
  EXPECT_EQ(atlas_.FreeCount(), 49u) << "a pooled texture";
  EXPECT_FLOAT_EQ(r.u0, 0);
  EXPECT_FLOAT_EQ(r.v0, 0);
  EXPECT_FLOAT_EQ(r.u1, 0.125f);
  EXPECT_FLOAT_EQ(r.v1, 0.125f);
  CSpriteAtlas::SlotInfo info;
  ASSERT_TRUE(atlas_.Locate(a.Key(), info));
  EXPECT_EQ(info.columns * info.rows, 64);

  Draw(b, r);
  EXPECT_EQ(CSpriteAtlas::BucketOf(33, 20), 5);
  ASSERT_TRUE(atlas_.Locate(b.Key(), info));
  EXPECT_EQ(info.slotWidth, 64);
  EXPECT_EQ(info.slotHeight, 32);
  EXPECT_EQ(info.columns, 4);
  EXPECT_EQ(info.rows, 8);

  Draw(c, r);
  EXPECT_EQ(CSpriteAtlas::BucketOf(300, 100), 22);
  ASSERT_TRUE(atlas_.Locate(c.Key(), info));
  EXPECT_EQ(info.pageWidth, 512);
  EXPECT_EQ(info.pageHeight, 256);
  EXPECT_EQ(info.slotWidth, 512);
  EXPECT_EQ(info.slotHeight, 128);
  EXPECT_EQ(info.columns, 1);
  EXPECT_EQ(info.rows, 2);
  EXPECT_EQ(atlas_.FreeCount(), 48u) << "large pages never take pooled textures";
  EXPECT_FLOAT_EQ(r.u1, 300.0f / 512);

  // A hit refreshes and returns the same rectangle; another palette or generation is another entry.
  AtlasRect again;
  EXPECT_EQ(atlas_.Find(a.Key(), 32, 32, again), ta);
  EXPECT_FLOAT_EQ(again.u1, 0.125f);
  EXPECT_EQ(atlas_.Find(a.Key(2), 32, 32, again), nullptr) << "a new image at the same address";
}

TEST_F(AtlasTest, IdleSlotsAreTakenOverAndIdlePagesGivenBack) {
  Image a(32, 32), b(30, 30), c(20, 20);
  AtlasRect r;
  Draw(a, r);
  clock_.Advance(3000);
  Draw(b, r);
  CSpriteAtlas::SlotInfo ia, ib;
  ASSERT_TRUE(atlas_.Locate(a.Key(), ia));
  ASSERT_TRUE(atlas_.Locate(b.Key(), ib));
  EXPECT_NE(ia.x, ib.x) << "drawn 3 s ago: keeps its slot";
  clock_.Advance(1000);  // a: 4 s, b: 1 s
  Draw(c, r);
  CSpriteAtlas::SlotInfo ic;
  ASSERT_TRUE(atlas_.Locate(c.Key(), ic));
  EXPECT_EQ(ic.x, 0) << "not drawn for 4 s: its slot goes to the new image";
  EXPECT_FALSE(atlas_.Locate(a.Key(), ia));
  EXPECT_EQ(atlas_.Find(a.Key(), 32, 32, r), nullptr);

  clock_.Advance(15000);
  atlas_.Expire();
  EXPECT_EQ(atlas_.PageCount(0), 1u) << "exactly 15 s is not yet idle";
  clock_.Advance(1);
  EXPECT_EQ(atlas_.Expire(), clock_.NowMs() - 15000);
  EXPECT_EQ(atlas_.PageCount(0), 0u);
  EXPECT_EQ(atlas_.FreeCount(), 50u) << "the pooled texture is back";
  Draw(a, r);
  EXPECT_EQ(atlas_.PageCount(0), 1u) << "a new page";
}

// Find answers from a table of where keys were last found; whatever happened in between (slots taken
// over, pages given up, everything released, new generations, a key made twice, many keys sharing table
// entries), every answer is the slot a scan of the pages (Locate) gives, and a miss is a key no slot
// holds.
TEST_F(AtlasTest, FindAlwaysAnswersWhatAScanOfThePagesFinds) {
  std::vector<std::unique_ptr<Image>> images;
  for (int i = 0; i < 300; ++i) images.push_back(std::make_unique<Image>(8 + i % 25, 8 + i % 19));
  std::vector<std::uint64_t> generation(images.size(), 1);
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  int hits = 0, misses = 0;
  for (int step = 0; step < 20000; ++step) {
    const std::uint32_t what = next(1000);
    if (what < 3) {
      atlas_.ReleaseAll();
      continue;
    }
    if (what < 20) {
      clock_.Advance(next(20000));
      atlas_.Expire();
      continue;
    }
    const std::size_t i = next(static_cast<std::uint32_t>(images.size()));
    if (what < 40) ++generation[i];  // the image at that address is new
    if (what < 200) clock_.Advance(next(400));
    const Image& image = *images[i];
    const AtlasKey key = image.Key(generation[i]);
    AtlasRect r;
    CSpriteAtlas::SlotInfo info;
    const bool located = atlas_.Locate(key, info);
    if (what < 60 && located) {
      // A second slot for a key one already holds: the scan finds the first of them.
      ASSERT_NE(atlas_.Create(key, image.View(), image.palette, r), nullptr);
      continue;
    }
    if (CAtlasTexture* t = atlas_.Find(key, image.width, image.height, r)) {
      ++hits;
      ASSERT_TRUE(located) << "step " << step << ": found a key no slot holds";
      EXPECT_EQ(t->Width(), info.pageWidth);
      ASSERT_FLOAT_EQ(r.u0, static_cast<float>(info.x) / static_cast<float>(info.pageWidth))
          << "step " << step;
      ASSERT_FLOAT_EQ(r.v0, static_cast<float>(info.y) / static_cast<float>(info.pageHeight))
          << "step " << step;
    } else {
      ++misses;
      ASSERT_FALSE(located) << "step " << step << ": missed a key a slot holds";
      ASSERT_NE(atlas_.Create(key, image.View(), image.palette, r), nullptr);
    }
  }
  EXPECT_GT(hits, 3000);
  EXPECT_GT(misses, 1000);
}

TEST_F(AtlasTest, PageUsedWithinTheIntervalSurvivesExpiry) {
  Image a(32, 32);
  AtlasRect r;
  Draw(a, r);
  clock_.Advance(14999);
  atlas_.Find(a.Key(), 32, 32, r);
  clock_.Advance(14999);
  atlas_.Expire();
  EXPECT_EQ(atlas_.PageCount(0), 1u);
  atlas_.ReleaseAll();
  EXPECT_EQ(atlas_.PageCount(0), 0u);
  EXPECT_EQ(atlas_.FreeCount(), 50u);
  atlas_.DestroyPooled();
  EXPECT_EQ(atlas_.FreeCount(), 0u);
}

TEST_F(AtlasTest, FreshEntriesStayNearTheClocksStart) {
  clock_.Set(10);
  Image a(32, 32), b(32, 32);
  AtlasRect r;
  Draw(a, r);
  Draw(b, r);
  CSpriteAtlas::SlotInfo ia, ib;
  ASSERT_TRUE(atlas_.Locate(a.Key(), ia));
  ASSERT_TRUE(atlas_.Locate(b.Key(), ib));
  EXPECT_NE(ia.x, ib.x);
}

// A slot used 0 ms ago is not free, whether the look-up comes through the table of where keys were
// last found or through the scan, at any time of the clock, its 0 included.
TEST_F(AtlasTest, SlotFoundAtTheClocksZeroKeepsItsImage) {
  struct Case {
    std::uint32_t created, found;
    bool twice;  // found a second time (through the table rather than the scan)
  };
  for (const Case c : {Case{0, 0, false}, Case{0, 0, true}, Case{0xFFFFF000u, 0, false},
                       Case{0xFFFFF000u, 0, true}, Case{5000, 5000, false}}) {
    SCOPED_TRACE(std::to_string(c.created) + " / " + std::to_string(c.found) + (c.twice ? " twice" : ""));
    atlas_.ReleaseAll();
    Image a(32, 32), b(32, 32);
    AtlasRect r;
    clock_.Set(c.created);
    ASSERT_NE(Draw(a, r), nullptr);
    clock_.Set(c.found);
    ASSERT_NE(atlas_.Find(a.Key(), 32, 32, r), nullptr);
    if (c.twice) {
      ASSERT_NE(atlas_.Find(a.Key(), 32, 32, r, c.found), nullptr);
    }
    ASSERT_NE(Draw(b, r), nullptr);
    CSpriteAtlas::SlotInfo ia, ib;
    ASSERT_TRUE(atlas_.Locate(a.Key(), ia)) << "the image drawn this frame lost its slot";
    ASSERT_TRUE(atlas_.Locate(b.Key(), ib));
    EXPECT_NE(ia.x, ib.x);
  }
}

TEST_F(AtlasTest, OversizeImagesGetSlotsTheyFit) {
  Image big(700, 600), wide(600, 100), other(300, 100);
  AtlasRect r;
  ASSERT_NE(Draw(big, r), nullptr);
  CSpriteAtlas::SlotInfo info;
  ASSERT_TRUE(atlas_.Locate(big.Key(), info));
  EXPECT_EQ(info.pageWidth, 768);
  EXPECT_EQ(info.pageHeight, 768);
  EXPECT_GE(info.slotWidth, 700);
  EXPECT_GE(info.slotHeight, 600);
  EXPECT_LE(r.u1, 1.0f);
  EXPECT_LE(r.v1, 1.0f);
  Draw(other, r);
  Draw(wide, r);
  ASSERT_TRUE(atlas_.Locate(wide.Key(), info));
  EXPECT_GE(info.slotWidth, 600);
  EXPECT_LE(r.u1, 1.0f);
}

TEST_F(AtlasTest, ServiceTenInsetsLargeImages) {
  atlas_.insetLargeImages = true;
  Image a(100, 30);
  AtlasRect r;
  Draw(a, r);
  EXPECT_FLOAT_EQ(r.u1, 100.0f / 256 - 0.005f);
  EXPECT_FLOAT_EQ(r.v1, 30.0f / 256);
  EXPECT_EQ(CSpriteAtlas::AtlasSizeOfClass(3), 256);
  EXPECT_EQ(CSpriteAtlas::AtlasSizeOfClass(4), -1);
}

}  // namespace

// The part of an image a quad must cover (its rectangle's keep fractions): the box of its texels that
// are not 0 once written, grown by a texel within the image. A found entry answers the same.
TEST(AtlasKeep, KeepsTheVisibleTexelsAndOneTexelRoundThem) {
  struct Case {
    const char* what;
    int w, h;
    std::vector<std::pair<int, int>> visible;  // texels of entry 1
    int transparentEntry;                      // texels of entry 2, whose palette value is 0 (-1: none)
    float left, top, right, bottom;
  };
  const Case cases[] = {
      {"in the middle", 20, 10, {{5, 3}, {14, 6}}, -1, 4 / 20.0f, 2 / 10.0f, 16 / 20.0f, 8 / 10.0f},
      {"at the top left edges", 16, 8, {{0, 0}, {3, 1}}, -1, 0, 0, 5 / 16.0f, 3 / 8.0f},
      {"one texel in the corner", 32, 32, {{31, 31}}, -1, 30 / 32.0f, 30 / 32.0f, 1, 1},
      {"touching every edge", 8, 8, {{0, 4}, {7, 0}, {3, 7}}, -1, 0, 0, 1, 1},
      {"a zero colour is transparent", 20, 10, {{5, 3}}, 15, 4 / 20.0f, 2 / 10.0f, 7 / 20.0f, 5 / 10.0f},
      {"nothing visible", 12, 12, {}, 7, 0, 0, 0, 0},
  };
  plat::ScopedFakeClock clock(100000);
  CSpriteAtlas atlas([](int w, int h) { return std::make_unique<CpuAtlasTexture>(w, h); }, 4);
  for (const Case& c : cases) {
    std::vector<std::uint8_t> indexes(static_cast<std::size_t>(c.w) * c.h, 0);
    for (const auto& [x, y] : c.visible) indexes[static_cast<std::size_t>(y) * c.w + x] = 1;
    if (c.transparentEntry >= 0) indexes[static_cast<std::size_t>(c.transparentEntry)] = 2;  // row 0
    const std::vector<std::uint8_t> coded = ZeroRunEncode(indexes.data(), indexes.size());
    std::uint32_t palette[256] = {};
    palette[1] = 0x801Fu;
    const AtlasKey key{&c, 1, palette, 1};
    AtlasRect made, found;
    ASSERT_NE(atlas.Create(key, {c.w, c.h, coded.data(), coded.size()}, palette, made), nullptr) << c.what;
    ASSERT_NE(atlas.Find(key, c.w, c.h, found), nullptr) << c.what;
    for (const AtlasRect& r : {made, found}) {
      EXPECT_FLOAT_EQ(r.keepLeft, c.left) << c.what;
      EXPECT_FLOAT_EQ(r.keepTop, c.top) << c.what;
      EXPECT_FLOAT_EQ(r.keepRight, c.right) << c.what;
      EXPECT_FLOAT_EQ(r.keepBottom, c.bottom) << c.what;
    }
  }
}

// Where the texels do not meet the quad's fractions as they are, the image is kept whole: on a
// mipmapped page (whose smaller levels reach further) and when service type 10 insets a large image.
TEST(AtlasKeep, MipmappedPagesAndInsetImagesAreKeptWhole) {
  struct MipmappedTexture : CpuAtlasTexture {
    using CpuAtlasTexture::CpuAtlasTexture;
    bool Mipmapped() const override { return true; }
  };
  plat::ScopedFakeClock clock(100000);
  std::vector<std::uint8_t> indexes(100u * 80u, 0);
  indexes[40 * 100 + 50] = 1;
  const std::vector<std::uint8_t> coded = ZeroRunEncode(indexes.data(), indexes.size());
  std::uint32_t palette[256] = {};
  palette[1] = 0xFFFFu;
  for (int mipmapped = 0; mipmapped < 2; ++mipmapped) {
    for (int inset = 0; inset < 2; ++inset) {
      CSpriteAtlas atlas(
          [mipmapped](int w, int h) -> std::unique_ptr<CAtlasTexture> {
            if (mipmapped) return std::make_unique<MipmappedTexture>(w, h);
            return std::make_unique<CpuAtlasTexture>(w, h);
          },
          2);
      atlas.insetLargeImages = inset != 0;
      const AtlasKey key{&indexes, 1, palette, 1};
      AtlasRect r;
      ASSERT_NE(atlas.Create(key, {100, 80, coded.data(), coded.size()}, palette, r), nullptr);
      const bool whole = mipmapped || inset;
      EXPECT_FLOAT_EQ(r.keepLeft, whole ? 0.0f : 49 / 100.0f) << mipmapped << inset;
      EXPECT_FLOAT_EQ(r.keepBottom, whole ? 1.0f : 42 / 80.0f) << mipmapped << inset;
    }
  }
}

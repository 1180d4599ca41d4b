#include "res/3dAttr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "writers/GatWriter.h"

namespace {

using mapfiles::GatCell;
using mapfiles::GatFile;
using mapfiles::WriteGat;

GatFile Grid2x2() {
  GatFile f;
  f.width = 2;
  f.height = 2;
  f.cells.resize(4);
  f.cells[0] = {{0, 10, 20, 30}, 0};
  f.cells[1] = {{1, 1, 1, 1}, 1};
  f.cells[2] = {{2, 2, 2, 2}, 5};
  f.cells[3] = {{3, 4, 5, 6}, 3};
  return f;
}

std::unique_ptr<C3dAttr> Load(const GatFile& f) {
  const auto bytes = WriteGat(f);
  auto a = std::make_unique<C3dAttr>();
  EXPECT_TRUE(a->LoadFromMemory(bytes.data(), bytes.size()));
  return a;
}

TEST(C3dAttrTest, TwoByTwoGridPlacementAndInterpolation) {
  plat::ScopedMessageBoxRecorder boxes;
  const auto owned = Load(Grid2x2());
  const C3dAttr& a = *owned;
  ASSERT_EQ(a.width, 2);
  EXPECT_EQ(a.cellSize, 5);
  struct Case {
    float x, z;
    float height;
    int type;
  };
  const Case cases[] = {
      {0, 0, 3, 3},           // the shared corner lies in cell (1, 1), at its low corner
      {-5, -5, 0, 0},         // low corner of cell (0, 0)
      {-2.5f, -2.5f, 15, 0},  // centre of cell (0, 0): heights 0, 10, 20, 30
      {-5.5f, 0, 2, 5},       // half a cell before the grid still answers column 0 (truncation)
      {2.5f, -2.5f, 1, 1},   {4.9f, 4.9f, 5.94f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.z);
    EXPECT_NEAR(a.GetHeight(c.x, c.z), c.height, 1e-4f);
    EXPECT_EQ(a.GetCellType(c.x, c.z), c.type);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(C3dAttrTest, OutsideTheGrid) {
  plat::ScopedMessageBoxRecorder boxes;
  const auto owned = Load(Grid2x2());
  const C3dAttr& a = *owned;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float x : {-10.0f, 10.0f, 1e30f, -1e30f, nan, inf}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(a.GetHeight(x, 0), 0.0f);
    boxes.shown.clear();
    EXPECT_EQ(a.GetCellType(x, 2.7f), 1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "2\n");
    EXPECT_EQ(boxes.shown[0].title, "Error");
  }
  EXPECT_EQ(a.GetCell(2, 0), nullptr);
  EXPECT_EQ(a.GetCell(-1, 0), nullptr);
  EXPECT_EQ(a.RayHitCell(Ray{{0, 10, 0}, {0, -1, 0}}, 5, 5), 0.0f);
}

TEST(C3dAttrTest, HeightRangeAndRayPick) {
  const auto owned = Load(Grid2x2());
  const C3dAttr& a = *owned;
  float lo, hi;
  a.GetHeightRange(-3, -3, 10, 10, lo, hi);
  EXPECT_EQ(lo, 0.0f);
  EXPECT_EQ(hi, 30.0f);
  a.GetHeightRange(1, 1, 1, 1, lo, hi);
  EXPECT_EQ(lo, 3.0f);
  EXPECT_EQ(hi, 6.0f);
  a.GetHeightRange(5, 5, 9, 9, lo, hi);  // no cell exists
  EXPECT_EQ(lo, 999999.0f);
  EXPECT_EQ(hi, -999999.0f);
  // Straight down onto cell (1, 0) whose heights are all 1, from y = 11.
  EXPECT_FLOAT_EQ(a.RayHitCell(Ray{{2.5f, 11, -2.5f}, {0, -1, 0}}, 1, 0), 10.0f);
  EXPECT_EQ(a.RayHitCell(Ray{{20, 11, 20}, {0, -1, 0}}, 1, 0), 999999.0f);
  float x, z;
  a.CellToWorld(1, 0, x, z);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(z, -5.0f);
}

TEST(C3dAttrTest, VersionsAndMalformedFiles) {
  struct Case {
    const char* name;
    void (*edit)(GatFile&);
    bool loads;
    int width;  // after the load
    const char* box;
  };
  const Case cases[] = {
      {"1.0", [](GatFile& f) { f.minor = 0; }, true, 2, nullptr},
      {"1.3", [](GatFile& f) { f.minor = 3; }, true, 0, "C3dAttr::Unsupported Version"},
      {"2.0", [](GatFile& f) { f.major = 2, f.minor = 0; }, true, 0, "C3dAttr::Unsupported Version"},
      {"wrong magic", [](GatFile& f) { f.magic[3] = 'X'; }, false, 0, "Block Attr"},
      {"zero width", [](GatFile& f) { f.width = 0; }, false, 0, nullptr},
      {"negative height", [](GatFile& f) { f.height = -2; }, false, 0, nullptr},
      {"one cell short", [](GatFile& f) { f.cells.pop_back(); }, false, 0, nullptr},
      {"huge sizes", [](GatFile& f) { f.width = f.height = 0x7FFFFFFF; }, false, 0, nullptr},
      {"product wraps 32 bits", [](GatFile& f) { f.width = 65536, f.height = 65536; }, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ScopedMessageBoxRecorder boxes;
    GatFile f = Grid2x2();
    c.edit(f);
    const auto bytes = WriteGat(f);
    C3dAttr a;
    EXPECT_EQ(a.LoadFromMemory(bytes.data(), bytes.size()), c.loads);
    if (c.loads) {
      EXPECT_EQ(a.width, c.width);
      // An empty grid answers 0 and the outside boxes everywhere, also just before its origin.
      if (c.width == 0) {
        EXPECT_EQ(a.GetHeight(-0.5f, -0.5f), 0.0f);
        EXPECT_EQ(a.GetCellType(-0.5f, -0.5f), 1);
      }
    }
    if (c.box) {
      ASSERT_GE(boxes.shown.size(), 1u);
      EXPECT_EQ(boxes.shown[0].text.rfind(c.box, 0), 0u);
    } else {
      EXPECT_TRUE(boxes.shown.empty());
    }
  }
  plat::ScopedMessageBoxRecorder boxes;
  C3dAttr a;
  EXPECT_FALSE(a.LoadFromMemory(nullptr, 0));  // a missing file reads as nothing
  const auto full = WriteGat(Grid2x2());
  for (std::size_t n = 0; n < full.size(); ++n) {
    C3dAttr t;
    t.LoadFromMemory(full.data(), n);  // every truncation: no read past the image
  }
}

}  // namespace

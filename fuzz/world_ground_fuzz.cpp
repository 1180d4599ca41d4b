// Builds a ground from arbitrary bytes parsed as a ground mesh file (with lightmaps on), then draws
// every tile with its water, walks every attribute cell's lightmap sample and colour, and picks every
// tile: the build's checks of the records' surface, texture and lightmap indexes under malformed input.
// The built ground has the file's size and a cell for every tile, and its lightmap samples are bytes
// (255 each off the grid). A file is accepted when a ground is built from it.
//
// Grounds larger than the full walks can afford (more than 4 096 cells, or a side above 4 096) are
// built too and checked at their edges, corners and a sample of cells (a ground with a side of 0 has
// no cell at all, however long its other side). Since a file that large does
// not fit a fuzz input, an input starting with 0xFF 'L' generates one: its next four bytes give the
// width and height (up to 65 536 each, at most 4 608 cells, or any width with no rows), and the rest
// is repeated over the surfaces and tiles. Building one takes tens of milliseconds, so such
// inputs are kept in the target's regressions (run by ctest) rather than among the seeds the fuzzer
// mutates.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "FuzzRenderer.h"
#include "FuzzTarget.h"
#include "math/AngleTables.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/GndRes.h"
#include "world/3dGround15.h"
#include "writers/GndWriter.h"

namespace {

// Past the 4 096 cells of the full walks (a row or column of up to 4 608 cells too), and small enough
// that building one stays within a tenth of a second or so: the fuzzer finds the two bytes that ask for
// one, and every such input is built in full.
constexpr std::int64_t kMaxGeneratedCells = 4608;

// A ground of the size the input's header asks for, its surfaces and tiles made from the rest.
bool Generate(const std::uint8_t* data, std::size_t size, CGndRes& gnd) {
  if (size < 6 || data[0] != 0xFF || data[1] != 'L') return false;
  gnd.headerFlag = 1;
  gnd.major = 1;
  gnd.minor = 7;
  gnd.width = 1 + (data[2] | data[3] << 8);
  gnd.height = data[4] | data[5] << 8;
  if (static_cast<std::int64_t>(gnd.width) * gnd.height > kMaxGeneratedCells)
    gnd.height = static_cast<std::int32_t>(kMaxGeneratedCells / gnd.width);
  const std::uint8_t* rest = data + 6;
  const std::size_t n = size - 6;
  auto byte = [&](std::size_t i) -> std::uint8_t { return n ? rest[i % n] : 0; };
  gnd.textureNames = {"a.bmp", "b.bmp"};
  gnd.textureCount = 2;
  gnd.lightmapCount = 1 + byte(0) % 4;
  gnd.rawLightmaps.assign(static_cast<std::size_t>(gnd.lightmapCount) * kLightmapBytes, byte(1));
  gnd.surfaceCount = 1 + byte(2) % 8;
  gnd.surfaces.resize(static_cast<std::size_t>(gnd.surfaceCount));
  for (std::size_t i = 0; i < gnd.surfaces.size(); ++i) {
    gnd.surfaces[i].texture = static_cast<std::int16_t>(static_cast<std::int8_t>(byte(3 + i)) % 4);
    gnd.surfaces[i].lightmap = static_cast<std::uint16_t>(byte(11 + i) % 6);
  }
  gnd.tiles.resize(static_cast<std::size_t>(gnd.width) * gnd.height);
  for (std::size_t i = 0; i < gnd.tiles.size(); ++i) {
    GndTile& t = gnd.tiles[i];
    for (int k = 0; k < 4; ++k) t.height[k] = static_cast<float>(static_cast<std::int8_t>(byte(i + k)));
    t.top = static_cast<std::int8_t>(byte(i * 3)) % 10;
    t.front = static_cast<std::int8_t>(byte(i * 3 + 1)) % 10;
    t.right = static_cast<std::int8_t>(byte(i * 3 + 2)) % 10;
  }
  return true;
}

// A large ground: built, then checked at its edges, corners and along its diagonal.
void CheckLarge(const CGndRes& gnd) {
  C3dGround15 ground;
  ground.Build(gnd, Vector3(0.5f, 0.7f, 0.5f), Vector3(1, 1, 1), Vector3(0.3f, 0.3f, 0.3f));
  FUZZ_CHECK(ground.width == gnd.width && ground.height == gnd.height);
  FUZZ_CHECK(ground.Cell(-1, 0) == nullptr && ground.Cell(0, ground.height) == nullptr &&
             ground.Cell(ground.width, 0) == nullptr);
  // A cell at both corners when the ground has any; none at all when a side is 0 (a ground of no columns
  // may have ever so many rows, and the other way round).
  if (ground.width > 0 && ground.height > 0) {
    FUZZ_CHECK(ground.Cell(0, 0) != nullptr && ground.Cell(ground.width - 1, ground.height - 1) != nullptr);
  } else {
    FUZZ_CHECK(ground.cells.empty() && ground.Cell(0, 0) == nullptr &&
               ground.Cell(0, std::max(ground.height - 1, 0)) == nullptr);
  }
  ground.SetWater(-1.0f, 4, 0, 50, 2, 1.0f);
  ground.ComputeAttrColours();
  Matrix3x4 view;
  view.MakeLookAt(Vector3(0, -300, -300), Vector3(0, 0, 0), Vector3(0, 1, 0));
  ground.DrawBlock(view, {0, 0, std::min(ground.width, 8), std::min(ground.height, 8)}, 1);
  const Ray ray{Vector3(0, -100, 0), Vector3(0, 1, 0)};
  // Attribute cells are twice the tiles each way: on a ground ever so wide, past what an int holds.
  const std::int64_t w2 = 2 * static_cast<std::int64_t>(ground.width),
                     h2 = 2 * static_cast<std::int64_t>(ground.height);
  const std::int64_t corners[][2] = {{-1, -1},         {0, 0},      {w2 - 1, h2 - 1}, {w2, h2},
                                     {w2 / 2, h2 / 2}, {w2 - 1, 0}, {0, h2 - 1}};
  for (const auto& corner : corners) {
    const int p[2] = {static_cast<int>(std::min<std::int64_t>(corner[0], INT32_MAX)),
                      static_cast<int>(std::min<std::int64_t>(corner[1], INT32_MAX))};
    int i, r, g, bl;
    float fr, fg, fb;
    ground.GetLightmapSample(p[0], p[1], i, r, g, bl);
    for (int v : {i, r, g, bl}) FUZZ_CHECK(v >= 0 && v <= 255);
    ground.GetAttrColour(p[0], p[1], fr, fg, fb);
    ground.PickTile(ray, p[0] / 2, p[1] / 2, 1000.0f);
  }
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  static const bool tables = (BuildTrigTables(), true);
  (void)tables;
  // The lowest texture quality a player can choose: the lightmap atlases become 64 x 64 textures
  // instead of 256 x 256 (made for every ground, they cost most of a run), while the lightmaps, the
  // records and their checks stay the same.
  TextureQualityDivisor = 4;
  CGndRes gnd;
  const bool generated = Generate(data, size, gnd);
  if (!generated && !gnd.LoadFromMemory(data, size)) return false;
  // The full walks go over every tile and twice the width and height: small grounds only, on each
  // side too (a ground of 0 rows may be ever so wide).
  const bool large = gnd.width > 4096 || gnd.height > 4096 ||
                     static_cast<std::int64_t>(gnd.width) * gnd.height > 4096 || gnd.lightmapCount > 4096;
  CSceneRenderer& renderer = FuzzRenderer();
  CSceneRenderer* previous = g_renderer;
  g_renderer = &renderer;
  if (large) {
    CheckLarge(gnd);
  } else {
    C3dGround15 ground;
    ground.Build(gnd, Vector3(0.5f, 0.7f, 0.5f), Vector3(1, 1, 1), Vector3(0.3f, 0.3f, 0.3f));
    FUZZ_CHECK(ground.width == gnd.width && ground.height == gnd.height);
    FUZZ_CHECK(ground.Cell(-1, 0) == nullptr && ground.Cell(0, ground.height) == nullptr);
    for (int r = 0; r < ground.height; ++r) {
      for (int c = 0; c < ground.width; ++c) FUZZ_CHECK(ground.Cell(c, r) != nullptr);
    }
    ground.SetWater(-1.0f, 4, 0, 50, 2, 1.0f);
    ground.ComputeAttrColours();
    Matrix3x4 view;
    view.MakeLookAt(Vector3(0, -300, -300), Vector3(0, 0, 0), Vector3(0, 1, 0));
    ground.DrawBlock(view, {-1, -1, ground.width, ground.height}, 1);
    ground.DrawBlockPlain(view, {0, 0, ground.width, ground.height}, 0);
    const Ray ray{Vector3(0, -100, 0), Vector3(0, 1, 0)};
    for (int b = -1; b <= 2 * ground.height; ++b) {
      for (int a = -1; a <= 2 * ground.width; ++a) {
        int i, r, g, bl;
        float fr, fg, fb;
        ground.GetLightmapSample(a, b, i, r, g, bl);
        for (int v : {i, r, g, bl}) FUZZ_CHECK(v >= 0 && v <= 255);
        if (a < 0 || b < 0) FUZZ_CHECK(i == 255 && r == 255 && g == 255 && bl == 255);
        ground.GetAttrColour(a, b, fr, fg, fb);
        ground.DrawGrid(view, a, b, 0xFFFFFFFFu);
        ground.PickTile(ray, a / 2, b / 2, 1000.0f);
      }
    }
    renderer.DrawScene();
  }
  g_texMgr.ReleaseAll();
  g_renderer = previous;
  return true;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  mapfiles::GndFile f;
  f.minor = 7;
  f.width = 3, f.height = 2;
  f.nameLength = 16;
  f.textures = {"a.bmp", "b.bmp"};
  f.rawLightmaps.resize(3);
  f.rawLightmaps[1].fill(200);
  f.surfaces.resize(8);
  for (std::size_t i = 0; i < f.surfaces.size(); ++i) {
    f.surfaces[i].texture = static_cast<std::int16_t>(i % 3);
    f.surfaces[i].lightmap = static_cast<std::uint16_t>(i % 4);
  }
  f.tiles.resize(6);
  for (int i = 0; i < 6; ++i) {
    auto& t = f.tiles[static_cast<std::size_t>(i)];
    for (int k = 0; k < 4; ++k) t.height[k] = static_cast<float>((i * 3 + k) % 5) - 2.0f;
    t.top = i;
    t.front = i % 2 ? 6 : -1;
    t.right = i % 3 ? 7 : 9;
  }
  seeds.push_back(mapfiles::WriteGnd(f));
}

#include "writers/SampleMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/api/Sound.h"
#include "res/QPakWriter.h"
#include "writers/ImageWriters.h"
#include "writers/ModelFiles.h"

namespace mapfiles {

namespace {

constexpr float kHillHeight = -30.0f;  // heights grow downward: the hill rises above the plain
constexpr float kPlateauHeight = -20.0f;
constexpr float kPondDepth = 9.0f;
constexpr int kTextureEdge = 64;
constexpr int kWaterFrames = 32;
// "워터" in code page 949.
constexpr const char* kWaterFolder = "\xBF\xF6\xC5\xCD";

enum Texture : std::int16_t { kGrass, kRock, kSand };

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Unit() { return static_cast<float>(Next() % 20001u) / 10000.0f - 1.0f; }  // -1 .. 1

 private:
  std::uint32_t state_;
};

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // tiles, x1 and y1 excluded
  bool Holds(int c, int r) const { return c >= x0 && c < x1 && r >= y0 && r < y1; }
};

int Frac(int n, float f) {
  return static_cast<int>(static_cast<float>(n) * f);
}

std::vector<std::uint32_t> Flat(std::uint32_t colour) {
  return std::vector<std::uint32_t>(static_cast<std::size_t>(kTextureEdge) * kTextureEdge, colour);
}

std::vector<std::uint8_t> WaterFrame(int frame) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(kTextureEdge) * kTextureEdge);
  for (int y = 0; y < kTextureEdge; ++y) {
    for (int x = 0; x < kTextureEdge; ++x) {
      const double phase = (x + y + 2.0 * frame) * 2.0 * 3.14159265358979 / 32.0;
      const int ripple = static_cast<int>(18.0 * std::sin(phase));
      const int r = 30 + ripple / 2, g = 90 + ripple, b = 200 + ripple;
      px[static_cast<std::size_t>(y) * kTextureEdge + x] = 0xFF000000u | r << 16 | g << 8 | b;
    }
  }
  return fixtures::WriteJpeg(kTextureEdge, kTextureEdge, px, 90);
}

std::vector<std::uint8_t> GridPicture() {
  constexpr int kEdge = 32;
  std::vector<std::uint32_t> px(kEdge * kEdge, 0x00000000u);
  for (int y = 0; y < kEdge; ++y) {
    for (int x = 0; x < kEdge; ++x) {
      if (x < 2 || y < 2 || x >= kEdge - 2 || y >= kEdge - 2) px[y * kEdge + x] = 0xFFFFFFFFu;
    }
  }
  return fixtures::WriteTga(kEdge, kEdge, px, 32, false);
}

// A crate of edge 8 standing on the ground (y from 0 up to -8), one texture on every face.
RsmFile Crate() {
  RsmFile f;
  f.textures = {"crate.bmp"};
  RsmNode& n = f.nodes[0];
  n.vertices.clear();
  for (int i = 0; i < 8; ++i)
    n.vertices.push_back({i & 1 ? 4.0f : -4.0f, i & 2 ? -8.0f : 0.0f, i & 4 ? 4.0f : -4.0f});
  n.texVertices = {{0xFFFFFFFFu, 0, 0}, {0xFFFFFFFFu, 1, 0}, {0xFFFFFFFFu, 0, 1}, {0xFFFFFFFFu, 1, 1}};
  const int quads[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 4, 5},
                           {2, 3, 6, 7}, {0, 2, 4, 6}, {1, 3, 5, 7}};
  n.faces.clear();
  for (const auto& q : quads) {
    RsmFace a, b;
    a.vertex[0] = static_cast<std::uint16_t>(q[0]);
    a.vertex[1] = static_cast<std::uint16_t>(q[1]);
    a.vertex[2] = static_cast<std::uint16_t>(q[2]);
    a.texVertex[0] = 0, a.texVertex[1] = 1, a.texVertex[2] = 2;
    b.vertex[0] = static_cast<std::uint16_t>(q[1]);
    b.vertex[1] = static_cast<std::uint16_t>(q[3]);
    b.vertex[2] = static_cast<std::uint16_t>(q[2]);
    b.texVertex[0] = 1, b.texVertex[1] = 3, b.texVertex[2] = 2;
    a.twoSided = b.twoSided = 1;
    n.faces.push_back(a);
    n.faces.push_back(b);
  }
  RsmBox box;
  box.size[0] = box.size[2] = 4;
  box.size[1] = 4;
  box.position[1] = -4;
  f.boxes = {box};
  return f;
}

// The house: walls and a gable roof, one white texture, flat shading, a volume box around the walls.
RsmFile House() {
  RsmFile f;
  f.shadingType = 1;
  f.alpha = 255;
  f.textures = {"sample_house.bmp"};
  f.mainNode = "house";
  RsmNode n = EmptyNode("house");
  const std::uint16_t tv = AddTexVertex(n, 0);
  AddBox(n, {-10, -12, -8}, {10, 0, 8}, 0, tv);
  AddFacingQuad(n, {-10, -12, -8}, {0, -22, -8}, {0, -22, 8}, {-10, -12, 8}, {-1, -1, 0}, 0, tv);
  AddFacingQuad(n, {10, -12, -8}, {0, -22, -8}, {0, -22, 8}, {10, -12, 8}, {1, -1, 0}, 0, tv);
  AddFacingTriangle(n, {-10, -12, -8}, {10, -12, -8}, {0, -22, -8}, {0, 0, -1}, 0, tv);
  AddFacingTriangle(n, {-10, -12, 8}, {10, -12, 8}, {0, -22, 8}, {0, 0, 1}, 0, tv);
  f.nodes = {n};
  RsmBox walls;
  walls.size[0] = 7;  // 10 once loaded: a box that is not top-only is widened by 3
  walls.size[1] = 6;
  walls.size[2] = 5;
  walls.position[1] = -6;
  f.boxes = {walls};
  return f;
}

// The tree: a trunk and an octahedral crown, smooth shading.
RsmFile Tree() {
  RsmFile f;
  f.shadingType = 2;
  f.alpha = 255;
  f.textures = {"sample_bark.bmp", "sample_leaves.bmp"};
  f.mainNode = "tree";
  RsmNode n = EmptyNode("tree", {0, 1});
  const std::uint16_t tv = AddTexVertex(n, 0);
  AddBox(n, {-1.5f, -9, -1.5f}, {1.5f, 0, 1.5f}, 0, tv);
  const Point top{0, -24, 0}, bottom{0, -8, 0};
  const Point ring[4] = {{7, -16, 0}, {0, -16, 7}, {-7, -16, 0}, {0, -16, -7}};
  for (int i = 0; i < 4; ++i) {
    const Point& a = ring[i];
    const Point& b = ring[(i + 1) % 4];
    const Point out{(a[0] + b[0]) / 2, 0, (a[2] + b[2]) / 2};
    AddFacingTriangle(n, top, a, b, {out[0], -7, out[2]}, 1, tv);
    AddFacingTriangle(n, bottom, a, b, {out[0], 7, out[2]}, 1, tv);
  }
  f.nodes = {n};
  return f;
}

// The windmill: a tower and its turning blades (a child node with rotation keys about z).
RsmFile Windmill() {
  RsmFile f;
  f.shadingType = 1;
  f.alpha = 255;
  f.animLength = 4000;
  f.textures = {"sample_mill.bmp", "sample_blade.bmp"};
  f.mainNode = "tower";
  RsmNode tower = EmptyNode("tower");
  AddBox(tower, {-4, -30, -4}, {4, 0, 4}, 0, AddTexVertex(tower, 0));
  RsmNode blades = EmptyNode("blades", {1});
  blades.parentName = "tower";
  blades.position[1] = -26;
  blades.position[2] = -5;
  const std::uint16_t tv = AddTexVertex(blades, 0);
  const float w = 1.2f, r0 = 1.0f, r1 = 14.0f;
  const Point quads[4][4] = {{{r0, -w, 0}, {r1, -w, 0}, {r1, w, 0}, {r0, w, 0}},
                             {{-w, r0, 0}, {-w, r1, 0}, {w, r1, 0}, {w, r0, 0}},
                             {{-r0, -w, 0}, {-r1, -w, 0}, {-r1, w, 0}, {-r0, w, 0}},
                             {{-w, -r0, 0}, {-w, -r1, 0}, {w, -r1, 0}, {w, -r0, 0}}};
  for (const auto& q : quads) AddFacingQuad(blades, q[0], q[1], q[2], q[3], {0, 0, -1}, 0, tv);
  for (RsmFace& face : blades.faces) face.twoSided = 1;
  // A quarter turn every 1000 frames: the quaternion (0, 0, sin(a / 2), cos(a / 2)).
  for (int k = 0; k <= 4; ++k) {
    const double half = k * 3.14159265358979 / 4.0;
    blades.rotKeys.push_back(
        {k * 1000, 0, 0, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))});
  }
  f.nodes = {tower, blades};
  return f;
}

// The pond's wave: 400 ms of a 440 Hz tone that swells and fades (a sine squared envelope), quiet.
std::vector<std::uint8_t> PondWave() {
  constexpr std::uint32_t kRate = 22050, kSamples = kRate * 400 / 1000;
  constexpr double kPi = 3.14159265358979;
  std::vector<std::int16_t> samples(kSamples);
  for (std::uint32_t i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double swell = std::sin(kPi * static_cast<double>(i) / kSamples);
    samples[i] = static_cast<std::int16_t>(4000.0 * swell * swell * std::sin(2 * kPi * 440.0 * t));
  }
  return plat::MakePcm16WaveImage(1, kRate, samples.data(), samples.size());
}

}  // namespace

SampleMap MakeSampleMap(const SampleMapOptions& o) {
  SampleMap map;
  const int W = std::max(o.width, 1), H = std::max(o.height, 1);
  Random random(o.seed);

  const Box plateau{Frac(W, 0.1f), Frac(H, 0.65f), Frac(W, 0.35f), Frac(H, 0.9f)};
  const Box strip{Frac(W, 0.6f), Frac(H, 0.55f), Frac(W, 0.7f), Frac(H, 0.95f)};
  const float hillX = static_cast<float>(W) * 0.75f, hillZ = static_cast<float>(H) * 0.25f;
  const float pondX = static_cast<float>(W) * 0.275f, pondZ = static_cast<float>(H) * 0.275f;
  const float radius = std::max(static_cast<float>(W) * 0.1125f, 1.5f);

  // Heights at the grid points, (W + 1) x (H + 1).
  std::vector<float> grid(static_cast<std::size_t>(W + 1) * (H + 1), 0.0f);
  for (int j = 0; j <= H; ++j) {
    for (int i = 0; i <= W; ++i) {
      float h = o.roughness != 0.0f ? o.roughness * random.Unit() : 0.0f;
      const float x = static_cast<float>(i), z = static_cast<float>(j);
      if (o.hill) {
        const float d2 = (x - hillX) * (x - hillX) + (z - hillZ) * (z - hillZ);
        h += kHillHeight * std::exp(-d2 / (2.0f * radius * radius));
      }
      if (o.pond) {
        const float d = std::sqrt((x - pondX) * (x - pondX) + (z - pondZ) * (z - pondZ));
        if (d < radius) h = std::max(h, kPondDepth * (1.0f - (d / radius) * (d / radius)));
      }
      grid[static_cast<std::size_t>(j) * (W + 1) + i] = h;
    }
  }
  auto gridAt = [&](int i, int j) { return grid[static_cast<std::size_t>(j) * (W + 1) + i]; };

  GndFile& g = map.gnd;
  g.minor = 7;  // raw lightmaps: the bytes the tests expect
  g.width = W;
  g.height = H;
  g.tileSize = o.tileSize;
  g.textures = {"grass.bmp", "rock.bmp", "sand.bmp"};
  g.tiles.resize(static_cast<std::size_t>(W) * H);
  for (int r = 0; r < H; ++r) {
    for (int c = 0; c < W; ++c) {
      GndTileRec& t = g.tiles[static_cast<std::size_t>(r) * W + c];
      if (o.cliff && plateau.Holds(c, r)) {
        std::fill(t.height, t.height + 4, kPlateauHeight);
      } else {
        t.height[0] = gridAt(c, r);
        t.height[1] = gridAt(c + 1, r);
        t.height[2] = gridAt(c, r + 1);
        t.height[3] = gridAt(c + 1, r + 1);
      }
    }
  }

  // Lightmaps: 0 bright and 1 dark when shared; one per surface otherwise.
  std::array<std::uint8_t, 256> bright{}, dark{};
  std::fill(bright.begin(), bright.begin() + 64, 255);
  std::fill(dark.begin(), dark.begin() + 64, kSampleDarkIntensity);
  if (o.lightmaps == SampleLightmaps::kShared) g.rawLightmaps = {bright, dark};
  auto addSurface = [&](std::int16_t texture, bool isDark) {
    GndSurfaceRec s;
    s.texture = texture;
    if (o.lightmaps == SampleLightmaps::kShared) {
      s.lightmap = isDark ? 1 : 0;
    } else if (o.lightmaps == SampleLightmaps::kPerSurface) {
      s.lightmap = static_cast<std::uint16_t>(g.rawLightmaps.size());
      g.rawLightmaps.push_back(isDark ? dark : bright);
    }
    g.surfaces.push_back(s);
    return static_cast<std::int32_t>(g.surfaces.size() - 1);
  };
  for (int r = 0; r < H; ++r) {
    for (int c = 0; c < W; ++c) {
      GndTileRec& t = g.tiles[static_cast<std::size_t>(r) * W + c];
      const bool wet = *std::max_element(t.height, t.height + 4) > 0.5f;
      t.top = addSurface(wet ? kSand : kGrass, o.darkStrip && strip.Holds(c, r));
      if (r + 1 < H) {
        const GndTileRec& n = g.tiles[static_cast<std::size_t>(r + 1) * W + c];
        if (t.height[2] != n.height[0] || t.height[3] != n.height[1]) t.front = addSurface(kRock, false);
      }
      if (c + 1 < W) {
        const GndTileRec& n = g.tiles[static_cast<std::size_t>(r) * W + c + 1];
        if (t.height[3] != n.height[2] || t.height[1] != n.height[0]) t.right = addSurface(kRock, false);
      }
    }
  }
  // (A per-surface count above 65536 would wrap the 16-bit index: the benchmarks stay below it.)

  // The attribute grid: each cell at the heights of its quarter of the tile, the pond not walkable.
  GatFile& a = map.gat;
  a.width = 2 * W;
  a.height = 2 * H;
  a.cells.resize(static_cast<std::size_t>(a.width) * a.height);
  for (int b = 0; b < a.height; ++b) {
    for (int x = 0; x < a.width; ++x) {
      const GndTileRec& t = g.tiles[static_cast<std::size_t>(b / 2) * W + x / 2];
      auto at = [&](float fx, float fz) {
        const float nearH = t.height[0] + (t.height[1] - t.height[0]) * fx;
        const float farH = t.height[2] + (t.height[3] - t.height[2]) * fx;
        return nearH + (farH - nearH) * fz;
      };
      const float fx0 = (x & 1) * 0.5f, fz0 = (b & 1) * 0.5f;
      GatCell& cell = a.cells[static_cast<std::size_t>(b) * a.width + x];
      cell.height[0] = at(fx0, fz0);
      cell.height[1] = at(fx0 + 0.5f, fz0);
      cell.height[2] = at(fx0, fz0 + 0.5f);
      cell.height[3] = at(fx0 + 0.5f, fz0 + 0.5f);
      cell.type = *std::max_element(cell.height, cell.height + 4) > kSampleWaterLevel ? 1 : 0;
    }
  }

  RswFile& w = map.rsw;
  w.groundName = o.name + ".gnd";
  w.attrName = o.name + ".gat";
  w.sourceName = o.name + ".src";
  w.waterLevel = kSampleWaterLevel;
  w.waterType = 0;
  w.waveHeight = 0.5f;
  w.waveSpeed = 2.0f;
  w.wavePitch = 50.0f;
  w.waterAnimSpeed = 3;
  w.lightLongitude = 45;
  w.lightLatitude = 45;
  for (int i = 0; i < 3; ++i) {
    w.diffuse[i] = 1.0f;
    w.ambient[i] = 0.3f;
  }
  const std::int32_t halfX = static_cast<std::int32_t>(static_cast<float>(W) * o.tileSize / 2);
  const std::int32_t halfZ = static_cast<std::int32_t>(static_cast<float>(H) * o.tileSize / 2);
  w.bounds[0] = -halfX, w.bounds[1] = halfX, w.bounds[2] = -halfZ, w.bounds[3] = halfZ;
  // Crates on the flat plain along the near edge, away from every feature.
  for (int m = 0; m < o.models; ++m) {
    RswObject obj;
    obj.type = 1;
    obj.model.name = "crate" + std::to_string(m);
    obj.model.modelName = "sample_crate.rsm";
    const int c = static_cast<int>(random.Next() % static_cast<std::uint32_t>(W));
    const int r = static_cast<int>(random.Next() % static_cast<std::uint32_t>(std::max(Frac(H, 0.1f), 1)));
    obj.model.position[0] = (static_cast<float>(c - W / 2) + 0.5f) * o.tileSize;
    obj.model.position[2] = (static_cast<float>(r - H / 2) + 0.5f) * o.tileSize;
    obj.model.rotation[1] = static_cast<float>(random.Next() % 360u);
    w.objects.push_back(obj);
  }

  // The scenery, placed at fractions of the map on the ground's height there.
  auto groundHeight = [&](float x, float z) {
    const float fc = x / o.tileSize + static_cast<float>(W / 2),
                fr = z / o.tileSize + static_cast<float>(H / 2);
    const int c = std::clamp(static_cast<int>(std::floor(fc)), 0, W - 1);
    const int r = std::clamp(static_cast<int>(std::floor(fr)), 0, H - 1);
    const GndTileRec& t = g.tiles[static_cast<std::size_t>(r) * W + c];
    const float fx = std::clamp(fc - static_cast<float>(c), 0.0f, 1.0f);
    const float fz = std::clamp(fr - static_cast<float>(r), 0.0f, 1.0f);
    const float nearH = t.height[0] + (t.height[1] - t.height[0]) * fx;
    const float farH = t.height[2] + (t.height[3] - t.height[2]) * fx;
    return nearH + (farH - nearH) * fz;
  };
  auto addModel = [&](const char* name, const char* file, float fx, float fz, std::int32_t animType,
                      float speed, float(&where)[3]) {
    RswObject obj;
    obj.type = 1;
    obj.model.name = name;
    obj.model.modelName = file;
    obj.model.animType = animType;
    obj.model.animSpeed = speed;
    where[0] = fx * static_cast<float>(W) * o.tileSize;
    where[2] = fz * static_cast<float>(H) * o.tileSize;
    where[1] = groundHeight(where[0], where[2]);
    std::copy(where, where + 3, obj.model.position);
    w.objects.push_back(obj);
  };
  if (o.scenery) {
    addModel("house", "sample_house.rsm", -0.1f, 0.05f, 0, 0.0f, map.places.house);
    addModel("tree", "sample_tree.rsm", 0.05f, -0.1f, 0, 0.0f, map.places.tree);
    addModel("windmill", "sample_windmill.rsm", -0.05f, -0.15f, 2, 1.5f, map.places.windmill);
    // Five cells off the centre cell in x and z (where a player starts by default), across the lines
    // 25 units from the map's centre lines, so it never stands around the player.
    addModel("near crate", "sample_crate.rsm", 0.0625f, 0.0625f, 0, 0.0f, map.places.nearCrate);
    addModel("far tree", "sample_tree.rsm", -0.4625f, 0.4625f, 0, 0.0f, map.places.farTree);
    const float cx = 0.4125f, cz = 0.375f;
    float where[3];
    int n = 0;
    for (const float dz : {-8.0f, 8.0f}) {
      for (const float dx : {-12.0f, 0.0f, 12.0f}) {
        const float fx = cx + dx / (static_cast<float>(W) * o.tileSize);
        const float fz = cz + dz / (static_cast<float>(H) * o.tileSize);
        addModel(("far crate " + std::to_string(++n)).c_str(), "sample_crate.rsm", fx, fz, 0, 0.0f, where);
      }
    }
    map.places.farCluster[0] = cx * static_cast<float>(W) * o.tileSize;
    map.places.farCluster[2] = cz * static_cast<float>(H) * o.tileSize;
    map.places.farCluster[1] = groundHeight(map.places.farCluster[0], map.places.farCluster[2]);
  }

  // The sound source on the pond's +x shore, covering a square there.
  if (o.pond && o.pondSound) {
    RswObject obj;
    obj.type = 3;
    obj.sound.name = "pond";
    obj.sound.waveName = kSamplePondWave;
    float* at = map.places.pondSound;
    at[0] = (pondX + radius) * o.tileSize - static_cast<float>(W) * o.tileSize / 2;
    at[2] = pondZ * o.tileSize - static_cast<float>(H) * o.tileSize / 2;
    at[1] = groundHeight(at[0], at[2]);
    std::copy(at, at + 3, obj.sound.position);
    obj.sound.volume = 1.0f;
    obj.sound.width = obj.sound.height = kSamplePondSoundSide;
    obj.sound.range = kSamplePondSoundRange;
    obj.sound.cycle = kSamplePondSoundCycle;
    w.objects.push_back(obj);
  }

  auto place = [](int(&out)[2], int c, int r) {
    out[0] = c;
    out[1] = r;
  };
  if (o.darkStrip) {
    place(map.places.darkStrip, (strip.x0 + strip.x1) / 2, (strip.y0 + strip.y1) / 2);
    place(map.places.plain, std::min(strip.x1 + 2, W - 1), (strip.y0 + strip.y1) / 2);
  } else {
    place(map.places.plain, Frac(W, 0.65f), Frac(H, 0.75f));
  }
  if (o.pond) place(map.places.pond, static_cast<int>(pondX) - 1, static_cast<int>(pondZ) - 1);
  if (o.hill) place(map.places.hill, static_cast<int>(hillX) - 1, static_cast<int>(hillZ) - 1);
  if (o.cliff) place(map.places.plateau, (plateau.x0 + plateau.x1) / 2, (plateau.y0 + plateau.y1) / 2);

  auto& files = map.files;
  files.emplace_back(o.name + ".rsw", WriteRsw(w));
  files.emplace_back(o.name + ".gnd", WriteGnd(g));
  files.emplace_back(o.name + ".gat", WriteGat(a));
  if (o.textures) {
    files.emplace_back("texture\\grass.bmp",
                       fixtures::WriteBmp24(kTextureEdge, kTextureEdge, Flat(kSampleGrass)));
    files.emplace_back("texture\\rock.bmp",
                       fixtures::WriteBmp24(kTextureEdge, kTextureEdge, Flat(kSampleRock)));
    files.emplace_back("texture\\sand.bmp",
                       fixtures::WriteBmp24(kTextureEdge, kTextureEdge, Flat(kSampleSand)));
    for (int f = 0; f < kWaterFrames; ++f) {
      char name[64];
      std::snprintf(name, sizeof name, "texture\\%s\\water%d%02d.jpg", kWaterFolder, w.waterType, f);
      files.emplace_back(name, WaterFrame(f));
    }
    files.emplace_back("texture\\grid.tga", GridPicture());
  }
  if (o.pond && o.pondSound) files.emplace_back(std::string("wav\\") + kSamplePondWave, PondWave());
  if (o.models > 0 || o.scenery) {
    files.emplace_back("model\\sample_crate.rsm", WriteRsm(Crate()));
    if (o.textures)
      files.emplace_back("texture\\crate.bmp",
                         fixtures::WriteBmp24(kTextureEdge, kTextureEdge, Flat(0xFF9A6A3Au)));
  }
  if (o.scenery) {
    files.emplace_back("model\\sample_house.rsm", WriteRsm(House()));
    files.emplace_back("model\\sample_tree.rsm", WriteRsm(Tree()));
    files.emplace_back("model\\sample_windmill.rsm", WriteRsm(Windmill()));
    if (o.textures) {
      // Channels that 5 bits hold exactly, so a texel of the textures' 1-5-5-5 form keeps its colour.
      const std::pair<const char*, std::uint32_t> flat[] = {{"texture\\sample_house.bmp", kSampleHouseWhite},
                                                            {"texture\\sample_bark.bmp", 0xFF844221u},
                                                            {"texture\\sample_leaves.bmp", 0xFF218421u},
                                                            {"texture\\sample_mill.bmp", 0xFFC6C6C6u},
                                                            {"texture\\sample_blade.bmp", kSampleBlade}};
      for (const auto& [name, colour] : flat)
        files.emplace_back(name, fixtures::WriteBmp24(kTextureEdge, kTextureEdge, Flat(colour)));
    }
  }
  return map;
}

std::vector<std::uint8_t> SampleMapArchive(const SampleMap& map) {
  CQPakWriter archive;
  for (const auto& [name, bytes] : map.files) archive.Add("data\\" + name, bytes);
  return archive.Build();
}

}  // namespace mapfiles

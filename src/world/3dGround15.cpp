// The ground's build, its queries, the ray pick and the colours the lightmaps give.
#include "world/3dGround15.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "math/Saturating.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/3dAttr.h"
#include "res/GndRes.h"

namespace {

constexpr float kNoLowest = 999999.0f;
constexpr float kNoHighest = -999999.0f;
// An attribute cell more than this above its tile's highest corner (a bridge) keeps white.
constexpr float kBridgeClearance = 2.5f;

Vector3 Normal(float x, float y, float z) {
  Vector3 n(x, y, z);
  n.Normalize();
  return n;
}

Vector3 Sum(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

// Alpha 255 and each channel of the base colour times the light, truncated.
std::uint32_t LitColour(std::uint32_t base, const float light[3]) {
  std::uint32_t out = 0xFF000000u;
  for (int c = 0; c < 3; ++c) {
    const int shift = 16 - 8 * c;
    const float channel = static_cast<float>((base >> shift) & 0xFF) * light[c];
    // The light comes from the world file's colours, which may be any float at all.
    out |= static_cast<std::uint32_t>(ClampToByte(channel)) << shift;
  }
  return out;
}

}  // namespace

C3dGround15::~C3dGround15() = default;

void C3dGround15::Reset() {
  surfaces.clear();
  attrColours.clear();
  cells.clear();
}

void C3dGround15::SetSize(int w, int h) {
  Reset();
  width = std::max(w, 0);
  height = std::max(h, 0);
  cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), GroundCell{});
  attrColours.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 * 3, 1.0f);
  waterFrameCounter = 0;
  wavePhase = 0;
}

const GroundCell* C3dGround15::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= width || row >= height || cells.empty()) return nullptr;
  return &cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(col)];
}

GroundCell* C3dGround15::Cell(int col, int row) {
  return const_cast<GroundCell*>(static_cast<const C3dGround15*>(this)->Cell(col, row));
}

void C3dGround15::Build(const CGndRes& gnd, const Vector3& light, const Vector3& diffuse,
                        const Vector3& ambient) {
  SetSize(gnd.width, gnd.height);
  if (gnd.tiles.size() < cells.size()) {  // not a loaded ground file: nothing to build
    SetSize(0, 0);
    return;
  }
  // Two triangle normals per tile: A of (P0, P1, P2) and B of (P1, P2, P3); zero without a top.
  std::vector<Vector3> normals(cells.size() * 2);
  tileSize = gnd.tileSize;
  const bool lit = LightmapSwitch;
  if (lit)
    lightmaps.Build(gnd);
  else
    lightmaps.Release();
  const int surfaceCount = static_cast<int>(gnd.surfaces.size());
  surfaces.assign(gnd.surfaces.size(), GroundSurface{});
  const float T = tileSize;

  // Fills surface n (when n names one) with four positions and the record's texture and lightmap.
  auto make = [&](std::int32_t n, const Vector3(&p)[4]) -> GroundSurface* {
    if (n < 0 || n >= surfaceCount) return nullptr;
    const GndSurface& rec = gnd.surfaces[static_cast<std::size_t>(n)];
    GroundSurface& s = surfaces[static_cast<std::size_t>(n)];
    s.baseColour = rec.colour;
    const std::string* name = gnd.TextureOf(rec);
    s.texture = name ? g_texMgr.GetTexture(*name) : DefaultTexture();
    const float ru = ImageRatioU(s.texture), rv = ImageRatioV(s.texture);
    s.lightmap = lit ? lightmaps.Record(rec.lightmap) : nullptr;
    s.lightmapTexture = s.lightmap ? s.lightmap->atlas : nullptr;
    for (int i = 0; i < 4; ++i) {
      GroundVertex& v = s.v[i];
      v.x = p[i].x;
      v.y = p[i].y;
      v.z = p[i].z;
      v.u = rec.u[i] * ru;
      v.v = rec.v[i] * rv;
      v.lu = s.lightmap ? s.lightmap->uv[i][0] : 0.0f;
      v.lv = s.lightmap ? s.lightmap->uv[i][1] : 0.0f;
    }
    return &s;
  };

  // A ground with a side of 0 has no tile to walk, however long its other side (a file may claim
  // billions of rows of no columns): the rows are not walked one by one for nothing.
  if (cells.empty()) return;
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const GndTile& tile = gnd.tiles[static_cast<std::size_t>(row) * width + col];
      GroundCell& cell = *Cell(col, row);
      std::copy(tile.height, tile.height + 4, cell.h);
      const float x0 = static_cast<float>(col - width / 2) * T, x1 = x0 + T;
      const float z0 = static_cast<float>(row - height / 2) * T, z1 = z0 + T;
      cell.water[0] = Vector3(x0, 0, z0);
      cell.water[1] = Vector3(x1, 0, z0);
      cell.water[2] = Vector3(x0, 0, z1);
      cell.water[3] = Vector3(x1, 0, z1);
      const float* h = cell.h;
      const Vector3 top[4] = {{x0, h[0], z0}, {x1, h[1], z0}, {x0, h[2], z1}, {x1, h[3], z1}};
      if ((cell.top = make(tile.top, top))) {
        const std::size_t at = (static_cast<std::size_t>(row) * width + col) * 2;
        normals[at] = Normal(T * (h[0] - h[1]), T * T, T * (h[0] - h[2]));
        normals[at + 1] = Normal(T * (h[2] - h[3]), T * T, T * (h[1] - h[3]));
        if (cell.top->lightmap) {
          for (int c = 0; c < 3; ++c)
            cell.colour[c] = static_cast<std::uint8_t>(std::min(255, 2 * cell.top->lightmap->centre[c]));
        }
      }
      if (row < height - 1) {
        const float* n = gnd.tiles[static_cast<std::size_t>(row + 1) * width + col].height;
        const Vector3 front[4] = {{x0, h[2], z1}, {x1, h[3], z1}, {x0, n[0], z1}, {x1, n[1], z1}};
        cell.front = make(tile.front, front);
      }
      if (col < width - 1) {
        const float* n = gnd.tiles[static_cast<std::size_t>(row) * width + col + 1].height;
        const Vector3 side[4] = {{x1, h[3], z1}, {x1, h[1], z0}, {x1, n[2], z1}, {x1, n[0], z0}};
        cell.side = make(tile.right, side);
      }
      cell.drawnFrame = -1;
    }
  }
  LightVertices(normals, light, diffuse, ambient);
}

void C3dGround15::LightVertices(const std::vector<Vector3>& normals, const Vector3& L, const Vector3& D,
                                const Vector3& A) {
  const Vector3 zero;
  auto normalA = [&](int c, int r) -> const Vector3& {
    return Cell(c, r) ? normals[(static_cast<std::size_t>(r) * width + c) * 2] : zero;
  };
  auto normalB = [&](int c, int r) -> const Vector3& {
    return Cell(c, r) ? normals[(static_cast<std::size_t>(r) * width + c) * 2 + 1] : zero;
  };
  auto both = [&](int c, int r) { return Sum(normalA(c, r), normalB(c, r)); };
  // Whether tile (c, r) exists and its corner k lies at height y.
  auto same = [&](int c, int r, int k, float y) {
    const GroundCell* n = Cell(c, r);
    return n && n->h[k] == y;
  };
  auto topColour = [&](int c, int r) -> std::uint32_t {
    const GroundCell* n = Cell(c, r);
    return n && n->top ? n->top->baseColour : 0u;
  };
  auto colourOf = [&](Vector3 normal, std::uint32_t base) {
    normal.Normalize();
    const float d = std::max(0.0f, Dot(normal, L));
    const float light[3] = {std::min(1.0f, D.x * d + A.x), std::min(1.0f, D.y * d + A.y),
                            std::min(1.0f, D.z * d + A.z)};
    return LitColour(base, light);
  };

  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      GroundCell& cell = *Cell(c, r);
      const float* h = cell.h;
      if (GroundSurface* s = cell.top) {
        Vector3 n0 = normalA(c, r);
        if (same(c, r - 1, 2, h[0])) n0 = Sum(n0, both(c, r - 1));
        if (same(c - 1, r, 1, h[0])) n0 = Sum(n0, both(c - 1, r));
        if (same(c - 1, r - 1, 3, h[0])) n0 = Sum(n0, normalB(c - 1, r - 1));
        Vector3 n1 = both(c, r);
        if (same(c + 1, r, 0, h[1])) n1 = Sum(n1, normalA(c + 1, r));
        if (same(c, r - 1, 3, h[1])) n1 = Sum(n1, normalB(c, r - 1));
        if (same(c + 1, r - 1, 2, h[1])) n1 = Sum(n1, both(c + 1, r - 1));
        Vector3 n2 = both(c, r);
        if (same(c - 1, r, 3, h[2])) n2 = Sum(n2, normalB(c - 1, r));
        if (same(c, r + 1, 0, h[2])) n2 = Sum(n2, normalA(c, r + 1));
        if (same(c - 1, r + 1, 1, h[2])) n2 = Sum(n2, both(c - 1, r + 1));
        Vector3 n3 = normalA(c, r);
        if (same(c + 1, r, 2, h[3])) n3 = Sum(n3, both(c + 1, r));
        if (same(c, r + 1, 1, h[3])) n3 = Sum(n3, both(c, r + 1));
        if (same(c + 1, r + 1, 0, h[3])) n3 = Sum(n3, normalA(c + 1, r + 1));
        s->v[0].colour = colourOf(n0, s->baseColour);
        s->v[1].colour = colourOf(n1, topColour(c + 1, r));
        s->v[2].colour = colourOf(n2, topColour(c, r + 1));
        s->v[3].colour = colourOf(n3, topColour(c + 1, r + 1));
      }
      if (GroundSurface* s = cell.front) {
        const GroundCell* next = Cell(c, r + 1);
        const Vector3 n(0, 0, next && next->h[0] > h[2] ? -1.0f : 1.0f);
        const std::uint32_t left = topColour(c, r + 1), right = topColour(c + 1, r + 1);
        s->v[0].colour = s->v[2].colour = colourOf(n, left);
        s->v[1].colour = s->v[3].colour = colourOf(n, right);
      }
      if (GroundSurface* s = cell.side) {
        const GroundCell* next = Cell(c + 1, r);
        const Vector3 n(next && next->h[0] > h[1] ? -1.0f : 1.0f, 0, 0);
        s->v[0].colour = s->v[2].colour = colourOf(n, topColour(c + 1, r + 1));
        s->v[1].colour = s->v[3].colour = colourOf(n, topColour(c + 1, r));
      }
    }
  }
}

void C3dGround15::GetTileHeightRange(int col, int row, float& lowest, float& highest) const {
  const GroundCell* cell = Cell(col, row);
  if (!cell) {
    lowest = highest = 0.0f;
    return;
  }
  lowest = kNoLowest;
  highest = kNoHighest;
  if (!cell->top) return;
  for (const GroundVertex& v : cell->top->v) {
    lowest = std::min(lowest, v.y);
    highest = std::max(highest, v.y);
  }
}

void C3dGround15::GetRectHeightRange(const TileRect& rect, float& lowest, float& highest) const {
  lowest = highest = 0.0f;
  if (!Cell(rect.left, rect.top) || !Cell(rect.right, rect.bottom)) return;
  if (rect.left >= rect.right || rect.top >= rect.bottom) return;
  lowest = kNoLowest;
  highest = kNoHighest;
  for (int row = rect.top; row <= rect.bottom; ++row) {
    for (int col = rect.left; col <= rect.right; ++col) {
      const GroundSurface* top = Cell(col, row)->top;
      if (!top) continue;
      for (const GroundVertex& v : top->v) {
        lowest = std::min(lowest, v.y);
        highest = std::max(highest, v.y);
      }
    }
  }
}

void C3dGround15::WorldToTile(float x, float z, int& col, int& row) const {
  // In double and clamped: a point of file data (or a tile size near 0) can be far beyond any int, and a
  // point that is not a number lies on no tile.
  auto tile = [this](float v, int half) {
    const double t = std::floor(static_cast<double>(v) / static_cast<double>(tileSize));
    return std::isnan(t) ? std::numeric_limits<int>::min() : ClampToInt(t + half);
  };
  col = tile(x, width / 2);
  row = tile(z, height / 2);
}

bool C3dGround15::GetAttrCellCorners(Vector3 corners[4], int a, int b) const {
  if (a < 0 || b < 0) return false;
  const GroundCell* cell = Cell(a / 2, b / 2);
  if (!cell || !cell->top) return false;
  for (int i = 0; i < 4; ++i) corners[i] = Vector3(cell->top->v[i].x, cell->top->v[i].y, cell->top->v[i].z);
  GetAttrCellHeights(corners, a, b);  // without such an attribute cell the tile's heights stay
  return true;
}

bool C3dGround15::GetAttrCellQuad(int a, int b, Vector3 corners[4]) const {
  if (a < 0 || b < 0 || a > 2 * width || b > 2 * height) return false;
  const AttrCell* cell = attr ? attr->GetCell(a, b) : nullptr;
  if (!cell) return false;
  const float e = tileSize / 2.0f;
  const float x0 = static_cast<float>(a - width) * e, x1 = x0 + e;
  const float z0 = static_cast<float>(b - height) * e, z1 = z0 + e;
  corners[0] = Vector3(x0, cell->height[0], z0);
  corners[1] = Vector3(x1, cell->height[1], z0);
  corners[2] = Vector3(x0, cell->height[2], z1);
  corners[3] = Vector3(x1, cell->height[3], z1);
  return true;
}

void C3dGround15::PickTile(const Ray& ray, int col, int row, float limit) {
  GroundCell* cell = Cell(col, row);
  if (!cell) return;
  GroundSurface* list[3] = {cell->top, cell->front, cell->side};
  for (GroundSurface* s : list) {
    if (!s) continue;
    const Vector3 p[4] = {{s->v[0].x, s->v[0].y, s->v[0].z},
                          {s->v[1].x, s->v[1].y, s->v[1].z},
                          {s->v[2].x, s->v[2].y, s->v[2].z},
                          {s->v[3].x, s->v[3].y, s->v[3].z}};
    float u, v, t;
    if (IntersectRayTriangle(ray, p[0], p[1], p[2], u, v, t) && t < limit) {
      s->seeThrough = 1;
      continue;
    }
    if (IntersectRayTriangle(ray, p[1], p[3], p[2], u, v, t) && t < limit) s->seeThrough = 1;
  }
}

void C3dGround15::GetLightmapSample(int a, int b, int& intensity, int& red, int& green, int& blue) const {
  intensity = red = green = blue = 255;
  if (a < 0 || b < 0) return;
  const GroundCell* cell = Cell(a / 2, b / 2);
  if (!cell || !cell->top || !cell->top->lightmap) return;
  const std::uint8_t* s = cell->top->lightmap->samples[(a & 1) + 2 * (b & 1)];
  blue = s[0];
  green = s[1];
  red = s[2];
  intensity = s[3];
}

void C3dGround15::GetGroundColour(float x, float /*y*/, float z, int& red, int& green, int& blue) const {
  int col = 0, row = 0;
  WorldToTile(x, z, col, row);
  const GroundCell* cell = Cell(col, row);
  if (!cell) {
    red = green = blue = 255;
    return;
  }
  red = cell->colour[0];
  green = cell->colour[1];
  blue = cell->colour[2];
}

void C3dGround15::ComputeAttrColours() {
  if (!LightmapSwitch || !HasAttrColours() || attrColours.empty()) return;
  const int aw = 2 * width, ah = 2 * height;
  for (int b = 0; b < ah; ++b) {
    for (int a = 0; a < aw; ++a) {
      float g = 0.0f;
      if (const AttrCell* cell = attr ? attr->GetCell(a, b) : nullptr)
        g = (cell->height[0] + cell->height[1] + cell->height[2] + cell->height[3]) / 4.0f;
      float lowest = 0, highest = 0;
      GetTileHeightRange(a / 2, b / 2, lowest, highest);
      float rgb[3] = {1.0f, 1.0f, 1.0f};
      if (g >= lowest - kBridgeClearance) {
        const int around[5][2] = {{a, b}, {a, b - 1}, {a, b + 1}, {a + 1, b}, {a - 1, b}};
        int si = 0, sr = 0, sg = 0, sb = 0;
        for (const auto& at : around) {
          int i, r, gr, bl;
          GetLightmapSample(at[0], at[1], i, r, gr, bl);
          si += i;
          sr += r;
          sg += gr;
          sb += bl;
        }
        const float in = static_cast<float>(si) / 5.0f / 255.0f;
        rgb[0] = static_cast<float>(sr) / 5.0f / 128.0f + in;
        rgb[1] = static_cast<float>(sg) / 5.0f / 128.0f + in;
        rgb[2] = static_cast<float>(sb) / 5.0f / 128.0f + in;
        const float top = std::max({rgb[0], rgb[1], rgb[2]});
        if (top > 1.0f)
          for (float& c : rgb) c /= top;
      }
      std::copy(rgb, rgb + 3, &attrColours[(static_cast<std::size_t>(b) * aw + a) * 3]);
    }
  }
}

int C3dGround15::GetAttrColour(int a, int b, float& red, float& green, float& blue) const {
  red = green = blue = 1.0f;
  if (a < 0 || b < 0 || a / 2 >= width || b / 2 >= height || attrColours.empty()) return 1;
  const float* c = &attrColours[(static_cast<std::size_t>(b) * 2 * width + a) * 3];
  red = c[0];
  green = c[1];
  blue = c[2];
  return 1;
}

void C3dGround15::SetAttrColour(int a, int b, float red, float green, float blue) {
  if (attrColours.empty() || a < 0 || b < 0 || a >= 2 * width || b >= 2 * height) return;
  float* c = &attrColours[(static_cast<std::size_t>(b) * 2 * width + a) * 3];
  c[0] = red;
  c[1] = green;
  c[2] = blue;
}

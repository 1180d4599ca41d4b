#include "res/3dAttr.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "math/SpanReader.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {

constexpr float kMissDistance = 999999.0f;
constexpr std::size_t kHeaderSize = 14;

// The integer part of a float, clamped to int and 0 for NaN, for showing a position.
int IntegerPart(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(v);
}

C3dAttr g_attrPrototype;
CResTypeRegistration g_attrType("gat", &g_attrPrototype);

}  // namespace

bool C3dAttr::Load(const char* path) {
  CFile file;
  if (!file.Open(path, CFile::kModeRead, true)) return LoadFromMemory(nullptr, 0);
  return LoadFromMemory(file.Data(), file.GetSize());
}

bool C3dAttr::LoadFromMemory(const std::uint8_t* data, std::size_t size) {
  SpanReader in(data, size);
  if (!in.ReadMagic("QRAT")) {
    // "Block Attr 이 지원되지 않는 옛버젼의 GAT 파일입니다. 새 버젼의 TERRAFORGE 에서 교정하세요"
    ShowErrorBox(
        "Block Attr \xC0\xCC \xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 \xBE\xCA\xB4\xC2 "
        "\xBF\xBE\xB9\xF6\xC1\xAF\xC0\xC7 GAT \xC6\xC4\xC0\xCF\xC0\xD4\xB4\xCF\xB4\xD9. \xBB\xF5 "
        "\xB9\xF6\xC1\xAF\xC0\xC7 TERRAFORGE \xBF\xA1\xBC\xAD \xB1\xB3\xC1\xA4\xC7\xCF\xBC\xBC\xBF\xE4");
    return false;
  }
  const std::uint8_t major = in.U8();
  const std::uint8_t minor = in.U8();
  if (in.Failed() || major != 1 || minor > 2) {
    ShowErrorBox("C3dAttr::Unsupported Version");
    return true;
  }
  const std::int32_t w = in.I32();
  const std::int32_t h = in.I32();
  if (in.Failed() || w <= 0 || h <= 0) return false;
  // 14 + 20 * w * h must lie within the image; 64-bit so the product cannot wrap.
  if (static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > (size - kHeaderSize) / sizeof(AttrCell))
    return false;
  SetSize(w, h);
  in.Read(cells.data(), cells.size() * sizeof(AttrCell));
  return !in.Failed();
}

void C3dAttr::Reset() {
  width = 0;
  height = 0;
}

void C3dAttr::SetSize(int w, int h) {
  Reset();
  if (w <= 0 || h <= 0) return;
  cells.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), AttrCell());
  width = w;
  height = h;
}

const AttrCell* C3dAttr::GetCell(int column, int row) const {
  if (column < 0 || row < 0 || column >= width || row >= height) return nullptr;
  return &cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(column)];
}

AttrCell* C3dAttr::GetCell(int column, int row) {
  return const_cast<AttrCell*>(static_cast<const C3dAttr*>(this)->GetCell(column, row));
}

bool C3dAttr::CellAt(float x, float z, int& column, int& row, float& gx, float& gz) const {
  const float w = static_cast<float>(width), h = static_cast<float>(height), s = static_cast<float>(cellSize);
  gx = x + w * s * 0.5f;
  gz = z + h * s * 0.5f;
  const float cf = gx / s;
  const float rf = gz / s;
  // Truncation toward zero: anything above -1 ends in column 0. NaN and infinities fail here, before
  // any conversion to int.
  if (!(cf > -1.0f && cf < w && rf > -1.0f && rf < h)) return false;
  column = static_cast<int>(cf);
  row = static_cast<int>(rf);
  return column < width && row < height;  // an empty grid has no column 0
}

float C3dAttr::GetHeight(float x, float z) const {
  int c, r;
  float gx, gz;
  if (!CellAt(x, z, c, r, gx, gz)) return 0.0f;
  const float s = static_cast<float>(cellSize);
  const AttrCell& cell = *GetCell(c, r);
  const float fz = gz - static_cast<float>(r) * s;
  const float fx = gx - static_cast<float>(c) * s;
  const float left = cell.height[0] + (cell.height[2] - cell.height[0]) * fz / s;
  const float right = cell.height[1] + (cell.height[3] - cell.height[1]) * fz / s;
  return left + (right - left) * fx / s;
}

int C3dAttr::GetCellType(float x, float z) const {
  int c, r;
  float gx, gz;
  if (CellAt(x, z, c, r, gx, gz)) return GetCell(c, r)->type;
  char text[32];
  std::snprintf(text, sizeof text, "%d\n", IntegerPart(x));
  ShowErrorBox(text);
  std::snprintf(text, sizeof text, "%d\n", IntegerPart(z));
  ShowErrorBox(text);
  return 1;
}

void C3dAttr::GetHeightRange(int left, int top, int right, int bottom, float& lowest, float& highest) const {
  lowest = 999999.0f;
  highest = -999999.0f;
  // Only the part of the rectangle that lies on the grid has cells.
  const int c0 = left < 0 ? 0 : left, r0 = top < 0 ? 0 : top;
  const int c1 = right >= width ? width - 1 : right, r1 = bottom >= height ? height - 1 : bottom;
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      const AttrCell* cell = GetCell(c, r);
      for (float v : cell->height) {
        if (v < lowest) lowest = v;
        if (v > highest) highest = v;
      }
    }
  }
}

float C3dAttr::RayHitCell(const Ray& ray, int column, int row) const {
  const AttrCell* cell = GetCell(column, row);
  if (!cell) return 0.0f;
  const float s = static_cast<float>(cellSize);
  const float x0 = static_cast<float>(column - width / 2) * s, x1 = x0 + s;
  const float z0 = static_cast<float>(row - height / 2) * s, z1 = z0 + s;
  const Vector3 p0(x0, cell->height[0], z0), p1(x1, cell->height[1], z0);
  const Vector3 p2(x0, cell->height[2], z1), p3(x1, cell->height[3], z1);
  float best = kMissDistance;
  float u, v, t;
  if (IntersectRayTriangle(ray, p0, p1, p2, u, v, t) && t < best) best = t;
  if (IntersectRayTriangle(ray, p1, p3, p2, u, v, t) && t < best) best = t;
  return best;
}

void C3dAttr::CellToWorld(int column, int row, float& x, float& z) const {
  x = static_cast<float>(column - width / 2) * static_cast<float>(cellSize);
  z = static_cast<float>(row - height / 2) * static_cast<float>(cellSize);
}

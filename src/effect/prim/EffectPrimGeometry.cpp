// The drawing helpers of the effect primitives: quads projected through the renderer into the
// primitive's own triangle buffer and filed with the renderer, in an explicit colour, a colour scheme or
// one row of a strip texture, and the rotation of four points by the camera-facing angles.
#include <cstdint>

#include "effect/prim/EffectPrim.h"
#include "math/AngleTables.h"
#include "render/SceneRenderer.h"

namespace {

// Direct3D blend factors.
constexpr std::uint32_t kPrimBlendZero = 1;
constexpr std::uint32_t kPrimBlendOne = 2;
constexpr std::uint32_t kPrimBlendSrcAlpha = 5;
constexpr std::uint32_t kPrimBlendInvSrcAlpha = 6;

// One colour scheme of AddSchemeQuad.
struct PrimColourScheme {
  int number;
  int red, green, blue;
  bool alphaBlended;
  int alpha;   // -1: the caller's
  float vTop;  // the top texture coordinate
};
constexpr PrimColourScheme kPrimSchemes[] = {
    {0, 255, 255, 255, true, -1, 1.0f},   {1, 255, 175, 175, false, -1, 1.0f},
    {2, 195, 195, 255, true, -1, 1.0f},   {3, 255, 255, 255, true, 80, 1.0f},
    {4, 100, 100, 255, false, -1, 1.0f},  {6, 255, 100, 100, false, -1, 1.0f},
    {7, 100, 255, 100, false, -1, 1.0f},  {8, 255, 255, 170, false, -1, 1.0f},
    {9, 140, 210, 140, false, -1, 1.0f},  {10, 255, 89, 182, false, -1, 1.0f},
    {11, 170, 170, 255, false, -1, 1.0f}, {12, 50, 50, 50, true, -1, 1.0f},
    {13, 255, 50, 255, true, -1, 1.0f},   {14, 120, 120, 255, true, -1, 1.0f},
    {15, 10, 255, 10, false, -1, 1.0f},   {16, 20, 255, 20, false, -1, 1.0f},
    {17, 0, 0, 255, false, -1, 1.0f},     {18, 255, 0, 0, false, -1, 1.0f},
    {19, 0, 255, 0, false, -1, 1.0f},     {20, 255, 255, 0, false, -1, 1.0f},
    {21, 255, 0, 255, false, -1, 1.0f},   {22, 0, 255, 255, false, -1, 1.0f},
    {23, 41, 94, 188, true, -1, 1.0f},    {24, 10, 66, 114, false, -1, 1.0f},
    {25, 35, 146, 185, false, -1, 1.0f},  {26, 164, 205, 254, false, -1, 1.0f},
    {27, 84, 169, 205, false, -1, 1.0f},  {28, 108, 26, 255, false, -1, 1.0f},
    {29, 177, 255, 58, false, -1, 1.0f},  {30, 85, 30, 185, false, -1, 1.0f},
    {31, 244, 187, 124, false, -1, 1.0f}, {40, 70, 70, 255, false, -1, 1.0f},
    {41, 30, 30, 255, false, -1, 1.0f},   {42, 43, 40, 46, true, -1, 1.0f},
    {43, 125, 182, 160, true, -1, 1.0f},  {100, 250, 250, 255, true, -1, 0.9f},
};
constexpr PrimColourScheme kPrimDefaultScheme = {-1, 255, 255, 255, false, -1, 1.0f};

const PrimColourScheme& PrimSchemeFor(float size) {
  // Truncated toward zero; anything outside 0..100 (or without a value) is the default row.
  if (!(size > -1.0f && size < 101.0f)) return kPrimDefaultScheme;
  const int number = static_cast<int>(size);
  for (const PrimColourScheme& s : kPrimSchemes)
    if (s.number == number) return s;
  return kPrimDefaultScheme;
}

std::uint32_t PrimDiffuse(int alpha, int red, int green, int blue) {
  return ((static_cast<std::uint32_t>(alpha) & 0xFFu) << 24) |
         ((static_cast<std::uint32_t>(red) & 0xFFu) << 16) |
         ((static_cast<std::uint32_t>(green) & 0xFFu) << 8) | (static_cast<std::uint32_t>(blue) & 0xFFu);
}

}  // namespace

// The owner's override of one value, or the value itself when the owner sets none.
int CEffectPrim::OwnerOverride(int index, int value) const {
  if (!m_owner) return value;
  const int v = m_owner->PrimOwnerMsgValue(index);
  return v == -1 ? value : v;
}

void CEffectPrim::FileQuad(int* counter, const Vector3 (&points)[4], const float (&uv)[4][2],
                           std::uint32_t diffuse, std::uint32_t srcBlend, std::uint32_t destBlend,
                           int textureSlot, bool absolute, const Matrix3x4& view, int depthMode) {
  // The two triangles: P1 P2 P3, then P4 P3 P1.
  static constexpr int kCorners[2][3] = {{0, 1, 2}, {3, 2, 0}};
  CTexture* texture = TextureAt(textureSlot);
  for (const auto& corners : kCorners) {
    PrimTriangle& t = m_triangles[*counter];
    t.texture = texture;
    t.srcBlend = srcBlend;
    t.destBlend = destBlend;
    for (int i = 0; i < 3; ++i) {
      const int c = corners[i];
      Vector3 p = points[c];
      if (!absolute) {
        p.x += m_pos.x;
        p.y += m_pos.y;
        p.z += m_pos.z;
      }
      TLVertex& v = MakeProjectedVertex(t.v[i], view, p);
      v.diffuse = diffuse;
      v.specular = 0xFF000000u;
      v.u = uv[c][0];
      v.v = uv[c][1];
      if (depthMode == 1) {
        v.z = 0.000000001f;
        v.rhw = 1.0f;
      } else if (depthMode == 2) {
        v.rhw += 0.000045f;
        v.z = RhwToDepth(v.rhw);
      }
    }
    if (g_renderer) g_renderer->AddTriangle(t, static_cast<unsigned>(m_blend));
    ++*counter;
  }
}

void CEffectPrim::AddQuad(int* counter, int alpha, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                          const Vector3& p4, const Matrix3x4& view, int blendChoice, int textureSlot,
                          bool absolute, int red, int green, int blue, float vBottom, float vTop, float uLeft,
                          float uRight, int depthMode) {
  red = OwnerOverride(0, red);
  green = OwnerOverride(1, green);
  blue = OwnerOverride(2, blue);
  const int destChoice = OwnerOverride(
      3, blendChoice != 0 ? static_cast<int>(kPrimBlendInvSrcAlpha) : static_cast<int>(kPrimBlendOne));
  if (*counter < 0 || *counter >= kTriangleLimit) return;
  std::uint32_t src = kPrimBlendSrcAlpha, dest = static_cast<std::uint32_t>(destChoice);
  if (blendChoice == 10) {
    src = kPrimBlendOne;
    dest = kPrimBlendZero;
  } else if (blendChoice == 99) {
    dest = kPrimBlendInvSrcAlpha;
  }
  const Vector3 points[4] = {p1, p2, p3, p4};
  const float uv[4][2] = {{uLeft, vTop}, {uRight, vTop}, {uRight, vBottom}, {uLeft, vBottom}};
  FileQuad(counter, points, uv, PrimDiffuse(alpha, red, green, blue), src, dest, textureSlot, absolute, view,
           depthMode);
}

void CEffectPrim::AddSchemeQuad(int* counter, int column, int alpha, const Vector3& p1, const Vector3& p2,
                                const Vector3& p3, const Vector3& p4, const Matrix3x4& view,
                                int textureSlot) {
  if (*counter < 0 || *counter >= kTriangleLimit) return;
  const PrimColourScheme& scheme = PrimSchemeFor(m_size);
  if (scheme.alpha >= 0) alpha = scheme.alpha;
  const int red = OwnerOverride(0, scheme.red);
  const int green = OwnerOverride(1, scheme.green);
  const int blue = OwnerOverride(2, scheme.blue);
  const int dest = OwnerOverride(
      3, scheme.alphaBlended ? static_cast<int>(kPrimBlendInvSrcAlpha) : static_cast<int>(kPrimBlendOne));
  float uLeft, uRight;
  if (column < 100) {
    uLeft = static_cast<float>(column) / 21.0f;
    uRight = static_cast<float>(column + 1) / 21.0f;
  } else if (column == 100) {
    uLeft = 0.35f;
    uRight = 0.45f;
  } else if (column == 101) {
    uLeft = 0.45f;
    uRight = 0.55f;
  } else {
    uLeft = 0.55f;
    uRight = 0.65f;
  }
  const Vector3 points[4] = {p1, p2, p3, p4};
  const float top = scheme.vTop;
  const float uv[4][2] = {{uLeft, top}, {uRight, top}, {uRight, 0.0f}, {uLeft, 0.0f}};
  FileQuad(counter, points, uv, PrimDiffuse(alpha, red, green, blue), kPrimBlendSrcAlpha,
           static_cast<std::uint32_t>(dest), textureSlot, false, view, 0);
}

void CEffectPrim::AddRowQuad(int* counter, int row, int alpha, const Vector3& p1, const Vector3& p2,
                             const Vector3& p3, const Vector3& p4, const Matrix3x4& view, bool alphaBlended,
                             int red, int green, int blue) {
  red = OwnerOverride(0, red);
  green = OwnerOverride(1, green);
  blue = OwnerOverride(2, blue);
  const int dest = OwnerOverride(
      3, alphaBlended ? static_cast<int>(kPrimBlendInvSrcAlpha) : static_cast<int>(kPrimBlendOne));
  if (*counter < 0 || *counter >= kTriangleLimit) return;
  const float top = static_cast<float>(row) / 21.0f;
  const float bottom = static_cast<float>(row + 1) / 21.0f;
  const Vector3 points[4] = {p1, p2, p3, p4};
  const float uv[4][2] = {{1.0f, top}, {1.0f, bottom}, {0.0f, bottom}, {0.0f, top}};
  FileQuad(counter, points, uv, PrimDiffuse(alpha, red, green, blue), kPrimBlendSrcAlpha,
           static_cast<std::uint32_t>(dest), 0, false, view, 0);
}

void CEffectPrim::RotateQuad(Vector3& p1, Vector3& p2, Vector3& p3, Vector3& p4, int yaw, int pitch) {
  const float cp = CosDeg(pitch), sp = SinDeg(pitch);
  const float cy = CosDeg(yaw), sy = SinDeg(yaw);
  for (Vector3* p : {&p1, &p2, &p3, &p4}) {
    const float y1 = p->y * cp + p->z * sp;
    const float z1 = p->z * cp - p->y * sp;
    const float x2 = p->x * cy - z1 * sy;
    const float z2 = p->x * sy + z1 * cy;
    p->x = x2;
    p->y = y1;
    p->z = z2;
  }
}

void CEffectPrim::AddFlatQuad(int* counter, int alpha, float x, float z, float y, float width, float depth,
                              const Matrix3x4& view, int textureSlot, int red, int green, int blue) {
  Vector3 p1(x, y, z), p2(x + width, y, z), p3(x + width, y, z + depth), p4(x, y, z + depth);
  RotateQuad(p1, p2, p3, p4, m_viewYaw, m_viewPitch);
  AddQuad(counter, alpha, p1, p2, p3, p4, view, 1, textureSlot, false, red, green, blue, 0.0f, 1.0f, 0.0f,
          1.0f, 0);
}

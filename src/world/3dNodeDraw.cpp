// A model node's lighting (once, after the instance is built) and its drawing (every frame).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "math/MeshNormalBuilder.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureUpload.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"
#include "world/3dNode.h"
#include "world/SceneValues.h"

namespace {

// The projected vertices of one node and their sides of the screen. A node of more vertices grows the
// buffers; one set per thread (drawing happens on the main thread only, but a second drawing thread
// could never share them).
constexpr std::size_t kWorkVertices = 10000;

struct WorkBuffers {
  std::vector<TLVertex> points = std::vector<TLVertex>(kWorkVertices);
  std::vector<float> xy = std::vector<float>(kWorkVertices * 2);
  std::vector<std::uint8_t> sides = std::vector<std::uint8_t>(kWorkVertices);
};

WorkBuffers& Work(std::size_t vertices) {
  thread_local WorkBuffers buffers;
  if (buffers.points.size() < vertices) {
    buffers.points.resize(vertices);
    buffers.xy.resize(vertices * 2);
    buffers.sides.resize(vertices);
  }
  return buffers;
}

#if defined(__SSE2__)
// Four (x, y) pairs into an x lane and a y lane.
inline void Lanes(__m128 p0, __m128 p1, __m128 p2, __m128 p3, __m128& x, __m128& y) {
  const __m128 lo = _mm_movelh_ps(p0, p1), hi = _mm_movelh_ps(p2, p3);
  x = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0));
  y = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1));
}
#endif

// Corners of one run of one texture are indexed with 16 bits.
constexpr std::uint32_t kRunCorners = 65536;

// A texture drawn blended: its image came with an alpha channel (4-4-4-4 texels) or black is clear.
bool IsTransparent(const CTexture* t) {
  return t && (t->format == kTexFormat4444 || t->blackIsTransparent);
}

int Channel(std::uint32_t colour, int c) {
  return static_cast<int>((colour >> (16 - 8 * c)) & 0xFFu);
}

// A channel value truncated into 0..255; clamped before the conversion, as lights and vertices of
// file data may be far out of range or not numbers at all (those give 0).
std::uint32_t Byte(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 255.0f) return 255;
  return static_cast<std::uint32_t>(v);
}

// Red, green and blue times three factors (truncated), with the alpha byte given.
std::uint32_t Scaled(const int rgb[3], const float k[3], std::uint32_t alphaByte) {
  return alphaByte << 24 | Byte(static_cast<float>(rgb[0]) * k[0]) << 16 |
         Byte(static_cast<float>(rgb[1]) * k[1]) << 8 | Byte(static_cast<float>(rgb[2]) * k[2]);
}

// The direction of a normal under a matrix (no translation), to unit length.
Vector3 Rotated(const Vector3& n, const Matrix3x4& m) {
  const float* M = m.m;
  Vector3 r(n.x * M[0] + n.y * M[3] + n.z * M[6], n.x * M[1] + n.y * M[4] + n.z * M[7],
            n.x * M[2] + n.y * M[5] + n.z * M[8]);
  r.Normalize();
  return r;
}

// The lit colour of a corner with normal n: each channel min(1, diffuse x max(0, n . L) + ambient)
// times the scale, truncated.
std::uint32_t LitCorner(const Vector3& n, const ModelLight& light, float scale, std::uint32_t alphaByte) {
  const float d = std::max(0.0f, Dot(n, light.direction));
  const float r = std::min(1.0f, light.diffuse.x * d + light.ambient.x);
  const float g = std::min(1.0f, light.diffuse.y * d + light.ambient.y);
  const float b = std::min(1.0f, light.diffuse.z * d + light.ambient.z);
  return alphaByte << 24 | Byte(r * scale) << 16 | Byte(g * scale) << 8 | Byte(b * scale);
}

bool StrictlyInsideClipRect(const float* p[3]) {
  for (int i = 0; i < 3; ++i) {
    const float x = p[i][0], y = p[i][1];
    if (!(x > static_cast<float>(ClipRect[0]) && x < static_cast<float>(ClipRect[2]) &&
          y > static_cast<float>(ClipRect[1]) && y < static_cast<float>(ClipRect[3])))
      return false;
  }
  return true;
}

// The ground's cell colour under a point. Points of file data far off any map (or not numbers at all)
// lie outside the ground, which gives white there, without the tile conversion that holds only ints.
void GroundColourAt(const C3dGround15& ground, const Vector3& p, int rgb[3]) {
  constexpr float kFar = 1.0e8f;
  if (!(std::fabs(p.x) < kFar) || !(std::fabs(p.z) < kFar)) {
    rgb[0] = rgb[1] = rgb[2] = 255;
    return;
  }
  ground.GetGroundColour(p.x, p.y, p.z, rgb[0], rgb[1], rgb[2]);
}

}  // namespace

void C3dNode::ApplyLighting(const Matrix3x4& parentMatrix, const ModelLight& light, int shadingType,
                            const C3dGround15* ground) {
  WalkTree(*this, parentMatrix, [&](C3dNode& n, const Matrix3x4& parent) {
    Matrix3x4 W;
    W.Multiply(n.animMatrix, parent);
    n.LightOwnFaces(W, light, shadingType, ground);
    return W;
  });
}

void C3dNode::LightOwnFaces(const Matrix3x4& W, const ModelLight& light, int shadingType,
                            const C3dGround15* ground) {
  if (mesh) {
    const std::vector<ModelFace>& faces = mesh->faces;
    faceDraw.resize(faces.size());
    const std::uint32_t alphaByte = Byte(alpha * 255.0f);
    const bool flat = shadingType == 1 && mesh->faceNormals.size() == faces.size();
    const bool smooth = shadingType == 2 && mesh->cornerNormals.size() == faces.size() * 3;
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const ModelFace& f = faces[i];
      FaceDrawRecord& record = faceDraw[i];
      const CTexture* texture = FaceTexture(f.texture);
      const float ru = ImageRatioU(texture), rv = ImageRatioV(texture);
      const Vector3 faceNormal = flat ? Rotated(mesh->faceNormals[i], W) : Vector3();
      for (int k = 0; k < 3; ++k) {
        const ModelTexVertex& tv = mesh->texVertices[f.texVertex[k]];
        if (flat || smooth) {
          const Vector3 n = flat ? faceNormal : Rotated(mesh->cornerNormals[i * 3 + k], W);
          record.colour[k] = LitCorner(n, light, tv.colour != 0 ? 128.0f : 255.0f, alphaByte);
        } else {
          // No shading (and shading types the model format does not define): white.
          record.colour[k] = alphaByte << 24 | 0xFFFFFFu;
        }
        record.uv[k][0] = tv.u * ru;
        record.uv[k][1] = tv.v * rv;
      }
    }
    ApplyGroundColour(W, ground);
  }
}

void C3dNode::ApplyGroundColour(const Matrix3x4& world, const C3dGround15* ground) {
  drawnRule_ = -1;
  drawCornersMade_ = false;
  if (!mesh) return;
  const std::vector<ModelFace>& faces = mesh->faces;
  faceLight.resize(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const ModelFace& f = faces[i];
    for (int k = 0; k < 3; ++k) {
      // The ground under the corner where the instance places it.
      int add[3] = {0, 0, 0};
      if (ground) GroundColourAt(*ground, world.TransformPoint(mesh->vertices[f.vertex[k]]), add);
      for (int c = 0; c < 3; ++c)
        faceLight[i].rgb[k][c] = std::min(255, Channel(faceDraw[i].colour[k], c) + std::max(add[c], 0));
    }
  }
}

void C3dNode::BuildDrawCorners() {
  drawRuns_.clear();
  cornerSources_.clear();
  cornerVertices_.clear();
  const std::vector<ModelFace>& faces = mesh->faces;
  renderFaces_.assign(faces.size(), RenderFace{});
  for (auto* plane : {&planeX_, &planeY_, &planeZ_, &planeD_}) plane->assign(faces.size(), 0.0f);
  // The corners of the current run with each vertex: a chain through `next`, from `head`.
  std::vector<std::int32_t> head(mesh->vertices.size(), -1);
  std::vector<std::int32_t> next;
  std::vector<std::uint16_t> touched;
  auto same = [&](std::uint32_t source, std::size_t face, int k) {
    const std::size_t s = source / 3;
    const int sk = static_cast<int>(source % 3);
    return std::memcmp(faceDraw[s].uv[sk], faceDraw[face].uv[k], sizeof(float) * 2) == 0 &&
           faceDraw[s].colour[sk] == faceDraw[face].colour[k] &&
           std::equal(faceLight[s].rgb[sk], faceLight[s].rgb[sk] + 3, faceLight[face].rgb[k]);
  };
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const ModelFace& f = faces[i];
    if (drawRuns_.empty() || drawRuns_.back().texture != f.texture ||
        drawRuns_.back().cornerCount + 3 > kRunCorners) {
      for (std::uint16_t v : touched) head[v] = -1;
      touched.clear();
      DrawRun run;
      run.texture = f.texture;
      run.firstFace = run.endFace = static_cast<std::uint32_t>(i);
      run.firstCorner = static_cast<std::uint32_t>(cornerSources_.size());
      drawRuns_.push_back(run);
    }
    DrawRun& run = drawRuns_.back();
    for (int k = 0; k < 3; ++k) {
      const std::uint16_t vertex = f.vertex[k];
      std::int32_t found = -1;
      for (std::int32_t c = head[vertex]; c >= 0; c = next[static_cast<std::size_t>(c) - run.firstCorner])
        if (same(cornerSources_[static_cast<std::size_t>(c)], i, k)) {
          found = c;
          break;
        }
      if (found < 0) {
        found = static_cast<std::int32_t>(cornerSources_.size());
        cornerSources_.push_back(static_cast<std::uint32_t>(i * 3 + static_cast<std::size_t>(k)));
        cornerVertices_.push_back(vertex);
        if (next.size() < run.cornerCount + 1) next.resize(run.cornerCount + 1);
        next[run.cornerCount] = head[vertex];
        if (head[vertex] < 0) touched.push_back(vertex);
        head[vertex] = found;
        ++run.cornerCount;
      }
      renderFaces_[i].vertex[k] = vertex;
      renderFaces_[i].corner[k] =
          static_cast<std::uint16_t>(static_cast<std::uint32_t>(found) - run.firstCorner);
    }
    renderFaces_[i].twoSided = f.twoSided != 0 ? 1 : 0;
    run.twoSided = run.twoSided || f.twoSided != 0;
    const Vector3& p0 = mesh->vertices[f.vertex[0]];
    const Vector3 n = CrossProduct(mesh->vertices[f.vertex[1]] - p0, mesh->vertices[f.vertex[2]] - p0);
    planeX_[i] = n.x;
    planeY_[i] = n.y;
    planeZ_[i] = n.z;
    planeD_[i] = Dot(n, p0);
    run.endFace = static_cast<std::uint32_t>(i + 1);
  }
  // A first run with exactly one corner at every vertex is put in vertex order: the projection then
  // writes its corners in place.
  const std::size_t vertexCount = mesh->vertices.size();
  if (!drawRuns_.empty() && drawRuns_[0].cornerCount == vertexCount) {
    DrawRun& run = drawRuns_[0];
    std::vector<std::uint8_t> seen(vertexCount, 0);
    bool once = true;
    for (std::uint32_t c = 0; c < run.cornerCount && once; ++c) once = seen[cornerVertices_[c]]++ == 0;
    if (once) {
      std::vector<std::uint32_t> ordered(run.cornerCount);
      for (std::uint32_t c = 0; c < run.cornerCount; ++c) ordered[cornerVertices_[c]] = cornerSources_[c];
      std::copy(ordered.begin(), ordered.end(), cornerSources_.begin());
      for (std::uint32_t c = 0; c < run.cornerCount; ++c) cornerVertices_[c] = c;
      for (std::uint32_t f = run.firstFace; f < run.endFace; ++f)
        for (int k = 0; k < 3; ++k) renderFaces_[f].corner[k] = renderFaces_[f].vertex[k];
      run.direct = true;
    }
  }
  drawCornersMade_ = true;
  drawnRule_ = -1;
}

const C3dNode::DrawnCorner* C3dNode::DrawnCorners(std::uint32_t instanceAlpha) {
  enum Rule { kBlind, kSeeThrough, kGroundColours, kFaceColours };
  const Rule rule = PlayerBlind          ? kBlind
                    : seeThrough         ? kSeeThrough
                    : GroundColourOption ? kGroundColours
                                         : kFaceColours;
  const float* factors = rule == kBlind ? MapLightColour : SceneTint;
  if (rule == drawnRule_ && instanceAlpha == drawnAlpha_ && std::equal(factors, factors + 3, drawnFactors_) &&
      drawnCorners_.size() == cornerSources_.size())
    return drawnCorners_.data();
  drawnRule_ = rule;
  drawnAlpha_ = instanceAlpha;
  std::copy(factors, factors + 3, drawnFactors_);
  drawnCorners_.resize(cornerSources_.size());
  for (std::size_t c = 0; c < cornerSources_.size(); ++c) {
    const std::size_t i = cornerSources_[c] / 3;
    const int k = static_cast<int>(cornerSources_[c] % 3);
    const std::uint32_t colour = faceDraw[i].colour[k];
    const int rgb[3] = {Channel(colour, 0), Channel(colour, 1), Channel(colour, 2)};
    DrawnCorner& drawn = drawnCorners_[c];
    drawn.specular = 0xFF000000u;
    drawn.u = faceDraw[i].uv[k][0];
    drawn.v = faceDraw[i].uv[k][1];
    std::uint32_t& out = drawn.diffuse;
    switch (rule) {
      case kBlind:
        out = Scaled(rgb, factors, instanceAlpha);
        break;
      case kSeeThrough:
        out = (colour & 0xFFFFFFu) | 0x80000000u;
        break;
      case kGroundColours:
        out = Scaled(faceLight[i].rgb[k], factors, instanceAlpha);
        break;
      case kFaceColours:
        out = Scaled(rgb, factors, instanceAlpha);
        break;
    }
  }
  return drawnCorners_.data();
}

// How one frame sees a node's faces: the projected corners, and the eye in the node's own space
// when every vertex lies in front of it.
struct C3dNode::FaceView {
  const float* xy = nullptr;
  const std::uint8_t* sides = nullptr;
  bool mirrored = false, clip = false, clipRect = false;
  // With every vertex in front of the eye, a face turns to the viewer on the screen exactly when
  // sign x (d - n . eye) < 0 for its plane (n, d): the screen winding of the projected corners is
  // hs x vs x det(A) x n . (p0 - eye) / (z0 z1 z2), A the linear part of the node's view transform and
  // hs, vs the projection's scales, so the test needs no projected corner.
  bool byPlanes = false;
  float eye[3] = {0, 0, 0};
  float sign = 1.0f;
};

namespace {

// The eye in the node's own space and the sign of the winding rule, for the view transform W (a point
// p goes to (r0 . p + t0, r1 . p + t1, r2 . p + t2)); false when W has no usable inverse.
bool EyeInNodeSpace(const Matrix3x4& W, float horizontalScale, float verticalScale, float eye[3],
                    float& sign) {
  const float* M = W.m;
  const Vector3 r0(M[0], M[3], M[6]), r1(M[1], M[4], M[7]), r2(M[2], M[5], M[8]);
  const Vector3 c0 = CrossProduct(r1, r2), c1 = CrossProduct(r2, r0), c2 = CrossProduct(r0, r1);
  const float det = Dot(r0, c0);
  const float scale = horizontalScale * verticalScale * det;
  if (!(std::fabs(det) > 1e-12f) || !std::isfinite(det) || !(scale != 0.0f) || !std::isfinite(scale))
    return false;
  // eye = -A^-1 t, the inverse's columns being the cross products over the determinant.
  const float t[3] = {M[9], M[10], M[11]};
  eye[0] = -(c0.x * t[0] + c1.x * t[1] + c2.x * t[2]) / det;
  eye[1] = -(c0.y * t[0] + c1.y * t[1] + c2.y * t[2]) / det;
  eye[2] = -(c0.z * t[0] + c1.z * t[1] + c2.z * t[2]) / det;
  if (!std::isfinite(eye[0]) || !std::isfinite(eye[1]) || !std::isfinite(eye[2])) return false;
  sign = scale > 0.0f ? 1.0f : -1.0f;
  return true;
}

}  // namespace

void C3dNode::Render(const Matrix3x4& parentMatrix, bool mirrored, int clip) {
  WalkTree(*this, parentMatrix, [mirrored, clip](C3dNode& n, const Matrix3x4& parent) {
    Matrix3x4 W;
    W.Multiply(n.animMatrix, parent);
    n.RenderOwnFaces(W, mirrored, clip);
    return W;
  });
}

void C3dNode::RenderOwnFaces(const Matrix3x4& W, bool mirrored, int clip) {
  CSceneRenderer* r = g_renderer;
  // A node without textures has nothing to draw its faces with: they are skipped.
  if (r && mesh && textureCount > 0 && !mesh->faces.empty() && faceDraw.size() == mesh->faces.size() &&
      faceLight.size() == mesh->faces.size()) {
    if (!drawCornersMade_) BuildDrawCorners();
    const std::vector<Vector3>& vertices = mesh->vertices;
    WorkBuffers& work = Work(vertices.size());
    const std::uint32_t instanceAlpha = owner ? owner->alpha : 255u;
    const DrawnCorner* drawn = DrawnCorners(instanceAlpha);
    // The projected vertices: straight into the first run's corners when they are the vertices in
    // order (the room is taken even if no face of it stays), else into the work buffer.
    const bool direct = drawRuns_.front().direct;
    TLVertex* points = direct ? r->AllocVertices(static_cast<int>(vertices.size())) : work.points.data();
    const unsigned seen = r->ProjectScreenPoints(vertices.data(), static_cast<int>(vertices.size()), W,
                                                 points, direct ? static_cast<const void*>(drawn) : nullptr,
                                                 work.xy.data(), work.sides.data());
    FaceView view;
    view.xy = work.xy.data();
    view.sides = work.sides.data();
    view.mirrored = mirrored;
    view.clipRect = clip && ClipRectSwitch;
    // No face lies wholly beside the screen when no vertex does.
    view.clip = clip && (view.clipRect || !(seen & CSceneRenderer::kPointsOnScreen));
    view.byPlanes = (seen & CSceneRenderer::kPointsInFront) && !view.clipRect &&
                    EyeInNodeSpace(W, r->horizontalScale, r->verticalScale, view.eye, view.sign);
    for (const DrawRun& run : drawRuns_) {
      // The faces that stay, as indices into the run's corners; one more index of room, as every face's
      // three are written as one word of four.
      std::uint16_t* indices = r->AllocIndices(static_cast<int>((run.endFace - run.firstFace) * 3 + 1));
      const std::uint32_t indexCount = KeptFaceCorners(run, view, indices);
      if (indexCount == 0) continue;
      TLVertex* out = points;
      if (!run.direct) {
        out = r->AllocVertices(static_cast<int>(run.cornerCount));
        const std::uint32_t* vertexOf = cornerVertices_.data() + run.firstCorner;
        const DrawnCorner* rest = drawn + run.firstCorner;
        static_assert(sizeof(DrawnCorner) == 16, "a drawn corner is the rest of a screen vertex");
        for (std::uint32_t k = 0; k < run.cornerCount; ++k) {
          std::memcpy(&out[k].x, &points[vertexOf[k]].x, 16);
          std::memcpy(&out[k].diffuse, &rest[k], 16);
        }
      }
      CTexture* texture = FaceTexture(run.texture);
      RenderPrimitive* primitive = r->NewPrimitive();
      primitive->vertices = out;
      primitive->vertexCount = static_cast<int>(run.cornerCount);
      primitive->indices = indices;
      primitive->indexCount = indexCount;
      primitive->texture = texture;
      const bool blended = instanceAlpha < 255u || IsTransparent(texture);
      r->AddPrimitive(primitive, blended ? kRenderTranslucent : kRenderOpaque);
    }
  }
  seeThrough = 0;
}

std::uint32_t C3dNode::KeptFaceCorners(const DrawRun& run, const FaceView& view,
                                       std::uint16_t* indices) const {
  // A face stays when it turns to the viewer on the screen (by its winding, reversed when mirrored) or
  // is two-sided, and, when clipped, is not wholly beside the screen (nor, with the clip rectangle,
  // outside it). Every face's corners are written; the count moves past them only when it stays.
  const RenderFace* faces = renderFaces_.data();
  const float* xy = view.xy;
  const std::uint8_t* sides = view.sides;
  std::uint32_t count = 0;
  std::uint32_t i = run.firstFace;
  auto beside = [sides](const RenderFace& f) {
    return (sides[f.vertex[0]] & sides[f.vertex[1]] & sides[f.vertex[2]]) != 0;
  };
#if defined(__SSE2__)
  if (!view.clipRect) {
    // Four faces at a time: the winding of all four at once, then their corners written at the places
    // the faces kept before them give.
    const __m128 reversed = view.mirrored ? _mm_castsi128_ps(_mm_set1_epi32(-1)) : _mm_setzero_ps();
    const __m128 ex = _mm_set1_ps(view.eye[0]), ey = _mm_set1_ps(view.eye[1]), ez = _mm_set1_ps(view.eye[2]);
    const __m128 sign = _mm_set1_ps(view.sign), zero = _mm_setzero_ps();
    auto pair = [xy](std::uint16_t v) {
      return _mm_castsi128_ps(
          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(xy + 2 * static_cast<std::size_t>(v))));
    };
    for (; i + 4 <= run.endFace; i += 4) {
      const RenderFace* f = faces + i;
      __m128 facing;
      if (view.byPlanes) {
        const __m128 toEye = _mm_add_ps(
            _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&planeX_[i]), ex), _mm_mul_ps(_mm_loadu_ps(&planeY_[i]), ey)),
            _mm_mul_ps(_mm_loadu_ps(&planeZ_[i]), ez));
        facing = _mm_cmplt_ps(_mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&planeD_[i]), toEye), sign), zero);
      } else {
        __m128 x0, y0, x1, y1, x2, y2;
        Lanes(pair(f[0].vertex[0]), pair(f[1].vertex[0]), pair(f[2].vertex[0]), pair(f[3].vertex[0]), x0, y0);
        Lanes(pair(f[0].vertex[1]), pair(f[1].vertex[1]), pair(f[2].vertex[1]), pair(f[3].vertex[1]), x1, y1);
        Lanes(pair(f[0].vertex[2]), pair(f[1].vertex[2]), pair(f[2].vertex[2]), pair(f[3].vertex[2]), x2, y2);
        facing = _mm_cmpgt_ps(_mm_mul_ps(_mm_sub_ps(y1, y0), _mm_sub_ps(x2, x0)),
                              _mm_mul_ps(_mm_sub_ps(y2, y0), _mm_sub_ps(x1, x0)));
      }
      unsigned keep = static_cast<unsigned>(_mm_movemask_ps(_mm_xor_ps(facing, reversed)));
      if (run.twoSided)
        keep |= static_cast<unsigned>(f[0].twoSided | f[1].twoSided << 1 | f[2].twoSided << 2 |
                                      f[3].twoSided << 3);
      if (view.clip)
        keep &= ~(static_cast<unsigned>(beside(f[0])) | static_cast<unsigned>(beside(f[1])) << 1 |
                  static_cast<unsigned>(beside(f[2])) << 2 | static_cast<unsigned>(beside(f[3])) << 3);
      const std::uint32_t at1 = count + (keep & 1u) * 3u;
      const std::uint32_t at2 = at1 + ((keep >> 1) & 1u) * 3u;
      const std::uint32_t at3 = at2 + ((keep >> 2) & 1u) * 3u;
      std::memcpy(indices + count, f[0].corner, 8);
      std::memcpy(indices + at1, f[1].corner, 8);
      std::memcpy(indices + at2, f[2].corner, 8);
      std::memcpy(indices + at3, f[3].corner, 8);
      count = at3 + ((keep >> 3) & 1u) * 3u;
    }
  }
#endif
  for (; i < run.endFace; ++i) {
    const RenderFace& f = faces[i];
    const float* p[3] = {xy + 2 * static_cast<std::size_t>(f.vertex[0]),
                         xy + 2 * static_cast<std::size_t>(f.vertex[1]),
                         xy + 2 * static_cast<std::size_t>(f.vertex[2])};
    const bool facing =
        view.byPlanes ? (planeD_[i] -
                         (planeX_[i] * view.eye[0] + planeY_[i] * view.eye[1] + planeZ_[i] * view.eye[2])) *
                                view.sign <
                            0.0f
                      : (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]) > (p[2][1] - p[0][1]) * (p[1][0] - p[0][0]);
    bool keep = facing != view.mirrored || f.twoSided != 0;
    if (view.clip) keep = keep && !beside(f);
    if (view.clipRect && keep) keep = StrictlyInsideClipRect(p);
    std::memcpy(indices + count, f.corner, 8);
    count += keep ? 3 : 0;
  }
  return count;
}

// A model node's lighting (once, after the instance is built) and its drawing (every frame).
#include <algorithm>
#include <cmath>
#include <vector>

#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "render/TextureUpload.h"
#include "render/math/MeshNormalBuilder.h"
#include "world/3dGround15.h"
#include "world/3dModelInstance.h"
#include "world/3dNode.h"
#include "world/SceneValues.h"

namespace {

// The projected vertices of one node. A node of more vertices grows the buffer; one buffer per thread
// (drawing happens on the main thread only, but a second drawing thread could never share it).
constexpr std::size_t kWorkVertices = 10000;

std::vector<TLVertex>& WorkBuffer(std::size_t vertices) {
  thread_local std::vector<TLVertex> buffer(kWorkVertices);
  if (buffer.size() < vertices) buffer.resize(vertices);
  return buffer;
}

float RatioU(const CTexture* t) {
  return t && t->width > 0 ? static_cast<float>(t->imageWidth) / static_cast<float>(t->width) : 1.0f;
}
float RatioV(const CTexture* t) {
  return t && t->height > 0 ? static_cast<float>(t->imageHeight) / static_cast<float>(t->height) : 1.0f;
}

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

bool AllBeside(const TLVertex* p[3], int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  bool right = true, left = true, below = true, above = true;
  for (int i = 0; i < 3; ++i) {
    right = right && p[i]->x >= w;
    left = left && p[i]->x < 0.0f;
    below = below && p[i]->y >= h;
    above = above && p[i]->y < 0.0f;
  }
  return right || left || below || above;
}

bool StrictlyInsideClipRect(const TLVertex* p[3]) {
  for (int i = 0; i < 3; ++i) {
    const float x = p[i]->x, y = p[i]->y;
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
  Matrix3x4 W;
  W.Multiply(animMatrix, parentMatrix);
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
      const float ru = RatioU(texture), rv = RatioV(texture);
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
  for (auto& child : children) child->ApplyLighting(W, light, shadingType, ground);
}

void C3dNode::ApplyGroundColour(const Matrix3x4& world, const C3dGround15* ground) {
  drawnRule_ = -1;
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

const std::uint32_t* C3dNode::DrawnColours(std::uint32_t instanceAlpha) {
  enum Rule { kBlind, kSeeThrough, kGroundColours, kFaceColours };
  const Rule rule = PlayerBlind          ? kBlind
                    : seeThrough         ? kSeeThrough
                    : GroundColourOption ? kGroundColours
                                         : kFaceColours;
  const float* factors = rule == kBlind ? MapLightColour : SceneTint;
  if (rule == drawnRule_ && instanceAlpha == drawnAlpha_ && std::equal(factors, factors + 3, drawnFactors_) &&
      drawnColours_.size() == faceDraw.size() * 3)
    return drawnColours_.data();
  drawnRule_ = rule;
  drawnAlpha_ = instanceAlpha;
  std::copy(factors, factors + 3, drawnFactors_);
  drawnColours_.resize(faceDraw.size() * 3);
  for (std::size_t i = 0; i < faceDraw.size(); ++i) {
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t colour = faceDraw[i].colour[k];
      const int rgb[3] = {Channel(colour, 0), Channel(colour, 1), Channel(colour, 2)};
      std::uint32_t& out = drawnColours_[i * 3 + k];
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
  }
  return drawnColours_.data();
}

void C3dNode::Render(const Matrix3x4& parentMatrix, bool mirrored, int clip) {
  Matrix3x4 W;
  W.Multiply(animMatrix, parentMatrix);
  CSceneRenderer* r = g_renderer;
  // A node without textures has nothing to draw its faces with: they are skipped.
  if (r && mesh && textureCount > 0 && !mesh->faces.empty() && faceDraw.size() == mesh->faces.size() &&
      faceLight.size() == mesh->faces.size()) {
    const std::vector<Vector3>& vertices = mesh->vertices;
    std::vector<TLVertex>& work = WorkBuffer(vertices.size());
    r->ProjectVertices(vertices.data(), static_cast<int>(vertices.size()), W, work.data());
    const std::vector<ModelFace>& faces = mesh->faces;
    TLVertex* out = r->AllocVertices(static_cast<int>(faces.size() * 3));
    const std::uint32_t instanceAlpha = owner ? owner->alpha : 255u;
    const std::uint32_t* colours = DrawnColours(instanceAlpha);
    const bool clipRect = clip && ClipRectSwitch;
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < faces.size()) {
      const std::uint16_t runTexture = faces[i].texture;
      TLVertex* runStart = out + written;
      int triangles = 0;
      for (; i < faces.size() && faces[i].texture == runTexture; ++i) {
        const ModelFace& f = faces[i];
        const TLVertex* p[3] = {&work[f.vertex[0]], &work[f.vertex[1]], &work[f.vertex[2]]};
        if (clip && AllBeside(p, r->screenWidth, r->screenHeight)) continue;
        if (clipRect && !StrictlyInsideClipRect(p)) continue;
        const bool facing =
            (p[1]->y - p[0]->y) * (p[2]->x - p[0]->x) > (p[2]->y - p[0]->y) * (p[1]->x - p[0]->x);
        if (facing == mirrored && !f.twoSided) continue;
        const FaceDrawRecord& record = faceDraw[i];
        TLVertex* v = out + written;
        for (int k = 0; k < 3; ++k) {
          v[k] = *p[k];
          v[k].u = record.uv[k][0];
          v[k].v = record.uv[k][1];
          v[k].diffuse = colours[i * 3 + k];
        }
        written += 3;
        ++triangles;
      }
      if (triangles == 0) continue;
      CTexture* texture = FaceTexture(runTexture);
      RenderPrimitive* primitive = r->NewPrimitive();
      primitive->vertices = runStart;
      primitive->vertexCount = triangles * 3;
      primitive->texture = texture;
      const bool blended = instanceAlpha < 255u || IsTransparent(texture);
      r->AddPrimitive(primitive, blended ? kRenderTranslucent : kRenderOpaque);
    }
  }
  seeThrough = 0;
  for (auto& child : children) child->Render(W, mirrored, clip);
}

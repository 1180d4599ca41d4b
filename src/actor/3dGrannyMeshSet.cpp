#include "actor/3dGrannyMeshSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "actor/RenderObject.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "res/3dGrannyModelRes.h"
#include "res/ResourceCache.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

// ---- The clock ----

void CGrannyClock::Restart() {
  last_ = plat::ModelClockNow();
  value_ = 0.0f;
}

void CGrannyClock::Advance(float divisor) {
  const plat::ModelClockValue now = plat::ModelClockNow();
  value_ += 2.0f * plat::ModelSecondsElapsed(last_, now) / divisor;
  last_ = now;
}

// ---- The mesh slots ----

namespace {

// A mesh's matrix, then the model's, then the view's.
Matrix3x4 FullMatrix(int mesh, const Matrix3x4& meshMatrix, const Matrix3x4& model, const Matrix3x4& view,
                     bool useMeshMatrix, const std::function<Matrix3x4(int, const Matrix3x4&)>& placement) {
  Matrix3x4 placed;
  if (placement) {
    placed.Multiply(placement(mesh, meshMatrix), model);
  } else if (useMeshMatrix) {
    placed.Multiply(meshMatrix, model);
  } else {
    placed = model;
  }
  Matrix3x4 full;
  full.Multiply(placed, view);
  return full;
}

}  // namespace

void C3dGrannyMeshSet::Clear() {
  slots_.clear();
}

void C3dGrannyMeshSet::Build(const C3dGrannyModelRes& res) {
  Clear();
  const int meshes = std::min(res.GetMeshCount(), kMaxMeshes);
  const GrannyModelRecord* record = res.GetModelRecord();
  slots_.resize(static_cast<std::size_t>(meshes));
  for (int i = 0; i < meshes; ++i) {
    Slot& s = slots_[static_cast<std::size_t>(i)];
    s.triangles = res.GetTriangleCount(i);
    s.primitive.AllocTriangles(s.triangles);
    s.room.reset(s.primitive.vertices);
    s.primitive.vertexCount = 0;
    // Room for three vertices a triangle, and for every vertex of the mesh where it has more.
    std::size_t room = static_cast<std::size_t>(s.triangles) * 3;
    if (record && static_cast<std::size_t>(i) < record->meshes.size() && record->meshes[i].mesh)
      room = std::max(room, record->meshes[static_cast<std::size_t>(i)].mesh->VertexCount());
    s.vertices.assign(room, plat::ModelVertex{});
  }
}

void C3dGrannyMeshSet::Project(Slot& slot, const Matrix3x4& full) {
  const GrannyDrawnMesh& d = slot.drawn;
  TLVertex* out = slot.room.get();
  for (int t = 0; t < d.triangles; ++t) {
    for (int c = 0; c < 3; ++c) {
      const std::uint16_t index = d.indices[3 * t + c];
      TLVertex& o = out[3 * t + c];
      if (index >= d.vertexCount) {
        // An index beyond the mesh's vertices: the corner collapses onto nothing visible.
        o.rhw = 0.0f;
        continue;
      }
      const plat::ModelVertex& v = d.vertices[index];
      g_renderer->ProjectVertex(v.px, v.py, v.pz, full, &o.x);
    }
  }
  slot.primitive.vertices = out;
  slot.primitive.vertexCount = 3 * d.triangles;
  slot.primitive.texture = d.texture;
  g_renderer->AddPrimitive(&slot.primitive, kRenderOpaque);
}

int C3dGrannyMeshSet::Draw(C3dGrannyModelRes& res, const plat::ModelWorldPose* pose, const Matrix3x4& view,
                           const GrannyDrawStyle& style,
                           const std::function<void(int, const GrannyDrawnMesh&)>& onMesh) {
  if (!g_renderer) return 0;
  const GrannyModelRecord* record = res.GetModelRecord();
  int queued = 0;
  for (int i = 0; i < Count(); ++i) {
    Slot& s = slots_[static_cast<std::size_t>(i)];
    s.drawn.drawn = false;
    res.SetDeformBuffer(s.vertices.data(), s.vertices.size());
    TexturePtr texture;
    const std::uint16_t* indices = nullptr;
    int triangles = 0;
    Matrix3x4 meshMatrix;
    const plat::ModelVertex* vertices = res.GetMeshBuffers(i, texture, indices, triangles, meshMatrix, pose);
    res.SetDeformBuffer(nullptr, 0);
    if (!vertices || !indices) continue;
    if (style.needTexture && !texture && i != style.emblemMesh) continue;
    GrannyDrawnMesh& d = s.drawn;
    d.vertices = vertices;
    d.indices = indices;
    d.triangles = std::min(triangles, s.triangles);
    const GrannyMeshRecord* m = record && static_cast<std::size_t>(i) < record->meshes.size()
                                    ? &record->meshes[static_cast<std::size_t>(i)]
                                    : nullptr;
    d.vertexCount = m && m->mesh ? m->mesh->VertexCount() : 0;
    d.matrix = meshMatrix;
    d.hasTexture = static_cast<bool>(texture);
    d.texture = i == style.emblemMesh ? style.emblem : TextureOf(texture);
    if (i == style.emblemMesh && !d.texture) continue;
    d.drawn = true;
    if (onMesh) onMesh(i, d);

    // Colour and texture coordinates first; the positions come with the projection.
    TLVertex* out = s.room.get();
    for (int t = 0; t < d.triangles; ++t) {
      for (int c = 0; c < 3; ++c) {
        const std::uint16_t index = indices[3 * t + c];
        TLVertex& o = out[3 * t + c];
        if (index >= d.vertexCount) continue;
        const plat::ModelVertex& v = vertices[index];
        const auto g = static_cast<std::uint32_t>(
            GrannyGrey(style.light, v, style.lightRange, style.lightBase, style.lightFromBehind));
        o.diffuse = (static_cast<std::uint32_t>(style.alpha) << 24) | (g << 16) | (g << 8) | g;
        o.specular = 0xFF000000u;
        o.u = v.u;
        o.v = v.v;
      }
    }
    Project(s, FullMatrix(i, meshMatrix, style.model, view, style.meshMatrix, style.placement));
    ++queued;
  }
  return queued;
}

int C3dGrannyMeshSet::Redraw(const Matrix3x4& view, const Matrix3x4& model, bool meshMatrix,
                             const std::function<Matrix3x4(int, const Matrix3x4&)>& placement) {
  if (!g_renderer) return 0;
  int queued = 0;
  for (int i = 0; i < Count(); ++i) {
    Slot& s = slots_[static_cast<std::size_t>(i)];
    if (!s.drawn.drawn) continue;
    Project(s, FullMatrix(i, s.drawn.matrix, model, view, meshMatrix, placement));
    ++queued;
  }
  return queued;
}

C3dGrannyModelRes* GrannyAcquireModel(const std::string& name, bool instantiate,
                                      plat::ModelInstance*& instance, C3dGrannyMeshSet& meshes) {
  instance = nullptr;
  auto* res = dynamic_cast<C3dGrannyModelRes*>(GetResourceCache().GetRes(name.c_str()));
  if (!res) return nullptr;
  res->Lock();
  if (instantiate && res->GetRuntime() && res->GetFile())
    instance = res->GetRuntime()->InstantiateModel(res->GetFile(), 0);
  meshes.Build(*res);
  return res;
}

// ---- Placement and light ----

Matrix3x4 GrannyModelMatrix(const char* modelName, float yaw, const Vector3& position) {
  constexpr float kQuarter = 1.5707964f, kHalf = 3.1415927f;
  Matrix3x4 m;
  m.MakeRotationX(modelName && std::strstr(modelName, "90") ? kQuarter : kHalf);
  m.RotateY((yaw + 180.0f) / 180.0f * 3.141592f);
  m.Translate(position);
  return m;
}

Vector3 GrannyLightThroughInverse(const Vector3& direction, const Matrix3x4& view) {
  Matrix3x4 inverse;
  inverse.SetInverse(view);
  Vector3 l = inverse.TransformPoint(direction);
  const float length = l.Length();
  if (length > 0.0f && std::isfinite(length)) {
    l.x /= length;
    l.y /= length;
    l.z /= length;
  }
  return l;
}

int GrannyGrey(const Vector3& light, const plat::ModelVertex& v, int range, int base, bool fromBehind) {
  float b = light.x * v.nx + light.y * v.ny + light.z * v.nz;
  if (fromBehind) b = 1.0f - b;
  if (!(b > 0.0f)) b = 0.0f;  // also a normal that is not a number
  if (b > 1.0f) b = 1.0f;
  return static_cast<int>(static_cast<float>(range) * b + static_cast<float>(base));
}

namespace {

// A screen coordinate as a pixel; a box seen edge-on or from behind gives no finite value.
int ScreenPixel(float v) {
  if (!(v > -1e6f)) return -1000000;
  if (!(v < 1e6f)) return 1000000;
  return static_cast<int>(v);
}

}  // namespace

bool GrannyScreenBox(const C3dGrannyModelRes& res, const Matrix3x4& view, const Matrix3x4& model,
                     const Vector3& position, PickRect& box, int& sx, int& sy) {
  sx = sy = 0;
  if (!g_renderer) return false;
  float x = 0, y = 0, rhw = 0;
  g_renderer->ProjectPoint(position, view, x, y, rhw);
  sx = ScreenPixel(x);
  sy = ScreenPixel(y);
  GrannyScreenRect rect;
  rect.right = static_cast<float>(g_renderer->screenWidth);
  rect.bottom = static_cast<float>(g_renderer->screenHeight);
  rect.rhw = rhw;
  GrannyProjection projection;
  projection.scaleX = g_renderer->horizontalScale;
  projection.scaleY = g_renderer->verticalScale;
  projection.centreX = static_cast<float>(g_renderer->projectionCentreX);
  projection.centreY = static_cast<float>(g_renderer->projectionCentreY);
  projection.screenWidth = g_renderer->screenWidth;
  projection.screenHeight = g_renderer->screenHeight;
  CView* camera = GameModeLink().GetView();
  const Vector3 eye = camera ? camera->eye : Vector3(0.0f, 0.0f, 0.0f);
  if (!res.ProjectScreenRect(rect, view, model, eye, projection)) return false;
  box.left = ScreenPixel(rect.left);
  box.top = ScreenPixel(rect.top);
  box.right = ScreenPixel(rect.right);
  box.bottom = ScreenPixel(rect.bottom);
  box.depth = rect.rhw;
  return true;
}

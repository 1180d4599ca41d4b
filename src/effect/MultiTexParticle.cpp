#include "effect/MultiTexParticle.h"

#include "effect/EffectFunctions.h"
#include "render/SceneRenderer.h"
#include "world/3dGround15.h"
#include "world/View.h"
#include "world/World.h"

namespace {

// Lifts the ground quad just in front of the ground drawn on the same cell.
constexpr float kGroundDepthLift = 1.0f / 32768.0f;

}  // namespace

CMultiTexParticle::CMultiTexParticle(const Vector3& at, int flags) : CParticle(at, flags) {
  groundQuad.primitiveType = 5;
  Reset();
}

CMultiTexParticle::~CMultiTexParticle() = default;

void CMultiTexParticle::Reset() {
  CParticle::Reset();
  stageTexture0 = stageTexture1 = nullptr;
  uvScroll[0] = uvScroll[1] = 0.0f;
}

void CMultiTexParticle::SetVertexCount(int n) {
  vertices_.clear();
  groundQuad.indices = nullptr;
  groundQuad.indexCount = 0;
  TLVertex2 fresh;
  fresh.diffuse = fresh.specular = 0xFFFFFFFFu;
  if (n > 0) vertices_.assign(static_cast<std::size_t>(n), fresh);
  groundQuad.vertices = vertices_.empty() ? nullptr : vertices_.data();
  groundQuad.vertexCount = static_cast<int>(vertices_.size());
}

void CMultiTexParticle::RenderOnCell(int cellX, int cellY) {
  CWorld* world = EffectWorld();
  const CView* view = EffectView();
  if (!g_renderer || !view || !world || !world->ground || vertices_.size() < 4) return;
  Vector3 cell[4];
  if (!world->ground->GetAttrCellCorners(cell, cellX, cellY)) return;
  groundQuad.texture = stageTexture0;
  groundQuad.lightmap = stageTexture1;
  groundQuad.vertexCount = 4;
  for (int i = 0; i < 4; ++i) {
    TLVertex2& v = vertices_[static_cast<std::size_t>(i)];
    g_renderer->ProjectVertex(cell[i], view->viewMatrix, &v.x);
    v.z -= kGroundDepthLift;
    v.diffuse = 0xFFFFFFFFu;
    v.u = stageUv0[i][0] + uvScroll[0];
    v.v = stageUv0[i][1] + uvScroll[1];
    v.u2 = stageUv1[i][0];
    v.v2 = stageUv1[i][1];
  }
  g_renderer->AddMultiTexturePrimitive(&groundQuad);
}

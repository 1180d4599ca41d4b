// The scene renderer's pools, lists and filing, and the end-of-frame reset.
#include "render/SceneRenderer.h"

#include <algorithm>

#include "render/SpriteCache.h"

CSceneRenderer* g_renderer = nullptr;

namespace {
constexpr std::size_t kListReserve = 1000;
constexpr std::size_t kInitialVertices = 10240;
constexpr std::size_t kInitialIndices = 30720;

bool IsPointerList(RenderListId list) {
  return list == kListOpaque || list == kListGround || list == kListGroundLight || list == kListCustomBlend ||
         list == kListEarlyCustomBlend;
}
}  // namespace

CSceneRenderer::CSceneRenderer() : vertexPool_(kInitialVertices), indexPool_(kInitialIndices) {
  for (int i = 0; i < kRenderListCount; ++i) {
    if (IsPointerList(static_cast<RenderListId>(i)))
      pointerLists_[i].reserve(kListReserve);
    else
      keyLists_[i].reserve(kListReserve);
  }
  for (auto& l : meshLists_) l.reserve(kListReserve);
  for (auto& l : lightmapLists_) l.reserve(kListReserve);
  multiTexture_.reserve(kListReserve);
  primitivePool_.resize(1024);
  quadPool_.resize(512);
  lightmapQuadPool_.resize(8192);
  lightmapRecordPool_.resize(1000);
}

CSceneRenderer::~CSceneRenderer() {
  if (g_renderer == this) g_renderer = nullptr;
  EndSpriteFrame();
}

RenderPrimitive* CSceneRenderer::NewPrimitive() {
  if (primitiveCursor_ == primitivePool_.size()) primitivePool_.emplace_back();
  RenderPrimitive& p = primitivePool_[primitiveCursor_++];
  p = RenderPrimitive();
  return &p;
}

RenderQuad* CSceneRenderer::NewQuad() {
  if (quadCursor_ == quadPool_.size()) quadPool_.emplace_back();
  RenderQuad& q = quadPool_[quadCursor_++];
  static const RenderQuad fresh;
  q = fresh;
  return &q;
}

LightmapQuad* CSceneRenderer::NewLightmapQuad() {
  if (lightmapQuadCursor_ == lightmapQuadPool_.size()) lightmapQuadPool_.emplace_back();
  LightmapQuad& q = lightmapQuadPool_[lightmapQuadCursor_++];
  q = LightmapQuad();
  return &q;
}

TLVertex* CSceneRenderer::AllocVertices(int n) {
  return vertexPool_.Alloc(n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::uint16_t* CSceneRenderer::AllocIndices(int n) {
  return indexPool_.Alloc(n > 0 ? static_cast<std::size_t>(n) : 0);
}

std::size_t CSceneRenderer::VertexCapacity() const {
  return vertexPool_.Capacity();
}

RenderListId CSceneRenderer::ListForFlags(unsigned f) {
  if (!(f & kRenderTranslucent)) {
    if (f & kRenderGround) return kListGround;
    if (f & kRenderGroundLight) return kListGroundLight;
    return kListOpaque;
  }
  if (f & kRenderCustomBlend) return (f & kRenderEarly) ? kListEarlyCustomBlend : kListCustomBlend;
  if (f & kRenderAdditive) {
    if (f & kRenderDepthWrite) return kListDepthAdditive;
    if (f & kRenderScreen) return kListScreenAdditive;
    return kListAdditive;
  }
  if (f & kRenderAlphaTested) return kListAlphaTested;
  if (f & kRenderDepthWrite) return kListDepthSorted;
  if (f & kRenderScreen) return (f & kRenderEarly) ? kListDepthFree : kListScreen;
  return kListSortedBlend;
}

void CSceneRenderer::File(RenderListId list, RenderPrimitive* primitive, float key) {
  if (IsPointerList(list))
    pointerLists_[list].push_back(primitive);
  else
    keyLists_[list].push_back(KeyEntry{key, filed_++, primitive});
}

void CSceneRenderer::AddPrimitive(RenderPrimitive* primitive, unsigned flags) {
  if (!primitive) return;
  if (vertexFogOn) ApplyVertexFog(primitive);
  const RenderListId list = ListForFlags(flags);
  float key = 0.0f;
  if (!IsPointerList(list) && primitive->vertices && primitive->vertexCount > 0) {
    // The first two vertices drawn: through the indices of an indexed primitive.
    const bool indexed = primitive->indices && primitive->indexCount > 0;
    const float rhw0 = primitive->vertices[indexed ? primitive->indices[0] : 0].rhw;
    const float rhw1 =
        indexed ? (primitive->indexCount > 1 ? primitive->vertices[primitive->indices[1]].rhw : rhw0)
                : (primitive->vertexCount > 1 ? primitive->vertices[1].rhw : rhw0);
    key = list == kListSortedBlend ? rhw0 : (rhw0 - rhw1) * 0.5f + rhw1;
  }
  File(list, primitive, key);
}

void CSceneRenderer::AddTriangle(const TriangleBlock& block, unsigned flags) {
  RenderPrimitive* p = NewPrimitive();
  p->vertices = const_cast<TLVertex*>(block.v);
  p->vertexCount = 3;
  p->texture = block.texture;
  p->blendMode = 0;
  p->srcBlend = block.srcBlend;
  p->destBlend = block.destBlend;
  AddPrimitive(p, flags);
}

void CSceneRenderer::AddLightmapPrimitive(LightmapPrimitive* primitive, int kind) {
  if (!primitive || (kind != 0 && kind != 1)) return;
  if (vertexFogOn) ApplyVertexFog(primitive);
  lightmapLists_[kind].push_back(primitive);
}

void CSceneRenderer::AddMultiTexturePrimitive(LightmapPrimitive* primitive) {
  if (!primitive) return;
  ApplyVertexFog(primitive);
  multiTexture_.push_back(primitive);
}

void CSceneRenderer::AddMesh(RenderMesh* mesh, int kind) {
  if (!mesh) return;
  if (kind & 2)
    meshLists_[1].push_back(mesh);
  else if (kind & 4)
    meshLists_[2].push_back(mesh);
  else
    meshLists_[0].push_back(mesh);
}

void CSceneRenderer::ResetRenderLists() {
  if (earlyDrawn_) {
    // A frame given up after its early draw: its scene is closed, and the next frame is drawn whole.
    earlyDrawn_ = false;
    lastDigest_ = 0;
    if (device_) device_->EndScene();
  }
  if (destroyReleasedEffects) destroyReleasedEffects();
  for (auto& l : pointerLists_) l.clear();
  for (auto& l : keyLists_) l.clear();
  for (auto& l : meshLists_) l.clear();
  for (auto& l : lightmapLists_) l.clear();
  multiTexture_.clear();
  filed_ = 0;
  vertexPool_.Reset();
  indexPool_.Reset();
  primitiveCursor_ = quadCursor_ = lightmapQuadCursor_ = lightmapRecordCursor_ = 0;
}

std::size_t CSceneRenderer::ListSize(RenderListId list) const {
  switch (list) {
    case kListMesh:
      return meshLists_[0].size();
    case kListBlendedMesh:
      return meshLists_[1].size();
    case kListThirdMesh:
      return meshLists_[2].size();
    case kListLightmap:
      return lightmapLists_[0].size();
    case kListSecondLightmap:
      return lightmapLists_[1].size();
    default:
      return IsPointerList(list) ? pointerLists_[list].size() : keyLists_[list].size();
  }
}

std::vector<const RenderPrimitive*> CSceneRenderer::ListPrimitives(RenderListId list) const {
  std::vector<const RenderPrimitive*> out;
  if (IsPointerList(list)) {
    out.assign(pointerLists_[list].begin(), pointerLists_[list].end());
  } else {
    for (const KeyEntry& e : keyLists_[list]) out.push_back(e.primitive);
  }
  return out;
}

std::vector<float> CSceneRenderer::ListKeys(RenderListId list) const {
  std::vector<float> out;
  for (const KeyEntry& e : keyLists_[list]) out.push_back(e.key);
  return out;
}

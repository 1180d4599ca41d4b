// DrawScene: the render lists drawn in their fixed order with the states each needs, the texture-stage
// blend modes of the custom-blend primitives, and the clears.
#include <algorithm>
#include <cstring>

#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/Texture.h"

using plat::IDevice3DPort;
using plat::kBlendInvSrcAlpha;
using plat::kBlendOne;
using plat::kBlendSrcAlpha;
using plat::kClearTarget;
using plat::kClearZBuffer;
using plat::kCullCw;
using plat::kCullNone;
using plat::kFvfTLVertex;
using plat::kFvfTLVertex2;
using plat::kMipLinear;
using plat::kMipNone;
using plat::kPrimTriangleList;
using plat::kRsAlphaBlendEnable;
using plat::kRsAlphaRef;
using plat::kRsAlphaTestEnable;
using plat::kRsAmbient;
using plat::kRsColorKeyEnable;
using plat::kRsCullMode;
using plat::kRsDestBlend;
using plat::kRsFogEnable;
using plat::kRsSrcBlend;
using plat::kRsZEnable;
using plat::kRsZWriteEnable;
using plat::kTaAlphaReplicate;
using plat::kTaComplement;
using plat::kTaCurrent;
using plat::kTaddBorder;
using plat::kTaddClamp;
using plat::kTaddWrap;
using plat::kTaDiffuse;
using plat::kTaTexture;
using plat::kTopAdd;
using plat::kTopAddSigned;
using plat::kTopBlendDiffuseAlpha;
using plat::kTopBlendTextureAlpha;
using plat::kTopDisable;
using plat::kTopModulate;
using plat::kTopModulate2x;
using plat::kTopModulateAlphaAddColor;
using plat::kTopSelectArg1;
using plat::kTopSelectArg2;
using plat::kTransformWorld;
using plat::kTssAddress;
using plat::kTssAlphaArg1;
using plat::kTssAlphaArg2;
using plat::kTssAlphaOp;
using plat::kTssColorArg1;
using plat::kTssColorArg2;
using plat::kTssColorOp;
using plat::kTssMipFilter;
using plat::kTssTexCoordIndex;

void ApplyWorldAmbient(const float worldAmbient[3]) {
  for (int i = 0; i < 3; ++i) {
    float c = worldAmbient[i];
    if (!LightmapSwitch) c = c * 1.5f > 1.0f ? 1.0f : c * 1.5f;
    SceneAmbientColour[i] = c;
  }
}

namespace {
std::uint32_t Serial(const CTexture* t) {
  return t ? t->serial : 0;
}

// A key as an unsigned integer in the float's order (-0 as +0, NaN beyond the infinities of its sign),
// so that sorting by it sorts by the key.
std::uint32_t OrderedBits(float key) {
  if (key == 0.0f) key = 0.0f;
  std::uint32_t u = 0;
  std::memcpy(&u, &key, sizeof u);
  return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Sorts stably by a 32-bit key: a byte at a time from the lowest (passes in which every item has the
// same byte are skipped), short lists by insertion. Nothing is allocated once the scratch has grown.
template <typename T, typename KeyOf>
void StableSortByKey(std::vector<T>& items, std::vector<T>& scratch, KeyOf keyOf) {
  const std::size_t n = items.size();
  if (n < 2) return;
  if (n <= 48) {
    for (std::size_t i = 1; i < n; ++i) {
      T item = items[i];
      const std::uint32_t k = keyOf(item);
      std::size_t j = i;
      for (; j > 0 && keyOf(items[j - 1]) > k; --j) items[j] = items[j - 1];
      items[j] = item;
    }
    return;
  }
  std::size_t counts[4][256] = {};
  for (const T& item : items) {
    const std::uint32_t k = keyOf(item);
    for (int b = 0; b < 4; ++b) ++counts[b][(k >> (8 * b)) & 0xFF];
  }
  scratch.resize(n);
  T* from = items.data();
  T* to = scratch.data();
  for (int b = 0; b < 4; ++b) {
    std::size_t* c = counts[b];
    const int shift = 8 * b;
    if (c[(keyOf(from[0]) >> shift) & 0xFF] == n) continue;
    std::size_t sum = 0;
    for (int i = 0; i < 256; ++i) {
      const std::size_t count = c[i];
      c[i] = sum;
      sum += count;
    }
    for (std::size_t i = 0; i < n; ++i) to[c[(keyOf(from[i]) >> shift) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != items.data()) std::copy(from, from + n, items.data());
}

// Starts fetching the first vertices a primitive draws (a quad's four fill two cache lines).
void PrefetchVertices(const RenderPrimitive* p) {
  if (const TLVertex* v = p->vertices) {
    __builtin_prefetch(v);
    __builtin_prefetch(v + 2);
  }
}

// Two-texture primitives in texture order, then lightmap order, so that equal pairs stay bound.
bool ByTextureThenLightmap(const LightmapPrimitive* a, const LightmapPrimitive* b) {
  const std::uint32_t ta = Serial(a->texture), tb = Serial(b->texture);
  return ta < tb || (ta == tb && Serial(a->lightmap) < Serial(b->lightmap));
}

void DrawTwoTexture(IDevice3DPort& device, const LightmapPrimitive* p) {
  if (p->indexCount && p->indices)
    device.DrawIndexedPrimitive(p->primitiveType, kFvfTLVertex2, p->vertices, p->vertexCount, p->indices,
                                static_cast<int>(p->indexCount));
  else
    device.DrawPrimitive(p->primitiveType, kFvfTLVertex2, p->vertices, p->vertexCount);
}
}  // namespace

void CSceneRenderer::ForgetTexture(const CTexture* texture) {
  if (!texture) return;
  for (const CTexture*& b : bound_)
    if (b == texture) b = nullptr;
}

void CSceneRenderer::BindStage0(CTexture* texture) {
  device_->SetTexture(0, texture ? texture->deviceTexture : 0);
  bound_[0] = texture;
}

void CSceneRenderer::BindStage1(CTexture* texture) {
  device_->SetTexture(1, texture ? texture->deviceTexture : 0);
  bound_[1] = texture;
}

void CSceneRenderer::DrawOne(RenderPrimitive* p) {
  if (p->texture != bound_[0]) BindStage0(p->texture);
  if (p->vertexCount <= 0 || !p->vertices) return;
  // No yield after the draw: the flush never gives up the thread's time slice.
  if (p->indexCount && p->indices)
    device_->DrawIndexedPrimitive(p->primitiveType, kFvfTLVertex, p->vertices, p->vertexCount, p->indices,
                                  static_cast<int>(p->indexCount));
  else
    device_->DrawPrimitive(p->primitiveType, kFvfTLVertex, p->vertices, p->vertexCount);
}

void CSceneRenderer::DrawPointerList(std::vector<RenderPrimitive*>& list, bool sortByTexture) {
  if (sortByTexture)  // texture order, equal textures in filing order
    StableSortByKey(list, pointerScratch_, [](const RenderPrimitive* p) { return Serial(p->texture); });
  for (RenderPrimitive* p : list)
    if (p) DrawOne(p);
}

void CSceneRenderer::DrawKeyList(std::vector<KeyEntry>& list, bool sortByKey) {
  // Farthest first, equal keys in filing order: the list is in filing order, so a stable sort by key.
  if (sortByKey) StableSortByKey(list, keyScratch_, [](const KeyEntry& e) { return OrderedBits(e.key); });
  // Sorted by depth, the primitives are visited out of the order they were made in: the records and
  // vertices a few entries ahead are fetched while this one is drawn.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + 16 < n) __builtin_prefetch(list[i + 16].primitive);
    if (i + 8 < n) PrefetchVertices(list[i + 8].primitive);
    DrawOne(list[i].primitive);
  }
}

void CSceneRenderer::DrawCustomBlendList(std::vector<RenderPrimitive*>& list) {
  for (RenderPrimitive* p : list) {
    if (!p) continue;
    if (p->texture != bound_[0]) BindStage0(p->texture);
    ApplyBlendMode(p->blendMode);
    Rs(kRsSrcBlend, p->srcBlend);
    Rs(kRsDestBlend, p->destBlend);
    DrawOne(p);
  }
}

void CSceneRenderer::DrawLightmapList(std::vector<LightmapPrimitive*>& list) {
  std::stable_sort(list.begin(), list.end(), ByTextureThenLightmap);
  for (LightmapPrimitive* p : list) {
    if (!p || p->vertexCount <= 0 || !p->vertices) continue;
    if (p->texture != bound_[0]) BindStage0(p->texture);
    if (p->lightmap != bound_[1]) BindStage1(p->lightmap);
    DrawTwoTexture(*device_, p);
  }
}

void CSceneRenderer::DrawMultiTextureList() {
  if (multiTexture_.empty()) return;
  std::stable_sort(multiTexture_.begin(), multiTexture_.end(), ByTextureThenLightmap);
  Tss(0, kTssColorOp, kTopSelectArg1);
  Tss(0, kTssColorArg1, kTaTexture);
  Tss(0, kTssAlphaOp, kTopSelectArg1);
  Tss(0, kTssAlphaArg1, kTaTexture);
  Tss(0, kTssAddress, kTaddWrap);
  Tss(1, kTssColorOp, kTopModulate);
  Tss(1, kTssColorArg1, kTaTexture);
  Tss(1, kTssColorArg2, kTaCurrent);
  Tss(1, kTssAlphaOp, kTopModulate);
  Tss(1, kTssAlphaArg1, kTaTexture);
  Tss(1, kTssAlphaArg2, kTaCurrent);
  Tss(1, kTssAddress, kTaddClamp);
  Tss(2, kTssColorOp, kTopDisable);
  Tss(2, kTssAlphaOp, kTopDisable);
  for (LightmapPrimitive* p : multiTexture_) {
    if (!p || p->vertexCount <= 0 || !p->vertices) continue;
    BindStage0(p->texture);
    BindStage1(p->lightmap);
    DrawTwoTexture(*device_, p);
  }
  Tss(0, kTssColorOp, kTopModulate);
  Tss(0, kTssColorArg1, kTaTexture);
  Tss(0, kTssAlphaOp, kTopModulate);
  Tss(0, kTssAlphaArg1, kTaTexture);
  Tss(0, kTssAddress, kTaddClamp);
  Tss(1, kTssColorOp, kTopDisable);
  Tss(1, kTssAlphaOp, kTopDisable);
  Tss(1, kTssAddress, kTaddBorder);
  device_->SetTexture(1, 0);
  bound_[1] = nullptr;
}

void CSceneRenderer::DrawMeshList(std::vector<RenderMesh*>& list) {
  std::stable_sort(list.begin(), list.end(), [](const RenderMesh* a, const RenderMesh* b) {
    return Serial(a->texture) < Serial(b->texture);
  });
  for (RenderMesh* m : list) {
    if (!m) continue;
    if (m->texture != bound_[0]) BindStage0(m->texture);
    if (m->vertexCount <= 0) continue;
    const float* w = m->world.m;
    const float world[16] = {w[0], w[1], w[2], 0, w[3], w[4],  w[5],  0,
                             w[6], w[7], w[8], 0, w[9], w[10], w[11], 1};
    device_->SetTransform(kTransformWorld, world);
    const DynamicVertexBuffer* vb = m->vertexBuffer;
    if (!vb || vb->buffer.empty() || m->startVertex < 0 || m->startVertex + m->vertexCount > vb->capacity)
      continue;
    device_->DrawPrimitive(kPrimTriangleList, vb->vertexFormat,
                           vb->buffer.data() + static_cast<std::size_t>(vb->stride) * m->startVertex,
                           m->vertexCount);
  }
}

void CSceneRenderer::ApplyBlendMode(std::uint32_t mode) {
  if (mode > 15) return;
  Tss(0, kTssTexCoordIndex, 0);
  auto stage0 = [&](std::uint32_t colorOp, std::uint32_t arg1, std::uint32_t alphaOp,
                    std::uint32_t alphaArg) {
    Tss(0, kTssColorOp, colorOp);
    Tss(0, kTssColorArg1, arg1);
    Tss(0, kTssColorArg2, kTaDiffuse);
    Tss(0, kTssAlphaOp, alphaOp);
    Tss(0, alphaOp == kTopSelectArg2 ? kTssAlphaArg2 : kTssAlphaArg1, alphaArg);
  };
  auto stage1 = [&](std::uint32_t colorOp, std::uint32_t arg1) {
    Tss(1, kTssTexCoordIndex, 1);
    Tss(1, kTssColorOp, colorOp);
    Tss(1, kTssColorArg1, arg1);
    Tss(1, kTssColorArg2, kTaCurrent);
    Tss(1, kTssAlphaArg1, kTaTexture);
    Tss(1, kTssAlphaOp, kTopSelectArg1);
  };
  auto stage1Off = [&]() {
    Tss(1, kTssColorOp, kTopDisable);
    Tss(1, kTssAlphaOp, kTopDisable);
  };
  switch (mode) {
    case 0:
      stage1Off();
      break;
    case 1:
    case 2:
      stage0(kTopModulate, kTaTexture, kTopSelectArg1, kTaTexture);
      stage1Off();
      break;
    case 3:
      stage0(kTopAdd, kTaTexture, kTopSelectArg2, kTaDiffuse);
      stage1Off();
      break;
    case 4:
      stage0(kTopBlendTextureAlpha, kTaTexture, kTopSelectArg2, kTaDiffuse);
      stage1Off();
      break;
    case 5:
      stage0(kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse);
      stage1(kTopModulate, kTaTexture);
      break;
    case 6:
      stage0(kTopModulate, kTaTexture | kTaComplement, kTopSelectArg2, kTaDiffuse);
      stage1(kTopModulate, kTaTexture | kTaComplement);
      break;
    case 7:
      stage0(kTopSelectArg1, kTaTexture, kTopSelectArg1, kTaTexture);
      stage1(kTopModulate, kTaTexture | kTaAlphaReplicate);
      break;
    case 8:
      stage0(kTopModulate, kTaTexture, kTopSelectArg1, kTaTexture);
      stage1(kTopAdd, kTaTexture);
      break;
    case 9:
      stage0(kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse);
      stage1(kTopBlendTextureAlpha, kTaTexture);
      break;
    case 10:
      stage0(kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse);
      stage1(kTopBlendDiffuseAlpha, kTaTexture);
      break;
    case 11:
      stage0(kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse);
      stage1(kTopAdd, kTaTexture);
      break;
    case 12:
      stage0(kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse);
      stage1(kTopAdd, kTaTexture | kTaComplement);
      break;
    case 13:
      stage0(kTopAdd, kTaTexture, kTopSelectArg1, kTaTexture);
      stage1(kTopModulate, kTaTexture);
      break;
    case 14:
      stage0(kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse);
      stage1(kTopModulate2x, kTaTexture);
      break;
    case 15:
      stage0(kTopModulate, kTaTexture, kTopSelectArg2, kTaDiffuse);
      stage1(kTopAddSigned, kTaTexture);
      break;
    default:
      break;
  }
}

void CSceneRenderer::FlushRenderLists() {
  FlushFirstLists();
  FlushLaterLists();
}

void CSceneRenderer::FlushFirstLists() {
  Tss(0, kTssMipFilter, kMipLinear);  // 1
  SetupFog();                         // 2
  Tss(0, kTssColorOp, kTopModulate);  // 3
  Tss(0, kTssAlphaOp, kTopModulate);
  Tss(1, kTssColorOp, kTopDisable);
  Tss(1, kTssAlphaOp, kTopDisable);
  Rs(kRsFogEnable, fogOn ? 1 : 0);  // 4
  Rs(kRsAlphaRef, 207);
  Rs(kRsAlphaTestEnable, 1);
  Rs(kRsAlphaBlendEnable, 0);
  Rs(kRsZEnable, 1);
  Rs(kRsZWriteEnable, 1);
  DrawPointerList(pointerLists_[kListOpaque], true);  // 5
  if (bound_[1]) {
    device_->SetTexture(1, 0);
    bound_[1] = nullptr;
  }
  DrawMeshList(meshLists_[0]);  // 6
  Rs(kRsAmbient, 0xFFFFFFFFu);  // 7
  Rs(kRsCullMode, kCullCw);
  if (!LightmapSwitch) {  // 8
    DrawPointerList(pointerLists_[kListGround], true);
  } else if (LightmapStageSupported) {
    Rs(kRsColorKeyEnable, 0);
    Tss(1, kTssColorOp, kTopModulateAlphaAddColor);
    DrawLightmapList(lightmapLists_[0]);
    Rs(kRsColorKeyEnable, 1);
    Tss(1, kTssColorOp, kTopDisable);
  } else {
    DrawPointerList(pointerLists_[kListGround], true);
    Rs(kRsColorKeyEnable, 0);
    Tss(0, kTssColorOp, kTopSelectArg1);
    Tss(0, kTssAlphaOp, kTopSelectArg1);
    Rs(kRsAlphaBlendEnable, 1);
    Rs(kRsAlphaRef, 1);
    Rs(kRsSrcBlend, kBlendOne);
    Rs(kRsDestBlend, kBlendSrcAlpha);
    DrawPointerList(pointerLists_[kListGroundLight], true);
    Rs(kRsColorKeyEnable, 1);
    Tss(0, kTssColorOp, kTopModulate);
    Tss(0, kTssAlphaOp, kTopModulate);
    Rs(kRsAlphaBlendEnable, 0);
    Rs(kRsAlphaRef, 207);
  }
}

void CSceneRenderer::FlushLaterLists() {
  Rs(kRsColorKeyEnable, 0);  // 9
  Rs(kRsAmbient, 0);
  Rs(kRsCullMode, kCullNone);
  Rs(kRsAlphaRef, 1);
  Rs(kRsAlphaBlendEnable, 1);
  DrawMultiTextureList();  // 10
  {                        // 11
    const std::uint32_t fog = device_->GetRenderState(kRsFogEnable);
    const std::uint32_t zWrite = device_->GetRenderState(kRsZWriteEnable);
    Rs(kRsFogEnable, 0);
    Rs(kRsZWriteEnable, 0);
    Rs(kRsSrcBlend, kBlendOne);
    Rs(kRsDestBlend, kBlendOne);
    DrawCustomBlendList(pointerLists_[kListEarlyCustomBlend]);
    if (!pointerLists_[kListEarlyCustomBlend].empty()) ApplyBlendMode(0);
    Rs(kRsFogEnable, fog);
    Rs(kRsZWriteEnable, zWrite);
  }
  Rs(kRsSrcBlend, kBlendSrcAlpha);  // 12
  Rs(kRsDestBlend, kBlendInvSrcAlpha);
  Rs(kRsZEnable, 0);
  DrawKeyList(keyLists_[kListDepthFree], true);
  Rs(kRsZEnable, 1);
  DrawKeyList(keyLists_[kListDepthSorted], true);  // 13
  Rs(kRsSrcBlend, kBlendOne);                      // 14
  Rs(kRsDestBlend, kBlendOne);
  DrawKeyList(keyLists_[kListDepthAdditive], true);
  Rs(kRsZWriteEnable, 0);  // 15
  Rs(kRsSrcBlend, kBlendSrcAlpha);
  Rs(kRsDestBlend, kBlendInvSrcAlpha);
  DrawKeyList(keyLists_[kListSortedBlend], true);
  {  // 16
    const std::uint32_t ref = device_->GetRenderState(kRsAlphaRef);
    Rs(kRsAlphaRef, 207);
    DrawKeyList(keyLists_[kListAlphaTested], true);
    Rs(kRsAlphaRef, ref);
  }
  DrawMeshList(meshLists_[1]);  // 17
  Rs(kRsFogEnable, 0);          // 18
  Rs(kRsSrcBlend, kBlendOne);
  Rs(kRsDestBlend, kBlendOne);
  DrawKeyList(keyLists_[kListAdditive], true);
  DrawCustomBlendList(pointerLists_[kListCustomBlend]);
  Rs(kRsZEnable, 0);  // 19
  Rs(kRsSrcBlend, kBlendSrcAlpha);
  Rs(kRsDestBlend, kBlendInvSrcAlpha);
  DrawKeyList(keyLists_[kListScreen], false);
  Rs(kRsSrcBlend, kBlendOne);  // 20
  Rs(kRsDestBlend, kBlendOne);
  DrawKeyList(keyLists_[kListScreenAdditive], true);
  Rs(kRsSrcBlend, kBlendSrcAlpha);  // 21
  Rs(kRsDestBlend, kBlendInvSrcAlpha);
  Tss(0, kTssMipFilter, kMipNone);
}

namespace {

// FNV-1a over bytes, 64 bits.
struct Digest {
  std::uint64_t h = 14695981039346656037ull;
  void Add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  template <typename T>
  void Add(const T& v) {
    Add(&v, sizeof v);
  }
  void Add(const RenderPrimitive* p) {
    Add(p != nullptr);
    if (!p) return;
    Add(p->texture);
    Add(p->srcBlend);
    Add(p->destBlend);
    Add(p->blendMode);
    Add(p->primitiveType);
    Add(p->vertexCount);
    if (p->vertices && p->vertexCount > 0)
      Add(p->vertices, sizeof(TLVertex) * static_cast<std::size_t>(p->vertexCount));
    Add(p->indexCount);
    if (p->indices && p->indexCount > 0) Add(p->indices, sizeof(std::uint16_t) * p->indexCount);
  }
};

}  // namespace

namespace {
// The lists DrawFirstListsEarly draws (besides the first mesh and lightmap lists).
constexpr RenderListId kEarlyLists[3] = {kListOpaque, kListGround, kListGroundLight};
}  // namespace

std::uint64_t CSceneRenderer::ListDigest(int list) const {
  Digest d;
  d.Add(pointerLists_[list].size());
  for (const RenderPrimitive* p : pointerLists_[list]) d.Add(p);
  d.Add(keyLists_[list].size());
  for (const KeyEntry& e : keyLists_[list]) {
    d.Add(e.key);
    d.Add(e.order);
    d.Add(static_cast<const RenderPrimitive*>(e.primitive));
  }
  return d.h;
}

std::uint64_t CSceneRenderer::FrameDigest() const {
  if (earlyDrawn_ && earlyUntold_) return 0;
  for (const auto& l : meshLists_)
    if (!l.empty()) return 0;
  for (const auto& l : lightmapLists_)
    if (!l.empty()) return 0;
  if (!multiTexture_.empty()) return 0;
  Digest d;
  d.Add(screenWidth);
  d.Add(screenHeight);
  d.Add(fogOn);
  d.Add(vertexFogOn);
  for (int list = 0; list < kRenderListCount; ++list) {
    d.Add(list);
    std::uint64_t h = ListDigest(list);
    if (earlyDrawn_) {
      // A list drawn early counts as it was then; anything filed into it since is added after.
      for (int i = 0; i < 3; ++i)
        if (kEarlyLists[i] == list) {
          const bool later = !pointerLists_[list].empty() || !keyLists_[list].empty();
          h = later ? earlyListDigests_[i] ^ (h * 1099511628211ull + 1) : earlyListDigests_[i];
        }
    }
    d.Add(h);
  }
  return d.h == 0 ? 1 : d.h;
}

void CSceneRenderer::BeginFrame() {
  BeginSpriteFrame();
}

bool CSceneRenderer::DrawFirstListsEarly() {
  if (!device_ || earlyDrawn_ || !lastFrameChanged_ || !device_->RasterisesAside()) return false;
  earlyUntold_ = !meshLists_[0].empty() || !lightmapLists_[0].empty();
  for (int i = 0; i < 3; ++i) earlyListDigests_[i] = ListDigest(kEarlyLists[i]);
  if (clearBeforeDraw_) {
    clearBeforeDraw_ = false;
    device_->Clear(clearColour_);
  }
  if (!device_->BeginScene()) return false;  // DrawScene draws the whole frame
  earlyDrawn_ = true;
  FlushFirstLists();
  device_->SubmitQueued();
  for (RenderListId list : kEarlyLists) {
    pointerLists_[list].clear();
    keyLists_[list].clear();
  }
  meshLists_[0].clear();
  lightmapLists_[0].clear();
  return true;
}

bool CSceneRenderer::DrawScene() {
  EndSpriteFrame();
  frameUnchanged_ = false;
  if (!device_) {
    earlyDrawn_ = false;
    ResetRenderLists();
    return false;
  }
  const std::uint64_t digest = FrameDigest();
  const bool same = digest != 0 && digest == lastDigest_ && device_->ContentVersion() == lastContentVersion_;
  if (earlyDrawn_) {
    // The scene is open and its first lists are drawn: the rest is drawn whatever it holds. A frame
    // found as the last one lets the next be filed whole, so that it can be left undrawn.
    earlyDrawn_ = false;
    FlushRenderLists();
    ResetRenderLists();
    device_->EndScene();
    lastDigest_ = digest;
    lastContentVersion_ = device_->ContentVersion();
    lastFrameChanged_ = !same;
    return true;
  }
  if (same) {
    frameUnchanged_ = true;
    clearBeforeDraw_ = false;
    lastFrameChanged_ = false;
    ResetRenderLists();
    return true;
  }
  if (clearBeforeDraw_) {
    clearBeforeDraw_ = false;
    device_->Clear(clearColour_);
  }
  if (!device_->BeginScene()) {
    lastDigest_ = 0;
    lastFrameChanged_ = false;
    ResetRenderLists();
    return false;
  }
  FlushRenderLists();
  ResetRenderLists();
  device_->EndScene();
  lastDigest_ = digest;
  lastContentVersion_ = device_->ContentVersion();
  lastFrameChanged_ = true;
  return true;
}

void CSceneRenderer::ClearBackBuffer(bool clearColour) {
  if (!device_) return;
  if (clearColour)
    device_->ClearViewport(kClearTarget | kClearZBuffer, 0xFF000000u, 1.0f);
  else
    device_->ClearViewport(kClearZBuffer, 0, 1.0f);
}

void CSceneRenderer::ClearToBackground() {
  // A clear that waits for the frame's draw would paint over this one: it clears to the background.
  if (clearBeforeDraw_) {
    clearColour_ = backgroundColour;
    return;
  }
  if (device_) device_->ClearViewport(kClearTarget | kClearZBuffer, backgroundColour, 1.0f);
}

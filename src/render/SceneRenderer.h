#pragma once
// The scene renderer: every primitive of a frame is taken from its pools, filed into one of its render
// lists by a flag word, and drawn once per frame by DrawScene in a fixed order of lists and states.
// It also owns the projection of view-space points to the screen, the fog and the picking ray.
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "math/Matrix3x4.h"
#include "math/Vector3.h"
#include "platform/api/Device3D.h"
#include "render/FramePool.h"
#include "render/RenderGlobals.h"
#include "render/RenderPrimitive.h"

class CTexture;

// Flag bits of AddPrimitive.
enum RenderFlag : unsigned {
  kRenderOpaque = 0x0,  // no bit: the opaque list
  kRenderTranslucent = 0x1,
  kRenderAdditive = 0x2,
  kRenderCustomBlend = 0x4,
  kRenderEarly = 0x8,
  kRenderAlphaTested = 0x10,
  kRenderDepthWrite = 0x100,
  kRenderScreen = 0x200,
  kRenderGround = 0x800,
  kRenderGroundLight = 0x1000,
};

enum RenderListId : int {
  kListOpaque,
  kListGround,
  kListGroundLight,
  kListDepthSorted,
  kListSortedBlend,
  kListScreen,
  kListDepthAdditive,
  kListAdditive,
  kListScreenAdditive,
  kListMesh,
  kListBlendedMesh,
  kListThirdMesh,
  kListCustomBlend,
  kListLightmap,
  kListSecondLightmap,
  kListEarlyCustomBlend,
  kListDepthFree,
  kListAlphaTested,
  kRenderListCount
};

// The fog, the sprite scale and the view, the ground pass switch and the scene's ambient colour are
// globals of the layer: RenderGlobals.h.
// Sets the scene's ambient colour from a world file's: while the lightmaps are off it is brightened by
// half (each channel at most 1).
void ApplyWorldAmbient(const float worldAmbient[3]);

// z-buffer depth of a reciprocal view depth for near 10 and far 1500 (1 where the depth gives none).
// Inline: every sprite quad takes two.
inline float RhwToDepth(float rhw) {
  if (rhw == 0.0f || !std::isfinite(rhw)) return 1.0f;
  constexpr float kFarRatio = std::bit_cast<float>(0x3F80DBEBu);  // the float nearest 1500 / 1490
  return (1.0f / rhw - 10.0f) * kFarRatio * rhw;
}
// x*row0 + y*row1 + z*row2 + translation.
Vector3 TransformPoint(const Vector3& point, const Matrix3x4& m);

class CSceneRenderer {
 public:
  CSceneRenderer();
  ~CSceneRenderer();
  CSceneRenderer(const CSceneRenderer&) = delete;
  CSceneRenderer& operator=(const CSceneRenderer&) = delete;

  void SetDevice(plat::IDevice3DPort* device) { device_ = device; }
  plat::IDevice3DPort* Device() const { return device_; }
  int pixelKind = 0;

  // ---- Pools, lists and filing ----
  // A fresh primitive (all zero, triangle list) from the pool, valid until the end of the frame.
  RenderPrimitive* NewPrimitive();
  // A fresh quad (four zero vertices with specular 0xFF000000, triangle strip).
  RenderQuad* NewQuad();
  LightmapQuad* NewLightmapQuad();
  // Room for n vertices that stays where it is until the end of the frame.
  TLVertex* AllocVertices(int n);
  // Room for n indices, likewise.
  std::uint16_t* AllocIndices(int n);
  void AddPrimitive(RenderPrimitive* primitive, unsigned flags);
  // block: three TLVertex, then a CTexture*, a source blend and a destination blend (uint32 each).
  struct TriangleBlock {
    TLVertex v[3];
    CTexture* texture;
    std::uint32_t srcBlend;
    std::uint32_t destBlend;
  };
  void AddTriangle(const TriangleBlock& block, unsigned flags);
  void AddLightmapPrimitive(LightmapPrimitive* primitive, int kind);
  void AddMultiTexturePrimitive(LightmapPrimitive* primitive);
  void AddMesh(RenderMesh* mesh, int kind);
  void ResetRenderLists();
  // The list AddPrimitive files a flag word into.
  static RenderListId ListForFlags(unsigned flags);

  // What a list holds now, in filing order (tests and diagnostics).
  std::size_t ListSize(RenderListId list) const;
  std::vector<const RenderPrimitive*> ListPrimitives(RenderListId list) const;
  std::vector<float> ListKeys(RenderListId list) const;
  std::size_t MultiTextureListSize() const { return multiTexture_.size(); }
  std::size_t PrimitivePoolSize() const { return primitivePool_.size(); }
  std::size_t QuadPoolSize() const { return quadPool_.size(); }
  std::size_t LightmapQuadPoolSize() const { return lightmapQuadPool_.size(); }
  std::size_t VertexCapacity() const;

  // Called at the start of the end-of-frame reset: the effect manager destroys the effects released
  // during the frame (their vertices are no longer listed after it).
  void (*destroyReleasedEffects)() = nullptr;

  // ---- Flush ----
  // Draws the queued primitives between the device's begin and end of scene and empties the lists.
  // A frame that would look as the last one drawn is not drawn again: when only primitives are queued
  // (no meshes, no lightmaps), they, their order and textures are the same as those of the last frame
  // drawn, and the device's content (ContentVersion) has not changed since, the lists are emptied
  // without drawing and FrameUnchanged is set (the presenter then only paces the frame). True when the
  // frame is on the back buffer (drawn now or unchanged since it was).
  bool DrawScene();
  // Starts filing a frame: the sprite look-ups until DrawScene (or the renderer's end) share one reading
  // of the clock, taken at the first of them.
  void BeginFrame();
  bool FrameUnchanged() const { return frameUnchanged_; }
  // The next frame is drawn whatever it holds (the window was uncovered, a present failed).
  void RedrawNextFrame() { lastDigest_ = 0; }
  // Before the next frame is drawn, the back buffer and the depth buffer are cleared to the colour (an
  // unchanged frame is not cleared: the picture stays).
  void ClearBeforeDraw(std::uint32_t argb) {
    clearBeforeDraw_ = true;
    clearColour_ = argb;
  }
  // What DrawScene compares: a digest of the queued primitives, 0 when it cannot tell (meshes or
  // lightmaps are queued).
  std::uint64_t FrameDigest() const;
  // Draws the lists a frame draws first (the opaque list, the first meshes, the ground and its light)
  // now, once the ground and the models are filed, so that a device that rasterises aside works on them
  // while the actors and effects are filed; DrawScene then draws the rest (and whatever reached those
  // lists since, in their place). The picture is the one DrawScene alone would give. Done only on such a
  // device and while frames keep changing: the frame after one that DrawScene found unchanged is filed
  // whole, so that an unchanged frame is still not drawn again. True when the lists were drawn.
  bool DrawFirstListsEarly();
  void FlushRenderLists();
  void ApplyBlendMode(std::uint32_t mode);
  void ClearBackBuffer(bool clearColour);
  void ClearToBackground();
  // Forgets a remembered binding of a texture that is being destroyed.
  void ForgetTexture(const CTexture* texture);
  std::uint32_t backgroundColour = 0xFF000000u;
  const CTexture* BoundTexture(int stage) const { return bound_[stage & 1]; }

  // ---- Projection, fog and picking ----
  void SetScreenSize(int width, int height);
  void ProjectPoint(const Vector3& point, const Matrix3x4& view, float& x, float& y, float& rhw) const;
  void ProjectVertex(const Vector3& point, const Matrix3x4& view, float* xyzrhw) const;
  void ProjectVertex(float px, float py, float pz, const Matrix3x4& view, float* xyzrhw) const;
  // n points into the x, y, z and rhw of n screen vertices (the rest of each vertex untouched): the
  // values ProjectVertex gives (the depth taken from the view depth, equal within rounding), in one pass.
  void ProjectVertices(const Vector3* points, int n, const Matrix3x4& view, TLVertex* out) const;
  // The same projection into the positions of n screen vertices, with the rest of each (diffuse,
  // specular, u and v: 16 bytes a vertex) copied from `rest` when it is given; the x and y once more
  // packed in pairs (2n floats, for tests of screen winding); and each point's side of the screen:
  // bit 1 right of it (x >= width), 2 left (x < 0), 4 below (y >= height), 8 above (y < 0). A
  // triangle whose three codes share a bit lies wholly beside the screen. Gives kPointsInFront when
  // every point lies in front of the eye (a positive, finite view depth) and kPointsOnScreen when none
  // lies beside the screen.
  static constexpr unsigned kPointsInFront = 1, kPointsOnScreen = 2;
  unsigned ProjectScreenPoints(const Vector3* points, int n, const Matrix3x4& view, TLVertex* out,
                               const void* rest, float* xy, std::uint8_t* sides) const;
  float ScaleByProjection(float rhw) const { return horizontalScale * rhw / 7.0f; }
  float GetProjectionFactor() const { return widthScale; }
  float GetProjectionFactorY() const { return heightScale; }
  // The ray is origin then unit direction.
  void ScreenToWorldRay(int sx, int sy, const Vector3& eye, const Matrix3x4& camera, float ray[6]) const;
  void SetFogEnabled(bool on);
  void SetupFog();
  void ApplyVertexFog(RenderPrimitive* primitive) const;
  void ApplyVertexFog(LightmapPrimitive* primitive) const;
  static std::uint32_t FogFactorSpecular(float rhw);
  // Light 0 becomes directional along -direction; colours are red, green, blue (alpha 255).
  void SetDirectionalLight(const Vector3& direction, const Vector3& diffuse, const Vector3& ambient);

  float horizontalScale = 0;
  float verticalScale = 0;
  float frustumSlopeX = 0;
  float frustumSlopeY = 0;
  float aspect = 0;
  float widthScale = 0;
  float heightScale = 0;
  int projectionCentreX = 0, projectionCentreY = 0;
  int screenWidth = 0, screenHeight = 0;
  int vertexCentreX = 0, vertexCentreY = 0;
  bool fogOn = false;
  bool fogDirty = false;
  bool vertexFogOn = false;
  Vector3 viewDirection;

 private:
  struct KeyEntry {
    float key;
    std::uint32_t order;
    RenderPrimitive* primitive;
  };
  void File(RenderListId list, RenderPrimitive* primitive, float key);
  void BindStage0(CTexture* texture);
  void BindStage1(CTexture* texture);
  void DrawOne(RenderPrimitive* primitive);
  void DrawPointerList(std::vector<RenderPrimitive*>& list, bool sortByTexture);
  void DrawKeyList(std::vector<KeyEntry>& list, bool sortByKey);
  void DrawCustomBlendList(std::vector<RenderPrimitive*>& list);
  void DrawLightmapList(std::vector<LightmapPrimitive*>& list);
  void DrawMultiTextureList();
  void DrawMeshList(std::vector<RenderMesh*>& list);
  // FlushRenderLists in two: the lists drawn first (DrawFirstListsEarly's), then the rest.
  void FlushFirstLists();
  void FlushLaterLists();
  // One list's part of the frame digest (its pointer and keyed entries).
  std::uint64_t ListDigest(int list) const;
  void Rs(std::uint32_t state, std::uint32_t value) { device_->SetRenderState(state, value); }
  void Tss(int stage, std::uint32_t state, std::uint32_t value) {
    device_->SetTextureStageState(stage, state, value);
  }

  plat::IDevice3DPort* device_ = nullptr;
  const CTexture* bound_[2] = {nullptr, nullptr};
  // The last frame drawn: its digest (0: none, or it could not be told) and the device's content version.
  std::uint64_t lastDigest_ = 0;
  std::uint64_t lastContentVersion_ = 0;
  bool frameUnchanged_ = false;
  bool clearBeforeDraw_ = false;
  std::uint32_t clearColour_ = 0;
  // The early draw of the frame being filed: done (the device's scene is open), the digests of the lists
  // it drew as they were then (by kEarlyLists' order), and whether it drew meshes or lightmaps (the
  // frame's digest cannot be told then). lastFrameChanged_: the last DrawScene drew a frame unlike the
  // one before.
  bool earlyDrawn_ = false;
  bool earlyUntold_ = false;
  std::uint64_t earlyListDigests_[3] = {};
  bool lastFrameChanged_ = false;

  std::vector<RenderPrimitive*> pointerLists_[kRenderListCount];  // opaque, ground, custom-blend lists
  std::vector<KeyEntry> keyLists_[kRenderListCount];              // the depth-keyed lists
  std::vector<RenderMesh*> meshLists_[3];
  std::vector<LightmapPrimitive*> lightmapLists_[2];
  std::vector<LightmapPrimitive*> multiTexture_;
  std::uint32_t filed_ = 0;  // filing counter: equal keys draw in filing order
  // Room the sorts of the lists use.
  std::vector<KeyEntry> keyScratch_;
  std::vector<RenderPrimitive*> pointerScratch_;

  std::deque<RenderPrimitive> primitivePool_;
  std::size_t primitiveCursor_ = 0;
  std::deque<RenderQuad> quadPool_;
  std::size_t quadCursor_ = 0;
  std::deque<LightmapQuad> lightmapQuadPool_;
  std::size_t lightmapQuadCursor_ = 0;
  std::deque<LightmapRecord> lightmapRecordPool_;
  std::size_t lightmapRecordCursor_ = 0;

  // The shared vertex and index arrays of the frame.
  CFramePool<TLVertex> vertexPool_;
  CFramePool<std::uint16_t> indexPool_;
};

// The one renderer, made by CDisplayDevice::CreateRenderer.
extern CSceneRenderer* g_renderer;

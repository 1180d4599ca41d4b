#include "effect/SpriteParticle.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "effect/EffectFunctions.h"
#include "math/AngleTables.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextureMgr.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "world/View.h"

namespace {

constexpr float kSpriteRadiansPerDegree = 3.141592f / 180.0f;

// The resource of a name, locked, in place of the one held (whose lock is given up).
template <class T>
void HoldResource(T*& held, const std::string& name) {
  if (held) held->Unlock();
  held = dynamic_cast<T*>(GetResourceCache().GetRes(name.c_str()));
  if (held) held->Lock();
}

// A sprite image's texture and the rectangle of its picture in it: its own texture, else the sprite
// atlas's slot for the palette. Null when there is none.
CTexture* SpriteImageTexture(const SprImage& image, const SpritePalette& palette, AtlasRect& rect) {
  rect = AtlasRect{0.0f, 0.0f, 1.0f, 1.0f};
  if (image.texture) {
    CTexture* own = TextureOf(image.texture);
    if (!own) return nullptr;
    rect.u1 = ImageRatioU(own);
    rect.v1 = ImageRatioV(own);
    return own;
  }
  if (image.coded.empty()) return nullptr;
  return CachedSpriteTexture(&image, &palette, rect);
}

Matrix3x4 Chain(const Matrix3x4& first, const Matrix3x4& second) {
  Matrix3x4 out;
  out.Multiply(first, second);
  return out;
}

}  // namespace

CSpriteParticle::CSpriteParticle(const Vector3& at, int flags) : CParticle(at, flags) {
  Reset();
}

CSpriteParticle::~CSpriteParticle() {
  ForgetResources();
}

void CSpriteParticle::Reset() {
  CParticle::Reset();
  travel = Vector3();
  spin = 0.0f;
  frameDelay = 0.0f;
  ForgetResources();
  action = 0;
  actionFrame = 0;
  loopMode = kLoopWrap;
}

void CSpriteParticle::ForgetResources() {
  if (spriteRes) spriteRes->Unlock();
  if (actionRes) actionRes->Unlock();
  spriteRes = nullptr;
  actionRes = nullptr;
}

void CSpriteParticle::SetSpr(const std::string& name) {
  HoldResource(spriteRes, name);
}

void CSpriteParticle::SetAct(const std::string& name) {
  HoldResource(actionRes, name);
}

bool CSpriteParticle::AdvanceFrame() {
  const int n = actionRes->GetFrameCount(action);
  if (loopMode == kLoopStill) return true;
  if (actionFrame < n) {
    const int d = static_cast<int>(frameDelay);
    if (d <= 0 || (age >= d && age % d == 0)) ++actionFrame;
  }
  if (actionFrame < n) return true;
  switch (loopMode) {
    case kLoopOnce:
      life = -1.0f;
      return false;
    case kLoopHold:
      actionFrame = std::max(n - 1, 0);
      return true;
    default:
      actionFrame = 0;
      return true;
  }
}

void CSpriteParticle::Render() {
  if (!spriteRes || !actionRes) return;
  if (!AdvanceFrame()) return;
  const CView* view = EffectView();
  if (!g_renderer || !view) return;

  // The particle's placement: size, its own turn, the camera's tilt and heading, its position, then
  // its transform and the view.
  Matrix3x4 scale, turn, tilt, heading;
  scale.MakeScale(size, size, 1.0f);
  turn.MakeRotationZ(static_cast<float>(static_cast<int>(angle)) * kSpriteRadiansPerDegree);
  tilt.MakeRotationX(static_cast<float>(static_cast<int>(view->latitude)) * kSpriteRadiansPerDegree);
  heading.MakeRotationY(static_cast<float>(static_cast<int>(view->longitude)) * kSpriteRadiansPerDegree);
  Matrix3x4 placed = Chain(Chain(Chain(scale, turn), tilt), heading);
  placed.Translate(position);
  const Matrix3x4 toScreen = Chain(Chain(placed, transform), view->viewMatrix);
  const float aspect =
      g_renderer->verticalScale != 0.0f ? g_renderer->horizontalScale / g_renderer->verticalScale : 1.0f;

  const CActFrame& frame = actionRes->GetFrame(action, actionFrame);
  const int layers = std::min(frame.layerCount, static_cast<int>(frame.layers.size()));
  for (int i = 0; i < layers; ++i) {
    const ActLayer& layer = frame.GetLayer(i);
    if (layer.imageIndex < 0 || layer.imageKind < 0 || layer.imageKind > 1) continue;
    const std::vector<SprImage>& images = spriteRes->images[layer.imageKind];
    if (static_cast<std::size_t>(layer.imageIndex) >= images.size()) continue;
    const SprImage& image = images[static_cast<std::size_t>(layer.imageIndex)];
    AtlasRect rect;
    CTexture* texture = SpriteImageTexture(image, spriteRes->palette, rect);
    if (!texture) continue;
    float uMin = rect.u0, uMax = rect.u1;
    if (layer.mirror & 1) std::swap(uMin, uMax);

    SetCornerColorsAndUv(corners, rect.v1, rect.v0, uMin, uMax);
    RenderQuad* q = g_renderer->NewQuad();
    for (int k = 0; k < 4; ++k) q->quad[k] = corners[k];
    q->texture = texture;
    if (flags & kFlagLayerColours) {
      const int a = static_cast<int>(static_cast<float>(alpha) / 255.0f *
                                     static_cast<float>(layer.colour[3]) / 255.0f * 255.0f) &
                    0xFF;
      const std::uint32_t colour = (static_cast<std::uint32_t>(a) << 24) |
                                   (static_cast<std::uint32_t>(layer.colour[0]) << 16) |
                                   (static_cast<std::uint32_t>(layer.colour[1]) << 8) | layer.colour[2];
      for (TLVertex& v : q->quad) v.diffuse = colour;
    }

    // The layer's placement in the frame: its image's size and scale, its turn and its offset.
    const float w = static_cast<float>(image.FullWidth()) / 2.0f;
    const float h = static_cast<float>(image.FullHeight()) / 2.0f;
    const float sx = layer.scaleX / 7.0f, sy = layer.scaleY / 7.0f * aspect;
    Matrix3x4 layerScale, layerTurn;
    layerScale.MakeScale(sx * w, sy * h, 1.0f);
    layerTurn.MakeRotationZ(DegToRad(layer.angle));
    Matrix3x4 inFrame = Chain(layerScale, layerTurn);
    inFrame.Translate(
        Vector3((static_cast<float>(layer.x) + w) * sx, (static_cast<float>(layer.y) + h) * sy, 0.0f));
    const Matrix3x4 full = Chain(inFrame, toScreen);

    const float bias = static_cast<float>(i) * 0.00001f + depthBias;
    for (TLVertex& v : q->quad) {
      g_renderer->ProjectVertex(v.x, v.y, v.z, full, &v.x);
      if (bias != 0.0f) {
        v.rhw += bias;
        v.z = RhwToDepth(v.rhw);
      }
    }
    q->srcBlend = 5;
    q->destBlend = renderFlags == kDefaultRenderFlags ? 2u : 6u;
    q->blendMode = 0;
    q->primitiveType = 5;
    g_renderer->AddPrimitive(q, static_cast<unsigned>(renderFlags));
  }
}

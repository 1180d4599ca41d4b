#include "effect/EZ2STRParticle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "effect/EffectFunctions.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "res/EZeffectRes.h"
#include "res/ResourceCache.h"
#include "world/View.h"

namespace {

// The fixed depth of .str quads, and the step by which each layer is drawn in front of the one before.
constexpr float kStrDepth = 0.000031021220f;
constexpr float kStrLayerRhwStep = 0.00001f;
constexpr float kStrAngleUnitsPerDegree = 2.8444444444444f;  // 1024 units a full turn
constexpr float kStrRadiansPerDegree = 3.141592f / 180.0f;

void AddKey(const StrKeyFrame& k, StrLayerState& s, int n, int elapsed) {
  strkey::AddKeyDeltas(k, s);
  s.textureFrame = strkey::NextTextureFrame(s.textureFrame, k, n, elapsed);
}

}  // namespace

namespace strkey {

int TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  constexpr float kHigh = 2147483520.0f;  // the largest float below 2^31
  return static_cast<int>(std::clamp(value, -kHigh, kHigh));
}

std::uint32_t Channel(float value) {
  return static_cast<std::uint32_t>(TruncToInt(value)) & 0xFFu;
}

int KeyCount(const StrLayer& layer) {
  return std::max(0, std::min(layer.keyCount, static_cast<int>(layer.keys.size())));
}

void CopyKey(const StrKeyFrame& k, StrLayerState& s) {
  s.x = k.x;
  s.y = k.y;
  s.u = k.u;
  s.v = k.v;
  s.us = k.us;
  s.vs = k.vs;
  std::copy(std::begin(k.unused), std::end(k.unused), s.unused);
  std::copy(std::begin(k.cornerX), std::end(k.cornerX), s.cornerX);
  std::copy(std::begin(k.cornerY), std::end(k.cornerY), s.cornerY);
  s.textureFrame = k.textureIndex;
  s.animationType = k.textureAnimation;
  s.animationDelay = k.speed;
  s.angle = k.angle;
  s.red = k.red;
  s.green = k.green;
  s.blue = k.blue;
  s.alpha = k.alpha;
  s.srcBlend = k.srcBlend;
  s.destBlend = k.destBlend;
  s.stageMode = k.renderOption;
}

void AddKeyDeltas(const StrKeyFrame& k, StrLayerState& s) {
  s.x += k.x;
  s.y += k.y;
  s.u += k.u;
  s.v += k.v;
  s.us += k.us;
  s.vs += k.vs;
  for (int i = 0; i < 4; ++i) {
    s.unused[i] += k.unused[i];
    s.cornerX[i] += k.cornerX[i];
    s.cornerY[i] += k.cornerY[i];
  }
  s.angle += k.angle;
  s.red += k.red;
  s.green += k.green;
  s.blue += k.blue;
  s.alpha += k.alpha;
}

float NextTextureFrame(float t, const StrKeyFrame& k, int n, int elapsed) {
  const float delay = k.speed;
  const float count = static_cast<float>(n);
  switch (k.textureAnimation) {
    case 1:
      return t + k.textureIndex;
    case 2:
      t += delay;
      return t >= count ? count - 1.0f : t;
    case 3:
      t += delay;
      if (t >= count && n > 0) t -= count * static_cast<float>(TruncToInt(t / count));
      return t;
    case 4:
      t -= delay;
      if (t < 0.0f && n > 0) {
        t -= count * static_cast<float>(TruncToInt(t / count));
        if (t < 0.0f) t += count;
      }
      return t;
    case 5: {
      // Back and forth between 0 and n - 1; a layer of fewer than two textures stays on 0.
      if (n <= 1) return 0.0f;
      const long long steps = n - 1;
      const long long c = TruncToInt(static_cast<float>(elapsed) * delay + t);
      const long long q = c / steps;
      return static_cast<float>(q % 2 != 0 ? steps * (q + 1) - c : c - q * steps);
    }
    default:
      return t;
  }
}

LayerQuad MakeLayerQuad(const StrLayerState& s) {
  LayerQuad q;
  float xs[4], ys[4];
  const float* cx = s.cornerX;
  const float* cy = s.cornerY;
  if (cx[1] > cx[0]) {
    const float x[4] = {cx[3], cx[0], cx[2], cx[1]}, u[4] = {s.u, s.u, s.u + s.us, s.u + s.us};
    std::copy(x, x + 4, xs);
    std::copy(u, u + 4, q.u);
  } else {
    const float x[4] = {cx[2], cx[1], cx[3], cx[0]}, u[4] = {s.u + s.us, s.u + s.us, s.u, s.u};
    std::copy(x, x + 4, xs);
    std::copy(u, u + 4, q.u);
  }
  if (cy[2] > cy[1]) {
    const float y[4] = {cy[3], cy[0], cy[2], cy[1]}, v[4] = {s.v + s.vs, s.v, s.v + s.vs, s.v};
    std::copy(y, y + 4, ys);
    std::copy(v, v + 4, q.v);
  } else {
    const float y[4] = {cy[0], cy[3], cy[1], cy[2]}, v[4] = {s.v, s.v + s.vs, s.v, s.v + s.vs};
    std::copy(y, y + 4, ys);
    std::copy(v, v + 4, q.v);
  }
  const float a = s.angle / kStrAngleUnitsPerDegree * kStrRadiansPerDegree;
  const float c = std::cos(a), sn = std::sin(a);
  for (int k = 0; k < 4; ++k) {
    q.x[k] = xs[k] * c - ys[k] * sn + (s.x - 320.0f);
    q.y[k] = ys[k] * c + xs[k] * sn + (s.y - 240.0f);
  }
  q.diffuse = (Channel(s.alpha) << 24) | (Channel(s.red) << 16) | (Channel(s.green) << 8) | Channel(s.blue);
  return q;
}

}  // namespace strkey

CEZ2STRParticle::CEZ2STRParticle(const Vector3& at, int flags) : CParticle(at, flags) {
  Reset();
}

CEZ2STRParticle::~CEZ2STRParticle() {
  ForgetResources();
}

void CEZ2STRParticle::Reset() {
  CParticle::Reset();
  ForgetResources();
  layersFinished = 0;
  strFrame = 0;
  std::fill(std::begin(keyIndex), std::end(keyIndex), 0);
  std::fill(std::begin(counted_), std::end(counted_), false);
}

void CEZ2STRParticle::ForgetResources() {
  if (strRes) strRes->Unlock();
  strRes = nullptr;
}

int CEZ2STRParticle::LayerCount() const {
  if (!strRes) return 0;
  return std::clamp(strRes->layerCount, 0, std::min<int>(CEZeffectRes::kMaxLayers, kMaxLayers));
}

void CEZ2STRParticle::LoadStr(const std::string& name) {
  ForgetResources();
  strRes = dynamic_cast<CEZeffectRes*>(GetResourceCache().GetRes(name.c_str()));
  if (strRes) strRes->Lock();
  const std::size_t slash = name.find_last_of("\\/");
  folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
  StartAnimation();
}

void CEZ2STRParticle::StartAnimation() {
  if (!strRes) return;
  layersFinished = 0;
  strFrame = 0;
  // Every layer with key frames counts; one without any (layer 0 in most files) never finishes and so
  // does not hold the end back.
  activeLayerCount = 0;
  for (int e = 0; e < LayerCount(); ++e)
    if (strkey::KeyCount(strRes->layers[static_cast<std::size_t>(e)]) > 0) ++activeLayerCount;
  std::fill(std::begin(keyIndex), std::end(keyIndex), 0);
  std::fill(std::begin(counted_), std::end(counted_), false);
  std::fill(std::begin(layerDrawn), std::end(layerDrawn), false);
  for (StrLayerState& s : layerStates) s = StrLayerState{};
}

void CEZ2STRParticle::ApplyKey(int e, int k, int since) {
  const StrLayer& layer = strRes->layers[static_cast<std::size_t>(e)];
  const StrKeyFrame& key = layer.keys[static_cast<std::size_t>(k)];
  StrLayerState& state = layerStates[e];
  if (key.type == 0) {
    strkey::CopyKey(key, state);
    const int keys = strkey::KeyCount(layer);
    if (k + 1 < keys && layer.keys[static_cast<std::size_t>(k) + 1].frame == key.frame && keyIndex[e] != -1)
      ++keyIndex[e];
    return;
  }
  const int textures = std::clamp(layer.textureCount, 0, StrLayer::kMaxTextures);
  AddKey(key, state, textures, strFrame - since);
}

bool CEZ2STRParticle::Advance(float dx, float dy, float) {
  if (!strRes) return false;
  if (layersFinished >= activeLayerCount) {
    if (!loop) {
      life = -1.0f;
      return false;
    }
    StartAnimation();
  }
  const CView* view = EffectView();
  anchor[0] = dx;
  anchor[1] = dy;
  if (g_renderer && view) {
    float x = 0.0f, y = 0.0f, rhw = 0.0f;
    g_renderer->ProjectPoint(position, view->viewMatrix, x, y, rhw);
    anchor[0] += x;
    anchor[1] += y;
  }
  const auto finish = [this](int e) {
    if (counted_[e]) return;
    counted_[e] = true;
    ++layersFinished;
  };
  for (int e = 0; e < LayerCount(); ++e) {
    layerDrawn[e] = false;
    const StrLayer& layer = strRes->layers[static_cast<std::size_t>(e)];
    const int keys = strkey::KeyCount(layer);
    if (keys == 0 || keyIndex[e] == -1) continue;
    if (keyIndex[e] >= keys) {  // moved past the last key by a run of keys of one frame
      keyIndex[e] = -1;
      finish(e);
      continue;
    }
    int k = keyIndex[e];
    const int since = layer.keys[static_cast<std::size_t>(k)].frame;
    if (strFrame < since) continue;
    if (strFrame > since) {
      if (k + 1 < keys && layer.keys[static_cast<std::size_t>(k) + 1].frame == strFrame) {
        keyIndex[e] = ++k;
        if (k >= keys - 1) {
          keyIndex[e] = -1;
          finish(e);
        }
      } else if (k == keys - 1) {
        // Resting on its last key (a single key, or the last one reached within one frame): the layer
        // keeps it and counts as finished, so an animation that does not loop still ends.
        finish(e);
      }
    }
    ApplyKey(e, k, since);
    layerDrawn[e] = true;
  }
  ++strFrame;
  return true;
}

void CEZ2STRParticle::Draw(const Matrix3x4& view) {
  if (!strRes || !g_renderer) return;
  float px = 0.0f, py = 0.0f, rhw = 0.0f;
  g_renderer->ProjectPoint(position, view, px, py, rhw);
  const float b = g_renderer->ScaleByProjection(rhw);
  for (int e = 1; e < LayerCount(); ++e) {
    if (!layerDrawn[e]) continue;
    const StrLayerState& s = layerStates[e];
    RenderQuad* q = g_renderer->NewQuad();
    const strkey::LayerQuad shape = strkey::MakeLayerQuad(s);
    const int index = std::max(0, strkey::TruncToInt(s.textureFrame));
    const TexturePtr handle =
        folder.empty() ? strRes->GetTexture(e, index) : strRes->GetTextureInFolder(e, index, folder);
    CTexture* texture = TextureOf(handle);
    if (!texture) texture = DefaultTexture();
    const float ru = ImageRatioU(texture), rv = ImageRatioV(texture);
    for (int k = 0; k < 4; ++k) {
      TLVertex& v = q->quad[k];
      v.x = shape.x[k] * b + anchor[0];
      v.y = shape.y[k] * b + anchor[1];
      v.z = kStrDepth;
      v.rhw = rhw - static_cast<float>(e) * kStrLayerRhwStep;
      v.diffuse = shape.diffuse;
      v.specular = 0xFFFFFFFFu;
      v.u = shape.u[k] * ru;
      v.v = shape.v[k] * rv;
    }
    q->texture = texture;
    q->srcBlend = static_cast<std::uint32_t>(s.srcBlend);
    q->destBlend = static_cast<std::uint32_t>(s.destBlend);
    q->blendMode = static_cast<std::uint32_t>(s.stageMode);
    q->primitiveType = 5;
    g_renderer->AddPrimitive(q, static_cast<unsigned>(renderFlags));
  }
}

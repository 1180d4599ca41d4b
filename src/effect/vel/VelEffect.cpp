#include "effect/vel/VelEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

#include "actor/AbleToMakeEffect.h"
#include "core/SoundMgr.h"
#include "render/SceneRenderer.h"
#include "render/TextureMgr.h"
#include "res/EZeffectRes.h"
#include "res/ResourceCache.h"
#include "ui/GameModeLink.h"
#include "world/View.h"
#include "world/World.h"

namespace {

std::int32_t VelClampToInt(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ISkillEffect* MakeVelEffect(CGameObject* owner, int effectId, const Vector3& offset) {
  auto* launcher = dynamic_cast<CAbleToMakeEffect*>(owner);
  if (!launcher) return nullptr;
  auto effect = std::make_unique<CVelEffect>();
  effect->Init(launcher, effectId, offset.x, offset.y, offset.z);
  return effect.release();
}

CVelEffect::CVelEffect() = default;

CVelEffect::~CVelEffect() {
  // The list is taken first: a primitive told to go reaches this effect no more.
  std::list<CEffectPrim*> primitives;
  primitives.swap(m_primitives);
  for (CEffectPrim* p : primitives) p->OnMessage(nullptr, CEffectPrim::kMsgOwnerGone);
  m_lastPrim = nullptr;
  if (CAbleToMakeEffect* owner = m_owner) {
    m_owner = nullptr;
    owner->SendMsg(this, kMsgEnded, m_effectId, 0, 0, 0);
  }
  if (m_strRes) m_strRes->Unlock();
  m_strRes = nullptr;
}

// ---- Set-up ----

void CVelEffect::Init(CAbleToMakeEffect* owner, int effectId, float x, float y, float z) {
  m_effectId = effectId;
  m_owner = owner;
  if (owner) {
    m_pos = owner->m_pos;
    m_angle = owner->m_angle;
  }
  SetDuration(DurationOf(effectId));
  m_offset = Vector3(x, y, z);
  int repeats = 0;
  const std::string name = StrFileOf(effectId, GameModeLink().SimplifiedEffects(), repeats);
  if (effectId == 1021) m_strRepeats = repeats;
  if (!name.empty()) LoadStrAnimation(name);
}

void CVelEffect::SetExtraValues(std::int32_t a, std::int32_t b, std::int32_t c) {
  m_param1 = static_cast<float>(a);
  m_param2 = static_cast<float>(b);
  m_param3 = static_cast<float>(c);
}

CEffectPrim* CVelEffect::SpawnPrimitive(int kind, float x, float y, float z) {
  CWorld* world = GameModeLink().GetWorld();
  if (!world) return nullptr;
  auto primitive = std::make_unique<CEffectPrim>();
  CEffectPrim* raw = primitive.get();
  raw->Attach(this, kind, x, y, z);
  m_primitives.push_back(raw);
  world->AddObject(std::move(primitive));
  m_lastPrim = raw;
  return raw;
}

CEffectPrim* CVelEffect::SpawnStandard(int kind, const char* texture, bool layersOff) {
  CEffectPrim* p = SpawnStandard(kind, {texture});
  if (!p) return nullptr;
  if (layersOff)
    for (PrimSlot& s : p->m_slots) s.active = 0;
  return p;
}

CEffectPrim* CVelEffect::SpawnStandard(int kind, std::initializer_list<const char*> textures) {
  CEffectPrim* p = SpawnPrimitive(kind, 0.0f, 0.0f, 0.0f);
  if (!p) return nullptr;
  p->m_blend = 5;
  p->m_duration = m_duration;
  p->m_frameCount = static_cast<int>(textures.size());
  p->m_textures.clear();
  for (const char* name : textures)
    p->m_textures.push_back(name ? g_texMgr.GetTexture(name, false) : nullptr);
  return p;
}

void CVelEffect::ClearLayers(CEffectPrim* p) {
  for (PrimSlot& s : p->m_slots) s = PrimSlot{};
}

// ---- Messages ----

int CVelEffect::PrimOwnerMsgValue(int index) const {
  return index >= 0 && index < 4 ? m_msgValues[index] : -1;
}

CGameObject* CVelEffect::PrimOwnerLauncher() const {
  return m_owner;
}

void CVelEffect::OnPrimMessage(CEffectPrim* sender, int message) {
  if (message == CEffectPrim::kMsgPrimGone && sender) ForgetPrimitive(sender);
}

void CVelEffect::ForgetPrimitive(const CGameObject* primitive) {
  m_primitives.remove_if([primitive](CEffectPrim* p) { return static_cast<CGameObject*>(p) == primitive; });
  if (m_lastPrim && static_cast<CGameObject*>(m_lastPrim) == primitive) m_lastPrim = nullptr;
}

std::int64_t CVelEffect::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                                 std::int64_t a3, std::int64_t) {
  if (message < std::numeric_limits<int>::min() || message > std::numeric_limits<int>::max()) return 0;
  return OnMessage(sender, static_cast<int>(message), a1, a2, a3);
}

std::int64_t CVelEffect::SendMsg(int message, std::int64_t v1) {
  return OnMessage(nullptr, message, v1, 0, 0);
}

std::int64_t CVelEffect::OnMessage(CGameObject* sender, int message, std::int64_t v1, std::int64_t v2,
                                   std::int64_t v3) {
  const auto floats = [](std::int64_t v) {
    return reinterpret_cast<const float*>(static_cast<std::intptr_t>(v));
  };
  switch (message) {
    case kMsgVector:
      if (v1) m_offset = Vector3(floats(v1)[0], floats(v1)[1], floats(v1)[2]);
      if (v2) m_targetPos = Vector3(floats(v2)[0], floats(v2)[1], floats(v2)[2]);
      return 0;
    case kMsgOwnerGone:
      m_owner = nullptr;
      return 0;
    case kMsgPrimitiveEnded:
      if (v1 != 0) {
        std::list<CEffectPrim*> primitives;
        primitives.swap(m_primitives);
        m_lastPrim = nullptr;
        for (CEffectPrim* p : primitives) p->OnMessage(nullptr, CEffectPrim::kMsgOwnerGone);
      } else if (sender) {
        ForgetPrimitive(sender);
      }
      return 0;
    case kMsgLevel:
      if (v1 == 0xFFFE) {
        if (v2 == 128) m_pos = Vector3(-1.0f, -1.0f, -1.0f);
        if (v2 == 130) m_pos = Vector3(-2.0f, -2.0f, -2.0f);
      } else if (v1 == 0xFFFF) {
        switch (v2) {
          case 128:
            m_pos = Vector3(250.0f, 150.0f, 150.0f);
            break;
          case 130:
          case 250:
            m_pos = Vector3(200.0f, 200.0f, 0.0f);
            break;
          case 169:
            m_pos = Vector3(180.0f, 180.0f, 250.0f);
            break;
          case 243:
            m_pos = Vector3(250.0f, 250.0f, 250.0f);
            SetDuration(VelClampToInt(v3));
            break;
          case 792:
          case 824:
          case 925:
            m_pos = Vector3(250.0f, 250.0f, 250.0f);
            break;
          default:
            break;
        }
      } else {
        m_level = VelClampToInt(std::min<std::int64_t>(v1, 50));
      }
      return 0;
    case kMsgParams:
      if (v1) {
        const auto* words = reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1));
        std::memcpy(&m_param1, words, 4);
        std::memcpy(&m_param2, words + 4, 4);
        std::memcpy(&m_param3, words + 8, 4);
        std::memcpy(&m_param4, words + 12, 4);
      }
      return 0;
    case kMsgSetValue:
      SetDuration(VelClampToInt(v1));
      return 0;
    case kMsgColour:
      m_msgValues[0] = VelClampToInt(v1);
      m_msgValues[1] = VelClampToInt(v2);
      m_msgValues[2] = VelClampToInt(v3);
      return 0;
    default:
      return 0;
  }
}

// ---- The .str animation ----

int CVelEffect::StrLayerCount() const {
  if (!m_strRes) return 0;
  return std::clamp(m_strRes->layerCount, 0, std::min<int>(CEZeffectRes::kMaxLayers, kMaxLayers));
}

bool CVelEffect::LoadStrAnimation(const std::string& name) {
  auto* res = dynamic_cast<CEZeffectRes*>(GetResourceCache().GetRes(name.c_str()));
  if (!res) return false;
  if (m_strRes) m_strRes->Unlock();
  m_strRes = res;
  m_strRes->Lock();
  m_finishedLayers = 0;
  const int layers = StrLayerCount();
  m_activeLayers = layers - (layers > 0 && strkey::KeyCount(m_strRes->layers[0]) == 0 ? 1 : 0);
  return true;
}

void CVelEffect::RestartStrAnimation() {
  if (!m_strRes) return;
  m_finishedLayers = 0;
  m_frame = 0;
  const int layers = StrLayerCount();
  m_activeLayers = layers - (layers > 0 && strkey::KeyCount(m_strRes->layers[0]) == 0 ? 1 : 0);
  std::fill(m_layerKeyIndex, m_layerKeyIndex + layers, 0);
}

void CVelEffect::ApplyStrKey(int layer, int k) {
  const StrLayer& l = m_strRes->layers[static_cast<std::size_t>(layer)];
  const StrKeyFrame& key = l.keys[static_cast<std::size_t>(k)];
  StrLayerState& s = m_layerStates[layer];
  if (key.type == 0) {
    strkey::CopyKey(key, s);
    if (m_layerKeyIndex[layer] != -1 && k + 1 < strkey::KeyCount(l) &&
        l.keys[static_cast<std::size_t>(k) + 1].frame == key.frame)
      ++m_layerKeyIndex[layer];
    return;
  }
  strkey::AddKeyDeltas(key, s);
  const int textures = std::clamp(l.textureCount, 0, StrLayer::kMaxTextures);
  // The frame difference is taken in 64 bits: a key frame from the file may lie anywhere.
  const long long elapsed = static_cast<long long>(m_frame) - key.frame;
  s.textureFrame = strkey::NextTextureFrame(
      s.textureFrame, key, textures,
      static_cast<int>(std::clamp<long long>(elapsed, 0, std::numeric_limits<int>::max())));
}

bool CVelEffect::ProcessStrAnimation(float x, float y, float z) {
  if (!m_strRes) return false;
  if (m_finishedLayers >= m_activeLayers) {
    ++m_strPlays;
    if (m_strPlays > m_strRepeats) return false;
    RestartStrAnimation();
  }
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  const CView* view = GameModeLink().GetView();
  if (g_renderer && view && m_owner) g_renderer->ProjectPoint(m_owner->m_pos, view->viewMatrix, sx, sy, rhw);
  m_screenPos = Vector3(sx + x, sy + y, z);
  m_hasStrOffset = (x == 0.0f && y == kStrOffsetY && z == 0.0f) ? 0 : 1;
  const int layers = StrLayerCount();
  for (int i = 0; i < layers; ++i) {
    m_layerVisible[i] = 0;
    const StrLayer& layer = m_strRes->layers[static_cast<std::size_t>(i)];
    const int keys = strkey::KeyCount(layer);
    if (keys == 0 || m_layerKeyIndex[i] == -1) continue;
    int k = m_layerKeyIndex[i];
    if (k < 0 || k >= keys) {  // moved past the last key by a run of keys of one frame
      m_layerKeyIndex[i] = -1;
      ++m_finishedLayers;
      continue;
    }
    const int keyFrame = layer.keys[static_cast<std::size_t>(k)].frame;
    if (m_frame < keyFrame) continue;
    if (m_frame > keyFrame && k + 1 < keys && layer.keys[static_cast<std::size_t>(k) + 1].frame == m_frame) {
      m_layerKeyIndex[i] = ++k;
      if (k >= keys - 1) {
        m_layerKeyIndex[i] = -1;
        ++m_finishedLayers;
      }
    }
    ApplyStrKey(i, k);
    m_layerVisible[i] = 1;
  }
  return true;
}

void CVelEffect::Render(const Matrix3x4& view) {
  if (!m_strRes || !m_owner || !g_renderer) return;
  constexpr float kDepth = 0.0000310212199f;
  float px = 0.0f, py = 0.0f, rhw = 0.0f;
  g_renderer->ProjectPoint(m_pos, view, px, py, rhw);
  const float scale = g_renderer->ScaleByProjection(rhw);
  const int layers = StrLayerCount();
  for (int e = 1; e < layers; ++e) {
    if (!m_layerVisible[e]) continue;
    const StrLayerState& s = m_layerStates[e];
    const strkey::LayerQuad shape = strkey::MakeLayerQuad(s);
    const int index = std::max(0, strkey::TruncToInt(s.textureFrame));
    CTexture* texture = TextureOf(m_strRes->GetTexture(e, index));
    if (!texture) texture = DefaultTexture();
    const float ru = ImageRatioU(texture), rv = ImageRatioV(texture);
    RenderQuad* q = g_renderer->NewQuad();
    for (int k = 0; k < 4; ++k) {
      TLVertex& v = q->quad[k];
      v.x = shape.x[k] * scale + m_screenPos.x;
      v.y = shape.y[k] * scale + m_screenPos.y;
      v.z = kDepth;
      v.rhw = rhw;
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
    g_renderer->AddPrimitive(q, 5u);
  }
}

// ---- Sounds ----

void CVelEffect::PlayWaveAtEffect(const char* name, float height) {
  CSoundMgr* sound = GetSoundMgr();
  if (!sound) return;
  Vector3 listener = m_pos;
  if (CWorld* world = GameModeLink().GetWorld(); world && world->player) world->player->GetWorldPos(listener);
  sound->PlayWave(name, m_pos.x - listener.x, height, m_pos.z - listener.z, 250, 40, 1.0f);
}

void CVelEffect::PlayWaveAtOwner(const char* name, float height) {
  MoveToOwner();
  PlayWaveAtEffect(name, height);
}

void CVelEffect::PlayWaveAtListener(const char* name) {
  if (CSoundMgr* sound = GetSoundMgr()) sound->PlayWave(name, 0.0f, 0.0f, 0.0f, 250, 40, 1.0f);
}

// ---- The owner's looks ----

void CVelEffect::MoveToOwner() {
  if (m_owner) m_pos = m_owner->m_pos;
}

void CVelEffect::SetOwnerBits(std::uint32_t bits) {
  if (m_owner) m_owner->m_drawFlags |= bits;
}

bool CVelEffect::SetOwnerBitOnce(std::uint32_t bit) {
  if (!m_owner || (m_owner->m_drawFlags & bit) != 0) return false;
  m_owner->m_drawFlags |= bit;
  return true;
}

void CVelEffect::TintOwner(int red, int green, int blue) {
  if (m_owner) m_owner->SetColor(-1, red, green, blue);
}

void CVelEffect::RandomTintOwner(int modulus) {
  const int blue = std::rand() % modulus;
  const int green = std::rand() % modulus;
  const int red = std::rand() % modulus;
  TintOwner(red, green, blue);
}

void CVelEffect::SpinOwner(float degrees) {
  if (!m_owner) return;
  m_owner->m_angle += degrees;
  if (m_owner->m_angle > 360.0f) m_owner->m_angle -= 360.0f;
}

void CVelEffect::ShakeScreen(int length) {
  GameModeLink().SendMsg(122, length, 0, 0, 0);
}

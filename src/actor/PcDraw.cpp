// The player character's drawing: its layers in the order of its facing and of the head-position file,
// the head on the body's attach point and the headgears on the head's, the headgears ordered by the
// interface script's priorities, the garment before or after the body, small depth biases that keep
// one character's layers in order, and the per-layer effects of the draw flags.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "actor/Pc.h"
#include "actor/PcScriptAnswers.h"
#include "core/ClientInfo.h"
#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "math/AngleTables.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "res/ActRes.h"
#include "res/ImfRes.h"
#include "res/PaletteRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace {

// Draw flags only the player character's layers read.
constexpr std::uint32_t kPcDrawWeaponAdditive = 0x2;
constexpr std::uint32_t kPcDrawWeaponTwice = 0x4;
constexpr std::uint32_t kPcDrawRise = 0x10000;
constexpr std::uint32_t kPcDrawAppear = 0x20000;
constexpr std::uint32_t kPcDrawSink = 0x100000;
// The draw-state bit of the footprint trail's second mode.
constexpr std::uint32_t kPcFootprintDrawState = 0x8000;
// The status that shows hidden characters as silhouettes.
constexpr int kSilhouetteStatus = 184;
// The message and value the drawing sends itself for each body layer drawn.
constexpr std::int32_t kDrawMarkValue = 166;
// The headgear drawn with its own blend.
constexpr int kBlendedMidHeadgear = 185;
constexpr int kBlendHeadgearMid = 0x11;
// The layer number the quad log gives the garment.
constexpr int kGarmentLayer = 9;

// "이팩트\orcface"
constexpr const char kOrcFace[] = "\xC0\xCC\xC6\xD1\xC6\xAE\\orcface";

template <typename T>
T* PcCachedRes(const std::string& name) {
  if (name.empty()) return nullptr;
  return dynamic_cast<T*>(GetResourceCache().GetRes(name.c_str()));
}

// The image of a layer in the sprite's lists; null for an empty layer or an index past the list.
const SprImage* PcLayerImage(const CSprRes& spr, const ActLayer& layer) {
  if (layer.imageIndex < 0 || layer.imageKind < 0 || layer.imageKind > 1) return nullptr;
  const std::vector<SprImage>& list = spr.images[layer.imageKind];
  if (static_cast<std::size_t>(layer.imageIndex) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(layer.imageIndex)];
}

bool PcAttachPoint(const CActFrame& frame, int& x, int& y, int& type) {
  if (frame.attachPoints.empty()) return false;
  x = frame.attachPoints[0].x;
  y = frame.attachPoints[0].y;
  type = frame.attachPoints[0].attribute;
  return true;
}

CLuaBridge* Lua() {
  return g_clientState.m_luaHost;
}

// The game mode's camera distance is near below 320.
bool NearCamera() {
  return GameModeLink().GetCameraDistance() < 320.0f;
}

// 400 / the view's requested camera distance (1 without a usable distance).
float EffectUnit() {
  const CView* view = GameModeLink().GetView();
  const float d = view ? view->requestedDistance : 0.0f;
  return d > 0.0f && std::isfinite(d) ? 400.0f / d : 1.0f;
}

void AddDepth(SpriteQuad& q, float z, float w) {
  q.bottomDepth += z;
  q.topDepth += w;
}

void PcScreenSize(float& w, float& h) {
  w = 640.0f;
  h = 480.0f;
  if (g_renderer) {
    w = static_cast<float>(g_renderer->screenWidth);
    h = static_cast<float>(g_renderer->screenHeight);
  }
}

int PcScreenInt(float v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f));
}

// The script's headgear priority of a facing, layer and view id; -1 when it cannot answer.
int HeadgearPriority(int dir, int layer, int viewId) {
  CLuaBridge* lua = Lua();
  if (!lua) return -1;
  return CPcScriptAnswers::Answer(lua, CPcScriptAnswers::kLayerPriority, {dir, layer, viewId, 0, 0}, [&] {
    int priority = -1;
    return lua->CallFunction("GetLayerPriority", "ddd>d", dir, layer, viewId, &priority) ? priority : -1;
  });
}

struct HeadgearDraw {
  SpriteQuad quad;
  const SpritePalette* palette = nullptr;
  int blend = 0;
  int layer = 0;
  CPc::AfterImageRecord afterImage;
};

// How far a player layer's after-images stand off, in pixels at the camera distance 400.
constexpr float kAfterImageShift = 4.0f;

}  // namespace

// ---- The files looked up by name ----

const CImfRes* CPc::ImfRes() {
  if (m_imfLooked && m_imfResName == m_imfName) return m_imfRes;
  if (m_imfRes) m_imfRes->Unlock();
  m_imfRes = PcCachedRes<CImfRes>(m_imfName);
  if (m_imfRes) m_imfRes->Lock();
  m_imfResName = m_imfName;
  m_imfLooked = true;
  return m_imfRes;
}

void CPc::GarmentRes(const CActRes*& act, const CSprRes*& spr) {
  const std::int32_t key[4] = {GetDisplayJob(), m_sex, m_garment, m_formFlag != 0 ? 1 : 0};
  if (!std::equal(std::begin(key), std::end(key), std::begin(m_garmentKey))) {
    std::copy(std::begin(key), std::end(key), std::begin(m_garmentKey));
    if (m_garmentAct) m_garmentAct->Unlock();
    if (m_garmentSpr) m_garmentSpr->Unlock();
    m_garmentAct = nullptr;
    m_garmentSpr = nullptr;
    const std::string sprName = g_clientState.GetRobeSprName(key[0], m_sex, m_garment, key[3] != 0);
    const std::string actName = g_clientState.GetRobeActName(key[0], m_sex, m_garment, key[3] != 0);
    if (!sprName.empty() && !actName.empty() && GetResourceCache().ExistsByString(sprName) &&
        GetResourceCache().ExistsByString(actName)) {
      m_garmentSpr = PcCachedRes<CSprRes>(sprName);
      m_garmentAct = PcCachedRes<CActRes>(actName);
      if (m_garmentSpr) m_garmentSpr->Lock();
      if (m_garmentAct) m_garmentAct->Lock();
    }
  }
  act = m_garmentAct;
  spr = m_garmentSpr;
}

// ---- Render ----

void CPc::Render(const Matrix3x4& view) {
  if (IsOptionBit14(m_option)) UpdateFootprints(1);
  if ((m_drawFlags & kPcFootprintDrawState) != 0) UpdateFootprints(2);
  if (GameModeLink().HasStatus(kSilhouetteStatus) && !(m_isVisible && m_isBodyShown) &&
      !IsOptionHiddenBit6(m_option)) {
    SetColor(-1, 0, 0, 0);
    DrawLayers(view, 0);
    return;
  }
  if (m_isVisible) {
    if ((m_state != kActorSitting && m_state != kActorDead) ||
        (m_state == kActorSitting && GetDisplayJob() == 4048))
      RenderShadow(view, m_scale);
    if (m_isBodyShown) {
      if (IsSpecialAccount(m_actorId))
        DrawBodyOnly(view);
      else
        DrawLayers(view, 0);
    }
    return;
  }
  ProjectBase(view);
}

// ---- Frames and offsets ----

const CActFrame& CPc::GetLayerFrame(int layer, const CActRes& act, int& action, bool& redirected) const {
  redirected = false;
  action = m_curAction;
  const int j = GetDisplayJob();
  if (j >= 4046 && j <= 4048 && m_curAction >= 88 && layer >= 1 && layer <= 4) {
    const int a = m_curAction, f = m_curFrame;
    if (a <= 95 && f >= 3 && f <= 5) {
      static constexpr int kFirst[4] = {6, 6, 2, 2};
      static constexpr int kSecond[4] = {5, 7, 1, 3};
      const int pair = (a - 88) / 2;
      if (m_sex == 0 && f != 3) {
        action = f == 4 ? kFirst[pair] : kSecond[pair];
        redirected = true;
      } else if (m_sex == 1 && f != 5) {
        action = f == 3 ? kFirst[pair] : kSecond[pair];
        redirected = true;
      }
    } else if (a >= 96 && f == 1) {
      action = a <= 97 ? 0 : a <= 99 ? 6 : a <= 101 ? 4 : 2;
      redirected = true;
    }
  }
  return redirected ? act.GetFrame(action, 0) : act.GetFrame(m_curAction, m_curFrame);
}

bool CPc::IsHeadgearIgnoringRide(int layer) const {
  const std::uint32_t o = m_option;
  const bool rides = m_formFlag || IsOptionRiding(o) || IsOptionDragon(o) || IsOptionDragon2(o) ||
                     IsOptionDragon3(o) || IsOptionDragon4(o) || IsOptionDragon5(o) ||
                     IsOptionWolfRiding(o) || IsOptionMadogear(o);
  if (!rides) return false;
  if (m_baseAction != 0 && m_baseAction != 8 && m_baseAction != 16 && m_baseAction != 64) return false;
  const int viewId = layer == kPcLayerHeadTop   ? m_headgearTop
                     : layer == kPcLayerHeadMid ? m_headgearMid
                                                : m_headgearBottom;
  bool ignored = false;
  if (CLuaBridge* lua = Lua();
      lua && lua->CallTableFunction("TB_Layer_Priority", "IsIgnoredRidingState", "d>b", viewId, &ignored) &&
      ignored)
    return true;
  static constexpr int kRideMids[] = {1582, 1656, 1669, 1705, 1715, 1741, 1754,
                                      1756, 1757, 1804, 1812, 1815, 1818};
  return layer == kPcLayerHeadMid &&
         std::find(std::begin(kRideMids), std::end(kRideMids), m_headgearMid) != std::end(kRideMids);
}

int CPc::GetUnmountedHeadOffsetY(const CActFrame& headFrame) const {
  const int job = CClientState::GetUnmountedJob(GetDisplayJob());
  const CActRes* body = PcCachedRes<CActRes>(g_clientState.GetBodyActName(job, m_sex));
  if (!body || body->GetAction(m_curAction).empty()) return 0;
  int bx = 0, by = 0, bt = 0, hx = 0, hy = 0, ht = 0;
  if (!PcAttachPoint(body->GetFrame(m_curAction, m_curFrame), bx, by, bt) ||
      !PcAttachPoint(headFrame, hx, hy, ht) || bt != ht)
    return 0;
  return by - hy;
}

// ---- Depth ----

void CPc::BiasHeadgearDepth(int layer, SpriteQuad& quad) const {
  const bool near = NearCamera();
  if (layer == kPcLayerHeadBottom && near) AddDepth(quad, 0.000027f, 0.000027f);
  if (layer == kPcLayerHeadTop) {
    if (near)
      AddDepth(quad, 0.00004f, 0.0001f);
    else
      AddDepth(quad, 0.0f, 0.000045f);
  }
  if (layer == kPcLayerHeadMid && near) AddDepth(quad, 0.00003f, 0.00003f);
}

void CPc::BiasLayerDepth(int layer, SpriteQuad& quad) const {
  const SpriteQuad computed = quad;
  if (layer == kPcLayerHead && NearCamera()) AddDepth(quad, 0.000025f, 0.000025f);
  if (layer == kPcLayerWeapon) {
    AddDepth(quad, 0.00006f, 0.00006f);
    return;
  }
  if (!m_formFlag) return;
  const char* function = layer == kPcLayerHead                 ? "GetHeadOow"
                         : layer == kPcLayerBody || layer >= 6 ? "GetBodyOow"
                                                               : nullptr;
  CLuaBridge* lua = Lua();
  double v = 0.0;
  if (function && lua && lua->CallFunction(function, "ddd>l", m_job, m_curAction, m_curFrame, &v)) {
    quad.bottomDepth = computed.bottomDepth - static_cast<float>(v);
    quad.topDepth = computed.topDepth - static_cast<float>(v);
  }
}

// ---- Garment ----

bool CPc::IsGarmentOnTop() const {
  CLuaBridge* lua = Lua();
  if (!lua) return true;
  const CPcScriptAnswers::Args args = {m_garment, m_sex, m_job, m_curAction, m_curFrame};
  return CPcScriptAnswers::Answer(lua, CPcScriptAnswers::kGarmentOnTop, args, [&] {
           bool top = true;
           return lua->CallFunction("DrawOnTop", "ddddd>b", m_garment, m_sex, m_job, m_curAction, m_curFrame,
                                    &top)
                      ? top
                      : true;
         }) != 0;
}

bool CPc::IsGarmentTopLayer() const {
  CLuaBridge* lua = Lua();
  if (!lua) return false;
  return CPcScriptAnswers::Answer(lua, CPcScriptAnswers::kGarmentTopLayer, {m_garment, 0, 0, 0, 0}, [&] {
           bool top = false;
           return lua->CallFunction("IsTopLayer", "d>b", m_garment, &top) ? top : false;
         }) != 0;
}

void CPc::DrawGarment(int pass, const Matrix3x4&, float scale, float sx, float sy, const Vector3& viewPos,
                      float xOffset, int& layerNumber) {
  if (m_garment <= 0 || (m_curAction >= 64 && m_curAction <= 71)) return;
  if (m_bodyDrawFlags == -1 && m_bodyLayerX == -1 && m_bodyLayerY == -1) return;
  if (IsGarmentOnTop() != (pass == 1)) {
    ++layerNumber;
    return;
  }
  const CActRes* act = nullptr;
  const CSprRes* spr = nullptr;
  GarmentRes(act, spr);
  if (!spr || !act || act->GetAction(m_curAction).empty()) return;
  const CActFrame& frame = act->GetFrame(m_curAction, m_curFrame);
  const CView* view = GameModeLink().GetView();
  const bool topLayer = pass == 1 && IsGarmentTopLayer();
  for (const ActLayer& layer : frame.layers) {
    if (layer.imageIndex == -1) continue;
    const SprImage* image = PcLayerImage(*spr, layer);
    if (!image) continue;
    SpriteQuad quad;
    LayerRect rect;
    // Behind the body the garment lies on the gentler depth slope, so that it stays behind the body
    // along its whole height.
    if (!CalcLayerQuad(pass, layerNumber, scale, layer, sx, sy, viewPos, xOffset, *image, quad, rect, 0.0f,
                       0.0f, pass == 0))
      continue;
    const SpriteQuad computed = quad;
    if (pass == 0 && view && view->latitude >= -40.0f) AddDepth(quad, -0.0000065f, -0.0000065f);
    if (m_curAction >= 58 && m_curAction <= 61) AddDepth(quad, 0.0000065f, 0.0000065f);
    if (topLayer) {
      const float d = NearCamera() ? 0.000251f : 0.00011f;
      quad.bottomDepth = computed.bottomDepth + d;
      quad.topDepth = computed.topDepth + d;
    }
    int blend = m_bodyDrawFlags;
    m_drawingLayer = kGarmentLayer;
    ApplyLayerEffects(quad, layer, 0, rect, xOffset, &spr->palette, blend, {sx, sy, 0.0f, 0.0f});
    DrawQuad(quad, &spr->palette, blend);
  }
  ++layerNumber;
}

// ---- The transform body and the body alone ----

void CPc::DrawTransformBody(float scale, float sx, float sy, const Vector3& viewPos, float xOffset,
                            float rhw) {
  if (GetTransformJob() < 0) return;
  const CActRes* act = m_layerAct[kPcLayerBody];
  const CSprRes* spr = m_layerSpr[kPcLayerBody];
  float screenW = 0.0f, screenH = 0.0f;
  PcScreenSize(screenW, screenH);
  PickRect pick{static_cast<int>(screenW), static_cast<int>(screenH), 0, 0, rhw};
  if (act && spr) {
    if (m_state == kActorDead || m_isStateLocked) {
      m_curAction = GetTransformStateAction(m_state);
      m_curFrame = std::max(act->GetFrameCount(m_curAction) - 1, 0);
    }
    const CActFrame* frame = &act->GetFrame(m_curAction, m_curFrame);
    if (frame->layers.empty()) frame = &act->GetFrame(0, m_curFrame);
    int number = 0;
    for (const ActLayer& layer : frame->layers) {
      const SprImage* image = PcLayerImage(*spr, layer);
      if (!image) continue;
      SpriteQuad quad;
      LayerRect rect;
      if (!CalcLayerQuad(number, number, scale, layer, sx, sy, viewPos, xOffset, *image, quad, rect))
        continue;
      ++number;
      if (GameModeLink().GetCameraDistance() >= 320.0f) AddDepth(quad, -0.0000025f, -0.0000025f);
      SetTransformCap(PcScreenInt((quad.bottom - quad.top) / 4.0f));
      if (m_isPickable) ExtendPickRect(pick, rect);
      int blend = m_bodyDrawFlags;
      m_drawingLayer = kPcLayerBody;
      AfterImageRecord afterImage;
      ApplyLayerEffects(quad, layer, 0, rect, xOffset, &spr->palette, blend, {sx, sy, 0.0f, 0.0f},
                        &afterImage);
      DrawQuad(quad, &spr->palette, kBlendNormal);
      DrawAfterImages(afterImage, quad, &spr->palette);
    }
  }
  AddPickBox(pick, PcScreenInt(sx), PcScreenInt(sy));
  m_drawn = 1;
}

void CPc::DrawBodyOnly(const Matrix3x4& view) {
  Vector3 viewPos;
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  if (!ProjectBody(view, viewPos, sx, sy, rhw)) return;
  float s = g_renderer->ScaleByProjection(rhw);
  m_screenScale = SpriteScreenScale > 0.0f ? s / SpriteScreenScale : s;
  const float xOffset =
      g_renderer->GetProjectionFactor() * (static_cast<float>(m_offsetX) * m_scale) * m_screenScale;
  const CActRes* act = m_layerAct[kPcLayerBody];
  const CSprRes* spr = m_layerSpr[kPcLayerBody];
  if (m_layerActName[kPcLayerBody].empty() || m_layerSprName[kPcLayerBody].empty() || !act || !spr) return;
  if (m_curFrame >= act->GetFrameCount(m_curAction) || act->GetAction(m_curAction).empty()) return;
  float screenW = 0.0f, screenH = 0.0f;
  PcScreenSize(screenW, screenH);
  PickRect pick{static_cast<int>(screenW), static_cast<int>(screenH), 0, 0, rhw};
  const SpritePalette* palette = &spr->palette;
  if (m_paletteNum != 0) {
    const CPaletteRes* p = PcCachedRes<CPaletteRes>(m_paletteName);
    palette = p ? &p->converted : nullptr;
  }
  bool drawn = false;
  int number = 0;
  for (const ActLayer& layer : act->GetFrame(m_curAction, m_curFrame).layers) {
    const SprImage* image = PcLayerImage(*spr, layer);
    if (!image) continue;
    SpriteQuad quad;
    LayerRect rect;
    if (!CalcLayerQuad(number, number, s, layer, sx, sy, viewPos, xOffset, *image, quad, rect)) continue;
    ++number;
    drawn = true;
    if (m_isPickable) ExtendPickRect(pick, rect);
    std::int32_t mark = kDrawMarkValue;
    SendMsg(this, kMsgDrawMark, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&mark)), 0, 0, 0);
    m_drawingLayer = kPcLayerBody;
    DrawQuad(quad, palette, kBlendNormal);
  }
  if (drawn)
    AddPickBox(pick, PcScreenInt(sx), PcScreenInt(sy));
  else
    SetScreenPos(PcScreenInt(sx), PcScreenInt(sy));
}

// ---- The layers ----

void CPc::DrawLayers(const Matrix3x4& view, int weaponFlash) {
  Vector3 viewPos;
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  m_drawn = 1;
  if (!ProjectBody(view, viewPos, sx, sy, rhw)) return;
  const int displayJob = GetDisplayJob();
  const float projected = g_renderer->ScaleByProjection(rhw);
  m_screenScale = SpriteScreenScale > 0.0f ? projected / SpriteScreenScale : projected;
  const float xOffset =
      g_renderer->GetProjectionFactor() * (static_cast<float>(m_offsetX) * m_scale) * m_screenScale;
  const float s = ScaleByPulse(projected) * CClientState::GetBabyBodyScale(displayJob);
  const CImfRes* imf = ImfRes();
  if (GetTransformJob() >= 1) {
    DrawTransformBody(s, sx, sy, viewPos, xOffset, rhw);
    return;
  }
  float screenW = 0.0f, screenH = 0.0f;
  PcScreenSize(screenW, screenH);
  PickRect pick{static_cast<int>(screenW), static_cast<int>(screenH), 0, 0, rhw};
  int layerNumber = 0;
  bool drawn = false;
  DrawGarment(0, view, s, sx, sy, viewPos, xOffset, layerNumber);

  std::map<int, HeadgearDraw> headgears;
  const int dir = m_curAction - m_baseAction;
  const bool away = dir >= 2 && dir <= 5;
  // The layers at the two .imf positions. A position the file does not answer (no file, no entry for
  // the frame) takes the one of body and head the other position did not, so that each is drawn once;
  // without any answer the body stands at position 1, drawn first.
  int atPos[2] = {imf ? imf->GetLayerAtPriority(0, m_curAction, m_curFrame) : -1,
                  imf ? imf->GetLayerAtPriority(1, m_curAction, m_curFrame) : -1};
  if (atPos[0] == -1 && atPos[1] == -1) {
    atPos[0] = kPcLayerHead;
    atPos[1] = kPcLayerBody;
  } else if (atPos[1] == -1) {
    atPos[1] = atPos[0] == kPcLayerBody ? kPcLayerHead : kPcLayerBody;
  } else if (atPos[0] == -1) {
    atPos[0] = atPos[1] == kPcLayerBody ? kPcLayerHead : kPcLayerBody;
  }
  const auto atPosition = [&atPos](int position) { return atPos[position]; };
  bool headSeen = false;
  int bodyCount = 0;
  bool stopped = false;
  for (int n = 7; n >= 0 && !stopped; --n) {
    int L = away ? (n == 7 ? 7 : n >= 5 ? atPosition(n - 5) : 6 - n) : (n >= 6 ? atPosition(n - 6) : 7 - n);
    if (L == kPcLayerHead) headSeen = true;
    if (headSeen && L == kPcLayerBody && bodyCount == 0) {
      bodyCount = 1;
      L = kPcLayerHeadMid;  // taken as 2, drawn as 4
    } else if (L == kPcLayerHeadBottom && bodyCount == 1) {
      bodyCount = 2;
      L = kPcLayerBody;
    } else {
      if (L < 0 || L > 8) L = 0;
      if (L == 2)
        L = 4;
      else if (L == 4)
        L = 2;
    }

    if (m_layerActName[L].empty() || m_layerSprName[L].empty()) continue;
    if (L >= kPcLayerWeapon &&
        !((m_curAction >= 32 && m_curAction <= 39) || (m_curAction >= 80 && m_curAction <= 95)))
      continue;
    const CActRes* act = m_layerAct[L];
    const CSprRes* spr = m_layerSpr[L];
    if (L == kPcLayerHead && IsOptionBit11(m_option)) {
      act = PcCachedRes<CActRes>(std::string(kOrcFace) + ".act");
      spr = PcCachedRes<CSprRes>(std::string(kOrcFace) + ".spr");
    }
    if (!act || !spr) continue;
    // A file without the current action ends this character's draw before any of its tables is read.
    if (m_curAction < 0 || static_cast<std::size_t>(m_curAction) >= act->actions.size()) {
      stopped = true;
      break;
    }
    if (m_curFrame >= act->GetFrameCount(m_curAction)) continue;
    int redirectedAction = m_curAction;
    bool redirected = false;
    const CActFrame* frame = &GetLayerFrame(L, *act, redirectedAction, redirected);
    if (L == kPcLayerWeaponLight && frame->eventId != -1) {
      const std::string event = act->GetEventName(frame->eventId);
      if (event.find(".wav") != std::string::npos) {
        const std::size_t n = std::min(event.size(), sizeof m_pendingSound - 1);
        std::memcpy(m_pendingSound, event.data(), n);
        m_pendingSound[n] = '\0';
      }
      m_hasPendingSound = 1;
    }
    const CActRes* headAct = m_layerAct[kPcLayerHead];
    if (L >= kPcLayerHeadBottom && L <= kPcLayerHeadMid && headAct) {
      const int c1 = headAct->GetAction(m_curAction).empty() ? 0 : headAct->GetFrameCount(m_curAction);
      const int c2 = static_cast<int>(act->GetAction(m_curAction).size());
      if (c1 > 0 && c2 > 0 && c1 < c2 && c2 % c1 == 0)
        frame = &act->GetFrame(m_curAction, m_curFrame * (c2 / c1));
    }
    const ActLayer* layer = &frame->GetLayer(L == kPcLayerHead ? 1 : 0);
    if (layer->imageIndex == -1) continue;
    const SprImage* image = PcLayerImage(*spr, *layer);
    if (!image) continue;

    float dx = 0.0f, dy = 0.0f;
    if (L == kPcLayerBody || L == kPcLayerHead) {
      CLuaBridge* lua = Lua();
      if (m_formFlag && lua) {
        int ex = 0, ey = 0;
        if (lua->CallFunction("GetBodySprEditInfo", "ddd>dd", m_job, m_curAction, m_curFrame, &ex, &ey))
          dx += static_cast<float>(ex), dy += static_cast<float>(ey);
        if (L == kPcLayerHead && m_sex == 0 &&
            lua->CallFunction("GetHeadSprEditInfo", "ddd>dd", m_job, m_curAction, m_curFrame, &ex, &ey))
          dx += static_cast<float>(ex), dy += static_cast<float>(ey);
      }
      if (L == kPcLayerHead) {
        const CActRes* bodyAct = m_layerAct[kPcLayerBody];
        int bx = 0, by = 0, bt = 0, hx = 0, hy = 0, ht = 0;
        if (bodyAct && PcAttachPoint(bodyAct->GetFrame(m_curAction, m_curFrame), bx, by, bt) &&
            PcAttachPoint(*frame, hx, hy, ht) && bt == ht) {
          dx += static_cast<float>(bx - hx);
          dy += static_cast<float>(by - hy);
          s_headOffsetX = static_cast<int>(dx);
          s_headOffsetY = static_cast<int>(dy);
        }
      }
    } else if ((L >= kPcLayerHeadBottom && L <= kPcLayerHeadMid) || L == kPcLayerSpare) {
      int synced = m_curFrame;
      if (const CActFrame* sub = CClientState::GetSyncedSubFrame(headAct, act, m_curAction, m_curFrame,
                                                                 m_motionStartTime, synced);
          sub && synced != m_curFrame) {
        frame = sub;
        layer = &sub->GetLayer(0);
        image = PcLayerImage(*spr, *layer);
        if (!image) continue;
      }
      if (headAct) {
        const CActFrame& headFrame =
            redirected ? headAct->GetFrame(redirectedAction, 0) : headAct->GetFrame(m_curAction, m_curFrame);
        int hx = 0, hy = 0, ht = 0, lx = 0, ly = 0, lt = 0;
        if (PcAttachPoint(headFrame, hx, hy, ht) && PcAttachPoint(*frame, lx, ly, lt) && ht == lt) {
          dx += static_cast<float>(hx - lx);
          dy += static_cast<float>(hy - ly);
        }
        dx += static_cast<float>(s_headOffsetX);
        dy += static_cast<float>(IsHeadgearIgnoringRide(L) ? GetUnmountedHeadOffsetY(headFrame)
                                                           : s_headOffsetY);
      }
    }

    SpriteQuad quad;
    LayerRect rect;
    if (!CalcLayerQuad(n, layerNumber, s, *layer, sx, sy, viewPos, xOffset, *image, quad, rect, dx, dy))
      continue;
    ++layerNumber;
    drawn = true;
    if (L >= kPcLayerHeadBottom && L <= kPcLayerHeadMid)
      BiasHeadgearDepth(L, quad);
    else
      BiasLayerDepth(L, quad);
    if ((L == kPcLayerBody || L == kPcLayerHead) && m_isPickable) ExtendPickRect(pick, rect);
    if (L == kPcLayerWeapon && m_formFlag) continue;
    const SpritePalette* palette = &spr->palette;
    if (L == kPcLayerBody && m_paletteNum != 0) {
      const CPaletteRes* p = PcCachedRes<CPaletteRes>(m_paletteName);
      palette = p ? &p->converted : nullptr;
    } else if (L == kPcLayerHead && m_hairColor != 0) {
      const CPaletteRes* p = PcCachedRes<CPaletteRes>(m_hairPaletteName);
      palette = p ? &p->converted : nullptr;
    }
    std::int32_t mark = kDrawMarkValue;
    SendMsg(this, kMsgDrawMark, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&mark)), 0, 0, 0);
    int blend = kBlendNormal;
    if (L == kPcLayerHeadBottom || L == kPcLayerHeadTop) blend = kBlendTranslucent;
    if (L == kPcLayerHeadMid)
      blend = m_headgearMid == kBlendedMidHeadgear ? kBlendHeadgearMid : kBlendTranslucent;
    m_drawingLayer = L;
    AfterImageRecord afterImage;
    ApplyLayerEffects(quad, *layer, L, rect, xOffset, palette, blend, {sx, sy, dx, dy}, &afterImage);
    if (L == kPcLayerWeapon && weaponFlash == 1) blend = kBlendAdditive;
    if (L >= kPcLayerHeadBottom && L <= kPcLayerHeadMid) {
      const int viewId = L == kPcLayerHeadBottom ? m_headgearBottom
                         : L == kPcLayerHeadTop  ? m_headgearTop
                                                 : m_headgearMid;
      if (viewId <= 0) continue;
      const int priority = HeadgearPriority(dir, L, viewId);
      if (priority == -1) continue;
      headgears.emplace(priority, HeadgearDraw{quad, palette, blend, L, afterImage});
      continue;
    }
    m_drawingLayer = L;
    DrawQuad(quad, palette, blend);
    DrawAfterImages(afterImage, quad, palette);
    if (L == kPcLayerBody) {
      m_bodyDrawFlags = blend;
      m_bodyLayerX = layer->x;
      m_bodyLayerY = layer->y;
      DrawGarment(1, view, s, sx, sy, viewPos, xOffset, layerNumber);
    }
  }
  if (stopped) return;

  if (!headgears.empty()) {
    float m1 = -1e30f, m2 = -1e30f;
    for (const auto& [priority, h] : headgears) {
      m1 = std::max(m1, h.quad.bottomDepth);
      m2 = std::max(m2, h.quad.topDepth);
    }
    int k = 0;
    for (auto& [priority, h] : headgears) {
      h.quad.bottomDepth = m1 + static_cast<float>(k) * 0.000001f;
      h.quad.topDepth = m2 + static_cast<float>(k) * 0.000001f;
      ++k;
      m_drawingLayer = h.layer;
      DrawQuad(h.quad, h.palette, h.blend);
      DrawAfterImages(h.afterImage, h.quad, h.palette);
    }
  }
  if (drawn)
    AddPickBox(pick, PcScreenInt(sx), PcScreenInt(sy));
  else
    SetScreenPos(PcScreenInt(sx), PcScreenInt(sy));
}

// ---- Layer effects ----

void CPc::ApplyLayerEffects(SpriteQuad& quad, const ActLayer& layer, int L, const LayerRect& rect,
                            float xOffset, const SpritePalette* palette, int& blend,
                            const LayerAnchor& anchor, AfterImageRecord* afterImage) {
  if (afterImage) afterImage->armed = false;
  const std::uint32_t F = m_drawFlags;
  // Display job 4048 floats whatever the flags: its bob is the one step that needs none.
  if (!F && GetDisplayJob() != 4048) return;
  const float s = EffectUnit();
  if ((F & kDrawAdditive) && L >= 0 && L <= 4) blend = kBlendAdditive;
  if ((F & kPcDrawWeaponAdditive) && L == kPcLayerWeapon) blend = kBlendAdditive;
  if ((F & kPcDrawWeaponTwice) && L == kPcLayerWeapon) {
    if (m_weaponToggle == 0) {
      DrawQuad(quad, palette, kBlendAdditive);
      m_weaponToggle = 1;
    } else {
      m_weaponToggle = 0;
    }
  }
  const float b = GetDisplayJob() == 4048 ? static_cast<float>(GetBobHeight()) : 0.0f;
  const bool fading = (F & (kPcDrawRise | kPcDrawAppear)) != 0;
  if ((F & kDrawPulseGlow) && L >= 0 && L <= 4 && !fading) {
    if (++m_glowPhase > 180) m_glowPhase = 0;
    const float sine = SinDeg(m_glowPhase);
    const struct {
      float e;
      std::uint32_t colour;
    } copies[2] = {{s * (sine + 3.0f), 0x64FFFFFFu}, {s * (2.0f * sine + 5.0f), 0x78FFFFFFu}};
    for (const auto& c : copies) {
      SpriteQuad g = quad;
      const bool mirrored = (layer.mirror & 1) != 0;
      g.left = static_cast<float>(rect.left) + xOffset + (mirrored ? c.e : -c.e);
      g.right = static_cast<float>(rect.right) + xOffset + (mirrored ? -c.e : c.e);
      g.top = static_cast<float>(rect.top) - c.e - b;
      g.bottom = static_cast<float>(rect.bottom) + c.e - b;
      g.bottomDepth -= 0.00005f;
      g.topDepth -= 0.00005f;
      g.angle = static_cast<float>(m_roll + layer.angle);
      g.colour = c.colour;
      DrawQuad(g, palette, kBlendAdditive);
    }
  }
  if ((F & (kDrawRings | kDrawGlowGreen)) && !(F & kPcDrawAppear) && quad.image) {
    const int j = GetDisplayJob();
    float factor = 1.0f;
    if ((j >= 4023 && j <= 4029) || j == 4045 || j == 4191) factor = 0.75f;
    if ((j >= 4030 && j <= 4044) || (j >= 4096 && j <= 4108) || (j >= 4158 && j <= 4182)) factor = 0.82f;
    float screenW = 0.0f, screenH = 0.0f;
    PcScreenSize(screenW, screenH);
    const bool mirrored = (layer.mirror & 1) != 0;
    const bool onScreen = mirrored ? (rect.top >= 1 && static_cast<float>(rect.top) < screenH &&
                                      rect.left > 0 && static_cast<float>(rect.right) < screenW)
                                   : (static_cast<float>(rect.top) < screenH && rect.bottom > 0 &&
                                      static_cast<float>(rect.left) < screenW && rect.right > 0);
    const std::uint32_t rgb = (F & kDrawRings) ? 0x3737FFu : 0x056405u;
    // The halo is the layer's image at the projection's size for the layer's depth (not the pulse's or
    // the baby body's), placed from the same screen point and offsets as the layer, so that it grows
    // out from the character's feet the way the layer stands on them.
    const float projected = g_renderer ? g_renderer->ScaleByProjection(quad.bottomDepth) : 1.0f;
    const float width = static_cast<float>(quad.image->FullWidth());
    const float height = static_cast<float>(quad.image->FullHeight());
    const float lx = static_cast<float>(layer.x) + anchor.dx, ly = static_cast<float>(layer.y) + anchor.dy;
    for (int k = 1; k <= 2 && onScreen; ++k) {
      const float grow = projected * factor * (1.0f + 0.01f * static_cast<float>(k)) * m_scale;
      const float sX = layer.scaleX * grow, sY = layer.scaleY * grow;
      SpriteQuad h = quad;
      const float nearEdge = lx * sX + anchor.sx, farEdge = (width + lx) * sX + anchor.sx;
      h.left = (mirrored ? farEdge : nearEdge) + xOffset;
      h.right = (mirrored ? nearEdge : farEdge) + 1.0f + xOffset;
      h.top = ly * sY + anchor.sy - b;
      h.bottom = (height + ly) * sY + anchor.sy + 1.0f - b;
      const float d = 0.000005f * static_cast<float>(3 * k) + 0.00001f;
      h.bottomDepth += d;
      h.topDepth += d;
      h.colour = static_cast<std::uint32_t>(m_glowAlpha) << 24 | rgb;
      DrawQuad(h, palette, kBlendAdditive);
    }
  }
  if (!fading) {
    if ((F & kDrawAfterImages) && afterImage) {
      afterImage->armed = true;
      afterImage->quad = quad;
      afterImage->quad.angle = static_cast<float>(layer.angle + m_roll);
      afterImage->shift = kAfterImageShift * s;
      afterImage->bob = b;
    }
    if (F & kDrawRipple) RenderRipple(quad, palette, blend, s);
  }
  JitterOffset(quad, s);
  if (F & kPcDrawRise) {
    const int t = m_effectTimer;
    const float up = s * 20.0f * static_cast<float>(t);
    quad.top = static_cast<float>(rect.top) - up;
    quad.bottom = static_cast<float>(rect.bottom) - up;
    quad.colour = static_cast<std::uint32_t>(std::max(255 - 20 * t, 0)) << 24 | 0xFFFFFFu;
  }
  if (F & kPcDrawAppear) {
    const int c = m_flashCounter;
    const float up = std::max(0.0f, s * 20.0f * static_cast<float>(25 - c));
    quad.top = static_cast<float>(rect.top) - up;
    quad.bottom = static_cast<float>(rect.bottom) - up;
    quad.colour = static_cast<std::uint32_t>(std::clamp((c - 10) * 17, 0, 255)) << 24 | 0xFFFFFFu;
  }
  if (b != 0.0f) {
    quad.top -= b;
    quad.bottom -= b;
  }
  if (F & kPcDrawSink) {
    if (L == 0 || L > 4) {
      quad.colour = 0x1E373737u;
      blend = kBlendAdditive;
    }
    const CView* view = GameModeLink().GetView();
    const float d = view && view->requestedDistance > 0.0f ? 24000.0f / view->requestedDistance : 0.0f;
    quad.top = static_cast<float>(rect.top) + d;
    quad.bottom = static_cast<float>(rect.bottom) + d;
  }
}

void CPc::DrawAfterImages(const AfterImageRecord& record, const SpriteQuad& drawn,
                          const SpritePalette* palette) {
  if (!record.armed) return;
  // The effect timer comes from the skill effect that set the flag: a negative one must not carry into
  // the colour's other bytes.
  const auto alpha =
      static_cast<std::uint32_t>(std::clamp(150 - 5 * static_cast<int>(m_effectTimer), 0, 255));
  const float d = record.shift;
  const float shifts[4][2] = {{d, 0.0f}, {-d, 0.0f}, {0.0f, d}, {0.0f, -d}};
  for (const auto& shift : shifts) {
    SpriteQuad copy = record.quad;
    copy.left += shift[0];
    copy.right += shift[0];
    copy.top += shift[1] - record.bob;
    copy.bottom += shift[1] - record.bob;
    copy.bottomDepth = drawn.bottomDepth + 0.1f;
    copy.topDepth = drawn.topDepth + 0.1f;
    copy.colour = alpha << 24 | 0xFFFFFFu;
    DrawQuad(copy, palette, kBlendAfterImage);
  }
}

// The attached sprite: its start messages, how each behaviour kind follows its owner, and its step.
#include "actor/MsgEffect.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "actor/GameActor.h"
#include "core/LuaBridge.h"
#include "core/SoundMgr.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "res/ActRes.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"

namespace {

constexpr float kMsPerMotionTick = 24.0f;
constexpr int kMsgOwnerPing = 77;
constexpr int kMsgForgetMe = 48;
constexpr const char* kDigitSpr = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.spr";  // "이팩트\숫자.spr"
constexpr const char* kDigitAct = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.act";  // "이팩트\숫자.act"

bool KindIn(int kind, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Kinds that outlive their owner (the flying and rising numbers and messages).
bool OutlivesOwner(int kind) {
  return KindIn(kind, {6, 13, 14, 15, 16, 17, 21, 22, 25});
}
// Kinds whose frames play no frame events.
bool Silent(int kind) {
  return KindIn(kind, {13, 14, 15, 16, 17, 18, 21, 22, 25, 114});
}
// Kinds that loop their frames for ever.
bool Looping(int kind) {
  return KindIn(kind, {4, 5, 7, 8, 9, 10, 26, 37, 28, 29, 30, 32, 33});
}

std::int64_t AsId(std::int64_t v) {
  return v;
}

}  // namespace

CMsgEffect::CMsgEffect() {
  m_baseAction = 0;
  m_curFrame = 0;
  m_isScreenSpace = 1;
  m_depthOffset = -1;
  m_hasShadow = 0;
  m_isPickable = 0;
}

CMsgEffect::~CMsgEffect() {
  if (m_owner) {
    CRenderObject* owner = m_owner;
    m_owner = nullptr;
    owner->SendMsg(this, kMsgForgetMe, 0, 0, 0, 0);
  }
}

int CMsgEffect::FrameCount() const {
  const CActRes* act = MotionActRes();
  return act ? act->GetFrameCount(m_curAction) : 0;
}

void CMsgEffect::LoopFrame(float plays) {
  const int n = FrameCount();
  if (n < 1 || !std::isfinite(plays) || plays < 0.0f) {
    m_curFrame = 0;
    return;
  }
  m_curFrame = static_cast<int>(std::fmod(std::floor(plays), static_cast<float>(n)));
}

void CMsgEffect::SetAlpha(float alpha) {
  const int a = std::isfinite(alpha) ? static_cast<int>(std::clamp(alpha, 0.0f, 255.0f)) : 0;
  SetColor(a, -1, -1, -1);
}

std::int64_t CMsgEffect::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                                 std::int64_t a3, std::int64_t a4) {
  switch (message) {
    case kMsgKind:
      m_ownerId = static_cast<std::uint32_t>(AsId(a1));
      m_kind = static_cast<int>(std::clamp<std::int64_t>(a2, -1, 1000));
      if (m_kind == 3 || m_kind == 31 || m_kind == 27) {
        m_shadowScale = m_kind == 27 ? 2.0f : 1.0f;
        m_isScreenSpace = 0;
        m_depthOffset = 0;
        m_hasShadow = 1;
      } else if (m_kind == 4) {
        SetColor(127, 255, 0, 0);
      } else if (m_kind == 7 || m_kind == 5 || m_kind == 6) {
        if (m_kind == 7) SetColor(127, -1, -1, -1);
        m_isScreenSpace = 0;
        m_depthOffset = 5;
      } else if (m_kind == 18) {
        m_isScreenSpace = 0;
        m_depthOffset = 0;
      }
      return 0;
    case kMsgStart: {
      m_isVisible = 1;
      m_motionStartTime = plat::TimeGetTime();
      if (const auto* files = reinterpret_cast<const MsgEffectFiles*>(a2)) {
        if (files->sprName) LoadSprRes(files->sprName);
        if (files->actName) LoadActRes(files->actName);
      }
      const int action = static_cast<int>(std::clamp<std::int64_t>(a3, 0, 100000));
      if (action == kRedFormAction) {
        CRenderObject::SetAction(10, 4, 0);
        m_state = 10000;
        m_color = 0xFFFF0000u;
      } else {
        CRenderObject::SetAction(action, 4, 1);
      }
      const auto* p = reinterpret_cast<const Vector3*>(a1);
      if (!p) return 0;
      switch (m_kind) {
        case 3:
        case 27:
        case 31:
          break;
        case 6:
          m_pos = *p;
          break;
        case 11:
        case 12:
          m_curFrame = 1;
          m_isVisible = 0;
          break;
        case 13:
          m_pos = *p;
          m_curFrame = 0;
          m_scale = m_startScale = 5.0f;
          m_baseY = p->y - 12.0f;
          m_depthOffset = -5;
          break;
        case 15:
        case 25:
          m_pos = *p;
          m_curFrame = 1;
          m_scale = m_startScale = 3.0f;
          m_depthOffset = -5;
          m_baseY = p->y - 12.0f;
          m_color = 0xFFAAAAAAu;
          break;
        case 19:
          m_pos = *p;
          m_curFrame = 0;
          m_baseY = p->y - 12.0f;
          m_depthOffset = -5;
          break;
        case 24:
          m_pos = *p;
          m_curFrame = 0;
          m_scale = m_startScale = 1.0f;
          m_baseY = p->y - 2.0f;
          m_depthOffset = -5;
          break;
        default:
          m_pos = *p;
          m_pos.y -= 20.0f;
          break;
      }
      return 0;
    }
    case kMsgDigit: {
      if (!KindIn(m_kind, {14, 16, 21, 22, 114})) return 0;
      const auto* p = reinterpret_cast<const Vector3*>(a1);
      if (!p) return 0;
      LoadSprRes(kDigitSpr);
      LoadActRes(kDigitAct);
      CRenderObject::SetAction(0, 4, 1);
      m_pos = *p;
      m_isVisible = 1;
      m_curFrame = (a2 >= 0 && a2 <= 9) ? static_cast<int>(a2) : 0;
      m_baseY = p->y - (m_kind == 22 ? 27.0f : 12.0f);
      m_value = static_cast<int>(std::clamp<std::int64_t>(a3, -100000, 100000));
      m_offsetX = m_value;
      m_scale = m_startScale = 5.0f;
      m_depthOffset = -2;
      m_startTime = plat::TimeGetTime();
      m_motionStartTime = m_startTime;
      return 0;
    }
    case kMsgAttach:
      m_owner = dynamic_cast<CRenderObject*>(sender);
      if (!m_owner) return 0;
      if (KindIn(m_kind, {3, 18, 27, 31})) {
        const int angle = static_cast<int>(m_owner->m_angle);
        m_pos.x = m_owner->m_pos.x - SinDeg(angle) * 5.0f;
        m_pos.z = m_owner->m_pos.z + CosDeg(angle) * 5.0f;
      } else if (m_kind == 6) {
        m_pos = m_owner->m_pos;
      }
      return 0;
    case kMsgFlyTo: {
      const auto* p = reinterpret_cast<const Vector3*>(a1);
      if (!p || !KindIn(m_kind, {18, 27, 31})) return 0;
      m_stepX = (p->x - m_pos.x) / 10.0f;
      m_stepY = (p->y - m_pos.y) / 10.0f;
      m_stepZ = (p->z - m_pos.z) / 10.0f;
      m_flying = 1;
      // The flight's timing counts from its start.
      m_counter = 0;
      m_climbing = false;
      if (m_kind == 18) m_arrived = 0;
      return 0;
    }
    case kMsgOwnerGone:
      m_owner = nullptr;
      if (!OutlivesOwner(m_kind)) {
        m_removeRequested = 1;
        m_endRequested = true;
      }
      return 0;
    case kMsgEnd:
      m_removeRequested = 1;
      m_endRequested = true;
      return 0;
    default:
      return CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
  }
}

void CMsgEffect::Render(const Matrix3x4& view) {
  if (m_drawEnabled) CRenderObject::Render(view);
}

bool CMsgEffect::OnProcess() {
  // The world updates its objects once in a frame that ran no logic tick; the sprite's counters, flights
  // and growth count logic ticks, so such a frame leaves it as it is.
  if (GameModeLink().GetTicksInFrame() <= 0) return true;
  if (m_removeRequested) {
    if (m_kind != 18 || !m_flying) return false;
    if (m_counter > 35) {
      // The flight is over: a follower again, unless it was told to go meanwhile or its owner went
      // (nobody to follow).
      if (m_endRequested || !m_owner) return false;
      m_flying = 0;
      m_removeRequested = 0;
    }
  }
  FollowOwner();
  if (!Silent(m_kind)) PlayFrameSounds();
  return Step();
}

// ---- Following the owner ----

void CMsgEffect::FollowOwner() {
  if (!m_owner) return;
  const Vector3 o = m_owner->m_pos;
  switch (m_kind) {
    case 1:
    case 2:
    case 8:
    case 9:
    case 10:
    case 37:
      m_pos = o;
      m_pos.y -= RedForm() ? 10.0f : 20.0f;
      break;
    case 4:
    case 11:
      m_pos = o;
      m_pos.y -= 15.0f;
      break;
    case 5:
      m_pos = o;
      break;
    case 12:
    case 26:
      m_pos = o;
      m_pos.y -= 20.0f;
      break;
    case 28:
    case 29:
    case 30:
      m_pos = o;
      if (RedForm()) {
        m_pos.x -= 3.0f;
        m_pos.y -= 10.0f;
      } else {
        m_pos.y -= 20.0f;
      }
      break;
    case 32:
      m_pos = o;
      m_pos.y -= 25.0f;
      break;
    case 33: {
      m_pos = o;
      const auto* actor = dynamic_cast<const CGameActor*>(m_owner);
      m_pos.y -= static_cast<float>(actor ? actor->m_transformCap : 0) + 10.0f;
      break;
    }
    case 7: {
      m_pos = o;
      m_pos.y -= 15.0f;
      m_angle = m_owner->m_angle;
      const int dir = GetScreenDir(m_angle);
      m_curAction = m_baseAction + dir;
      m_depthOffset = (dir >= 2 && dir <= 5) ? 3 : -3;
      break;
    }
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 21:
    case 22:
    case 24:
    case 25:
      m_startX = o.x;
      m_startZ = o.z;
      break;
    case 114:
      m_pos.x = o.x;
      m_pos.z = o.z;
      break;
    case 3:
      FollowAsCart();
      break;
    case 27:
    case 31:
      FollowAsWarg();
      break;
    case 18:
      if (!m_flying) FollowAsFalcon();
      break;
    default:
      break;
  }
}

void CMsgEffect::FollowAsCart() {
  const Vector3 o = m_owner->m_pos;
  const float d = DistanceTo(o.x, o.z);
  if (d > 5.0f) {
    const float k = (d - 5.0f) / d;
    m_pos.x += (o.x - m_pos.x) * k;
    m_pos.z += (o.z - m_pos.z) * k;
    m_walked += d - 5.0f;
    const int n = FrameCount();
    const float delay = m_frameDelay > 0.0f ? m_frameDelay : 1.0f;
    if (n > 0)
      m_curFrame =
          static_cast<int>(std::fmod(std::floor(m_walked * 0.23f * 4.0f / delay), static_cast<float>(n)));
  }
  FaceToward(o.x, o.z);
  m_curAction = m_baseAction + GetScreenDirCentred(m_angle, true);
  m_pos.y = GameModeLink().GroundHeight(m_pos.x, m_pos.z);
}

void CMsgEffect::FollowAsWarg() {
  const Vector3 o = m_owner->m_pos;
  const float d = DistanceTo(o.x, o.z);
  FaceToward(o.x, o.z);
  const int s = GetScreenDir(m_angle);
  if (m_flying) {
    m_curAction = m_baseAction + 16 + (s + 4) % 8;
  } else if (d > 15.0f) {
    m_curAction = m_baseAction + s + 8;
    const float keep = std::min(d - 0.7f, 14.9f);
    const float k = (d - keep) / d;
    m_pos.x += (o.x - m_pos.x) * k;
    m_pos.z += (o.z - m_pos.z) * k;
    m_walked += d - keep;
    if (m_owner->m_state == 0 && d < 16.0f) m_curAction = m_baseAction + s;
  } else {
    const int state = m_owner->m_state;
    if (state == 4)
      m_curAction = m_baseAction + s + 24;
    else if (state == 3)
      m_curAction = m_baseAction + s + 32;
    else if (state == 0 || d <= 14.0f)
      m_curAction = m_baseAction + s;
    // A walking owner just ahead: the warg keeps its walk until it falls behind or comes close.
  }
  m_pos.y = GameModeLink().GroundHeight(m_pos.x, m_pos.z);
}

void CMsgEffect::FollowAsFalcon() {
  const Vector3 o = m_owner->m_pos;
  const float d = DistanceTo(o.x, o.z);
  m_curAction = m_baseAction + GetScreenDirCentred(m_angle, true);
  float step = 0.0f;
  if (!m_arrived && d > 25.0f) {
    step = d / 25.0f;
    m_curFrame = 8;
  } else {
    m_arrived = 1;
    if (d > 12.0f)
      step = 1.0f;
    else if (d > 3.0f)
      step = d / 20.0f;
  }
  if (step > 0.0f && d > 0.0f) {
    m_pos.x += (o.x - m_pos.x) * step / d;
    m_pos.z += (o.z - m_pos.z) * step / d;
    m_walked += step;
  }
  FaceToward(o.x, o.z);
  m_pos.y = GameModeLink().GroundHeight(m_pos.x, m_pos.z) - 25.0f;
}

// ---- The kinds' steps ----

void CMsgEffect::StepFlyingNumber(float w, float floor, float shrink) {
  if (m_owner && !m_driftSet) {
    m_driftSet = true;
    const float a = m_owner->m_angle;
    if (a >= 0.0f && a < 90.0f) {
      m_velX = -0.8f, m_velZ = 0.8f;
    } else if (a >= 90.0f && a < 180.0f) {
      m_velX = -0.8f, m_velZ = -0.8f;
    } else if (a >= 180.0f && a < 270.0f) {
      m_velX = 0.8f, m_velZ = -0.8f;
    } else {
      m_velX = 0.8f, m_velZ = 0.8f;
    }
  }
  m_pos.x = m_startX + (w / 3.0f + 3.0f) * m_velX;
  m_pos.z = m_startZ + (w / 3.0f + 3.0f) * m_velZ;
  m_pos.y = m_baseY + 8.0f - (2.0f - w / 30.0f) * w + m_heightCorr;
  if (m_pos.y != 0.0f) m_heightCorr = 4.0f / 3.0f;
  const float s = m_startScale - shrink * w;
  m_scale = s > floor ? s : floor;
}

bool CMsgEffect::Step() {
  const float w = GetMotionTicks();
  const float delay = m_frameDelay > 0.0f ? m_frameDelay : 1.0f;
  const int frames = FrameCount();
  switch (m_kind) {
    case 0:
    case 1:
    case 2:
    case 17: {
      if (m_kind == 1 && RedForm()) {
        m_curFrame = 15;
        SetColor(255, 250, 80, 80);
        return true;
      }
      LoopFrame(w / delay);
      if (frames < 1 || w / delay / static_cast<float>(frames) >= 1.0f) {
        if (m_kind == 1 && m_ownerId == static_cast<std::uint32_t>(g_clientState.m_accountId))
          GameModeLink().SendMsg(IGameModeLink::kMsgBannerEnded);
        return false;
      }
      return true;
    }
    case 6:
      LoopFrame(1.2f * w);
      return frames > 0 && 1.2f * w / static_cast<float>(frames) < 1.0f;
    case 11:
    case 12:
      if (m_owner && static_cast<int>(w) % 34 == 0) m_owner->SendMsg(this, kMsgOwnerPing, 0, 0, 0, 0);
      return true;
    case 13:
      m_curAction = m_baseAction;
      m_pos.y = m_baseY - 0.54f * w;
      SetAlpha(250.0f - 3.0f * w);
      m_scale = 1.0f;
      return w <= 80.0f;
    case 14:
    case 21:
      StepFlyingNumber(w, 1.2f, 0.24f);
      SetAlpha(250.0f - 3.4f * w);
      return w <= 70.0f;
    case 16:
      StepFlyingNumber(w, 1.3f, 0.24f);
      SetAlpha(250.0f - 3.4f * w);
      return w <= 70.0f;
    case 15: {
      StepFlyingNumber(w, 1.0f, 0.144f);
      const int f = static_cast<int>(0.5f * w);
      if (frames > 0 && m_curFrame < frames - 1) m_curFrame = std::min(f % frames, frames - 1);
      SetAlpha(255.0f - 3.45f * w);
      return w <= 70.0f;
    }
    case 18:
      return StepFalcon();
    case 22:
      m_curAction = m_baseAction;
      m_pos.y = m_baseY - 0.1f * w;
      SetAlpha(w > 90.0f ? 250.0f - (w - 90.0f) * 8.0f : 250.0f);
      m_scale = m_scale < 3.0f ? std::min(3.0f, m_scale + 0.18f * w) : 3.0f;
      return w <= 120.0f;
    case 24:
      if (m_curFrame == 0 && m_owner) {
        if (CSoundMgr* sound = GetSoundMgr()) {
          if (IStateActor* player = GameModeLink().PlayerActor()) {
            const Vector3 p = player->Position();
            sound->PlayWave("effect\\kyrie_guard.wav", m_pos.x - p.x, 0.0f, m_pos.z - p.z, 250, 40, 1.0f);
          }
        }
      }
      if (frames > 0 && m_curFrame < frames - 1) ++m_curFrame;
      SetAlpha(250.0f);
      m_scale = m_startScale = 1.2f;
      return w <= 10.0f;
    case 25: {
      m_curAction = m_baseAction;
      m_curFrame = 0;
      m_pos.y = m_baseY - 0.1f * w - 15.0f;
      float alpha = 210.0f;
      if (w > 90.0f) {
        const float fall = (w - 90.0f) * 8.0f;
        alpha = fall >= 211.0f ? 0.0f : 210.0f - fall;
      }
      SetColor(static_cast<int>(std::clamp(alpha, 0.0f, 255.0f)), 150, 150, 255);
      m_scale = m_scale < 2.0f ? std::min(2.0f, m_scale + 0.15f * w) : 2.0f;
      return w <= 120.0f;
    }
    case 27:
    case 31:
      LoopFrame(static_cast<float>(m_counter) / delay);
      if (m_flying) {
        if (frames > 0 && m_curFrame >= frames - 1) m_flying = 0;
        if (m_counter < 8) {
          m_pos.x += m_stepX;
          m_pos.y += m_stepY;
          m_pos.z += m_stepZ;
        }
      }
      ++m_counter;
      return true;
    case 114: {
      const float t = static_cast<float>(plat::TimeGetTime() - m_startTime) / kMsPerMotionTick;
      m_curAction = m_baseAction;
      m_pos.y = m_baseY - 0.18f * t;
      SetAlpha(250.0f - 2.0f * t);
      const float s = m_startScale - 0.24f * t;
      m_scale = s > 1.0f ? s : 1.0f;
      return t <= 120.0f;
    }
    default:
      if (Looping(m_kind)) LoopFrame(w / delay);
      return true;
  }
}

bool CMsgEffect::StepFalcon() {
  if (m_flying) {
    if (m_owner) FaceToward(m_owner->m_pos.x, m_owner->m_pos.z);
    m_angle = std::fmod(m_angle + 180.0f, 360.0f);
    m_curAction = m_baseAction + GetScreenDirCentred(m_angle, true) + 8;
    if (m_counter > 24 && !m_climbing) {
      // Past the swoop it climbs away once and asks to go; it turns back into a follower after 35.
      m_climbing = true;
      m_removeRequested = 1;
      m_stepY *= -1.9f;
    }
    m_pos.x += m_stepX;
    m_pos.z += m_stepZ;
    // Ten steps reach the point; the height holds from there through the swoop.
    if (m_counter < 10 || m_counter > 24) m_pos.y += m_stepY;
    m_curFrame = 0;
  } else if (m_counter >= static_cast<int>(m_frameDelay)) {
    if (m_arrived) {
      const int n = FrameCount();
      m_curFrame = n > 0 ? (m_curFrame + 1) % n : 0;
    }
    m_counter = 0;
  }
  ++m_counter;
  m_lastAction = m_curAction;
  return true;
}

// ---- The sprite kinds the game mode shows ----

namespace {

struct SpriteKindRow {
  int first, last;  // the kinds of the row
  const char* spr;  // the sprite base name; a "%d" takes the kind's place in the row + the offset
  const char* act;  // the action base name, null: the sprite's
  int nameOffset;   // added to (kind - first) for the "%d"
  int action;       // the action (+ kind - first when stepped)
  bool stepped;     // the action counts up with the kind
  int type;         // the behaviour kind (-1: by kind, see below)
};

// clang-format off
constexpr SpriteKindRow kSpriteKinds[] = {
    {0, 0, "\xC0\xCC\xC6\xD1\xC6\xAE\\mvp", nullptr, 0, 0, false, 2},  // "이팩트\mvp"
    {1, 1, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9", nullptr, 0, 0, false, 3},  // "이팩트\손수레"
    {2, 2, "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion", nullptr, 0, 8, false, 4},  // "이팩트\emotion"
    {3, 3, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBE\xF3\xC0\xBD\xB6\xAF", nullptr, 0, 0, false, 5},  // "이팩트\얼음땡"
    {4, 4, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBE\xF3\xC0\xBD\xB6\xAF", nullptr, 0, 1, false, 6},  // "이팩트\얼음땡"
    {5, 5, "\xC0\xCC\xC6\xD1\xC6\xAE\\smoke", nullptr, 0, 0, false, 6},  // "이팩트\smoke"
    {6, 6, "\xC0\xCC\xC6\xD1\xC6\xAE\\Status-curse", nullptr, 0, 0, false, 7},  // "이팩트\Status-curse"
    {7, 7, "\xC0\xCC\xC6\xD1\xC6\xAE\\Status-sleep", nullptr, 0, 0, false, 8},  // "이팩트\Status-sleep"
    {8, 8, "\xC0\xCC\xC6\xD1\xC6\xAE\\Status-stun", nullptr, 0, 0, false, 9},  // "이팩트\Status-stun"
    {9, 9, "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion", nullptr, 0, 10, false, 10},  // "이팩트\emotion"
    {10, 10, "\xC0\xCC\xC6\xD1\xC6\xAE\\msg", nullptr, 0, 1, false, 11},  // "이팩트\msg"
    {11, 11, "\xC0\xCC\xC6\xD1\xC6\xAE\\msg", nullptr, 0, 2, false, 12},  // "이팩트\msg"
    {12, 12, "\xC0\xCC\xC6\xD1\xC6\xAE\\msg", nullptr, 0, 2, false, 15},  // "이팩트\msg"
    {13, 13, "\xC0\xCC\xC6\xD1\xC6\xAE\\msg", nullptr, 0, 3, false, 17},  // "이팩트\msg"
    {14, 14, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xB8\xC5", nullptr, 0, 0, false, 18},  // "이팩트\매"
    {16, 19, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9%d", nullptr, 1, 0, false, 3},  // "이팩트\손수레%d"
    {20, 20, "\xC0\xCC\xC6\xD1\xC6\xAE\\msg", nullptr, 0, 1, false, 24},  // "이팩트\msg"
    {21, 21, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBD\xB4\xB3\xEB\xBC\xD5\xBC\xF6\xB7\xB9", nullptr, 0, 0, false, 3},  // "이팩트\슈노손수레"
    {22, 22, "\xC0\xCC\xC6\xD1\xC6\xAE\\bluemsg", "\xC0\xCC\xC6\xD1\xC6\xAE\\msg", 0, 2, false, 25},  // "이팩트\bluemsg", "이팩트\msg"
    {23, 23, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xB8\xC5" "2", nullptr, 0, 0, false, 18},  // "이팩트\매2"
    {24, 24, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xB8\xC5", "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBA\xA3\xC0\xCC\xBA\xF1\xB8\xC5", 0, 0, false, 18},  // "이팩트\매", "이팩트\베이비매"
    {25, 25, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9", "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBA\xA3\xC0\xCC\xBA\xF1\xBC\xD5\xBC\xF6\xB7\xB9", 0, 0, false, 3},  // "이팩트\손수레", "이팩트\베이비손수레"
    {26, 29, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9%d", "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBA\xA3\xC0\xCC\xBA\xF1\xBC\xD5\xBC\xF6\xB7\xB9%d", 1, 0, false, 3},  // "이팩트\손수레%d", "이팩트\베이비손수레%d"
    {30, 30, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBD\xB4\xB3\xEB\xBC\xD5\xBC\xF6\xB7\xB9", "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBA\xA3\xC0\xCC\xBA\xF1\xBD\xB4\xB3\xEB\xBC\xD5\xBC\xF6\xB7\xB9", 0, 0, false, 3},  // "이팩트\슈노손수레", "이팩트\베이비슈노손수레"
    {31, 31, "cursors", nullptr, 0, 10, false, 26},
    {32, 32, "\xB8\xF3\xBD\xBA\xC5\xCD\\demon_pungus", nullptr, 0, 0, false, 18},  // "몬스터\demon_pungus"
    {33, 33, "\xB8\xF3\xBD\xBA\xC5\xCD\\explosion", nullptr, 0, 0, false, 18},  // "몬스터\explosion"
    {34, 34, "\xB8\xF3\xBD\xBA\xC5\xCD\\lude", nullptr, 0, 0, false, 18},  // "몬스터\lude"
    {35, 35, "\xB8\xF3\xBD\xBA\xC5\xCD\\\xBF\xF6\xB1\xD7", nullptr, 0, 0, false, 27},  // "몬스터\워그"
    {36, 37, "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion", nullptr, 0, 80, true, 28},  // "이팩트\emotion"
    {38, 39, "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion", nullptr, 0, 82, true, 29},  // "이팩트\emotion"
    {40, 41, "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion", nullptr, 0, 84, true, 30},  // "이팩트\emotion"
    {42, 42, "\xB8\xF3\xBD\xBA\xC5\xCD\\\xBF\xF6\xB1\xD7", "\xB8\xF3\xBD\xBA\xC5\xCD\\\xBA\xA3\xC0\xCC\xBA\xF1\xBF\xF6\xB1\xD7", 0, 0, false, 31},  // "몬스터\워그", "몬스터\베이비워그"
    {43, 43, "\xC0\xCC\xC6\xD1\xC6\xAE\\shield", nullptr, 0, 0, false, 32},  // "이팩트\shield"
    {44, 44, "\xC0\xCC\xC6\xD1\xC6\xAE\\costumebody", nullptr, 0, 0, false, 33},  // "이팩트\costumebody"
    {45, 45, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9" "5", nullptr, 0, 0, false, 3},  // "이팩트\손수레5"
    {47, 47, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9" "6", nullptr, 0, 0, false, 3},  // "이팩트\손수레6"
    {49, 49, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9" "7", nullptr, 0, 0, false, 3},  // "이팩트\손수레7"
    {51, 51, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9" "8", nullptr, 0, 0, false, 3},  // "이팩트\손수레8"
    {46, 46, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9" "5\xBA\xA3\xC0\xCC\xBA\xF1", nullptr, 0, 0, false, 3},  // "이팩트\손수레5베이비"
    {48, 48, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9" "6\xBA\xA3\xC0\xCC\xBA\xF1", nullptr, 0, 0, false, 3},  // "이팩트\손수레6베이비"
    {50, 50, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9" "7\xBA\xA3\xC0\xCC\xBA\xF1", nullptr, 0, 0, false, 3},  // "이팩트\손수레7베이비"
    {52, 52, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xD5\xBC\xF6\xB7\xB9" "8\xBA\xA3\xC0\xCC\xBA\xF1", nullptr, 0, 0, false, 3},  // "이팩트\손수레8베이비"
    {54, 54, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xB1\xB9\xB0\xBB\xF3\xC0\xDA\xC4\xAB\xC6\xAE", nullptr, 0, 0, false, 3},  // "이팩트\선물상자카트"
    {55, 55, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xB1\xB9\xB0\xBB\xF3\xC0\xDA\xC4\xAB\xC6\xAE_\xB9\xCC\xB4\xCF", nullptr, 0, 0, false, 3},  // "이팩트\선물상자카트_미니"
    {56, 56, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xC6\xF7\xB8\xB5\xBD\xC6\xC0\xBA\xC4\xAB\xC6\xAE", nullptr, 0, 0, false, 3},  // "이팩트\포링싣은카트"
    {57, 57, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xC6\xF7\xB8\xB5\xBD\xC6\xC0\xBA\xC4\xAB\xC6\xAE_\xB9\xCC\xB4\xCF", nullptr, 0, 0, false, 3},  // "이팩트\포링싣은카트_미니"
    {58, 58, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xC6\xF7\xB8\xB5\xC4\xAB\xC6\xAE", nullptr, 0, 0, false, 3},  // "이팩트\포링카트"
    {59, 59, "\xC0\xCC\xC6\xD1\xC6\xAE\\\xC6\xF7\xB8\xB5\xC4\xAB\xC6\xAE_\xB9\xCC\xB4\xCF", nullptr, 0, 0, false, 3},  // "이팩트\포링카트_미니"
    {67, 67, "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion", nullptr, 0, 5, false, 37},  // "이팩트\emotion"
};
// clang-format on
constexpr SpriteKindRow kPlainMessage = {0,     0, "\xC0\xCC\xC6\xD1\xC6\xAE\\msg", nullptr, 0, 0,
                                         false, 0};  // "이팩트\msg"

std::string KindName(const char* pattern, int number) {
  std::string s = pattern;
  const std::size_t at = s.find("%d");
  if (at != std::string::npos) s.replace(at, 2, std::to_string(number));
  return s;
}

std::unique_ptr<CMsgEffect> StartedEffect(const Vector3* position, std::uint32_t ownerId, int type,
                                          const std::string& spr, const std::string& act, int action) {
  auto e = std::make_unique<CMsgEffect>();
  e->SendMsg(nullptr, CMsgEffect::kMsgKind, ownerId, type, 0, 0);
  const MsgEffectFiles files{spr.c_str(), act.c_str()};
  e->SendMsg(nullptr, CMsgEffect::kMsgStart, reinterpret_cast<std::intptr_t>(position),
             reinterpret_cast<std::intptr_t>(&files), action, 0);
  return e;
}

}  // namespace

std::unique_ptr<CMsgEffect> MakeSpriteEffect(int kind, const Vector3* position, std::uint32_t ownerId,
                                             bool shown) {
  const SpriteKindRow* row = &kPlainMessage;
  for (const SpriteKindRow& r : kSpriteKinds)
    if (kind >= r.first && kind <= r.last) row = &r;
  const int step = row == &kPlainMessage ? 0 : kind - row->first;
  const std::string spr = KindName(row->spr, step + row->nameOffset);
  const std::string act = KindName(row->act ? row->act : row->spr, step + row->nameOffset);
  auto e = StartedEffect(position, ownerId, row->type, spr + ".spr", act + ".act",
                         row->action + (row->stepped ? step : 0));
  e->m_drawEnabled = shown ? 1 : 0;
  return e;
}

std::unique_ptr<CMsgEffect> MakeEmotionEffect(const Vector3* position, int action, std::uint32_t ownerId) {
  return StartedEffect(position, ownerId, 1, "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion.spr",
                       "\xC0\xCC\xC6\xD1\xC6\xAE\\emotion.act",  // "이팩트\emotion.spr", "이팩트\emotion.act"
                       action < 0 ? 0 : action);
}

int EmotionAction(int emotion) {
  int action = 0;
  CLuaBridge* lua = g_clientState.m_luaHost;
  if (!lua || !lua->CallFunction("GetEmotionAction", "d>d", emotion, &action)) action = 0;
  return action;
}

std::unique_ptr<CMsgEffect> MakeMessageEffect(const Vector3& position, std::uint32_t ownerId) {
  return StartedEffect(&position, ownerId, 13, "\xC0\xCC\xC6\xD1\xC6\xAE\\msg.spr",
                       "\xC0\xCC\xC6\xD1\xC6\xAE\\msg.act", 0);  // "이팩트\msg.spr", "이팩트\msg.act"
}

#include "actor/RenderObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/SoundMgr.h"
#include "data/SpriteDataInfoMgr.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "res/ActRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayLink.h"
#include "world/View.h"

namespace {

constexpr float kPi = 3.141592f;
// One animation tick in ms.
constexpr float kMsPerTick = 24.0f;
// The NPC sprite every render object starts with.
constexpr int kDefaultNpcJob = 46;
// The female archbishop's second body action file (code page 949 bytes).
constexpr const char kAltBodyAct[] =
    "\xc0\xce\xb0\xa3\xc1\xb7\\\xb8\xf6\xc5\xeb\\\xbf\xa9\\\xbe\xc6\xc5\xa9\xba\xf1\xbc\xf3_\xbf\xa9"
    "2.Act";

// The camera heading of the game mode's view; false without one.
bool CameraHeading(float& heading) {
  const CView* view = GameModeLink().GetView();
  if (!view) return false;
  heading = view->longitude;
  return true;
}

// Brings an angle into [0, 360); a value that is not finite gives 0.
float Wrap360(float a) {
  if (!std::isfinite(a)) return 0.0f;
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

// The replay's frame-delay scale while a replay plays back, else 1 (and `playing` false).
float ReplayDelayScale(bool& playing) {
  playing = ReplayLink().IsPlayingBack();
  return playing ? ReplayLink().GetSpeedDelayScale() : 1.0f;
}

// The frame index of a play position: the whole part of p modulo n (n at least 1); 0 when p is not a
// finite number.
int FrameOf(double p, int n) {
  if (!std::isfinite(p) || p < 0.0 || n < 1) return 0;
  return static_cast<int>(std::fmod(std::floor(p), static_cast<double>(n)));
}

// Whether the clock has reached a time (the difference read as signed, so a wrapped clock still
// compares right).
bool Reached(std::uint32_t now, std::uint32_t time) {
  return static_cast<std::int32_t>(now - time) >= 0;
}

// The screen the sprites are drawn on: the renderer's, else the display mode's.
void ScreenSize(float& width, float& height) {
  if (g_renderer) {
    width = static_cast<float>(g_renderer->screenWidth);
    height = static_cast<float>(g_renderer->screenHeight);
  } else {
    width = static_cast<float>(ScreenWidth());
    height = static_cast<float>(ScreenHeight());
  }
}

// A reciprocal depth; 0 (the farthest) where the distance gives none.
float Reciprocal(float distance) {
  const float r = 1.0f / distance;
  return std::isfinite(r) ? r : 0.0f;
}

// A colour byte times factors, kept within a byte.
std::uint32_t ByteOf(float value) {
  if (!(value > 0.0f)) return 0;
  return value >= 255.0f ? 255u : static_cast<std::uint32_t>(value);
}

}  // namespace

CRenderObject::CRenderObject() {
  ResetRenderObject();
}

CRenderObject::~CRenderObject() {
  if (m_sprRes) m_sprRes->Unlock();
  if (m_actRes) m_actRes->Unlock();
}

bool CRenderObject::OnProcess() {
  return false;
}

void CRenderObject::ResetRenderObject() {
  m_baseAction = m_curAction = m_curFrame = 0;
  m_soundAction = m_soundFrame = 0;
  m_angle = 0.0f;
  m_scale = m_shadowScale = m_frameDelay = m_finishPlays = m_speedFactor = m_screenScale = 1.0f;
  m_motionType = 0;
  m_state = 0;
  m_offsetX = m_roll = m_depthOffset = 0;
  m_flashColor = kNoFlash;
  m_isFlashing = 0;
  m_flashTime = plat::TimeGetTime();
  m_color = 0xFFFFFFFFu;
  m_isFlat = m_motionFinished = m_motionFrozen = 0;
  m_isVisible = m_isBodyShown = 1;
  m_isScreenSpace = m_colorLocked = m_hasShadow = m_isPickable = 0;
  m_fixedMotion = FixedMotion{};
  m_drawn = 1;
  m_drawFlags = 0;
  m_glowPhase = m_ripplePhase = m_pulseIndexA = m_pulseIndexB = m_glowAlpha = 0;
  m_effectTimer = 0;
  m_flashCounter = 0;
  m_bobAngle = 0;
  m_bobHeight = 0;
  const char* job = g_clientState.GetJobName(kDefaultNpcJob, 1);
  const std::string base = std::string("NPC\\") + (job ? job : "");
  LoadSprRes((base + ".spr").c_str());
  LoadActRes((base + ".act").c_str());
  m_instantVars.Clear();
}

void CRenderObject::SetScreenPos(int x, int y) {
  m_screenX = x;
  m_screenY = y;
}

// ---- Resources ----

void CRenderObject::LoadSprRes(const char* name) {
  if (m_sprRes) m_sprRes->Unlock();
  m_sprRes = dynamic_cast<CSprRes*>(GetResourceCache().GetRes(name));
  if (m_sprRes) m_sprRes->Lock();
}

void CRenderObject::LoadActRes(const char* name) {
  if (m_actRes) m_actRes->Unlock();
  m_actRes = dynamic_cast<CActRes*>(GetResourceCache().GetRes(name));
  if (m_actRes) m_actRes->Lock();
}

const char* CRenderObject::GetSprName() const {
  return m_sprRes ? static_cast<const CRes*>(m_sprRes)->GetName() : nullptr;
}

const char* CRenderObject::GetActName() const {
  return m_actRes ? static_cast<const CRes*>(m_actRes)->GetName() : nullptr;
}

// ---- Colour, facing, distances ----

void CRenderObject::SetColor(int alpha, int red, int green, int blue) {
  const int values[4] = {blue, green, red, alpha};  // byte 0 is blue
  for (int i = 0; i < 4; ++i) {
    if (values[i] == -1) continue;
    const int shift = 8 * i;
    m_color = (m_color & ~(0xFFu << shift)) | ((static_cast<std::uint32_t>(values[i]) & 0xFFu) << shift);
  }
}

void CRenderObject::AddColor(int alpha, int red, int green, int blue) {
  if (m_colorLocked) return;
  const int steps[4] = {blue, green, red, alpha};
  for (int i = 0; i < 4; ++i) {
    const int shift = 8 * i;
    const int sum = static_cast<int>((m_color >> shift) & 0xFFu) + std::clamp(steps[i], -255, 255);
    m_color = (m_color & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(std::clamp(sum, 0, 255)) << shift);
  }
}

void CRenderObject::FaceToward(float x, float z) {
  m_angle = AngleBetweenPoints(m_pos.x, m_pos.z, x, z);
}

float CRenderObject::DistanceTo(float x, float z) const {
  const float dx = x - m_pos.x, dz = z - m_pos.z;
  return std::sqrt(dx * dx + dz * dz);
}

float CRenderObject::DistanceTo3D(float x, float y, float z) const {
  const float dx = x - m_pos.x, dy = y - m_pos.y, dz = z - m_pos.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

Vector3 CRenderObject::DirectionTo(float x, float y, float z, float length) const {
  Vector3 v(x - m_pos.x, y - m_pos.y, z - m_pos.z);
  const float n = v.Length();
  if (!(n > 0.0f)) return Vector3(0.0f, 0.0f, 0.0f);
  const float k = length / n;
  return Vector3(v.x * k, v.y * k, v.z * k);
}

float CRenderObject::GetMotionTicks() const {
  return static_cast<float>(plat::TimeGetTime() - m_motionStartTime) / kMsPerTick;
}

void CRenderObject::SetFrameDelay(float factor) {
  bool playing = false;
  const float delay = factor * ReplayDelayScale(playing);
  if (delay > 0.0f) m_frameDelay = delay;
}

void CRenderObject::SetFrameDelayFromAct(float factor) {
  if (!m_actRes) return;
  SetFrameDelay(m_actRes->GetDelay(m_baseAction) * factor);
}

int CRenderObject::GetScreenDirCentred(float angle, bool centred) {
  if (!centred) return GetScreenDir(angle);
  float heading = 0.0f;
  if (!CameraHeading(heading)) return 0;
  const float a = Wrap360(-heading - angle);
  if (a < 22.5f || a > 337.5f) return 0;
  return std::min(7, static_cast<int>((a + 22.5f) / 45.0f));
}

int CRenderObject::GetCameraRelAngle(float angle) {
  float heading = 0.0f;
  if (!CameraHeading(heading)) return 0;
  const float a = -heading - angle;
  if (!std::isfinite(a) || std::fabs(a) > 1.0e9f) return 0;
  const long n = static_cast<long>(a);
  return static_cast<int>(n < 0 ? 359 - ((-n - 1) % 360) : n % 360);
}

bool CRenderObject::GetWorldPos(Vector3& out) const {
  out = m_pos;
  return true;
}

void CRenderObject::ProjectBase(const Matrix3x4& view) {
  if (!g_renderer) return;
  float x = 0.0f, y = 0.0f, rhw = 0.0f;
  g_renderer->ProjectPoint(m_pos, view, x, y, rhw);
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1.0e9f || std::fabs(y) > 1.0e9f) return;
  SetScreenPos(static_cast<int>(x), static_cast<int>(y));
}

bool CRenderObject::GetActorPos(std::uint32_t actorId, Vector3& out) const {
  IStateWorldLink& world = StateWorldLink();
  IStateActor* player = world.GetPlayerActor();
  if (player && static_cast<std::uint32_t>(player->Id()) == actorId) {
    out = player->Position();
    return true;
  }
  if (IStateActor* actor = world.GetActor(static_cast<int>(actorId))) {
    out = actor->Position();
    return true;
  }
  const Vector3 from = player ? player->Position() : m_pos;
  out = Vector3(2.0f * m_pos.x - from.x, 2.0f * m_pos.y - from.y, 2.0f * m_pos.z - from.z);
  return false;
}

// ---- Drawing ----

bool CRenderObject::CalcLayerQuad(int screenDepthIndex, int worldDepthIndex, float scale,
                                  const ActLayer& layer, float sx, float sy, const Vector3& viewPos,
                                  float xOffset, const SprImage& image, SpriteQuad& quad, LayerRect& rect,
                                  float extraX, float extraY, bool altSlope) {
  const float sY = layer.scaleY * scale * m_scale;
  const float sX = layer.scaleX * scale * m_scale;
  const float width = static_cast<float>(image.FullWidth());
  const float height = static_cast<float>(image.FullHeight());
  const float lx = static_cast<float>(layer.x) + extraX;
  const float ly = static_cast<float>(layer.y) + extraY;
  float top = ly * sY + sy;
  float bottom = (height + ly) * sY + sy + 1.0f;
  float left = lx * sX + sx;
  float right = (width + lx) * sX + sx + 1.0f;
  if (layer.mirror & 1) {
    // The edges change places, which flips the image left to right.
    left = (width + lx) * sX + sx;
    right = lx * sX + sx + 1.0f;
  }
  quad.top = top;
  quad.bottom = bottom;
  quad.left = left + xOffset;
  quad.right = right + xOffset;
  quad.image = &image;
  float screenW = 0.0f, screenH = 0.0f;
  ScreenSize(screenW, screenH);
  if (top >= screenH || bottom <= 0.0f || std::min(left, right) >= screenW || std::max(left, right) <= 0.0f)
    return false;

  HopAndSquash(top, bottom);

  const float bias = m_screenScale * 3.6e-5f;
  const float n = static_cast<float>(m_depthOffset + 3 + worldDepthIndex) * kLayerDepthStep;
  const float z = viewPos.z;
  if (m_isScreenSpace) {
    quad.bottomDepth = quad.topDepth =
        0.1f + static_cast<float>(screenDepthIndex - 20 + m_depthOffset) * kLayerDepthStep;
  } else if (m_isFlat) {
    quad.bottomDepth = Reciprocal(z - (bottom - sy) * kFlatSpriteDepthSlope) + n + bias;
    quad.topDepth = Reciprocal(z - (top - sy) * kFlatSpriteDepthSlope) + n + bias;
  } else {
    const float c = altSlope ? kAltSpriteDepthSlope : kSpriteDepthSlope;
    quad.bottomDepth = Reciprocal(z + (bottom - sy) * c) + n + bias;
    quad.topDepth = Reciprocal(z + (top - sy) * c) + n + bias;
  }

  quad.top = top;
  quad.bottom = bottom;
  quad.left = left + xOffset;
  quad.right = right + xOffset;
  quad.angle = static_cast<float>(layer.angle + m_roll);
  rect.left = static_cast<int>(left);
  rect.top = static_cast<int>(top);
  rect.right = static_cast<int>(right);
  rect.bottom = static_cast<int>(bottom);

  if (m_isFlashing && m_flashColor != kNoFlash) {
    quad.colour = m_flashColor;
  } else {
    const Vector3 light = GetGroundLight();
    const float a = static_cast<float>((m_color >> 24) & 0xFFu);
    const float r = static_cast<float>((m_color >> 16) & 0xFFu);
    const float g = static_cast<float>((m_color >> 8) & 0xFFu);
    const float b = static_cast<float>(m_color & 0xFFu);
    quad.colour =
        ByteOf(layer.colour[3] * a / 255.0f) << 24 | ByteOf(layer.colour[0] * r * light.x / 255.0f) << 16 |
        ByteOf(layer.colour[1] * g * light.y / 255.0f) << 8 | ByteOf(layer.colour[2] * b * light.z / 255.0f);
  }
  if (m_drawFlags & kDrawSpin) quad.angle = GetSpinAngle();
  return true;
}

void CRenderObject::HopAndSquash(float& top, float& bottom) {
  const int t = m_effectTimer;
  if (m_drawFlags & kDrawHop) {
    float k = 0.0f;
    if (t <= 18)
      k = SinDeg(5 * t) * 0.3f;
    else if (t <= 20)
      k = 0.3f;
    else if (t <= 23)
      k = static_cast<float>(23 - t) * 0.1f;
    const float lift = (bottom - top) * k;
    top -= lift;
    bottom -= lift;
  }
  if (m_drawFlags & kDrawSquash) {
    float k = 1.0f;
    if (t <= 3) {
      k = static_cast<float>(100 - 20 * t) * 0.01f;
    } else if (t <= 33) {
      const int r = std::max(StateRandom().Next() % 6, 0);
      k = 0.4f - static_cast<float>(r) * 0.01f;
    }
    top += (bottom - top) * (1.0f - k);
  }
}

float CRenderObject::GetSpinAngle() const {
  const int t = m_effectTimer;
  if (t > 36) return 0.0f;
  float a = 180.0f - CosDeg(5 * t) * 180.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

float CRenderObject::ScaleByPulse(float scale) const {
  if (m_drawFlags & kDrawShrink) {
    const int i = m_pulseIndexA * 4 + 90;
    scale *= i < 270 ? (SinDeg(i) + 1.0f) * 0.25f + 0.5f : 0.5f;
  }
  if (m_drawFlags & kDrawGrow) {
    const int i = m_pulseIndexB * 4 + 90;
    scale *= i < 270 ? 1.5f - (SinDeg(i) + 1.0f) * 0.25f : 1.5f;
  }
  return scale;
}

void CRenderObject::JitterOffset(SpriteQuad& quad, float unit) {
  if (!(m_drawFlags & kDrawJitter)) return;
  float* edges[4] = {&quad.top, &quad.bottom, &quad.left, &quad.right};
  for (float* edge : edges) {
    const int r = std::max(StateRandom().Next() % 21, 0);
    *edge += static_cast<float>(r - 10) * unit;
  }
}

int CRenderObject::WhiteFlashAlpha(int t) {
  if (t <= 5) return std::max(50 * t, 0);
  if (t <= 8) return 255;
  if (t <= 11) return (895 - 80 * t) & 0xFF;
  return -1;
}

int CRenderObject::ColourFlashAlpha(int n) {
  if (n <= 10) return std::max(15 * n, 0);
  if (n <= 20) return 160;
  if (n <= 50) return 255 - 5 * n;
  return -1;
}

Vector3 CRenderObject::GetGroundLight() const {
  return Vector3(1.0f, 1.0f, 1.0f);
}

// ---- Animation ----

void CRenderObject::SetAction(int action, int, int motionType) {
  float d = 0.0f;
  if (m_actRes) {
    if (const CSpriteDataInfoMgr* table = CSpriteDataInfoMgr::GetInstance())
      d = table->GetFrameDelay(m_actRes->GetName(), action);
    if (!(d > 0.0f)) d = m_actRes->GetDelay(action);
  }
  bool replay = false;
  const float scale = ReplayDelayScale(replay);
  if (replay) d *= scale;
  if (d > 0.0f) m_frameDelay = d;
  if (!(m_frameDelay >= 1.0f)) m_frameDelay = (replay && scale > 0.0f) ? scale : 1.0f;
  float c = m_frameDelay * m_speedFactor;
  if (replay) c *= scale;
  if (c > 0.0f) m_frameDelay = c;

  m_baseAction = m_curAction = action;
  m_curFrame = 0;
  m_motionType = motionType;
  m_motionFinished = 0;
  m_finishPlays = 1.0f;
  m_speedFactor = 1.0f;
  m_fixedMotion.holdActive = 0;
  m_fixedMotion.sequenceActive = 0;
}

CActRes* CRenderObject::MotionActRes() const {
  if (m_state == kStateAltBody) return dynamic_cast<CActRes*>(GetResourceCache().GetRes(kAltBodyAct));
  return m_actRes;
}

void CRenderObject::SetFixedMotionEnd(std::uint32_t ms) {
  m_fixedMotion.endTime = plat::TimeGetTime() + ms;
}

void CRenderObject::PlayFixedMotion(int action, int startFrame, int lastFrame, int endAction, int endFrame,
                                    bool timed, std::uint32_t durationMs, bool loop) {
  FixedMotion& f = m_fixedMotion;
  f.action = static_cast<std::uint8_t>(action);
  f.startFrame = static_cast<std::uint8_t>(startFrame);
  f.frame = static_cast<std::uint8_t>(startFrame);
  f.lastFrame = static_cast<std::uint8_t>(lastFrame);
  f.endAction = static_cast<std::uint8_t>(endAction);
  f.endFrame = static_cast<std::uint8_t>(endFrame);
  f.loop = loop ? 1 : 0;
  f.timed = timed ? 1 : 0;
  f.holdActive = 1;
  f.sequenceActive = 0;
  f.ended = 0;
  f.tick = 1;
  f.endTime = timed ? plat::TimeGetTime() + durationMs : 0;
}

void CRenderObject::PlayMotionSequence(const int actions[5], const int frames[5], bool timed,
                                       std::uint32_t durationMs, bool loop) {
  FixedMotion& f = m_fixedMotion;
  for (int i = 0; i < 5; ++i) {
    f.seqAction[i] = static_cast<std::uint8_t>(actions[i]);
    f.seqFrame[i] = static_cast<std::uint8_t>(frames[i]);
  }
  f.action = f.seqAction[0];
  f.frame = f.seqFrame[0];
  f.startFrame = 0;
  f.lastFrame = 4;
  f.loop = loop ? 1 : 0;
  f.timed = timed ? 1 : 0;
  f.sequenceActive = 1;
  f.holdActive = 0;
  f.ended = 0;
  f.tick = 1;
  f.endTime = timed ? plat::TimeGetTime() + durationMs : 0;
}

// A tick of the sequence mode.
bool CRenderObject::ProcessSequence() {
  FixedMotion& f = m_fixedMotion;
  const int last = std::min<int>(f.lastFrame, 4);
  const int step = std::min<int>(f.startFrame, last);
  if (!f.ended) {
    f.action = f.seqAction[step];
    f.frame = f.seqFrame[step];
    m_baseAction = f.action;
    m_curFrame = f.frame;
  } else {
    m_baseAction = f.seqAction[last];
    m_curFrame = f.seqFrame[last];
  }
  m_curAction = m_baseAction + GetScreenDir(m_angle);
  if (f.ended && f.endTime == 0) {
    f.sequenceActive = 0;
    m_motionType = 1;
  }
  if (!f.timed) return false;
  if (f.endTime != 0 && Reached(plat::TimeGetTime(), f.endTime)) {
    f.sequenceActive = 0;
    f.endTime = 0;
    m_motionType = 1;
    m_motionFinished = 1;
  }
  // A rate of 0 would divide by zero: it steps every tick.
  const std::uint32_t rate = f.ticksPerFrame ? f.ticksPerFrame : 1;
  if (!f.ended && f.tick % rate == 0) ++f.startFrame;
  if (f.startFrame > last) {
    if (f.loop) {
      f.startFrame = 0;
      ++f.tick;
      return false;
    }
    f.startFrame = static_cast<std::uint8_t>(last);
    f.ended = 1;
  }
  ++f.tick;
  return false;
}

// A tick of the hold mode.
bool CRenderObject::ProcessHold() {
  FixedMotion& f = m_fixedMotion;
  if (!f.ended) {
    m_baseAction = f.action;
    m_curFrame = f.frame;
  } else {
    m_baseAction = f.endAction;
    m_curFrame = f.endFrame;
  }
  m_curAction = m_baseAction + GetScreenDir(m_angle);
  if (f.ended && f.endTime == 0) {
    f.holdActive = 0;
    m_motionType = 1;
  }
  if (!f.timed) return false;
  if (f.endTime != 0 && Reached(plat::TimeGetTime(), f.endTime)) {
    f.holdActive = 0;
    f.endTime = 0;
    m_motionType = 1;
    m_motionFinished = 1;
  }
  const std::uint32_t rate = f.ticksPerFrame ? f.ticksPerFrame : 1;
  if (!f.ended && f.tick % rate == 0) {
    if (f.loop && f.endAction == 0 && f.endFrame != 0) {
      --f.frame;
      f.endFrame = 0;
    } else {
      ++f.frame;
    }
  }
  if (f.frame > f.lastFrame) {
    if (f.loop && f.endAction == 0) {
      f.frame = static_cast<std::uint8_t>(f.startFrame + 1);
      f.endFrame = 1;
      ++f.tick;
      return false;
    }
    if (f.loop) {
      f.frame = f.startFrame;
    } else {
      f.frame = f.lastFrame;
      f.ended = 1;
    }
  }
  ++f.tick;
  return false;
}

void CRenderObject::ProcessMotion() {
  m_curAction = m_baseAction + GetScreenDir(m_angle);
  const double t = static_cast<double>(plat::TimeGetTime() - m_motionStartTime) / kMsPerTick;
  const CActRes* act = MotionActRes();
  if (!act) return;
  if (m_fixedMotion.sequenceActive) {
    ProcessSequence();
    return;
  }
  if (m_fixedMotion.holdActive) {
    ProcessHold();
    return;
  }
  // An action the file lacks (or one without frames) is neither advanced nor drawn.
  if (act->GetAction(m_curAction).empty()) return;
  const int count = act->GetFrameCount(m_curAction);
  if (m_motionFinished || m_motionFrozen) {
    m_curFrame = std::clamp(m_curFrame, 0, count - 1);
    return;
  }
  const double delay = m_frameDelay > 0.0f ? m_frameDelay : 1.0;
  const double p = t / delay;
  if (m_motionType == 0) {
    m_curFrame = FrameOf(p, count);
  } else if (m_motionType == 1) {
    int n = 0;
    if (const CSpriteDataInfoMgr* table = CSpriteDataInfoMgr::GetInstance())
      n = table->GetFrameCount(act->GetName(), m_curAction);
    if (n <= 0) n = count;
    m_curFrame = FrameOf(p, n);
    const double plays = p / n;
    if (plays >= 1.0) {
      m_curFrame = n - 1;
      if (plays >= m_finishPlays) m_motionFinished = 1;
    }
  }
}

// ---- Frame sounds ----

void CRenderObject::PlayFrameEvent(const CActRes& act, int frame) {
  const int event = act.GetFrame(m_curAction, frame).eventId;
  if (event == -1) return;
  const std::string name = act.GetEventName(event);
  if (name.find(".wav") == std::string::npos) return;
  CSoundMgr* sound = GetSoundMgr();
  if (!sound) return;
  Vector3 listener = m_pos;
  if (IStateActor* player = GameModeLink().PlayerActor()) listener = player->Position();
  sound->PlayWave(name.c_str(), m_pos.x - listener.x, 0.0f, m_pos.z - listener.z, 250, 40, 1.0f);
}

void CRenderObject::PlayFrameSounds() {
  if (m_curFrame == m_soundFrame && m_soundAction == m_baseAction) return;
  if (m_soundAction != m_baseAction) m_soundFrame = 0;
  if (const CActRes* act = m_actRes) {
    const int count = act->GetFrameCount(m_curAction);
    const int to = std::min(m_curFrame, count - 1);
    if (m_curFrame > m_soundFrame) {
      for (int f = std::max(m_soundFrame + 1, 0); f <= to; ++f) PlayFrameEvent(*act, f);
    } else if (m_curFrame < m_soundFrame) {
      m_soundFrame = std::min(m_soundFrame, count - 1);
      for (int f = std::max(m_soundFrame + 1, 0); f < count; ++f) PlayFrameEvent(*act, f);
      for (int f = 0; f <= to; ++f) PlayFrameEvent(*act, f);
    }
  }
  m_soundFrame = m_curFrame;
  m_soundAction = m_baseAction;
}

// ---- Free functions ----

float RadToDeg(float radians) {
  return radians * 180.0f / kPi;
}

float AngleBetweenPoints(float x0, float z0, float x1, float z1) {
  return Wrap360(RadToDeg(std::atan2(x1 - x0, -(z1 - z0))));
}

float DirToAngle(int dir) {
  return static_cast<float>(dir * 45 + 180);
}

#include "actor/RenderObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/SoundMgr.h"
#include "data/SpriteDataInfoMgr.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "platform/api/LocalTime.h"
#include "render/DisplayDevice.h"
#include "render/RenderGlobals.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/ActRes.h"
#include "res/PaletteRes.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"
#include "ui/ReplayLink.h"
#include "world/3dGround15.h"
#include "world/ActorPickNode.h"
#include "world/View.h"
#include "world/World.h"

namespace {

// The end of a timed fixed motion `ms` from now: the delay held within what a signed clock difference
// tells apart, and an end that falls on 0 (which stands for none) moved on by a millisecond.
std::uint32_t FixedMotionEnd(std::uint32_t ms) {
  const std::uint32_t end = plat::ClockAfter(plat::TimeGetTime(), ms);
  return end == 0 ? 1 : end;
}

// The time for the sprite look-ups of one object's drawing: the frame's, or the clock's read once when
// the drawing starts rather than for every layer (set while a DrawClockScope lives; otherwise each look-up
// reads it).
bool g_drawClockSet = false;
std::uint32_t g_drawClock = 0;

class DrawClockScope {
 public:
  DrawClockScope() : wasSet_(g_drawClockSet), was_(g_drawClock) {
    if (!wasSet_) g_drawClock = SpriteLookUpTime();
    g_drawClockSet = true;
  }
  ~DrawClockScope() {
    g_drawClockSet = wasSet_;
    g_drawClock = was_;
  }
  DrawClockScope(const DrawClockScope&) = delete;
  DrawClockScope& operator=(const DrawClockScope&) = delete;

 private:
  bool wasSet_;
  std::uint32_t was_;
};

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

CRenderObject::CRenderObject(DeferDefaultSprite) : m_defersDefaultSprite(true) {
  ResetRenderObject();
}

CRenderObject::~CRenderObject() {
  if (m_sprRes) m_sprRes->Unlock();
  if (m_actRes) m_actRes->Unlock();
  if (m_shadowSprRes) m_shadowSprRes->Unlock();
  if (m_shadowActRes) m_shadowActRes->Unlock();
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
  m_defaultSprDeferred = m_defaultActDeferred = true;
  if (!m_defersDefaultSprite) LoadDeferredSprite();
  m_instantVars.Clear();
}

void CRenderObject::LoadDeferredSprite() {
  if (!m_defaultSprDeferred && !m_defaultActDeferred) return;
  const char* job = g_clientState.GetJobName(kDefaultNpcJob, 1);
  const std::string base = std::string("NPC\\") + (job ? job : "");
  if (m_defaultSprDeferred) LoadSprRes((base + ".spr").c_str());
  if (m_defaultActDeferred) LoadActRes((base + ".act").c_str());
}

void CRenderObject::SetScreenPos(int x, int y) {
  m_screenX = x;
  m_screenY = y;
}

// ---- Resources ----

void CRenderObject::LoadSprRes(const char* name) {
  m_defaultSprDeferred = false;
  if (m_sprRes) m_sprRes->Unlock();
  m_sprRes = dynamic_cast<CSprRes*>(GetResourceCache().GetRes(name));
  if (m_sprRes) m_sprRes->Lock();
}

void CRenderObject::LoadActRes(const char* name) {
  m_defaultActDeferred = false;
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
    quad.bottomDepth = Reciprocal(z - (bottom - sy) * SpriteTiltSlopeFlat) + n + bias;
    quad.topDepth = Reciprocal(z - (top - sy) * SpriteTiltSlopeFlat) + n + bias;
  } else {
    const float c = altSlope ? kAltSpriteDepthSlope : SpriteTiltSlope;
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
  } else if (const Vector3 light = GetGroundLight();
             m_color == 0xFFFFFFFFu && light.x == 1.0f && light.y == 1.0f && light.z == 1.0f) {
    // A white tint in full light: the products below give the layer's own colour exactly.
    quad.colour = layer.Argb();
  } else {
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
  Vector3 light(1.0f, 1.0f, 1.0f);
  if (!LightmapSwitch) return light;
  IGameModeLink& mode = GameModeLink();
  const CWorld* world = mode.GetWorld();
  if (!world || !world->ground || !world->ground->HasAttrColours()) return light;
  int x = 0, y = 0;
  mode.WorldToCell(m_pos.x, m_pos.z, x, y);
  world->ground->GetAttrColour(x, y, light.x, light.y, light.z);
  return light;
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

bool CRenderObject::MotionHasFrames() const {
  const CActRes* act = MotionActRes();
  return act && !act->GetAction(m_curAction).empty();
}

void CRenderObject::SetFixedMotionEnd(std::uint32_t ms) {
  m_fixedMotion.endTime = FixedMotionEnd(ms);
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
  f.endTime = timed ? FixedMotionEnd(durationMs) : 0;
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
  f.endTime = timed ? FixedMotionEnd(durationMs) : 0;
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
  if (f.endTime != 0 && plat::ClockReached(plat::TimeGetTime(), f.endTime)) {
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
  if (f.endTime != 0 && plat::ClockReached(plat::TimeGetTime(), f.endTime)) {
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

int CRenderObject::AttackFrameOf(int action) const {
  if (!m_actRes) return 0;
  const std::vector<CActFrame>& frames = m_actRes->GetAction(action);
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const int event = frames[f].eventId;
    if (event >= 0 && m_actRes->GetEventName(event) == "atk") return static_cast<int>(f);
  }
  return std::max(static_cast<int>(frames.size()) - 2, 0);
}

// ---- Frame sounds ----

void CRenderObject::PlayFrameEvent(const CActRes& act, int frame) {
  const int event = act.GetFrame(m_curAction, frame).eventId;
  if (event == -1) return;
  const std::string name = act.GetEventName(event);
  if (name.find(".wav") == std::string::npos) return;
  PlayWaveFromHere(name.c_str());
}

void CRenderObject::PlayWaveFromHere(const char* name) const {
  CSoundMgr* sound = GetSoundMgr();
  if (!sound) return;
  Vector3 listener = m_pos;
  if (IStateActor* player = GameModeLink().PlayerActor()) listener = player->Position();
  sound->PlayWave(name, m_pos.x - listener.x, 0.0f, m_pos.z - listener.z, 250, 40, 1.0f);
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

// ---- Bodies, shadows and quads ----

namespace {

// The mercenary look jobs and their files (code page 949 names).
constexpr int kFirstMercenaryJob = 6017;
constexpr int kLastMercenaryJob = 6046;
// "인간족\머리통\여\" and "인간족\머리통\남\": the heads, "%d_여" and "%d_남".
constexpr const char kHeadFemale[] = "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xD3\xB8\xAE\xC5\xEB\\\xBF\xA9\\";
constexpr const char kHeadMale[] = "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xD3\xB8\xAE\xC5\xEB\\\xB3\xB2\\";
constexpr const char kFemale[] = "\xBF\xA9";
constexpr const char kMale[] = "\xB3\xB2";
// "인간족\용병\": the weapons and their glows.
constexpr const char kMercenaryFolder[] = "\xC0\xCE\xB0\xA3\xC1\xB7\\\xBF\xEB\xBA\xB4\\";
constexpr const char kBowWeapon[] = "\xC8\xB0\xBF\xEB\xBA\xB4_\xC8\xB0";    // 활용병_활
constexpr const char kSpearWeapon[] = "\xC3\xA2\xBF\xEB\xBA\xB4_\xC3\xA2";  // 창용병_창
constexpr const char kSwordWeapon[] = "\xB0\xCB\xBF\xEB\xBA\xB4_\xB0\xCB";  // 검용병_검
constexpr const char kGlowSuffix[] = "_\xB0\xCB\xB1\xA4";                   // _검광
// "악세사리\": the headgear.
constexpr const char kAccessoryFolder[] = "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE\\";
// "몬스터\": the monster sprites of the monster look.
constexpr const char kMonsterFolder[] = "\xB8\xF3\xBD\xBA\xC5\xCD\\";

// The headgear of each mercenary job, 6017 first ("여\여_털모자" ...).
constexpr const char* kMercenaryHeadgear[30] = {
    "\xBF\xA9\\\xBF\xA9_\xC5\xD0\xB8\xF0\xC0\xDA",
    "\xBF\xA9\\\xBF\xA9_\xB0\xF1\xB5\xE7\xC7\xEC\xB5\xE5\xB1\xE2\xBE\xEE",
    "\xBF\xA9\\\xBF\xA9_\xB4\xEB\xC7\xFC\xB1\xDD\xB9\xE6\xBF\xEF",
    "\xBF\xA9\\\xBF\xA9_\xBF\xA4\xB8\xAE\xBD\xBA\xB8\xF0\xC0\xDA",
    "\xBF\xA9\\\xBF\xA9_\xB0\xA1\xBA\xCE\xC5\xB0\xB0\xA1\xB8\xE9",
    "\xBF\xA9\\\xBF\xA9_\xBF\xA9\xBF\xD5\xC0\xC7\xC5\xF5\xB1\xB8",
    "\xBF\xA9\\\xBF\xA9_\xC1\xF6\xB8\xA3\xC5\xB8\xBD\xBA\xB0\xA1\xB8\xE9",
    "\xBF\xA9\\\xBF\xA9_\xBD\xC7\xB9\xF6\xC6\xBC\xBE\xC6\xB6\xF3",
    "\xBF\xA9\\\xBF\xA9_\xB0\xED\xBE\xE7\xC0\xCC\xB8\xF0\xC0\xDA",
    "\xBF\xA9\\\xBF\xA9_\xBF\xB9\xBB\xDB\xB8\xAE\xBA\xBB",
    "\xB3\xB2\\\xB3\xB2_\xB0\xA3\xC8\xA3\xB8\xF0",
    "\xB3\xB2\\\xB3\xB2_\xB0\xCB\xC0\xBA\xB4\xAB\xB0\xA1\xB8\xAE\xB0\xB3",
    "\xB3\xB2\\\xB3\xB2_\xB0\xED\xBA\xED\xB8\xB0\xB0\xA1\xB8\xE9\x34\xC8\xA3",
    "\xB3\xB2\\\xB3\xB2_\xBE\xE7\xB8\xF0\xC0\xDA",
    "\xB3\xB2\\\xB3\xB2_\xB1\xCD\xC2\xFA\xC0\xBA\xB3\xCA\xB1\xB8\xB8\xAE",
    "\xB3\xB2\\\xB3\xB2_\xB5\xB7\xC0\xD2\xC0\xBA\xC0\xDA\xC0\xC7\xB8\xB6\xC0\xBD",
    "\xB3\xB2\\\xB3\xB2_\xB8\xB6\xB8\xAE\xBF\xC0\xB3\xDD\xB8\xF0\xC0\xDA",
    "\xB3\xB2\\\xB3\xB2_\xB6\xF3\xC0\xCC\xBF\xC2\xB8\xB6\xBD\xBA\xC5\xA9",
    "\xB3\xB2\\\xB3\xB2_\xC5\xAC\xB7\xCE\xBD\xBA\xC7\xEF\xB8\xE4",
    "\xB3\xB2\\\xB3\xB2_\xB7\xCE\xB5\xE5\xC4\xAB\xC8\xA3\xC0\xC7\xBB\xD4",
    "\xB3\xB2\\\xB3\xB2_\xB9\xDD\xC3\xA2\xB0\xED",
    "\xB3\xB2\\\xB3\xB2_\xBA\xD0\xB3\xEB\xC0\xD4",
    "\xB3\xB2\\\xB3\xB2_\xC4\xDA\xB3\xA2\xB8\xAE\xB8\xF0\xC0\xDA",
    "\xB3\xB2\\\xB3\xB2_\xBE\xDF\xB1\xB8\xB8\xF0\xC0\xDA",
    "\xB3\xB2\\\xB3\xB2_\xC0\xE5\xB7\xCA\xB0\xC7",
    "\xB3\xB2\\\xB3\xB2_\xBA\xCE\xBF\xEB",
    "\xB3\xB2\\\xB3\xB2_\xC5\xB8\xC0\xCC\xB0\xC5\xB8\xB6\xBD\xBA\xC5\xA9",
    "\xB3\xB2\\\xB3\xB2_\xC3\xCA\xBD\xC2\xB4\xDE\xC5\xF5\xB1\xB8",
    "\xB3\xB2\\\xB3\xB2_\xBF\xA3\xC1\xA9\xB8\xB5\xB8\xF0\xC0\xDA",
    "\xB3\xB2\\\xB3\xB2_\xC5\xC2\xBE\xE7\xBD\xC5\xC0\xC7\xB8\xF0\xC0\xDA",
};
// The extra parts 5 to 7 of the jobs 6026, 6036 and 6046 (part 5 of 6046 repeats its headgear: null).
constexpr const char* kMercenaryExtras[3][3] = {
    {"\xBF\xA9\\\xBF\xA9_\xB2\xC9\xC0\xD9", "\xBF\xA9\\\xBF\xA9_\xBF\xE4\xC1\xA4\xC0\xC7\xB1\xCD",
     "\xBF\xA9\\\xBF\xA9_\xB9\xCC\xBD\xBA\xC6\xBD\xB7\xCE\xC1\xEE"},
    {"\xB3\xB2\\\xB3\xB2_\xC5\xE4\xBD\xBA\xC6\xAE", "\xB3\xB2\\\xB3\xB2_\xBF\xE4\xC1\xA4\xC0\xC7\xB1\xCD",
     "\xB3\xB2\\\xB3\xB2_\xC5\xB8\xC5\xB0\xBF\xEC\xBD\xBA\xB4\xAB\xB0\xA1\xB8\xAE\xB0\xB3"},
    {nullptr, "\xB3\xB2\\\xB3\xB2_\xBF\xE4\xC1\xA4\xC0\xC7\xB1\xCD",
     "\xB3\xB2\\\xB3\xB2_\xBB\xE7\xC0\xCC\xC5\xAC\xB7\xD3\xBD\xBA\xBE\xC6\xC0\xCC"},
};

// The shadow sprite every object shares.
constexpr const char kShadowSpr[] = "shadow.spr";
constexpr const char kShadowAct[] = "shadow.act";
// The NPC whose layers sit in front and that draws no shadow.
constexpr int kFrontNpcJob = 565;

// A screen coordinate as a whole pixel; values far outside any screen are held at a bound.
int ScreenInt(float v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f));
}

// The image of a layer in the sprite's lists; null for an empty layer, a kind that is not a list or an
// index past the list.
const SprImage* LayerImage(const CSprRes& spr, const ActLayer& layer) {
  if (layer.imageIndex < 0 || layer.imageKind < 0 || layer.imageKind > 1) return nullptr;
  const std::vector<SprImage>& list = spr.images[layer.imageKind];
  if (static_cast<std::size_t>(layer.imageIndex) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(layer.imageIndex)];
}

// A copy of a quad grown by e on every side.
SpriteQuad Grown(const SpriteQuad& q, float e) {
  SpriteQuad g = q;
  g.top -= e;
  g.bottom += e;
  g.left -= e;
  g.right += e;
  return g;
}

// A copy moved nearer (positive) or farther by d.
void ShiftDepth(SpriteQuad& q, float d) {
  q.bottomDepth += d;
  q.topDepth += d;
}

template <typename T>
T* CachedRes(const std::string& name) {
  return dynamic_cast<T*>(GetResourceCache().GetRes(name.c_str()));
}

int WallClockDay() {
  return plat::LocalNow().day;
}

// The attach point of a frame of one type, when it has one.
bool AttachPoint(const CActFrame& frame, int& x, int& y, int& type) {
  if (frame.attachPoints.empty()) return false;
  x = frame.attachPoints[0].x;
  y = frame.attachPoints[0].y;
  type = frame.attachPoints[0].attribute;
  return true;
}

}  // namespace

namespace {

// The texture of a sprite image and the texture coordinates of its picture in it: the image's own
// texture, else the sprite cache's for the palette. False when there is none.
bool SpriteTexture(const SprImage& image, const SpritePalette* palette, CTexture*& texture, AtlasRect& uv) {
  uv = AtlasRect{0.0f, 0.0f, 1.0f, 1.0f};
  if (CTexture* own = image.texture ? TextureOf(image.texture) : nullptr) {
    // A ready image fills the top-left part of its texture.
    texture = own;
    if (own->width > 0 && own->imageWidth > 0)
      uv.u1 = static_cast<float>(own->imageWidth) / static_cast<float>(own->width);
    if (own->height > 0 && own->imageHeight > 0)
      uv.v1 = static_cast<float>(own->imageHeight) / static_cast<float>(own->height);
    return true;
  }
  if (!palette || image.coded.empty()) return false;
  texture = g_drawClockSet ? CachedSpriteTexture(&image, palette, uv, g_drawClock)
                           : CachedSpriteTexture(&image, palette, uv);
  return texture != nullptr;
}

// The four corners of a quad in strip order (top left, top right, bottom left, bottom right), rotated
// about its centre by its angle, with their depths and colour; the texture coordinates are left 0.
[[gnu::always_inline]] inline void QuadCorners(const SpriteQuad& quad, TLVertex corners[4]) {
  float xs[4] = {quad.left, quad.right, quad.left, quad.right};
  float ys[4] = {quad.top, quad.top, quad.bottom, quad.bottom};
  if (const int angle = static_cast<int>(quad.angle); angle != 0) {
    const float hw = (quad.right - quad.left) * 0.5f, hh = (quad.bottom - quad.top) * 0.5f;
    const float cx = quad.left + hw, cy = quad.top + hh;
    const float c = CosDeg(angle), sn = SinDeg(angle);
    const float px[4] = {-hw, hw, -hw, hw}, py[4] = {-hh, -hh, hh, hh};
    for (int k = 0; k < 4; ++k) {
      xs[k] = cx + px[k] * c - py[k] * sn;
      ys[k] = cy + px[k] * sn + py[k] * c;
    }
  }
  // The top corners share one depth and the bottom ones another.
  const float zTop = RhwToDepth(quad.topDepth), zBottom = RhwToDepth(quad.bottomDepth);
  constexpr std::uint32_t kSpecular = 0xFF000000u;  // what a fresh quad's corners carry
  corners[0] = TLVertex{xs[0] + 0.5f, ys[0] + 0.5f, zTop, quad.topDepth, quad.colour, kSpecular, 0.0f, 0.0f};
  corners[1] = TLVertex{xs[1] + 0.5f, ys[1] + 0.5f, zTop, quad.topDepth, quad.colour, kSpecular, 0.0f, 0.0f};
  corners[2] =
      TLVertex{xs[2] + 0.5f, ys[2] + 0.5f, zBottom, quad.bottomDepth, quad.colour, kSpecular, 0.0f, 0.0f};
  corners[3] =
      TLVertex{xs[3] + 0.5f, ys[3] + 0.5f, zBottom, quad.bottomDepth, quad.colour, kSpecular, 0.0f, 0.0f};
}

// Gives a new quad, its corners in place, the texture, its corner coordinates and the blends; files it.
void FileQuad(RenderQuad* q, CTexture* texture, const AtlasRect& uv, int blendMode) {
  const float us[4] = {uv.u0, uv.u1, uv.u0, uv.u1}, vs[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
  for (int k = 0; k < 4; ++k) {
    q->quad[k].u = us[k];
    q->quad[k].v = vs[k];
  }
  q->texture = texture;
  q->primitiveType = 5;
  q->srcBlend = plat::kBlendSrcAlpha;
  q->destBlend = blendMode == kBlendAdditive ? plat::kBlendOne : plat::kBlendInvSrcAlpha;
  q->blendMode = static_cast<std::uint32_t>(blendMode);
  g_renderer->AddPrimitive(q, static_cast<unsigned>(blendMode));
  // Filed (its depth key and fog taken from the whole quad), it is trimmed to the image's visible part:
  // each of these blends draws nothing where the texture is transparent.
  if (blendMode == kBlendNormal || blendMode == kBlendTranslucent || blendMode == kBlendAdditive ||
      blendMode == kBlendAfterImage)
    TrimSpriteQuad(*q, uv);
}

// Files four corners as a quad of the renderer's pool with the image's texture, filed by the blend mode;
// nothing (false) when the image has no texture.
bool FileCorners(const TLVertex corners[4], const SprImage& image, const SpritePalette* palette,
                 int blendMode) {
  CTexture* texture = nullptr;
  AtlasRect uv;
  if (!SpriteTexture(image, palette, texture, uv)) return false;
  RenderQuad* q = g_renderer->NewQuad();
  for (int k = 0; k < 4; ++k) q->quad[k] = corners[k];
  FileQuad(q, texture, uv, blendMode);
  return true;
}

}  // namespace

// A body's or a shadow's quads as they were filed, kept with everything they were computed from: the
// renderer's projection, the view, the object's placement and looks and the resources. While all of it
// is the same, the next frame files the same corners again (texture look-ups are still made each frame:
// the sprite cache keeps its slots by use). Resources are compared by address: the object holds its own
// locked, and a held sprite's images do not move; an image whose pixels change has a new serial.
struct CRenderObject::KeptQuads {
  // Compared byte for byte: made zero-filled, then written field by field.
  struct Key {
    const void* renderer;
    const void* act;
    const void* spr;
    const void* palette;
    std::uint64_t place;  // the changes count of the object's place mark: its position and view
    float light[3];
    float horizontalScale, verticalScale, widthScale, spriteScreenScale;
    float scale, shadowScale;
    std::int32_t centreX, centreY, screenWidth, screenHeight;
    std::int32_t action, frame, offsetX, depthOffset, roll, npcJob;
    std::uint32_t colour, flashColour;
    std::uint8_t flashing, screenSpace, flat, pickable;
  };
  struct Quad {
    TLVertex corners[4];
    const SprImage* image;
    std::uint64_t serial;
    const SpritePalette* palette;
    int blendMode;
  };

  // The key of the projection and the place (position and view) of a mark that matched (the rest zero).
  static Key ViewKey(const PlaceMark& place) {
    Key k;
    std::memset(&k, 0, sizeof k);
    k.renderer = g_renderer;
    k.place = place.changes;
    k.horizontalScale = g_renderer->horizontalScale;
    k.verticalScale = g_renderer->verticalScale;
    k.widthScale = g_renderer->widthScale;
    k.spriteScreenScale = SpriteScreenScale;
    k.centreX = g_renderer->projectionCentreX;
    k.centreY = g_renderer->projectionCentreY;
    k.screenWidth = g_renderer->screenWidth;
    k.screenHeight = g_renderer->screenHeight;
    return k;
  }
  // What to do with this frame's key: file the kept quads again, compute them and keep them (the key
  // is the one of the frame before: the object stands still), or only compute them (it moves; keeping
  // quads that are not filed again would only cost time). The key is remembered in every case.
  enum class Use { kReplay, kKeep, kCompute };
  Use UseFor(const Key& k) {
    if (seen && std::memcmp(&key, &k, sizeof k) == 0) {
      if (!valid) return Use::kKeep;
      bool same = true;
      for (const Quad& q : quads) same = same && q.image->serial.Value() == q.serial;
      if (same) return Use::kReplay;
    }
    std::memcpy(&key, &k, sizeof k);
    seen = true;
    valid = false;
    return Use::kCompute;
  }
  void Begin() {
    valid = false;
    quads.clear();
  }
  void End() { valid = true; }
  void Replay() const {
    for (const Quad& q : quads) FileCorners(q.corners, *q.image, q.palette, q.blendMode);
  }

  Key key;
  bool seen = false;   // key holds the last frame's key
  bool valid = false;  // quads, outcome and screenScale are those of key
  std::vector<Quad> quads;
  BodyOutcome outcome;
  float screenScale = 0.0f;

  static_assert(sizeof(Key) % 8 == 0);
};

inline bool CRenderObject::MarkPlace(PlaceMark& mark, const Vector3& pos, const Matrix3x4& view) {
  // Compared as bits (a -0 or a NaN is a change), without a branch per word, straight from the sources
  // (a copy of them first would be read back before its stores settle).
  std::uint32_t diff = mark.set ? 0u : 1u;
  for (int i = 0; i < 12; ++i) {
    const std::uint32_t v = std::bit_cast<std::uint32_t>(view.m[i]);
    diff |= mark.bits[i] ^ v;
    mark.bits[i] = v;
  }
  const float p[3] = {pos.x, pos.y, pos.z};
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t v = std::bit_cast<std::uint32_t>(p[i]);
    diff |= mark.bits[12 + i] ^ v;
    mark.bits[12 + i] = v;
  }
  mark.set = true;
  if (diff == 0) return true;
  ++mark.changes;
  return false;
}

bool CRenderObject::monsterLook = false;
int (*CRenderObject::dayOfMonth)() = WallClockDay;

void CRenderObject::Render(const Matrix3x4& view) {
  if (!m_isVisible) return;
  const DrawClockScope clock;
  RenderShadow(view, m_scale);
  RenderBody(view, 0);
}

bool CRenderObject::ProjectBody(const Matrix3x4& view, Vector3& viewPos, float& sx, float& sy, float& rhw) {
  viewPos = TransformPoint(m_pos, view);
  sx = sy = rhw = 0.0f;
  if (!g_renderer) return false;
  g_renderer->ProjectPoint(m_pos, view, sx, sy, rhw);
  // A point behind the eye (or at it) has no place on the screen.
  return rhw > 0.0f && std::isfinite(rhw) && std::isfinite(sx) && std::isfinite(sy);
}

const SpritePalette* CRenderObject::BodyPalette(const CSprRes& spr) const {
  if (m_paletteNum == 0) return &spr.palette;
  const CPaletteRes* palette = CachedRes<CPaletteRes>(m_paletteName);
  return palette ? &palette->converted : nullptr;
}

bool CRenderObject::DrawFrameLayers(const CActRes& act, const CSprRes& spr, int action, int frame,
                                    float scale, float sx, float sy, const Vector3& viewPos, float xOffset,
                                    PickRect& pick, float shiftX, float shiftY, int partIndex) {
  // An action the file lacks, or one without frames, draws nothing.
  if (act.GetAction(action).empty()) return false;
  return DrawFrameLayersWith(act, spr, BodyPalette(spr), action, frame, scale, sx, sy, viewPos, xOffset, pick,
                             shiftX, shiftY, partIndex);
}

bool CRenderObject::DrawFrameLayersWith(const CActRes& act, const CSprRes& spr, const SpritePalette* palette,
                                        int action, int frame, float scale, float sx, float sy,
                                        const Vector3& viewPos, float xOffset, PickRect& pick, float shiftX,
                                        float shiftY, int partIndex) {
  if (act.GetAction(action).empty()) return false;
  const CActFrame& f = act.GetFrame(action, frame);
  bool drawn = false;
  const int layers = static_cast<int>(f.layers.size());
  for (int i = 0; i < layers; ++i) {
    const ActLayer& layer = f.layers[static_cast<std::size_t>(i)];
    const SprImage* image = LayerImage(spr, layer);
    if (!image) continue;
    // A palette image without its palette is not drawn.
    if (layer.imageKind == CSprRes::kPaletteImages && !palette) continue;
    SpriteQuad quad;
    LayerRect rect;
    if (!CalcLayerQuad(i, i, scale, layer, sx, sy, viewPos, xOffset, *image, quad, rect, shiftX, shiftY))
      continue;
    drawn = true;
    m_drawingLayer = partIndex < 0 ? i : partIndex * 100 + i;
    if (m_isPickable) ExtendPickRect(pick, rect);
    int blend = kBlendNormal;
    if (partIndex < 0) {
      DrawLayerEffects(quad, rect, palette, blend);
      if (m_npcJob == kFrontNpcJob) ShiftDepth(quad, -3e-7f);
    } else {
      if (partIndex <= 1 && (m_drawFlags & kDrawPulseGlow)) DrawGlow(quad, palette, GlowUnit());
      if (partIndex <= 3) {
        blend = ((quad.colour >> 24) & 0xFFu) < 255u ? kBlendTranslucent : kBlendNormal;
      } else {
        blend = kBlendTranslucent;
        ShiftDepth(quad, static_cast<float>(partIndex - 4) * 4e-5f + 1e-4f);
      }
    }
    DrawQuad(quad, palette, blend);
    if (partIndex < 0) DrawFlashPasses(quad, palette);
  }
  return drawn;
}

void CRenderObject::RenderBody(const Matrix3x4& view, int eventFlag) {
  const CActRes* act = m_actRes;
  const CSprRes* spr = m_sprRes;
  if (monsterLook && eventFlag == 1) {
    static constexpr int kLookJobs[3] = {1312, 1389, 1272};
    const int day = dayOfMonth ? dayOfMonth() : 1;
    const char* name = g_clientState.GetJobName(kLookJobs[((day % 3) + 3) % 3], 1);
    const std::string base = std::string(kMonsterFolder) + (name ? name : "");
    act = CachedRes<CActRes>(base + ".act");
    spr = CachedRes<CSprRes>(base + ".spr");
  }
  m_drawn = 1;
  const SpritePalette* palette = act && spr ? BodyPalette(*spr) : nullptr;
  // Taken by reference, so a freshly drawn outcome is not copied before it is read.
  const auto finish = [this](const BodyOutcome& outcome) {
    if (outcome.kind == BodyOutcome::kPickBox)
      AddPickBox(outcome.pick, outcome.sx, outcome.sy);
    else if (outcome.kind == BodyOutcome::kScreenPos)
      SetScreenPos(outcome.sx, outcome.sy);
  };
  // Only the object's own (held) files are kept between frames, not the monster of the day's.
  // An object whose position or view changed since its last body computes its quads without a key:
  // it is likely to move again, and its kept quads could not be filed anyway. Only one that stands
  // builds the full key (a match of the mark alone never files kept quads).
  if (g_renderer && act && act == m_actRes && spr && spr == m_sprRes && MayKeepQuads() &&
      MarkPlace(m_bodyPlace, m_pos, view)) {
    KeptQuads::Key key = KeptQuads::ViewKey(m_bodyPlace);
    key.act = act;
    key.spr = spr;
    key.palette = palette;
    const Vector3 light = GetGroundLight();
    key.light[0] = light.x, key.light[1] = light.y, key.light[2] = light.z;
    key.scale = m_scale;
    key.action = m_curAction;
    key.frame = m_curFrame;
    key.offsetX = m_offsetX;
    key.depthOffset = m_depthOffset;
    key.roll = m_roll;
    key.npcJob = m_npcJob;
    key.colour = m_color;
    key.flashColour = m_flashColor;
    key.flashing = m_isFlashing;
    key.screenSpace = m_isScreenSpace;
    key.flat = m_isFlat;
    key.pickable = m_isPickable;
    if (!m_keptBody) m_keptBody = std::make_unique<KeptQuads>();
    KeptQuads& kept = *m_keptBody;
    const KeptQuads::Use use = kept.UseFor(key);
    if (use == KeptQuads::Use::kReplay) {
      kept.Replay();
      if (kept.outcome.kind != BodyOutcome::kNothing) m_screenScale = kept.screenScale;
      finish(BodyOutcome(kept.outcome));  // a copy: the handlers may reset the kept quads
    } else if (use == KeptQuads::Use::kKeep) {
      kept.Begin();
      m_recording = &kept;
      kept.outcome = DrawBody(view, act, spr, palette);
      m_recording = nullptr;
      kept.screenScale = m_screenScale;
      kept.End();
      finish(BodyOutcome(kept.outcome));  // a copy: the handlers may reset the kept quads
    } else {
      finish(DrawBody(view, act, spr, palette));
    }
  } else {
    finish(DrawBody(view, act, spr, palette));
  }
}

CRenderObject::BodyOutcome CRenderObject::DrawBody(const Matrix3x4& view, const CActRes* act,
                                                   const CSprRes* spr, const SpritePalette* palette) {
  BodyOutcome outcome;
  Vector3 viewPos;
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  if (!ProjectBody(view, viewPos, sx, sy, rhw)) return outcome;
  outcome.sx = ScreenInt(sx);
  outcome.sy = ScreenInt(sy);
  outcome.kind = BodyOutcome::kScreenPos;
  if (!act || !spr) return outcome;
  float s = g_renderer->ScaleByProjection(rhw);
  m_screenScale = SpriteScreenScale > 0.0f ? s / SpriteScreenScale : s;
  const float xOffset =
      g_renderer->GetProjectionFactor() * (static_cast<float>(m_offsetX) * m_scale) * m_screenScale;
  float screenW = 0.0f, screenH = 0.0f;
  ScreenSize(screenW, screenH);
  PickRect pick{static_cast<int>(screenW), static_cast<int>(screenH), 0, 0, rhw};
  s = ScaleByPulse(s);
  if (DrawFrameLayersWith(*act, *spr, palette, m_curAction, m_curFrame, s, sx, sy, viewPos, xOffset, pick)) {
    outcome.kind = BodyOutcome::kPickBox;
    outcome.pick = pick;
  }
  return outcome;
}

void CRenderObject::RenderMercenaryBody(const Matrix3x4& view, int job) {
  m_drawn = 1;
  if (job < kFirstMercenaryJob || job > kLastMercenaryJob) return;
  Vector3 viewPos;
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  if (!ProjectBody(view, viewPos, sx, sy, rhw)) return;
  float s = g_renderer->ScaleByProjection(rhw);
  m_screenScale = SpriteScreenScale > 0.0f ? s / SpriteScreenScale : s;
  const float xOffset =
      g_renderer->GetProjectionFactor() * (static_cast<float>(m_offsetX) * m_scale) * m_screenScale;
  s = ScaleByPulse(s);
  float screenW = 0.0f, screenH = 0.0f;
  ScreenSize(screenW, screenH);

  const bool female = job <= 6026;
  const int group = (job - kFirstMercenaryJob) / 10;  // 0 bow, 1 spear, 2 sword
  const std::string merc = kMercenaryFolder;
  std::string parts[8];
  parts[1] = std::string(female ? kHeadFemale : kHeadMale) + std::to_string(job % 23 + 1) + "_" +
             (female ? kFemale : kMale);
  parts[2] = merc + (group == 0 ? kBowWeapon : group == 1 ? kSpearWeapon : kSwordWeapon);
  if (group > 0) parts[3] = parts[2] + kGlowSuffix;
  const char* headgear = kMercenaryHeadgear[job - kFirstMercenaryJob];
  parts[4] = std::string(kAccessoryFolder) + headgear;
  if (job == 6026 || job == 6036 || job == 6046) {
    for (int k = 0; k < 3; ++k) {
      const char* extra = kMercenaryExtras[group][k];
      parts[5 + k] = std::string(kAccessoryFolder) + (extra ? extra : headgear);
    }
  }

  // Frame 0 of the standing actions.
  const int frameShown = m_curAction < 8 ? 0 : m_curFrame;
  float headShiftX = 0.0f, headShiftY = 0.0f;
  int headX = 0, headY = 0, headType = 0;
  bool headHasPoint = false;
  int bodyX = 0, bodyY = 0, bodyType = 0;
  bool bodyHasPoint = false;
  for (int part = 0; part < 8; ++part) {
    const CActRes* act = part == 0 ? m_actRes : nullptr;
    const CSprRes* spr = part == 0 ? m_sprRes : nullptr;
    if (part > 0) {
      if (parts[part].empty()) continue;
      act = CachedRes<CActRes>(parts[part] + ".act");
      spr = CachedRes<CSprRes>(parts[part] + ".spr");
    }
    if (!act || !spr) continue;
    const CActFrame& frame = act->GetFrame(m_curAction, frameShown);
    int px = 0, py = 0, ptype = 0;
    const bool hasPoint = AttachPoint(frame, px, py, ptype);
    float shiftX = 0.0f, shiftY = 0.0f;
    if (part == 0) {
      bodyHasPoint = hasPoint, bodyX = px, bodyY = py, bodyType = ptype;
    } else if (part == 1) {
      headHasPoint = hasPoint, headX = px, headY = py, headType = ptype;
      if (bodyHasPoint && hasPoint && bodyType == ptype) {
        headShiftX = static_cast<float>(bodyX - px);
        headShiftY = static_cast<float>(bodyY - py);
      }
      shiftX = headShiftX, shiftY = headShiftY;
    } else if (part >= 4) {
      shiftX = headShiftX, shiftY = headShiftY;
      if (headHasPoint && hasPoint && headType == ptype) {
        shiftX += static_cast<float>(headX - px);
        shiftY += static_cast<float>(headY - py);
      }
    }
    PickRect pick{static_cast<int>(screenW), static_cast<int>(screenH), 0, 0, rhw};
    if (DrawFrameLayers(*act, *spr, m_curAction, frameShown, s, sx, sy, viewPos, xOffset, pick, shiftX,
                        shiftY, part))
      AddPickBox(pick, ScreenInt(sx), ScreenInt(sy));
    else
      SetScreenPos(ScreenInt(sx), ScreenInt(sy));
  }
}

void CRenderObject::RenderShadow(const Matrix3x4& view, float scale) {
  if (m_npcJob == kFrontNpcJob || !m_hasShadow || m_shadowScale == 0.0f || scale == 0.0f || !g_renderer)
    return;
  if (!m_shadowActRes && (m_shadowActRes = CachedRes<CActRes>(kShadowAct))) m_shadowActRes->Lock();
  if (!m_shadowSprRes && (m_shadowSprRes = CachedRes<CSprRes>(kShadowSpr))) m_shadowSprRes->Lock();
  const CActRes* act = m_shadowActRes;
  const CSprRes* spr = m_shadowSprRes;
  if (!act || !spr || act->GetAction(0).empty()) return;
  const ActLayer& layer = act->GetFrame(0, 0).GetLayer(0);
  if (layer.imageIndex == -1 || layer.imageKind < 0 || layer.imageKind > 1) return;
  const std::vector<SprImage>& list = spr->images[layer.imageKind];
  if (list.empty()) return;
  const SprImage& image = list[0];

  const Vector3 ground(m_pos.x, GameModeLink().GroundHeight(m_pos.x, m_pos.z), m_pos.z);
  if (!m_quadLog && MarkPlace(m_shadowPlace, ground, view)) {
    KeptQuads::Key key = KeptQuads::ViewKey(m_shadowPlace);
    key.act = act;
    key.spr = spr;
    key.scale = scale;
    key.shadowScale = m_shadowScale;
    key.offsetX = m_offsetX;
    if (!m_keptShadow) m_keptShadow = std::make_unique<KeptQuads>();
    KeptQuads& kept = *m_keptShadow;
    const KeptQuads::Use use = kept.UseFor(key);
    if (use == KeptQuads::Use::kReplay) {
      kept.Replay();
    } else if (use == KeptQuads::Use::kKeep) {
      kept.Begin();
      m_recording = &kept;
      DrawShadowQuad(view, ground, layer, image, *spr, scale);
      m_recording = nullptr;
      kept.End();
    } else {
      DrawShadowQuad(view, ground, layer, image, *spr, scale);
    }
    return;
  }
  DrawShadowQuad(view, ground, layer, image, *spr, scale);
}

void CRenderObject::DrawShadowQuad(const Matrix3x4& view, const Vector3& ground, const ActLayer& layer,
                                   const SprImage& image, const CSprRes& spr, float scale) {
  const Vector3 viewPos = TransformPoint(ground, view);
  float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
  g_renderer->ProjectPoint(ground, view, sx, sy, rhw);
  if (!(rhw > 0.0f) || !std::isfinite(rhw)) return;
  const float s = g_renderer->ScaleByProjection(rhw) * scale * m_shadowScale;
  const float sX = layer.scaleX * s, sY = layer.scaleY * s;
  const float lx = static_cast<float>(layer.x), ly = static_cast<float>(layer.y);
  SpriteQuad quad;
  quad.top = ly * sY + sy;
  quad.bottom = (static_cast<float>(image.FullHeight()) + ly) * sY + sy + 1.0f;
  quad.left = lx * sX + sx;
  quad.right = (static_cast<float>(image.FullWidth()) + lx) * sX + sx + 1.0f;
  float screenW = 0.0f, screenH = 0.0f;
  ScreenSize(screenW, screenH);
  if (quad.top >= screenH || quad.bottom <= 0.0f || quad.left >= screenW || quad.right <= 0.0f) return;
  quad.left += static_cast<float>(m_offsetX);
  quad.right += static_cast<float>(m_offsetX);
  quad.colour = layer.Argb();
  quad.bottomDepth = Reciprocal(viewPos.z - (quad.bottom - sy) * SpriteTiltSlopeFlat) + 1e-5f;
  quad.topDepth = Reciprocal(viewPos.z - (quad.top - sy) * SpriteTiltSlopeFlat) + 1e-5f;
  quad.angle = static_cast<float>(layer.angle);
  quad.image = &image;
  m_drawingLayer = -1;
  DrawQuad(quad, &spr.palette, kBlendNormal);
}

void CRenderObject::DrawQuad(const SpriteQuad& quad, const SpritePalette* palette, int blendMode) {
  if (!g_renderer || !quad.image) return;
  // The corners go straight into the new quad; a recording copies them from there (their texture
  // coordinates are set again whenever kept corners are filed).
  CTexture* texture = nullptr;
  AtlasRect uv;
  const bool filed = SpriteTexture(*quad.image, palette, texture, uv);
  if (filed) {
    RenderQuad* q = g_renderer->NewQuad();
    QuadCorners(quad, q->quad);
    if (m_recording) std::copy(q->quad, q->quad + 4, m_recording->quads.emplace_back().corners);
    FileQuad(q, texture, uv, blendMode);
  }
  // A quad without a texture now is kept all the same: the next frame's look-up may find one.
  if (m_recording) {
    if (!filed) QuadCorners(quad, m_recording->quads.emplace_back().corners);
    KeptQuads::Quad& kept = m_recording->quads.back();
    kept.image = quad.image;
    kept.serial = quad.image->serial.Value();
    kept.palette = palette;
    kept.blendMode = blendMode;
  }
  if (filed && m_quadLog) m_quadLog->push_back(QueuedSpriteQuad{m_drawingLayer, quad, blendMode});
}

float CRenderObject::GlowUnit() {
  const CView* view = GameModeLink().GetView();
  const float distance = view ? view->distance : 0.0f;
  return distance > 0.0f && std::isfinite(distance) ? 400.0f / distance : 1.0f;
}

void CRenderObject::DrawGlow(const SpriteQuad& quad, const SpritePalette* palette, float unit) {
  if (++m_glowPhase > 180) m_glowPhase = 0;
  const float e = (SinDeg(m_glowPhase) * 1.5f + 5.0f) * unit;
  SpriteQuad glow = Grown(quad, e);
  ShiftDepth(glow, -5e-5f);
  DrawQuad(glow, palette, kBlendAdditive);
}

void CRenderObject::DrawLayerEffects(SpriteQuad& quad, const LayerRect& rect, const SpritePalette* palette,
                                     int& blendMode) {
  if (((quad.colour >> 24) & 0xFFu) < 255u) blendMode = kBlendTranslucent;
  if (m_drawFlags & kDrawAdditive) blendMode = kBlendAdditive;
  if (!(m_drawFlags & ~kDrawAdditive)) return;
  const float u = GlowUnit();
  const int t = m_effectTimer;
  if (m_drawFlags & kDrawPulseGlow) DrawGlow(quad, palette, u);
  if (m_drawFlags & kDrawRings) {
    for (int e = 1; e <= 10; ++e) {
      const float offset = static_cast<float>(3 * e) * u;
      const int alpha = std::clamp(t > 130 ? 245 - 10 * e - t : t - 5 * e - 50, 0, 200);
      SpriteQuad ring = Grown(quad, offset);
      ring.colour = static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu;
      ShiftDepth(ring, offset * 5e-6f + 1e-5f);
      DrawQuad(ring, palette, kBlendAdditive);
    }
  }
  if (m_drawFlags & (kDrawGlowGreen | kDrawGlowBlue)) {
    const std::uint32_t rgb = (m_drawFlags & kDrawGlowBlue) ? 0x3737FFu : 0x059B05u;
    for (int i = 1; i <= 2; ++i) {
      const float e = static_cast<float>(i) * u;
      SpriteQuad glow = Grown(quad, e);
      glow.colour = (static_cast<std::uint32_t>(m_glowAlpha) << 24) + rgb;
      ShiftDepth(glow, e * 5e-6f + 1e-5f);
      DrawQuad(glow, palette, kBlendAdditive);
    }
  }
  if (m_drawFlags & kDrawAfterImages) RenderAfterImages(quad, rect, palette, u);
  if (m_drawFlags & kDrawRipple) RenderRipple(quad, palette, blendMode, u);
  JitterOffset(quad, u);
  if (m_drawFlags & kDrawTilt) {
    int a = static_cast<int>(quad.angle) + 60;
    if (a > 359) a -= 360;
    quad.angle = static_cast<float>(a);
  }
  if (m_drawFlags & kDrawGlowBlue) quad.colour = 0x643737FFu;
}

void CRenderObject::RenderAfterImages(const SpriteQuad& quad, const LayerRect& rect,
                                      const SpritePalette* palette, float unit) {
  const int t = m_effectTimer;
  const float d = static_cast<float>(rect.bottom - rect.top) * 0.05f * static_cast<float>(t) * unit;
  const int alpha = std::max(150 - 5 * t, 0);
  const float shifts[4][2] = {{d, 0.0f}, {-d, 0.0f}, {0.0f, d}, {0.0f, -d}};
  for (const auto& shift : shifts) {
    SpriteQuad copy = quad;
    copy.left += shift[0];
    copy.right += shift[0];
    copy.top += shift[1];
    copy.bottom += shift[1];
    copy.colour = static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu;
    ShiftDepth(copy, 0.1f);
    DrawQuad(copy, palette, kBlendAfterImage);
  }
}

void CRenderObject::RenderRipple(SpriteQuad& quad, const SpritePalette* palette, int blendMode, float unit) {
  if (++m_ripplePhase >= 200) m_ripplePhase = 0;
  if (blendMode != kBlendAdditive) {
    for (int offset = 5; offset <= 20; offset += 5) {
      float f = static_cast<float>(m_ripplePhase) * 0.1f + static_cast<float>(offset);
      if (f >= 20.0f) f -= 20.0f;
      const float h = f * unit;
      SpriteQuad copy = Grown(quad, h);
      const int alpha = std::clamp(static_cast<int>(100.0f - 5.0f * f), 0, 255);
      copy.colour = static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu;
      ShiftDepth(copy, -(h * 5e-6f + 1e-5f));
      DrawQuad(copy, palette, blendMode);
    }
  }
  quad.colour = 0x96FFFFFFu;
}

void CRenderObject::DrawFlashPasses(const SpriteQuad& quad, const SpritePalette* palette) {
  if (m_drawFlags & kDrawWhiteFlash) {
    const int alpha = WhiteFlashAlpha(m_effectTimer);
    if (alpha >= 0) {
      SpriteQuad flash = quad;
      flash.colour = static_cast<std::uint32_t>(alpha & 0xFF) << 24 | 0xFFFFFFu;
      DrawQuad(flash, palette, kBlendAdditive);
    }
  }
  if (m_drawFlags & kDrawBlueFlash) DrawColourFlash(quad, palette, 5, 5, 255);
  if (m_drawFlags & kDrawRedFlash) DrawColourFlash(quad, palette, 255, 5, 5);
}

void CRenderObject::DrawColourFlash(const SpriteQuad& quad, const SpritePalette* palette, int red, int green,
                                    int blue) {
  const int alpha = ColourFlashAlpha(m_flashCounter);
  if (alpha < 0) return;
  SpriteQuad flash = quad;
  flash.colour = static_cast<std::uint32_t>(alpha & 0xFF) << 24 |
                 static_cast<std::uint32_t>(red & 0xFF) << 16 |
                 static_cast<std::uint32_t>(green & 0xFF) << 8 | static_cast<std::uint32_t>(blue & 0xFF);
  DrawQuad(flash, palette, kBlendAdditive);
  DrawQuad(flash, palette, kBlendAdditive);
}

int CRenderObject::GetBobHeight() {
  m_bobAngle = static_cast<std::int16_t>((m_bobAngle + 2) % 360);
  int target = -1;
  if (m_state == 0 || m_state == 1 || (m_drawFlags & kDrawRedFlash)) target = 20;
  if (m_state == 6) target = 100;
  if (target >= 0) {
    if (m_bobAngle % 30 == 0) {
      if (m_bobHeight < target) ++m_bobHeight;
      if (m_bobHeight > target) --m_bobHeight;
    }
  } else if (m_bobHeight > 0) {
    --m_bobHeight;
  }
  const int raw = static_cast<int>(SinDeg(m_bobAngle) * 4.0f + static_cast<float>(m_bobHeight));
  const int scaled = static_cast<int>(static_cast<float>(raw) * GlowUnit());
  return std::max(scaled, 0);
}

void CRenderObject::AddPickBox(const PickRect&, int, int) {}

void CRenderObject::ExtendPickRect(PickRect& rect, const LayerRect& layer) {
  rect.left = std::min({rect.left, layer.left, layer.right});
  rect.right = std::max({rect.right, layer.left, layer.right});
  rect.top = std::min({rect.top, layer.top, layer.bottom});
  rect.bottom = std::max({rect.bottom, layer.top, layer.bottom});
}

int CRenderObject::PickDepthBias(PickClass what, bool flagsAgree) {
  switch (what) {
    case PickClass::kPlayer:
      return flagsAgree ? 100 : 400;
    case PickClass::kPlayerOtherGuild:
      return flagsAgree ? 400 : 100;
    case PickClass::kNpc:
      return flagsAgree ? 200 : 100;
    case PickClass::kMonsterKindD:
      return 50;
    case PickClass::kMonster:
      return flagsAgree ? 400 : 200;
    case PickClass::kCompanion:
      return 200;
    case PickClass::kOther:
      return 0;
  }
  return 0;
}

PickBox CRenderObject::MakePickBox(const PickRect& rect, float bias, int minSize, std::uint32_t id,
                                   std::uint32_t job, std::uint32_t kind, std::uint32_t tag) {
  int left = std::min(rect.left, rect.right), right = std::max(rect.left, rect.right);
  int top = rect.top, bottom = rect.bottom;
  if (right - left < minSize) {
    const int grow = (minSize - (right - left)) / 2;
    left -= grow;
    right += grow;
  }
  if (bottom - top < minSize) {
    const int grow = (minSize - (bottom - top)) / 2;
    top -= grow;
    bottom += grow;
  }
  PickBox box;
  box.left = static_cast<float>(left);
  box.right = static_cast<float>(right);
  box.top = static_cast<float>(top);
  box.bottom = static_cast<float>(bottom);
  box.depth1 = box.depth2 = rect.depth + bias;
  box.id = id;
  box.job = job;
  box.kind = kind;
  box.extra = tag;
  return box;
}

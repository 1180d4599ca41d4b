#include "effect/classes/RingStripUnregistered.h"

#include "core/SoundMgr.h"
#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"
#include "world/GameObject.h"
#include "world/View.h"
#include "world/World.h"

namespace ringstrip {

int SegmentAngle(const CParticle* p, float divisor) {
  const int step = static_cast<int>(static_cast<float>(p->userData[kSpan].i) / divisor);
  const int j = p->userData[kSegment].i;
  return static_cast<int>(static_cast<float>(step * j) + p->userData[kPhase].f) % 360;
}

void BuildRingSegment(CParticle* p, float extent, Vector3& prevOuter, Vector3& prevInner) {
  const int theta = SegmentAngle(p);
  const int tilt = p->userData[kTilt].i;
  const float c = CosDeg(theta), s = SinDeg(theta);
  const Vector3 inner(p->size * c, 0.0f, p->size * s);
  const Vector3 outer(inner.x + extent * c * CosDeg(tilt), -extent * SinDeg(tilt),
                      inner.z + extent * s * CosDeg(tilt));
  JoinSegment(p, outer, inner, prevOuter, prevInner);
}

void JoinSegment(CParticle* p, const Vector3& outer, const Vector3& inner, Vector3& prevOuter,
                 Vector3& prevInner) {
  TLVertex* k = p->corners;
  k[1].x = outer.x, k[1].y = outer.y, k[1].z = outer.z;
  k[3].x = inner.x, k[3].y = inner.y, k[3].z = inner.z;
  if (p->userData[kSegment].i != 0) {
    k[0].x = prevOuter.x, k[0].y = prevOuter.y, k[0].z = prevOuter.z;
    k[2].x = prevInner.x, k[2].y = prevInner.y, k[2].z = prevInner.z;
  }
  prevOuter = outer;
  prevInner = inner;
}

void BuildRibbonSegment(CParticle* p, Vector3& prevOuter, Vector3& prevInner) {
  const int theta = SegmentAngle(p);
  const int yaw = p->userData[kYaw].i;
  const float radius = p->userData[kRadius].f;
  const float cp = CosDeg(yaw), sp = SinDeg(yaw), ct = CosDeg(theta);
  const Vector3 centre(p->size * cp * ct, p->size * sp * ct - p->userData[kHeight].f,
                       p->size * SinDeg(theta));
  const Vector3 half(radius * sp, -radius * cp, 0.0f);
  const Vector3 outer(centre.x + half.x, centre.y + half.y, centre.z);
  JoinSegment(p, outer, centre - half, prevOuter, prevInner);
}

void DrawRingSegment(CParticle* p) {
  const int j = p->userData[kSegment].i;
  if (j < 1) return;
  p->Render(false, 0.0f, 1.0f, static_cast<float>(j - 1) / 21.0f, static_cast<float>(j) / 21.0f, 0, true);
}

float CameraLongitude() {
  const CView* view = EffectView();
  return view ? view->longitude : 0.0f;
}

void SetWorldFixingRotation(CParticle* p) {
  p->transform.MakeRotationY(-CameraLongitude() * 3.141592f / 180.0f);
}

CParticle* TakeStripParticle(const Vector3& position) {
  CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
  if (p)
    for (ParticleValue& v : p->userData) v.i = 0;
  return p;
}

void GiveBackAll(std::vector<CParticle*>& particles) {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
}

void PlayWaveAtEffect(const char* wave, const Vector3& position) {
  Vector3 player;
  if (CWorld* world = EffectWorld(); world && world->player) world->player->GetWorldPos(player);
  if (CSoundMgr* sound = GetSoundMgr())
    sound->PlayWave(wave, position.x - player.x, 0.0f, position.z - player.z, 250, 40, 1.0f);
}

}  // namespace ringstrip

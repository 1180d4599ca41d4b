#include "effect/classes/MagnumBreak.h"

#include <algorithm>

#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"
#include "math/Matrix3x4.h"

namespace magnumbreak {

// userData of a ring segment (its width is the particle size).
enum : int { kRingAngle, kRingSpeed, kRingDecel, kRingMaxWidth, kRingOuter };
// userData of a sphere patch (its radius is the particle size).
enum : int { kDomeSpeed, kDomeDecel, kDomeSpinStep, kDomeSpin };

void SetCorner(CParticle& p, int c, const Vector3& v) {
  p.corners[c].x = v.x;
  p.corners[c].y = v.y;
  p.corners[c].z = v.z;
}

}  // namespace magnumbreak

CMagnumBreak::CMagnumBreak() : CEffect(17) {
  duration = 30;
}

CMagnumBreak::~CMagnumBreak() = default;

void CMagnumBreak::Init() {
  AddRing();
  AddRing();
  AddDome();
}

void CMagnumBreak::AddRing() {
  for (int i = 0; i < 10; ++i) {
    CParticle* p = TakeEffectParticle(position, 513);
    if (!p) continue;
    p->SetTexture("effect\\ring_yellow.tga");
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = i;
    p->tags[3] = 0;
    p->userData[magnumbreak::kRingAngle].f = 36.0f * static_cast<float>(i);
    p->size = 0.0f;
    p->userData[magnumbreak::kRingSpeed].f = 1.75f;
    p->userData[magnumbreak::kRingDecel].f = 1.75f / static_cast<float>(duration) * -0.5f;
    p->userData[magnumbreak::kRingMaxWidth].f = 12.0f;
    p->userData[magnumbreak::kRingOuter].f = 0.0f;
    ringSegments.push_back(p);
  }
}

void CMagnumBreak::AddDome() {
  for (int e = -90; e <= 54; e += 36) {
    for (int y = 0; y <= 324; y += 36) {
      CParticle* p = TakeEffectParticle(position, 1);
      if (!p) continue;
      p->SetTexture("effect\\\xB4\xEB\xC6\xF8\xB9\xDF.tga");  // "effect\대폭발.tga"
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = y;
      p->tags[3] = e;
      p->size = 0.0f;
      p->userData[magnumbreak::kDomeSpeed].f = 1.15f;
      p->userData[magnumbreak::kDomeDecel].f = 1.15f / static_cast<float>(duration) * -0.5f;
      p->userData[magnumbreak::kDomeSpinStep].f = 3.0f;
      p->userData[magnumbreak::kDomeSpin].f = 0.0f;
      domePatches.push_back(p);
    }
  }
}

void CMagnumBreak::Process() {
  for (CParticle* p : ringSegments) {
    float& speed = p->userData[magnumbreak::kRingSpeed].f;
    speed = std::max(speed + p->userData[magnumbreak::kRingDecel].f, 0.0f);
    p->size = std::min(p->size + speed, p->userData[magnumbreak::kRingMaxWidth].f);
    p->userData[magnumbreak::kRingOuter].f += speed;
    p->transform.MakeRotationX(1.570796f);
    p->alpha = sharedAlpha;
    ++p->age;
  }
  for (CParticle* p : domePatches) {
    float& speed = p->userData[magnumbreak::kDomeSpeed].f;
    speed += p->userData[magnumbreak::kDomeDecel].f;
    p->size += speed;
    p->userData[magnumbreak::kDomeSpin].f += p->userData[magnumbreak::kDomeSpinStep].f;
    p->alpha = sharedAlpha;
    ++p->age;
  }
  if (frameCount == fadeStart) {
    const int left = duration - frameCount;
    alphaStep = static_cast<float>(left > 0 ? -(sharedAlpha / left) : -sharedAlpha);
  }
  sharedAlpha = std::clamp(static_cast<int>(static_cast<float>(sharedAlpha) + alphaStep), 0, 255);
}

void CMagnumBreak::BuildDomePatch(CParticle& p) {
  const int s = static_cast<int>(p.userData[magnumbreak::kDomeSpin].f);
  const int yaw = p.tags[2];
  const int pitch = p.tags[3];
  const int yaws[2] = {yaw + s, yaw + 36 + s};
  const int pitches[2] = {pitch, pitch + 36};
  for (int c = 0; c < 4; ++c) {
    Matrix3x4 m;
    m.MakeRotationX(DegToRad(pitches[c / 2]));
    m.RotateY(DegToRad(yaws[c % 2]));
    const Vector3 row = m.Row(2);
    magnumbreak::SetCorner(p, c, Vector3(row.x * p.size, row.y * p.size, row.z * p.size));
  }
}

void CMagnumBreak::Render() {
  for (CParticle* p : ringSegments) {
    const int t0 = static_cast<int>(p->userData[magnumbreak::kRingAngle].f);
    const int t1 = static_cast<int>(p->userData[magnumbreak::kRingAngle].f + 36.0f);
    const float outer = p->userData[magnumbreak::kRingOuter].f;
    const float inner = outer - p->size;
    magnumbreak::SetCorner(*p, 0, Vector3(CosDeg(t0) * inner, SinDeg(t0) * inner, 0.0f));
    magnumbreak::SetCorner(*p, 1, Vector3(CosDeg(t1) * inner, SinDeg(t1) * inner, 0.0f));
    magnumbreak::SetCorner(*p, 2, Vector3(CosDeg(t0) * outer, SinDeg(t0) * outer, 0.0f));
    magnumbreak::SetCorner(*p, 3, Vector3(CosDeg(t1) * outer, SinDeg(t1) * outer, 0.0f));
    const float u = static_cast<float>(p->tags[2] % 4) * 0.25f;
    p->Render(false, 1.0f, 0.0f, u, u + 0.25f, 0, true);
  }
  for (CParticle* p : domePatches) {
    BuildDomePatch(*p);
    const float u = static_cast<float>(p->tags[2] / 36) * 0.1f;
    const float v = static_cast<float>((p->tags[3] + 90) / 36) * 0.2f;
    p->Render(false, v, v + 0.2f, u, u + 0.1f, 0, true);
  }
}

void CMagnumBreak::Release() {
  for (CParticle* p : ringSegments) GiveBackEffectParticle(p);
  ringSegments.clear();
  for (CParticle* p : domePatches) GiveBackEffectParticle(p);
  domePatches.clear();
}

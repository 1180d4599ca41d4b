#include "effect/classes/ElectricEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"

CElectricEffect::CElectricEffect() : CEffect(-1) {}

CElectricEffect::~CElectricEffect() = default;

int CElectricEffect::Profile(int n) {
  return std::min(9 * (21 - n), 180);
}

int CElectricEffect::HeadingOf(const Vector3& start, const Vector3& end) {
  const float dx = start.x - end.x, dz = start.z - end.z;
  const float length = std::sqrt(dx * dx + dz * dz);
  int direction = 180;
  if (length > 0.0f) {
    const float c = dx / length;
    for (int i = 0; i <= 180; ++i) {
      if (CosDeg(i) <= c) {
        direction = dz >= 0.0f ? i : 360 - i;
        break;
      }
    }
  }
  return (direction + 90) % 360;
}

void CElectricEffect::Init() {
  duration = 300;
}

void CElectricEffect::SpawnBolts(int baseAngle) {
  using namespace ringstrip;
  for (int k = 0; k < 4; ++k) {
    const float arch = 0.01f * static_cast<float>(std::rand() % 11);
    for (int j = 0; j < 20; ++j) {
      for (int i = 0; i < 4; ++i) {
        CParticle* p = TakeStripParticle(position);
        if (!p) continue;
        p->SetTexture("effect\\elec1.tga");
        Int(p, kEffectId) = effectId;
        Int(p, kTag) = i;
        Int(p, kSegment) = j;
        Int(p, kRing) = k;
        Int(p, kYaw) = baseAngle + 45 * k;
        Float(p, kWidth) = 0.1f;
        Float(p, kArch) = arch;
        p->alpha = 0;
        p->size = 0.0f;
        CParticle::SetDefaultCorners(p->corners);
        particles.push_back(p);
      }
    }
  }
}

void CElectricEffect::Process() {
  if (tickCount >= 20 && tickCount <= 23) {
    SpawnBolts(0);
    SpawnBolts(180);
  }
  if (tickCount == 25)
    ringstrip::PlayWaveAtEffect("effect\\T_\xC0\xFC\xB1\xE2.wav", position);  // "effect\T_전기.wav"
  ++tickCount;
  for (CParticle* p : particles) {
    p->position = position;
    ++p->age;
    StepBolt(p);
  }
}

void CElectricEffect::StepBolt(CParticle* p) {
  p->size += 0.4f;
  if (p->size > 15.0f) p->alpha -= 2;
  if (p->age <= 25) p->alpha += 5 + std::rand() % 4;
  p->alpha = std::max(p->alpha, 0);
  ringstrip::SetWorldFixingRotation(p);
  BuildBoltSegment(p);
}

void CElectricEffect::BuildBoltSegment(CParticle* p) {
  using namespace ringstrip;
  const int face = Int(p, kTag);
  const int j = Int(p, kSegment);
  if (face == 0) {
    const int yaw = Int(p, kYaw);
    const float arch = Float(p, kArch);
    Vector3* ends[2] = {&segStart, &segEnd};
    for (int n = 0; n < 2; ++n) {
      const int t = Profile(j + n);
      const int r1 = std::rand() % 7, r2 = std::rand() % 7, r3 = std::rand() % 7;
      const float reach = static_cast<float>(t) / 90.0f * p->size;
      *ends[n] = Vector3(CosDeg(yaw) * reach - 2.3f + 0.1f * static_cast<float>(r3),
                         -SinDeg(t) * p->size * arch - 0.3f + 0.1f * static_cast<float>(r2),
                         SinDeg(yaw) * reach - 0.3f + 0.1f * static_cast<float>(r1));
    }
    heading = static_cast<std::int16_t>(HeadingOf(segStart, segEnd));
  }
  if (j < 1 || j > 18) return;
  const float width = Float(p, kWidth);
  const float around = CosDeg(120 * face) * width;
  const Vector3 o(CosDeg(heading) * around, SinDeg(120 * face) * width, SinDeg(heading) * around);
  TLVertex* c = p->corners;
  c[1].x = segStart.x + o.x, c[1].y = segStart.y + o.y, c[1].z = segStart.z + o.z;
  c[3].x = segEnd.x + o.x, c[3].y = segEnd.y + o.y, c[3].z = segEnd.z + o.z;
  if (face != 0) {
    c[0].x = prevStart.x, c[0].y = prevStart.y, c[0].z = prevStart.z;
    c[2].x = prevEnd.x, c[2].y = prevEnd.y, c[2].z = prevEnd.z;
  }
  prevStart = Vector3(c[1].x, c[1].y, c[1].z);
  prevEnd = Vector3(c[3].x, c[3].y, c[3].z);
}

void CElectricEffect::Render() {
  for (CParticle* p : particles) DrawBoltFace(p);
}

void CElectricEffect::DrawBoltFace(CParticle* p) {
  using namespace ringstrip;
  const int j = Int(p, kSegment);
  if (Int(p, kTag) == 0 || j < 1 || j > 18) return;
  const int kept = p->alpha;
  p->alpha = std::max(kept - 5 * j, 0);
  p->SetColor(6 * j, 6 * j, 255);
  p->Render(false, static_cast<float>(j - 1) / 21.0f, static_cast<float>(j) / 21.0f, 0.0f, 1.0f, 0, true);
  p->alpha = kept;
}

void CElectricEffect::Release() {
  ringstrip::GiveBackAll(particles);
}

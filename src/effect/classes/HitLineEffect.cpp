#include "effect/classes/HitLineEffect.h"

#include <cmath>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"

CHitLineEffect::CHitLineEffect() : CEffect(330) {
  duration = 200;
}

CHitLineEffect::~CHitLineEffect() = default;

void CHitLineEffect::Init() {
  for (int batch = 0; batch < 4; ++batch) {
    for (int t = 0; t < 4; ++t) {
      const int delay = std::rand() % 26;
      const int intensity = 125 + std::rand() % 51;
      const int yaw = std::rand() % 360;
      for (int c = 0; c < kSegments; ++c) {
        CParticle* p = TakeEffectParticle(position, 5);
        if (!p) continue;
        p->SetTexture("effect\\white02.bmp");
        p->tags[0] = effectId;
        p->tags[1] = 4;
        p->tags[2] = c;
        p->tags[3] = t;
        p->age = -delay;
        p->size = 0.1f;
        CParticle::SetDefaultCorners(p->corners);
        Segment s;
        s.intensity = intensity;
        s.yaw = yaw;
        particles.push_back(p);
        segments.push_back(std::move(s));
      }
    }
  }
}

void CHitLineEffect::StepParticle(CParticle& p, Segment& s) {
  if (p.age <= 0) return;
  if (p.age >= 36) {
    s.intensity -= 5;
    if (s.intensity < 0) s.intensity = 0;
  }
  s.phase[0] += 8.0f;
  if (s.phase[0] > 180.0f) {
    if (s.bounces[0] < INT8_MAX) ++s.bounces[0];
    s.phase[0] -= 180.0f;
  }
  for (int k = kHistory - 2; k >= 0; --k) {
    s.phase[k + 1] = s.phase[k];
    s.bounces[k + 1] = s.bounces[k];
  }
}

void CHitLineEffect::Process() {
  for (std::size_t i = 0; i < particles.size(); ++i) {
    CParticle* p = particles[i];
    p->position = position;
    StepParticle(*p, segments[i]);
    ++p->age;
  }
}

Vector3 CHitLineEffect::TrailPoint(const Segment& s, int k) {
  const int n = s.bounces[k];
  const float g = s.phase[k];
  const float l = s.stepLength;
  double distance = 0.0;
  for (int b = 0; b < n; ++b) distance += 2.0 * l * std::pow(0.7, b);
  const double shrink = std::pow(0.7, n);
  if (g > 0.0f) distance += l * shrink * g / 90.0;
  const float height = static_cast<float>(SinDeg(static_cast<int>(g)) * l * -1.5 * shrink);
  const float d = static_cast<float>(distance);
  return Vector3(CosDeg(s.yaw) * d, height, SinDeg(s.yaw) * d);
}

void CHitLineEffect::DrawSegment(CParticle& p, Segment& s) {
  if (s.intensity <= 0 || p.age <= 0) return;
  const int c = p.tags[2];
  const float w = p.size;
  const Vector3 head = TrailPoint(s, c);
  const Vector3 tail = TrailPoint(s, c + 1);
  const float hx = head.x - tail.x;
  const float hz = head.z - tail.z;
  const float len = std::sqrt(hx * hx + hz * hz);
  // Two points that coincide on the ground have no direction: heading 180.
  int heading = 180;
  if (len > 0.0f) {
    const float dx = hx / len;
    const float dz = hz / len;
    for (int i = 0; i < 180; ++i) {
      if (dx >= CosDeg(i)) {
        heading = dz >= 0.0f ? i : 360 - i;
        break;
      }
    }
  }
  const int side = (heading + 90) % 360;
  const int a = s.intensity - 5 * c;
  for (int j = 0; j < 4; ++j) {
    const int theta = 120 * j;
    const Vector3 offset(CosDeg(side) * CosDeg(theta) * w, SinDeg(theta) * w,
                         SinDeg(side) * CosDeg(theta) * w);
    const Vector3 pa(head.x + offset.x, head.y + offset.y, head.z + offset.z);
    const Vector3 pb(tail.x + offset.x, tail.y + offset.y, tail.z + offset.z);
    if (j > 0 && a > 0) {
      // Faces 1 and 2 draw from their own quads, face 3 from the segment's particle.
      CParticle* face = &p;
      if (j < 3) {
        std::unique_ptr<CParticle>& own = s.faces[j - 1];
        if (!own) own = std::make_unique<CParticle>(p.position, p.renderFlags);
        face = own.get();
        face->texture = p.texture;
        face->renderFlags = p.renderFlags;
        face->position = p.position;
        face->transform = p.transform;
        face->srcBlend = p.srcBlend;
        face->destBlend = p.destBlend;
      }
      const Vector3 corners[4] = {prevTail, pb, prevHead, pa};
      for (int k = 0; k < 4; ++k) {
        face->corners[k].x = corners[k].x;
        face->corners[k].y = corners[k].y;
        face->corners[k].z = corners[k].z;
      }
      face->alpha = a;
      face->SetColor(255, 200, 7 * c + 10);
      p.alpha = a;
      p.SetColor(255, 200, 7 * c + 10);
      face->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
    }
    prevHead = pa;
    prevTail = pb;
  }
}

void CHitLineEffect::Render() {
  for (std::size_t i = 0; i < particles.size(); ++i) DrawSegment(*particles[i], segments[i]);
}

void CHitLineEffect::Release() {
  for (CParticle* p : particles) GiveBackEffectParticle(p);
  particles.clear();
  segments.clear();
}

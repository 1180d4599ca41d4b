#include "effect/classes/PokJukEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/classes/RingStripUnregistered.h"
#include "math/AngleTables.h"
#include "world/View.h"

namespace {

const Vector3 kSparkLaunch(-15.0f, 0.0f, 0.0f);

}  // namespace

CPokJukEffect::CPokJukEffect() : CEffect(kDefaultId) {}

CPokJukEffect::~CPokJukEffect() = default;

void CPokJukEffect::Init() {
  SpawnSparks();
  trailQuads.assign(kSparks, nullptr);
}

void CPokJukEffect::PickSparkColour(CParticle* p, int pick) {
  static constexpr int kColours[5][3] = {
      {70, 70, 255}, {255, 70, 70}, {70, 255, 70}, {255, 255, 90}, {255, 70, 255}};
  const int* c = kColours[std::clamp(pick, 0, 4)];
  p->SetColor(c[0], c[1], c[2]);
}

void CPokJukEffect::SpawnSparks() {
  using namespace ringstrip;
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 160; ++i) {
      CParticle* p = TakeStripParticle(position);
      if (!p) continue;
      const int n = 160 * k + i;
      Int(p, kEffectId) = effectId;
      Int(p, kTag) = 1;
      Int(p, kSegment) = i;
      Int(p, kRing) = k;
      Int(p, kSpark) = n;
      p->age = -300 - std::rand() % 50;
      Float(p, kSpin) = static_cast<float>(std::rand() % 360);
      p->alpha = 0;
      Float(p, kHalfSize) = 2.0f;
      p->speed = 0.4f + 0.004f * static_cast<float>(std::rand() % 100);
      Int(p, kPitch) = std::rand() % 360;
      Int(p, kYaw) = std::rand() % 360;
      CParticle::SetDefaultCorners(p->corners);
      PickSparkColour(p, std::rand() % 5);
      Spark& s = sparks[static_cast<std::size_t>(n)];
      s.state = 0;
      s.flash = 0;
      s.flashStart = 20 * (std::rand() % 4);
      for (Vector3& t : s.trail) t = kSparkLaunch;
      particles.push_back(p);
    }
  }
}

void CPokJukEffect::Process() {
  for (CParticle* p : particles) {
    p->position = position;
    StepSpark(p);
    ++p->age;
  }
}

void CPokJukEffect::StepSpark(CParticle* p) {
  using namespace ringstrip;
  if (p->age <= 0) return;
  Spark& s = sparks[static_cast<std::size_t>(Int(p, kSpark))];
  if (p->age % 3 == 0) {
    s.trail[3] = s.trail[2];
    s.trail[2] = s.trail[1];
    s.trail[1] = s.trail[0];
  }
  s.flash = 0;
  if (p->age >= s.flashStart + 160 && p->age <= s.flashStart + 180) {
    const int m = p->age % 20;
    s.flash = (m == 15 || m == 19) ? 1 : m == 17 ? 2 : 0;
  }
  Float(p, kSpin) = static_cast<float>((static_cast<int>(Float(p, kSpin)) + 5) % 360);
  if (s.state == 0) {
    s.trail[0].y -= 0.25f;
    if (p->age > 154) {
      s.state = 1;
      p->alpha = 250;
    }
  } else {
    const int yaw = Int(p, kYaw), pitch = Int(p, kPitch);
    s.trail[0].x += CosDeg(yaw) * CosDeg(pitch) * p->speed;
    s.trail[0].y += SinDeg(pitch) * p->speed + 0.02f;
    s.trail[0].z += SinDeg(yaw) * CosDeg(pitch) * p->speed;
    p->speed *= 0.98f;
    p->alpha -= std::rand() % 2 == 1 ? 1 : 2;
    p->alpha = std::max(p->alpha, 0);
  }
  if (p->age > 2000) {
    p->age = 0;
    Int(p, kYaw) = std::rand() % 360;
    p->speed = 0.4f + 0.004f * static_cast<float>(std::rand() % 100);
    s.trail[0] = kSparkLaunch;
    s.state = 0;
  }
}

Vector3 CPokJukEffect::FaceCamera(const Vector3& q, int latitude, int longitude) {
  const int a = (450 - latitude) % 360;
  const float y = CosDeg(a) * q.y - SinDeg(a) * q.z;
  const float z = CosDeg(a) * q.z + SinDeg(a) * q.y;
  const int b = 360 - longitude;
  return Vector3(CosDeg(b) * q.x - SinDeg(b) * z, y, SinDeg(b) * q.x + CosDeg(b) * z);
}

void CPokJukEffect::Render() {
  for (CParticle* p : particles)
    if (p->alpha > 0) DrawSpark(p);
}

void CPokJukEffect::DrawSpark(CParticle* p) {
  using namespace ringstrip;
  static const char* const kTextures[3] = {"effect\\pok1.tga", "effect\\pok3.tga", "effect\\pok2.tga"};
  const Spark& s = sparks[static_cast<std::size_t>(Int(p, kSpark))];
  const CView* view = EffectView();
  const int latitude = view ? static_cast<int>(view->latitude) : 0;
  const int longitude = view ? static_cast<int>(view->longitude) : 0;
  const int spin = static_cast<int>(Float(p, kSpin));
  const int kept = p->alpha;
  for (int g = 0; g < 2; ++g) {
    const float r = Float(p, kHalfSize) - 0.5f * static_cast<float>(g);
    Vector3 q[4];
    for (int m = 0; m < 4; ++m) {
      const int angle = (90 * m + spin) % 360;
      q[m] = FaceCamera(Vector3(r * CosDeg(angle), 0.0f, r * SinDeg(angle)), latitude, longitude);
    }
    const Vector3& t = s.trail[g];
    static constexpr int kFrom[4] = {3, 0, 2, 1};
    for (int c = 0; c < 4; ++c) {
      const Vector3& from = q[kFrom[c]];
      p->corners[c].x = from.x + t.x;
      p->corners[c].y = from.y + t.y;
      p->corners[c].z = from.z + t.z;
    }
    p->SetTexture(kTextures[std::clamp(s.flash, 0, 2)]);
    p->alpha = kept / (g + 1);
    if (s.flash != 0) p->alpha /= 2;
    p->srcBlend = 5;
    p->destBlend = 2;
    if (g == 0) {
      p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
      continue;
    }
    const auto n = static_cast<std::size_t>(Int(p, kSpark));
    if (n >= trailQuads.size()) continue;
    CParticle*& ghost = trailQuads[n];
    if (!ghost) ghost = TakeEffectParticle(p->position, p->renderFlags);
    if (!ghost) continue;
    ghost->position = p->position;
    ghost->renderFlags = p->renderFlags;
    ghost->transform = p->transform;
    ghost->texture = p->texture;
    ghost->red = p->red, ghost->green = p->green, ghost->blue = p->blue;
    ghost->alpha = p->alpha;
    ghost->srcBlend = p->srcBlend;
    ghost->destBlend = p->destBlend;
    for (int c = 0; c < 4; ++c) ghost->corners[c] = p->corners[c];
    ghost->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
  p->alpha = kept;
}

void CPokJukEffect::Release() {
  ringstrip::GiveBackAll(particles);
  for (CParticle* ghost : trailQuads) GiveBackEffectParticle(ghost);
  trailQuads.clear();
}

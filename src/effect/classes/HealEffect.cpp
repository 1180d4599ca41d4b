#include "effect/classes/HealEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/Particle.h"
#include "math/AngleTables.h"
#include "world/View.h"

namespace {

// userData slots: rings hold their tilt and span, sparkles their spin and rise.
constexpr int kHealTilt = 0;
constexpr int kHealSpan = 1;
constexpr int kHealSpin = 0;
constexpr int kHealRise = 1;

struct HealColour {
  int r, g, b;
};

constexpr HealColour kHealGreen{140, 210, 140};

// A whole-degree angle brought into 0 to 359.
int HealWrap(int degrees) {
  const int m = degrees % 360;
  return m < 0 ? m + 360 : m;
}

Vector3 HealAdd(const Vector3& a, const Vector3& b) {
  return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
}

void HealCorner(TLVertex& corner, const Vector3& at) {
  corner.x = at.x;
  corner.y = at.y;
  corner.z = at.z;
}

// The ring segment's edges for a band height h: the inner point on the ring and the outer one leaning
// out by its tilt.
void HealRingSegment(CParticle* p, float h, Vector3& prevInner, Vector3& prevOuter) {
  const int j = p->tags[2];
  const int tilt = p->userData[kHealTilt].i;
  const int span = p->userData[kHealSpan].i;
  const int a = static_cast<int>(static_cast<float>((span / 20) * j) + p->angle) % 360;
  const Vector3 inner(p->size * CosDeg(a), 0.0f, p->size * SinDeg(a));
  const Vector3 outer(inner.x + CosDeg(a) * CosDeg(tilt) * h, inner.y - SinDeg(tilt) * h,
                      inner.z + SinDeg(a) * CosDeg(tilt) * h);
  HealCorner(p->corners[1], outer);
  HealCorner(p->corners[3], inner);
  if (j > 0) {
    HealCorner(p->corners[0], prevOuter);
    HealCorner(p->corners[2], prevInner);
  }
  prevInner = inner;
  prevOuter = outer;
}

// The ring's fade in to its hold and its fade out from the fade age.
void HealRingAlpha(CParticle* p, int fadeAge) {
  if (fadeAge >= 0 && p->age >= fadeAge)
    p->alpha = std::max(0, p->alpha - 2);
  else if (p->age < 16)
    p->alpha = std::min(180, p->alpha + 5);
}

}  // namespace

void FaceCameraPoints(Vector3 points[4]) {
  const CView* view = EffectView();
  const int latitude = view ? static_cast<int>(view->latitude) : 0;
  const int longitude = view ? static_cast<int>(view->longitude) : 0;
  const int a = HealWrap(450 - latitude);
  const int b = HealWrap(360 - longitude);
  for (int k = 0; k < 4; ++k) {
    Vector3& p = points[k];
    const float y = CosDeg(a) * p.y + SinDeg(a) * p.z;
    const float z = CosDeg(a) * p.z - SinDeg(a) * p.y;
    p.y = y;
    p.z = z;
    const float x2 = CosDeg(b) * p.x - SinDeg(b) * p.z;
    const float z2 = SinDeg(b) * p.x + CosDeg(b) * p.z;
    p.x = x2;
    p.z = z2;
  }
}

CHealEffect::CHealEffect() : CEffect(-1) {}

CHealEffect::~CHealEffect() = default;

void CHealEffect::Init() {
  duration = kDuration;
}

void CHealEffect::StartSounds() {
  switch (effectId) {
    case 253:
      AddTimedEvent(TimedEvent::kSound, "effect\\\xC8\xED\xB1\xE2.wav", 0, 0.0f);  // "effect\흡기.wav"
      break;
    case 312:
    case 313:
    case 320:
    case 325:
      AddTimedEvent(TimedEvent::kSound, "_heal_effect.wav", 0, 0.0f);
      break;
    default:
      break;
  }
}

void CHealEffect::Schedule() {
  const int c = scheduleCount;
  const bool every6 = c <= 50 && c % 6 == 0;
  switch (effectId) {
    case 253:
      if (c == 0) {
        AddColumnRings(5);
        AddFlareRings(5);
      }
      break;
    case 312:
      if (c == 0) AddColumnRings(4);
      if (every6) AddSparkles(4);
      break;
    case 313:
      if (c == 0) {
        AddColumnRings(0);
        AddFlareRings(0);
      }
      if (every6) AddSparkles(0);
      break;
    case 320:
      if (c == 0) AddColumnRings(3);
      if (c <= 25 && c % 6 == 0) AddSparkles(3);
      break;
    case 325:
      if (c == 0) {
        AddColumnRings(1);
        AddFlareRings(1);
      } else if (c == 1) {
        AddColumnRings(2);
        AddFlareRings(2);
      }
      if (every6) AddSparkles(1);
      if (c <= 50 && c % 9 == 2) AddSparkles(2);
      break;
    case 1113:
      if (c == 0) AddColumnRings(6);
      if (every6) AddSparkles(6);
      break;
    case 1143:
      if (c == 0) AddColumnRings(7);
      if (every6) AddSparkles(7);
      break;
    case 1144:
      if (c == 0) AddColumnRings(8);
      if (every6) AddSparkles(8);
      break;
    default:
      break;
  }
  ++scheduleCount;
}

void CHealEffect::AddColumnRings(int variant) {
  const int w = std::rand() % 20 + 40;
  for (int r = 0; r < 2; ++r) {
    const int start = std::rand() % 360;
    const float rf = static_cast<float>(r);
    for (int j = 0; j < kRingSegments; ++j) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = j;
      p->tags[3] = r;
      p->userData[kHealSpan].i = 360;
      p->userData[kHealTilt].i = 90;
      p->alpha = 0;
      const char* texture = "effect\\alpha_down.tga";
      float height = 60.0f;
      float phase = 180.0f * rf;
      float size = 4.6f + 0.4f * rf;
      HealColour colour = kHealGreen;
      int fade = 60;
      switch (variant) {
        case 0:
          texture = "effect\\ring_white.tga";
          break;
        case 1:
          texture = "effect\\ring_white.tga";
          fade = 40;
          break;
        case 2:
          height = 90.0f;
          size = 4.2f + 0.1f * rf;
          fade = 40;
          break;
        case 3:
          height = static_cast<float>(w);
          phase = static_cast<float>(start);
          size = 4.5f + static_cast<float>(std::rand() % 100) * 0.005f + 0.2f * rf;
          colour = {255, 255, 255};
          fade = 30;
          break;
        case 4:
        case 7:
        case 8:
          height = 40.0f + static_cast<float>((std::rand() % 20) * r);
          phase = static_cast<float>(start);
          size = 4.6f + 0.2f * rf;
          if (variant == 7) colour = {0, 255, 255};
          if (variant == 8) colour = {255, 255, 0};
          break;
        case 5:
          texture = "effect\\ring_blue.tga";
          colour = {100, 100, 255};
          fade = 40;
          break;
        case 6:
          texture = "effect\\ring_white.tga";
          colour = {115, 25, 115};
          break;
        default:
          break;
      }
      p->SetTexture(texture);
      p->speed = height;
      p->angle = phase;
      p->size = size;
      p->SetColor(colour.r, colour.g, colour.b);
      columnFadeAge = fade;
      CParticle::SetDefaultCorners(p->corners);
      columnRings.push_back(p);
    }
  }
}

void CHealEffect::AddFlareRings(int variant) {
  for (int r = 0; r < 2; ++r) {
    const int start = std::rand() % 360;
    const float rf = static_cast<float>(r);
    for (int j = 0; j < kRingSegments; ++j) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = j;
      p->tags[3] = r;
      p->userData[kHealSpan].i = 360;
      p->alpha = 0;
      const char* texture = "effect\\ring_white.tga";
      float width = 12.0f;
      float size = 5.0f + 0.2f * rf;
      int tilt = r == 0 ? 50 : 48;
      HealColour colour = kHealGreen;
      int fade = 60;
      switch (variant) {
        case 1:
          width = 18.0f;
          fade = 40;
          break;
        case 2:
          texture = "effect\\alpha_down.tga";
          width = 10.0f;
          size = 5.3f + 0.1f * rf;
          tilt = r == 0 ? 46 : 44;
          fade = 30;
          break;
        case 5:
          texture = "effect\\ring_blue.tga";
          width = 18.0f;
          colour = {100, 100, 255};
          fade = 40;
          break;
        default:
          break;
      }
      p->userData[kHealTilt].i = tilt;
      p->SetTexture(texture);
      p->speed = width;
      p->angle = static_cast<float>(start);
      p->size = size;
      p->SetColor(colour.r, colour.g, colour.b);
      flareFadeAge = fade;
      CParticle::SetDefaultCorners(p->corners);
      flareRings.push_back(p);
    }
  }
}

void CHealEffect::AddSparkles(int variant) {
  for (int i = 0; i < 4; ++i) {
    CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
    if (!p) continue;
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = i;
    p->tags[3] = 0;
    p->SetTexture("effect\\pok1.tga");
    p->alpha = 0;
    p->angle = 0.0f;
    p->userData[kHealSpin].i = 0;
    const int a = std::rand() % 13;
    const int b = std::rand() % 13;
    p->offset = Vector3(static_cast<float>(b - 6), 0.0f, static_cast<float>(a - 6));
    p->SetColor(220, 250, 220);
    CParticle::SetDefaultCorners(p->corners);
    sparkles.push_back(p);
    if (variant == 2) {
      p->size = 0.4f + static_cast<float>(std::rand() % 40) * 0.1f;
    } else {
      p->size = 2.0f + static_cast<float>(std::rand() % 10) * 0.1f;
    }
    const float riseBase = variant == 1 ? 0.60f : variant == 4 ? 0.30f : 0.40f;
    p->userData[kHealRise].f = riseBase + static_cast<float>(std::rand() % 40) * 0.01f;
    if (variant == 7) p->SetColor(0, 255, 255);
    if (variant == 8) p->SetColor(255, 255, 0);
  }
}

void CHealEffect::Process() {
  Schedule();
  for (CParticle* p : columnRings) {
    p->position = position;
    HealRingAlpha(p, columnFadeAge);
    BuildColumnSegment(p);
    ++p->age;
  }
  for (CParticle* p : flareRings) {
    p->position = position;
    HealRingAlpha(p, flareFadeAge);
    BuildFlareSegment(p);
    ++p->age;
  }
  for (CParticle* p : sparkles) {
    p->position = position;
    StepSparkle(p);
    ++p->age;
  }
}

void CHealEffect::BuildColumnSegment(CParticle* p) {
  const int r = p->tags[3], j = p->tags[2];
  float h = p->speed * (0.75f + 0.25f * SinDeg(HealWrap((4 - r) * p->age + 34 * j)));
  if (p->age <= 90) h *= SinDeg(p->age);
  if (h < 0.0f) h = 0.0f;
  HealRingSegment(p, h, prevColumnInner, prevColumnOuter);
}

void CHealEffect::BuildFlareSegment(CParticle* p) {
  const int j = p->tags[2];
  float h = p->speed * (0.75f + 0.25f * SinDeg(HealWrap((p->age + 17 * j) * 2)));
  if (p->age <= 90) h *= SinDeg(p->age);
  if (h < 0.0f) h = 0.0f;
  HealRingSegment(p, h, prevFlareInner, prevFlareOuter);
}

void CHealEffect::StepSparkle(CParticle* p) {
  const int i = p->tags[2];
  int& spin = p->userData[kHealSpin].i;
  spin -= 5;
  if (spin < 0) spin += 360;
  if (p->age <= 10) {
    p->alpha += 15;
  } else if (effectId != 312) {
    const bool flash = p->age == 35 - 7 * i || p->age == 36 - 7 * i;
    p->SetTexture(flash ? "effect\\pok3.tga" : "effect\\pok1.tga");
  }
  p->alpha = std::max(0, p->alpha - 3);
  p->offset.y -= p->userData[kHealRise].f;
  BuildSparkleQuad(p);
}

void CHealEffect::BuildSparkleQuad(CParticle* p) {
  const int spin = p->userData[kHealSpin].i;
  Vector3 points[4];
  for (int k = 0; k < 4; ++k) {
    const int a = (spin + 90 * k) % 360;
    points[k] = Vector3(CosDeg(a) * p->size, 0.0f, SinDeg(a) * p->size);
  }
  FaceCameraPoints(points);
  HealCorner(p->corners[0], HealAdd(p->offset, points[3]));
  HealCorner(p->corners[1], HealAdd(p->offset, points[0]));
  HealCorner(p->corners[2], HealAdd(p->offset, points[2]));
  HealCorner(p->corners[3], HealAdd(p->offset, points[1]));
}

void CHealEffect::Render() {
  for (const std::vector<CParticle*>* rings : {&columnRings, &flareRings}) {
    for (CParticle* p : *rings) {
      const int j = p->tags[2];
      if (j <= 0) continue;
      ParticleDrawParams params;
      params.uA = static_cast<float>(j - 1) / 21.0f;
      params.uB = static_cast<float>(j) / 21.0f;
      p->RenderWithParams(params);
    }
  }
  for (CParticle* p : sparkles) p->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

void CHealEffect::Release() {
  for (std::vector<CParticle*>* list : {&columnRings, &flareRings, &sparkles}) {
    for (CParticle* p : *list) GiveBackEffectParticle(p);
    list->clear();
  }
}

bool CHealEffect::IsAlive() {
  return !IsTimeUp();
}

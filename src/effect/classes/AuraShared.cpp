#include "effect/classes/AuraShared.h"

#include <cstdlib>
#include <iterator>

#include "effect/Effect.h"
#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"
#include "math/Saturating.h"
#include "world/View.h"

namespace {

constexpr AuraVariant kAuraVariants[] = {
    {1164, 255, 0, 0, "effect\\pikapika_Red.tga"},
    {1165, 0, 51, 255, "effect\\pikapika_Ultramarine.tga"},
    {1166, 0, 255, 255, "effect\\pikapika_Cyan.tga"},
    {1167, 204, 255, 0, "effect\\pikapika_lime.tga"},
    {1168, 139, 0, 255, "effect\\pikapika_Violet.tga"},
    {1169, 179, 153, 255, "effect\\pikapika_Lilac.tga"},
    {1170, 255, 115, 0, "effect\\pikapika_Sun_Orange.tga"},
    {1171, 255, 20, 147, "effect\\pikapika_Deep_Pink.tga"},
    {1172, 0, 0, 0, "effect\\pikapika_Black.tga"},
    {1173, 255, 255, 255, "effect\\pikapika_White.tga"},
    {1325, 214, 26, 0, "effect\\pikapika_rune_knight_red.tga"},
    {1326, 0, 36, 216, "effect\\pikapika_royal_guard_blue.tga"},
    {1327, 141, 0, 228, "effect\\pikapika_warlock_violet.tga"},
    {1328, 0, 216, 255, "effect\\pikapika_sorcerer_light_blue.tga"},
    {1329, 0, 139, 22, "effect\\pikapika_ranger_green.tga"},
    {1330, 255, 4, 169, "effect\\pikapika_minstrel_pink.tga"},
    {1331, 224, 249, 255, "effect\\pikapika_archbishop_white.tga"},
    {1332, 175, 185, 211, "effect\\pikapika_guillotine_cross_silver.tga"},
    {1333, 19, 9, 14, "effect\\pikapika_shadow_chaser_black.tga"},
    {1334, 251, 193, 0, "effect\\pikapika_mechanic_gold.tga"},
    {1335, 186, 255, 0, "effect\\pikapika_genetic_yellowgreen.tga"},
};

// The orbs' tags and values: segment, group, and the four drift angles in userData.
constexpr int kLevel99OrbTag = 2;
enum : int {
  kLevel99OrbDriftAngleX = 0,
  kLevel99OrbDriftAngleZ = 1,
  kLevel99OrbDriftTargetX = 2,
  kLevel99OrbDriftTargetZ = 3
};
constexpr float kLevel99OrbSpeed = 0.15f;

int Level99OrbRandom(int n) {
  return std::rand() % n;
}

void DrawLevel99OrbDrift(CParticle& p) {
  for (int k :
       {kLevel99OrbDriftAngleX, kLevel99OrbDriftAngleZ, kLevel99OrbDriftTargetX, kLevel99OrbDriftTargetZ})
    p.userData[k].f = static_cast<float>(Level99OrbRandom(360));
}

// One step of an angle toward its target: up 3 or down 2, with a new target once it is close.
void StepLevel99OrbDrift(ParticleValue& angle, ParticleValue& target) {
  const int a = AuraWholeDegrees(angle.f);
  const int t = AuraWholeDegrees(target.f);
  const std::int64_t d = static_cast<std::int64_t>(t) - a;
  angle.f = static_cast<float>(d > 0 ? a + 3 : a - 2);
  if (d > -3 && d < 3) {
    const int r = a == 0 ? 0 : std::rand() % a;
    target.f = static_cast<float>(d > 0 ? r : 359 - r);
  }
}

int Level99OrbIndex(const CParticle& p) {
  const int n = 4 * p.tags[3] + p.tags[2];
  return n >= 0 && n < 16 ? n : 0;
}

}  // namespace

const AuraVariant* FindLevel99Variant(int effectId) {
  for (const AuraVariant& v : kAuraVariants)
    if (v.effectId == effectId) return &v;
  return nullptr;
}

const AuraVariant* FindLevel150Variant(int effectId) {
  if (effectId >= 1174 && effectId <= 1183) return FindLevel99Variant(effectId - 10);
  if (effectId >= 1336 && effectId <= 1346) return FindLevel99Variant(effectId - 11);
  return nullptr;
}

int AuraWholeDegrees(float degrees) {
  return ClampToInt(static_cast<double>(degrees));
}

float AuraRadians(float degrees) {
  return degrees / 180.0f * kTablePi;
}

float AuraCameraLatitude() {
  const CView* view = EffectView();
  return view ? view->latitude : 0.0f;
}

float AuraCameraLongitude() {
  const CView* view = EffectView();
  return view ? view->longitude : 0.0f;
}

void AuraRingPoints(float size, int theta, float e, int tilt, float baseY, Vector3& inner, Vector3& outer) {
  const float c = CosDeg(theta), s = SinDeg(theta);
  inner = Vector3(size * c, baseY, size * s);
  outer = Vector3(size * c + e * c * CosDeg(tilt), baseY - e * SinDeg(tilt), size * s + e * s * CosDeg(tilt));
}

void JoinRingSegment(CParticle& p, int segment, const Vector3& outer, const Vector3& inner,
                     Vector3& prevOuter, Vector3& prevInner) {
  const auto put = [&p](int k, const Vector3& v) {
    p.corners[k].x = v.x;
    p.corners[k].y = v.y;
    p.corners[k].z = v.z;
  };
  put(1, outer);
  put(3, inner);
  if (segment != 0) {
    put(0, prevOuter);
    put(2, prevInner);
  }
  prevOuter = outer;
  prevInner = inner;
}

void SpawnLevel99Orbs(CEffect& effect, const Level99OrbStyle& style, Vector3 offsets[16],
                      std::vector<CParticle*>& particles) {
  for (int g = 0; g < 4; ++g) {
    for (int i = 0; i < 4; ++i) {
      CParticle* p = TakeEffectParticle(effect.position, style.renderFlags);
      if (!p) continue;
      p->SetTexture(style.texture);
      p->tags[0] = effect.effectId;
      p->tags[1] = kLevel99OrbTag;
      p->tags[2] = i;
      p->tags[3] = g;
      p->speed = kLevel99OrbSpeed;
      p->size = style.size;
      if (style.tinted) p->SetColor(80, 80, 255);
      p->alpha = 0;
      offsets[4 * g + i] = Vector3(0.0f, static_cast<float>(Level99OrbRandom(100)), 0.0f);
      DrawLevel99OrbDrift(*p);
      particles.push_back(p);
    }
  }
}

void StepLevel99Orb(const Level99OrbStyle& style, Vector3 offsets[16], CParticle& p) {
  Vector3& o = offsets[Level99OrbIndex(p)];
  const float y = o.y;
  if (y < -30.0f) {
    o = Vector3(0.0f, static_cast<float>(Level99OrbRandom(100)), 0.0f);
    DrawLevel99OrbDrift(p);
    p.alpha = 0;
  } else if (y < 0.0f) {
    StepLevel99OrbDrift(p.userData[kLevel99OrbDriftAngleX], p.userData[kLevel99OrbDriftTargetX]);
    StepLevel99OrbDrift(p.userData[kLevel99OrbDriftAngleZ], p.userData[kLevel99OrbDriftTargetZ]);
    o.x += SinDeg(AuraWholeDegrees(p.userData[kLevel99OrbDriftAngleX].f)) * p.speed;
    o.z += SinDeg(AuraWholeDegrees(p.userData[kLevel99OrbDriftAngleZ].f)) * p.speed;
    if (y < -20.0f)
      p.alpha = p.alpha - 4 < 0 ? 0 : p.alpha - 4;
    else
      p.alpha = 255;
  }
  o.y -= p.speed;

  Matrix3x4 scale, turn, scaled, place;
  scale.MakeScale(p.size, p.size, 1.0f);
  const float latitude = AuraRadians(AuraCameraLatitude());
  if (style.upsideDown) {
    turn.MakeRotationX(3.141592f);
    turn.RotateX(latitude);
  } else {
    turn.MakeRotationX(latitude);
  }
  scaled.Multiply(scale, turn);
  place.MakeTranslation(o.x, o.y, o.z);
  p.transform.Multiply(scaled, place);
}

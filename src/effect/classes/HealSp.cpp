#include "effect/classes/HealSp.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"
#include "math/Matrix3x4.h"

namespace healsp {

// userData of a wall segment.
enum : int { kTopRadius, kBaseRadius, kSpinStep, kAlphaStep, kFadeFrame, kMaxAlpha, kWallAngle, kFloatAlpha };
// userData of a sparkle.
enum : int { kSparkRadius, kSparkDirection, kSparkVSpeed, kSparkVAccel, kSparkFadeAge, kSparkStep };

constexpr float kSparkAccel = 0.02666667f;

// The fading step that empties `amount` over the ticks left; all at once when none is left.
float FadeOutStep(float amount, int ticksLeft) {
  return ticksLeft > 0 ? -(amount / static_cast<float>(ticksLeft)) : -amount;
}

}  // namespace healsp

CHealSp::CHealSp() : CEffect(14) {
  duration = 100;
}

CHealSp::~CHealSp() = default;

void CHealSp::Init() {
  AddWall(2.5f, 2.5f, 15.0f, 16);
  AddWall(3.5f, 3.5f, 25.0f, 32);
  AddWall(4.5f, 4.5f, 35.0f, 64);
}

void CHealSp::AddWall(float topRadius, float baseRadius, float height, int maxAlpha) {
  for (int d = 0; d < 10; ++d) {
    CParticle* p = TakeEffectParticle(position, 1);
    if (!p) continue;
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = d;
    p->tags[3] = 0;
    p->size = height;
    p->userData[healsp::kTopRadius].f = topRadius;
    p->userData[healsp::kBaseRadius].f = baseRadius;
    p->userData[healsp::kSpinStep].f = 5.0f;
    p->userData[healsp::kAlphaStep].f = static_cast<float>(maxAlpha / 30);
    p->userData[healsp::kFadeFrame].f = static_cast<float>(fadeStart);
    p->userData[healsp::kMaxAlpha].f = static_cast<float>(maxAlpha);
    p->userData[healsp::kWallAngle].f = 0.0f;
    p->userData[healsp::kFloatAlpha].f = 0.0f;
    p->SetColor(32, 176, 232);
    p->SetTexture("effect\\alpha_down.tga");
    walls.push_back(p);
  }
}

void CHealSp::SpawnSpark() {
  const int direction = std::rand() % 360;
  Matrix3x4 r;
  r.MakeRotationY(DegToRad(direction));
  const Vector3 row = r.Row(2);
  CSpriteParticle* s = TakeSpriteParticle(position, 1);
  if (!s) return;
  s->life = 0.5f;
  s->size = 0.55f;
  s->userData[healsp::kSparkRadius].f = 3.0f;
  s->userData[healsp::kSparkDirection].f = static_cast<float>(direction);
  s->userData[healsp::kSparkVSpeed].f = -1.2f;
  s->userData[healsp::kSparkVAccel].f = healsp::kSparkAccel;
  s->userData[healsp::kSparkFadeAge].f = 20.0f;
  s->userData[healsp::kSparkStep].f = 0.0f;
  s->travel = Vector3(row.x * 3.0f, row.y * 3.0f, row.z * 3.0f);
  s->SetSpr("\xC0\xCC\xC6\xD1\xC6\xAE\\particle2.spr");  // "이팩트\particle2.spr"
  s->SetAct("\xC0\xCC\xC6\xD1\xC6\xAE\\particle2.act");  // "이팩트\particle2.act"
  s->alpha = 254;
  sparks.push_back(s);
}

void CHealSp::Process() {
  if (frameCount % 2 == 0) SpawnSpark();

  for (CParticle* p : walls) {
    const float a = p->userData[healsp::kWallAngle].f + p->userData[healsp::kSpinStep].f;
    p->transform.MakeRotationY(DegToRad(static_cast<int>(a)));
    if (static_cast<float>(frameCount) == p->userData[healsp::kFadeFrame].f)
      p->userData[healsp::kAlphaStep].f =
          healsp::FadeOutStep(p->userData[healsp::kFloatAlpha].f, duration - frameCount);
    float& fa = p->userData[healsp::kFloatAlpha].f;
    fa = std::clamp(fa + p->userData[healsp::kAlphaStep].f, 0.0f, p->userData[healsp::kMaxAlpha].f);
    wallAlpha = static_cast<int>(fa);
    p->alpha = wallAlpha;
    p->userData[healsp::kWallAngle].f = a + p->userData[healsp::kSpinStep].f;
    ++p->age;
  }

  for (auto it = sparks.begin(); it != sparks.end();) {
    CSpriteParticle* s = *it;
    if (!(s->life == 0.0f || s->life * 60.0f > static_cast<float>(s->age))) {
      GiveBackEffectParticle(s);
      it = sparks.erase(it);
      continue;
    }
    float& vs = s->userData[healsp::kSparkVSpeed].f;
    vs += s->userData[healsp::kSparkVAccel].f;
    s->travel.y += vs;
    Matrix3x4 r;
    r.MakeRotationY(DegToRad(static_cast<int>(s->userData[healsp::kSparkDirection].f)));
    const Vector3 row = r.Row(2);
    s->position = Vector3(position.x + s->travel.x + 3.0f * row.x, position.y + s->travel.y + 3.0f * row.y,
                          position.z + s->travel.z + 3.0f * row.z);
    if (frameCount < fadeStart) {
      if (static_cast<float>(s->age) == s->userData[healsp::kSparkFadeAge].f)
        s->userData[healsp::kSparkStep].f = healsp::FadeOutStep(static_cast<float>(s->alpha), 30 - s->age);
      s->alpha = std::clamp(
          static_cast<int>(static_cast<float>(s->alpha) + s->userData[healsp::kSparkStep].f), 0, 255);
    } else {
      s->alpha = wallAlpha;
    }
    ++s->age;
    ++it;
  }
}

void CHealSp::Render() {
  for (CParticle* p : walls) {
    const int d = p->tags[2];
    const int t0 = 36 * d;
    const int t1 = 36 * (d + 1);
    const float base = p->userData[healsp::kBaseRadius].f;
    const float top = p->userData[healsp::kTopRadius].f;
    const float h = p->size;
    const float xs[4] = {CosDeg(t0) * base, CosDeg(t1) * base, CosDeg(t0) * top, CosDeg(t1) * top};
    const float ys[4] = {0.0f, 0.0f, -h, -h};
    const float zs[4] = {SinDeg(t0) * base, SinDeg(t1) * base, SinDeg(t0) * top, SinDeg(t1) * top};
    for (int c = 0; c < 4; ++c) {
      p->corners[c].x = xs[c];
      p->corners[c].y = ys[c];
      p->corners[c].z = zs[c];
    }
    const float u = static_cast<float>(d % 4) * 0.25f;
    p->Render(false, 1.0f, 0.0f, u, u + 0.25f, 0, true);
  }
  for (CSpriteParticle* s : sparks) s->Render();
}

void CHealSp::Release() {
  for (CParticle* p : walls) GiveBackEffectParticle(p);
  walls.clear();
  for (CSpriteParticle* s : sparks) GiveBackEffectParticle(s);
  sparks.clear();
}

#include "effect/classes/CloudKillEffect.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"
#include "math/Matrix3x4.h"

namespace cloudkill {

// userData of a puff; its speed is in frameDelay, its speed change in travelAccel, its spin step in
// spin, its travelled offset in travel and its motion matrix in extraTransform.
enum : int { kAlphaStep, kFadeAge, kBaseX, kBaseY, kBaseZ };

CSpriteParticle* TakePuff(const Vector3& at) {
  CSpriteParticle* p = TakeSpriteParticle(at, 1);
  if (!p) return nullptr;
  p->extraTransform.MakeRotationX(DegToRad(90));
  p->spin = 3.0f;
  p->userData[kAlphaStep].f = 25.4f;
  p->SetSpr("\xC0\xCC\xC6\xD1\xC6\xAE\\particle3.spr");  // "이팩트\particle3.spr"
  p->SetAct("\xC0\xCC\xC6\xD1\xC6\xAE\\particle3.act");  // "이팩트\particle3.act"
  return p;
}

}  // namespace cloudkill

CCloudKillEffect::CCloudKillEffect() : CEffect(1080) {
  duration = 9999;
}

CCloudKillEffect::~CCloudKillEffect() = default;

void CCloudKillEffect::SpawnCenterPuff() {
  const float speed = static_cast<float>(std::rand() % 20 + 20) / 80.0f;
  CSpriteParticle* p = cloudkill::TakePuff(position);
  if (!p) return;
  p->frameDelay = speed;
  p->travelAccel = speed / 10.0f * -0.5f;
  p->size = 0.8f;
  p->alpha = 70;
  p->userData[cloudkill::kFadeAge].f = 8.0f;
  p->life = static_cast<float>(centerPuffLife) / 60.0f;
  centerPuffs.push_back(p);
}

void CCloudKillEffect::SpawnGrid() {
  for (int zo = -10; zo <= 10; zo += 4) {
    for (int xo = -10; xo <= 10; xo += 4) {
      const int direction = std::rand() % 360;
      const int r = std::rand() % 6 + 2;
      Matrix3x4 turn;
      turn.MakeRotationY(DegToRad(direction));
      const Vector3 row = turn.Row(2);
      const float speed = static_cast<float>(std::rand() % 30 + 30) / 100.0f;
      const float size = static_cast<float>(std::rand() % 50 + 40) / 170.0f;
      CSpriteParticle* p = cloudkill::TakePuff(position);
      if (!p) continue;
      const float fr = static_cast<float>(r);
      p->userData[cloudkill::kBaseX].f = static_cast<float>(xo) + fr * row.x;
      p->userData[cloudkill::kBaseY].f = fr * row.y;
      p->userData[cloudkill::kBaseZ].f = static_cast<float>(zo) + fr * row.z;
      p->frameDelay = speed;
      p->travelAccel = speed / 40.0f * -0.5f;
      p->size = size;
      p->alpha = 0;
      p->userData[cloudkill::kFadeAge].f = 32.0f;
      p->life = static_cast<float>(gridPuffLife) / 60.0f;
      gridPuffs.push_back(p);
    }
  }
}

void CCloudKillEffect::StepPuff(CSpriteParticle& p, int lifeTicks, bool withBase) {
  p.frameDelay += p.travelAccel;
  const Vector3 up = p.extraTransform.Row(2);
  const Vector3 move = p.extraTransform.Row(3);
  p.travel = Vector3(p.travel.x + p.frameDelay * up.x + move.x, p.travel.y + p.frameDelay * up.y + move.y,
                     p.travel.z + p.frameDelay * up.z + move.z);
  Vector3 at(position.x + p.travel.x, position.y + p.travel.y, position.z + p.travel.z);
  if (withBase) {
    at.x += p.userData[cloudkill::kBaseX].f;
    at.y += p.userData[cloudkill::kBaseY].f;
    at.z += p.userData[cloudkill::kBaseZ].f;
  }
  p.position = at;
  p.angle += p.spin;
  if (p.age == static_cast<int>(p.userData[cloudkill::kFadeAge].f)) {
    const int left = lifeTicks - p.age;
    const float a = static_cast<float>(p.alpha);
    p.userData[cloudkill::kAlphaStep].f = left > 0 ? -(a / static_cast<float>(left)) : -a;
  }
  p.alpha =
      std::clamp(static_cast<int>(static_cast<float>(p.alpha) + p.userData[cloudkill::kAlphaStep].f), 0, 254);
}

void CCloudKillEffect::StepCenterPuff(CSpriteParticle& p) {
  StepPuff(p, centerPuffLife, false);
}

void CCloudKillEffect::StepGridPuff(CSpriteParticle& p) {
  StepPuff(p, gridPuffLife, true);
}

void CCloudKillEffect::StepList(std::list<CSpriteParticle*>& puffs, bool grid) {
  for (auto it = puffs.begin(); it != puffs.end();) {
    CSpriteParticle* p = *it;
    if (p->life == 0.0f || p->life * 60.0f > static_cast<float>(p->age)) {
      if (grid)
        StepGridPuff(*p);
      else
        StepCenterPuff(*p);
      ++p->age;
      ++it;
    } else {
      GiveBackEffectParticle(p);
      it = puffs.erase(it);
    }
  }
}

void CCloudKillEffect::Process() {
  if (spawning && frameCount % 5 == 0) SpawnCenterPuff();
  StepList(centerPuffs, false);
  if (spawning && frameCount % 9 == 0) SpawnGrid();
  StepList(gridPuffs, true);
  if (spawning && !IsOwnerAlive()) {
    spawning = false;
    duration = frameCount + 50;
  }
}

void CCloudKillEffect::Render() {
  for (CSpriteParticle* p : centerPuffs) p->Render();
  for (CSpriteParticle* p : gridPuffs) p->Render();
}

void CCloudKillEffect::Release() {
  for (CSpriteParticle* p : centerPuffs) GiveBackEffectParticle(p);
  centerPuffs.clear();
  for (CSpriteParticle* p : gridPuffs) GiveBackEffectParticle(p);
  gridPuffs.clear();
}

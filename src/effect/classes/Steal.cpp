#include "effect/classes/Steal.h"

#include <algorithm>
#include <cstdlib>

#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"
#include "math/Matrix3x4.h"
#include "res/3dAttr.h"
#include "world/World.h"

namespace steal {

// userData of a sprite; its speed is in frameDelay, its speed change in travelAccel and its start
// offset in travel.
enum : int { kDirection, kPitch, kVerticalSpeed, kFallAccel, kSizeChange };

}  // namespace steal

CSteal::CSteal() : CEffect(18) {
  duration = 50;
}

CSteal::~CSteal() = default;

void CSteal::SpawnCoins() {
  const float d = static_cast<float>(duration);
  for (int i = 0; i < kCoins; ++i) {
    const int direction = std::rand() % 360;
    const int pitch = std::rand() % 100 - 50;
    const float speed = static_cast<float>(std::rand() % 50 + 50) / 100.0f;
    const float speedChange = speed / d * -0.5f;
    const float verticalSpeed = static_cast<float>(std::rand() % 90 + 60) / -100.0f;
    const float fallAccel = verticalSpeed / d * -2.0f;
    const float size = static_cast<float>(std::rand() % 100 + 100) / 100.0f;
    const float sizeChange = -(size / d);
    Matrix3x4 m;
    m.MakeRotationY(DegToRad(direction));
    m.RotateX(DegToRad(pitch));
    const float k = static_cast<float>(std::rand() % 4 + 4);
    const Vector3 row = m.Row(2);
    coinOffsets[i] = Vector3();
    CSpriteParticle* p = TakeSpriteParticle(position, 1);
    if (!p) continue;
    p->tags[0] = effectId;
    p->tags[1] = 1;
    p->tags[2] = i;
    p->tags[3] = 0;
    p->size = size;
    p->frameDelay = speed;
    p->travelAccel = speedChange;
    p->userData[steal::kDirection].f = static_cast<float>(direction);
    p->userData[steal::kPitch].f = static_cast<float>(pitch);
    p->userData[steal::kVerticalSpeed].f = verticalSpeed;
    p->userData[steal::kFallAccel].f = fallAccel;
    p->userData[steal::kSizeChange].f = sizeChange;
    p->travel = Vector3(k * row.x, k * row.y - 10.0f, k * row.z);
    p->SetSpr("\xC0\xCC\xC6\xD1\xC6\xAE\\particle7.spr");  // "이팩트\particle7.spr"
    p->SetAct("\xC0\xCC\xC6\xD1\xC6\xAE\\particle7.act");  // "이팩트\particle7.act"
    p->alpha = 255;
    coins.push_back(p);
  }
}

void CSteal::StepCoin(CSpriteParticle& p) {
  p.size += p.userData[steal::kSizeChange].f;
  p.frameDelay = std::max(p.frameDelay + p.travelAccel, 0.0f);
  Matrix3x4 r;
  r.MakeRotationY(DegToRad(static_cast<int>(p.userData[steal::kDirection].f)));
  const Vector3 row = r.Row(2);
  Vector3& offset = coinOffsets[std::clamp(p.tags[2], 0, kCoins - 1)];
  offset.x += p.frameDelay * row.x;
  offset.z += p.frameDelay * row.z;
  float& vs = p.userData[steal::kVerticalSpeed].f;
  vs += p.userData[steal::kFallAccel].f;
  offset.y += vs;
  p.position = Vector3(position.x + p.travel.x + offset.x, position.y + p.travel.y + offset.y,
                       position.z + p.travel.z + offset.z);
  // Without a world there is no ground to bounce on.
  const CWorld* world = EffectWorld();
  if (vs > 0.0f && world && world->attr && p.position.y > world->attr->GetHeight(p.position.x, p.position.z))
    vs = vs / -1.5f;
}

void CSteal::Process() {
  for (CSpriteParticle* p : coins) {
    StepCoin(*p);
    ++p->age;
  }
}

void CSteal::Render() {
  for (CSpriteParticle* p : coins) p->Render();
}

void CSteal::Release() {
  for (CSpriteParticle* p : coins) GiveBackEffectParticle(p);
  coins.clear();
}

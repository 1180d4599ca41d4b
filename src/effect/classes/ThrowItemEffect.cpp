#include "effect/classes/ThrowItemEffect.h"

#include <algorithm>
#include <cmath>

#include "actor/GameActor.h"
#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "math/AngleTables.h"
#include "world/View.h"

namespace {

// userData slots of a thrown particle.
constexpr int kThrowHeading = 0;   // whole degrees
constexpr int kThrowDistance = 1;  // float
constexpr int kThrowPlaced = 2;    // 1 once the particle has a transform to be drawn with

// Spirit orbs thrown at once are held to this many (the count comes from the server).
constexpr int kMaxThrownOrbs = 100;
constexpr int kLongestFlight = 100;

enum ThrowSetup { kGreenBottle, kTintedBottle, kStone, kBottle, kKnife, kKunai, kCoin, kOrb };

struct ThrowRow {
  int id;
  const char* picture;
  ThrowSetup setup;
  int delay;
  float arc;
  float size;
  int r, g, b;
  float spin;
  float speed;  // 0: the distance over 25
  int duration;
  int destBlend;
};

constexpr ThrowRow kThrowRows[] = {
    {298, "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xBA\xF3\xBA\xB4.bmp",
     kGreenBottle, 0, 30, 1.5f, 135, 255, 135, 0, 0, 300, 6},  // "유저인터페이스\item\빈병.bmp"
    {299,
     "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xBA\xF3\xC6\xF7\xBC\xC7\xBA\xB4.bmp",
     kTintedBottle, 0, 30, 1.5f, 255, 255, 255, 0, 0, 300, 6},  // "유저인터페이스\item\빈포션병.bmp"
    {308, "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xB5\xB9.bmp", kStone, 0, 10, 1.0f,
     255, 255, 255, 0, 2.0f, 300, 6},  // "유저인터페이스\item\돌.bmp"
    {539, "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xC8\xAD\xBF\xB0\xBA\xB4.bmp",
     kBottle, 5, 1.0f, 1.5f, 255, 255, 255, 0, 0, 300, 6},  // "유저인터페이스\item\화염병.bmp"
    {541,
     "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xB9\xF6\xBC\xAD\xC5\xA9\xC6\xF7\xBC"
     "\xC7.bmp",
     kTintedBottle, 0, 30, 1.5f, 255, 255, 255, 0, 0, 300, 6},  // "유저인터페이스\item\버서크포션.bmp"
    {600,
     "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xBA\xA3\xB3\xD1\xB3\xAA\xC0\xCC\xC7"
     "\xC1.bmp",
     kKnife, 0, 1.0f, 2.0f, 255, 200, 255, 330, 3.0f, 200, 6},  // "유저인터페이스\item\베넘나이프.bmp"
    {613, "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xBC\xF6\xB8\xAE\xB0\xCB.bmp",
     kKnife, 0, 1.0f, 2.0f, 255, 200, 255, 330, 3.0f, 200, 6},  // "유저인터페이스\item\수리검.bmp"
    {614,
     "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xC4\xED\xB3\xAA\xC0\xCC_\xB5\xB6.bmp",
     kKnife, 0, 1.0f, 2.0f, 255, 200, 255, 330, 3.0f, 200, 6},  // "유저인터페이스\item\쿠나이_독.bmp"
    {615,
     "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xC7\xB3\xB8\xB6_\xBF\xAD\xC8\xAD.bmp",
     kKnife, 0, 1.0f, 2.0f, 255, 200, 255, 330, 3.0f, 200, 6},  // "유저인터페이스\item\풍마_열화.bmp"
    {616, "effect\\coin_a.bmp", kKnife, 0, 1.0f, 2.0f, 255, 200, 255, 330, 3.0f, 200, 6},
    {914,
     "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xC6\xF8\xC5\xBA\xB9\xF6\xBC\xB8\xC6"
     "\xF7\xC0\xDA.bmp",
     kTintedBottle, 0, 30, 1.5f, 255, 255, 255, 0, 0, 300, 6},  // "유저인터페이스\item\폭탄버섯포자.bmp"
    {980, "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xBF\xB0\xBB\xEA\xBA\xB4.bmp",
     kBottle, 10, 1.0f, 1.5f, 255, 255, 255, 0, 0, 300, 6},  // "유저인터페이스\item\염산병.bmp"
    {981,
     "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xC4\xED\xB3\xAA\xC0\xCC_\xB5\xB6.bmp",
     kKunai, 0, 1.0f, 3.0f, 255, 200, 255, 330, 1.5f, 200, 6},  // "유저인터페이스\item\쿠나이_독.bmp"
    {982, "effect\\coin_a.bmp", kCoin, 0, 10, 2.5f, 255, 200, 0, 330, 2.0f, 200, 6},
    {983,
     "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\\xC4\xED\xB3\xAA\xC0\xCC_\xC8\xAD.bmp",
     kKnife, 0, 1.0f, 2.0f, 255, 200, 255, 330, 3.0f, 200, 6},  // "유저인터페이스\item\쿠나이_화.bmp"
    {989, nullptr, kOrb, 0, 0, 2.0f, 255, 255, 255, 330, 1.5f, 200, 2},
};

const ThrowRow* FindThrowRow(int id) {
  for (const ThrowRow& row : kThrowRows)
    if (row.id == id) return &row;
  return nullptr;
}

CGameActor* ThrowerOf(int ownerId) {
  return dynamic_cast<CGameActor*>(ResolveEffectOwner(ownerId));
}

}  // namespace

CThrowItemEffect::CThrowItemEffect() : CEffect(-1) {}

CThrowItemEffect::~CThrowItemEffect() = default;

void CThrowItemEffect::Init() {
  if (effectId == 981) itemCount = 8;
  if (effectId == 982) itemCount = 10;
  if (effectId == 989) {
    // Spirit orbs of a thrower that is gone show nothing.
    const CGameActor* thrower = ThrowerOf(ownerId);
    if (!thrower) return;
    itemCount = std::clamp(thrower->m_orbCount, 0, kMaxThrownOrbs);
    particlesPerItem = 1;
  }
  for (int i = 0; i < itemCount; ++i) {
    for (int j = 0; j < particlesPerItem; ++j) {
      CParticle* p = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
      if (!p) continue;
      p->tags[0] = effectId;
      p->tags[1] = 1;
      p->tags[2] = j;
      p->tags[3] = i;
      // A pooled particle keeps the values its last user left in userData.
      p->userData[kThrowHeading].i = 0;
      p->userData[kThrowDistance].f = 0.0f;
      p->userData[kThrowPlaced].i = 0;
      SetupItem(p);
      items.push_back(p);
    }
  }
}

void CThrowItemEffect::SetupItem(CParticle* p) {
  const ThrowRow* row = FindThrowRow(effectId);
  if (!row) return;
  duration = row->duration;
  startDelay = row->delay;
  p->offset = Vector3(position.x, position.y - (effectId == 989 ? 15.0f : 8.0f), position.z);
  p->alpha = 255;
  if (row->setup == kOrb) {
    const CGameActor* thrower = ThrowerOf(ownerId);
    if (!thrower) return;
    static const char* const kOrbPictures[] = {"effect\\WaterOrb.bmp", "effect\\StoneOrb.bmp",
                                               "effect\\FireOrb.bmp", "effect\\LightningOrb.bmp"};
    if (thrower->m_orbKind >= 1 && thrower->m_orbKind <= 4)
      p->SetTexture(kOrbPictures[thrower->m_orbKind - 1]);
    p->size = row->size;
    p->angle = row->spin;
    p->speed = row->speed;
    p->destBlend = row->destBlend;
    SetupFlight(p);
    return;
  }
  arcHeight = row->arc;
  p->SetTexture(row->picture);
  p->size = row->size;
  p->angle = row->spin;
  ApplyColour(p);
  if (row->setup == kKunai && attachId == 0) attachPos = Vector3(position.x - 8.0f, position.y, position.z);
  if (row->speed == 0.0f) {
    SetupFlight(p);
    p->speed = p->userData[kThrowDistance].f / 25.0f;
  } else {
    p->speed = row->speed;
  }
  SetupFlight(p);
  if (effectId == 983) p->speed = 1.0f;
}

void CThrowItemEffect::ApplyColour(CParticle* p) const {
  const ThrowRow* row = FindThrowRow(effectId);
  if (!row || row->setup == kOrb) return;
  int r = row->r, g = row->g, b = row->b;
  p->destBlend = row->destBlend;
  if (row->setup == kTintedBottle) {
    const int tint = variant == -1 ? 1 : variant;
    static const int kTints[6][3] = {{255, 135, 135}, {255, 205, 135}, {255, 255, 135},
                                     {255, 255, 255}, {135, 135, 255}, {255, 255, 255}};
    if (tint >= 1 && tint <= 6) {
      r = kTints[tint - 1][0];
      g = kTints[tint - 1][1];
      b = kTints[tint - 1][2];
    }
    if (tint == 6) p->destBlend = 2;
  }
  p->SetColor(r, g, b);
}

std::int64_t CThrowItemEffect::SendMsg(int message, std::int64_t v1) {
  const std::int64_t result = CEffect::SendMsg(message, v1);
  // The launcher stores its tint after Init has made the items: they take it now.
  if (message == kMsgLevel)
    for (CParticle* p : items) ApplyColour(p);
  return result;
}

void CThrowItemEffect::SetupFlight(CParticle* p) {
  heightDiff = attachPos.y - position.y;
  const float dx = attachPos.x - position.x;
  const float dz = attachPos.z - position.z;
  const int fan = effectId == 981 && itemCount > 0 ? (360 / itemCount) * p->tags[3] : 0;
  p->userData[kThrowHeading].i = (static_cast<int>(GetPlanarAngle(dx, dz)) + fan) % 360;
  p->userData[kThrowDistance].f = std::sqrt(dx * dx + dz * dz);
  for (int i = 0; i < kLongestFlight; ++i) {
    if (static_cast<float>(i) * p->speed > p->userData[kThrowDistance].f) {
      flightTicks = i;
      break;
    }
  }
}

void CThrowItemEffect::Process() {
  for (CParticle* p : items) {
    p->position = position;
    StepItem(p);
    ++p->age;
  }
}

void CThrowItemEffect::StepItem(CParticle* p) {
  if (frameCount < startDelay) return;
  const float distance = p->userData[kThrowDistance].f;
  // A throw without a path (its target stands on the launch point) or without a speed has no flight
  // to show: it draws nothing.
  if (flightTicks <= 0 || !(distance > 0.0f) || !(p->speed > 0.0f)) return;
  if (p->tags[2] == 0) {
    p->angle = static_cast<float>(static_cast<int>(p->angle + 45.0f) % 360);
  } else {
    prevAlpha -= p->tags[2] == 1 ? 150 : 25;
    p->alpha = prevAlpha;
    p->offset = prevPos;
    p->angle = prevSpin;
  }
  const float t = static_cast<float>(frameCount) / static_cast<float>(flightTicks);
  float arc = 0.0f;
  if (t > 1.05f) {
    p->alpha = std::max(0, p->alpha - 20);
  } else {
    const int heading = p->userData[kThrowHeading].i;
    p->offset.x += CosDeg(heading) * p->speed;
    p->offset.y += p->speed / distance * heightDiff;
    p->offset.z += SinDeg(heading) * p->speed;
    arc = SinDeg(static_cast<int>(t * 180.0f)) * arcHeight;
  }
  prevPos = p->offset;
  prevSpin = p->angle;
  prevAlpha = p->alpha;
  if (p->alpha <= 0) return;
  const CView* view = EffectView();
  Matrix3x4 scale, turn, move, scaled;
  scale.MakeScale(p->size, p->size, 1.0f);
  turn.MakeRotationX(DegreesToRadians(view ? view->latitude : 0.0f));
  turn.RotateY(DegreesToRadians(p->angle));
  move.MakeTranslation(p->offset.x, p->offset.y - arc, p->offset.z);
  scaled.Multiply(scale, turn);
  p->transform.Multiply(scaled, move);
  p->userData[kThrowPlaced].i = 1;
  SpinThrower(p);
}

void CThrowItemEffect::SpinThrower(CParticle* p) {
  if (effectId != 981 || p->tags[3] != 0 || p->tags[2] != 0) return;
  if (CGameActor* thrower = ThrowerOf(ownerId))
    thrower->m_angle = static_cast<float>(static_cast<int>(thrower->m_angle + 45.0f) % 360);
}

void CThrowItemEffect::Render() {
  // A particle is drawn once it has started (before its start delay its transform is still the
  // identity, which would put it at the world's origin).
  for (CParticle* p : items)
    if (p->userData[kThrowPlaced].i) p->Render(true, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
}

bool CThrowItemEffect::IsAlive() {
  return !IsTimeUp();
}

void CThrowItemEffect::StartSounds() {
  switch (effectId) {
    case 298:
      AddTimedEvent(TimedEvent::kSound, "_heal_effect.wav", 0, 0.0f);
      break;
    case 613:
    case 614:
    case 615:
    case 616:
      AddTimedEvent(TimedEvent::kSound, "effect\\\xB4\xD1\xC0\xDA_\xB4\xF8\xC1\xF6\xB1\xE2.wav", 0,
                    0.0f);  // "effect\닌자_던지기.wav"
      break;
    case 914:
      AddTimedEvent(TimedEvent::kSound,
                    "effect\\G\xBD\xBA\xC6\xF7\xBE\xEE\xC0\xCD\xBD\xBA\xC7\xC3\xB7\xCE\xC1\xAF.wav", 0,
                    0.0f);  // "effect\G스포어익스플로젼.wav"
      break;
    default:
      break;
  }
}

void CThrowItemEffect::Release() {
  for (CParticle* p : items) GiveBackEffectParticle(p);
  items.clear();
}

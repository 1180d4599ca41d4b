#include "effect/classes/GlassWall.h"

#include <algorithm>

#include "actor/RenderObject.h"
#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/classes/EZ2STREffect.h"
#include "math/AngleTables.h"
#include "math/Matrix3x4.h"

namespace glasswall {

// userData of a panel (its half width is the particle size).
enum : int {
  kBobSpeed,
  kPanelAngle,
  kOffsetX,
  kOffsetY,
  kOffsetZ,
  kHeight,
  kAlphaStep,
  kFadeFrame,
  kMaxAlpha,
  kBobPeriod
};

}  // namespace glasswall

CGlassWall::CGlassWall() : CEffect(13) {
  duration = 9999;
}

CGlassWall::~CGlassWall() {
  if (strEffect) strEffect->Release();
}

void CGlassWall::Init() {
  int a = 180;
  if (CGameObject* owner = ResolveEffectOwner(ownerId)) {
    float facing = 0.0f;
    if (const auto* drawn = dynamic_cast<const CRenderObject*>(owner)) facing = drawn->m_angle;
    a = static_cast<int>(180.0f - facing);
    if (a < 0) a += 360;
  }
  const float fa = static_cast<float>(a);
  AddPanel(fa + 90.0f, 3.0f, Vector3(0.0f, 0.0f, 2.6f));
  AddPanel(fa + 90.0f, 3.0f, Vector3(0.0f, 0.0f, -2.6f));
  AddPanel(fa, 2.6f, Vector3(3.0f, 0.0f, 0.0f));
  AddPanel(fa, 2.6f, Vector3(-3.0f, 0.0f, 0.0f));
  CreateStrEffect();
}

void CGlassWall::AddPanel(float angle, float halfWidth, const Vector3& offset) {
  CParticle* p = TakeEffectParticle(position, 1);
  if (!p) return;
  p->size = halfWidth;
  p->userData[glasswall::kBobSpeed].f = 0.25f;
  p->alpha = 0;
  p->userData[glasswall::kPanelAngle].f = angle;
  p->userData[glasswall::kOffsetX].f = offset.x;
  p->userData[glasswall::kOffsetY].f = offset.y;
  p->userData[glasswall::kOffsetZ].f = offset.z;
  p->userData[glasswall::kHeight].f = 40.0f;
  p->userData[glasswall::kAlphaStep].f = 30.0f;
  p->userData[glasswall::kFadeFrame].f = static_cast<float>(duration - 6);
  p->userData[glasswall::kMaxAlpha].f = 180.0f;
  p->userData[glasswall::kBobPeriod].f = 50.0f;
  p->SetTexture("effect\\ring_blue.tga");
  panels.push_back(p);
}

void CGlassWall::CreateStrEffect() {
  // The child is not listed with the manager: only this effect drives it, so it stays where this effect
  // was launched and its own timed events never run.
  auto child = std::make_unique<CEZ2STREffect>();
  child->SetOwnerId(ownerId);
  child->AttachToOwner(attachId);
  child->position = position;
  child->effectId = effectId;
  strEffect = std::move(child);
  strEffect->Init();
}

void CGlassWall::Process() {
  for (CParticle* p : panels) {
    float& bob = p->userData[glasswall::kBobSpeed].f;
    const float newHeight = p->userData[glasswall::kHeight].f + bob;
    const int period = static_cast<int>(p->userData[glasswall::kBobPeriod].f);
    if (period != 0 && frameCount % period == 0) bob = -bob;
    if (static_cast<float>(frameCount) == p->userData[glasswall::kFadeFrame].f) {
      const int left = duration - frameCount;
      p->userData[glasswall::kAlphaStep].f = static_cast<float>(left > 0 ? -(p->alpha / left) : -p->alpha);
    }
    p->alpha =
        std::clamp(static_cast<int>(static_cast<float>(p->alpha) + p->userData[glasswall::kAlphaStep].f), 0,
                   static_cast<int>(p->userData[glasswall::kMaxAlpha].f));
    Matrix3x4 turn;
    turn.MakeRotationY(DegToRad(static_cast<int>(p->userData[glasswall::kPanelAngle].f)));
    Matrix3x4 move;
    move.MakeTranslation(p->position.x + p->userData[glasswall::kOffsetX].f,
                         p->position.y + p->userData[glasswall::kOffsetY].f,
                         p->position.z + p->userData[glasswall::kOffsetZ].f);
    p->transform.Multiply(turn, move);
    p->userData[glasswall::kHeight].f = newHeight;
    ++p->age;
  }
  if (strEffect) strEffect->Process();
}

void CGlassWall::Render() {
  for (CParticle* p : panels) {
    const float h = p->userData[glasswall::kHeight].f;
    const float w = p->size;
    const float ys[4] = {-h, -h, 0.0f, 0.0f};
    const float zs[4] = {w, -w, w, -w};
    for (int c = 0; c < 4; ++c) {
      p->corners[c].x = 0.0f;
      p->corners[c].y = ys[c];
      p->corners[c].z = zs[c];
    }
    p->Render(true, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
  if (strEffect) strEffect->Render();
}

void CGlassWall::Release() {
  for (CParticle* p : panels) GiveBackEffectParticle(p);
  panels.clear();
}

#include "effect/classes/SpriteEffect.h"

#include "actor/GameActor.h"
#include "effect/EffectFunctions.h"
#include "effect/EffectMemoryMgr.h"

namespace {

// One id's sprite: the .spr and .act files share the name (without extension), then the values.
struct SpriteEffectRow {
  int id;
  const char* files;
  float frameDelay;
  int loopMode;
  float depthBias;
  int renderFlags;
  int action;
  float size;  // 0 keeps the particle's own
};

constexpr const char* kImmunePrefix =
    "\xC0\xCC\xC6\xD1\xC6\xAE\\EF_IMMUNE_PROPERTY\\EF_IMMUNE_PROPERTY_";  // "이팩트\EF_IMMUNE_PROPERTY\EF_IMMUNE_PROPERTY_"

constexpr SpriteEffectRow kSpriteRows[] = {
    {990, "\xC0\xCC\xC6\xD1\xC6\xAE\\m_ef03", 4, 0, 0.0f, 512, 0, 1.5f},  // "이팩트\m_ef03"
    {1151, "NOTHING", 2, 0, 0.0003f, 512, 0, 0},
    {1152, "WATER", 2, 0, 0.0003f, 512, 0, 0},
    {1153, "GROUND", 2, 0, 0.0003f, 512, 0, 0},
    {1154, "FIRE", 2, 0, 0.0003f, 512, 0, 0},
    {1155, "WIND", 2, 0, 0.0003f, 512, 0, 0},
    {1156, "POISON", 2, 0, 0.0003f, 512, 0, 0},
    {1157, "SAINT", 2, 0, 0.0003f, 512, 0, 0},
    {1158, "DARKNESS", 2, 0, 0.0003f, 512, 0, 0},
    {1159, "TELEKINESIS", 2, 0, 0.0003f, 512, 0, 0},
    {1160, "UNDEAD", 2, 0, 0.0003f, 512, 0, 0},
    {1211, "\xC0\xCC\xC6\xD1\xC6\xAE\\subject_aura\\subject_aura", 8, 0, 0.0003f, 257, 2,
     0},  // "이팩트\subject_aura\subject_aura"
    {1212, "\xC0\xCC\xC6\xD1\xC6\xAE\\subject_aura\\subject_aura", 8, 0, 0.0003f, 257, 0,
     0},  // "이팩트\subject_aura\subject_aura"
    {1213, "\xC0\xCC\xC6\xD1\xC6\xAE\\subject_aura\\subject_aura", 8, 0, 0.0003f, 257, 1,
     0},  // "이팩트\subject_aura\subject_aura"
    {1231, "\xC0\xCC\xC6\xD1\xC6\xAE\\book_of_dimension\\book_of_dimension", 4, 1, 0.0f, 257, 0,
     0},  // "이팩트\book_of_dimension\book_of_dimension"
    {1232, "\xC0\xCC\xC6\xD1\xC6\xAE\\book_of_creatingstar\\book_of_creatingstar", 4, 1, 0.0f, 257, 0,
     0},  // "이팩트\book_of_creatingstar\book_of_creatingstar"
    {1233, "\xC0\xCC\xC6\xD1\xC6\xAE\\curse_explosion\\curse_explosion", 4, 1, 0.0f, 257, 0,
     0},  // "이팩트\curse_explosion\curse_explosion"
    {1234, "\xC0\xCC\xC6\xD1\xC6\xAE\\soul_reaper\\soul_reaper", 4, 1, 0.0f, 257, 0,
     0},  // "이팩트\soul_reaper\soul_reaper"
    {1235, "\xC0\xCC\xC6\xD1\xC6\xAE\\soul_shadow\\soul_shadow", 4, 1, 0.0003f, 257, 0,
     0},  // "이팩트\soul_shadow\soul_shadow"
    {1236, "\xC0\xCC\xC6\xD1\xC6\xAE\\soul_fairy\\soul_fairy", 4, 1, 0.0003f, 257, 0,
     0},  // "이팩트\soul_fairy\soul_fairy"
    {1237, "\xC0\xCC\xC6\xD1\xC6\xAE\\soul_falcon\\soul_falcon", 4, 1, 0.0003f, 257, 0,
     0},  // "이팩트\soul_falcon\soul_falcon"
    {1242, "\xC0\xCC\xC6\xD1\xC6\xAE\\soul_explosion\\soul_explosion", 4, 1, 0.0003f, 257, 0,
     0},  // "이팩트\soul_explosion\soul_explosion"
    {1419, "\xC0\xCC\xC6\xD1\xC6\xAE\\c_amdarais_effect", 6, 0, 0.0001f, 1, 0,
     0},  // "이팩트\c_amdarais_effect"
    {1617, "\xC0\xCC\xC6\xD1\xC6\xAE\\black_bubble\\small\\blackbubble_small", 6, 0, 0.0001f, 1, 0,
     0},  // "이팩트\black_bubble\small\blackbubble_small"
    {1618, "\xC0\xCC\xC6\xD1\xC6\xAE\\black_bubble\\midium\\blackbubble_midium", 6, 0, 0.0001f, 1, 0,
     0},  // "이팩트\black_bubble\midium\blackbubble_midium"
    {1619, "\xC0\xCC\xC6\xD1\xC6\xAE\\black_bubble\\large\\blackbubble_large", 6, 0, 0.0001f, 1, 0,
     0},  // "이팩트\black_bubble\large\blackbubble_large"
};

constexpr int kSpriteRenderFlags = 512;
constexpr int kSpriteDuration = 100;

bool IsElementMark(int id) {
  return id >= 1151 && id <= 1160;
}
bool IsSubjectAura(int id) {
  return id >= 1211 && id <= 1213;
}

}  // namespace

CSpriteEffect::CSpriteEffect() : CEffect(-1) {}

CSpriteEffect::~CSpriteEffect() = default;

void CSpriteEffect::Init() {
  CSpriteParticle* p = TakeSpriteParticle(position, kSpriteRenderFlags);
  if (!p) return;
  p->tags[0] = effectId;
  p->tags[1] = 1;
  p->tags[2] = 1;
  p->tags[3] = 0;
  SetupSprite(p);
  sprites.push_back(p);
}

void CSpriteEffect::SetupSprite(CSpriteParticle* p) {
  p->flags |= CSpriteParticle::kFlagLayerColours;
  p->frameDelay = 2.0f;
  p->alpha = 255;
  duration = kSpriteDuration;
  for (const SpriteEffectRow& row : kSpriteRows) {
    if (row.id != effectId) continue;
    const std::string base = IsElementMark(row.id) ? std::string(kImmunePrefix) + row.files : row.files;
    p->SetSpr(base + ".spr");
    p->SetAct(base + ".act");
    p->frameDelay = row.frameDelay;
    p->loopMode = row.loopMode;
    p->depthBias = row.depthBias;
    p->renderFlags = row.renderFlags;
    p->action = row.action;
    if (row.size != 0.0f) p->size = row.size;
    return;
  }
}

void CSpriteEffect::Process() {
  for (CSpriteParticle* p : sprites) {
    ++p->age;
    if (IsElementMark(effectId)) {
      int lift = 25;
      if (const auto* actor = dynamic_cast<const CGameActor*>(ResolveEffectOwner(ownerId)))
        lift = static_cast<int>(actor->GetHeadEffectOffset() + 25.0f);
      p->position = Vector3(position.x, position.y - static_cast<float>(lift), position.z);
    } else if (IsSubjectAura(effectId)) {
      // Without an owner the aura keeps where it was last placed.
      if (const auto* actor = dynamic_cast<const CGameActor*>(ResolveEffectOwner(ownerId))) {
        const int lift = static_cast<int>(actor->GetHeadEffectOffset() + 8.0f);
        p->position = Vector3(position.x, position.y - static_cast<float>(lift), position.z);
      }
    } else {
      p->position = position;
    }
  }
}

void CSpriteEffect::Render() {
  for (CSpriteParticle* p : sprites)
    if (p->age > 0) p->Render();
}

bool CSpriteEffect::IsAlive() {
  const int id = effectId;
  if (id == 990) return !IsTimeUp();
  if (IsElementMark(id) || IsSubjectAura(id) || id == 1419 || (id >= 1617 && id <= 1619))
    return IsOwnerAlive();
  for (const CSpriteParticle* p : sprites) {
    // A sprite whose action did not load never plays, so it never ends by itself: it lives as long as
    // its owner (an owner-less one until it is stopped), never past an actor that has left.
    if (!p->actionRes) {
      if (IsOwnerAlive()) return true;
      continue;
    }
    if (p->life == 0.0f || p->life * 60.0f > static_cast<float>(p->age)) return true;
  }
  return false;
}

void CSpriteEffect::Release() {
  for (CSpriteParticle* p : sprites) GiveBackEffectParticle(p);
  sprites.clear();
}

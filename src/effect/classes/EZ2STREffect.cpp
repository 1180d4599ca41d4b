#include "effect/classes/EZ2STREffect.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "actor/GameActor.h"
#include "core/LuaBridge.h"
#include "core/ScriptFunctions.h"
#include "effect/EZ2STRParticle.h"
#include "effect/EffectFunctions.h"
#include "effect/EffectIdTable.h"
#include "effect/EffectMemoryMgr.h"
#include "render/SceneRenderer.h"
#include "render/ScreenDraw.h"
#include "state/ClientState.h"
#include "state/OptionBits.h"
#include "ui/GameModeLink.h"
#include "world/View.h"

namespace {

// The longest hat file name taken from the Lua data.
constexpr std::size_t kMaxHatFileName = 255;
// A hat's height adjustment from the Lua data is held within this many units either way.
constexpr int kMaxHatHeightAdjust = 1000;
// The screen darkening of id 1607: alpha steps per drawn frame, and where it stops.
constexpr std::uint32_t kFadeStep = 2;
constexpr std::uint32_t kFadeMaxAlpha = 170;

struct StrFileRow {
  int id;
  const char* file;
};

// The animation files of the ids with one fixed file, named in the data's code page (949).
constexpr StrFileRow kStrFiles[] = {
    {13, "SafetyWall.str"},
    {204, "\xBB\xA1\xB0\xA3\xC6\xF7\xBC\xC7.str"},  // "빨간포션.str"
    {205, "\xC1\xD6\xC8\xAB\xC6\xF7\xBC\xC7.str"},  // "주홍포션.str"
    {206, "\xB3\xEB\xB6\xF5\xC6\xF7\xBC\xC7.str"},  // "노란포션.str"
    {207, "\xC7\xCF\xBE\xE1\xC6\xF7\xBC\xC7.str"},  // "하얀포션.str"
    {208, "\xC6\xC4\xB6\xF5\xC6\xF7\xBC\xC7.str"},  // "파란포션.str"
    {209, "\xC3\xCA\xB7\xCF\xC6\xF7\xBC\xC7.str"},  // "초록포션.str"
    {210, "fruit.str"},
    {211, "fruit_.str"},
    {992,
     "\xBC\xFA\xBD\xC4\xC0\xFC\xB0\xB3"
     "3.str"},  // "술식전개3.str"
    {993,
     "\xBC\xFA\xBD\xC4\xC0\xFC\xB0\xB3"
     "4.str"},  // "술식전개4.str"
    {994,
     "\xBC\xFA\xBD\xC4\xC0\xFC\xB0\xB3"
     "2.str"},  // "술식전개2.str"
    {995,
     "\xBC\xFA\xBD\xC4\xC0\xFC\xB0\xB3"
     "5.str"},  // "술식전개5.str"
    {996, "jyumonjikiri.str"},
    {997, "setsudan.str"},
    {998, "red_cross.str"},
    {999, "ez_cure.str"},
    {1001, "\xC7\xE3\xB9\xAB\xC0\xC7\xB1\xD7\xB8\xB2\xC0\xDA.str"},          // "허무의그림자.str"
    {1008, "\xBC\xFA\xBD\xC4\xC7\xD8\xB9\xE6.str"},                          // "술식해방.str"
    {1009, "\xBA\xD2\xB1\xE6\xC7\xD1\xBA\xD3\xC0\xBA\xB4\xDE\xBA\xFB.str"},  // "불길한붉은달빛.str"
    {1010,
     "\xC3\xCA\xBD\xC2\xB4\xDE"
     "2.str"},  // "초승달2.str"
    {1011,
     "\xC8\xE5\xB8\xB0\xB4\xDE\xBA\xFB\xC8\xAF\xBB\xF3"
     "2.str"},  // "흐린달빛환상2.str"
    {1034, "moonstar.str"},
    {1036, "superstar.str"},
    {1079, "EFST_DECORATION_OF_MUSIC\\note_1.str"},
    {1086, "efst_ljosalfar\\ljosalfar.str"},
    {1089, "efst_maple_falls\\maple_falls.str"},
    {1092, "efst_mermaid_loging\\bubblebubble.str"},
    {1093, "efst_gift_of_snow\\gift_of_snow.str"},
    {1095, "efst_time_accessory\\time_accessory.str"},
    {1161, "Quagmire\\Quagmire.str"},
    {1162, "lord_of_vermillion\\lord_of_vermillion.str"},
    {1218, "solar_burst\\solar_burst.str"},
    {1219, "sj_document\\sj_document.str"},
    {1220, "falling_star\\falling_star.str"},
    {1221, "flash_kick\\flash_kick.str"},
    {1228, "soul_golem\\soul_golem.str"},
    {1229, "newmoon_kick\\newmoon_kick.str"},
    {1230, "fullmoon_kick\\fullmoon_kick.str"},
    {1238, "soul_curse\\soul_curse.str"},
    {1239, "prominence_kick\\prominence_kick.str"},
    {1243, "soul_revolve\\soul_revolve.str"},
    {1595, "new_aromaoil\\new_aromaoil\\new_aromaoil_combine.str"},
    {1596, "new_aromaoil\\new_aromaoil_bottom\\new_aromaoil_bottom.str"},
    {1597, "new_bathfoam\\new_bathfoam\\new_bathfoam.str"},
    {1598, "new_bathfoam\\new_bathfoam_bottom\\new_bathfoam_bottom.str"},
    {1599, "tetravortex\\tetra_ball_00_core\\tetra_ball_00_core.str"},
    {1607, "grade_enchant\\new_intro\\new_intro.str"},
    {1608, "grade_enchant\\new_success\\new_success.str"},
    {1609, "grade_enchant\\new_failed\\new_failed.str"},
    {1611, "blue_wave\\ef_mon_electric.str"},
    {1612, "blue_wave\\ef_mon_electric2.str"},
    {1613, "blue_wave\\ef_mon_electric3.str"},
    {1614, "red_wave\\ef_mon_explodngwave.str"},
    {1615, "red_wave\\ef_mon_explodngwave2.str"},
    {1616, "red_wave\\ef_mon_explodngwave3.str"},
};

bool StrInRange(int id, int first, int last) {
  return id >= first && id <= last;
}

// The ids whose animation loops and which live as long as their owner, launched once per owner.
bool StrIsWaveOrVortex(int id) {
  return id == 1599 || StrInRange(id, 1611, 1616);
}

CLuaBridge* StrLua() {
  return g_clientState.m_luaHost;
}

// Whether a hat draws before its character ("IsRenderBeforeCharacter"; false when it cannot be asked).
bool StrHatDrawsFirst(int id) {
  bool first = false;
  if (CLuaBridge* lua = StrLua())
    lua->CallFunction("IsRenderBeforeCharacter", "d>b", id - kHatEffectBase, &first);
  return first;
}

CGameActor* StrOwnerActor(int ownerId) {
  return dynamic_cast<CGameActor*>(ResolveEffectOwner(ownerId));
}

}  // namespace

CEZ2STREffect::CEZ2STREffect() : CEffect(-1) {}

CEZ2STREffect::~CEZ2STREffect() = default;

bool CEZ2STREffect::IsHatEffect(int id) {
  switch (id) {
    case 1034:
    case 1036:
    case 1079:
    case 1086:
    case 1089:
    case 1092:
    case 1093:
    case 1095:
      return true;
    default:
      return id >= kHatEffectBase;
  }
}

bool CEZ2STREffect::IsHeadEffect(int id) {
  return StrInRange(id, 1218, 1221) || StrInRange(id, 1228, 1230) || id == 1238 || id == 1239 || id == 1243 ||
         id == 1593 || StrInRange(id, 1595, 1599) || StrInRange(id, 1611, 1616);
}

void CEZ2STREffect::Init() {
  CEZ2STRParticle* p = TakeStrParticle(position, CParticle::kDefaultRenderFlags);
  if (!p) return;  // no animation: nothing is drawn and no particle is touched
  if (IsHatEffect(effectId) || StrIsWaveOrVortex(effectId)) {
    singleInstance = true;
    p->loop = true;
  } else if (effectId == 1221 || StrInRange(effectId, 1244, 1253)) {
    p->loop = true;
  }
  CParticle::SetDefaultCorners(p->corners);
  strParticle = p;
  LoadStrForEffect(p, effectId);
}

void CEZ2STREffect::LoadStrForEffect(CEZ2STRParticle* particle, int id) {
  if (!particle) return;
  for (const StrFileRow& row : kStrFiles) {
    if (row.id == id) {
      particle->LoadStr(row.file);
      return;
    }
  }
  char name[96];
  if (id == 1163) {
    std::snprintf(name, sizeof name, "MeteorStorm\\meteor%d.str", std::rand() % 3 + 1);
    particle->LoadStr(name);
  } else if (StrInRange(id, 1244, 1253)) {
    std::snprintf(name, sizeof name, "test_effect\\%02d\\%02d.str", id - 1244, id - 1244);
    particle->LoadStr(name);
  } else if (id == 1593) {
    particle->LoadStr(GameModeLink().SimplifiedEffects()
                          ? "mineffect\\new_reverberation\\new_reverberation_hit\\new_reverberation_hit.str"
                          : "new_reverberation\\new_reverberation_hit\\new_reverberation_hit.str");
  } else if (id >= kHatEffectBase) {
    CLuaBridge* lua = StrLua();
    std::string file;
    if (!lua || !lua->CallFunction("GetHatEfResName", "d>s", id - kHatEffectBase, &file)) return;
    // The Lua data names a file under the animations' folder; a name that would leave it (absolute,
    // a drive, "..") or holds a NUL loads nothing.
    if (file.empty() || file.size() > kMaxHatFileName || file.find('\0') != std::string::npos ||
        !IsSafeRelativeDataPath(file))
      return;
    particle->LoadStr(file);
  }
}

void CEZ2STREffect::StartSounds() {
  const int id = effectId;
  switch (id) {
    case 204:
    case 205:
    case 206:
    case 207:
    case 210:
      AddTimedEvent(TimedEvent::kSound, "_heal_effect.wav", 0, 0.0f);
      break;
    case 208:
    case 209:
    case 211:
      AddTimedEvent(TimedEvent::kSound, "effect\\\xC8\xED\xB1\xE2.wav", 0, 0.0f);
      break;
    case 1161:
      if (std::rand() % 12 == 0) AddTimedEvent(TimedEvent::kSound, "effect\\wizard_quagmire.wav", 0, -100.0f);
      break;
    case 1162:
      AddTimedEvent(TimedEvent::kSound, "effect\\wizard_meteo.wav", 0, 0.0f);
      AddTimedEvent(TimedEvent::kSound, "effect\\hunter_blastmine.wav", 0, 0.0f);
      AddTimedEvent(TimedEvent::kSound, "effect\\hunter_blastmine.wav", 10, 0.0f);
      for (int frame : {20, 50, 80, 100, 130, 140, 180, 200})
        AddTimedEvent(TimedEvent::kSound, "effect\\wizard_meteo.wav", frame, 0.0f);
      for (int frame : {50, 100, 150, 200, 250})
        AddTimedEvent(TimedEvent::kCameraShake, nullptr, frame, 0.0f);
      break;
    case 1163:
      AddTimedEvent(TimedEvent::kSound, "effect\\wizard_meteor.wav", 0, 0.0f);
      AddTimedEvent(TimedEvent::kCameraShake, nullptr, 40, 0.0f);
      break;
    default:
      break;
  }
  if (!strParticle) return;
  if (id == 1596 || id == 1598) {
    strParticle->renderFlags = 13;
  } else if (id == 1607 || id == 1608) {
    strParticle->renderFlags = 0x205;
  } else if (id == 1609) {
    AddTimedEvent(TimedEvent::kCameraShake, nullptr, 180, 0.0f);
    strParticle->renderFlags = 0x205;
  } else if (StrInRange(id, 1611, 1616)) {
    strParticle->renderFlags = 5;
  } else if (id >= kHatEffectBase && StrHatDrawsFirst(id)) {
    strParticle->renderFlags = 13;
  }
}

void CEZ2STREffect::Process() {
  CEZ2STRParticle* p = strParticle;
  if (!p) return;
  p->position = position;
  if (PlaceAtHead(p))
    p->Advance(0.0f, 0.0f, 0.0f);
  else
    p->Advance(0.0f, -80.0f, 0.0f);
  ++p->age;
}

float CEZ2STREffect::GetHeadSideShift(int id) {
  switch (id) {
    case 1036:
      return 5.0f;
    case 1086:
      return 8.0f;
    case 1219:
      return 0.5f;
    case 1229:
    case 1230:
      return 1.0f;
    default:
      return 0.0f;
  }
}

int CEZ2STREffect::GetHeadHeight(int id, const CGameActor* owner) {
  int base = 0;
  if (owner) {
    const bool alt = owner->m_formFlag != 0;
    if (CClientState::IsBabyJob(owner->GetDisplayJob()))
      base = alt ? 21 : 16;
    else
      base = alt ? 23 : 18;
  }
  if (id == 1593) return base - 10;
  int adjust = 0;
  switch (id) {
    case 1228:
      adjust = -16;
      break;
    case 1220:
    case 1239:
    case 1243:
      adjust = -10;
      break;
    case 1218:
    case 1221:
    case 1229:
    case 1230:
    case 1238:
    case 1599:
      adjust = -6;
      break;
    case 1089:
    case 1093:
    case 1095:
      adjust = -5;
      break;
    case 1219:
      adjust = -4;
      break;
    default:
      if (StrInRange(id, 1611, 1616)) adjust = -6;
      if (StrInRange(id, 1595, 1598)) adjust = -2;
      break;
  }
  if (id >= kHatEffectBase) {
    int fromData = 0;
    if (CLuaBridge* lua = StrLua()) lua->CallFunction("GetHatEfPos", "d>d", id - kHatEffectBase, &fromData);
    adjust += std::clamp(fromData, -kMaxHatHeightAdjust, kMaxHatHeightAdjust);
  }
  return base + adjust - 7;
}

bool CEZ2STREffect::PlaceAtHead(CEZ2STRParticle* particle) {
  if (!IsHatEffect(effectId) && !IsHeadEffect(effectId)) return false;
  CGameObject* owner = ResolveEffectOwner(ownerId);
  const CView* view = EffectView();
  if (!owner || !view) return false;
  const float side = GetHeadSideShift(effectId);
  const int h = GetHeadHeight(effectId, dynamic_cast<const CGameActor*>(owner));
  Matrix3x4 inverse;
  if (!inverse.SetInverse(view->viewMatrix)) return false;
  Vector3 camera = view->viewMatrix.TransformPoint(particle->position);
  camera.x += side;
  camera.y -= static_cast<float>(h);
  particle->position = inverse.TransformPoint(camera);
  return true;
}

void CEZ2STREffect::Render() {
  if (IsHatEffect(effectId)) {
    if (const CGameActor* owner = StrOwnerActor(ownerId)) {
      if (IsOptionHiddenBit2(owner->m_option) || !owner->m_isBodyShown || !owner->m_isVisible) return;
    }
  }
  DrawAnimation(strParticle);
}

void CEZ2STREffect::DrawAnimation(CEZ2STRParticle* particle) {
  if (!particle) return;
  if (effectId == 1607) {
    const std::uint32_t alpha = std::min(kFadeMaxAlpha, (screenFade >> 24) + kFadeStep);
    screenFade = alpha << 24;
    if (g_renderer)
      DrawScreenRectBlended(0, 0, g_renderer->screenWidth, g_renderer->screenHeight, screenFade);
  }
  const CView* view = EffectView();
  if (!view) return;
  const Matrix3x4 camera = view->viewMatrix;
  particle->Draw(camera);
}

bool CEZ2STREffect::IsAlive() {
  const int id = effectId;
  if (IsHatEffect(id) || id == 998 || id == 1221 || StrIsWaveOrVortex(id)) return IsOwnerAlive();
  // Without a particle there is nothing to play: the effect ends.
  if (!strParticle) return false;
  // An animation that did not load never plays, so it never ends by itself: it lives as long as its
  // owner (an owner-less one until it is stopped), never past an actor that has left.
  if (!strParticle->strRes) return IsOwnerAlive();
  return strParticle->life == 0.0f || strParticle->life * 60.0f > static_cast<float>(strParticle->age);
}

void CEZ2STREffect::Release() {
  GiveBackEffectParticle(strParticle);
  strParticle = nullptr;
}

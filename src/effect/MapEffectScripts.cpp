#include "effect/MapEffectScripts.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <lua.hpp>
#include <string>

#include "core/LuaBridge.h"
#include "core/ScriptFunctions.h"
#include "effect/EffectFunctions.h"
#include "effect/EffectMgr.h"
#include "effect/EmitterEffect.h"
#include "state/ClientState.h"

namespace {

constexpr const char* kEffectToolFolder = "Lua Files\\EffectTool\\";
// A texture name a script gives is a file name under the texture folder, of a sensible length.
constexpr std::size_t kMaxScriptTextureName = 255;

// Argument i as a Lua number (0 when missing or not a number), truncated toward zero into 32 bits.
std::int32_t ScriptInt(lua_State* L, int i) {
  const double v = lua_tonumber(L, i);
  if (std::isnan(v)) return 0;
  return static_cast<std::int32_t>(
      std::clamp(v, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

// Argument i rounded to a float, held within the floats.
float ScriptFloat(lua_State* L, int i) {
  const double v = lua_tonumber(L, i);
  if (std::isnan(v)) return 0.0f;
  return static_cast<float>(std::clamp(v, static_cast<double>(-FLT_MAX), static_cast<double>(FLT_MAX)));
}

Vector3 ScriptVector(lua_State* L, int first) {
  return Vector3(ScriptFloat(L, first), ScriptFloat(L, first + 1), ScriptFloat(L, first + 2));
}

CEffect* ScriptEffect(int effectId, std::int32_t index) {
  CEffectMgr* manager = CEffectMgr::GetInstance();
  return manager ? manager->FindScriptEffect(effectId, static_cast<std::uint32_t>(index)) : nullptr;
}

// The map's script file: its base name must be a plain file name, since it comes from the world name a
// server's map packet gave.
bool MapScriptPath(const std::string& base, std::string& path) {
  if (base.empty() || base.find_first_of("\\/:") != std::string::npos || base.find("..") != std::string::npos)
    return false;
  path = kEffectToolFolder + base;
  return IsSafeRelativeDataPath(path);
}

}  // namespace

int SetEffectInfo(lua_State* L) {
  auto* emitter = dynamic_cast<CEmitterEffect*>(ScriptEffect(CEmitterEffect::kEffectId, ScriptInt(L, 1)));
  if (!emitter) return 0;
  switch (ScriptInt(L, 2)) {
    case 0:
      emitter->Restart();
      break;
    case 1:
      emitter->velocityFrom = ScriptVector(L, 3);
      break;
    case 2:
      emitter->velocityTo = ScriptVector(L, 3);
      break;
    case 3:
      emitter->acceleration = ScriptVector(L, 3);
      break;
    case 4:
      emitter->position = ScriptVector(L, 3);
      break;
    case 5:
      emitter->spread = ScriptVector(L, 3);
      break;
    case 6:
      emitter->SetColor(std::min(ScriptInt(L, 3), 255), std::min(ScriptInt(L, 4), 255),
                        std::min(ScriptInt(L, 5), 255), std::min(ScriptInt(L, 6), 255));
      break;
    case 7:
      emitter->rateFrom = ScriptFloat(L, 3);
      emitter->rateTo = ScriptFloat(L, 4);
      break;
    case 8:
      emitter->sizeFrom = ScriptFloat(L, 3);
      emitter->sizeTo = ScriptFloat(L, 4);
      break;
    case 9:
      emitter->lifeFrom = ScriptFloat(L, 3);
      emitter->lifeTo = ScriptFloat(L, 4);
      break;
    case 10: {
      // Only a text (or a number, which Lua turns into one) names a texture, and only a plain relative
      // name within the data.
      if (!lua_isstring(L, 3)) break;
      std::size_t length = 0;
      const char* name = lua_tolstring(L, 3, &length);
      const std::string text(name, length);
      if (length > kMaxScriptTextureName || text.find('\0') != std::string::npos ||
          !IsSafeRelativeDataPath(text))
        break;
      emitter->SetTextureName(text);
      break;
    }
    case 11:
      emitter->SetSpeedScale(ScriptFloat(L, 3));
      break;
    case 12:
      emitter->blendSource = ScriptInt(L, 3);
      break;
    case 13:
      emitter->blendDest = ScriptInt(L, 3);
      break;
    case 14:
      emitter->SetParticleCount(ScriptInt(L, 3));
      break;
    case 43:
      emitter->useDepth = ScriptInt(L, 3) != 0;
      break;
    default:
      break;
  }
  return 0;
}

int SetOtherEffectInfo(lua_State* L) {
  CEffect* effect = ScriptEffect(ScriptInt(L, 1), ScriptInt(L, 2));
  if (!effect) return 0;
  const int command = ScriptInt(L, 3);
  if (command == 0) {
    effect->Restart();
  } else if (command == 16) {
    effect->paramSpeed = ScriptFloat(L, 4);
  } else if (command == 17) {
    effect->paramAngle = ScriptInt(L, 4);
  } else if (command == 18) {
    effect->paramScale = static_cast<float>(ScriptInt(L, 4));
  } else if (command == 19) {
    effect->paramAlpha = ScriptInt(L, 4);
  } else if (command == 20) {
    effect->paramExtra = ScriptInt(L, 4);
  } else if (command >= 21 && command < 21 + CEffect::kScriptValues) {
    effect->paramValues[command - 21] = static_cast<float>(ScriptInt(L, 4));
  } else if (command == 42) {
    effect->paramSize = ScriptFloat(L, 4);
  }
  return 0;
}

void InstallMapEffectScriptFunctions() {
  SetDelegatedScriptFunction("SetEffectInfo", &SetEffectInfo);
  SetDelegatedScriptFunction("SetOtherEffectInfo", &SetOtherEffectInfo);
  CLuaBridge& bridge = GetLuaBridge();
  if (!bridge.IsOpen()) return;
  bridge.SetGlobalFunction("SetEffectInfo", &SetEffectInfo);
  bridge.SetGlobalFunction("SetOtherEffectInfo", &SetOtherEffectInfo);
}

void RemoveMapEffectScriptFunctions() {
  SetDelegatedScriptFunction("SetEffectInfo", nullptr);
  SetDelegatedScriptFunction("SetOtherEffectInfo", nullptr);
}

void CEffectMgr::LoadMapEffectTool(int checkOpened) {
  if (scriptEffects.empty()) return;
  CLuaBridge* lua = g_clientState.m_luaHost;
  if (!lua) return;
  const std::string base = GetCurrentMapBaseName();
  std::string script;
  const bool scriptNamed = MapScriptPath(base, script);
  bool opened = false;
  const std::string emitters = MakeMapEmitterTableName(base);
  if (checkOpened) lua->CallFunction("IsOpenedEmitterInfoFiles", "s>b", emitters, &opened);
  if (!opened && scriptNamed) lua->LoadScript(script, true, false);
  lua->CallFunction("ReadEmitterInfoz", "s", emitters);
  const std::string others = MakeMapEffectTableName(base);
  if (checkOpened) lua->CallFunction("IsOpenedEffectFiles", "s>b", others, &opened);
  if (!opened && scriptNamed) lua->LoadScript(script, true, false);
  lua->CallFunction("ReadEffectInfoz", "s", others);
}

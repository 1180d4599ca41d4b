#include "effect/EffectFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "res/3dAttr.h"
#include "ui/GameModeLink.h"
#include "world/GameObject.h"
#include "world/View.h"
#include "world/World.h"

namespace {

// A float times 10, truncated toward zero into 32 bits (held within the range of int32).
std::int64_t TenthsOf(float value) {
  const double v = static_cast<double>(value) * 10.0;
  if (std::isnan(v)) return 0;
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int64_t>(std::clamp(v, kLow, kHigh));
}

std::string WithoutFirstAt(std::string name) {
  const std::size_t at = name.find('@');
  if (at != std::string::npos) name.erase(at, 1);
  return name;
}

}  // namespace

CWorld* EffectWorld() {
  return GameModeLink().GetWorld();
}

CView* EffectView() {
  return GameModeLink().GetView();
}

CGameObject* ResolveEffectOwner(int objectId) {
  if (objectId == 0) return nullptr;
  CWorld* world = EffectWorld();
  if (!world) return nullptr;
  const auto id = static_cast<std::uint32_t>(objectId);
  if (CGameObject* actor = world->GetActorOrPlayer(id)) return actor;
  return world->GetSkillObject(id);
}

Vector3 GetEffectListenerPosition() {
  CWorld* world = EffectWorld();
  Vector3 at;
  if (world && world->player && world->player->GetWorldPos(at)) return at;
  IGameModeLink& game = GameModeLink();
  int cellX = 0, cellY = 0;
  game.GetStartCell(cellX, cellY);
  game.CellToWorld(cellX, cellY, at.x, at.z);
  at.y = world && world->attr ? world->attr->GetHeight(at.x, at.z) : 0.0f;
  return at;
}

float RandomInRange(float first, float second) {
  if (first == second) return first;
  const std::int64_t lo = TenthsOf(first);
  const std::int64_t m = -TenthsOf(second);
  const std::int64_t n = std::llabs(-lo - m) + 1;
  return static_cast<float>(static_cast<double>(lo + std::rand() % n) * 0.1);
}

float GetPlanarAngle(float x, float z) {
  const float length = std::sqrt(x * x + z * z);
  if (!(length > 0.0f) || !std::isfinite(length)) return 0.0f;
  const float a = std::acos(std::clamp(x / length, -1.0f, 1.0f)) / 3.141592f * 180.0f;
  return z < 0.0f ? 360.0f - a : a;
}

std::string MapBaseNameOf(const std::string& worldFileName) {
  std::string name = worldFileName;
  const std::size_t at = name.rfind('@');
  if (at != std::string::npos && at >= 4) name.erase(at - 4, 3);
  const std::size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string GetCurrentMapBaseName() {
  return MapBaseNameOf(GameModeLink().GetWorldFileName());
}

std::string MakeMapEffectTableName(const std::string& baseName) {
  return WithoutFirstAt("_" + baseName + "_Effect");
}

std::string MakeMapEmitterTableName(const std::string& baseName) {
  return WithoutFirstAt("_" + baseName + "_emitterInfo");
}

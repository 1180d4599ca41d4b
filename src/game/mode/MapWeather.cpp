#include "game/mode/MapWeather.h"

#include <algorithm>

#include "actor/AbleToMakeEffect.h"
#include "actor/SkillEffectObject.h"
#include "math/AngleTables.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

CMapWeather g_mapWeather;

namespace {

struct WeatherTypeRow {
  int type;
  int effectId;
};
constexpr WeatherTypeRow kWeatherTypes[] = {{0, 229}, {1, 230}, {2, 233}, {3, 515}, {4, 516},
                                            {5, 592}, {7, 697}, {8, 698}, {9, 945}, {15, 1145}};

constexpr float kNightFloor = 0.5f;
constexpr float kFadeStep = 0.005f;
constexpr int kLightAngle = 90;
constexpr float kShadowLength = 1000.0f;

// Frames the effect has left; a large number for one that runs until told to end.
int FramesLeft(ISkillEffect* effect) {
  const int duration = effect->GetDuration();
  if (duration <= 0) return 0x7FFFFFFF;
  const auto* object = dynamic_cast<const CSkillEffectObject*>(effect->Object());
  const int elapsed = object ? object->ElapsedTicks() : 0;
  return duration - elapsed;
}

}  // namespace

int CMapWeather::EffectOfType(int type) {
  for (const WeatherTypeRow& row : kWeatherTypes)
    if (row.type == type) return row.effectId;
  return -1;
}

CAbleToMakeEffect* CMapWeather::Owner() {
  CWorld* world = GameModeLink().GetWorld();
  return world ? dynamic_cast<CAbleToMakeEffect*>(world->player) : nullptr;
}

void CMapWeather::CheckCurrent(CAbleToMakeEffect* owner) {
  if (current_ && (!owner || !owner->OwnsEffect(currentObject_))) ForgetWeather();
}

ISkillEffect* CMapWeather::CurrentEffect() {
  CheckCurrent(Owner());
  return current_;
}

bool CMapWeather::MayStart(CAbleToMakeEffect* owner) {
  CheckCurrent(owner);
  return !current_ || FramesLeft(current_) > kEndFrames;
}

void CMapWeather::StartEffect(int effectId) {
  CAbleToMakeEffect* owner = Owner();
  if (!MayStart(owner) || !owner) return;
  if (effectId < 0) return;
  ISkillEffect* effect = owner->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
  current_ = effect;
  currentObject_ = effect ? effect->Object() : nullptr;
}

void CMapWeather::StartWeather(std::uint8_t type) {
  StartEffect(EffectOfType(type));
}

void CMapWeather::StartSnow() {
  StartEffect(kSnowEffect);
}

void CMapWeather::StartSakura() {
  StartEffect(kSakuraEffect);
}

void CMapWeather::StartFireworks() {
  CAbleToMakeEffect* owner = Owner();
  if (!owner) return;
  owner->LaunchEffect(kFireworksFirst, 0.0f, 0.0f, 0.0f, 0);
  for (int i = 0; i < kFireworksRepeats; ++i) owner->LaunchEffect(kFireworksRepeat, 0.0f, 0.0f, 0.0f, 0);
}

void CMapWeather::StartWeatherByName(const char* mapName) {
  if (!g_clientState.isEffectOn || !mapName) return;
  // Copied first: a start never changes the list, but the entries are read by value all the same.
  const auto entries = weatherList;
  for (const auto& [map, weather] : entries) {
    if (map != mapName) continue;
    if (weather == "snow")
      StartSnow();
    else if (weather == "sakura")
      StartSakura();
    else if (weather == "pokjuk")
      StartFireworks();
  }
}

void CMapWeather::AddWeatherEntry(const std::string& mapName, const std::string& weatherName) {
  weatherList.emplace_back(mapName, weatherName);
}

void CMapWeather::EndWeatherSoon() {
  CheckCurrent(Owner());
  if (!current_) return;
  const auto* object = dynamic_cast<const CSkillEffectObject*>(current_->Object());
  current_->SetDuration((object ? object->ElapsedTicks() : 0) + kEndFrames);
}

void CMapWeather::ForgetWeather() {
  current_ = nullptr;
  currentObject_ = nullptr;
}

void CMapWeather::Process() {
  // Each step stops at its bound rather than one step past it.
  if (nightFlag) {
    for (int i = 0; i < 2; ++i)
      if (factor[i] > kNightFloor) factor[i] = std::max(kNightFloor, factor[i] - kFadeStep);
  } else {
    for (int i = 0; i < 3; ++i) {
      const float bound = std::min(1.0f, target[i]);
      if (factor[i] < bound) factor[i] = std::min(bound, factor[i] + kFadeStep);
    }
  }
  CheckCurrent(Owner());
  for (int i = 0; i < 3; ++i) result[i] = 1.0f - (1.0f - base[i]) * (1.0f - factor[i]);
}

Vector3 CMapWeather::GetShadowVector() const {
  return Vector3(kShadowLength * CosDeg(kLightAngle), -kShadowLength * SinDeg(kLightAngle), 0.0f);
}

void CMapWeather::SetLightColours(const float baseColour[3], const float factorColour[3]) {
  for (int i = 0; i < 3; ++i) {
    base[i] = baseColour[i];
    factor[i] = target[i] = factorColour[i];
  }
}

#pragma once
// The map ambience of the whole run: the weather effect launched on the player by weather type or by
// the start-up configuration's "weather" entries, the night tint that model drawing reads, and the
// direction of the actors' shadows. The game mode starts the weather at map entry and steps it once a
// frame.
//
// The current weather effect is held by pointer only while the player still lists it: before any
// other use the reference is dropped when its owner no longer owns it (the effect ended and was freed).
#include <cstdint>
#include <string>
#include <vector>

#include "math/Vector3.h"

class CAbleToMakeEffect;
class CGameObject;
class ISkillEffect;

class CMapWeather {
 public:
  // The named weathers' effects.
  static constexpr int kSnowEffect = 162;
  static constexpr int kSakuraEffect = 163;
  static constexpr int kFireworksFirst = 301;
  static constexpr int kFireworksRepeat = 297;
  static constexpr int kFireworksRepeats = 160;
  // Frames a weather effect keeps when it is told to end soon; a start is refused while the current
  // one has at most this many left.
  static constexpr int kEndFrames = 300;

  // The effect id of a weather type, or -1 for a type that launches nothing.
  static int EffectOfType(int type);

  void StartWeather(std::uint8_t type);
  void StartSnow();
  void StartSakura();
  void StartFireworks();
  // The weather list's entries for the map (exact name), while the map-effects option is on.
  void StartWeatherByName(const char* mapName);
  void AddWeatherEntry(const std::string& mapName, const std::string& weatherName);
  void EndWeatherSoon();
  void ForgetWeather();
  void SetNight(bool night) { nightFlag = night ? 1 : 0; }
  // Once a frame: the night fade and the results.
  void Process();
  Vector3 GetShadowVector() const;
  // The world's light colours, when a world file loads: base from the first, factors and targets from
  // the second.
  void SetLightColours(const float base[3], const float factor[3]);
  // The current weather effect, or null (checked against its owner first).
  ISkillEffect* CurrentEffect();

  std::uint8_t nightFlag = 0;
  std::uint8_t modelLightingFlag = 1;
  std::vector<std::pair<std::string, std::string>> weatherList;
  float factor[3] = {1.0f, 1.0f, 1.0f};
  float target[3] = {0.0f, 0.0f, 0.0f};
  float base[3] = {0.0f, 0.0f, 0.0f};
  float result[3] = {1.0f, 1.0f, 1.0f};

 private:
  // The player the effects go on (the running game mode's world's), or null.
  static CAbleToMakeEffect* Owner();
  // Drops the current effect when its owner no longer lists it.
  void CheckCurrent(CAbleToMakeEffect* owner);
  // The guard of every start: false while the current effect has at most kEndFrames left.
  bool MayStart(CAbleToMakeEffect* owner);
  void StartEffect(int effectId);

  ISkillEffect* current_ = nullptr;
  const CGameObject* currentObject_ = nullptr;
};

extern CMapWeather g_mapWeather;

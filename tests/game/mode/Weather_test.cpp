// The map weather: weather types and their effects, the start guard, the end, an effect its owner
// dropped, and the night tint.
#include "actor/SkillEffectObject.h"
#include "game/mode/GameModeTest.h"
#include "math/AngleTables.h"

namespace {

using GameWeatherTest = GameModeTest;

TEST_F(GameWeatherTest, TypesLaunchTheirEffectsAndUnlistedTypesNothing) {
  struct Case {
    int type;
    int effect;
  };
  const Case cases[] = {{0, 229}, {1, 230}, {2, 233}, {3, 515}, {4, 516}, {5, 592},   {6, -1},
                        {7, 697}, {8, 698}, {9, 945}, {10, -1}, {11, -1}, {15, 1145}, {16, -1}};
  Start();
  Player();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    g_mapWeather.ForgetWeather();
    log.events.clear();
    g_mapWeather.StartWeather(static_cast<std::uint8_t>(c.type));
    if (c.effect < 0) {
      EXPECT_TRUE(log.With("effect ").empty());
      EXPECT_EQ(g_mapWeather.CurrentEffect(), nullptr);
    } else {
      EXPECT_EQ(log.With("effect "), std::vector<std::string>{"effect " + std::to_string(c.effect)});
      ASSERT_NE(g_mapWeather.CurrentEffect(), nullptr);
      EXPECT_EQ(g_mapWeather.CurrentEffect()->EffectId(), c.effect);
    }
  }
}

TEST_F(GameWeatherTest, ASecondStartLaunchesOnlyWithMoreThan300FramesLeft) {
  struct Case {
    int framesLeft;
    bool launches;
  };
  Start();
  Player();
  for (const Case& c : {Case{301, true}, Case{300, false}, Case{10, false}}) {
    SCOPED_TRACE(c.framesLeft);
    g_mapWeather.ForgetWeather();
    g_mapWeather.StartWeather(1);
    ISkillEffect* first = g_mapWeather.CurrentEffect();
    ASSERT_NE(first, nullptr);
    first->SetDuration(c.framesLeft);
    log.events.clear();
    g_mapWeather.StartWeather(2);
    EXPECT_EQ(log.Has("effect 233"), c.launches);
    EXPECT_EQ(g_mapWeather.CurrentEffect() != first, c.launches);
  }
}

TEST_F(GameWeatherTest, EndSoonLeaves300FramesAndAnEffectTheOwnerDroppedIsForgotten) {
  TestGameMode& m = Start();
  Player();
  g_mapWeather.StartWeather(1);
  ISkillEffect* effect = g_mapWeather.CurrentEffect();
  ASSERT_NE(effect, nullptr);
  for (int i = 0; i < 5; ++i) m.m_world->Process();
  g_mapWeather.EndWeatherSoon();
  EXPECT_EQ(effect->GetDuration(), 5 + 300);
  // The effect leaves the world: its owner forgets it, and so does the weather before any use.
  m.m_world->DeleteObject(effect->Object());
  EXPECT_EQ(g_mapWeather.CurrentEffect(), nullptr);
  g_mapWeather.EndWeatherSoon();
  g_mapWeather.Process();
  log.events.clear();
  g_mapWeather.StartWeather(1);
  EXPECT_TRUE(log.Has("effect 230"));
}

TEST_F(GameWeatherTest, NightFadesRedAndGreenToHalfAndBackToTheTarget) {
  CMapWeather weather;
  const float base[3] = {0.0f, 0.0f, 0.0f}, light[3] = {1.0f, 0.9f, 1.0f};
  weather.SetLightColours(base, light);
  weather.SetNight(true);
  for (int i = 0; i < 300; ++i) weather.Process();
  EXPECT_FLOAT_EQ(weather.factor[0], 0.5f);
  EXPECT_FLOAT_EQ(weather.factor[1], 0.5f);
  EXPECT_FLOAT_EQ(weather.factor[2], 1.0f);
  EXPECT_FLOAT_EQ(weather.result[0], 0.5f);
  weather.SetNight(false);
  for (int i = 0; i < 300; ++i) weather.Process();
  EXPECT_FLOAT_EQ(weather.factor[0], 1.0f);
  EXPECT_FLOAT_EQ(weather.factor[1], 0.9f);
}

TEST_F(GameWeatherTest, NamedWeathersStartOnlyWithTheEffectsOption) {
  Start("prontera.rsw");
  Player();
  g_mapWeather.AddWeatherEntry("prontera.rsw", "sakura");
  g_mapWeather.AddWeatherEntry("prontera.rsw", "rain");
  g_mapWeather.AddWeatherEntry("izlude.rsw", "snow");
  for (int option : {0, 1}) {
    SCOPED_TRACE(option);
    g_clientState.isEffectOn = option;
    g_mapWeather.ForgetWeather();
    log.events.clear();
    g_mapWeather.StartWeatherByName("prontera.rsw");
    EXPECT_EQ(log.With("effect "),
              option ? std::vector<std::string>{"effect 163"} : std::vector<std::string>{});
  }
}

TEST_F(GameWeatherTest, ShadowPointsDown) {
  BuildTrigTables();
  const Vector3 v = CMapWeather().GetShadowVector();
  EXPECT_NEAR(v.x, 0.0f, 1.0f);
  EXPECT_NEAR(v.y, -1000.0f, 1.0f);
  EXPECT_EQ(v.z, 0.0f);
}

}  // namespace

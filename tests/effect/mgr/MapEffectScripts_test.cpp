// The map effect scripts: the map's tables read through the effect-tool library's functions, and the
// two functions the library calls back, SetEffectInfo and SetOtherEffectInfo, on the effects the map
// launched, addressed by id and launch order.
#include "effect/MapEffectScripts.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "core/LuaBridge.h"
#include "effect/EmitterEffect.h"
#include "support/effect/EffectFixture.h"

namespace {

// The effect-tool library as the client's data defines it, reduced to what the client relies on: it
// notes its calls in `calls` and applies the tables' rows as the map scripts give them.
constexpr const char* kLibrary = R"(
calls = {}
local function note(s) calls[#calls + 1] = s end
function IsOpenedEmitterInfoFiles(name) note("opened? " .. name) return _G[name] ~= nil end
function IsOpenedEffectFiles(name) note("opened? " .. name) return _G[name] ~= nil end
function ReadEmitterInfoz(name)
  note("read " .. name)
  for i, row in ipairs(_G[name] or {}) do SetEffectInfo(i - 1, 7, row.rate, row.rate) end
end
function ReadEffectInfoz(name)
  note("read " .. name)
  for i, row in ipairs(_G[name] or {}) do SetOtherEffectInfo(row.id, row.index, 16, row.speed) end
end
)";

constexpr const char* kMapScript = R"(
loads = (loads or 0) + 1
_test_emitterInfo = { { rate = 11 }, { rate = 22 }, { rate = 33 } }
_test_Effect = { { id = 1025, index = 0, speed = 2.5 } }
)";

class MapScriptsTest : public EffectFixture {
 protected:
  MapScriptsTest() {
    lua_.Open();
    InstallMapEffectScriptFunctions();
    EXPECT_EQ(luaL_dostring(lua_.State(), kLibrary), 0);
    lua_settop(lua_.State(), 0);
    g_clientState.m_luaHost = &lua_;
    Register<ProbeEffect>({1025, 1039});
    AddPlayerAt(1, Vector3());
    game_.worldFileName = "test.rsw";
    AddDataFile("LuaFiles514\\Lua Files\\EffectTool\\test.lua", ToBytes(kMapScript));
    AddDataFile("LuaFiles514\\Lua Files\\EffectTool\\sub\\test.lua", ToBytes(kMapScript));
    MountFiles();
  }
  ~MapScriptsTest() override {
    g_clientState.m_luaHost = nullptr;
    RemoveMapEffectScriptFunctions();
    lua_.Close();
  }
  static fixtures::Bytes ToBytes(const char* text) {
    return fixtures::Bytes(text, text + std::char_traits<char>::length(text));
  }
  // The map's effects as the world launches them: no owner, in file order.
  static CEffect* MapEffect(int id) {
    return dynamic_cast<CEffect*>(EffectMgrLink().LaunchEffect(nullptr, id, Vector3(), nullptr));
  }
  static CEmitterEffect* MapEmitter() { return dynamic_cast<CEmitterEffect*>(MapEffect(974)); }
  void Run(const std::string& lua) {
    ASSERT_EQ(luaL_dostring(lua_.State(), lua.c_str()), 0) << lua_tostring(lua_.State(), -1);
    lua_settop(lua_.State(), 0);
  }
  int Global(const char* name) {
    lua_getglobal(lua_.State(), name);
    const int v = static_cast<int>(lua_tonumber(lua_.State(), -1));
    lua_settop(lua_.State(), 0);
    return v;
  }
  std::string Calls() {
    Run("all = table.concat(calls, '|')");
    lua_getglobal(lua_.State(), "all");
    const std::string s = lua_tostring(lua_.State(), -1) ? lua_tostring(lua_.State(), -1) : "";
    lua_settop(lua_.State(), 0);
    return s;
  }
  CLuaBridge& lua_ = GetLuaBridge();
};

TEST_F(MapScriptsTest, MapTablesReachTheMapsEffectsInLaunchOrder) {
  CEmitterEffect* emitters[3] = {MapEmitter(), MapEmitter(), MapEmitter()};
  CEffect* floor = MapEffect(1025);
  ASSERT_TRUE(emitters[0] && emitters[2] && floor);
  EffectMgrLink().LoadMapEffectTool(1);
  EXPECT_EQ(emitters[0]->rateFrom, 11.0f);
  EXPECT_EQ(emitters[1]->rateTo, 22.0f);
  EXPECT_EQ(emitters[2]->rateFrom, 33.0f);
  EXPECT_EQ(floor->paramSpeed, 2.5f);
  EXPECT_EQ(Global("loads"), 1) << "the effect table was loaded with the emitter table";
  EXPECT_EQ(Calls(),
            "opened? _test_emitterInfo|read _test_emitterInfo|opened? _test_Effect|read _test_Effect");

  // Without the check the script runs before each table.
  EffectMgrLink().LoadMapEffectTool(0);
  EXPECT_EQ(Global("loads"), 3);
}

TEST_F(MapScriptsTest, MapWithoutAddressedEffectsReadsNoScript) {
  EffectMgrLink().LaunchEffect(nullptr, 1599, Vector3(), nullptr);  // not run by the manager
  EffectMgrLink().LoadMapEffectTool(1);
  EXPECT_EQ(Calls(), "");
  EXPECT_EQ(Global("loads"), 0);
}

TEST_F(MapScriptsTest, ScriptOfAMapNameThatIsNoPlainFileNameIsNotRun) {
  MapEmitter();
  game_.worldFileName = "sub\\test.rsw";
  EffectMgrLink().LoadMapEffectTool(1);
  EXPECT_EQ(Global("loads"), 0);
  EXPECT_EQ(Calls(),
            "opened? _sub\\test_emitterInfo|read _sub\\test_emitterInfo|opened? _sub\\test_Effect|"
            "read _sub\\test_Effect");
}

TEST_F(MapScriptsTest, SetEffectInfoAddressesAnEmitterByItsIndex) {
  CEmitterEffect* e[3] = {MapEmitter(), MapEmitter(), MapEmitter()};
  Run("SetEffectInfo(2, 1, 1, 2, 3) SetEffectInfo(3, 1, 9, 9, 9) SetEffectInfo(-1, 1, 9, 9, 9)");
  EXPECT_EQ(e[2]->velocityFrom.z, 3.0f);
  EXPECT_EQ(e[0]->velocityFrom.x, -2.0f) << "index 3 and -1 reach no emitter";
  EXPECT_EQ(e[1]->velocityFrom.x, -2.0f);

  Run("SetEffectInfo(0, 2, 4, 5, 6) SetEffectInfo(0, 3, 7, 8, 9) SetEffectInfo(0, 4, 10, 11, 12)"
      "SetEffectInfo(0, 5, 1, 1, 1) SetEffectInfo(0, 8, 2, 4) SetEffectInfo(0, 9, 6, 7)"
      "SetEffectInfo(0, 11, 1.5) SetEffectInfo(0, 12, 6.9) SetEffectInfo(0, 13, 7)");
  EXPECT_EQ(e[0]->velocityTo.y, 5.0f);
  EXPECT_EQ(e[0]->acceleration.z, 9.0f);
  EXPECT_EQ(e[0]->position.x, 10.0f);
  EXPECT_EQ(e[0]->spread.y, 1.0f);
  EXPECT_EQ(e[0]->sizeTo, 4.0f);
  EXPECT_EQ(e[0]->lifeFrom, 6.0f);
  EXPECT_EQ(e[0]->speedScale, 1.5f);
  EXPECT_EQ(e[0]->particles[0]->speed, 1.5f);
  EXPECT_EQ(e[0]->blendSource, 6);
  EXPECT_EQ(e[0]->blendDest, 7);

  // Colour: truncated, capped at 255, no lower bound (a -1 keeps the particles' channel).
  Run("SetEffectInfo(0, 6, 300, 128.7, -1, 7)");
  EXPECT_EQ(e[0]->colorR, 255);
  EXPECT_EQ(e[0]->colorG, 128);
  EXPECT_EQ(e[0]->colorB, -1);
  EXPECT_EQ(e[0]->colorA, 7);

  // The particle count: the same count changes nothing, another rebuilds.
  CParticle* first = e[0]->particles[0];
  Run("SetEffectInfo(0, 14, 40)");
  EXPECT_EQ(e[0]->particles[0], first);
  Run("SetEffectInfo(0, 14, 10)");
  EXPECT_EQ(e[0]->particles.size(), 10u);

  for (const auto& [value, depth] : {std::pair<const char*, bool>{"0.5", false}, {"2", true}}) {
    Run(std::string("SetEffectInfo(0, 43, ") + value + ")");
    EXPECT_EQ(e[0]->useDepth, depth) << value;
  }
  Run("SetEffectInfo(0, 20, 1) SetEffectInfo(0, 99, 1) SetEffectInfo(0)");  // nothing; a missing command is 0
}

TEST_F(MapScriptsTest, TextureNamesMustBePlainRelativeTexts) {
  CEmitterEffect* e = MapEmitter();
  struct Case {
    const char* call;
    const char* name;
  };
  const Case cases[] = {
      {"SetEffectInfo(0, 10, 'effect\\\\spark.bmp')", "effect\\spark.bmp"},
      {"SetEffectInfo(0, 10, {})", "effect\\spark.bmp"},
      {"SetEffectInfo(0, 10)", "effect\\spark.bmp"},
      {"SetEffectInfo(0, 10, '..\\\\..\\\\secret.bmp')", "effect\\spark.bmp"},
      {"SetEffectInfo(0, 10, 'c:\\\\x.bmp')", "effect\\spark.bmp"},
      {"SetEffectInfo(0, 10, 12)", "12"},
  };
  for (const Case& c : cases) {
    Run(c.call);
    EXPECT_EQ(e->textureName, c.name) << c.call;
  }
}

TEST_F(MapScriptsTest, SetOtherEffectInfoWritesTheScriptParameters) {
  CEmitterEffect* emitter = MapEmitter();
  CEffect* floor = MapEffect(1025);
  CEffect* paw = MapEffect(1039);
  ASSERT_TRUE(floor && paw);
  Run("SetOtherEffectInfo(1025, 0, 16, 2.9) SetOtherEffectInfo(1025, 0, 18, 2.9)"
      "SetOtherEffectInfo(1025, 0, 17, -3.7) SetOtherEffectInfo(1025, 0, 19, 200)"
      "SetOtherEffectInfo(1025, 0, 20, 5) SetOtherEffectInfo(1025, 0, 24, 6.6)"
      "SetOtherEffectInfo(1025, 0, 41, 8) SetOtherEffectInfo(1025, 0, 42, 1.25)"
      "SetOtherEffectInfo(1073, 0, 16, 1) SetOtherEffectInfo(1025, 1, 16, 1)"
      "SetOtherEffectInfo(974, 0, 16, 3) SetOtherEffectInfo(1039, 0, 0)");
  EXPECT_FLOAT_EQ(floor->paramSpeed, 2.9f);
  EXPECT_EQ(floor->paramScale, 2.0f);
  EXPECT_EQ(floor->paramAngle, -3);
  EXPECT_EQ(floor->paramAlpha, 200);
  EXPECT_EQ(floor->paramExtra, 5);
  EXPECT_EQ(floor->paramValues[3], 6.0f);
  EXPECT_EQ(floor->paramValues[20], 8.0f);
  EXPECT_EQ(floor->paramSize, 1.25f);
  EXPECT_EQ(emitter->paramSpeed, 3.0f) << "stored, though the emitter reads none of them";
  EXPECT_EQ(JournalCount("restart 1039"), 1);
  EXPECT_EQ(JournalCount("restart 1025"), 0);
}

TEST_F(MapScriptsTest, FunctionsFindNothingOnceTheManagerIsGone) {
  MapEmitter();
  world_.ClearObjects();
  Run("SetEffectInfo(0, 0) SetOtherEffectInfo(974, 0, 0)");
  CEffectMemoryMgr::DestroyInstance();
  CEffectMgr::DestroyInstance();
  Run("SetEffectInfo(0, 0) SetOtherEffectInfo(974, 0, 0)");
  EXPECT_TRUE(CEffectMgr::CreateInstance());
  EXPECT_TRUE(CEffectMemoryMgr::CreateInstance());
  manager_ = CEffectMgr::GetInstance();
  SetEffectMgrLink(manager_);
}

}  // namespace

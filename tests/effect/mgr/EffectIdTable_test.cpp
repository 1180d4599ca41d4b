// The effect id table and the functions the effect classes share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <lua.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "effect/EffectFunctions.h"
#include "support/effect/EffectFixture.h"

namespace {

// The program's table with every class built (each id makes a probe).
std::vector<EffectIdRow> AllBuilt() {
  std::vector<EffectIdRow> rows = EffectIdTable();
  for (EffectIdRow& row : rows) row.makeAllocator = &MakeEffectAllocator<ProbeEffect>;
  return rows;
}

class EffectIdTableTest : public ::testing::Test {
 protected:
  ~EffectIdTableTest() override { g_clientState.m_luaHost = nullptr; }
  // The client's Lua data with a hat-effect table of n entries.
  void HatEffects(int n) {
    lua_ = std::make_unique<CLuaBridge>();
    lua_->Open();
    const std::string script = "hatEffectTable = {}\nfor i = 1, " + std::to_string(n) +
                               " do hatEffectTable[i] = i end\n"
                               "function GetTableSizeForC(name) return #_G[name] end\n";
    ASSERT_EQ(luaL_dostring(lua_->State(), script.c_str()), 0);
    lua_settop(lua_->State(), 0);
    g_clientState.m_luaHost = lua_.get();
  }
  std::unique_ptr<CLuaBridge> lua_;
};

TEST_F(EffectIdTableTest, HoldsTheFixedIdsOnceEachWithinTheRange) {
  std::set<int> ids;
  int count = 0;
  for (const EffectIdRow& row : EffectIdTable())
    for (const EffectIdRange& r : row.ids)
      for (int id = r.first; id <= r.last; ++id) {
        ++count;
        EXPECT_TRUE(ids.insert(id).second) << id << " twice";
        EXPECT_GE(id, 0);
        EXPECT_LT(id, kFirstHatEffectId);
      }
  EXPECT_EQ(count, 206);
  EXPECT_EQ(EffectIdTable().size(), 34u);
}

TEST_F(EffectIdTableTest, ProgramRegistersTheIdsOfTheBuiltClassesOnly) {
  HatEffects(5);
  CEffectMgr manager;  // the program's table
  EXPECT_TRUE(manager.initOk);
  for (const EffectIdRow& row : EffectIdTable()) {
    for (const EffectIdRange& r : row.ids) {
      for (int id = r.first; id <= r.last; ++id)
        EXPECT_EQ(manager.HasEffectType(id), row.makeAllocator != nullptr) << row.className << " " << id;
    }
    if (row.servesHatEffects) {
      EXPECT_EQ(manager.HasEffectType(2307), row.makeAllocator != nullptr) << row.className;
    }
  }
  EXPECT_TRUE(manager.HasEffectType(974)) << "the emitter is built";
  EXPECT_EQ(manager.LaunchEffect(0, 1073, Vector3(), 0, -1, false), nullptr) << "in no row";
}

TEST_F(EffectIdTableTest, RegistersEveryIdOfABuiltClassAndTheCountedHatEffects) {
  struct Case {
    int id;
    bool registered;
  };
  const Case cases[] = {{974, true},   {1025, true},  {1039, true},  {1243, true},  {1244, true},
                        {1253, true},  {44, true},    {1619, true},  {1073, false}, {1003, false},
                        {1004, false}, {1006, false}, {1012, false}, {1254, false}, {2302, false},
                        {2303, true},  {2307, true},  {2308, false}};
  HatEffects(5);
  CEffectMgr manager(AllBuilt());
  ASSERT_TRUE(manager.initOk);
  for (const Case& c : cases) EXPECT_EQ(manager.HasEffectType(c.id), c.registered) << c.id;
  EXPECT_EQ(manager.AllocatorCount(), 206u + 5u);
}

TEST_F(EffectIdTableTest, HatEffectsNeedTheirCount) {
  struct Case {
    const char* what;
    int entries;  // -1: no Lua data at all
  };
  for (const Case& c : {Case{"empty table", 0}, Case{"no Lua", -1}}) {
    if (c.entries >= 0) HatEffects(c.entries);
    CEffectMgr manager(AllBuilt());
    EXPECT_TRUE(manager.initOk) << c.what;
    EXPECT_FALSE(manager.HasEffectType(2303)) << c.what;
    EXPECT_EQ(manager.AllocatorCount(), 206u) << c.what;
    g_clientState.m_luaHost = nullptr;
  }
}

TEST_F(EffectIdTableTest, ARowWhoseIdIsTakenFailsTheRegistration) {
  std::vector<EffectIdRow> rows = AllBuilt();
  rows.push_back({"CTwice", {{974, 974}}, &MakeEffectAllocator<ProbeEffect>});
  CEffectMgr manager(rows);
  EXPECT_FALSE(manager.initOk);
  EXPECT_FALSE(manager.RegisterAllocator(2400, nullptr)) << "no allocator, no id";
  EXPECT_TRUE(manager.RegisterAllocator(2400, MakeEffectAllocator<ProbeEffect>()));
}

TEST(EffectFunctions, RandomInRangeStepsByTenthsFromTheFirstBound) {
  struct Case {
    float first, second;
    int lowTenths, highTenths;
  };
  const Case cases[] = {{1.0f, 1.0f, 10, 10},  {0.0f, 1.0f, 0, 10}, {-2.0f, 2.0f, -20, 20},
                        {1.0f, -1.0f, 10, 30}, {0.05f, 0.3f, 0, 3}, {3.0f, 8.0f, 30, 80}};
  std::srand(7);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
      const float v = RandomInRange(c.first, c.second);
      const int tenths = static_cast<int>(std::lround(v * 10.0f));
      EXPECT_NEAR(v * 10.0f, static_cast<float>(tenths), 1e-3f);
      seen.insert(tenths);
    }
    EXPECT_EQ(*seen.begin(), c.lowTenths) << c.first << " " << c.second;
    EXPECT_EQ(*seen.rbegin(), c.highTenths) << c.first << " " << c.second;
    EXPECT_EQ(static_cast<int>(seen.size()), c.highTenths - c.lowTenths + 1);
  }
  // Bounds beyond what 32 bits of tenths hold are held there.
  const float huge = RandomInRange(-1e30f, 1e30f);
  EXPECT_TRUE(std::isfinite(huge));
}

TEST(EffectFunctions, PlanarAngleRunsFromZeroUpTo360) {
  EXPECT_NEAR(GetPlanarAngle(1.0f, 0.0f), 0.0f, 1e-4f);
  EXPECT_NEAR(GetPlanarAngle(0.0f, 1.0f), 90.0f, 1e-4f);
  EXPECT_NEAR(GetPlanarAngle(-1.0f, 0.0f), 180.0f, 1e-3f);
  EXPECT_NEAR(GetPlanarAngle(0.0f, -1.0f), 270.0f, 1e-4f);
  EXPECT_NEAR(GetPlanarAngle(3.0f, -3.0f), 315.0f, 1e-3f);
  EXPECT_EQ(GetPlanarAngle(0.0f, 0.0f), 0.0f) << "a point on the axis has a finite angle";
}

TEST(EffectFunctions, MapBaseNamesAndScriptTableNames) {
  struct Case {
    const char* world;
    const char* base;
    const char* effects;
    const char* emitters;
  };
  const Case cases[] = {
      {"xmas.rsw", "xmas", "_xmas_Effect", "_xmas_emitterInfo"},
      {"a@b.rsw", "a@b", "_ab_Effect", "_ab_emitterInfo"},             // "@" too early: all kept
      {"1234@pvp.rsw", "4@pvp", "_4pvp_Effect", "_4pvp_emitterInfo"},  // four before it: three go
      {"guild_vs1", "guild_vs1", "_guild_vs1_Effect", "_guild_vs1_emitterInfo"},
      {"", "", "__Effect", "__emitterInfo"},
  };
  for (const Case& c : cases) {
    const std::string base = MapBaseNameOf(c.world);
    EXPECT_EQ(base, c.base) << c.world;
    EXPECT_EQ(MakeMapEffectTableName(base), c.effects) << c.world;
    EXPECT_EQ(MakeMapEmitterTableName(base), c.emitters) << c.world;
  }
}

}  // namespace

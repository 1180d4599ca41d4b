// The base job of a mounted appearance, and the player's job change with the windows it refreshes.
#include <gtest/gtest.h>

#include <cstddef>
#include <lua.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "state/ClientState.h"
#include "support/state/StateLinkDoubles.h"

TEST(UnmountedJob, Rows) {
  const struct {
    int job, base;
  } rows[] = {
      {13, 7},      {7, 7},
      {4080, 4054}, {4202, 4054},
      {4216, 4215}, {-1, -1},
      {4217, 4217}, {4124, 0},
      {0, 0},       {21, 14},
      {4203, 14},   {4095, 4060},
      {4014, 4008}, {4211, 4211},
      {4213, 4211}, {4190, 4190},
      {4192, 4190}, {-2147483647 - 1, -2147483647 - 1},
      {4054, 4054}, {2147483647, 2147483647},
      {4113, 4113}, {4215, 4215},
  };
  for (const auto& r : rows) EXPECT_EQ(CClientState::GetUnmountedJob(r.job), r.base) << r.job;
}

// Every mounted id of the table answers its own base; the 124 ids reach exactly 102 bases, none of
// which is itself mounted.
TEST(UnmountedJob, TableCoversItsIds) {
  std::size_t count = 0;
  const CClientState::UnmountedJobRow* rows = CClientState::UnmountedJobRows(count);
  ASSERT_EQ(count, 124u);
  std::set<int> mounted, bases;
  for (std::size_t i = 0; i < count; ++i) {
    mounted.insert(rows[i].mounted);
    bases.insert(rows[i].base);
    EXPECT_EQ(CClientState::GetUnmountedJob(rows[i].mounted), rows[i].base) << rows[i].mounted;
    if (i > 0) {
      EXPECT_LT(rows[i - 1].mounted, rows[i].mounted);
    }
  }
  EXPECT_EQ(mounted.size(), 124u);
  EXPECT_EQ(bases.size(), 102u);
  for (int base : bases) {
    EXPECT_EQ(mounted.count(base), 0u) << base;
    EXPECT_EQ(CClientState::GetUnmountedJob(base), base);
  }
}

namespace {

// A client state with a script host whose "GetInheritJob" counts its calls and notes the job asked.
struct JobChangeFixture {
  JobChangeFixture() {
    lua.Open();
    luaL_dostring(lua.State(),
                  "Calls = 0 Asked = -1\n"
                  "function GetInheritJob(job) Calls = Calls + 1 Asked = job return -1 end\n");
    lua_settop(lua.State(), 0);
    state.m_luaHost = &lua;
  }
  ~JobChangeFixture() {
    state.m_luaHost = nullptr;
    lua.Close();
  }
  JobChangeFixture(const JobChangeFixture&) = delete;
  JobChangeFixture& operator=(const JobChangeFixture&) = delete;

  int Global(const char* name) {
    lua_getglobal(lua.State(), name);
    const int v = static_cast<int>(lua_tointeger(lua.State(), -1));
    lua_pop(lua.State(), 1);
    return v;
  }

  CLuaBridge lua;
  CClientState state;
  RecordingStateWindowLink windows;
};

}  // namespace

TEST(ChangeJob, RefreshesEvenForTheSameJob) {
  const struct {
    const char* name;
    int before, job;
    std::set<int> open;
    std::vector<std::string> events;
  } rows[] = {
      {"a new job, skill list open", 0, 4008, {37}, {"data", "send 60 to 37", "layout"}},
      {"the same job, skill list open", 4008, 4008, {37}, {"data", "send 60 to 37", "layout"}},
      {"the skill list closed", 7, 4060, {}, {"data", "layout"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    JobChangeFixture f;
    f.state.m_job = r.before;
    f.windows.open = r.open;
    f.state.ChangeJob(r.job);
    EXPECT_EQ(f.state.m_job, r.job);
    EXPECT_EQ(f.Global("Calls"), 1);
    EXPECT_EQ(f.Global("Asked"), r.job);
    EXPECT_EQ(f.windows.events, r.events);
  }
}

// The refresh alone keeps the job and skips the redraw of the data windows.
TEST(ChangeJob, RefreshJobWindowsAlone) {
  JobChangeFixture f;
  f.state.m_job = 4054;
  f.windows.open = {37, 0};
  f.state.RefreshJobWindows();
  EXPECT_EQ(f.state.m_job, 4054);
  EXPECT_EQ(f.Global("Asked"), 4054);
  EXPECT_EQ(f.windows.events, (std::vector<std::string>{"send 60 to 37", "layout"}));
}

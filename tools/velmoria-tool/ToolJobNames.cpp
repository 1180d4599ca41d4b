// The job names as the client builds them at start-up, with the working folder's job name scripts: a
// job the scripts name by a ".gr2" model is made a 3D actor by the game mode, and the animation cache
// finds each kind's stand animation in its job's model.
#include <memory>

#include "ToolCommands.h"
#include "core/LuaBridge.h"
#include "res/GrannyAnimCache.h"
#include "state/ClientState.h"

ScopedJobNameScripts::ScopedJobNameScripts()
    : lua_(std::make_unique<CLuaBridge>()), previous_(g_clientState.m_luaHost) {
  lua_->Open();
  // The function first, then the table it reads; a folder without them keeps the built-in names.
  for (const char* name : {"Lua Files\\DataInfo\\jobName_F", "Lua Files\\DataInfo\\jobName"})
    lua_->LoadScript(name, true, false);
  g_clientState.m_luaHost = lua_.get();
  g_clientState.BuildJobDisplayNames();
  // Each kind of the animation cache takes its stand animation from the model its job is named by.
  CGrannyAnimCache& cache = GetGrannyAnimCache();
  for (int kind = 0; kind < CGrannyAnimCache::kKinds; ++kind) {
    const char* name = g_clientState.GetJobName(CGrannyAnimCache::KindJob(kind), 1);
    cache.SetKindModelName(kind, name ? name : "");
  }
}

ScopedJobNameScripts::~ScopedJobNameScripts() {
  g_clientState.m_luaHost = previous_;
}

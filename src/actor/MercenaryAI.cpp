// The AI script host: the sandboxed state, loading, the step with its rate limit and motion command,
// and the error reports.
#include "actor/MercenaryAI.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <lua.hpp>
#include <string_view>
#include <system_error>
#include <vector>

#include "actor/AiScriptFunctions.h"
#include "actor/GameActor.h"
#include "core/LuaBridge.h"
#include "core/ScriptBudget.h"
#include "core/Trace.h"
#include "core/WindowMessages.h"
#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"
#include "platform/api/LocalTime.h"
#include "platform/api/MessageBox.h"
#include "res/ErrorSink.h"
#include "state/ClientState.h"
#include "ui/GameModeLink.h"
#include "ui/UIWindowMgr.h"
#include "world/World.h"

namespace {

constexpr int kPendingMotion = 29;
constexpr std::uint32_t kMotionMs = 3000;
// The registry key of the modules "require" has run, per state.
constexpr const char* kRequiredKey = "velmoria.ai.required";

// The sandbox's game path for a script's path: "AI/..." below the working folder, no way up, or empty.
std::string SandboxPath(const char* path) {
  if (!path) return {};
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  while (p.rfind("./", 0) == 0) p.erase(0, 2);
  if (p.rfind("AI/", 0) != 0) return {};
  std::size_t start = 0;
  while (start <= p.size()) {
    const std::size_t end = p.find('/', start);
    const std::string part = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == ".." || part.find(':') != std::string::npos) return {};
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return p;
}

// Loads a source file of the sandbox onto the stack (or an error text; the result as luaL_loadfile),
// with the number of bytes read through `size`. Raises no Lua error, so its C++ objects are always
// destroyed.
int LoadSandboxFile(lua_State* L, const char* path, std::size_t* size = nullptr) {
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes)) {
    PushErrorText(L, (std::string("cannot open ") + path).c_str());
    return LUA_ERRFILE;
  }
  if (size) *size = bytes.size();
  const std::string name = std::string("@") + path;
  return LoadSourceChunk(L, reinterpret_cast<const char*>(bytes.data()), bytes.size(), name.c_str());
}

// The host file's change time; a default value when it has none.
std::filesystem::file_time_type FileTime(const std::string& path) {
  std::string host;
  std::error_code ec;
  if (!plat::ResolvePath(path, host)) return {};
  const auto t = std::filesystem::last_write_time(host, ec);
  return ec ? std::filesystem::file_time_type{} : t;
}

// The sandbox path of a script's path into a buffer (no C++ object stays alive across the Lua calls
// that may raise an error); false when it is not under ./AI/ or too long.
bool SandboxPathInto(const char* path, char (&out)[512]) {
  bool ok = false;
  {
    const std::string p = SandboxPath(path);
    if (!p.empty() && p.size() < sizeof out) {
      p.copy(out, p.size());
      out[p.size()] = '\0';
      ok = true;
    }
  }
  return ok;
}

// A file a script loads counts a step for each of its bytes, as a text handed to loadstring does: a file
// of blanks compiles without allocating anything.
void ChargeSandboxFile(lua_State* L, std::size_t size) {
  ChargeScriptSteps(L, size);
}

int AiLoadFile(lua_State* L) {
  char path[512];
  if (!SandboxPathInto(luaL_optstring(L, 1, nullptr), path)) {
    lua_pushnil(L);
    lua_pushstring(L, "only files under ./AI/ may be loaded");
    return 2;
  }
  std::size_t size = 0;
  const int status = LoadSandboxFile(L, path, &size);
  ChargeSandboxFile(L, size);
  if (status != 0) {
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
  }
  return 1;
}

int AiDoFile(lua_State* L) {
  char path[512];
  if (!SandboxPathInto(luaL_checkstring(L, 1), path))
    return luaL_error(L, "only files under ./AI/ may be run");
  const int top = lua_gettop(L);
  std::size_t size = 0;
  const int status = LoadSandboxFile(L, path, &size);
  ChargeSandboxFile(L, size);
  if (status != 0) return lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - top;
}

// require "AI.USER_AI.Const" or require "AI/USER_AI/Const": runs ./AI/USER_AI/Const.lua once per state.
int AiRequire(lua_State* L) {
  char name[512];
  std::size_t length = 0;
  const char* given = luaL_checklstring(L, 1, &length);
  if (length + 5 > sizeof name) return luaL_error(L, "module name too long");
  for (std::size_t i = 0; i < length; ++i) name[i] = given[i] == '.' ? '/' : given[i];
  std::memcpy(name + length, ".lua", 5);
  char path[512];
  if (!SandboxPathInto(name, path)) return luaL_error(L, "module '%s' is not under ./AI/", given);
  lua_getfield(L, LUA_REGISTRYINDEX, kRequiredKey);
  lua_getfield(L, -1, path);
  if (!lua_isnil(L, -1)) return 1;
  lua_pop(L, 1);
  std::size_t size = 0;
  const int status = LoadSandboxFile(L, path, &size);
  ChargeSandboxFile(L, size);
  if (status != 0) return lua_error(L);
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_pushboolean(L, 1);
  }
  lua_pushvalue(L, -1);
  lua_setfield(L, -3, path);
  return 1;
}

// Calls the script's "AI" with the id (a light user value at index 1), protected as a whole: a
// metamethod on the globals raises inside the call, not in the host.
int AiCallEntry(lua_State* L) {
  const auto id = *static_cast<const std::uint32_t*>(lua_touserdata(L, 1));
  lua_settop(L, 0);
  lua_getglobal(L, "AI");
  lua_pushnumber(L, static_cast<lua_Number>(id));
  lua_call(L, 1, 0);
  return 0;
}

int AiOsTime(lua_State* L) {
  lua_pushnumber(L, static_cast<lua_Number>(std::time(nullptr)));
  return 1;
}
int AiOsClock(lua_State* L) {
  lua_pushnumber(L, static_cast<lua_Number>(std::clock()) / static_cast<lua_Number>(CLOCKS_PER_SEC));
  return 1;
}

// Instructions a line "TraceAI" writes counts as.
constexpr std::uint64_t kTraceLineSteps = 1000;

// The last text "TraceAI" wrote, shared by the hosts.
std::string& LastTraceText() {
  static std::string text;
  return text;
}

int AiTraceAI(lua_State* L) {
  if (!GameModeLink().AiTraceEnabled()) return 0;
  if (!lua_isstring(L, 1)) return 0;
  std::size_t length = 0;
  const char* s = lua_tolstring(L, 1, &length);
  if (std::string_view(s, length) == LastTraceText()) return 0;
  // The line opens and appends to a file: it counts against the budget as the instructions that take
  // as long would, its bytes as more. Charged before any C++ object is made, as it may stop the run.
  ChargeScriptSteps(L, kTraceLineSteps + length);
  const std::string text(s, length);
  LastTraceText() = text;
  Trace(text);
  const plat::LocalDateTime t = plat::LocalNow();
  char stamp[96];
  // "%d년 %d월 %d일 %d시 %d분 %d초 ", in the code page of the script's text that follows it.
  std::snprintf(stamp, sizeof stamp, "%d\xB3\xE2 %d\xBF\xF9 %d\xC0\xCF %d\xBD\xC3 %d\xBA\xD0 %d\xC3\xCA ",
                t.year, t.month, t.day, t.hour, t.minute, t.second);
  // One line appended in the working folder: the file is not read back or rewritten.
  const std::filesystem::path file = std::filesystem::path(plat::WorkingFolder()) / "TraceAI.txt";
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (out) out << stamp << text << "\r\n";
  return 0;
}

int OpenSandbox(lua_State* L) {
  const auto* index = static_cast<const int*>(lua_touserdata(L, 1));
  OpenDataScriptLibraries(L);
  lua_newtable(L);
  lua_pushcfunction(L, AiOsTime);
  lua_setfield(L, -2, "time");
  lua_pushcfunction(L, AiOsClock);
  lua_setfield(L, -2, "clock");
  lua_setglobal(L, "os");
  lua_pushcfunction(L, AiDoFile);
  lua_setglobal(L, "dofile");
  lua_pushcfunction(L, AiLoadFile);
  lua_setglobal(L, "loadfile");
  lua_pushcfunction(L, AiRequire);
  lua_setglobal(L, "require");
  lua_newtable(L);
  lua_setfield(L, LUA_REGISTRYINDEX, kRequiredKey);
  lua_pushcfunction(L, AiTraceAI);
  lua_setglobal(L, "TraceAI");
  RegisterAiScriptFunctions(L, index ? *index : -1);
  return 0;
}

}  // namespace

CMercenaryAI::CMercenaryAI(int index) : m_aiIndex(index) {}

CMercenaryAI::~CMercenaryAI() {
  Close();
}

void CMercenaryAI::Close() {
  CloseBudgetedState(m_luaState);
  m_luaState = nullptr;
}

bool CMercenaryAI::RegisterFunctions() {
  if (lua_cpcall(m_luaState, OpenSandbox, &m_aiIndex) == 0) return true;
  lua_pop(m_luaState, 1);
  return false;
}

void CMercenaryAI::ReportError(const std::string& text) {
  if (!m_shownErrors.insert(text).second) return;
  Trace(std::string(kBoxTitle) + ": " + text);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    mgr->SendMsg(kMgrChatLine, reinterpret_cast<std::intptr_t>(text.c_str()), 0x0000FF, 0, 0);
  plat::MessageBoxPort().Show(kBoxTitle, SystemBoxText(text + "\n"), 0, false);
}

void CMercenaryAI::NoteFailure() {
  m_failed = true;
  m_failTime = plat::TimeGetTime();
  m_failFileTime = FileTime(SandboxPath(m_path.c_str()));
}

bool CMercenaryAI::MayLoad(const char* path) const {
  if (!m_failed || !path || m_path != path) return true;
  if (plat::TimeGetTime() - m_failTime >= kReloadMs) return true;
  return FileTime(SandboxPath(path)) != m_failFileTime;
}

int CMercenaryAI::Load(const char* path) {
  if (!path) return 1;
  m_path = path;
  Close();
  m_luaState = NewBudgetedState();
  if (!m_luaState) return 2;
  if (!RegisterFunctions()) {
    // Not even the sandbox fits in the memory budget: a state without its functions is no host.
    Close();
    return 2;
  }
  ScriptRun run(m_luaState);
  int status = LUA_ERRFILE;
  const std::string file = SandboxPath(path);
  if (file.empty()) {
    PushErrorText(m_luaState, (std::string("cannot open ") + path + " (not under ./AI/)").c_str());
  } else {
    status = LoadSandboxFile(m_luaState, file.c_str());
    if (status == 0) status = lua_pcall(m_luaState, 0, 0, 0);
  }
  if (status == 0) {
    m_failed = false;
    return 0;
  }
  std::string text;
  ReportError(ErrorValueText(m_luaState, text) ? text : "?");
  lua_settop(m_luaState, 0);
  NoteFailure();
  return 3;
}

int CMercenaryAI::Step(std::uint32_t actorId) {
  IGameModeLink& mode = GameModeLink();
  CWorld* world = mode.GetWorld();
  auto* actor = world ? dynamic_cast<CGameActor*>(world->GetActor(actorId)) : nullptr;
  if (!actor) return 0;
  const std::uint32_t now = plat::TimeGetTime();
  if (actor->m_state == kActorAttacking || actor->m_state == kActorAttackFromSit) {
    if (!actor->m_motionFinished) return 0;
    actor->SetState(kActorIdle, 1);
  }
  std::int32_t& pending =
      m_aiIndex == 0 ? g_clientState.m_homunValues.aiAction : g_clientState.m_mercValues.aiAction;
  if (m_cmdStartTime != 0) {
    if (now - m_cmdStartTime > m_cmdDuration) {
      actor->SetState(kActorIdle, 1);
      pending = 0;
      m_cmdStartTime = m_cmdDuration = 0;
    }
  } else if (m_aiIndex == 0 && pending != 0) {
    m_cmdStartTime = now == 0 ? 1 : now;
    if (pending == kPendingMotion) {
      const int job = g_clientState.m_homunValues.jobId;
      actor->CRenderObject::SetAction(job >= 6048 && job <= 6052 ? 48 : 56, 4, 0);
      m_cmdDuration = kMotionMs;
    }
    return 0;
  }
  if (m_lastStepTime != 0 && now - m_lastStepTime < kStepMs) return 0;
  m_lastStepTime = now == 0 ? 1 : now;
  if (!m_luaState) return 0;
  std::string error;
  {
    ScriptRun run(m_luaState);
    std::uint32_t id = actorId;
    if (lua_cpcall(m_luaState, AiCallEntry, &id) == 0) return 0;
    if (!ErrorValueText(m_luaState, error)) error = "?";
  }
  ReportError(error);
  Close();
  NoteFailure();
  return 1;
}

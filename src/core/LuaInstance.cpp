#include "core/LuaInstance.h"

#include <cstdio>
#include <functional>
#include <lua.hpp>
#include <set>
#include <string_view>
#include <vector>

#include "core/LuaBridge.h"
#include "core/ScriptBudget.h"
#include "core/Trace.h"
#include "platform/api/FileSystem.h"
#include "platform/api/MessageBox.h"
#include "res/ErrorSink.h"

namespace {

constexpr int kMaxDepth = 100;  // nested tables deeper than this are left out
// Pairs visited in one global table, all maps together (kept or left out: a table met again is walked
// again); a larger table is cut to them. A script can hold far more in its own memory budget than the
// copies, map nodes and texts, would take here.
constexpr std::size_t kMaxTreeEntries = 1000000;

int ScriptMessageBox(lua_State* L) {
  const char* text = lua_gettop(L) > 0 ? lua_tostring(L, -1) : nullptr;
  plat::MessageBoxPort().Show("CLuaInstance", SystemBoxText(text ? text : ""), plat::kMbOk, false);
  return 0;
}

CLuaKey KeyAt(lua_State* L, int index) {
  CLuaKey key;
  switch (lua_type(L, index)) {
    case LUA_TNUMBER:
      key.number = TruncateLuaNumber(lua_tonumber(L, index));
      break;
    case LUA_TSTRING: {
      size_t len = 0;
      const char* s = lua_tolstring(L, index, &len);  // a string key stays a string
      key.text.assign(s, len);
      break;
    }
    default:
      break;
  }
  return key;
}

CLuaValue ValueAt(lua_State* L, int index) {
  CLuaValue v;
  int type = lua_type(L, index);
  switch (type) {
    case LUA_TBOOLEAN:
      v.type = kLuaValueBoolean;
      v.number = lua_toboolean(L, index) ? 1 : 0;
      break;
    case LUA_TNUMBER:
      v.type = kLuaValueNumber;
      v.number = TruncateLuaNumber(lua_tonumber(L, index));
      break;
    case LUA_TSTRING: {
      v.type = kLuaValueString;
      size_t len = 0;
      const char* s = lua_tolstring(L, index, &len);
      v.text.assign(s, len);
      break;
    }
    case LUA_TTABLE:
      v.type = kLuaValueTable;
      break;
    default:
      break;
  }
  return v;
}

// Reads the table on top of the stack into a new map and answers its index. Tables on the path from
// the root (a table that contains itself) are not followed again: such a value is left out.
// Only the raw traversal runs here (no metamethod, no allocation in the state): the caller made room
// on the stack for the deepest path beforehand.
int ReadTable(lua_State* L, CLuaTable& tree, std::vector<const void*>& path, std::size_t& entries) {
  auto& maps = tree.Maps();
  maps.emplace_back();
  const int index = static_cast<int>(maps.size()) - 1;
  path.push_back(lua_topointer(L, -1));
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    if (entries >= kMaxTreeEntries) {
      lua_pop(L, 2);
      break;
    }
    ++entries;
    CLuaKey key = KeyAt(L, -2);
    if (key.IsValid()) {
      CLuaValue value = ValueAt(L, -1);
      bool keep = value.HasValue();
      if (value.type == kLuaValueTable) {
        const void* p = lua_topointer(L, -1);
        bool cycle = false;
        for (const void* q : path) cycle = cycle || q == p;
        if (cycle || static_cast<int>(path.size()) >= kMaxDepth) {
          keep = false;
        } else {
          value.index = ReadTable(L, tree, path, entries);
        }
      }
      if (keep) maps[static_cast<std::size_t>(index)][key] = value;
    }
    lua_pop(L, 1);
  }
  path.pop_back();
  return index;
}

std::string TopText(lua_State* L) {
  std::string text;
  return ErrorValueText(L, text) ? text : std::string();
}

// The operations below run their Lua work under lua_cpcall, names and values handed over as plain
// pointers: pushing a function or a text allocates, and outside a protected call a state whose memory
// budget is spent would end the process on it.

struct GlobalSet {
  const char* name;
  LuaCFunction function;
};

// (GlobalSet): sets the global, metamethods of the globals included.
int SetGlobalBody(lua_State* L) {
  const auto* c = static_cast<const GlobalSet*>(lua_touserdata(L, 1));
  lua_pushstring(L, c->name);
  lua_pushcfunction(L, c->function);
  lua_settable(L, LUA_GLOBALSINDEX);
  return 0;
}

struct GlobalCall {
  const char* name;
  const void* function;  // the value called, once found
};

// (GlobalCall): calls the global without arguments or results, metamethods of the globals included.
int CallGlobalBody(lua_State* L) {
  auto* c = static_cast<GlobalCall*>(lua_touserdata(L, 1));
  lua_getglobal(L, c->name);
  c->function = lua_topointer(L, -1);
  lua_call(L, 0, 0);
  return 0;
}

struct FieldRead {
  const char* table;
  const CLuaKey* key;
  CLuaValue* value;
};

// (FieldRead): the field of a global table, metamethods included.
int TableFieldBody(lua_State* L) {
  auto* c = static_cast<FieldRead*>(lua_touserdata(L, 1));
  lua_getglobal(L, c->table);
  if (!lua_istable(L, -1)) return 0;
  if (!c->key->text.empty())
    lua_pushlstring(L, c->key->text.data(), c->key->text.size());
  else
    lua_pushnumber(L, static_cast<lua_Number>(c->key->number));
  lua_gettable(L, -2);
  *c->value = ValueAt(L, -1);  // reads only: raises nothing
  return 0;
}

// The registry key under which the table GetGlobalTable reads waits for the reader.
char kTableToReadKey;

// (name): the global of that name, metamethods of the globals included; a table is kept under
// kTableToReadKey once the stack has grown for the deepest path the reader walks, so that the raw
// traversal afterwards needs no memory.
int TableBody(lua_State* L) {
  const char* name = static_cast<const char*>(lua_touserdata(L, 1));
  lua_pushlightuserdata(L, &kTableToReadKey);
  lua_getglobal(L, name);
  if (!lua_istable(L, -1)) return 0;
  luaL_checkstack(L, 2 * kMaxDepth + 8, "table too deep");
  lua_rawset(L, LUA_REGISTRYINDEX);
  return 0;
}

// (lua_State**): a new thread, kept in the registry so that the collector leaves it alone for the life
// of the state.
int NewThreadBody(lua_State* L) {
  auto** thread = static_cast<lua_State**>(lua_touserdata(L, 1));
  *thread = lua_newthread(L);
  luaL_ref(L, LUA_REGISTRYINDEX);
  return 0;
}

}  // namespace

CLuaInstance::CLuaInstance() {
  Open();
}

CLuaInstance::~CLuaInstance() {
  Close();
}

void CLuaInstance::Open() {
  state_ = NewBudgetedState();
  if (!state_) return;
  int rc = 0;
  {
    // The run ends before the state may be closed below: it refers to the state's budget.
    ScriptRun run(state_);
    rc = lua_cpcall(state_, OpenDataScriptBody, nullptr);
  }
  if (rc != 0) {
    CloseBudgetedState(state_);
    state_ = nullptr;
    return;
  }
  RegisterMessageBox();
}

void CLuaInstance::Reset() {
  Close();
  Open();
}

void CLuaInstance::Close() {
  CloseBudgetedState(state_);
  state_ = nullptr;
}

void CLuaInstance::ShowError(const std::string& key, const std::string& caption, const std::string& text) {
  if (shownBoxes_.ShowFirst(key)) {
    plat::MessageBoxPort().Show(caption, SystemBoxText(text), plat::kMbOk, false);
    return;
  }
  Trace(shownBoxes_.TracePrefix() + caption + ": " + text);
}

bool CLuaInstance::RunFile(const std::string& path) {
  if (!state_) return false;
  std::vector<std::uint8_t> bytes;
  ScriptRun run(state_);
  int rc;
  if (!plat::ReadWholeFile(path, bytes)) {
    PushErrorText(state_, ("cannot open " + path).c_str());
    rc = LUA_ERRFILE;
  } else {
    std::string chunkName = "@" + path;
    rc =
        LoadSourceChunk(state_, reinterpret_cast<const char*>(bytes.data()), bytes.size(), chunkName.c_str());
  }
  if (rc == 0) rc = lua_pcall(state_, 0, LUA_MULTRET, 0);
  if (rc != 0) {
    const std::string text =
        run.Stop() != ScriptStop::kNone
            ? path + (run.Where().empty() ? "" : " (" + run.Where() + ")") + ": " + run.StopText()
            : TopText(state_);
    const std::size_t content = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ShowError("file:" + path + "#" + std::to_string(content), path, text);
    return false;
  }
  return true;
}

bool CLuaInstance::CallGlobal(const std::string& name) {
  if (!state_ || !lua_checkstack(state_, 2)) return false;
  ScriptRun run(state_);
  GlobalCall call{name.c_str(), nullptr};
  if (lua_cpcall(state_, CallGlobalBody, &call) != 0) {
    const std::string text =
        run.Stop() != ScriptStop::kNone
            ? name + (run.Where().empty() ? "" : " (" + run.Where() + ")") + ": " + run.StopText()
            : TopText(state_);
    char identity[32];
    std::snprintf(identity, sizeof identity, "@%p", call.function);
    ShowError("function:" + name + identity, "Lua Error", text);
    return false;
  }
  return true;
}

void CLuaInstance::Register(const std::string& name, LuaCFunction function) {
  if (!state_ || !lua_checkstack(state_, 2)) return;
  ScriptRun run(state_);
  GlobalSet set{name.c_str(), function};
  if (lua_cpcall(state_, SetGlobalBody, &set) != 0) lua_pop(state_, 1);
}

void CLuaInstance::RegisterMessageBox() {
  Register("MessageBox", &ScriptMessageBox);
}

CLuaTable CLuaInstance::GetGlobalTable(const std::string& name) {
  CLuaTable tree;
  if (!state_ || !lua_checkstack(state_, 4)) return tree;
  const int top = lua_gettop(state_);
  int rc = 0;
  {
    ScriptRun run(state_);
    rc = lua_cpcall(state_, TableBody, const_cast<char*>(name.c_str()));
  }
  if (rc != 0) {
    lua_settop(state_, top);
    return tree;
  }
  // Reading a key the registry holds, and setting it to nil, allocates nothing.
  lua_pushlightuserdata(state_, &kTableToReadKey);
  lua_rawget(state_, LUA_REGISTRYINDEX);
  if (lua_istable(state_, -1)) {
    lua_pushlightuserdata(state_, &kTableToReadKey);
    lua_pushnil(state_);
    lua_rawset(state_, LUA_REGISTRYINDEX);
    std::vector<const void*> path;
    std::size_t entries = 0;
    ReadTable(state_, tree, path, entries);
    if (entries >= kMaxTreeEntries) Trace("script table " + name + " cut to its first entries");
  }
  lua_settop(state_, top);
  return tree;
}

CLuaValue CLuaInstance::GetTableField(const std::string& tableName, const CLuaKey& key) {
  CLuaValue value;
  if (!state_ || !key.IsValid() || !lua_checkstack(state_, 2)) return value;
  const int top = lua_gettop(state_);
  ScriptRun run(state_);
  FieldRead read{tableName.c_str(), &key, &value};
  if (lua_cpcall(state_, TableFieldBody, &read) != 0) value = CLuaValue();
  lua_settop(state_, top);
  return value;
}

NLuaState::NLuaState() {
  Create();
}

NLuaState::~NLuaState() {
  Close();
}

bool NLuaState::Create() {
  if (state_) return false;
  state_ = NewBudgetedState();
  created_ = state_ != nullptr;
  return created_;
}

void NLuaState::Close() {
  CloseBudgetedState(state_);
  state_ = nullptr;
  created_ = false;
}

NLuaThread::NLuaThread(NLuaState& state) {
  Create(state);
}

bool NLuaThread::Create(NLuaState& state) {
  if (thread_ || !state.Get()) return false;
  lua_State* thread = nullptr;
  if (lua_cpcall(state.Get(), NewThreadBody, &thread) != 0) {
    lua_pop(state.Get(), 1);  // no room for it
    thread = nullptr;
  }
  thread_ = thread;
  created_ = thread_ != nullptr;
  return created_;
}

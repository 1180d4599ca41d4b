#include "core/LuaInstance.h"

#include <lua.hpp>
#include <set>
#include <vector>

#include "core/LuaBridge.h"
#include "platform/api/FileSystem.h"
#include "platform/api/MessageBox.h"

namespace {

constexpr int kMaxDepth = 100;  // nested tables deeper than this are left out

int ScriptMessageBox(lua_State* L) {
  const char* text = lua_gettop(L) > 0 ? lua_tostring(L, -1) : nullptr;
  plat::MessageBoxPort().Show("CLuaInstance", text ? text : "", plat::kMbOk, false);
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
int ReadTable(lua_State* L, CLuaTable& tree, std::vector<const void*>& path) {
  auto& maps = tree.Maps();
  maps.emplace_back();
  const int index = static_cast<int>(maps.size()) - 1;
  path.push_back(lua_topointer(L, -1));
  if (!lua_checkstack(L, 4)) {
    path.pop_back();
    return index;
  }
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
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
          value.index = ReadTable(L, tree, path);
        }
      }
      if (keep) maps[static_cast<std::size_t>(index)][key] = value;
    }
    lua_pop(L, 1);
  }
  path.pop_back();
  return index;
}

void ShowError(lua_State* L, const std::string& caption) {
  const char* msg = lua_tostring(L, -1);
  plat::MessageBoxPort().Show(caption, msg ? msg : "", plat::kMbOk, false);
}

}  // namespace

CLuaInstance::CLuaInstance() {
  Open();
}

CLuaInstance::~CLuaInstance() {
  Close();
}

void CLuaInstance::Open() {
  state_ = luaL_newstate();
  if (!state_) return;
  luaL_openlibs(state_);
  RegisterMessageBox();
}

void CLuaInstance::Reset() {
  Close();
  Open();
}

void CLuaInstance::Close() {
  if (state_) lua_close(state_);
  state_ = nullptr;
}

bool CLuaInstance::RunFile(const std::string& path) {
  if (!state_) return false;
  std::vector<std::uint8_t> bytes;
  int rc;
  if (!plat::ReadWholeFile(path, bytes)) {
    lua_pushfstring(state_, "cannot open %s", path.c_str());
    rc = LUA_ERRFILE;
  } else {
    std::string chunkName = "@" + path;
    rc =
        LoadSourceChunk(state_, reinterpret_cast<const char*>(bytes.data()), bytes.size(), chunkName.c_str());
  }
  if (rc == 0) rc = lua_pcall(state_, 0, LUA_MULTRET, 0);
  if (rc != 0) {
    ShowError(state_, path);
    return false;
  }
  return true;
}

bool CLuaInstance::CallGlobal(const std::string& name) {
  if (!state_) return false;
  lua_getglobal(state_, name.c_str());
  if (lua_pcall(state_, 0, 0, 0) != 0) {
    ShowError(state_, "Lua Error");
    return false;
  }
  return true;
}

void CLuaInstance::Register(const std::string& name, LuaCFunction function) {
  if (!state_) return;
  lua_pushcfunction(state_, function);
  lua_setglobal(state_, name.c_str());
}

void CLuaInstance::RegisterMessageBox() {
  Register("MessageBox", &ScriptMessageBox);
}

CLuaTable CLuaInstance::GetGlobalTable(const std::string& name) {
  CLuaTable tree;
  if (!state_) return tree;
  lua_getglobal(state_, name.c_str());
  if (lua_istable(state_, -1)) {
    std::vector<const void*> path;
    ReadTable(state_, tree, path);
  }
  lua_pop(state_, 1);
  return tree;
}

CLuaValue CLuaInstance::GetTableField(const std::string& tableName, const CLuaKey& key) {
  CLuaValue value;
  if (!state_ || !key.IsValid()) return value;
  lua_getglobal(state_, tableName.c_str());
  if (lua_istable(state_, -1)) {
    if (!key.text.empty()) {
      lua_pushlstring(state_, key.text.data(), key.text.size());
    } else {
      lua_pushnumber(state_, static_cast<lua_Number>(key.number));
    }
    lua_gettable(state_, -2);
    value = ValueAt(state_, -1);
    lua_pop(state_, 1);
  }
  lua_pop(state_, 1);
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
  state_ = luaL_newstate();
  created_ = state_ != nullptr;
  return created_;
}

void NLuaState::Close() {
  if (state_) lua_close(state_);
  state_ = nullptr;
  created_ = false;
}

NLuaThread::NLuaThread(NLuaState& state) {
  Create(state);
}

bool NLuaThread::Create(NLuaState& state) {
  if (thread_ || !state.Get()) return false;
  thread_ = lua_newthread(state.Get());
  // Kept in the registry so that the collector leaves it alone for the life of the state.
  luaL_ref(state.Get(), LUA_REGISTRYINDEX);
  created_ = thread_ != nullptr;
  return created_;
}

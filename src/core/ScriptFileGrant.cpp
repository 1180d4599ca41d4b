#include "core/ScriptFileGrant.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <lua.hpp>
#include <utility>

#include "core/ScriptBudget.h"
#include "core/Trace.h"
#include "platform/api/FileSystem.h"
#include "res/TextUtils.h"

namespace {

// Registry keys: the grant in force (a light userdata) and the metatable of its files.
char kGrantKey;
constexpr char kFileMeta[] = "velmoria.ScriptFile";

// Open numbers are unique over the process, so that a file kept from an earlier grant never matches an
// open of a later one.
std::atomic<unsigned> g_opens{0};

struct Handle {
  unsigned open;
};

ScriptFileGrant* CurrentGrant(lua_State* L) {
  lua_pushlightuserdata(L, &kGrantKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
  auto* grant = static_cast<ScriptFileGrant*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return grant;
}

// nil, "<name>: <what>", code: how Lua's io library answers a failure.
int Fail(lua_State* L, const char* name, const char* what, int code) {
  lua_pushnil(L);
  lua_pushfstring(L, "%s: %s", name, what);
  lua_pushinteger(L, code);
  return 3;
}

// The file argument and the grant it belongs to; raises Lua's error for a file no longer open.
ScriptFileGrant& OpenGrant(lua_State* L, Handle*& h) {
  h = static_cast<Handle*>(luaL_checkudata(L, 1, kFileMeta));
  ScriptFileGrant* grant = CurrentGrant(L);
  if (!grant || !grant->IsOpen(h->open)) luaL_error(L, "attempt to use a closed file");
  return *grant;
}

int IoOpen(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  const char* mode = luaL_optstring(L, 2, "r");
  ScriptFileGrant* grant = CurrentGrant(L);
  if (!grant || !grant->Accepts(name) || (std::strcmp(mode, "w") != 0 && std::strcmp(mode, "wb") != 0))
    return Fail(L, name, "Permission denied", 13);
  auto* h = static_cast<Handle*>(lua_newuserdata(L, sizeof(Handle)));
  h->open = 0;
  luaL_getmetatable(L, kFileMeta);
  lua_setmetatable(L, -2);
  h->open = grant->Open();
  return 1;
}

int FileWrite(lua_State* L) {
  Handle* h = nullptr;
  ScriptFileGrant& grant = OpenGrant(L, h);
  const int top = lua_gettop(L);
  for (int i = 2; i <= top; ++i) {
    std::size_t size = 0;
    const char* bytes = luaL_checklstring(L, i, &size);  // a number as Lua writes it ("%.14g")
    if (!grant.Append(h->open, bytes, size)) return Fail(L, grant.GamePath().c_str(), "File too large", 27);
  }
  lua_settop(L, 1);
  return 1;
}

int FileFlush(lua_State* L) {
  Handle* h = nullptr;
  OpenGrant(L, h);
  lua_settop(L, 1);
  return 1;
}

int FileClose(lua_State* L) {
  Handle* h = nullptr;
  ScriptFileGrant& grant = OpenGrant(L, h);
  if (!grant.Close(h->open)) return Fail(L, grant.GamePath().c_str(), "Input/output error", 5);
  lua_pushboolean(L, 1);
  return 1;
}

struct Install {
  ScriptFileGrant* grant;
  int savedIo;
};

int InstallBody(lua_State* L) {
  auto* c = static_cast<Install*>(lua_touserdata(L, 1));
  lua_pushstring(L, "io");
  lua_rawget(L, LUA_GLOBALSINDEX);
  c->savedIo = luaL_ref(L, LUA_REGISTRYINDEX);  // LUA_REFNIL when the scripts have none
  if (luaL_newmetatable(L, kFileMeta)) {
    lua_newtable(L);
    lua_pushcfunction(L, FileWrite);
    lua_setfield(L, -2, "write");
    lua_pushcfunction(L, FileFlush);
    lua_setfield(L, -2, "flush");
    lua_pushcfunction(L, FileClose);
    lua_setfield(L, -2, "close");
    lua_setfield(L, -2, "__index");
    // getmetatable answers this instead of the table, which a script could otherwise give a finaliser.
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
  }
  lua_pop(L, 1);
  lua_pushstring(L, "io");
  lua_newtable(L);
  lua_pushcfunction(L, IoOpen);
  lua_setfield(L, -2, "open");
  lua_pushcfunction(L, FileClose);
  lua_setfield(L, -2, "close");
  lua_rawset(L, LUA_GLOBALSINDEX);
  lua_pushlightuserdata(L, &kGrantKey);
  lua_pushlightuserdata(L, c->grant);
  lua_rawset(L, LUA_REGISTRYINDEX);
  return 0;
}

// Takes the grant away first (a raw set of a key that is there allocates nothing), then gives the
// scripts their own "io" back.
int UninstallBody(lua_State* L) {
  const int savedIo = static_cast<int>(reinterpret_cast<std::intptr_t>(lua_touserdata(L, 1)));
  lua_pushlightuserdata(L, &kGrantKey);
  lua_pushnil(L);
  lua_rawset(L, LUA_REGISTRYINDEX);
  if (savedIo == LUA_NOREF) return 0;
  lua_pushstring(L, "io");
  lua_rawgeti(L, LUA_REGISTRYINDEX, savedIo);
  lua_rawset(L, LUA_GLOBALSINDEX);
  luaL_unref(L, LUA_REGISTRYINDEX, savedIo);
  return 0;
}

std::string Normalised(const char* name) {
  std::string s(name);
  for (char& c : s) {
    if (c == '/') c = '\\';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

ScriptFileGrant::ScriptFileGrant(lua_State* L, std::string gamePath, std::size_t maxBytes)
    : L_(L), gamePath_(std::move(gamePath)), maxBytes_(maxBytes), savedIo_(LUA_NOREF) {
  if (!L_) return;
  Install c{this, LUA_NOREF};
  ScriptRun run(L_);
  installed_ = lua_cpcall(L_, InstallBody, &c) == 0;
  savedIo_ = c.savedIo;
  if (!installed_) {
    Trace("script file access: no room to grant " + gamePath_);
    lua_pop(L_, 1);  // the error; what the caller has on the stack stays
  }
}

ScriptFileGrant::~ScriptFileGrant() {
  if (open_ != 0) Close(open_);
  if (!L_) return;
  ScriptRun run(L_);
  if (lua_cpcall(L_, UninstallBody, reinterpret_cast<void*>(static_cast<std::intptr_t>(savedIo_))) == 0)
    return;
  lua_pop(L_, 1);  // the error; what the caller has on the stack stays
  // The call itself found no room (it allocates before the body runs): the grant is taken away here,
  // so that a function a script kept from "io" cannot reach this grant once it is gone. Setting a key
  // that is there allocates nothing and so raises no error outside a protected call.
  lua_pushlightuserdata(L_, &kGrantKey);
  lua_rawget(L_, LUA_REGISTRYINDEX);
  const bool present = lua_touserdata(L_, -1) == this;
  lua_pop(L_, 1);
  if (!present) return;
  lua_pushlightuserdata(L_, &kGrantKey);
  lua_pushnil(L_);
  lua_rawset(L_, LUA_REGISTRYINDEX);
}

bool ScriptFileGrant::Written() {
  if (open_ != 0) Close(open_);
  return written_ && !failed_;
}

bool ScriptFileGrant::Accepts(const char* name) const {
  return name && Normalised(name) == Normalised(gamePath_.c_str());
}

unsigned ScriptFileGrant::Open() {
  unsigned n = ++g_opens;
  if (n == 0) n = ++g_opens;
  open_ = n;
  bytes_.clear();
  written_ = false;
  failed_ = false;
  return n;
}

bool ScriptFileGrant::Append(unsigned open, const char* bytes, std::size_t count) {
  if (!IsOpen(open) || failed_) return false;
  if (count > maxBytes_ - bytes_.size()) {
    failed_ = true;
    Trace("script file access: " + gamePath_ + " would pass its size limit; not written");
    return false;
  }
  bytes_.append(bytes, count);
  return true;
}

bool ScriptFileGrant::Close(unsigned open) {
  if (!IsOpen(open)) return false;
  open_ = 0;
  if (failed_) return false;
  const std::size_t cut = gamePath_.find_last_of("\\/");
  if (cut != std::string::npos && cut > 0) MakeDirectoryPath(gamePath_.substr(0, cut));
  written_ = plat::WriteWholeFileReplacing(gamePath_, bytes_.data(), bytes_.size());
  if (!written_) {
    failed_ = true;
    Trace("script file access: " + gamePath_ + " could not be written");
  }
  bytes_.clear();
  bytes_.shrink_to_fit();
  return written_;
}

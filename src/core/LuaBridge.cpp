#include "core/LuaBridge.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <lua.hpp>
#include <string_view>
#include <vector>

#include "core/ConfigFileAccess.h"
#include "core/ScriptBudget.h"
#include "core/ScriptLibraryFunctions.h"
#include "core/ScriptPatterns.h"
#include "core/Trace.h"
#include "platform/api/MessageBox.h"

namespace {

// Truncates toward zero, with NaN as 0 and values beyond the int range held at its ends.
int TruncateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

std::string ErrorText(lua_State* L) {
  std::string text;
  return ErrorValueText(L, text) ? text : "(error object is not a string)";
}

// (text): raises the text as the error of the protected call it runs in.
int RaiseTextBody(lua_State* L) {
  lua_pushstring(L, static_cast<const char*>(lua_touserdata(L, 1)));
  return lua_error(L);
}

// ---- data libraries ----------------------------------------------------------------------------

// loadstring for data scripts: source text only (a compiled chunk handed over as a string is refused).
int TextOnlyLoadString(lua_State* L) {
  std::size_t len = 0;
  const char* s = luaL_checklstring(L, 1, &len);
  const char* chunkname = luaL_optstring(L, 2, s);
  // Each byte read counts as a step: a text of blanks compiles without allocating anything.
  ChargeScriptSteps(L, len);
  if (LoadSourceChunk(L, s, len, chunkname) == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

// ---- calls ---------------------------------------------------------------------------------------

struct ResultValue {
  bool b = false;
  int d = 0;
  double l = 0;
  bool hasText = false;  // a string or a number
  std::string s;
};

struct CallContext {
  const char* table;  // null: a global function
  const char* name;
  const char* argLetters;
  std::size_t argCount;
  const char* resultLetters;
  int resultCount;
  const LuaSlot* slots;
  ResultValue* results;
  bool notDefined;       // set when the global function is nil: nothing was called
  const void* function;  // the function value called (null until it is found)
};

// Runs inside lua_cpcall: every Lua error it raises (an index of a non-table, a missing function, a
// script error, a stack that cannot grow) comes back as the cpcall's error. It holds no C++ objects
// of its own, so the error's long jump skips nothing that needs destroying.
int CallBody(lua_State* L) {
  CallContext* c = static_cast<CallContext*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  if (c->table) {
    lua_getglobal(L, c->table);
    lua_getfield(L, -1, c->name);
  } else {
    lua_getglobal(L, c->name);
    if (lua_isnil(L, -1)) {
      c->notDefined = true;
      return 0;
    }
  }
  c->function = lua_topointer(L, -1);
  for (std::size_t i = 0; i < c->argCount; ++i) {
    luaL_checkstack(L, 1, "too many arguments");
    const LuaSlot& v = c->slots[i];
    switch (c->argLetters[i]) {
      case 'b':
        lua_pushboolean(L, (v.kind() == LuaSlot::kBool ? v.Int() : v.Int() & 0xFF) != 0);
        break;
      case 'd':
        lua_pushnumber(L, v.Int());
        break;
      case 'l':
        lua_pushnumber(L, v.kind() == LuaSlot::kDouble ? v.Double() : v.Int());
        break;
      default:
        if (v.Text())
          lua_pushstring(L, v.Text());
        else
          lua_pushnil(L);
        break;
    }
  }
  lua_call(L, static_cast<int>(c->argCount), c->resultCount);
  for (int i = 0; i < c->resultCount; ++i) {
    const int at = -c->resultCount + i;
    ResultValue& r = c->results[i];
    switch (c->resultLetters[i]) {
      case 'b':
        r.b = lua_toboolean(L, at) != 0;
        break;
      case 'd':
        r.d = lua_isnumber(L, at) ? TruncateToInt(lua_tonumber(L, at)) : 0;
        break;
      case 'l':
        r.l = lua_isnumber(L, at) ? lua_tonumber(L, at) : 0;
        break;
      default:
        if (lua_isstring(L, at)) {
          std::size_t len = 0;
          const char* s = lua_tolstring(L, at, &len);
          r.s.assign(s, len);
          r.hasText = true;
        }
        break;
    }
  }
  return 0;
}

bool ArgumentFits(char letter, LuaSlot::Kind k) {
  switch (letter) {
    case 'b':
      return k == LuaSlot::kBool || k == LuaSlot::kInt;
    case 'd':
      return k == LuaSlot::kInt;
    case 'l':
      return k == LuaSlot::kDouble || k == LuaSlot::kInt;
    case 's':
      return k == LuaSlot::kText;
    default:
      return false;
  }
}

bool ResultFits(char letter, LuaSlot::Kind k) {
  switch (letter) {
    case 'b':
      return k == LuaSlot::kOutBool;
    case 'd':
      return k == LuaSlot::kOutInt;
    case 'l':
      return k == LuaSlot::kOutDouble;
    case 's':
      return k == LuaSlot::kOutText || k == LuaSlot::kOutOptionalText;
    default:
      return false;
  }
}

bool IsLetter(char c) {
  return c == 'b' || c == 'd' || c == 'l' || c == 's';
}

struct FieldContext {
  const char* table;
  const LuaSlot* key;
  bool isTable;
  bool isNumber;
  bool isString;
  double number;
  std::string* text;
};

int FieldBody(lua_State* L) {
  FieldContext* c = static_cast<FieldContext*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  lua_getglobal(L, c->table);
  c->isTable = lua_istable(L, -1);
  if (!c->isTable || !c->key) return 0;
  if (c->key->kind() == LuaSlot::kText)
    lua_pushstring(L, c->key->Text() ? c->key->Text() : "");
  else
    lua_pushnumber(L, c->key->Int());
  lua_gettable(L, -2);
  c->isNumber = lua_isnumber(L, -1) != 0;
  c->isString = lua_isstring(L, -1) != 0;
  if (c->isNumber) c->number = lua_tonumber(L, -1);
  if (c->isString && c->text) {
    std::size_t len = 0;
    const char* s = lua_tolstring(L, -1, &len);
    c->text->assign(s, len);
  }
  return 0;
}

struct GlobalContext {
  const char* name;
  int type;
  bool isNumber;
  double number;
  std::string* text;
};

int GlobalBody(lua_State* L) {
  GlobalContext* c = static_cast<GlobalContext*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  lua_getglobal(L, c->name);
  c->type = lua_type(L, -1);
  c->isNumber = lua_isnumber(L, -1) != 0;
  if (c->isNumber) c->number = lua_tonumber(L, -1);
  if (c->text && lua_isstring(L, -1)) {
    std::size_t len = 0;
    const char* s = lua_tolstring(L, -1, &len);
    c->text->assign(s, len);
  }
  return 0;
}

struct TextKeyedContext {
  const char* table;
  std::size_t limit;
  std::vector<std::pair<std::string, int>>* out;
};

int TextKeyedBody(lua_State* L) {
  TextKeyedContext* c = static_cast<TextKeyedContext*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  lua_getglobal(L, c->table);
  if (!lua_istable(L, -1)) return 0;
  lua_pushnil(L);
  while (c->out->size() < c->limit && lua_next(L, -2) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING && lua_type(L, -1) == LUA_TNUMBER) {
      std::size_t length = 0;
      const char* key = lua_tolstring(L, -2, &length);
      c->out->emplace_back(std::string(key, length), TruncateToInt(lua_tonumber(L, -1)));
    }
    lua_pop(L, 1);
  }
  return 0;
}

// Runs under lua_pcall with a table and a key (a LuaSlot as a light userdata) as its arguments: the
// table's field, metamethods included. The key's value is made here, where running out of memory is an
// error of the call. Only the registry holds this function: no script can hand it another pointer.
int IndexBody(lua_State* L) {
  const auto* key = static_cast<const LuaSlot*>(lua_touserdata(L, 2));
  lua_settop(L, 1);
  if (key->kind() == LuaSlot::kText)
    lua_pushstring(L, key->Text() ? key->Text() : "");
  else
    lua_pushnumber(L, key->Int());
  lua_gettable(L, 1);
  return 1;
}

// The registry key of IndexBody, made when the bridge opens so that calling it later needs no memory.
char kIndexBodyKey;

// The data libraries and the kept IndexBody, under lua_cpcall.
int OpenHostBody(lua_State* L) {
  OpenDataScriptLibraries(L);
  lua_pushlightuserdata(L, &kIndexBodyKey);
  lua_pushcfunction(L, IndexBody);
  lua_rawset(L, LUA_REGISTRYINDEX);
  return 0;
}

struct ThreadContext {
  lua_State* thread;
  int ref;
};

// Runs inside lua_cpcall, so running out of memory comes back as an error instead of ending the process.
int ThreadBody(lua_State* L) {
  ThreadContext* c = static_cast<ThreadContext*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  lua_State* thread = lua_newthread(L);
  c->ref = luaL_ref(L, LUA_REGISTRYINDEX);  // pops the thread and keeps it from being collected
  c->thread = thread;
  return 0;
}

// (reference): drops the registry reference NewThread made, under lua_cpcall.
int ReleaseThreadBody(lua_State* L) {
  luaL_unref(L, LUA_REGISTRYINDEX, static_cast<int>(reinterpret_cast<std::intptr_t>(lua_touserdata(L, 1))));
  return 0;
}

}  // namespace

void OpenDataScriptLibraries(lua_State* L) {
  static const lua_CFunction kLibraries[] = {luaopen_base, luaopen_string, luaopen_table, luaopen_math};
  for (lua_CFunction open : kLibraries) {
    lua_pushcfunction(L, open);
    lua_call(L, 0, 0);
  }
  // Pattern matching that counts against the run's budget (Lua's own may backtrack for hours), and the
  // other functions whose loops in C grow with their arguments.
  InstallCountedPatternFunctions(L);
  InstallCountedLibraryFunctions(L);
  // The base library's file and binary-chunk loaders are not for data scripts, nor newproxy: a
  // finaliser it would let a script attach runs while the state closes, where no budget can stop it.
  for (const char* name : {"dofile", "loadfile", "load", "newproxy"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
  lua_pushcfunction(L, TextOnlyLoadString);
  lua_setglobal(L, "loadstring");
  lua_settop(L, 0);
}

bool IsCompiledChunk(const char* bytes, std::size_t size) {
  return bytes && size > 0 && bytes[0] == LUA_SIGNATURE[0];
}

bool ErrorValueText(lua_State* L, std::string& text) {
  switch (lua_type(L, -1)) {
    case LUA_TSTRING:
      text = lua_tostring(L, -1);
      return true;
    case LUA_TNUMBER: {
      char number[LUAI_MAXNUMBER2STR + 8];
      std::snprintf(number, sizeof number, LUA_NUMBER_FMT, lua_tonumber(L, -1));
      text = number;
      return true;
    }
    default:
      return false;
  }
}

void PushErrorText(lua_State* L, const char* text) {
  // The call's error is the text, or the memory message when not even the call had room.
  lua_cpcall(L, RaiseTextBody, const_cast<char*>(text ? text : ""));
}

int LoadSourceChunk(lua_State* L, const char* bytes, std::size_t size, const char* chunkName) {
  if (IsCompiledChunk(bytes, size)) {
    const std::string text =
        std::string(chunkName ? chunkName : "?") + ": precompiled chunk refused (only source text is loaded)";
    PushErrorText(L, text.c_str());
    return LUA_ERRSYNTAX;
  }
  return luaL_loadbuffer(L, bytes, size, chunkName);
}

CLuaBridge& GetLuaBridge() {
  static CLuaBridge bridge;
  return bridge;
}

CLuaBridge::~CLuaBridge() {
  Close();
}

void CLuaBridge::Open() {
  Close();
  state_ = NewBudgetedState();
  if (!state_) return;
  int rc = 0;
  {
    // The run ends before the state may be closed below: it refers to the state's budget.
    ScriptRun run(state_);
    rc = lua_cpcall(state_, OpenHostBody, nullptr);
  }
  if (rc != 0) Trace("script host: the libraries could not be opened: " + ErrorText(state_));
  if (rc == 0 && !RegisterScriptFunctions()) {
    Trace("script host: the script functions could not be installed");
    rc = LUA_ERRMEM;
  }
  if (rc != 0) {
    // Not even the libraries and functions fit in the memory budget: no state.
    CloseBudgetedState(state_);
    state_ = nullptr;
    return;
  }
  RecordDefinitions(std::string());  // the libraries' tables and the client's functions
}

void CLuaBridge::Close() {
  if (state_) {
    // Closing frees the threads with everything else; releasing their references first could need
    // memory (the registry's list of free references), which a full state would not have.
    CloseBudgetedState(state_);
  }
  threadRefs_.clear();
  missingReported_.clear();
  definedIn_.clear();
  state_ = nullptr;
}

int CLuaBridge::RunGuarded(const std::string& global, int (*body)(lua_State*), void* context) {
  ScriptRun run(state_);
  const int rc = lua_cpcall(state_, body, context);
  lua_settop(state_, 0);
  // A metamethod of the scripts' tables can run on any look-up.
  if (run.Stop() != ScriptStop::kNone)
    Report("function:" + global, global, StopText(DefiningFile(global), global, run));
  return rc;
}

void CLuaBridge::Report(const std::string& key, const std::string& caption, const std::string& text) {
  // A script that fails on every call (a typo in a function asked for every name) gives one box; the
  // later failures go to the trace.
  if (shownBoxes_.ShowFirst(key)) {
    ShowError(caption, text);
    return;
  }
  std::string line = text;
  while (!line.empty() && line.back() == '\n') line.pop_back();
  Trace(shownBoxes_.TracePrefix() + caption + ": " + line);
}

std::string CLuaBridge::StopText(const std::string& file, const std::string& function,
                                 const ScriptRun& run) const {
  std::string text = file.empty() ? std::string("(script file not known)") : file;
  if (!function.empty()) text += ": " + function;
  const std::string where = run.Where();
  if (!where.empty()) text += " (" + where + ")";
  return text + ": " + run.StopText() + "\n";
}

std::string CLuaBridge::DefiningFile(const std::string& global) const {
  const auto it = definedIn_.find(global);
  return it == definedIn_.end() ? std::string() : it->second.file;
}

void CLuaBridge::DropUnrecordedTables() {
  if (!state_ || !lua_checkstack(state_, 3)) return;
  std::vector<std::string> dropped;
  lua_pushnil(state_);
  while (lua_next(state_, LUA_GLOBALSINDEX) != 0) {
    if (lua_type(state_, -2) == LUA_TSTRING && lua_type(state_, -1) == LUA_TTABLE) {
      std::size_t length = 0;
      const char* key = lua_tolstring(state_, -2, &length);
      const auto it = definedIn_.find(std::string(key, length));
      if (it == definedIn_.end() || it->second.value != lua_topointer(state_, -1))
        dropped.emplace_back(key, length);
    }
    lua_pop(state_, 1);
  }
  for (const std::string& key : dropped) {
    // The key is a string of the state already: pushing it takes no memory.
    lua_pushlstring(state_, key.data(), key.size());
    lua_pushnil(state_);
    lua_rawset(state_, LUA_GLOBALSINDEX);
    Trace("script host: global table " + key + " of a script stopped for its memory dropped");
  }
}

void CLuaBridge::RecordDefinitions(const std::string& file) {
  if (!state_ || !lua_checkstack(state_, 3)) return;
  // Raw traversal of the globals: no metamethod runs, nothing is converted in place.
  lua_pushnil(state_);
  while (lua_next(state_, LUA_GLOBALSINDEX) != 0) {
    const int type = lua_type(state_, -1);
    if (lua_type(state_, -2) == LUA_TSTRING && (type == LUA_TFUNCTION || type == LUA_TTABLE)) {
      std::size_t length = 0;
      const char* key = lua_tolstring(state_, -2, &length);
      const void* value = lua_topointer(state_, -1);
      Definition& d = definedIn_[std::string(key, length)];
      if (d.value != value) d = Definition{value, file};
    }
    lua_pop(state_, 1);
  }
}

void CLuaBridge::ClearStack() {
  if (state_) lua_settop(state_, 0);
}

void CLuaBridge::ShowError(const std::string& caption, const std::string& text) {
  plat::MessageBoxPort().Show(caption, text.substr(0, 499), plat::kMbOk, false);
}

bool CLuaBridge::LoadScript(const std::string& name, bool normalise, bool diskOnly) {
  return LoadScriptFile(name, normalise, diskOnly) == ScriptLoad::kLoaded;
}

ScriptLoad CLuaBridge::LoadScriptFile(const std::string& name, bool normalise, bool diskOnly) {
  if (!state_) return ScriptLoad::kFailed;
  const std::string base = (diskOnly ? std::string() : std::string("LuaFiles514\\")) + name;
  const std::string lub = base + ".lub";
  const std::string lua = base + ".lua";
  std::vector<char> bytes;
  bool have = false;
  if (ConfigFileExists(lub, normalise, diskOnly) && ConfigReadFile(lub, normalise, diskOnly, bytes)) {
    have = true;
    // A compiled chunk is never run; its source, when shipped beside it, is.
    if (IsCompiledChunk(bytes.data(), bytes.size()) && ConfigFileExists(lua, normalise, diskOnly)) {
      std::vector<char> source;
      if (ConfigReadFile(lua, normalise, diskOnly, source)) bytes.swap(source);
    }
  } else if (ConfigFileExists(lua, normalise, diskOnly) && ConfigReadFile(lua, normalise, diskOnly, bytes)) {
    have = true;
  }
  if (!have) return ScriptLoad::kMissing;

  ScriptRun run(state_);
  int rc = LoadSourceChunk(state_, bytes.data(), bytes.size(), "buf");
  if (rc == 0) rc = lua_pcall(state_, 0, 0, 0);
  if (rc != 0) {
    const std::string text =
        run.Stop() != ScriptStop::kNone ? StopText(name, std::string(), run) : ErrorText(state_) + "\n";
    lua_settop(state_, 0);
    // Tables a file stopped for its memory left in globals would keep the state full for every later
    // script: they go with the file.
    if (run.Stop() == ScriptStop::kMemory) DropUnrecordedTables();
    // One box per file: the same file failing again is traced; a file of other content is another file.
    const std::size_t content = std::hash<std::string_view>()(std::string_view(bytes.data(), bytes.size()));
    Report("file:" + name + "#" + std::to_string(content), name, text);
    return ScriptLoad::kFailed;
  }
  lua_settop(state_, 0);
  RecordDefinitions(name);
  return ScriptLoad::kLoaded;
}

bool CLuaBridge::Call(const std::string* table, const std::string& name, const char* signature,
                      const LuaSlot* slots, std::size_t count) {
  if (!state_) return false;
  const std::string sig = signature ? signature : "";
  const std::size_t gt = sig.find('>');
  const std::string args = sig.substr(0, gt);
  const std::string results = gt == std::string::npos ? std::string() : sig.substr(gt + 1);

  // The signature and the values handed over must agree before anything runs.
  for (char c : args + results) {
    if (!IsLetter(c)) {
      char text[32];
      std::snprintf(text, sizeof text, "invalid option (%c)", c);
      ShowError(name, text);
      return false;
    }
  }
  bool fits = count == args.size() + results.size();
  for (std::size_t i = 0; fits && i < args.size(); ++i) fits = ArgumentFits(args[i], slots[i].kind());
  for (std::size_t i = 0; fits && i < results.size(); ++i)
    fits = ResultFits(results[i], slots[args.size() + i].kind()) && slots[args.size() + i].Out();
  if (!fits) {
    ShowError(name, "the values do not match the signature \"" + sig + "\"");
    return false;
  }

  std::vector<ResultValue> values(results.size());
  CallContext ctx{table ? table->c_str() : nullptr, name.c_str(), args.c_str(),  args.size(), results.c_str(),
                  static_cast<int>(results.size()), slots,        values.data(), false,       nullptr};
  ScriptRun run(state_);
  const int rc = lua_cpcall(state_, CallBody, &ctx);
  if (rc != 0) {
    const std::string global = table ? *table : name;
    const std::string shown = table ? *table + "." + name : name;
    const std::string text = run.Stop() != ScriptStop::kNone ? StopText(DefiningFile(global), shown, run)
                                                             : ErrorText(state_) + "\n";
    lua_settop(state_, 0);
    // One box per function: the same function failing again (on every call of a loop over names, say)
    // is traced; a function that a later script defined anew is another function.
    char identity[32];
    std::snprintf(identity, sizeof identity, "@%p", ctx.function);
    Report("function:" + shown + identity, name, text);
    return false;
  }
  lua_settop(state_, 0);
  if (ctx.notDefined) {
    // A start without some data scripts calls their functions thousands of times: one line per name.
    if (missingReported_.insert(name).second) Trace("script function not defined: " + name);
    return false;
  }
  for (std::size_t i = 0; i < results.size(); ++i) {
    void* out = slots[args.size() + i].Out();
    switch (results[i]) {
      case 'b':
        *static_cast<bool*>(out) = values[i].b;
        break;
      case 'd':
        *static_cast<int*>(out) = values[i].d;
        break;
      case 'l':
        *static_cast<double*>(out) = values[i].l;
        break;
      default:
        if (slots[args.size() + i].kind() == LuaSlot::kOutOptionalText) {
          auto* text = static_cast<std::optional<std::string>*>(out);
          if (values[i].hasText)
            *text = std::move(values[i].s);
          else
            text->reset();
        } else {
          *static_cast<std::string*>(out) = std::move(values[i].s);
        }
        break;
    }
  }
  return true;
}

int CLuaBridge::GetGlobalNumber(const std::string& name) {
  if (!state_) return 0;
  GlobalContext c{name.c_str(), LUA_TNIL, false, 0, nullptr};
  const int rc = RunGuarded(name, GlobalBody, &c);
  if (rc != 0 || !c.isNumber) return -1;
  return TruncateToInt(c.number);
}

std::string CLuaBridge::GetGlobalString(const std::string& name) {
  std::string text;
  if (!state_) return text;
  GlobalContext c{name.c_str(), LUA_TNIL, false, 0, &text};
  if (RunGuarded(name, GlobalBody, &c) != 0) text.clear();
  return text;
}

bool CLuaBridge::IsGlobalTable(const std::string& name) {
  if (!state_) return false;
  GlobalContext c{name.c_str(), LUA_TNIL, false, 0, nullptr};
  const int rc = RunGuarded(name, GlobalBody, &c);
  return rc == 0 && c.type == LUA_TTABLE;
}

bool CLuaBridge::ReadField(const std::string& table, const LuaSlot& key, std::string* text, int* number) {
  FieldContext c{table.c_str(), &key, false, false, false, 0, text};
  const int rc = RunGuarded(table, FieldBody, &c);
  if (rc != 0) {
    if (text) text->clear();
    return false;
  }
  if (number && c.isNumber) *number = TruncateToInt(c.number);
  return c.isNumber || c.isString;
}

int CLuaBridge::GetTableInt(const std::string& table, int key) {
  if (!state_) return 0;
  int v = -1;
  ReadField(table, LuaSlot(key), nullptr, &v);
  return v;
}

int CLuaBridge::GetTableInt(const std::string& table, const std::string& key) {
  if (!state_) return 0;
  int v = -1;
  ReadField(table, LuaSlot(key), nullptr, &v);
  return v;
}

std::string CLuaBridge::GetTableString(const std::string& table, int key) {
  std::string s;
  if (state_) ReadField(table, LuaSlot(key), &s, nullptr);
  return s;
}

std::string CLuaBridge::GetTableString(const std::string& table, const std::string& key) {
  std::string s;
  if (state_) ReadField(table, LuaSlot(key), &s, nullptr);
  return s;
}

std::vector<std::pair<std::string, int>> CLuaBridge::GetTextKeyedNumbers(const std::string& table,
                                                                         std::size_t limit) {
  std::vector<std::pair<std::string, int>> entries;
  if (!state_) return entries;
  TextKeyedContext c{table.c_str(), limit, &entries};
  if (RunGuarded(table, TextKeyedBody, &c) != 0) entries.clear();
  return entries;
}

bool CLuaBridge::SelectSubTable(int key) {
  return SelectField(LuaSlot(key));
}
bool CLuaBridge::SelectSubTable(const std::string& key) {
  return SelectField(LuaSlot(key));
}

bool CLuaBridge::SelectField(const LuaSlot& key) {
  if (!state_ || !lua_checkstack(state_, 4)) return false;
  if (lua_gettop(state_) == 0 || !lua_istable(state_, -1)) {
    lua_pushnil(state_);
    return false;
  }
  // Nothing here allocates: outside a protected call a state whose memory budget is spent would end
  // the process on it.
  lua_pushlightuserdata(state_, &kIndexBodyKey);
  lua_rawget(state_, LUA_REGISTRYINDEX);
  lua_pushvalue(state_, -2);
  lua_pushlightuserdata(state_, const_cast<LuaSlot*>(&key));
  int rc = 0;
  bool stopped = false;
  {
    ScriptRun run(state_);
    rc = lua_pcall(state_, 2, 1, 0);
    if (run.Stop() != ScriptStop::kNone) {
      stopped = true;
      Report("function:__index", "__index", StopText(std::string(), "__index", run));
    }
  }
  if (rc != 0 || stopped) {  // an __index metamethod failed
    lua_pop(state_, 1);
    lua_pushnil(state_);
    return false;
  }
  return lua_istable(state_, -1);
}

namespace {

struct GlobalFunction {
  const char* name;
  lua_CFunction function;
};

int SetGlobalFunctionBody(lua_State* L) {
  const auto* g = static_cast<const GlobalFunction*>(lua_touserdata(L, 1));
  lua_pushstring(L, g->name);
  lua_pushcfunction(L, g->function);
  lua_rawset(L, LUA_GLOBALSINDEX);
  return 0;
}

}  // namespace

bool CLuaBridge::SetGlobalFunction(const char* name, int (*function)(lua_State*)) {
  if (!state_ || !name) return false;
  GlobalFunction g{name, function};
  return RunGuarded(name, SetGlobalFunctionBody, &g) == 0;
}

lua_State* CLuaBridge::NewThread(int* ref) {
  if (ref) *ref = LUA_NOREF;
  if (!state_) return nullptr;
  ThreadContext c{nullptr, LUA_NOREF};
  ScriptRun run(state_);
  if (lua_cpcall(state_, ThreadBody, &c) != 0) {
    lua_pop(state_, 1);
    return nullptr;
  }
  threadRefs_.push_back(c.ref);
  if (ref) *ref = c.ref;
  return c.thread;
}

void CLuaBridge::ReleaseThread(int ref) {
  if (!state_) return;
  for (auto it = threadRefs_.begin(); it != threadRefs_.end(); ++it) {
    if (*it == ref) {
      threadRefs_.erase(it);
      // Protected: the registry's list of free references may need memory. Without it the thread stays
      // until the bridge closes.
      if (lua_cpcall(state_, ReleaseThreadBody, reinterpret_cast<void*>(static_cast<std::intptr_t>(ref))) !=
          0)
        lua_pop(state_, 1);
      return;
    }
  }
}

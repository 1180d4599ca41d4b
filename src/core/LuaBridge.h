#pragma once
// The client's script host: one Lua 5.1 state opened with the data libraries (base, string, table,
// math; nothing that reaches files or processes) and the client's script functions, script loading
// through the file layer (compiled ".lub" before source ".lua"), and calls of global functions and of
// functions stored in global tables by name with a signature string.
//
// Every state runs under the script budget (ScriptBudget.h): a script that runs too long or takes too
// much memory is stopped like a script that fails. A failing script file or function shows one box per
// run of the program; its later failures go to the trace.
//
// A signature lists argument letters, optionally ">" and result letters: b a bool, d a 32-bit int
// (results truncated toward zero), l a double, s a text. Arguments and result destinations follow the
// signature in the call, e.g. CallFunction("GetSkillName", "d>s", id, &name) with a std::string name.
// Text results are copied into the caller's std::string (nil and values that are neither strings nor
// numbers give an empty text), or into a std::optional<std::string>, which tells such a value (no text)
// from an empty one. Results are written only after a call that succeeded; a failed call leaves them as
// they were. A script error shows one error box. A global function that the scripts do not define is no
// error of theirs (data scripts are optional): the call fails quietly, reported once per name through
// the trace.
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ScriptErrorBoxes.h"

struct lua_State;
class ScriptRun;

// One argument or result destination of a call.
class LuaSlot {
 public:
  enum Kind { kInt, kBool, kDouble, kText, kOutBool, kOutInt, kOutDouble, kOutText, kOutOptionalText };
  LuaSlot(int v) : kind_(kInt), i_(v) {}
  LuaSlot(bool v) : kind_(kBool), i_(v) {}
  LuaSlot(double v) : kind_(kDouble), d_(v) {}
  LuaSlot(const char* v) : kind_(kText), s_(v) {}
  LuaSlot(std::nullptr_t) : kind_(kText), s_(nullptr) {}
  LuaSlot(const std::string& v) : kind_(kText), s_(v.c_str()) {}
  LuaSlot(bool* p) : kind_(kOutBool), p_(p) {}
  LuaSlot(int* p) : kind_(kOutInt), p_(p) {}
  LuaSlot(double* p) : kind_(kOutDouble), p_(p) {}
  LuaSlot(std::string* p) : kind_(kOutText), p_(p) {}
  LuaSlot(std::optional<std::string>* p) : kind_(kOutOptionalText), p_(p) {}

  Kind kind() const { return kind_; }
  int Int() const { return i_; }
  double Double() const { return d_; }
  const char* Text() const { return s_; }
  void* Out() const { return p_; }

 private:
  Kind kind_;
  int i_ = 0;
  double d_ = 0;
  const char* s_ = nullptr;
  void* p_ = nullptr;
};

// What became of a script file.
enum class ScriptLoad { kLoaded, kMissing, kFailed };

class CLuaBridge {
 public:
  CLuaBridge() = default;
  ~CLuaBridge();
  CLuaBridge(const CLuaBridge&) = delete;
  CLuaBridge& operator=(const CLuaBridge&) = delete;

  void Open();
  void Close();
  bool IsOpen() const { return state_ != nullptr; }
  lua_State* State() const { return state_; }

  // Runs "LuaFiles514\<name>.lub" or ".lua" (data scripts), or with diskOnly "<name>.lub" / ".lua"
  // on disk relative to the working folder (files the client writes itself). A ".lub" compiled for
  // another Lua build (its header does not match this one) gives way to the ".lua" of the same name.
  // A missing file answers false silently; a compile or run error shows one box.
  bool LoadScript(const std::string& name, bool normalise, bool diskOnly);
  // The same, telling a missing file from one that failed.
  ScriptLoad LoadScriptFile(const std::string& name, bool normalise, bool diskOnly);

  template <class... A>
  bool CallFunction(const std::string& name, const char* signature, const A&... values) {
    const LuaSlot slots[] = {LuaSlot(values)..., LuaSlot(0)};
    return Call(nullptr, name, signature, slots, sizeof...(A));
  }
  template <class... A>
  bool CallTableFunction(const std::string& table, const std::string& name, const char* signature,
                         const A&... values) {
    const LuaSlot slots[] = {LuaSlot(values)..., LuaSlot(0)};
    return Call(&table, name, signature, slots, sizeof...(A));
  }

  // The global's number truncated toward zero; -1 when it is no number; 0 when closed.
  int GetGlobalNumber(const std::string& name);
  // The global's text (numbers as text); empty when it is neither.
  std::string GetGlobalString(const std::string& name);
  bool IsGlobalTable(const std::string& name);
  // The number stored under a number key (kind 0) or a text key (kind 1) of a global table,
  // truncated; -1 when missing or no number; 0 when closed.
  int GetTableInt(const std::string& table, int key);
  int GetTableInt(const std::string& table, const std::string& key);
  // The number entries under text keys of a global table (numbers truncated), at most `limit` of them,
  // in the table's order. The table is walked raw: none of its metamethods runs.
  std::vector<std::pair<std::string, int>> GetTextKeyedNumbers(const std::string& table, std::size_t limit);
  // The same for a text result; empty when missing.
  std::string GetTableString(const std::string& table, int key);
  std::string GetTableString(const std::string& table, const std::string& key);
  void ClearStack();

  // With a table on top of the stack (the caller put it there through State()), pushes its field
  // under a number or text key and answers whether that field is a table. Exactly one value is pushed
  // in every case: nil when the top is no table or the look-up raises an error. The bridge's other
  // operations empty the stack, so the caller pops what it pushed before calling them. False when closed
  // (nothing pushed).
  bool SelectSubTable(int key);
  bool SelectSubTable(const std::string& key);

  // Creates a Lua thread (coroutine) of the state and keeps it alive with a registry reference, which
  // is stored through `ref` when given. The thread lives until ReleaseThread or until the bridge closes;
  // the pointer is invalid after either. Null (and LUA_NOREF through `ref`) when closed or out of memory.
  lua_State* NewThread(int* ref);
  // Drops the reference NewThread made; the thread may then be collected. Unknown references are ignored.
  void ReleaseThread(int ref);

  // The error box: no owner window, an OK button, the caption as title, at most 499 characters.
  static void ShowError(const std::string& caption, const std::string& text);

  // Installs the client's script functions as globals of the state, protected: false when the state is
  // closed or has no room for them.
  bool RegisterScriptFunctions();
  // Sets the global `name` to `function` after scripts have run: a raw set, so that no metamethod the
  // scripts gave the globals runs, and protected, so that running out of memory fails the call instead
  // of ending the process. False when the state is closed or the set failed.
  bool SetGlobalFunction(const char* name, int (*function)(lua_State*));

 private:
  bool Call(const std::string* table, const std::string& name, const char* signature, const LuaSlot* slots,
            std::size_t count);
  bool ReadField(const std::string& table, const LuaSlot& key, std::string* text, int* number);
  bool SelectField(const LuaSlot& key);
  // Runs a body under lua_cpcall as one budgeted run, empties the stack, and reports a stop as a
  // failure of `global`.
  int RunGuarded(const std::string& global, int (*body)(lua_State*), void* context);
  // The error box for `key` ("file:..." or "function:...") the first time, the trace after that.
  void Report(const std::string& key, const std::string& caption, const std::string& text);
  // The text of a stopped run: the script file, the function, where it was and what stopped it.
  std::string StopText(const std::string& file, const std::string& function, const ScriptRun& run) const;
  // The script file that last defined a global function or table (empty when not known).
  std::string DefiningFile(const std::string& global) const;
  // Notes which globals the file just run defined or replaced.
  void RecordDefinitions(const std::string& file);
  // Sets to nil every global table that no file loaded in full defined (nor the libraries).
  void DropUnrecordedTables();

  struct Definition {
    const void* value = nullptr;
    std::string file;
  };

  lua_State* state_ = nullptr;
  std::vector<int> threadRefs_;                  // registry references made by NewThread and not released
  std::set<std::string> missingReported_;        // global functions reported as not defined since Open
  ScriptErrorBoxes shownBoxes_;                  // the files and functions whose failure was shown in a box
  std::map<std::string, Definition> definedIn_;  // global function or table -> the file that defined it
};

// The client's one script host. The client state opens it when it loads its data scripts and closes
// it at shut-down; everything else reaches it through here.
CLuaBridge& GetLuaBridge();

// Opens the libraries that data scripts may use (base without its file functions and newproxy, string,
// table, math) in `L`. Shared with other script hosts of the client. Raises a Lua error when memory
// runs out, so callers run it protected.
void OpenDataScriptLibraries(lua_State* L);
// The same as a body for lua_cpcall, which returns nothing to the caller.
inline int OpenDataScriptBody(lua_State* L) {
  OpenDataScriptLibraries(L);
  return 0;
}
// The text of the error value on top of the stack: a string's text, or a number as Lua writes it; false
// for any other value. The value is read where it is, not converted: a conversion allocates, and
// outside a protected call a state whose memory budget is spent would end the process on it.
bool ErrorValueText(lua_State* L, std::string& text);
// Pushes `text` as an error value without raising a Lua error: it is made inside a protected call, and
// when the state has no memory left for it, Lua's memory message is pushed instead. For callers that
// hold C++ objects or run outside any protected call.
void PushErrorText(lua_State* L, const char* text);
// Whether `bytes` are a precompiled chunk (whatever its header) rather than source text.
bool IsCompiledChunk(const char* bytes, std::size_t size);
// Loads a chunk of source text onto the stack as luaL_loadbuffer does. A precompiled chunk is refused
// whatever its header, with an error message on the stack: Lua 5.1 does not verify bytecode, so a
// crafted one escapes any sandbox. Every chunk the client loads goes through here. Never raises a Lua
// error: a failure, running out of memory included, is the result, with its message on the stack.
int LoadSourceChunk(lua_State* L, const char* bytes, std::size_t size, const char* chunkName);

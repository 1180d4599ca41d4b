#pragma once
// A self-contained Lua 5.1 state: runs a script file, calls global functions and copies a global table
// (with every table nested in it) into a CLuaTable. Scripts get the data libraries of the script host
// (LuaBridge.h) and a "MessageBox" function, and run under the script budget (ScriptBudget.h); a
// failing file or function shows one box per instance, later failures go to the trace.
#include <set>
#include <string>

#include "core/LuaTable.h"
#include "core/ScriptErrorBoxes.h"

struct lua_State;
using LuaCFunction = int (*)(lua_State*);

class CLuaInstance {
 public:
  CLuaInstance();
  virtual ~CLuaInstance();
  CLuaInstance(const CLuaInstance&) = delete;
  CLuaInstance& operator=(const CLuaInstance&) = delete;

  void Reset();
  void Close();
  bool IsOpen() const { return state_ != nullptr; }

  // Compiles a file of the working folder (read through the files port) and runs it. Errors show a
  // box with the message, captioned with the path.
  bool RunFile(const std::string& path);
  // Calls a global function without arguments or results; errors show a box titled "Lua Error".
  bool CallGlobal(const std::string& name);
  void Register(const std::string& name, LuaCFunction function);
  void RegisterMessageBox();
  // The named global table as a value tree; an empty tree when the global is not a table. At most a
  // million entries are copied.
  CLuaTable GetGlobalTable(const std::string& name);
  // One field of a global table (a table field keeps index 0: nothing nested is read).
  CLuaValue GetTableField(const std::string& tableName, const CLuaKey& key);

  lua_State* State() const { return state_; }

 private:
  void Open();
  void ShowError(const std::string& key, const std::string& caption, const std::string& text);
  lua_State* state_ = nullptr;
  ScriptErrorBoxes shownBoxes_;
};

// A bare Lua state (no libraries) under the script budget, closed by the destructor.
class NLuaState {
 public:
  NLuaState();
  virtual ~NLuaState();
  NLuaState(const NLuaState&) = delete;
  NLuaState& operator=(const NLuaState&) = delete;
  // Creates a state into an empty holder; false when it holds one or creation fails.
  bool Create();
  void Close();
  lua_State* Get() const { return state_; }
  bool IsCreated() const { return created_; }

 private:
  lua_State* state_ = nullptr;
  bool created_ = false;
};

// A Lua thread of an NLuaState; Lua owns the thread, the holder only forgets it.
class NLuaThread {
 public:
  NLuaThread() = default;
  explicit NLuaThread(NLuaState& state);
  virtual ~NLuaThread() = default;
  bool Create(NLuaState& state);
  lua_State* Get() const { return thread_; }
  bool IsCreated() const { return created_; }

 private:
  lua_State* thread_ = nullptr;
  bool created_ = false;
};

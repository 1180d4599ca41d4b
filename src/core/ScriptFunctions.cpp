#include "core/ScriptFunctions.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <lua.hpp>

#include "core/ClientStateLink.h"
#include "core/LuaBridge.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/ScriptBudget.h"
#include "platform/api/FileSystem.h"
#include "platform/api/MessageBox.h"
#include "res/TextUtils.h"

// The functions below check all their arguments first (a bad one raises a Lua error, which jumps
// out of the function) and only then build C++ objects.

namespace {

int CheckWhole(lua_State* L, int index) {
  const double v = luaL_checknumber(L, index);
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

int TraceValue(lua_State* L) {
  const char* text = luaL_checkstring(L, 1);
  plat::MessageBoxPort().Show("Lua error", text, plat::kMbOk, false);
  return 1;
}

int GetMsgString(lua_State* L) {
  const int n = CheckWhole(L, 1);
  lua_pushstring(L, n < 0 ? "" : GetMessageText(n));
  return 1;
}

std::map<int, SubChatWndDefinition>& ChatList(const char* kind) {
  return std::string(kind) == "On" ? ScriptData().chatOn : ScriptData().chatOther;
}

int SetSubChatWndList(lua_State* L) {
  const char* kind = luaL_checkstring(L, 1);
  const char* name = luaL_checkstring(L, 2);
  const int a = CheckWhole(L, 3), b = CheckWhole(L, 4), c = CheckWhole(L, 5), d = CheckWhole(L, 6);
  ScriptDataLists& data = ScriptData();
  if (data.chatOn.size() + data.chatOther.size() >= ScriptDataLists::kMaxChatDefinitions) return 1;
  auto& list = ChatList(kind);
  const int key = static_cast<int>(list.size());
  SubChatWndDefinition def;
  def.name = name;
  def.values[0] = a, def.values[1] = b, def.values[2] = c, def.values[3] = d;
  list[key] = std::move(def);
  lua_pushnumber(L, key);
  return 1;
}

int SetSubChatWndOption(lua_State* L) {
  const char* kind = luaL_checkstring(L, 1);
  const int key = CheckWhole(L, 2), option = CheckWhole(L, 3), value = CheckWhole(L, 4);
  auto& list = ChatList(kind);
  auto it = list.find(key);
  if (it != list.end() && option >= 1 && option <= 20) it->second.options[option - 1] = value != 0;
  return 1;
}

int ReqEmotion(lua_State* L) {
  int n = CheckWhole(L, 1);
  if (n < 0) {
    lua_pushnumber(L, n);
    return 1;
  }
  if (n == 58)
    n = 58 + std::rand() % 6;
  else if (n == 81)
    n = 81 + std::rand() % 7;
  if (CMode* mode = g_modeController.GetCurrentMode()) mode->SendMsg(31, n);
  lua_pushnumber(L, n);
  return 1;
}

int SetCmdOnOffList(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  const int value = CheckWhole(L, 2);
  ClientStateLink().SetCmdOnOffValue(name, value);
  return 0;
}

int GetCmdOnOffValue(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  lua_pushnumber(L, ClientStateLink().FindCmdOnOffValue(name));
  return 1;
}

// (page, skill id, id name, tree cell, maximum level, further value): a skill on a page of the client
// state's skill tree; skills 2000 to 2532 always on page 2.
int AddSkillList(lua_State* L) {
  const int page = CheckWhole(L, 1), skillId = CheckWhole(L, 2);
  const char* name = luaL_checkstring(L, 3);
  const int cell = CheckWhole(L, 4), maxLevel = CheckWhole(L, 5), value = CheckWhole(L, 6);
  if (!*name || cell == -1 || maxLevel == -1) return 1;
  const int list = (skillId >= 2000 && skillId <= 2532) ? 2 : page;
  if (list < 0 || list > 2) return 1;  // there are three pages only
  ClientStateLink().AddSkillTreeEntry(list, skillId, name, cell, maxLevel, value);
  return 1;
}

// (skill id, needed skill id, needed level): a prerequisite of a skill the tree holds.
int AddNeedSkillList(lua_State* L) {
  const int skillId = CheckWhole(L, 1), needId = CheckWhole(L, 2), needLevel = CheckWhole(L, 3);
  if (skillId == -1 || needId == -1 || needLevel == -1) return 1;
  ClientStateLink().AddSkillTreeLink(skillId, needId, needLevel);
  return 1;
}

int Rgb(lua_State* L) {
  const int r = CheckWhole(L, 1), g = CheckWhole(L, 2), b = CheckWhole(L, 3);
  lua_pushnumber(L, (r & 255) + (g & 255) * 256 + (b & 255) * 65536);
  return 1;
}

int ChangeDirectoryOfDatas(lua_State* L) {
  const char* file = luaL_checkstring(L, 1);
  const char* source = luaL_checkstring(L, 2);
  const char* target = luaL_checkstring(L, 3);
  const std::string from = std::string(source) + "\\" + file;
  const std::string to = std::string(target) + "\\" + file;
  // Scripts are data: they may move files only between folders inside the working folder.
  if (!IsSafeRelativeDataPath(from) || !IsSafeRelativeDataPath(to)) return 0;
  if (plat::Exists(to) || !plat::Exists(from)) return 0;
  if (!MakeDirectoryPath(target)) return 0;
  plat::MoveFile(from, to);
  return 0;
}

int DelegateStandIn(lua_State*) {
  return 0;
}

const char* const kDelegated[] = {"SetEffectInfo", "SetOtherEffectInfo", "AddItmeTokafraServiceMapList",
                                  "AddItmeToExceptionMiniMapPosList", "AddEntryQueue"};

std::map<std::string, ScriptCFunction>& Delegates() {
  static std::map<std::string, ScriptCFunction> d;
  return d;
}

ScriptCFunction Delegate(const char* name) {
  auto it = Delegates().find(name);
  return it != Delegates().end() && it->second ? it->second : DelegateStandIn;
}

}  // namespace

ScriptDataLists& ScriptData() {
  static ScriptDataLists data;
  return data;
}

void ResetScriptData() {
  ScriptData() = ScriptDataLists();
}

std::vector<ScriptFunctionEntry> ScriptFunctionTable() {
  return {
      {"TraceValue", TraceValue},
      {"c_GetMsgString", GetMsgString},
      {"SetSubChatWndList", SetSubChatWndList},
      {"SetSubChatWndOption", SetSubChatWndOption},
      {"c_ReqEmotion", ReqEmotion},
      {"c_SetCmdOnOffList", SetCmdOnOffList},
      {"c_GetCmdOnOffValue", GetCmdOnOffValue},
      {"c_AddSkillList", AddSkillList},
      {"c_AddNeedSkillList", AddNeedSkillList},
      {"RGB", Rgb},
      {"c_ChangeDirectoryOfDatas", ChangeDirectoryOfDatas},
      {kDelegated[0], Delegate(kDelegated[0])},
      {kDelegated[1], Delegate(kDelegated[1])},
      {kDelegated[2], Delegate(kDelegated[2])},
      {kDelegated[3], Delegate(kDelegated[3])},
      {kDelegated[4], Delegate(kDelegated[4])},
  };
}

void SetDelegatedScriptFunction(const std::string& name, ScriptCFunction function) {
  Delegates()[name] = function;
}

bool IsSafeRelativeDataPath(const std::string& path) {
  if (path.empty()) return false;
  if (path[0] == '\\' || path[0] == '/') return false;    // absolute
  if (path.find(':') != std::string::npos) return false;  // drive or stream
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("\\/", start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

// (entries): sets each entry of the table as a global. Runs under lua_cpcall; the table is the caller's.
int RegisterBody(lua_State* L) {
  const auto* table = static_cast<const std::vector<ScriptFunctionEntry>*>(lua_touserdata(L, 1));
  for (const ScriptFunctionEntry& e : *table) {
    lua_pushcfunction(L, e.function);
    lua_setglobal(L, e.name);
  }
  return 0;
}

}  // namespace

bool CLuaBridge::RegisterScriptFunctions() {
  if (!state_) return false;
  const std::vector<ScriptFunctionEntry> table = ScriptFunctionTable();
  ScriptRun run(state_);
  if (lua_cpcall(state_, RegisterBody, const_cast<std::vector<ScriptFunctionEntry>*>(&table)) == 0)
    return true;
  lua_pop(state_, 1);
  return false;
}

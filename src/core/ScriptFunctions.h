#pragma once
// The C functions that the client's scripts call while they run: they hand data to the client (chat
// sub-window definitions, skill trees, command toggles, emotion requests, colours, message texts) and
// move data files between folders. Skill trees and command toggles go to the client state through its
// core link (ClientStateLink.h). They are installed as globals by CLuaBridge::Open. Five more are
// provided by other parts of the client (effects, world map windows, entry queue) and registered here
// through SetDelegatedScriptFunction.
#include <map>
#include <string>
#include <utility>
#include <vector>

struct lua_State;
using ScriptCFunction = int (*)(lua_State*);

struct SubChatWndDefinition {
  std::string name;
  bool options[20] = {};
  int values[4] = {};
};

// What the scripts handed over for the chat window.
struct ScriptDataLists {
  static constexpr int kMaxChatDefinitions = 10;
  std::map<int, SubChatWndDefinition> chatOn;     // kind "On"
  std::map<int, SubChatWndDefinition> chatOther;  // every other kind
};

ScriptDataLists& ScriptData();
void ResetScriptData();

// The script functions in the order they are installed, with their global names.
struct ScriptFunctionEntry {
  const char* name;
  ScriptCFunction function;
};
std::vector<ScriptFunctionEntry> ScriptFunctionTable();

// Lets the owner of one of the delegated functions ("SetEffectInfo", "SetOtherEffectInfo",
// "AddItmeTokafraServiceMapList", "AddItmeToExceptionMiniMapPosList", "AddEntryQueue") supply it;
// states opened afterwards get it. Null restores the stand-in, which accepts the call and does nothing.
void SetDelegatedScriptFunction(const std::string& name, ScriptCFunction function);

// Whether a folder or file path handed over by a script stays inside the working folder: relative,
// no drive, no ".." component.
bool IsSafeRelativeDataPath(const std::string& path);

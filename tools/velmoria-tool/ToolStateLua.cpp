// velmoria-tool state lua | options: the client state's data scripts and options file in a folder (the
// working folder by default, its loose files and its archives), run as the start-up runs them.
//   lua      lists the data scripts in the order they run: "row N = loaded|missing|failed, packed|disk,
//            NAME", then the three counts
//   options  prints the 29 option values as the options file would hold them ("KEY = value"); with
//            --save it writes "SaveData\OptionInfo.lua" as the shut-down does
#include <cstdio>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "core/ClientStateLink.h"
#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "data/BuiltinMessageTable.h"
#include "platform/api/FileSystem.h"
#include "state/ClientState.h"
#include "state/ClientStateCoreLink.h"
#include "ui/SkinMgr.h"

namespace {

const char* OutcomeName(ScriptLoad outcome) {
  switch (outcome) {
    case ScriptLoad::kLoaded:
      return "loaded";
    case ScriptLoad::kMissing:
      return "missing";
    default:
      return "failed";
  }
}

void PrintRows(const std::vector<ScriptLoad>& outcomes) {
  const std::vector<LuaDataFileRow>& rows = LuaDataFileRows();
  int counts[3] = {};
  for (std::size_t i = 0; i < rows.size() && i < outcomes.size(); ++i) {
    ++counts[static_cast<int>(outcomes[i])];
    std::printf("row %zu = %s, %s, %s\n", i + 1, OutcomeName(outcomes[i]),
                rows[i].diskOnly ? "disk" : "packed", rows[i].name);
  }
  std::printf("loaded = %d\nmissing = %d\nfailed = %d\n", counts[0], counts[1], counts[2]);
}

// The option lines as "KEY = value" (a text value as its Lua string).
void PrintOptions(const CClientState& state) {
  const std::string lines = state.FormatOptionLines();
  std::size_t start = 0;
  while (start < lines.size()) {
    std::size_t end = lines.find("\r\n", start);
    if (end == std::string::npos) end = lines.size();
    std::string line = lines.substr(start, end - start);
    const std::string head = "OptionInfoList[\"";
    const std::size_t close = line.find("\"] = ");
    if (line.compare(0, head.size(), head) == 0 && close != std::string::npos)
      line = line.substr(head.size(), close - head.size()) + " = " + line.substr(close + 5);
    std::printf("%s\n", line.c_str());
    start = end + 2;
  }
}

}  // namespace

int CmdStateScripts(const ToolArgs& args) {
  if (args.empty() || (args[0] != "lua" && args[0] != "options")) return StateUsage();
  const bool options = args[0] == "options";
  std::string dir;
  bool save = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--dir" && i + 1 < args.size()) {
      dir = args[++i];
    } else if (options && args[i] == "--save") {
      save = true;
    } else {
      return StateUsage();
    }
  }
  if (!dir.empty() && !plat::SetWorkingFolder(dir)) {
    std::fprintf(stderr, "velmoria-tool: cannot use the folder %s\n", dir.c_str());
    return 1;
  }
  OpenArchives();
  SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
  LoadMessageTable();

  CClientState& state = g_clientState;
  CClientStateCoreLink link(state);  // the skill-tree script reaches the state's tree pages
  SetClientStateLink(&link);
  state.ResetAll();
  std::vector<ScriptLoad> outcomes;
  state.LoadLuaDataFiles(&outcomes);
  if (!options) {
    PrintRows(outcomes);
  } else {
    state.LoadOptions();
    GetSkinMgr().ListSkins();  // the skin the option names is selected when it exists, as at start-up
    PrintOptions(state);
    if (save) state.SaveOptions();
  }
  SetClientStateLink(nullptr);
  GetLuaBridge().Close();
  return 0;
}

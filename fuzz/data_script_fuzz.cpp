// A data script of any content run by the client's script host (as the skill-tree, emotion and hot-key
// scripts are), then asked what the client state asks of those scripts: the skill tree of a few jobs
// (the script calls back into the client to add entries), whether a chat line is an emotion, the
// job-inheritance table, the hot-key reset. The tree keeps its three pages and entries the script could
// add; nothing the script answers leads outside the client's tables. The script and every call into it
// run under a budget of instructions and memory. Accepted when the script runs.
#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "core/ClientStateLink.h"
#include "core/LuaBridge.h"
#include "core/ScriptBudget.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "state/ClientState.h"
#include "state/ClientStateCoreLink.h"
#include "support/TempWorkFolder.h"

namespace {

// The script budget every state of this process takes: small, so that an endless script ends quickly.
constexpr std::uint64_t kInstructions = 100000;
constexpr std::size_t kMemory = std::size_t{8} << 20;
// The skill tree cannot hold more entries than the script had instructions to add.
constexpr std::size_t kMaxEntries = kInstructions;

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  static const bool budgeted = [] {
    ScriptBudgetSettings() = ScriptBudget{kInstructions, kMemory};
    return true;
  }();
  (void)budgeted;
  static TempWorkFolder work;
  static std::unique_ptr<CClientState> state = std::make_unique<CClientState>();
  static CClientStateCoreLink link{*state};
  SetClientStateLink(&link);
  plat::ScopedMessageBoxRecorder boxes;

  CLuaBridge& host = GetLuaBridge();
  host.Open();
  state->m_luaHost = &host;
  work.Write("Script.lua", std::string(reinterpret_cast<const char*>(data), size));
  const bool ran = host.LoadScriptFile("Script", false, true) == ScriptLoad::kLoaded;

  for (const int job : {0, 7, 4008}) {
    state->m_job = job;
    state->InitSkillTree();
    std::size_t entries = 0;
    for (const std::list<SkillEntry>& page : state->m_skillTreeMaps) entries += page.size();
    FUZZ_CHECK(entries <= kMaxEntries);
  }
  for (const char* line : {"/hmm", "/!", "", "\xB0\xA1 x"}) {
    state->IsEmotionText(line);
  }
  for (int position = -1; position < 4; ++position) {
    state->GetJobInheritEntry(position);
  }
  state->ResetHotKeys();

  host.Close();
  state->m_luaHost = nullptr;
  for (std::list<SkillEntry>& page : state->m_skillTreeMaps) page.clear();
  state->m_skillTreeIndex.clear();
  SetClientStateLink(nullptr);
  return ran;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const std::string scripts[] = {
      "JobInheritTable = { 0, 7, 0 }\n"
      "function GetInheritJob(job) if job == 7 then return 2 end return -1 end\n"
      "function InitSkillTreeView(job, hasNext) end\n"
      "function ReqEmotionByMsgStr(s) if s == '/hmm' then return 3 end return -1 end\n"
      "function ResetTheHotKey(a, b, c, d) end\n",
      "function GetInheritJob(job) return 99999 end\nJOB_INHERIT_LIST2 = { 'x', 7 }\n",
      "local t = {} for i = 1, 100 do t[i] = string.rep('a', i) end\n",
  };
  for (const std::string& s : scripts) seeds.emplace_back(s.begin(), s.end());
}

// Each input opens a script host.
extern "C" std::size_t VelmoriaFuzzSmokeRounds() {
  return 300;
}

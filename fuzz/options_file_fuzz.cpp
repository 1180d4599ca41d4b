// The options file "SaveData\OptionInfo.lua" of any content, run by the client's script host after the
// option reader (l_GetOptionValue over OptionInfoList, as the option scripts define it) and read back
// by the client state. The values stay in their ranges (volumes 0 to 127, camera distances and
// latitudes within their limits, a screen size above 0), and the option lines the client writes back
// load to the same values (writing them again gives the same lines). The scripts run under a budget of
// instructions and memory. Accepted when the file runs.
//
// The option reader is this target's own text: it is run from memory in each new state rather than
// looked for and read from disk twice for every input, and the options file is written through the
// files port into the folder made once.
#include <cmath>
#include <lua.hpp>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "FuzzTarget.h"
#include "core/LuaBridge.h"
#include "core/ScriptBudget.h"
#include "platform/api/FileSystem.h"
#include "platform/api/MessageBox.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "state/ClientState.h"
#include "support/TempWorkFolder.h"

namespace {

const char kReader[] =
    "OptionInfoList = OptionInfoList or {}\n"
    "function l_GetOptionValue(k) local v = OptionInfoList[k] if v == nil then return -1 end return v end\n";

// Runs the reader and then the options text in a fresh host; answers whether the options ran.
bool RunOptions(CClientState& state, const std::string& options) {
  // Every state of this process takes a small script budget, so that an endless script ends quickly.
  static const bool budgeted = [] {
    ScriptBudgetSettings() = ScriptBudget{100000, std::size_t{8} << 20};
    return true;
  }();
  (void)budgeted;
  CLuaBridge& host = GetLuaBridge();
  host.Close();
  host.Open();
  state.m_luaHost = &host;
  lua_State* L = host.State();
  FUZZ_CHECK(L && luaL_loadbuffer(L, kReader, sizeof kReader - 1, "OptionReader") == 0 &&
             lua_pcall(L, 0, 0, 0) == 0);
  {
    std::unique_ptr<plat::IFile> file = plat::CreateForWrite("SaveData\\OptionInfo.lua");
    FUZZ_CHECK(file && (options.empty() || file->Write(options.data(), options.size())));
  }
  const bool ran = host.LoadScriptFile("SaveData\\OptionInfo", false, true) == ScriptLoad::kLoaded;
  state.LoadOptions();
  return ran;
}

void CheckRanges(const CClientState& s) {
  FUZZ_CHECK(s.m_bgmVolume >= 0 && s.m_bgmVolume <= 127 && s.m_effectVolume >= 0 && s.m_effectVolume <= 127);
  for (float v :
       {s.m_outdoorViewLatitude, s.m_outdoorViewDistance, s.m_indoorViewLatitude, s.m_indoorViewDistance})
    FUZZ_CHECK(std::isfinite(v));
  FUZZ_CHECK(s.m_outdoorViewDistance <= 400.0f && s.m_indoorViewDistance <= 300.0f);
  FUZZ_CHECK(s.m_screenWidth > 0 && s.m_screenHeight > 0);
  FUZZ_CHECK(s.m_bitPerPixel == 16 || s.m_bitPerPixel == 32);
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  static TempWorkFolder work;
  // The working folder and its SaveData folder, made once.
  static const bool folder = work.Write("SaveData/OptionInfo.lua", std::string());
  static std::unique_ptr<CClientState> state = std::make_unique<CClientState>();
  (void)folder;
  plat::ScopedMessageBoxRecorder boxes;

  const bool ran = RunOptions(*state, std::string(reinterpret_cast<const char*>(data), size));
  CheckRanges(*state);
  const std::string lines = state->FormatOptionLines();
  // The lines written back run in a fresh host, so whether they load to the same values depends on
  // the lines alone: each text is checked once. Most inputs leave the same few (every value at its
  // default when the file does not run), and a second host per input was half of the target's time.
  static std::unordered_set<std::string> checked;
  if (checked.insert(lines).second) {
    if (checked.size() > 4096) checked = {lines};
    RunOptions(*state, "OptionInfoList = OptionInfoList or {}\r\n" + lines);
    CheckRanges(*state);
    FUZZ_CHECK(state->FormatOptionLines() == lines);
  }
  GetLuaBridge().Close();
  state->m_luaHost = nullptr;
  return ran;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const std::string files[] = {
      "OptionInfoList = OptionInfoList or {}\r\nOptionInfoList[\"Bgm_Volume\"] = 40\r\n"
      "OptionInfoList[\"Outdoor_ViewDistance\"] = 350.500000\r\nOptionInfoList[\"SkinName\"] = \"Dark\"\r\n",
      "OptionInfoList = {}\nOptionInfoList[\"Effect_Volume\"] = 250\nOptionInfoList[\"WIDTH\"] = -5\n"
      "OptionInfoList[\"Indoor_ViewLatitude\"] = -1000\nOptionInfoList[\"BITPERPIXEL\"] = 24\n",
      "OptionInfoList = {}\nOptionInfoList[\"Outdoor_ViewDistance\"] = 0/0\n"
      "OptionInfoList[\"SkinName\"] = string.rep(\"x\", 500)\n",
  };
  for (const std::string& f : files) seeds.emplace_back(f.begin(), f.end());
}

// Each input opens the script host twice and reads every option.
extern "C" std::size_t VelmoriaFuzzSmokeRounds() {
  return 200;
}

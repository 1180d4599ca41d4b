#pragma once
// CMercenaryAI: the host of one companion's AI script (index 0 the homunculus, 1 the mercenary). It
// holds one Lua 5.1 state, loads the script file into it and calls the script's global "AI" with the
// companion's actor id at most every 140 ms. The state is a sandbox: the base, table, string and math
// libraries, "os.time" and "os.clock", and "dofile", "loadfile" and "require" for source files under
// ./AI/ only; every run has an instruction budget, so a script that does not return is stopped as a
// script error. A broken script shows the "AI.lua error" box once per distinct error (with a chat and
// a trace line) and is loaded again only when its file changes or after 5 s.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

struct lua_State;

class CMercenaryAI {
 public:
  static constexpr std::uint32_t kStepMs = 140;
  static constexpr std::uint32_t kReloadMs = 5000;
  static constexpr const char* kBoxTitle = "AI.lua error";

  explicit CMercenaryAI(int index);
  virtual ~CMercenaryAI();
  CMercenaryAI(const CMercenaryAI&) = delete;
  CMercenaryAI& operator=(const CMercenaryAI&) = delete;

  // 0 loaded and run; 1 no path; 2 no state could be made (or its sandbox did not fit in its memory
  // budget); 3 the file could not be loaded or its top-level code failed (the state is kept).
  int Load(const char* path);
  // One step of the companion with the id: 1 when "AI" failed (the state is then closed), else 0.
  int Step(std::uint32_t actorId);
  bool IsLoaded() const { return m_luaState != nullptr; }
  // Whether an unloaded host may load its file now: at first, once the file changed since the last
  // failure, or 5 s after it.
  bool MayLoad(const char* path) const;
  int Index() const { return m_aiIndex; }
  lua_State* State() const { return m_luaState; }

  std::uint32_t m_cmdStartTime = 0;
  std::uint32_t m_cmdDuration = 0;
  std::uint32_t m_lastStepTime = 0;

 private:
  // Opens the sandbox's libraries and functions; false when the state has no room for them.
  bool RegisterFunctions();
  void Close();
  // The box, the chat line and the trace line of a script error, once per distinct text.
  void ReportError(const std::string& text);
  void NoteFailure();

  lua_State* m_luaState = nullptr;
  int m_aiIndex;
  std::string m_path;
  bool m_failed = false;
  std::uint32_t m_failTime = 0;
  std::filesystem::file_time_type m_failFileTime{};
  std::set<std::string> m_shownErrors;
};

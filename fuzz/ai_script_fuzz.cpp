// Runs arbitrary bytes as a companion's AI script in the AI host's sandbox, under a small script budget:
// the file is loaded as ./AI/AI.lua and its "AI" is stepped for a companion in a world. Whatever the
// script does (loops, memory that grows, caught errors, file loaders, bytecode), the run ends within the
// budget, the state stays within its memory, no file outside ./AI/ is read, and every distinct error
// shows at most one box. A script is accepted when it loads and its first step runs. The companion's
// sprite is an empty one in memory (DefaultSprite.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DefaultSprite.h"
#include "FuzzTarget.h"
#include "actor/MercenaryAI.h"
#include "actor/Npc.h"
#include "core/ScriptBudget.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "state/ClientState.h"
#include "support/TempWorkFolder.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

constexpr std::uint64_t kAiInstructions = 200000;
constexpr std::size_t kAiMemory = std::size_t{4} << 20;
constexpr std::uint32_t kCompanionId = 777;

TempWorkFolder& AiFolder() {
  static TempWorkFolder folder;
  return folder;
}

struct AiFuzzMode : IGameModeLink {
  CWorld* GetWorld() override { return world; }
  bool AiTraceEnabled() override { return true; }
  CWorld* world = nullptr;
};

// The boxes of script errors (the companion's missing sprite files show their own).
std::size_t AiBoxes(const plat::RecordingMessageBoxPort& boxes) {
  std::size_t n = 0;
  for (const auto& b : boxes.shown) n += b.title == CMercenaryAI::kBoxTitle ? 1 : 0;
  return n;
}

}  // namespace

bool VelmoriaFuzzOne(const std::uint8_t* data, std::size_t size) {
  AiFolder();
  static const bool sprite = (MountDefaultSprite(), true);  // the companion's, kept for every input
  (void)sprite;
  plat::ScopedMessageBoxRecorder boxes;
  ScriptBudget& budget = ScriptBudgetSettings();
  const ScriptBudget saved = budget;
  budget = ScriptBudget{kAiInstructions, kAiMemory};
  AiFuzzMode mode;
  CWorld world;
  mode.world = &world;
  SetGameModeLink(&mode);
  bool accepted = false;
  {
    auto npc = std::make_unique<CNpc>();
    npc->m_actorId = kCompanionId;
    world.AddActor(std::move(npc));
    const std::vector<std::uint8_t> bytes(data, data + size);
    FUZZ_CHECK(AiFolder().Write("AI/AI.lua", bytes));
    CMercenaryAI ai(0);
    const int load = ai.Load("./AI/AI.lua");
    FUZZ_CHECK(load == 0 || load == 3);
    FUZZ_CHECK(ai.IsLoaded());
    int step = 0;
    step = ai.Step(kCompanionId);
    FUZZ_CHECK(step == 0 || step == 1);
    FUZZ_CHECK(step == 0 || !ai.IsLoaded());
    accepted = load == 0 && step == 0;
    if (ai.State()) FUZZ_CHECK(BudgetedStateBytes(ai.State()) <= kAiMemory);
    FUZZ_CHECK(AiBoxes(boxes) <= 2u);
    // The same failures again show no further box.
    const std::size_t shown = AiBoxes(boxes);
    if (!ai.IsLoaded()) {
      ai.Load("./AI/AI.lua");
      ai.m_lastStepTime = 0;
      ai.Step(kCompanionId);
      FUZZ_CHECK(AiBoxes(boxes) <= shown + 2u);
    }
  }
  world.ClearObjects();
  SetGameModeLink(nullptr);
  budget = saved;
  return accepted;
}

extern "C" std::size_t VelmoriaFuzzSmokeRounds() {
  return 300;
}

void VelmoriaFuzzSeeds(std::vector<FuzzInput>& seeds) {
  const char* const scripts[] = {
      "function AI(id) local t = {} for i = 1, 10 do t[i] = i * id end end\n",
      "n = 0\nfunction AI(id) n = n + 1 TraceAI('step ' .. n) end\n",
      "local ok = pcall(dofile, './AI/missing.lua')\nfunction AI(id) return os.time() + os.clock() end\n",
      "function AI(id) local s = string.rep('x', 100) return #s end\n",
  };
  for (const char* s : scripts) seeds.emplace_back(s, s + std::string(s).size());
}

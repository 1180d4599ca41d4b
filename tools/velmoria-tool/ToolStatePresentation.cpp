// velmoria-tool state skill-fx | status-icon | pet: the client state's built-in presentation tables,
// without scripts.
//   skill-fx SKILL [--element E] [--level L] [--running EFFECT]
//                      prints the cast and begin effect and motion of a skill ("cast = E M", "begin = E
//                      M"), the waves the cast plays ("cast: wave NAME") and the steps its hit row runs
//                      as a recorder sees them ("hit: EVENT"), for a hit of level L (1 by default) from
//                      a source "S" at (10,0,20) on a target "T" at (30,0,40); --running lets EFFECT run
//                      on both of them already
//   status-icon ID GROUP [--job J]
//                      prints the icon file of a status in a display group for a character of job J
//   pet INTIMACY HUNGER
//                      prints the levels and words of the values and the default emotions of the seven
//                      situations at those levels
// Names are printed as UTF-8 (they are code page 949 texts).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ToolCommands.h"
#include "platform/api/CodePage.h"
#include "samples/RecordingEffectLink.h"
#include "state/ClientState.h"

namespace {

std::string Utf8(const std::string& text) {
  bool ok = false;
  const std::string utf8 = plat::MultiByteToUtf8(949, text, &ok);
  return ok ? utf8 : text;
}

void PrintEvents(const char* prefix, std::vector<std::string>& events) {
  for (const std::string& e : events) std::printf("%s: %s\n", prefix, Utf8(e).c_str());
  events.clear();
}

int SkillFx(const ToolArgs& args) {
  int skill = 0, element = 0, level = 1, running = 0;
  bool hasRunning = false;
  if (args.size() < 2 || !ParseInt(args[1], skill)) return StateUsage();
  for (std::size_t i = 2; i < args.size(); ++i) {
    const bool next = i + 1 < args.size();
    if (args[i] == "--element" && next && ParseInt(args[i + 1], element)) {
      ++i;
    } else if (args[i] == "--level" && next && ParseInt(args[i + 1], level)) {
      ++i;
    } else if (args[i] == "--running" && next && ParseInt(args[i + 1], running)) {
      hasRunning = true, ++i;
    } else {
      return StateUsage();
    }
  }
  RecordingEffectLink recorder;
  FakeEffectActor source(recorder, "S", Vector3(10.0f, 0.0f, 20.0f), 1);
  FakeEffectActor target(recorder, "T", Vector3(30.0f, 0.0f, 40.0f), 2);
  FakeEffectActor player(recorder, "P", Vector3(0.0f, 0.0f, 0.0f), 3);
  recorder.player = &player;
  if (hasRunning) source.running.insert(running), target.running.insert(running);

  CClientState& state = g_clientState;
  int effect = 0, motion = 0;
  state.GetSkillCastEffect(skill, effect, motion, element);
  std::printf("cast = %d %d\n", effect, motion);
  PrintEvents("cast", recorder.events);
  state.GetSkillBeginEffect(skill, effect, motion);
  std::printf("begin = %d %d\n", effect, motion);
  state.PlaySkillHitEffects(skill, level, &source, &target);
  PrintEvents("hit", recorder.events);
  return 0;
}

int StatusIcon(const ToolArgs& args) {
  int id = 0, group = 0, job = 0;
  if (args.size() < 3 || !ParseInt(args[1], id) || !ParseInt(args[2], group)) return StateUsage();
  for (std::size_t i = 3; i < args.size(); ++i) {
    if (args[i] == "--job" && i + 1 < args.size() && ParseInt(args[i + 1], job)) {
      ++i;
    } else {
      return StateUsage();
    }
  }
  CClientState& state = g_clientState;
  state.m_job = job;
  const char* icon = state.GetStatusIconFileName(id, group);
  std::printf("icon = %s\n", icon ? Utf8(icon).c_str() : "(none)");
  return 0;
}

int Pet(const ToolArgs& args) {
  int intimacy = 0, hunger = 0;
  if (args.size() != 3 || !ParseInt(args[1], intimacy) || !ParseInt(args[2], hunger)) return StateUsage();
  CClientState& state = g_clientState;
  state.ResetPetEmotionTable();
  const int intimacyLevel = CClientState::GetPetIntimacyLevel(intimacy);
  const int hungerLevel = CClientState::GetPetHungerLevel(hunger);
  std::string text;
  std::printf("intimacyLevel = %d\n", intimacyLevel);
  CClientState::GetPetIntimacyText(intimacy, text);
  std::printf("intimacy = %s\n", Utf8(text).c_str());
  std::printf("hungerLevel = %d\n", hungerLevel);
  CClientState::GetPetHungerText(hunger, text);
  std::printf("hunger = %s\n", Utf8(text).c_str());
  std::printf("emotions =");
  for (int s = 0; s < 7; ++s) std::printf(" %d", state.GetPetEmotion(hungerLevel, intimacyLevel, s));
  std::printf("\n");
  return 0;
}

}  // namespace

int CmdStatePresentation(const ToolArgs& args) {
  if (args.empty()) return StateUsage();
  if (args[0] == "skill-fx") return SkillFx(args);
  if (args[0] == "status-icon") return StatusIcon(args);
  if (args[0] == "pet") return Pet(args);
  return StateUsage();
}

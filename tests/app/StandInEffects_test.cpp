// The effects' stand-ins: the program installs the effect manager's and the game mode's for the client
// state's skill presentation; they launch nothing, have no player and say so once in the trace.
#include <gtest/gtest.h>

#include "app/StandIns.h"
#include "core/SoundMgr.h"
#include "samples/RecordingEffectLink.h"
#include "state/ClientState.h"
#include "support/core/CoreLinkDoubles.h"

TEST(StandInEffects, LaunchesNothingAndSaysSo) {
  TraceCatcher trace;
  RecordingEffectLink objects;  // only for its effect-making actors
  CStandInEffectMgr& effects = StandInEffectMgr();
  CStandInGameMode& game = StandInGameMode();
  SetEffectMgrLink(&effects);
  SetGameModeLink(&game);
  SetSoundMgr(nullptr);  // no sound manager: the presentation's waves reach nobody
  FakeEffectActor source(objects, "S", Vector3(1.0f, 2.0f, 3.0f), 1);
  FakeEffectActor target(objects, "T", Vector3(4.0f, 5.0f, 6.0f), 2);

  EXPECT_FALSE(effects.HasEffectType(26));
  EXPECT_EQ(effects.LaunchEffect(&source, 26, source.Position(), &target), nullptr);
  EXPECT_EQ(game.PlayerActor(), nullptr);
  // A row that shakes, launches between the actors and shoots arrows reaches nobody but the actors.
  CClientState state;
  state.PlaySkillHitEffects(152, 1, &source, &target);  // 308 S-T
  state.PlaySkillHitEffects(47, 1, &source, &target);   // arrows
  state.PlaySkillHitEffects(14, 1, &source, &target);   // 26 T L: on the target actor itself
  EXPECT_EQ(objects.events, (std::vector<std::string>{"launch 26 on T", "msg 44 1 to 26"}));
  for (const char* what : {"stand-in: effect manager", "stand-in: game mode"}) {
    int lines = 0;
    for (const std::string& l : trace.lines) lines += l == what;
    EXPECT_EQ(lines, 1) << what;
  }
  SetEffectMgrLink(nullptr);
  SetGameModeLink(nullptr);
}

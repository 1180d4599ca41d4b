// The effect side's stand-in: the program installs it for the client state; it launches nothing, has no
// player and says so once in the trace.
#include <gtest/gtest.h>

#include "app/StandIns.h"
#include "samples/RecordingEffectLink.h"
#include "state/ClientState.h"
#include "support/core/CoreLinkDoubles.h"

TEST(StandInEffects, LaunchesNothingAndSaysSo) {
  TraceCatcher trace;
  CStandInEffects& standIn = StandInEffects();
  SetStateEffectLink(&standIn);
  RecordingEffectLink objects;  // only for its effect-making objects
  SetStateEffectLink(&standIn);
  FakeEffectActor source(objects, "S", Vector3(1.0f, 2.0f, 3.0f), 1);
  FakeEffectActor target(objects, "T", Vector3(4.0f, 5.0f, 6.0f), 2);

  EXPECT_FALSE(standIn.HasEffectType(26));
  EXPECT_EQ(standIn.LaunchEffect(&source, 26, source.Position(), &target), nullptr);
  EXPECT_EQ(standIn.PlayerActor(), nullptr);
  // A row that shakes, launches between the objects and shoots arrows reaches nobody but the objects.
  CClientState state;
  state.PlaySkillHitEffects(152, 1, &source, &target);  // 308 S-T
  state.PlaySkillHitEffects(47, 1, &source, &target);   // arrows
  state.PlaySkillHitEffects(14, 1, &source, &target);   // 26 T L: on the target object itself
  EXPECT_EQ(objects.events, (std::vector<std::string>{"launch 26 on T", "msg 44 1 to 26"}));
  int lines = 0;
  for (const std::string& l : trace.lines) lines += l == "stand-in: effects";
  EXPECT_EQ(lines, 1);
  SetStateEffectLink(nullptr);
}

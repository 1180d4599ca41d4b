// The program's effect manager for the client state's skill presentation: it runs no effect id of a class
// not built yet, so the presentation launches those on the actors themselves as skill effect objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "actor/AbleToMakeEffect.h"
#include "app/AppEffects.h"
#include "app/StandIns.h"
#include "core/SoundMgr.h"
#include "effect/EffectMgr.h"
#include "effect/vel/VelEffect.h"
#include "samples/RecordingEffectLink.h"
#include "state/ClientState.h"
#include "support/core/CoreLinkDoubles.h"

TEST(StandInEffects, ManagerRunsNoUnbuiltClassAndMakesSkillEffectObjects) {
  TraceCatcher trace;
  RecordingEffectLink objects;  // only for its effect-making actors
  CStandInGameMode& game = StandInGameMode();
  InstallEffectManagers();
  ASSERT_NE(CEffectMgr::GetInstance(), nullptr);
  IEffectMgrLink& effects = EffectMgrLink();
  EXPECT_EQ(&effects, CEffectMgr::GetInstance()) << "the program's manager is the effect link";
  SetGameModeLink(&game);
  SetSoundMgr(nullptr);  // no sound manager: the presentation's waves reach nobody
  FakeEffectActor source(objects, "S", Vector3(1.0f, 2.0f, 3.0f), 1);
  FakeEffectActor target(objects, "T", Vector3(4.0f, 5.0f, 6.0f), 2);

  EXPECT_FALSE(effects.HasEffectType(26));
  EXPECT_TRUE(effects.HasEffectType(1025)) << "the magic floor is built";
  EXPECT_TRUE(effects.HasEffectType(974)) << "the emitter is built";
  EXPECT_EQ(effects.LaunchEffect(&source, 26, source.Position(), &target), nullptr);
  EXPECT_EQ(game.PlayerActor(), nullptr);
  // A row that shakes, launches between the actors and shoots arrows reaches nobody but the actors.
  CClientState state;
  state.PlaySkillHitEffects(152, 1, &source, &target);  // 308 S-T
  state.PlaySkillHitEffects(47, 1, &source, &target);   // arrows
  state.PlaySkillHitEffects(14, 1, &source, &target);   // 26 T L: on the target actor itself
  EXPECT_EQ(objects.events, (std::vector<std::string>{"launch 26 on T", "msg 44 1 to 26"}));
  EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), "stand-in: game mode"), 1);

  // The skill effect objects are the real ones, made only for an effect owner.
  EXPECT_EQ(effects.MakeSkillEffect(nullptr, 26, Vector3()), nullptr);
  CAbleToMakeEffect owner;
  ISkillEffect* made = effects.MakeSkillEffect(&owner, 26, Vector3());
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<CVelEffect*>(made->Object()), nullptr);
  EXPECT_EQ(made->GetDuration(), 160);
  delete made->Object();
  EXPECT_FALSE(trace.Logged("stand-in: skill effect"));

  RemoveEffectManagers();
  EXPECT_EQ(CEffectMgr::GetInstance(), nullptr);
  EXPECT_NE(&EffectMgrLink(), static_cast<IEffectMgrLink*>(&objects))
      << "the link was given up, not restored";
  SetGameModeLink(nullptr);
}

#pragma once
// What an actor's tests stand on: the sprite fixture (files, fake clock, replay, sound, error boxes)
// with a world whose game mode records what the actors ask of it, an effect manager making recording
// skill effect objects, a fresh client state and a random source that answers a fixed sequence.
#include <memory>
#include <utility>

#include "state/ClientState.h"
#include "state/StateGlobals.h"
#include "support/actor/ActorDoubles.h"
#include "support/actor/SpriteFixture.h"
#include "support/state/StateLinkDoubles.h"
#include "world/World.h"

class ActorFixture : public SpriteFixture {
 protected:
  ActorFixture() {
    ResetStateGlobals();
    game_.view = &view_;
    game_.world = &world_;
    SetGameModeLink(&game_);
  }
  ~ActorFixture() override {
    world_.ClearObjects();
    world_.attr = nullptr;  // the test's own grid
    SetGameModeLink(nullptr);
  }

  // Puts an object into the world's object list (which owns it) and answers it.
  template <class T>
  T* Add(std::unique_ptr<T> object) {
    T* raw = object.get();
    world_.AddObject(std::move(object));
    return raw;
  }
  // Into the object list and the actor list.
  template <class T>
  T* AddActor(std::unique_ptr<T> actor) {
    T* raw = actor.get();
    world_.AddActor(std::move(actor));
    return raw;
  }

  RecordingSkillEffectMgr effects_;
  FixedStateRandom random_;
  RecordingActorGameMode game_;
  CWorld world_;
};

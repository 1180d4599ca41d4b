#pragma once
// What the effect layer's tests stand on: the sprite drawing fixture (files, fake clock, sound that
// notes its waves, a 640 x 480 renderer on a recording device with the view matrix that puts the origin
// 100 units in front of the eye), a world in a game mode that records its messages, the effect manager
// and its particle pools made as the program makes them, installed as the effect link, and the
// renderer's list reset destroying the released effects. Effect classes of the tests' own (probes)
// note what is asked of them in a journal that outlives them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effect/Effect.h"
#include "effect/EffectMemoryMgr.h"
#include "effect/EffectMgr.h"
#include "state/ClientState.h"
#include "state/EffectMgrLink.h"
#include "support/actor/ActorDoubles.h"
#include "support/actor/SpriteDrawFixture.h"
#include "world/GameObject.h"
#include "world/World.h"

// A world object with a server id at a place (an actor, the player or a ground skill object).
class PlacedObject : public CGameObject {
 public:
  PlacedObject(std::uint32_t id, const Vector3& at) : id_(id), at_(at) {}
  std::uint32_t GetServerId() const override { return id_; }
  bool GetWorldPos(Vector3& out) const override {
    out = at_;
    return true;
  }
  void MoveTo(const Vector3& at) { at_ = at; }

 private:
  std::uint32_t id_;
  Vector3 at_;
};

// What the probes were asked, in order ("init 500", "process 500", ...), across their lifetimes.
inline std::vector<std::string>& ProbeJournal() {
  static std::vector<std::string> journal;
  return journal;
}

// An effect that notes its steps, holds one plain particle (when the pool gives one) that it draws as a
// billboard, and plays a wave at frame 5.
class ProbeEffect : public CEffect {
 public:
  void Init() override {
    Note("init");
    particle = TakeEffectParticle(position, CParticle::kDefaultRenderFlags);
  }
  void Process() override { Note("process"); }
  void Render() override {
    Note("render");
    if (particle) particle->Render(false, 0.0f, 1.0f, 0.0f, 1.0f, 0, true);
  }
  void Release() override {
    Note("release");
    GiveBackEffectParticle(particle);
    particle = nullptr;
  }
  void Restart() override { Note("restart"); }
  void StartSounds() override { AddTimedEvent(TimedEvent::kSound, "effect\\probe.wav", 5, 0.0f); }
  ~ProbeEffect() override { Note("delete"); }

  void Note(const std::string& what) { ProbeJournal().push_back(what + " " + std::to_string(effectId)); }
  CParticle* particle = nullptr;
};

// A probe that is launched once per owner.
class SingleProbeEffect : public ProbeEffect {
 public:
  void Init() override {
    ProbeEffect::Init();
    singleInstance = true;
  }
};

// A probe that ends by time.
class TimedProbeEffect : public ProbeEffect {
 public:
  TimedProbeEffect() { duration = 3; }
  bool IsAlive() override { return !IsTimeUp(); }
};

class EffectFixture : public SpriteDrawFixture {
 protected:
  EffectFixture() {
    ProbeJournal().clear();
    g_clientState.isEffectOn = 1;  // effects shown, as start-up leaves the option
    view_.viewMatrix = camera_;
    game_.view = &view_;
    game_.world = &world_;
    world_.gameMode = &game_;
    SetGameModeLink(&game_);
    CEffectMgr::CreateInstance();
    CEffectMemoryMgr::CreateInstance();
    manager_ = CEffectMgr::GetInstance();
    SetEffectMgrLink(manager_);
    renderer_.destroyReleasedEffects = [] {
      if (CEffectMgr* m = CEffectMgr::GetInstance()) m->DestroyReleased();
    };
  }
  ~EffectFixture() override {
    world_.ClearObjects();  // the world's clear-all ends every effect
    world_.gameMode = nullptr;
    SetEffectMgrLink(nullptr);
    CEffectMemoryMgr::DestroyInstance();
    CEffectMgr::DestroyInstance();
    renderer_.destroyReleasedEffects = nullptr;
    SetGameModeLink(&mode_);
    g_clientState.m_accountId = 0;
    g_clientState.isEffectOn = 0;
  }

  // Registers a test class for effect ids, in place of the class the id table gives them.
  template <class T>
  void Register(std::initializer_list<int> ids) {
    for (int id : ids) {
      manager_->allocators.erase(id);
      ASSERT_TRUE(manager_->RegisterAllocator(id, MakeEffectAllocator<T>())) << id;
    }
  }
  // An actor of the world with that id at a place.
  PlacedObject* AddActorAt(std::uint32_t id, const Vector3& at) {
    auto object = std::make_unique<PlacedObject>(id, at);
    PlacedObject* raw = object.get();
    world_.AddActor(std::move(object));
    return raw;
  }
  // The world's player, whose position is the listener's.
  PlacedObject* AddPlayerAt(std::uint32_t id, const Vector3& at) {
    auto object = std::make_unique<PlacedObject>(id, at);
    PlacedObject* raw = object.get();
    world_.AddObject(std::move(object));
    world_.player = raw;
    g_clientState.m_accountId = static_cast<decltype(g_clientState.m_accountId)>(id);
    return raw;
  }
  // An effect of a test class registered under the id, launched through the manager at a place.
  template <class T>
  T* Launch(int id, int owner = 0, const Vector3& at = Vector3()) {
    Register<T>({id});
    return dynamic_cast<T*>(manager_->LaunchEffect(owner, id, at, 0, -1, false));
  }
  // Quads the effects filed in one drawn frame, over every list.
  std::size_t DrawnQuads() {
    manager_->Render(view_.viewMatrix);
    std::size_t n = 0;
    for (int l = 0; l < kRenderListCount; ++l) n += renderer_.ListSize(static_cast<RenderListId>(l));
    renderer_.DrawScene();
    return n;
  }
  static IEffectMemoryPool* Pool(int index) { return CEffectMemoryMgr::GetInstance()->Pool(index); }
  // Every particle made is back in its pool.
  static void ExpectAllGivenBack() {
    for (int i = 0; i < kEffectPoolCount; ++i) EXPECT_EQ(Pool(i)->FreeCount(), Pool(i)->MadeCount()) << i;
  }
  // One drawn frame: the effects drawn, then the renderer's lists drawn and reset.
  void DrawFrame() {
    manager_->Render(view_.viewMatrix);
    renderer_.DrawScene();
  }
  static int JournalCount(const std::string& line) {
    int n = 0;
    for (const std::string& l : ProbeJournal()) n += l == line;
    return n;
  }

  RecordingActorGameMode game_;
  CWorld world_;
  CEffectMgr* manager_ = nullptr;
};

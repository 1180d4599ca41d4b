#pragma once
// What the skill effect object's tests stand on: the effect fixture with the program's skill effect
// maker, the listener (the world's player) at the origin, an owner outside the world's lists (a game
// actor, so that the kicks can set its state), a sound manager that keeps where each wave was placed,
// .str files made in code, world updates with or without a logic tick, and the looks at an effect's
// primitives that its tests share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/GameActor.h"
#include "effect/prim/EffectPrim.h"
#include "effect/vel/VelEffect.h"
#include "render/TextureMgr.h"
#include "res/EZeffectRes.h"
#include "samples/RecordingSoundMgr.h"
#include "support/effect/EffectFixture.h"
#include "writers/EffectWriters.h"

// The waves with the offset and height they were placed at.
struct PlacedWaves : RecordingSoundMgr {
  struct Wave {
    std::string name;
    float x, y, z;
  };
  bool PlayWave(const char* name, float x, float y, float z, int far, int near, float volume) override {
    placed.push_back({name ? name : "", x, y, z});
    return RecordingSoundMgr::PlayWave(name, x, y, z, far, near, volume);
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Wave& w : placed) n += w.name == name;
    return n;
  }
  std::vector<Wave> placed;
};

class VelFixture : public EffectFixture {
 protected:
  VelFixture() {
    manager_->SetSkillEffectMaker(&MakeVelEffect);
    AddPlayerAt(1, Vector3());
    owner_ = std::make_unique<CGameActor>();
    owner_->m_actorId = 77;
    owner_->m_pos = Vector3(10.0f, 0.0f, 20.0f);
    owner_->m_angle = 90.0f;
    game_.ticks = 1;
  }

  // A .str animation under the effect folder: an empty layer 0 and one layer of a 20 x 20 quad set at
  // frame 0 that ends with a change key at `lastFrame`.
  void AddStr(const std::string& name, int lastFrame) {
    StrKeyFrame base = fixtures::MakeStrKey(0, 0);
    base.x = 320.0f;
    base.y = 240.0f;
    base.us = base.vs = 1.0f;
    const float xs[4] = {-10.0f, 10.0f, 10.0f, -10.0f}, ys[4] = {-10.0f, -10.0f, 10.0f, 10.0f};
    for (int i = 0; i < 4; ++i) {
      base.cornerX[i] = xs[i];
      base.cornerY[i] = ys[i];
    }
    base.red = base.green = base.blue = base.alpha = 255.0f;
    fixtures::StrLayerDesc layer;
    layer.textureNames.push_back("t0.bmp");
    layer.keys = {base, fixtures::MakeStrKey(lastFrame, 1)};
    fixtures::StrFileDesc file;
    file.layers = {fixtures::StrLayerDesc{}, layer};
    AddDataFile("texture\\effect\\" + name, fixtures::WriteStr(file));
  }

  CVelEffect* Launch(int id, float x = 0.0f, float y = 0.0f, float z = 0.0f, int angle = 0) {
    ISkillEffect* e = owner_->LaunchEffect(id, x, y, z, angle);
    return e ? dynamic_cast<CVelEffect*>(e->Object()) : nullptr;
  }
  // World updates with one logic tick each (or none).
  void Update(int n = 1) {
    for (int i = 0; i < n; ++i) world_.Process();
  }
  // Whether the world still holds the object.
  bool InWorld(const CGameObject* object) const {
    for (const auto& o : world_.Objects())
      if (o.get() == object) return true;
    return false;
  }
  // Updates until the effect has left the world (at most `limit`); answers how many ran.
  int UpdatesUntilGone(const CGameObject* effect, int limit) {
    int n = 0;
    while (InWorld(effect) && n < limit) {
      Update();
      ++n;
    }
    return n;
  }

  // The effect's primitives of one kind, in the order it made them.
  static std::vector<CEffectPrim*> OfKind(const CVelEffect* e, int kind) {
    std::vector<CEffectPrim*> out;
    for (CEffectPrim* p : e->m_primitives)
      if (p->m_kind == kind) out.push_back(p);
    return out;
  }
  // The effect's own update, without the world's: its primitives keep the values they were given.
  static void Step(CVelEffect* e, int n = 1) {
    for (int i = 0; i < n; ++i) e->OnProcess();
  }
  static void Run(CVelEffect* e, int n) { Step(e, n); }
  // Launches the effect (its duration set when one is given) and runs its own updates: `updates` of
  // them, but none past its duration.
  CVelEffect* Run(int id, int updates, int duration = 0) {
    CVelEffect* e = Launch(id);
    if (duration) e->SetDuration(duration);
    for (int i = 0; i < updates && e->m_frame < e->m_duration; ++i) e->OnProcess();
    return e;
  }
  // The updates (counted from 0, of the first `frames`) on which a primitive of the kind appeared.
  static std::vector<int> SpawnFrames(CVelEffect* e, int kind, int frames) {
    std::vector<int> out;
    for (int f = 0; f < frames; ++f) {
      const std::size_t before = OfKind(e, kind).size();
      Step(e);
      if (OfKind(e, kind).size() > before) out.push_back(f);
    }
    return out;
  }
  static CTexture* Tex(const std::string& name) { return g_texMgr.GetTexture(name, false); }
  static bool HasTexture(const CEffectPrim* p, const std::string& name, std::size_t slot = 0) {
    return p->m_textures.size() > slot && p->m_textures[slot] == Tex(name);
  }
  // How many of the primitive's layers are on.
  static int LayersOn(const CEffectPrim* p) {
    int n = 0;
    for (const PrimSlot& s : p->m_slots) n += s.active;
    return n;
  }
  // World updates until the effect has left the world (at most `limit`), its primitives drawn before
  // each; answers how many ran.
  int DrawnUpdatesUntilGone(const CVelEffect* e, int limit) {
    int n = 0;
    while (InWorld(e) && n < limit) {
      for (CEffectPrim* p : e->m_primitives) p->Render(camera_);
      renderer_.DrawScene();
      Update();
      ++n;
    }
    return n;
  }

  PlacedWaves waves_;
  std::unique_ptr<CGameActor> owner_;
};

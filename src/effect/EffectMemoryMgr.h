#pragma once
// CEffectMemoryMgr: the four particle pools, one per particle class, kept for the whole run (made in
// the start-up chain right after CEffectMgr, deleted right before it). Effects take their particles
// with the take functions below and give each back exactly once with GiveBackEffectParticle, in their
// Release at the latest. A pool reuses its free particles first in, first out (reset to their initial
// values; the fields the reset does not set keep what their last user left) and makes a new one when
// none is free, up to its limit; it never shrinks.
//
// Pool index 0 CParticle, 1 CSpriteParticle, 2 CEZ2STRParticle, 3 CMultiTexParticle.
#include <cstddef>
#include <deque>
#include <memory>
#include <new>
#include <vector>

#include "effect/EZ2STRParticle.h"
#include "effect/MultiTexParticle.h"
#include "effect/Particle.h"
#include "effect/SpriteParticle.h"
#include "res/Singleton.h"

enum EffectPoolIndex : int {
  kPoolParticle = 0,
  kPoolSprite = 1,
  kPoolStr = 2,
  kPoolMultiTex = 3,
  kEffectPoolCount = 4
};

// One pool's interface.
class IEffectMemoryPool {
 public:
  virtual ~IEffectMemoryPool() = default;
  // A particle of the pool's class at its initial values, or null when none can be made.
  virtual CParticle* Take() = 0;
  // Puts a particle of the pool's class back; false (the particle untouched) when it is of another class
  // or already in the pool.
  virtual bool GiveBack(CParticle* particle) = 0;
  // Particles waiting in the pool, and every particle it has made.
  virtual std::size_t FreeCount() const = 0;
  virtual std::size_t MadeCount() const = 0;
  // The most particles the pool makes; Take answers null beyond it.
  virtual void SetLimit(std::size_t limit) = 0;
};

template <class T>
class CEffectMemoryPool : public IEffectMemoryPool {
 public:
  // A pool makes at most this many particles by default: far more than all the effects of a crowded
  // map hold, and a bound on what a script's particle count can take.
  static constexpr std::size_t kDefaultLimit = 65536;

  ~CEffectMemoryPool() override {
    for (T* p : freeParticles) delete p;
  }

  CParticle* Take() override {
    if (!freeParticles.empty()) {
      T* p = freeParticles.front();
      freeParticles.pop_front();
      p->pooled = false;
      p->Reset();
      return p;
    }
    if (made_ >= limit_) return nullptr;
    T* p = new (std::nothrow) T(Vector3(), -1);
    if (p) ++made_;
    return p;
  }

  bool GiveBack(CParticle* particle) override {
    T* p = dynamic_cast<T*>(particle);
    if (!p || p->pooled) return false;
    p->pooled = true;
    p->ForgetResources();
    freeParticles.push_back(p);
    return true;
  }

  std::size_t FreeCount() const override { return freeParticles.size(); }
  std::size_t MadeCount() const override { return made_; }
  void SetLimit(std::size_t limit) override { limit_ = limit; }

  std::deque<T*> freeParticles;  // owned

 private:
  std::size_t made_ = 0;
  std::size_t limit_ = kDefaultLimit;
};

class CEffectMemoryMgr : public TSingleton<CEffectMemoryMgr> {
 public:
  CEffectMemoryMgr();
  ~CEffectMemoryMgr();
  CEffectMemoryMgr(const CEffectMemoryMgr&) = delete;
  CEffectMemoryMgr& operator=(const CEffectMemoryMgr&) = delete;

  // Creates the four pools in pool-index order; false (after the box "Input sequence is incorrect.")
  // when the pools are not made in that order.
  bool Init();
  bool InstanceReady() const { return initialized; }

  // That pool's particle (null for an unknown index), and back to that pool.
  CParticle* TakeParticle(int poolIndex);
  bool GiveBackParticle(int poolIndex, CParticle* particle);
  IEffectMemoryPool* Pool(int poolIndex) const;

  bool initialized = false;
  std::vector<std::unique_ptr<IEffectMemoryPool>> pools;

 private:
  template <class T>
  bool AddPool(int index);
};

// A particle of that pool at a position with render flags, its pool index set; null when the pool
// cannot give one (or there are no pools), and the effect then goes without it.
CParticle* TakeEffectParticle(const Vector3& position, int renderFlags);
CSpriteParticle* TakeSpriteParticle(const Vector3& position, int renderFlags);
CEZ2STRParticle* TakeStrParticle(const Vector3& position, int renderFlags);
CMultiTexParticle* TakeMultiTexParticle(const Vector3& position, int renderFlags);
// Gives a particle back to the pool of its pool index (null does nothing). A particle that no pool takes
// (its index names another class, or there are no pools) is deleted; one given back twice is left where
// it is, so that no two effects ever hold it.
void GiveBackEffectParticle(CParticle* particle);

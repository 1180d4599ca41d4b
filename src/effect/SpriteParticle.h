#pragma once
// CSpriteParticle: a particle that plays one action of a sprite (.spr images with their .act actions)
// as a camera-facing billboard; every layer of the current action frame becomes one quad of the
// renderer's per-frame pool. Its effect class sets the resources, the action, the loop mode, the frame
// delay, size, alpha and render flags, advances `age` once per logic tick and calls Render once per
// drawn frame.
//
// The particle holds one lock on each resource it holds; it gives them up when another resource
// replaces them and when it goes back to its pool (ForgetResources), so pooled particles keep nothing
// cached.
#include <string>

#include "effect/Particle.h"

class CActRes;
class CSprRes;

class CSpriteParticle : public CParticle {
 public:
  // What happens after the last frame of the action.
  enum LoopMode : int {
    kLoopWrap = 0,  // back to frame 0
    kLoopOnce = 1,  // `life` becomes -1 and nothing is drawn any more
    kLoopHold = 2,  // the last frame stays
    kLoopStill = 3  // the frame never advances
  };
  // `flags` bit: the layers' own colours instead of the particle's.
  static constexpr std::uint32_t kFlagLayerColours = 0x200;

  CSpriteParticle(const Vector3& position, int renderFlags);
  ~CSpriteParticle() override;

  // CParticle::Reset plus no travel, spin, frame delay, resources, action, frame or loop mode.
  void Reset();
  // Gives up the held resources (their locks).
  void ForgetResources();
  // Replace the held sprite or action file with the named one from the resource cache (none when it
  // does not load).
  void SetSpr(const std::string& name);
  void SetAct(const std::string& name);
  // Advances the frame (at most once a call) and files one quad per layer of the current frame.
  void Render();

  Vector3 travel;            // for classes that move the particle; not read here
  float spin = 0.0f;         // likewise
  float frameDelay = 0.0f;   // logic ticks per frame, truncated; below 1 every draw advances
  float travelAccel = 0.0f;  // not reset; for classes that move the particle
  CSprRes* spriteRes = nullptr;
  CActRes* actionRes = nullptr;
  int action = 0;
  int actionFrame = 0;
  int loopMode = kLoopWrap;

 private:
  // Advances the frame by the loop mode; false when a play-once action has ended.
  bool AdvanceFrame();
};

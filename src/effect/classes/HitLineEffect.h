#pragma once
// CHitLineEffect: sixteen glowing trails that bounce away from the effect along random directions, each
// bounce shorter and lower; each trail is 20 thin three-sided tube segments that follow the history of
// the trail's head, dimmer and bluer toward the tail.
#include <cstdint>
#include <memory>
#include <vector>

#include "effect/Effect.h"
#include "effect/Particle.h"

class CHitLineEffect : public CEffect {
 public:
  static constexpr int kHistory = 21;
  static constexpr int kSegments = 20;

  // A segment's own values: its trail's intensity and heading, the step length and the head's
  // history (phase in degrees and bounce count, entry k being k ticks ago). A tube has three faces
  // drawn in one frame; the first two are filed from quads of their own so that each keeps its corners
  // until the frame is drawn.
  struct Segment {
    std::int32_t intensity = 0;
    std::int32_t yaw = 0;
    float stepLength = 14.0f;
    float phase[kHistory] = {};
    std::int8_t bounces[kHistory] = {};
    std::unique_ptr<CParticle> faces[2];
  };

  CHitLineEffect();
  ~CHitLineEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  static void StepParticle(CParticle& p, Segment& s);
  void DrawSegment(CParticle& p, Segment& s);
  // The trail point of history entry k, relative to the particle position.
  static Vector3 TrailPoint(const Segment& s, int k);

  std::vector<CParticle*> particles;
  Vector3 prevHead;
  Vector3 prevTail;
  // The values of particles[i], by index.
  std::vector<Segment> segments;
};

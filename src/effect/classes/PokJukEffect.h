#pragma once
// CPokJukEffect: a repeating firework of 640 coloured sparks: each waits 300 to 349 ticks, rises unseen
// for 155 ticks, bursts in its own direction while drifting down and fading, flashes for a moment and
// starts over about every 2000 ticks; each spark draws a second, smaller and dimmer square at its
// trail point three ticks behind. It lives while its owner resolves. The id table gives it no effect
// id.
#include <array>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CPokJukEffect : public CEffect {
 public:
  static constexpr int kDefaultId = 297;
  static constexpr int kSparks = 640;

  struct Spark {
    Vector3 trail[4];
    int state = 0;  // 0 rising, 1 bursting
    int flash = 0;  // 0, 1 or 2
    int flashStart = 0;
  };

  CPokJukEffect();
  ~CPokJukEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return IsOwnerAlive(); }

  // The colour of a draw 0..4: blue, red, green, yellow, magenta.
  static void PickSparkColour(CParticle* p, int pick);
  // A point turned about the x axis by (450 - latitude) mod 360 and then about the y axis by
  // 360 - longitude (whole degrees).
  static Vector3 FaceCamera(const Vector3& point, int latitude, int longitude);

  std::vector<CParticle*> particles;  // groups k = 0..3 of sparks i = 0..159
  std::array<Spark, kSparks> sparks{};
  // The particles of the sparks' dimmer second squares, one per spark number, taken from the pool when
  // first drawn: a particle files its own quad, which the renderer keeps by address until the frame is
  // drawn, so one particle cannot file two different squares in the same frame.
  std::vector<CParticle*> trailQuads;

 private:
  void SpawnSparks();
  void StepSpark(CParticle* p);
  void DrawSpark(CParticle* p);
};

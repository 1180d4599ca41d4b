#pragma once
// CElectricEffect: eight crackling lightning arches that grow out of the effect, each a chain of
// three-sided tubes around jittered segments, added in ticks 20 to 23 (four copies of each arch) and
// kept in their world directions; a crackle plays at tick 25 and the effect ends at frame 300. The id
// table gives it no effect id.
#include <cstdint>
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CElectricEffect : public CEffect {
 public:
  CElectricEffect();
  ~CElectricEffect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  // The arch's profile angle of segment edge n (0..20): the smaller of 9 × (21 - n) and 180.
  static int Profile(int n);
  // The heading of a segment from its two ends (x and z), 270 for a zero length.
  static int HeadingOf(const Vector3& start, const Vector3& end);

  std::vector<CParticle*> particles;  // per call of SpawnBolts: arches k, segments j, faces i
  int tickCount = 0;
  Vector3 segStart;
  Vector3 segEnd;
  Vector3 prevStart;
  Vector3 prevEnd;
  std::int16_t heading = 0;

 private:
  void SpawnBolts(int baseAngle);
  void StepBolt(CParticle* p);
  void BuildBoltSegment(CParticle* p);
  void DrawBoltFace(CParticle* p);
};

#pragma once
// CSphereWind2Effect: the timed pink variant of the ivy sphere: each of its twenty ribbons starts up to
// 19 ticks late, fades in to alpha 50, holds, fades out from age 71, grows by 1 percent a tick and
// turns its plane a degree a tick; it turns with the camera and ends at frame 200. The id table gives
// it no effect id.
#include <vector>

#include "effect/Effect.h"

class CParticle;

class CSphereWind2Effect : public CEffect {
 public:
  static constexpr int kDefaultId = 408;

  CSphereWind2Effect();
  ~CSphereWind2Effect() override;

  void Init() override;
  void Process() override;
  void Render() override;
  void Release() override;
  bool IsAlive() override { return !IsTimeUp(); }

  std::vector<CParticle*> particles;  // 20 groups of segments j = 0..20
  Vector3 prevOuter;
  Vector3 prevInner;
};

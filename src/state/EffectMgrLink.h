#pragma once
// What the world and the view ask of the effect manager, which sits in a layer above them: whether it
// runs an effect id, starting a map's effect source, running the map's effect-tool scripts, ending
// every effect and drawing the running ones. The effect manager installs its link at start-up; until
// then there are no effects.
#include "math/Matrix3x4.h"
#include "math/Vector3.h"

class IEffectMgrLink {
 public:
  virtual ~IEffectMgrLink() = default;

  // True when the manager has an allocator for the effect id.
  virtual bool HasEffectType(int effectId);
  // Starts the effect at a point with no owner (a map's effect source).
  virtual void LaunchEffect(int effectId, const Vector3& position);
  // Runs the map's effect-tool scripts (after the map's effect sources were made).
  virtual void LoadMapEffectTool(int flag);
  // Ends every running effect.
  virtual void Clear();
  // Queues the running effects' drawing with the view matrix.
  virtual void Render(const Matrix3x4& view);
};

// The link in use; SetEffectMgrLink(nullptr) restores the one that has no effects. The caller keeps
// ownership.
IEffectMgrLink& EffectMgrLink();
void SetEffectMgrLink(IEffectMgrLink* link);

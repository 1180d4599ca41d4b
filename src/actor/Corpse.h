#pragma once
// CCorpse: the body an actor leaves when it dies. It lies flat on the last frame of its action, turned
// to the camera, and fades out over 255 ticks of 24 ms (about 6.1 s), after which the world deletes it.
#include <cstdint>

#include "actor/RenderObject.h"

class CCorpse : public CRenderObject {
 public:
  // The ticks of 24 ms until the corpse has faded out.
  static constexpr float kFadeTicks = 255.0f;

  CCorpse();

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
};

#pragma once
// CMandraAttackEffect: a monster's attack sprite played once at its target actor after a delay in 24 ms
// ticks (the root attacks of plant monsters and their kin).
#include <cstdint>

#include "actor/RenderObject.h"

class CMandraAttackEffect : public CRenderObject {
 public:
  enum : int { kMsgStart = 14 };

  CMandraAttackEffect();
  bool OnProcess() override;
  // 14: target actor id, pointer to the delay (float ticks) or null, attacker's job.
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  static const char* SpriteOf(int job);

  float m_delay = 0.0f;
};

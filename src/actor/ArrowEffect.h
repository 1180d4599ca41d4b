#pragma once
// CArrowEffect: an arrow or a monster's bullet flying from a start point to an actor (message 14) or to
// a ground point (message 64), after a delay in 24 ms ticks. It flies for 8 ticks, or fewer when the
// target is near (under 40 units the speed grows by 40 / distance), and then ends.
#include <cstdint>

#include "actor/RenderObject.h"

class CWorld;

class CArrowEffect : public CRenderObject {
 public:
  enum : int { kMsgAtActor = 14, kMsgAtGround = 64 };

  CArrowEffect();
  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  // The sprite file of a shooter's job (the action file has the same name ending in .act).
  static const char* SpriteOf(int job);
  // An arrow of the shooter's job put into the world, flying from `from` at the actor after
  // `delayTicks` ticks. An arrow needs someone to fly at: none is shot at an actor that is not in the
  // world. Answers the arrow, or nullptr.
  static CArrowEffect* ShootAtActor(CWorld& world, const Vector3& from, std::uint32_t targetId,
                                    int delayTicks, int shooterJob);
  // The default arrow put into the world, flying from `from` to the ground point at once.
  static CArrowEffect* ShootToGround(CWorld& world, const Vector3& from, const Vector3& to);

  Vector3 m_start;
  Vector3 m_velocity;
  Vector3 m_target;
  float m_speedFactor = 0.0f;
  std::uint32_t m_targetActor = 0;
  float m_delay = 0.0f;
  std::int32_t m_counter = 0;

 private:
  void Begin(const Vector3& from, const float* delay);
  bool m_launched = false;
};

#pragma once
// CEffectMaker: an invisible effect source of the map (one per effect source of the world file whose
// effect the effect manager does not run itself). While the player is within 130 units it launches its
// effect every period (in logic ticks); its counter keeps counting while the player is away, so the
// effect comes at once when the player nears.
#include <cstdint>

#include "actor/AbleToMakeEffect.h"

struct WorldEffectSource;

class CEffectMaker : public CAbleToMakeEffect {
 public:
  enum : int { kMsgStart = 14, kMsgEffectParams = 46 };
  static constexpr float kNearDistance = 130.0f;

  CEffectMaker();
  bool OnProcess() override;
  // 14: pointer to the world file's effect source record.
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4&) override {}

  std::int32_t m_counter = 360;
  std::int32_t m_period = 360;
  std::int32_t m_effectId = -1;
  std::uint32_t m_params[4] = {0, 0, 0, 0};
};

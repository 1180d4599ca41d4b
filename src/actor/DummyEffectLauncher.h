#pragma once
// CDummyEffectLauncher: an invisible object that plays one effect at a map position for a time (in
// logic ticks; 300 when none is given).
#include <cstdint>

#include "actor/AbleToMakeEffect.h"

class CDummyEffectLauncher : public CAbleToMakeEffect {
 public:
  enum : int { kMsgStart = 14 };
  static constexpr std::int32_t kDefaultDuration = 300;

  CDummyEffectLauncher();
  bool OnProcess() override;
  // 14: pointer to the position, effect id, duration (ticks), offset value.
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4&) override {}

  std::int32_t m_duration = kDefaultDuration;
};

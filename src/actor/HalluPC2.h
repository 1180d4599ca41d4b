#pragma once
// CHalluPC2: a reddish copy of a player character (message 0 always gives it the red colour) that fades
// like the after-image and draws its weapon additively.
#include "actor/Pc.h"

class CHalluPC2 : public CPc {
 public:
  explicit CHalluPC2(const CPc& source);
  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;

  std::int32_t m_ticks = 0;
};

#pragma once
// CBlurPC: an after-image of a player character that fades. It copies the source's look at
// construction, takes its colour with message 0 (alpha 180, then a step of 8 a tick) and ends once its
// alpha runs out.
#include "actor/Pc.h"

class CBlurPC : public CPc {
 public:
  explicit CBlurPC(const CPc& source);
  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;
};

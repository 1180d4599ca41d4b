#pragma once
// CHalluPC: a hallucination copy of a player character. It stays about 110 ticks, launches its closing
// effect at its 110th tick, then fades by its alpha step every fourth tick until it ends.
#include "actor/Pc.h"

class CHalluPC : public CPc {
 public:
  // The closing effect and the tick before which it starts.
  static constexpr int kClosingEffect = 793;

  explicit CHalluPC(const CPc& source);
  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;

  std::int32_t m_ticks = 0;
};

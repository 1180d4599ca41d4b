#pragma once
// CHalluPlant: a plant that stands for 60 ticks for a hallucination effect. The effect routine that
// makes it places it and sets its own action file and job.
#include "actor/Npc.h"

class CHalluPlant : public CNpc {
 public:
  static constexpr int kPlantJob = 1079;
  static constexpr int kLifeTicks = 60;

  CHalluPlant();
  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;

  std::int32_t m_ticks = 0;
};

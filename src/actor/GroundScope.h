#pragma once
// CGroundScope: the rotating target circle on the ground while a ground skill is being cast: an n x n
// block of cells around the target cell (n = the skill's area + 2) drawn with the target texture, turning
// by 0.5 / n radians each logic tick, until the cast's end time.
#include <cstdint>

#include "actor/AbleToMakeEffect.h"

class CGroundScope : public CAbleToMakeEffect {
 public:
  enum : int { kMsgCell = 14, kMsgValue = 22, kMsgEndTime = 115, kMsgSkill = 117 };

  CGroundScope();
  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  void Render(const Matrix3x4& view) override;
  // The area of a skill in cells (0 for a skill without one).
  static int AreaOf(int skillId);

  std::int32_t m_cellX = 0, m_cellY = 0;
  std::int32_t m_value = 0;
  std::uint32_t m_endTime = 0;
  std::int32_t m_size = 1;
  float m_angle = 0.0f;  // radians
  float m_step = 0.0f;
  std::int32_t m_skillId = -1;
};

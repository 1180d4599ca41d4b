#include "actor/GroundScope.h"

#include <cmath>
#include <cstdint>

#include "platform/api/Clock.h"
#include "render/TextureMgr.h"
#include "ui/GameModeLink.h"
#include "world/3dGround15.h"
#include "world/World.h"

namespace {

struct AreaRow {
  int area;
  int skills[16];
};
// clang-format off
constexpr AreaRow kAreas[] = {
    {3, {11, 25, 47, 69, 80, 86, 88, 110, 129, 130, 137, 140, 381, 483, 2261}},
    {5, {17, 21, 70, 91, 92, 484, 2005, 2032, 2044}},
    {7, {79, 478, 739, 2237, 2450, 2452, 2453, 2454}},
    {9, {83, 89, 723, 731, 2008, 2260, 2446, 2447}},
    {11, {85, 736, 2449}},
    {18, {708, 2213}},
};
// clang-format on

}  // namespace

CGroundScope::CGroundScope() {
  m_isVisible = 1;
  m_hasShadow = 0;
  m_isPickable = 0;
}

int CGroundScope::AreaOf(int skillId) {
  for (const AreaRow& r : kAreas)
    for (int s : r.skills)
      if (s != 0 && s == skillId) return r.area;
  return 0;
}

std::int64_t CGroundScope::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1,
                                   std::int64_t a2, std::int64_t a3, std::int64_t a4) {
  switch (message) {
    case kMsgCell:
      m_cellX = static_cast<std::int32_t>(a1);
      m_cellY = static_cast<std::int32_t>(a2);
      return 0;
    case kMsgValue:
      m_value = static_cast<std::int32_t>(a1);
      return 0;
    case kMsgEndTime:
      m_endTime = static_cast<std::uint32_t>(a1);
      return 0;
    case kMsgSkill:
      m_skillId = static_cast<std::int32_t>(a1);
      m_size = AreaOf(m_skillId) + 2;
      m_step = 0.5f / static_cast<float>(m_size);
      return 0;
    default:
      return CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
  }
}

bool CGroundScope::OnProcess() {
  return static_cast<std::int32_t>(plat::TimeGetTime() - m_endTime) <= 0;
}

void CGroundScope::Render(const Matrix3x4& view) {
  CWorld* world = GameModeLink().GetWorld();
  C3dGround15* ground = world ? world->ground.get() : nullptr;
  if (ground) {
    const int n = m_size;
    const float h = static_cast<float>(n) * 0.5f;
    const int x0 = m_cellX - n / 2, y0 = m_cellY - n / 2;
    const float s = std::sin(m_angle), c = std::cos(m_angle);
    const std::uint32_t colour =
        (static_cast<std::uint32_t>(static_cast<int>(40.0f * s)) << 24) - 0x7F000001u;
    CTexture* texture = g_texMgr.GetTexture("effect\\magic_target.tga");
    const float fn = static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        float uv[8];
        const int corners[4][2] = {{i, j}, {i, j + 1}, {i + 1, j}, {i + 1, j + 1}};
        for (int k = 0; k < 4; ++k) {
          const float r = static_cast<float>(corners[k][0]) - h, q = static_cast<float>(corners[k][1]) - h;
          uv[2 * k] = (r * s + q * c + h) / fn;
          uv[2 * k + 1] = (r * c - q * s + h) / fn;
        }
        ground->DrawCellTexture(view, x0 + j, y0 + i, colour, texture, uv);
      }
    }
  }
  if (GameModeLink().GetTicksInFrame() > 0) m_angle += m_step;
}

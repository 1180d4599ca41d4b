#include "actor/HalluPlant.h"

#include "platform/api/Clock.h"
#include "ui/GameModeLink.h"

CHalluPlant::CHalluPlant() {
  m_isVisible = 1;
  m_hasShadow = 0;
  m_motionStartTime = plat::TimeGetTime();
  SetSex(0);
  SetJob(kPlantJob);
  m_formFlag = 0;
  m_transformJobs[3] = -1;
  m_pos = Vector3(0.0f, 0.0f, 0.0f);
  m_screenScale = 1.0f;
  m_offsetX = 0;
  m_scale = 1.0f;
  m_baseAction = 0;
  m_curAction = 4;
  m_curFrame = 0;
  // "sprite\몬스터\blue_plant.act"
  LoadActRes("sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\blue_plant.act");
  m_isScreenSpace = 0;
  m_depthOffset = 0;
  m_isFlat = 0;
  m_isFlashing = 0;
  m_roll = 0;
  m_paletteNum = 0;
  m_option = 0;
  SetJobAndSex(GetDisplayJob(), m_sex, 0);
  m_guildId = 0;
  m_actorId = 0;
}

std::int64_t CHalluPlant::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                                  std::int64_t a3, std::int64_t a4) {
  const auto byte = [](std::int64_t v) { return static_cast<int>(v & 0xFF); };
  switch (message) {
    case 0:
      SetColor(180, byte(a1), byte(a2), byte(a3));
      return 0;
    case 1:
      m_color &= (static_cast<std::uint32_t>(a1 & 0xFF) << 24) | 0xFFFFFFu;
      return 0;
    case 3:
      m_motionFrozen = 1;
      return 0;
    default:
      return CNpc::SendMsg(sender, message, a1, a2, a3, a4);
  }
}

bool CHalluPlant::OnProcess() {
  // Its life counts logic ticks: a frame that ran none (the world still updates its objects once then)
  // leaves the plant as it is.
  if (GameModeLink().GetTicksInFrame() <= 0) return true;
  return ++m_ticks <= kLifeTicks;
}

void CHalluPlant::Render(const Matrix3x4& view) {
  RenderBody(view, 1);
}

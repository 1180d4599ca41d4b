#include "actor/MousePointer.h"

#include <cmath>

#include "platform/api/Clock.h"
#include "res/3dAttr.h"
#include "res/ActRes.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

CMousePointer::CMousePointer() {
  m_isScreenSpace = 1;
  m_isVisible = 0;
  m_motionStartTime = plat::TimeGetTime();
  LoadSprRes("cursors.spr");
  LoadActRes("cursors.act");
  SetAction(kMarkerAction, 0, 0);
}

std::int64_t CMousePointer::SendMsg(CGameObject*, std::int64_t message, std::int64_t a1, std::int64_t a2,
                                    std::int64_t, std::int64_t) {
  switch (message) {
    case kMsgPlace: {
      if (!a1) return 0;
      const float* xz = reinterpret_cast<const float*>(a1);
      m_pos.x = xz[0];
      m_pos.z = xz[1];
      const CWorld* world = GameModeLink().GetWorld();
      m_pos.y = world && world->attr ? world->attr->GetHeight(m_pos.x, m_pos.z) : 0.0f;
      m_isVisible = 1;
      m_cursorCountdown = 0;
      m_color = a2 ? 0xFFFF0000u : 0xFFFFFFFFu;
      return 0;
    }
    case kMsgCountdown:
      if (a1)
        m_cursorCountdown = static_cast<std::int32_t>(a1);
      else
        m_isVisible = 0;
      return 0;
    default:
      return 0;
  }
}

bool CMousePointer::OnProcess() {
  m_curAction = m_baseAction;
  const CActRes* act = GetActRes();
  const int frames = act ? act->GetFrameCount(m_curAction) : 0;
  if (frames > 0 && m_frameDelay > 0.0f) {
    const double ticks = static_cast<double>(plat::TimeGetTime() - m_motionStartTime) / 24.0 / m_frameDelay;
    // Taken modulo as a floating value: a very short delay makes more frames than an integer holds.
    m_curFrame = static_cast<int>(std::fmod(std::floor(ticks), static_cast<double>(frames)));
  } else {
    m_curFrame = 0;
  }
  // The countdown is in logic ticks: a frame that ran none (the world still updates its objects once
  // then) does not count.
  if (GameModeLink().GetTicksInFrame() > 0 && m_cursorCountdown > 0 && --m_cursorCountdown == 0)
    m_isVisible = 0;
  return true;
}

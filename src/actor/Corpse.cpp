#include "actor/Corpse.h"

#include "platform/api/Clock.h"
#include "res/ActRes.h"

CCorpse::CCorpse() {
  m_isVisible = 1;
  m_isFlat = 1;
  m_motionStartTime = plat::TimeGetTime();
}

std::int64_t CCorpse::SendMsg(CGameObject*, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                              std::int64_t) {
  return 0;
}

bool CCorpse::OnProcess() {
  const float t = static_cast<float>(plat::TimeGetTime() - m_motionStartTime) / 24.0f;
  m_curAction = m_baseAction + GetScreenDir(m_angle);
  const CActRes* act = GetActRes();
  const int frames = act ? act->GetFrameCount(m_curAction) : 0;
  m_curFrame = frames > 0 ? frames - 1 : 0;
  if (t >= kFadeTicks) return false;
  SetColor(static_cast<int>(kFadeTicks - t), -1, -1, -1);
  return true;
}

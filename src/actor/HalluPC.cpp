#include "actor/HalluPC.h"

#include "ui/GameModeLink.h"

CHalluPC::CHalluPC(const CPc& source) {
  CopyLookFrom(source);
}

std::int64_t CHalluPC::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                               std::int64_t a3, std::int64_t a4) {
  if (CopyMessage(message, a1, a2, a3, false)) return 0;
  return CPc::SendMsg(sender, message, a1, a2, a3, a4);
}

void CHalluPC::Render(const Matrix3x4& view) {
  RenderCopy(view, 0);
}

bool CHalluPC::OnProcess() {
  // The fade counts logic ticks: a frame that ran none (the world still updates its objects once then)
  // leaves the copy as it is.
  if (GameModeLink().GetTicksInFrame() <= 0) return true;
  const int before = m_ticks++;
  if (m_color < m_alphaStep) return false;
  if (before == 109) LaunchEffect(kClosingEffect, 0.0f, 0.0f, 0.0f, 0);
  if (m_ticks >= 106 && m_ticks % 4 == 0) m_color -= m_alphaStep;
  return true;
}

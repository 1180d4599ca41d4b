#include "actor/BlurPC.h"

#include "ui/GameModeLink.h"

CBlurPC::CBlurPC(const CPc& source) {
  CopyLookFrom(source);
}

bool CBlurPC::OnProcess() {
  // The fade counts logic ticks: a frame that ran none (the world still updates its objects once then)
  // leaves the copy as it is.
  if (GameModeLink().GetTicksInFrame() <= 0) return true;
  return FadeStep();
}

std::int64_t CBlurPC::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                              std::int64_t a3, std::int64_t a4) {
  if (CopyMessage(message, a1, a2, a3, false)) return 0;
  return CPc::SendMsg(sender, message, a1, a2, a3, a4);
}

void CBlurPC::Render(const Matrix3x4& view) {
  RenderCopy(view, 0);
}

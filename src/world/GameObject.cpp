#include "world/GameObject.h"

#include <cmath>

#include "ui/GameModeLink.h"
#include "world/View.h"

CGameObject::CGameObject() : m_id(++CGameObjectIDGenerator) {}

CGameObject::~CGameObject() = default;

bool CGameObject::OnProcess() {
  return true;
}

std::int64_t CGameObject::SendMsg(CGameObject*, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                                  std::int64_t) {
  return 0;
}

void CGameObject::Render(const Matrix3x4&) {}

int CGameObject::GetScreenDir(float angle) {
  const CView* view = GameModeLink().GetView();
  if (!view) return 0;
  float a = -view->longitude - angle;
  if (!std::isfinite(a)) return 0;
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  const int dir = static_cast<int>(a / 45.0f);
  return dir > 7 ? 7 : dir;
}

std::uint32_t CGameObject::GetServerId() const {
  return 0;
}

bool CGameObject::HasDelayedMsgs() const {
  return false;
}

bool CGameObject::GetWorldPos(Vector3&) const {
  return false;
}

#include "actor/DummyEffectLauncher.h"

#include <algorithm>
#include <cstdint>

#include "platform/api/Clock.h"
#include "state/EffectMgrLink.h"

namespace {
constexpr int kOffsetDuration = 333;
constexpr std::int64_t kMaxDuration = 0x7FFFFFFF;
}  // namespace

CDummyEffectLauncher::CDummyEffectLauncher() {
  m_isVisible = 0;
  m_hasShadow = 0;
  m_isPickable = 0;
}

std::int64_t CDummyEffectLauncher::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1,
                                           std::int64_t a2, std::int64_t a3, std::int64_t a4) {
  if (message != kMsgStart) return CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
  const auto* p = reinterpret_cast<const Vector3*>(a1);
  if (!p) return 0;
  m_pos = *p;
  m_isVisible = 0;
  m_motionStartTime = plat::TimeGetTime();
  const int effectId = static_cast<int>(a2);
  // The manager's own effects run by themselves; the launcher lives the default time.
  if (EffectMgrLink().LaunchEffectFor(0, effectId, m_pos, nullptr, -1, false)) return 0;
  ISkillEffect* e = LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
  m_duration =
      a3 == 0 ? kDefaultDuration : static_cast<std::int32_t>(std::clamp<std::int64_t>(a3, 0, kMaxDuration));
  if (e && m_duration == kOffsetDuration) {
    const Vector3 offset(static_cast<float>(a4), 0.0f, 0.0f);
    e->Object()->SendMsg(this, kMsgStart, reinterpret_cast<std::intptr_t>(&offset), 0, 0, 0);
  }
  return 0;
}

bool CDummyEffectLauncher::OnProcess() {
  const float t = GetMotionTicks();
  return t <= static_cast<float>(m_duration);
}

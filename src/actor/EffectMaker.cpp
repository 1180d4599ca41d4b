#include "actor/EffectMaker.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "res/3dWorldRes.h"
#include "state/StateRandom.h"
#include "ui/GameModeLink.h"

namespace {

constexpr int kSmokeEffect = 45;
// The emit period from the file is kept within this many ticks (an hour of logic ticks).
constexpr float kMaxPeriod = 216000.0f;

int Trunc(float v) {
  return static_cast<int>(v);
}

}  // namespace

CEffectMaker::CEffectMaker() {
  m_isVisible = 0;
  m_hasShadow = 0;
  m_isPickable = 0;
}

std::int64_t CEffectMaker::SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1,
                                   std::int64_t a2, std::int64_t a3, std::int64_t a4) {
  if (message != kMsgStart) return CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
  const auto* r = reinterpret_cast<const WorldEffectSource*>(a1);
  if (!r) return 0;
  m_pos = r->position;
  m_effectId = r->effectId;
  for (int i = 0; i < 4; ++i) m_params[i] = std::bit_cast<std::uint32_t>(r->param[i]);
  // The file's period: a number of ticks, kept finite and within an hour.
  const float s = std::isfinite(r->emitSpeed) ? std::clamp(r->emitSpeed, 0.0f, kMaxPeriod) : 0.0f;
  IStateRandom& random = StateRandom();
  if (m_effectId == kSmokeEffect) {
    const int spread = Trunc(s / 10.0f);
    const int u = spread > 0 ? random.Next() % spread : 0;
    m_period = Trunc(static_cast<float>(u) + s - s / 20.0f);
    m_counter = random.Next() % (Trunc(s) + 1);
  } else {
    m_period = Trunc(s);
    m_counter = Trunc(s - static_cast<float>(random.Next() % 24));
  }
  // A period below one tick launches every tick.
  m_period = std::max(m_period, 1);
  return 0;
}

bool CEffectMaker::OnProcess() {
  // The period counts logic ticks: a frame that ran none (the world still updates its objects once
  // then) neither counts nor launches.
  if (GameModeLink().GetTicksInFrame() <= 0) return true;
  IStateActor* player = GameModeLink().PlayerActor();
  if (player && m_counter >= m_period) {
    const Vector3 p = player->Position();
    const float dx = p.x - m_pos.x, dz = p.z - m_pos.z;
    if (std::sqrt(dx * dx + dz * dz) < kNearDistance) {
      m_counter = 0;
      if (ISkillEffect* e = LaunchEffect(m_effectId, 0.0f, 0.0f, 0.0f, 0))
        e->Object()->SendMsg(this, kMsgEffectParams, m_params[0], m_params[1], m_params[2], m_params[3]);
    }
  }
  if (m_counter < 0x7FFFFFFF) ++m_counter;
  return true;
}

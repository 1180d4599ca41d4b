#include "actor/MandraAttackEffect.h"

#include <cmath>
#include <string>

#include "platform/api/Clock.h"
#include "res/ActRes.h"

namespace {

constexpr const char* kMandraSpr =
    "\xB8\xF3\xBD\xBA\xC5\xCD\\mandragora_atk.spr";  // "몬스터\mandragora_atk.spr"

struct RootRow {
  int first, last;
  const char* spr;
};
constexpr RootRow kRootSprites[] = {
    {1068, 1068, "\xB8\xF3\xBD\xBA\xC5\xCD\\hydra_atk.spr"},
    {1704, 1704,
     "\xB8\xF3\xBD\xBA\xC5\xCD\\tha_odium_ef.spr"},  // "몬스터\hydra_atk.spr", "몬스터\tha_odium_ef.spr"
    {1709, 1709, "\xB8\xF3\xBD\xBA\xC5\xCD\\tha_odium_ef.spr"},
    {1781, 1781, "\xB8\xF3\xBD\xBA\xC5\xCD\\drosera_bullet.spr"},  // "몬스터\tha_odium_ef.spr",
                                                                   // "몬스터\drosera_bullet.spr"
    {1884, 1884, "\xB8\xF3\xBD\xBA\xC5\xCD\\MAVKA_BULLET.spr"},
    {1886, 1886,
     "\xB8\xF3\xBD\xBA\xC5\xCD\\MAVKA_BULLET.spr"},  // "몬스터\MAVKA_BULLET.spr", "몬스터\MAVKA_BULLET.spr"
    {1957, 1961, "\xB8\xF3\xBD\xBA\xC5\xCD\\ENTWEIHEN_BULLET.spr"},
    {1988, 1988, "\xB8\xF3\xBD\xBA\xC5\xCD\\NEPENTHES_BULLET.spr"},  // "몬스터\ENTWEIHEN_BULLET.spr",
                                                                     // "몬스터\NEPENTHES_BULLET.spr"
    {3732, 3732, "\xB8\xF3\xBD\xBA\xC5\xCD\\JP_ABYSS_BOSS_1_atk.spr"},
    {20491, 20491, "\xB8\xF3\xBD\xBA\xC5\xCD\\JP_ABYSS_BOSS_1_atk.spr"},  // "몬스터\JP_ABYSS_BOSS_1_atk.spr",
                                                                          // "몬스터\JP_ABYSS_BOSS_1_atk.spr"
    {3791, 3791, "\xB8\xF3\xBD\xBA\xC5\xCD\\jp_2017evt_atk.spr"},  // "몬스터\jp_2017evt_atk.spr"
};

std::string RootActName(const char* spr) {
  std::string s = spr;
  return s.substr(0, s.size() - 4) + ".act";
}

}  // namespace

CMandraAttackEffect::CMandraAttackEffect() {
  LoadSprRes(kMandraSpr);
  LoadActRes(RootActName(kMandraSpr).c_str());
}

const char* CMandraAttackEffect::SpriteOf(int job) {
  for (const RootRow& r : kRootSprites)
    if (job >= r.first && job <= r.last) return r.spr;
  return kMandraSpr;
}

std::int64_t CMandraAttackEffect::SendMsg(CGameObject*, std::int64_t message, std::int64_t a1,
                                          std::int64_t a2, std::int64_t a3, std::int64_t) {
  if (message != kMsgStart) return 0;
  const int job = static_cast<int>(a3);
  const char* spr = SpriteOf(job);
  LoadSprRes(spr);
  LoadActRes(RootActName(spr).c_str());
  Vector3 at;
  GetActorPos(static_cast<std::uint32_t>(a1), at);
  m_pos = at;
  m_isVisible = 1;
  m_motionStartTime = plat::TimeGetTime();
  const CActRes* act = MotionActRes();
  SetFrameDelay(job == 1068 ? 2.0f : (act ? act->GetDelay(0) : 1.0f));
  if (const auto* delay = reinterpret_cast<const float*>(a2); delay && std::isfinite(*delay))
    m_delay = *delay;
  return 0;
}

bool CMandraAttackEffect::OnProcess() {
  const float t = GetMotionTicks();
  if (t < m_delay) {
    m_isVisible = 0;
    return true;
  }
  m_isVisible = 1;
  const CActRes* act = MotionActRes();
  const int frames = act ? act->GetFrameCount(m_curAction) : 0;
  const float delay = m_frameDelay > 0.0f ? m_frameDelay : 1.0f;
  const float plays = (t - m_delay) / delay;
  if (frames < 1) return false;
  if (plays / static_cast<float>(frames) >= 1.0f) {
    m_curFrame = frames - 1;
    return false;
  }
  m_curFrame = static_cast<int>(plays) % frames;
  return true;
}

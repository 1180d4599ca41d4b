#include "actor/ArrowEffect.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/api/Clock.h"
#include "res/ActRes.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

constexpr float kArrowTickMs = 24.0f;
constexpr float kFlightTicks = 8.0f;
constexpr float kNearDistance = 40.0f;
// Nearer than this the arrow has arrived before it flies.
constexpr float kArrivedDistance = 1e-3f;
constexpr const char* kDefaultArrow =
    "\xB8\xF3\xBD\xBA\xC5\xCD\\skel_archer_arrow.spr";  // "몬스터\skel_archer_arrow.spr"

struct BulletRow {
  int first, last;
  const char* spr;
};
constexpr BulletRow kBullets[] = {
    {1410, 1410, "\xB8\xF3\xBD\xBA\xC5\xCD\\PEACH_TREE_BULLET.spr"},     // "몬스터\PEACH_TREE_BULLET.spr"
    {1550, 1550, "\xB8\xF3\xBD\xBA\xC5\xCD\\PEACH_TREE_BULLET.spr"},     // "몬스터\PEACH_TREE_BULLET.spr"
    {1412, 1412, "\xB8\xF3\xBD\xBA\xC5\xCD\\GINSENG_BULLET.spr"},        // "몬스터\GINSENG_BULLET.spr"
    {1531, 1531, "\xB8\xF3\xBD\xBA\xC5\xCD\\GINSENG_BULLET.spr"},        // "몬스터\GINSENG_BULLET.spr"
    {1495, 1495, "\xB8\xF3\xBD\xBA\xC5\xCD\\STONE_SHOOTER_BULLET.spr"},  // "몬스터\STONE_SHOOTER_BULLET.spr"
    {20274, 20274,
     "\xB8\xF3\xBD\xBA\xC5\xCD\\STONE_SHOOTER_BULLET.spr"},  // "몬스터\STONE_SHOOTER_BULLET.spr"
    {1498, 1498,
     "\xB8\xF3\xBD\xBA\xC5\xCD\\WOOTAN_SHOOTER_BULLET.spr"},  // "몬스터\WOOTAN_SHOOTER_BULLET.spr"
    {20275, 20275,
     "\xB8\xF3\xBD\xBA\xC5\xCD\\WOOTAN_SHOOTER_BULLET.spr"},  // "몬스터\WOOTAN_SHOOTER_BULLET.spr"
    {20279, 20279,
     "\xB8\xF3\xBD\xBA\xC5\xCD\\WOOTAN_SHOOTER_BULLET.spr"},          // "몬스터\WOOTAN_SHOOTER_BULLET.spr"
    {1500, 1500, "\xB8\xF3\xBD\xBA\xC5\xCD\\PARASITE_BULLET.spr"},    // "몬스터\PARASITE_BULLET.spr"
    {1555, 1555, "\xB8\xF3\xBD\xBA\xC5\xCD\\PARASITE_BULLET.spr"},    // "몬스터\PARASITE_BULLET.spr"
    {1664, 1664, "\xB8\xF3\xBD\xBA\xC5\xCD\\CANON_BULLET.spr"},       // "몬스터\CANON_BULLET.spr"
    {1665, 1665, "\xB8\xF3\xBD\xBA\xC5\xCD\\CANON_BULLET_1.spr"},     // "몬스터\CANON_BULLET_1.spr"
    {1666, 1666, "\xB8\xF3\xBD\xBA\xC5\xCD\\CANON_BULLET_2.spr"},     // "몬스터\CANON_BULLET_2.spr"
    {1667, 1667, "\xB8\xF3\xBD\xBA\xC5\xCD\\CANON_BULLET_3.spr"},     // "몬스터\CANON_BULLET_3.spr"
    {1688, 1688, "\xB8\xF3\xBD\xBA\xC5\xCD\\LADY_TANEE_BULLET.spr"},  // "몬스터\LADY_TANEE_BULLET.spr"
    {2021, 2021, "\xB8\xF3\xBD\xBA\xC5\xCD\\LADY_TANEE_BULLET.spr"},  // "몬스터\LADY_TANEE_BULLET.spr"
    {1865, 1865, "\xB8\xF3\xBD\xBA\xC5\xCD\\RAGGED_ZOMBIE_BULLET.spr"},  // "몬스터\RAGGED_ZOMBIE_BULLET.spr"
    {2364, 2364, "\xB8\xF3\xBD\xBA\xC5\xCD\\PETAL_BULLET.spr"},          // "몬스터\PETAL_BULLET.spr"
    {2475, 2475,
     "\xB8\xF3\xBD\xBA\xC5\xCD\\MG_CORRUPTION_ROOT_BULLET.spr"},  // "몬스터\MG_CORRUPTION_ROOT_BULLET.spr"
    {3882, 3882, "\xB8\xF3\xBD\xBA\xC5\xCD\\e_nyailo_ammo.spr"},  // "몬스터\e_nyailo_ammo.spr"
    {4217, 4219, "\xB8\xF3\xBD\xBA\xC5\xCD\\su_soulattack.spr"},  // "몬스터\su_soulattack.spr"
};

std::string ActNameOf(const char* spr) {
  std::string s = spr;
  return s.substr(0, s.size() - 4) + ".act";
}

}  // namespace

CArrowEffect::CArrowEffect() {
  m_start = m_pos;
  m_baseAction = 0;
  m_curFrame = 0;
}

const char* CArrowEffect::SpriteOf(int job) {
  for (const BulletRow& r : kBullets)
    if (job >= r.first && job <= r.last) return r.spr;
  return kDefaultArrow;
}

CArrowEffect* CArrowEffect::ShootAtActor(CWorld& world, const Vector3& from, std::uint32_t targetId,
                                         int delayTicks, int shooterJob) {
  if (!world.GetActorOrPlayer(targetId)) return nullptr;
  auto arrow = std::make_unique<CArrowEffect>();
  const float delay = static_cast<float>(delayTicks);
  arrow->SendMsg(nullptr, kMsgAtActor, reinterpret_cast<std::intptr_t>(&from), targetId,
                 reinterpret_cast<std::intptr_t>(&delay), shooterJob);
  CArrowEffect* shot = arrow.get();
  world.AddObject(std::move(arrow));
  return shot;
}

CArrowEffect* CArrowEffect::ShootToGround(CWorld& world, const Vector3& from, const Vector3& to) {
  auto arrow = std::make_unique<CArrowEffect>();
  arrow->SendMsg(nullptr, kMsgAtGround, reinterpret_cast<std::intptr_t>(&from),
                 reinterpret_cast<std::intptr_t>(&to), 0, 0);
  CArrowEffect* shot = arrow.get();
  world.AddObject(std::move(arrow));
  return shot;
}

void CArrowEffect::Begin(const Vector3& from, const float* delay) {
  m_speedFactor = 1.0f;
  m_pos = from;
  m_pos.y -= 10.0f;
  m_start = m_pos;
  m_isVisible = 0;
  m_motionStartTime = plat::TimeGetTime();
  if (delay && std::isfinite(*delay)) m_delay = *delay;
}

std::int64_t CArrowEffect::SendMsg(CGameObject*, std::int64_t message, std::int64_t a1, std::int64_t a2,
                                   std::int64_t a3, std::int64_t a4) {
  const auto* from = reinterpret_cast<const Vector3*>(a1);
  if (!from) return 0;
  if (message == kMsgAtActor) {
    const char* spr = SpriteOf(static_cast<int>(a4));
    LoadSprRes(spr);
    LoadActRes(ActNameOf(spr).c_str());
    Begin(*from, reinterpret_cast<const float*>(a3));
    m_targetActor = static_cast<std::uint32_t>(a2);
    GetActorPos(m_targetActor, m_target);
  } else if (message == kMsgAtGround) {
    const auto* to = reinterpret_cast<const Vector3*>(a2);
    if (!to) return 0;
    LoadSprRes(kDefaultArrow);
    LoadActRes(ActNameOf(kDefaultArrow).c_str());
    Begin(*from, reinterpret_cast<const float*>(a3));
    m_target = *to;
    m_target.y -= 10.0f;
    m_targetActor = 0;
  }
  return 0;
}

bool CArrowEffect::OnProcess() {
  const float t = static_cast<float>(plat::TimeGetTime() - m_motionStartTime) / kArrowTickMs;
  if (t < m_delay) return true;
  if (!m_launched) {
    m_launched = true;
    // A target that left the world keeps the last point it was seen at.
    Vector3 at;
    if (m_targetActor && GetActorPos(m_targetActor, at)) m_target = at;
    m_target.y -= 10.0f;
    const Vector3 d(m_target.x - m_pos.x, m_target.y - m_pos.y, m_target.z - m_pos.z);
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!(distance >= kArrivedDistance)) {
      m_pos = m_target;
      return false;
    }
    m_velocity = Vector3(d.x * 0.125f, d.y * 0.125f, d.z * 0.125f);
    if (distance < kNearDistance) {
      m_speedFactor = kNearDistance / distance;
      m_velocity =
          Vector3(m_velocity.x * m_speedFactor, m_velocity.y * m_speedFactor, m_velocity.z * m_speedFactor);
    }
    FaceToward(m_target.x, m_target.z);
    m_isVisible = 1;
  }
  m_curAction = m_baseAction;
  // The counter and the frame step are per logic tick: a frame that ran none (the world still updates
  // its objects once then) only moves the arrow along its timed flight.
  if (GameModeLink().GetTicksInFrame() > 0 && ++m_counter > 8) {
    const CActRes* act = MotionActRes();
    const int frames = act ? act->GetFrameCount(m_curAction) : 0;
    if (m_curFrame < frames - 1) ++m_curFrame;
  }
  m_roll = GetCameraRelAngle(m_angle);
  const float f = t - m_delay;
  m_pos = Vector3(m_start.x + m_velocity.x * f, m_start.y + m_velocity.y * f, m_start.z + m_velocity.z * f);
  return !(f > kFlightTicks / m_speedFactor);
}

// Entries that act on the world rather than on primitives: a trail of fading grey copies of the owner,
// plant creatures planted where the effect stands, and messages to the owner (a floating number, or the
// end of another of its effects).
#include <cstdint>
#include <memory>

#include "actor/AbleToMakeEffect.h"
#include "actor/HalluPC2.h"
#include "actor/HalluPlant.h"
#include "actor/Pc.h"
#include "effect/vel/VelEffect.h"
#include "math/AngleTables.h"
#include "ui/GameModeLink.h"
#include "world/World.h"

namespace {

// The owner messages the entries send.
constexpr int kVelMsgFloatingNumber = 88;
constexpr int kVelMsgEndEffect = 109;
constexpr int kVelNumberStyle = 114;

struct VelPlant {
  int id;
  const char* act;
  int job;
};
// "sprite\몬스터\..._plant.act" by effect id.
constexpr VelPlant kVelPlants[] = {
    {1602, "sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\green_plant.act", 1080},
    {1603, "sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\blue_plant.act", 1079},
    {1604, "sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\yellow_plant.act", 1081},
    {1605, "sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\white_plant.act", 1082},
    {1606, "sprite\\\xB8\xF3\xBD\xBA\xC5\xCD\\red_plant.act", 1078},
};

}  // namespace

bool CVelEffect::ProcessWorldActEntry() {
  const int id = m_effectId;
  CWorld* world = GameModeLink().GetWorld();
  if (id == 1004) {
    // A copy needs a player character to copy and a world to live in; without either there is none.
    const auto* pc = dynamic_cast<const CPc*>(m_owner);
    if (!pc || !world) return true;
    auto copy = std::make_unique<CHalluPC2>(*pc);
    const int a = static_cast<int>(pc->m_angle);
    copy->m_pos = pc->m_pos;
    copy->m_pos.x -= 5.0f * SinDeg(a);
    copy->m_pos.z += 5.0f * CosDeg(a);
    copy->SetColor(100, 192, 192, 192);
    world->AddObject(std::move(copy));
    return true;
  }
  for (const VelPlant& plant : kVelPlants) {
    if (plant.id != id) continue;
    if (m_frame != 0 || !world) return true;
    auto p = std::make_unique<CHalluPlant>();
    p->m_pos = m_pos;
    p->LoadActRes(plant.act);
    p->SetJob(plant.job);
    p->SetJobAndSex(p->GetDisplayJob(), p->m_sex, 0);
    world->AddObject(std::move(p));
    return true;
  }
  if (id != 605 && (id < 652 || id > 654)) return false;
  if (m_frame != 0 || !m_owner) return true;
  switch (id) {
    case 652:
      PlayWaveAtOwner("effect\\EF_hit2.wav");
      m_owner->SendMsg(nullptr, kVelMsgFloatingNumber, 1, 0xFFFF0000, kVelNumberStyle, 0);
      break;
    case 653:
      m_owner->SendMsg(nullptr, kVelMsgFloatingNumber, 1, 0xFFFF0000, kVelNumberStyle, 0);
      break;
    case 654:
      m_owner->SendMsg(nullptr, kVelMsgFloatingNumber, 1, 0xFFFF00FF, kVelNumberStyle, 0);
      break;
    default:
      m_owner->SendMsg(nullptr, kVelMsgEndEffect, 604, 0, 0, 0);
      break;
  }
  return true;
}

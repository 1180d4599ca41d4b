#pragma once
// What the combat tests stand on: the message fixture with a game mode that puts made objects into the
// test's world, records the effects launched at points and answers the options the test sets; the
// local player (a novice) and a monster in the world, the hit sounds loaded.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actor/ActorMsg.h"
#include "actor/GameActor.h"
#include "actor/MsgEffect.h"
#include "state/ClientState.h"
#include "support/actor/MessageFixture.h"

constexpr std::uint32_t kPlayerId = 2000001;
constexpr std::uint32_t kOtherId = 2000002;
constexpr std::uint32_t kMonsterId = 9001;
constexpr int kMonsterJob = 1002;
constexpr int kNovice = 0;

// The game mode as the hits use it: made objects go to the test's world, the zero-damage marker
// option and the player's statuses are the test's.
struct CombatGameMode : MessageGameMode {
  bool AddWorldObject(CGameObject* object) override {
    if (!world || !object) return false;
    world->AddObject(std::unique_ptr<CGameObject>(object));
    return true;
  }
  CGameObject* ShowMessageEffect(const Vector3& position, std::uint32_t colour,
                                 std::uint32_t owner) override {
    markers.push_back(colour);
    return world->AddObject(MakeMessageEffect(position, owner));
  }
  bool ZeroDamageMarkerShown() override { return markerOption; }
  bool HasStatus(int id) override { return statuses.count(id) != 0; }
  void LaunchEffectAt(const Vector3& position, int effectId, int frames, int = 0) override {
    launched.push_back({position, effectId, frames});
  }
  bool ClientOption229() override { return option229; }
  int AuraOption() override { return auraOption; }
  int auraOption = 0;
  struct Launch {
    Vector3 position;
    int effectId, frames;
  };
  std::vector<Launch> launched;
  bool option229 = false;
  bool markerOption = false;
  std::set<int> statuses;
  std::vector<std::uint32_t> markers;
};

class CombatFixture : public MessageFixture {
 protected:
  CombatFixture() {
    combat_.view = &view_;
    combat_.world = &world_;
    SetGameModeLink(&combat_);
    g_clientState.m_accountId = static_cast<std::int32_t>(kPlayerId);
    g_clientState.LoadWeaponHitSounds();
    g_clientState.LoadJobHitSounds();
    player_ = Actor<LoggingActor>(kNovice, kPlayerId);
    combat_.player = player_;
    monster_ = Actor<LoggingActor>(kMonsterJob, kMonsterId);
  }

  // The attacker hits the target with an attack record.
  static void Attack(CGameActor* attacker, std::uint32_t target, int type, int count, int damage,
                     int second = 0) {
    AttackRecord r;
    r.actionType = type;
    r.hitCount = count;
    r.damage = damage;
    r.secondDamage = second;
    r.targetId = static_cast<std::int32_t>(target);
    r.damageMs = 288;
    attacker->SendMsg(nullptr, 11, Ptr(&r), 0, 0, 0);
  }
  // A hit shown on the target now.
  static DamageRecord Hit(std::uint32_t target, std::uint32_t attacker, int message, int damage) {
    DamageRecord r;
    r.targetId = static_cast<std::int32_t>(target);
    r.attackerId = static_cast<std::int32_t>(attacker);
    r.message = message;
    r.damage = damage;
    r.hitEffect = -1;
    r.motionFactor = 1.0f;
    return r;
  }
  static void Show(CGameActor* target, DamageRecord r) {
    target->SendMsg(nullptr, r.message, Ptr(&r), 0, 0, 0);
  }

  // The digits over an actor, most significant first, with their colour and style.
  struct Digits {
    std::string text;
    std::uint32_t colour = 0;
    int style = 0;
    std::size_t count = 0;
  };
  static Digits DigitsOf(const CGameActor& a, int style) {
    Digits d;
    for (CGameObject* o : a.m_attached) {
      const auto* e = dynamic_cast<const CMsgEffect*>(o);
      if (!e || e->Kind() != style) continue;
      d.text.insert(d.text.begin(), static_cast<char>('0' + e->m_curFrame));
      d.colour = e->m_color;
      d.style = e->Kind();
      ++d.count;
    }
    return d;
  }

  CombatGameMode combat_;
  LoggingActor* player_ = nullptr;
  LoggingActor* monster_ = nullptr;
};

#pragma once
// Doubles of what the actors ask of the layers above them: a game mode that records the mode messages,
// the corpses, arrows and root attacks it is asked for and the pending targets, with the effects switch
// the test sets; and an effect manager whose skill effect objects note what happens to them in a
// shared log (which outlives the manager, so effects deleted late still write into it).
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actor/SkillEffectObject.h"
#include "math/Vector3.h"
#include "state/EffectMgrLink.h"
#include "support/world/WorldDoubles.h"

struct RecordingActorGameMode : RecordingGameMode {
  struct Message {
    int id;
    std::int64_t v1, v2, v3;
  };
  struct Corpse {
    Vector3 position;
    std::string actName, sprName;
    int action, frame;
    float angle;
  };
  struct Shot {
    std::uint32_t targetId;
    int delay, job;
  };

  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t) override {
    messages.push_back({message, v1, v2, v3});
    return 0;
  }
  // The simplified-effects switch (option 229) the effects read.
  bool SimplifiedEffects() override { return simplified; }
  bool simplified = false;
  // The cell of a world point: the inverse of CellToWorld.
  void WorldToCell(float x, float z, int& cellX, int& cellY) override {
    const C3dAttr* attr = world ? world->attr : nullptr;
    const int w = attr ? attr->width : 0, h = attr ? attr->height : 0;
    cellX = static_cast<int>(std::floor(static_cast<float>(w / 2) + x / 5.0f));
    cellY = static_cast<int>(std::floor(static_cast<float>(h / 2) + z / 5.0f));
  }
  void SpawnCorpse(const Vector3& p, const std::string& act, const std::string& spr, int action, int frame,
                   float angle) override {
    corpses.push_back({p, act, spr, action, frame, angle});
  }
  void ShootArrowAtActor(const Vector3&, std::uint32_t targetId, int delay, int job) override {
    arrows.push_back({targetId, delay, job});
  }
  void SpawnMandraAttack(std::uint32_t targetId, int job, float) override {
    roots.push_back({targetId, 0, job});
  }
  void SetPendingTarget(int a, int b) override { pendingTargets.push_back({a, b}); }
  bool EffectsEnabled() override { return effectsEnabled; }
  IStateActor* PlayerActor() override { return player; }

  // The messages of one id, in order.
  std::vector<Message> Of(int id) const {
    std::vector<Message> out;
    for (const Message& m : messages)
      if (m.id == id) out.push_back(m);
    return out;
  }

  bool effectsEnabled = true;
  IStateActor* player = nullptr;  // the local player's actor the sounds are placed from
  std::vector<Message> messages;
  std::vector<Corpse> corpses;
  std::vector<Shot> arrows, roots;
  std::vector<std::pair<int, int>> pendingTargets;
};

// A skill effect object that notes the messages it gets and its deletion ("24 of 160", "deleted 160").
class RecordingSkillEffect : public CSkillEffectObject {
 public:
  using Log = std::vector<std::string>;
  RecordingSkillEffect(CGameObject* owner, int effectId, const Vector3& offset, std::shared_ptr<Log> log)
      : CSkillEffectObject(owner, effectId, offset), log_(std::move(log)) {}
  ~RecordingSkillEffect() override { log_->push_back("deleted " + std::to_string(EffectId())); }
  using CSkillEffectObject::SendMsg;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    log_->push_back(std::to_string(message) + " of " + std::to_string(EffectId()) + " (" +
                    std::to_string(a1) + ", " + std::to_string(a2) + ")");
    return CSkillEffectObject::SendMsg(sender, message, a1, a2, a3, a4);
  }

 private:
  std::shared_ptr<Log> log_;
};

// The effect manager as the actors use it: the skill effect objects it makes (none for the ids listed
// as failing), the ids it runs itself, and what is stopped or asked of it by owner id.
struct RecordingSkillEffectMgr : IEffectMgrLink {
  RecordingSkillEffectMgr() { SetEffectMgrLink(this); }
  ~RecordingSkillEffectMgr() override { SetEffectMgrLink(nullptr); }
  RecordingSkillEffectMgr(const RecordingSkillEffectMgr&) = delete;
  RecordingSkillEffectMgr& operator=(const RecordingSkillEffectMgr&) = delete;

  bool HasEffectType(int id) override { return managed.count(id) != 0; }
  void StopEffect(int ownerId, int id) override { stopped.push_back({ownerId, id}); }
  bool IsEffectRunning(int ownerId, int id) override { return running.count({ownerId, id}) != 0; }
  ISkillEffect* MakeSkillEffect(CGameObject* owner, int id, const Vector3& offset) override {
    if (failing.count(id)) return nullptr;
    made.push_back({id, offset});
    return new RecordingSkillEffect(owner, id, offset, log);
  }

  struct Made {
    int id;
    Vector3 offset;
  };
  std::set<int> managed;                  // ids the manager runs itself
  std::set<std::pair<int, int>> running;  // (owner id, effect id) the manager runs
  std::set<int> failing;                  // ids that make no object
  std::vector<Made> made;
  std::vector<std::pair<int, int>> stopped;  // (owner id, effect id)
  std::shared_ptr<RecordingSkillEffect::Log> log = std::make_shared<RecordingSkillEffect::Log>();
};

#pragma once
// Doubles for the NPC and attached-sprite tests: a sprite that notes the messages it gets and ends as
// the attached sprites do (it tells its owner, message 48, when it is deleted), and a game mode that
// makes such sprites for ShowSpriteEffect and ShowEmotion, puts them in the world and keeps the NPC
// mark table and the companions' targets the test sets.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/RenderObject.h"
#include "support/actor/MessageFixture.h"
#include "world/World.h"

class NotingSprite : public CRenderObject {
 public:
  explicit NotingSprite(int kind) : kind_(kind) {}
  ~NotingSprite() override {
    if (owner_) owner_->SendMsg(this, 48, 0, 0, 0, 0);
  }
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override {
    got.push_back(static_cast<int>(message));
    if (message == 50) owner_ = sender;
    if (message == 49) owner_ = nullptr;
    if (message == 53) ended = true;
    return CRenderObject::SendMsg(sender, message, a1, a2, a3, a4);
  }
  bool OnProcess() override { return !ended; }
  int Kind() const { return kind_; }
  CGameObject* Owner() const { return owner_; }

  std::vector<int> got;
  bool ended = false;

 private:
  int kind_;
  CGameObject* owner_ = nullptr;
};

struct SpriteGameMode : MessageGameMode {
  // Also keeps the record of each ground skill use (message 70), which lives only during the call.
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override {
    if (message == kMsgUseSkillOnGround && v1)
      groundUses.push_back(*reinterpret_cast<const GroundSkillUse*>(static_cast<std::intptr_t>(v1)));
    return MessageGameMode::SendMsg(message, v1, v2, v3, v4);
  }
  CGameObject* ShowSpriteEffect(int kind, const Vector3*, std::uint32_t ownerId, bool shown) override {
    made.push_back({kind, ownerId, shown, false});
    return Keep(std::make_unique<NotingSprite>(kind));
  }
  CGameObject* ShowEmotion(const Vector3*, int emotion, std::uint32_t ownerId) override {
    made.push_back({emotion, ownerId, true, true});
    return Keep(std::make_unique<NotingSprite>(1000 + emotion));
  }
  bool GetNpcMark(std::uint32_t actorId, NpcMark& mark) override {
    const auto it = marks.find(actorId);
    if (it == marks.end()) return false;
    mark = it->second;
    return true;
  }
  CompanionTarget GetCompanionTarget(int index) override { return targets[index & 1]; }
  void ClearCompanionMove(int index) override {
    targets[index & 1].movePending = false;
    ++clearedMoves;
  }
  bool UserAiEnabled(int index) override { return userAi[index & 1]; }
  bool AiTraceEnabled() override { return aiTrace; }
  bool IsWalkableCell(int, int) override { return walkable; }
  int GetSkillRange(int skillId, int) override {
    const auto it = skillRanges.find(skillId);
    return it == skillRanges.end() ? 0 : it->second;
  }

  NotingSprite* Keep(std::unique_ptr<NotingSprite> sprite) {
    NotingSprite* raw = sprite.get();
    if (!world) return nullptr;
    world->AddObject(std::move(sprite));
    sprites.push_back(raw);
    return raw;
  }
  // The sprites of a kind made so far (emotions are kind 1000 + number), deleted ones included.
  std::size_t CountOf(int kind) const {
    std::size_t n = 0;
    for (const Made& m : made)
      if ((m.emotion ? 1000 + m.kind : m.kind) == kind) ++n;
    return n;
  }

  struct Made {
    int kind;
    std::uint32_t ownerId;
    bool shown;
    bool emotion;
  };
  std::vector<Made> made;
  std::vector<NotingSprite*> sprites;  // in the world until it deletes them
  std::map<std::uint32_t, NpcMark> marks;
  CompanionTarget targets[2];
  bool userAi[2] = {false, false};
  bool aiTrace = false;
  bool walkable = true;
  std::vector<GroundSkillUse> groundUses;
  std::map<int, int> skillRanges;  // by skill id, whatever the level
  int clearedMoves = 0;
};

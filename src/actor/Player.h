#pragma once
// CPlayer: the actor of the player's own character. It starts from the client state's character
// values, turns the player's clicks (walk, attack, pick up, skills on actors, ground cells and skill
// objects) into requests to the game mode, follows one target until it is in range, throttles and
// queues walk requests, plans its own path for a predicted walk, turns its head before its body, and
// restores the effects of the player's statuses when it is made on a map. The world makes exactly one
// per map.
#include <cstdint>

#include "actor/Pc.h"

class IStateEffect;

class CPlayer : public CPc {
 public:
  // What the player follows.
  enum FollowMode : int {
    kFollowNone = 0,
    kFollowAttack = 1,  // the target moves at least 3/4 as fast as the player
    kFollowPickUp = 2,  // a ground item
    kFollowSkillOnActor = 3,
    kFollowSkillOnGround = 4,
    kFollowAttackSlow = 5,   // the target's time per cell is above 4/3 of the player's
    kFollowSkillOnUnit = 6,  // a skill object on the ground
  };
  // The messages the player answers.
  enum : int {
    kMsgPlanMove = 0,  // a1: an ActorMoveRecord
    kMsgStand = 8,
    kMsgPredictWalk = 9,   // a1 x, a2 y
    kMsgAttackActor = 10,  // a1 target id, a2 attack kind
    kMsgStopFollow = 13,
    kMsgAttackReleased = 15,
    kMsgTurnToCell = 16,  // a1 x, a2 y
    kMsgWalkTo = 17,      // a1 x, a2 y
    kMsgPickUpItem = 18,  // a1 item id
    kMsgAttackOnce = 29,  // a1 object id, a2 its display job
    kMsgSitDown = 30,
    kMsgStandUpReq = 31,
    kMsgAttackOn = 40,      // a1 object id, a2 its display job
    kMsgSkillOnActor = 41,  // a1 target id, a2 skill id
    kMsgUseSkill = 42,
    kMsgFollowActor = 60,    // a1 target id
    kMsgSkillOnGround = 65,  // a1 skill id, a2 x, a3 y
    kMsgGroundSkillNow = 66,
    kMsgSkillLevel = 90,    // a1 level
    kMsgWalkRequest = 91,   // a1 x, a2 y
    kMsgSkillOnUnit = 103,  // a1 object id, a2 a skill record (four 32-bit values)
    kMsgClearPath = 149,
  };
  // The attack kinds of message 10 (its second value). 0 keeps attacking until another order (the
  // game mode's Ctrl click); 1 keeps attacking while the button is held (the game mode's plain click,
  // its "once" order): the release (message 15) stops the follow after an attack, or before the first
  // one leaves exactly one; 2 attacks once and ends the follow (what a release makes of 1).
  static constexpr int kAttackContinuous = 0;
  static constexpr int kAttackWhileHeld = 1;
  static constexpr int kAttackOnce = 2;
  // The effect the player shows from its start.
  static constexpr int kOwnEffectId = 164;

  CPlayer();
  ~CPlayer() override;

  bool OnProcess() override;
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  bool ProcessState() override;
  void SetState(int state, int flag) override;
  // The game mode's cell table never holds the player.
  void ReportCell() override {}
  void ClearReportedCell() override {}
  void RestoreStatusEffects() override;
  // The game mode's name for the same.
  void ReapplyStatusEffects() { RestoreStatusEffects(); }

  void InitFromClientState();
  void ProcessFollow();
  // The target's size taken from a distance (never below 0).
  static float ReduceByTargetSize(const CGameActor* target, float distance);
  // Shifts a target cell by the target's size in the direction from the player to the target point.
  void OffsetTargetCell(const CGameActor* target, float targetX, float targetZ, int& cellY, int& cellX) const;
  // The effect launched at the start while it still runs, else null.
  IStateEffect* OwnEffect() const;
  // Launches the status-icon effect (164) on the player and keeps it as the player's own effect;
  // answers it (null when none could be made).
  IStateEffect* LaunchStatusIconEffect();

  // Non-zero while an action of the player blocks the attack and skill requests.
  std::int32_t m_actionBlock = 0;
  std::int32_t m_lastReqCellX = -1, m_lastReqCellY = -1;
  std::uint32_t m_lastAttackTime = 0;
  std::uint32_t m_predictTime = 0;
  std::int32_t m_followMode = kFollowNone;
  std::uint32_t m_predictPending = 0;
  std::int32_t m_attackKind = 0;
  std::uint32_t m_attackSent = 0;
  std::uint32_t m_walkQueued = 0;
  std::uint32_t m_followTargetId = 0;
  std::int32_t m_attackCount = 0;
  std::uint32_t m_lastFollowReqTime = 0;
  std::uint32_t m_lastWalkReqTime = 0;
  std::int32_t m_skillId = 0, m_skillLevel = 0;
  std::int32_t m_groundTargetX = 0, m_groundTargetY = 0;
  std::int32_t m_queuedWalkX = -1, m_queuedWalkY = -1;
  IStateEffect* m_ownEffect = nullptr;

 private:
  bool IsHidden() const;
  // Whether the player's state lets it act on a target of a follow mode.
  bool AttackStateAllows() const;
  bool SkillStateAllows() const;
  void Stop();
  void WalkToCell(int x, int y);
  void FlushQueuedWalk();
  void TurnToward(int cellX, int cellY);
  void PlanMove(const ActorMoveRecord& r);
  void SendAction(int action, std::int64_t objectId, std::int64_t objectJob);
  bool InRange(float distance, int range) const;
  void FollowAttack();
  void FollowPickUp();
  void FollowSkillOnActor();
  void FollowSkillOnGround();
  void FollowSkillOnUnit();
};

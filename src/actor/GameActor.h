#pragma once
// CGameActor: the base of every actor the server knows by an id (player characters, monsters, NPCs,
// companions, ground skills and the 3D actors). To the effect owner it adds the server id, the job and
// sex with the look setters the subclasses fill in, the planned walking path with its server timing,
// the state machine (ActorState: which action is shown and what each tick does), the server's body,
// health and option states, the AI command records and the slots of the later message families.
//
// Time is the clock port's; server time is the client state's (GetTicksSinceStamp); the random motions
// draw from the client state's random source.
#include <array>
#include <cstdint>
#include <list>

#include "actor/AbleToMakeEffect.h"
#include "actor/ActorMsg.h"
#include "state/StateWorldLink.h"
#include "world/ActorPath.h"

class UIWindow;
class UIPcGage;
struct ActorStandRecord;
struct ActorMoveAppearRecord;

// The HP bar under an actor: made at the bottom of the window manager's windows when `gauge` is none,
// then given the HP and maximum (server values beyond 32 bits held at the ends of the range) and no SP.
// Answers the bar, or none without a window manager.
UIPcGage* ShowHpGauge(UIPcGage* gauge, std::int64_t hp, std::int64_t maxHp);

// The states an actor runs (m_state): which action it shows and what its tick does.
enum ActorState : int {
  kActorIdle = 0,
  kActorWalking = 1,
  kActorAttacking = 2,
  kActorDead = 3,
  kActorHit = 4,
  kActorSitting = 6,
  kActorAttackFromSit = 7,
  kActorAttacking2 = 9,
  kActorCasting = 13,
};

// One AI command record: a command type (0 none) and five arguments.
struct AiCommand {
  std::int32_t type = 0;
  std::int32_t args[5] = {0, 0, 0, 0, 0};
};

class CGameActor : public CAbleToMakeEffect, public IStateActor {
 public:
  // The time of the hit slide (state 4) and of the removal fade, in ms.
  static constexpr std::uint32_t kSlideMs = 200;
  static constexpr std::uint32_t kFadeMs = 510;
  // Actor messages the states send.
  enum : int {
    kMsgActorGone = 49,  // to each attached object when the actor is destroyed
    kMsgFrozenLookEndA = 59,
    kMsgFrozenLookEndB = 62,
    kMsgCastGaugeEnd = 83,
  };

  CGameActor();
  ~CGameActor() override;

  // ---- The world's view ----
  std::uint32_t GetServerId() const override { return m_actorId; }
  bool HasDelayedMsgs() const override { return !m_delayedMsgs.empty(); }
  int Id() const override { return static_cast<int>(m_actorId); }
  int DisplayJob() const override { return GetDisplayJob(); }
  int GuildId() const override { return m_guildId; }
  int ActionKind() const override { return m_actionKind; }

  // ---- Virtual operations ----
  // The actor message handler: the families of the later messages come here; the effect owner's
  // messages are answered below.
  std::int64_t SendMsg(CGameObject* sender, std::int64_t message, std::int64_t a1, std::int64_t a2,
                       std::int64_t a3, std::int64_t a4) override;
  // Each kind of actor ticks itself (calling ProcessState); the base keeps the actor.
  bool OnProcess() override;
  // The nearest sector for the standing, walking and action-16 sprites of player and centred jobs and
  // the standing sprites of NPCs; the sector below the angle otherwise.
  int GetScreenDir(float angle) override;
  // Also clears the face lock and the attack frame.
  void SetAction(int action, int unused, int motionType) override;

  virtual bool ProcessState();
  virtual void SetState(int state, int flag);
  // Mode messages 12 and 13 with the actor's cell.
  virtual void ReportCell();
  virtual void ClearReportedCell();
  virtual void SetJobAndSex(int job, int sex, int flag);
  virtual void SetLook(int job, int sex, int hair, int weapon, int headBottom, int headTop, int headMid,
                       int shield, int hairColour, int bodyPalette);
  // The weapon value holds the right-hand item in its low 16 bits and the left-hand item in its high
  // 16 bits; the option word is the record's (the costume bits it holds choose the body).
  virtual void SetLookPacked(int job, int sex, int hair, int weaponAndShield, int headBottom, int headTop,
                             int headMid, int hairColour, int bodyPalette, std::uint32_t option);
  virtual void SetBodySprite(int displayJob);
  virtual void SetHair(int style);
  virtual void SetWeaponLook(int weapon);
  virtual void SetWeapon(int weapon);
  virtual void SetHeadgearBottom(int item);
  virtual void SetHeadgearTop(int item);
  virtual void SetHeadgearMid(int item);
  virtual void SetShield(int item);
  virtual void SetLookType9(int value);
  virtual void UpdateImfName();
  virtual void UpdateHairPalette();
  virtual void UpdateBodyPalette();
  virtual void SetBodyPalette(int number);
  virtual void SetHairColor(int number);
  virtual int GetWeapon() const;
  // The walk frame from the distance walked.
  virtual void UpdateWalkFrame();
  // The first frame of the current action whose event is "atk"; else the last frame but one (0 for a
  // one-frame or empty action).
  virtual int GetAttackFrame() const;
  // Asks the game mode for a corpse where the actor lies.
  virtual void LeaveCorpse();
  // Plays the next action at min(ms, 432) / 432 of its delay.
  virtual void SetAttackSpeed(int motionMs);
  virtual void SetMarkValue(int value);
  virtual void SetMarkRecord(const void* record, int value);
  virtual void SetLookType12(int value, int flag);
  virtual void SetFormFlag(int on);
  virtual void SetGuildId(int guildId) { m_guildId = guildId; }
  // Keeps a guild id above 0 and, for player, emblem-guardian and flag jobs, the emblem version; asks
  // the game mode for the emblem (message 126) when its file is missing.
  virtual void SetGuild(int guildId, int emblemVersion);
  virtual int GetGuildId() const { return m_guildId; }
  virtual int GetEmblemVersion() const { return m_emblemVersion; }
  // The AI records of index 0 (homunculus) and 1 (mercenary); none for other indexes.
  // The names the game mode and the packet handlers call the look setters by.
  void SetBodyByJob(int displayJob) { SetBodySprite(displayJob); }
  void SetHairStyle(int style) { SetHair(style); }
  void SetWeaponType(int type) { SetWeaponLook(type); }
  void SetWeaponItem(int value) { SetWeapon(value); }
  void SetHeadgear1(int viewId) { SetHeadgearBottom(viewId); }
  void SetHeadgear2(int viewId) { SetHeadgearTop(viewId); }
  void SetHeadgear3(int viewId) { SetHeadgearMid(viewId); }
  void ReloadHeadPalette() { UpdateHairPalette(); }
  void SetHairPalette(int number) { SetHairColor(number); }
  void SetMannerValue(int value) { SetMarkValue(value); }
  void SetRobe(int garment, int keep) { SetLookType12(garment, keep); }
  virtual AiCommand* GetAiMsg(int index);
  virtual void SetAiMsg(const AiCommand& record, int index);
  virtual AiCommand* GetAiResMsg(int index);
  virtual void SetAiResMsg(const AiCommand& record, int index);

  // ---- Jobs ----
  // Keeps the base job (a display job folded back), then shows the display job's body.
  void SetJob(int job);
  int GetDisplayJob() const;
  static int GetDisplayJobFor(int job, std::uint32_t option);
  // The extra height of effects on the head.
  float GetHeadEffectOffset() const;
  // The job shown instead of the actor's: the override, else kind 2, 1 or 0, the first that is set
  // (-1: none). The local player's kinds 0 to 2 are kept by the client state, not by the actor.
  int GetTransformJob() const;
  void SetTransformJob(int job, int kind);
  void SetTransformOverride(int job);
  void ClearTransforms();
  void SetTransformCap(int value);

  // ---- States and movement ----
  static int GetStateAction(int state, int displayJob, int sex, int weapon);
  static int GetTransformStateAction(int state);
  // Plans the path from a cell and its sixteenths to a goal at ms per cell from the path's start tick
  // (set by the caller); a move already over is planned from now at 10/13 of the time. False when no
  // path is found (the actor stays).
  bool PlanPath(int x0, int y0, int subX0, int subY0, int x1, int y1, int msPerCell);
  // An arrow or a root attack at the target for the jobs that have one.
  void LaunchRangedAttack(std::uint32_t targetId, float delayTicks);
  // The removal fade; false once it is over.
  bool UpdateFade();
  // The actor takes its leave: no id, no aura, no shadow, and a 510 ms fade (then ProcessState is false).
  void BeginRemoval();

  // ---- Pick box, location radius, pending sound ----
  // What the actor is to the pick boxes: by display job, actor kind and, for players in a guild-war
  // world, whether they share the local player's guild.
  PickClass GetPickClass() const;
  // When pickable, files the actor's box (biased by its class and the game mode's two pick preferences)
  // in the pick tree; always stores the screen point.
  void AddPickBox(const PickRect& rect, int sx, int sy) override;
  // The script's location radius of the display job ("GetNpcLocationRadius"); 0 when the call fails.
  int GetLocationRadius() const;
  // Plays the wave a layer left pending, once, at the actor's offset from the local player (every
  // actor's tick calls it, the base's too).
  void PlayPendingSound();

  // ---- Small setters ----
  void SetTracked(int flag) { m_isTracked = static_cast<std::uint32_t>(flag); }
  void SetSex(int value) { m_sex = value & 1; }
  void SetPickTag(int value) { m_pickTag = value; }
  void SetStatusFlagA(int value) { m_statusFlagA = value; }
  static int GetSkillVariant(int skillId);
  void ForgetAttached(const CGameObject* object);
  // Whether the window manager still lists the window (it destroys every window at a mode change).
  static bool IsWindowListed(const UIWindow* window);
  // Forgets the windows over the actor that the window manager no longer lists, so that none is
  // touched after the manager destroyed it.
  void ForgetGoneWindows();

  // ---- Fields ----
  std::int32_t m_destCellX = 0, m_destCellY = 0;
  std::int32_t m_moveSpeed = 0;
  std::uint32_t m_stateActionSet = 0;
  std::uint32_t m_isStateLocked = 0;
  std::uint32_t m_hasPendingSound = 0;
  char m_pendingSound[128] = {};
  std::uint32_t m_specialWalk = 0;
  UIWindow* m_emblemWnd = nullptr;
  UIWindow* m_wordWnd = nullptr;
  std::uint8_t m_battleSide = 0;  // the side byte of the battle side packet
  std::int16_t m_level = 0;
  // Written by the appearance packets: flag bit 5's greyed drawing and hold. (Their font is the
  // balloon and title style, m_balloonStyle.)
  std::uint8_t m_isGreyed = 0, m_isHeld = 0;
  CActorPath m_path;
  std::uint32_t m_pathStartTime = 0;  // the server tick the path starts from
  std::uint8_t m_faceLock = 0;
  // The action group of the last action set (the action index over 8: 0 standing, 1 walking, ...).
  std::int32_t m_actionKind = 0;
  std::int32_t m_pathIndex = -1;
  float m_walkDistance = 0.0f;
  std::uint32_t m_lastProcessTime = 0;
  std::uint32_t m_lastServerTime = 0;
  std::uint32_t m_balloonTime = 0;
  std::uint32_t m_targetId = 0;
  std::uint32_t m_actorId = 0xFFFFFFFFu;
  std::int32_t m_job = 0;
  std::int32_t m_sex = 0;
  UIWindow* m_balloonWnd = nullptr;
  UIWindow* m_chatRoomTitleWnd = nullptr;
  UIWindow* m_shopTitleWnd = nullptr;
  UIWindow* m_castGaugeWnd = nullptr;
  UIWindow* m_buyShopTitleWnd = nullptr;
  std::uint32_t m_frozenUntil = 0;
  std::uint32_t m_petIdleTime = 0;
  std::uint32_t m_castEndTime = 0, m_castStartTime = 0;
  std::uint8_t m_isCasting = 0;  // set by a cast of a skill without cast bar, cleared by a failure
  std::int32_t m_balloonWidth = 0, m_balloonHeight = 0;
  std::int32_t m_areaSpanX = 0, m_areaSpanY = 0;
  std::int32_t m_actorKind = 0;
  std::list<DamageRecord> m_delayedMsgs;  // hits shown later, in arrival order
  std::uint32_t m_dieAfterDamage = 0;
  std::uint32_t m_auraPending = 0;
  std::uint8_t m_auraLevel = 0;
  std::int32_t m_bodyState = 0;
  std::uint32_t m_option = 0;
  std::uint32_t m_healthState = 0;
  std::int32_t m_pickTag = 0;
  std::int32_t m_formFlag = 0;
  float m_slideDestX = 0.0f, m_slideDestZ = 0.0f;
  std::int32_t m_optionEffectTicks = 3600;
  std::uint32_t m_fadeEndTime = 0;
  std::int32_t m_renderKind = 0;
  std::uint32_t m_isTracked = 0;
  // 1: on a PvP or guild-battle world the game mode shows "??????" for the actor's name (its balloon
  // and its popup menu). Nothing the server sends sets it yet.
  std::int32_t m_nameHidden = 0;
  std::int32_t m_guildId = 0, m_emblemVersion = 0;
  std::int32_t m_ownerData = 0;
  std::int32_t m_msgEffectCount = 0, m_msgEffectLast = 0;
  std::int32_t m_statusFlagA = 0, m_countedStatus = 0;
  void* m_homunAi = nullptr;  // the AI hosts' slots (index 0 and 1)
  void* m_mercAi = nullptr;
  std::uint8_t m_objectType = 4;
  AiCommand m_aiMsg[4];  // message and reserved message of index 0, then of index 1
  float m_attackFrame = -1.0f;
  std::array<CGameObject*, 13> m_attachedSlots{};
  std::list<CGameObject*> m_attached;
  std::int32_t m_transformJobs[4] = {-1, -1, -1, -1};
  std::int32_t m_transformCap = 0;
  std::int32_t m_orbKind = 0, m_orbCount = 0;
  std::uint32_t m_timedValueEnd = 0;  // when the timed value of the small actor packets ends (ms)

 protected:
  // ---- Steps both player characters (sprite layers and 3D figure) take ----
  // The tick before the state step: option effects, delayed messages, overhead windows, the HP gauge
  // kept under the character (forgotten once the window manager no longer lists it), the hit flash
  // running out and the colour fading back to white.
  void TickPlayerOverhead(UIPcGage*& gauge);
  // The state step: the freeze running out, the fade (false once faded out), and the states whose
  // motion a player character plays itself: an attack (and, with `altBodyEnds`, the alternative body's
  // motion) ends in idle, death holds, sitting plays, state 8 faces its target now and then. The
  // others are CGameActor::ProcessState's.
  bool ProcessPlayerState(bool altBodyEnds);
  // A walk or an attack starting: the state's own action is chosen again, and the motion runs unless
  // the body is stone or frozen.
  void ReleaseStateMotion();
  // A stand record's cell, facing, area, destination and kind (id and speed when new).
  void PlaceFromStandRecord(bool isNew, const ActorStandRecord& r);
  // A stand record's stance: 1 dead, 2 sitting, anything else idle.
  void TakeStandStance(int stance);
  // A stand or move record's status words, pick tag, guild and mark.
  template <class Record>
  void TakeRecordStatus(const Record& r, std::uint32_t option) {
    SetStatusWords(r.bodyState, option, static_cast<std::uint32_t>(r.healthState), 0);
    m_pickTag = r.pickTag;
    SetGuild(r.guildId, r.emblemVersion);
    SetMarkRecord(r.markRecord, r.markValue);
  }
  // A move record's start point (when new) and its path: walking when a path is found, else idle when
  // new; then the party marker.
  void StartFromMoveRecord(bool isNew, const ActorMoveAppearRecord& r);

 protected:
  // The world's actor (or the player) with a server id, or none.
  CGameActor* FindActor(std::uint32_t id) const;
  // Whether this actor is the local player's.
  bool IsLocalPlayer() const;
  // Faces the actor m_targetId names, when it is in the world.
  void FaceTarget();
  void SetHeightFromGround();
  void ProcessWalk(std::uint32_t serverTime, bool& moved);
  void ProcessSlide(std::uint32_t now, bool& moved);
  void ProcessPetTalk(std::uint32_t now);

  // ---- Actor messages (GameActorMessages.cpp) ----
 public:
  // Whether the player sees this actor: false for another actor whose option word has hiding bit 1, 2
  // or 6 set.
  bool IsShownToPlayer() const;
  // Stores the body state, option word and health state and shows every change: hiding, the falcon,
  // cart and mount sprites, tints, state sprites and (announce not 0) their sounds.
  void SetStatusWords(int bodyState, std::uint32_t option, std::uint32_t healthState, int announce);
  // Stops the level auras and the effects that go with them.
  void RemoveAuraEffects();
  // The guild emblem window over the actor, on guild-war maps.
  void ShowEmblem();
  // The local player's status restore on a new map; the local player's class fills it in.
  virtual void RestoreStatusEffects() {}

  // ---- Overhead windows, delayed messages, status effects (GameActorStatus.cpp) ----
  // Moves the balloon, the titles and the cast gauge over the head; drops an expired balloon and ends a
  // finished cast. Once per tick.
  void PlaceOverheadWindows();
  // The periodic effects of option bits 0 and 13. Once per tick.
  void ProcessOptionEffects();
  // Delivers the delayed messages that are due, with their damage lines in the chat. Once per tick.
  void PlayDelayedMessages();
  bool HasDelayedMessages() const { return !m_delayedMsgs.empty(); }
  // Holds the motion while the body is stone or frozen.
  void FreezeIfPetrified();
  // Shows the level aura (message 125) at the levels the display job has one; else none is pending.
  void ApplyLevelAura();
  // The headgear's effect (the script's "GetHatEffectID") on or off.
  void ToggleHatEffect(int headgearId, bool on);
  // The same on the actor of an id (this one when the id is its own).
  void ToggleHatEffectOn(std::uint32_t actorId, int headgearId, bool on);
  // Stops the orbs, then shows `count` orbs of `kind` (none for a count below 1 or a hidden actor).
  void SetOrbEffect(int kind, int count);
  // The party marker (effect 160) on a party member while the world shows markers.
  void EnsurePartyMarker(std::uint32_t actorId);
  // A hallucination copy of a player look (job, sex in bit 0 of the flags, hair) at a position, white,
  // with the alpha given (-1 keeps the copy's own), handed to the world's object list; null when the
  // world takes none.
  static CGameObject* SpawnPlayerLookCopy(int job, int sexFlags, int hair, const Vector3& position,
                                          int alpha);

 protected:
  // One message as a family handler gets it.
  struct MsgArgs {
    CGameObject* sender;
    int id;
    std::int64_t a1, a2, a3, a4;
    bool shown;  // IsShownToPlayer on entry
  };
  using MsgHandler = std::int64_t (CGameActor::*)(const MsgArgs&);
  // The handler of each id up to kActorMsgLast; null passes the id on to the effect owner.
  static const std::array<MsgHandler, kActorMsgLast + 1>& MsgHandlers();
  // The ids of the families that are answered but show nothing yet.
  std::int64_t OnQuietMsg(const MsgArgs& m);
  // The appear and move families, the status words.
  std::int64_t OnMove(const MsgArgs& m);
  std::int64_t OnStandKnown(const MsgArgs& m);
  std::int64_t OnStandNew(const MsgArgs& m);
  std::int64_t OnMoveKnown(const MsgArgs& m);
  std::int64_t OnMoveNew(const MsgArgs& m);
  std::int64_t OnSlide(const MsgArgs& m);
  std::int64_t OnCellJump(const MsgArgs& m);
  std::int64_t OnStandUp(const MsgArgs& m);
  std::int64_t OnRemove(const MsgArgs& m);
  std::int64_t OnKnockBack(const MsgArgs& m);
  std::int64_t OnStatusWords(const MsgArgs& m);
  std::int64_t OnCastGaugeEnd(const MsgArgs& m);
  // The chat line of a delayed hit that is due (none for damage 0 or an onlooker's hit).
  void WriteDamageLine(const DamageRecord& r);
  // Steps the standing appear messages share: the owner value, the cell, facing, area and kind.
  void PlaceStanding(const ActorStandRecord& r);
  void KeepOwnerValue(std::int32_t value);
  // The cell's centre with the ground's height.
  void PutOnCellCentre(int cellX, int cellY);
  // Plans the path of a move message and starts walking it toward the destination cell; false (and
  // nothing changed but the planner's state) when no path is found.
  bool StartWalk(int startX, int startY, int startSubX, int startSubY, int destX, int destY, int speed);
  // Puts the actor at a move record's start cell and the fine offset within it, on the ground.
  void PlaceAtMoveStart(const ActorMoveAppearRecord& r);
  // A state sound at the actor's offset from the local player (none without a player).
  void PlayStateSound(const char* wave);
  void SendSelf(int message, std::int64_t a1 = 0);
  void HideSteps();
  void ShowSteps();

  // ---- Attacks and damage (GameActorCombat.cpp) ----
 public:
  // The hits of this actor's delivery that are taken from the queue but not yet shown (the one being
  // shown included): a pending death waits for the last of them.
  std::size_t m_hitsInDelivery = 0;
  // The delay the attacker's display job adds to its hits, in ms.
  static int AttackDelayBonus(int displayJob);
  // Whether a display job is shown as a monster by the hits (NPC ids 45 to 999 and the monster jobs).
  static bool IsMonsterShownJob(int displayJob);
  // The messages a queued hit is delivered as (the shown hits and the attack motion).
  static bool IsDelayedHitMessage(int message);

 protected:
  static void InstallCombatHandlers(std::array<MsgHandler, kActorMsgLast + 1>& table);
  // The hit frame's time from the motion start, in ms (a broken frame value held within a day).
  std::int32_t HitFrameDelay() const;
  // Own message 12 when the death is pending and at most one hit is left to show.
  void CheckPendingDeath();
  // An effect of a hit: the manager's when it runs the id, else one of this actor's own (answered).
  ISkillEffect* LaunchHitEffect(int effectId);
  void PlayHitSound(int message, const CGameActor* attacker, int attackerJob);
  void ShowHitNumbers(int message, const DamageRecord& r, std::int64_t value);
  void ShowHitReaction(int message, float factor);
  std::int64_t OnAttack(const MsgArgs& m);
  std::int64_t OnQueueHit(const MsgArgs& m);
  std::int64_t OnShowHit(const MsgArgs& m);
  std::int64_t OnNumber(const MsgArgs& m);
  std::int64_t OnZeroDamageMarker(const MsgArgs& m);
  std::int64_t OnDieNow(const MsgArgs& m);
  std::int64_t OnReportedDead(const MsgArgs& m);
  std::int64_t OnTargetId(const MsgArgs& m);
  std::int64_t OnAttackMotion(const MsgArgs& m);
  std::int64_t OnHitEffect336(const MsgArgs& m);

  // ---- Skill hits (GameActorSkillHits.cpp) ----
 public:
  // Skills whose hit leaves the caster's state alone.
  static bool IsMotionlessSkill(int skillId);
  // Skills that never take the simple hit.
  static bool IsExcludedFromSimpleHit(int skillId);
  // Whether the caster shows the skill's begin effect when the skill hits.
  static bool ShowsBeginEffectOnHit(int skillId);
  // Queues one plain hit (message 96) of a skill on the target; false when the skill is excluded, or
  // without a target unless the skill is one of the two that need none.
  bool QueueSimpleSkillHit(CGameObject* target, int skillId, int damageMs, std::int32_t damage, int slideX,
                           int slideY, int value);

 protected:
  static void InstallSkillHitHandlers(std::array<MsgHandler, kActorMsgLast + 1>& table);
  // The combo skills' fixed motions, waves and effects.
  void PlayComboSkill(int skillId, CGameObject* target);
  // A wave at an offset from the listener.
  static void PlayWaveAtOffset(const char* wave, const Vector3& offset);
  std::int64_t OnSkillHit(const MsgArgs& m);
  std::int64_t OnGroundSkill(const MsgArgs& m);

  // ---- Status effects and the level aura (GameActorStatusEffects.cpp) ----
  static void InstallStatusHandlers(std::array<MsgHandler, kActorMsgLast + 1>& table);
  // Stops the actor's effects of an id for as long as one runs.
  void ClearEffect(int effectId);
  // Clears an effect, then starts it again when on; answers the started one.
  ISkillEffect* ReplaceEffect(int effectId, bool on);
  // The effect manager's effect of this actor: stopped, then started at a point when on and run.
  void ManagerEffect(int effectId, bool on, const Vector3& at);
  // Form status 613: the form flag, the job left when it ends, the body reloaded.
  void ApplyFormStatus(bool on);
  std::int64_t OnStatusChange(const MsgArgs& m);
  std::int64_t OnLevelAura(const MsgArgs& m);

  // ---- Attached sprites, balloon, titles, cast gauge, tint (GameActorAttached.cpp) ----
 public:
  // The colour kept while a tint (message 127) is on (0: none kept), and the tint.
  std::uint32_t m_savedColour = 0;
  std::uint32_t m_tintColour = 0;
  // The cast gauge's height above the base point for a screen (81 of every 480 lines).
  static int CastGaugeScale();

 protected:
  static void InstallAttachedHandlers(std::array<MsgHandler, kActorMsgLast + 1>& table);
  // Appends a sprite the game mode made to the attached list and attaches it; answers it.
  CGameObject* AttachSprite(CGameObject* sprite);
  CGameObject* ShowAttachedSprite(int kind, bool shown);
  // A sprite kept in a slot: nothing (null) while the slot holds one.
  CGameObject* StartSlotSprite(int slot, int kind, bool shown);
  void StopSlotSprite(int slot);
  // The player's answer to a server-started progress bar, once.
  void SendProgressDone();
  std::int64_t OnSlotStart(const MsgArgs& m);
  std::int64_t OnSlotStop(const MsgArgs& m);
  std::int64_t OnOneShot(const MsgArgs& m);
  std::int64_t OnAttachedGone(const MsgArgs& m);
  std::int64_t OnCart(const MsgArgs& m);
  std::int64_t OnMount(const MsgArgs& m);
  std::int64_t OnEmotion(const MsgArgs& m);
  std::int64_t OnEmotionEnd(const MsgArgs& m);
  std::int64_t OnOwnEffect(const MsgArgs& m);
  std::int64_t OnBalloon(const MsgArgs& m);
  std::int64_t OnTitle(const MsgArgs& m);
  std::int64_t OnCastGauge(const MsgArgs& m);
  std::int64_t OnTint(const MsgArgs& m);
};

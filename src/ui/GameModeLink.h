#pragma once
// What the layers below the game mode ask of it: the windows that follow an actor (its screen anchor,
// guild emblem and word), the client state (whether the game runs, the mode's message handler, the
// status displays and the active status list, the names it has learnt, the whispers awaiting an
// answer, the effects at a place or between two actors, arrows, the ground height, cells, the view
// shake), the world, the view and the game objects (the world file, the map bounds, the start cell, the
// camera values, the cell marks, the ticks of the frame, the mode's view and world), the chat room
// window (the current room) and the login mode (the id-keyed value table). The game mode implements
// it: while it is the mode controller's current game mode it answers, and it hands itself to the world
// it makes (CWorld::gameMode). Otherwise the installed one answers (the application's stand-in until
// the game mode is built; a test's), and without one no game runs and every answer is empty. The
// pointers to the world, the view and the actors are those of the layers above; this layer only passes
// them on.
#include <cstdint>
#include <string>
#include <vector>

#include "math/Vector3.h"

class CGameObject;
class CView;
class CWorld;
class IStateActor;

// The two cell marks of the ground-click handling.
struct CellMarks {
  bool hoverHidden = true;  // the hovered-cell mark is hidden
  int hoverX = 0, hoverY = 0;
  std::uint32_t hoverColour = 0;
  bool destinationShown = false;  // the walk destination's mark
  int destinationX = 0, destinationY = 0;
};

// One chat room: the game mode keeps the record of the room the player is in.
struct ChatRoomInfo {
  std::string title;     // cut to 60 bytes by the packet handlers
  std::string password;  // kept and passed on, never shown
  std::int32_t type = 0;
  std::int32_t userCount = 0;
  std::int32_t userLimit = 0;
  std::int32_t roomId = 0;
};

class IGameModeLink {
 public:
  // Game-mode messages the layers below send.
  enum : int {
    kMsgWhisper = 11,             // v1: the name (const char*); sends the pending chat text as a whisper
    kMsgReportCell = 12,          // v1 actor id, v2 cell x, v3 cell y: into the id-to-cell table
    kMsgClearCell = 13,           // v1 actor id: out of the id-to-cell table
    kMsgEmblemRequest = 126,      // v1 guild id: queues an emblem request
    kMsgFlagEmblemMissing = 108,  // v1 guild id: the guild flag's emblem file is missing
    kMsgPetTalk = 148,            // v1: the pet's talk entry, then its emotion
    kMsgSendShortcut = 253        // v1: shortcut slot 0 to 37, sent to the server
  };
  // The most whispers that may await an answer.
  static constexpr int kMaxWhispersAwaiting = 40;
  // The speed the skill presentation gives its arrows.
  static constexpr float kArrowSpeed = 18.0f;

  virtual ~IGameModeLink() = default;

  // ---- The mode ----
  virtual bool IsRunning();
  // The game mode's message handler (the mode's own, CMode::SendMsg, while the game runs).
  virtual std::int64_t SendMsg(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                               std::int64_t v4 = 0);
  // An entry of the id-keyed value table (the second map-server accept sets entry 11 to {1, 0} before
  // the game mode starts).
  virtual void SetIdValue(int id, std::int32_t first, std::int32_t second);
  // The room the player is in; null when the mode keeps none.
  virtual ChatRoomInfo* GetChatRoomInfo();

  // ---- Statuses, names, whispers ----
  // Redraws the status displays (after the basic information changed).
  virtual void RefreshStatusDisplays();
  // Empties the player's active status list (status id and expiry time).
  virtual void ClearActiveStatuses();
  // Whether the player's active status list holds the status.
  virtual bool HasStatus(int statusId);
  // The name of an actor id from the actor-appear packets; empty when unknown.
  virtual std::string FindActorName(int actorId);
  // The name of a character id; empty while unknown (the game mode then asks the server for it).
  virtual std::string GetCharacterName(int characterId);
  virtual int WhispersAwaiting();
  virtual void SetWhispersAwaiting(int count);

  // ---- Actors on the screen ----
  // The actor's screen anchor (the point under its feet); false when the actor is not on the screen.
  virtual bool GetActorAnchor(std::uint32_t actorId, int& x, int& y);
  // The bitmap name of a guild's emblem of a version ("" when there is none).
  virtual std::string EmblemName(std::int32_t guildId, std::int32_t version);
  // The word shown under an actor ("" for none).
  virtual std::string ActorWord(std::uint32_t actorId);

  // ---- Effects, cells, the view ----
  // The world's own character, or none.
  virtual IStateActor* PlayerActor();
  // An effect launcher at a position for a number of frames; with 333 frames the launcher hands the
  // angle on to the effect it starts.
  virtual void LaunchEffectAt(const Vector3& position, int effectId, int frames, int angle = 0);
  // An effect travelling from one actor to another.
  virtual void LaunchEffectBetween(int effectId, IStateActor* source, IStateActor* target);
  virtual void ShootArrowToGround(const Vector3& from, const Vector3& to, float speed);
  // The ground height at a world x and z.
  virtual float GroundHeight(float x, float z);
  // World x and z to the map cell, and a cell to the world x and z of its centre on the current map's
  // attribute grid.
  virtual void WorldToCell(float x, float z, int& cellX, int& cellY);
  virtual void CellToWorld(int cellX, int cellY, float& x, float& z);
  // A cell with the walker's place in it in sixteenths to world x and z, and back.
  virtual void CellToWorldFine(int cellX, int cellY, int subX, int subY, float& x, float& z);
  virtual void WorldToCellFine(float x, float z, int& cellX, int& cellY, int& subX, int& subY);
  // Message 122: shakes the view.
  virtual void ShakeView();

  // ---- The actors' requests and flags ----
  // The guild emblem window over an actor (the game mode shows none while a hiding state applies).
  virtual void AttachEmblemWnd(IStateActor* actor, std::int32_t guildId, std::int32_t emblemVersion);
  // The item-use-pending flag: set while a used item awaits the server's answer; the actors clear it
  // when they stand up alive or leave a frozen state.
  virtual bool ItemUsePending();
  virtual void SetItemUsePending(bool pending);
  // The draw-effect suppression value: above 0, actors drop their special drawing.
  virtual int DrawEffectSuppression();

  // ---- Objects the game mode makes for the actors ----
  // A corpse lying at the position with the sprite's files, action, frame and facing.
  virtual void SpawnCorpse(const Vector3& position, const std::string& actName, const std::string& sprName,
                           int action, int frame, float angle);
  // A 3D corpse of a skinned model lying at the position, turned by the yaw (degrees).
  virtual void SpawnGrannyCorpse(const Vector3& position, float yaw, const std::string& modelName);
  // An arrow from the position to an actor, flying after a delay in ticks; the shooter's display job
  // chooses its look.
  virtual void ShootArrowAtActor(const Vector3& from, std::uint32_t targetId, int delayTicks, int shooterJob);
  // The root attack of a plant monster on a target.
  virtual void SpawnMandraAttack(std::uint32_t targetId, int displayJob, float value);
  // The two pending-target values (-1 keeps one).
  virtual void SetPendingTarget(int first, int second);
  // A member list's left press on an online member (the messenger): the game mode gives the attack or
  // the aimed skill's order on that account's actor, by the member list's rules.
  virtual void ClickActorFromList(std::uint32_t actorId);

  // ---- Switches ----
  // Whether effects are shown (while not, only the always-shown effect ids start).
  virtual bool EffectsEnabled();
  // The zero-damage marker option (a chat-command toggle): a hit of no damage shows a message sprite
  // over its attacker while it is on.
  virtual bool ZeroDamageMarkerShown();
  // The level aura option (1 the full aura, others lighter forms).
  virtual int AuraOption();
  // Client option 229 (chooses the effect of some skill hits).
  virtual bool ClientOption229();
  // The simplified-effects switch (a chat command; map property 15 forces it on).
  virtual bool SimplifiedEffects();
  // The two pick-preference flags (index 0 or 1): Shift held in the input pass, and an aimed skill
  // that may target a friendly actor. The actors' pick boxes lean one way while both flags are set or
  // both clear, the other way while only one is.
  enum : int { kPickShiftHeld = 0, kPickAimFriendly = 1 };
  virtual bool PickPreference(int index);

  // ---- The world and the view ----
  // The world file of the map ("%s.rsw" made from the map name; the mode's message 9).
  virtual std::string GetWorldFileName();
  // "Location: <world name less its last four characters> ( x , y )" with the player's cell (the
  // playback bar's location line); empty while no game runs.
  virtual std::string GetLocationText();
  // Takes the world file's four map bounds.
  virtual void SetMapBounds(const std::int32_t bounds[4]);
  // The player's start cell on the map being loaded.
  virtual void GetStartCell(int& cellX, int& cellY);
  // The reference camera distance (300 at start; the zoom settings change it).
  virtual float GetCameraDistance();
  // Set: the view's target jumps to the requested target instead of gliding.
  virtual bool GetCameraSnap();
  virtual CellMarks GetCellMarks();
  // The logic ticks run in the frame being drawn (models animate only when it is above 0).
  virtual int GetTicksInFrame();
  // The mode's view and world; null when it has none.
  virtual CView* GetView();
  virtual CWorld* GetWorld();

  // ---- NPCs, the sprites over actors and the companions ----
  // Further game-mode messages the actors and the companions' scripts send.
  enum : int {
    kMsgClearInteraction = 26,  // v1 0: clears the current interaction target
    kMsgBannerEnded = 33,       // the kind-1 banner ended (also an emotion out of range)
    kMsgUseSkillOnActor = 69,   // v1 skill id, v2 target id, v3 level
    kMsgUseSkillOnGround = 70,  // v1: pointer to a GroundSkillUse
  };
  // Message 70's record.
  struct GroundSkillUse {
    std::int32_t skillId = 0, cellX = 0, cellY = 0, level = 0;
  };
  // An NPC mark: its type (kNoMark: none) and value.
  static constexpr std::int16_t kNoMark = 9999;
  struct NpcMark {
    std::int16_t type = kNoMark;
    std::uint16_t value = 0;
  };
  // The companions (index 0 the homunculus, 1 the mercenary): whether the player has one, the actor
  // its Alt-click command targets, and its pending move command.
  struct CompanionTarget {
    bool exists = false;
    std::uint32_t targetId = 0;
    bool movePending = false;
    int moveX = 0, moveY = 0;
  };
  // A sprite over an actor of a sprite kind at the actor's position (the game mode picks its files
  // and behaviour), started and put in the world; null when none is made. The object stays the
  // world's.
  virtual CGameObject* ShowSpriteEffect(int kind, const Vector3* position, std::uint32_t ownerId, bool shown);
  // An emotion sprite over an actor; null when none is made.
  virtual CGameObject* ShowEmotion(const Vector3* position, int emotion, std::uint32_t ownerId);
  // The rising message sprite at a position; null when none is made.
  virtual CGameObject* ShowMessageEffect(const Vector3& position, std::uint32_t colour,
                                         std::uint32_t ownerId);
  // Hands a made object to the world's object list (which then owns it); false when there is no world
  // (the caller keeps it then).
  virtual bool AddWorldObject(CGameObject* object);
  // The NPC mark table's entry of an actor id; false when it has none.
  virtual bool GetNpcMark(std::uint32_t actorId, NpcMark& mark);
  virtual CompanionTarget GetCompanionTarget(int index);
  virtual void ClearCompanionMove(int index);
  // The "/hoai" and "/merai" switches (index 0 and 1): the user's own script folder.
  virtual bool UserAiEnabled(int index);
  // The "/traceai" switch.
  virtual bool AiTraceEnabled();
  // The range of a skill's level in cells.
  virtual int GetSkillRange(int skillId, int level);
  virtual bool IsWalkableCell(int cellX, int cellY);

  // ---- The local player's requests ----
  // Further game-mode messages the local player sends.
  enum : int {
    kMsgPlayerDied = 5,        // forwarded to the ground cursor
    kMsgStopAttack = 73,       // request 0x0118
    kMsgInteractionMode = 95,  // answers the interaction sub-mode (0 normal)
    kMsgPickUp = 136,          // v1 item id
    kMsgAction = 137,          // v1 action (0 once, 2 sit, 3 stand, 7 continuously), v2 target id
    kMsgWalk = 138,            // v1 cell x, v2 cell y
    kMsgTurn = 139,            // v1 body direction 0..7, v2 head direction 0..2
  };
  // One entry of the player's status list: the status id, its value key and its end time (ms of the
  // local clock; 999999 or 0: no end).
  struct ActiveStatus {
    std::int32_t id = 0;
    std::int32_t value = 0;
    std::uint32_t endTime = 0;
  };
  // The cell at `range` cells (5 world units each) from a target point toward a point, or the first
  // walkable neighbour when that cell is not walkable.
  virtual void GetApproachCell(float pointX, float pointZ, float targetX, float targetZ, int& cellX,
                               int& cellY, int range);
  // Moves a cell one step toward a target cell on each axis (a neighbour of the start when the step is
  // not walkable).
  virtual void StepCellToward(int targetX, int targetY, int& cellX, int& cellY);
  // The item ids whose pick-up was requested: look-up and append.
  virtual bool IsPickUpRequested(std::uint32_t itemId);
  virtual void AddPickUpRequest(std::uint32_t itemId);
  // The request-wait flag (cleared by the player character's change to idle).
  virtual bool RequestWait();
  virtual void SetRequestWait(bool waiting);
  // Whether the player's statuses were restored on this map (the map entry clears it).
  virtual bool StatusesRestored();
  virtual void SetStatusesRestored(bool restored);
  // The player's active statuses with their values and end times, in the order they were reported
  // (empty while no game runs).
  virtual std::vector<ActiveStatus> ActiveStatuses();
  // The map weather's darkness flag.
  virtual void SetMapDarkness(bool dark);
  // The ground-plane direction of the map's light times 1000: where the 3D actors are lit from.
  virtual Vector3 GetShadowVector();
  // A walkable, free, reachable cell near the given one toward the player, written back; false when
  // there is none.
  virtual bool FindReachableCell(int& cellX, int& cellY);
};

// The game mode in use: the running game mode when it implements this interface, else the installed
// one; SetGameModeLink(nullptr) restores the one where no game runs. The caller keeps ownership.
IGameModeLink& GameModeLink();
void SetGameModeLink(IGameModeLink* link);

// The name of a character id from the game mode's name cache, written into `name` and answered: empty
// while the game mode is not the current mode (there is no cache then) or while the name is not known
// yet (the game mode then asks the server for it). Item descriptions name the maker of a forged item
// through it and show their own text for an empty name.
std::string& GetCharacterNameById(std::string& name, std::int32_t characterId);

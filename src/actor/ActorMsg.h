#pragma once
// The records the packet handlers and the actors pass with actor messages. A record travels as its
// address in the first value of CGameObject::SendMsg; the receiver reads it in place during the call and
// copies what it keeps. Every field is a 32-bit signed integer unless noted; fields the actors do not
// read are filled by the senders and carried along for the subclasses that read them (the player
// characters read the look fields).
#include <cstdint>

// The message ids the actors answer themselves (the rest of the vocabulary is named where it is
// answered: the effect owner's in AbleToMakeEffect.h, the marker's in MousePointer.h).
enum ActorMsgId : int {
  kActorMsgMove = 0,
  kActorMsgStandKnown = 3,
  kActorMsgStandNew = 4,
  kActorMsgMoveKnown = 5,
  kActorMsgMoveNew = 6,
  kActorMsgStart = 14,  // small objects: start with their record
  kActorMsgSlide = 19,
  kActorMsgItemUsed = 20,  // the player used an item of ids 501-599
  kActorMsgStatusWords = 43,
  kActorMsgCellJump = 61,
  kActorMsgStandUp = 98,
  kActorMsgRemove = 99,
  kActorMsgMoveNewPacked = 122,
  kActorMsgMoveKnownPacked = 123,
  kActorMsgKnockBack = 144,
  // The highest id an actor answers; every id above goes to the effect owner.
  kActorMsgLast = 153,
};

// Message 0: a move from a cell (and its sixteenths) to another, starting at a server tick.
struct ActorMoveRecord {
  std::int32_t startTick = 0;
  std::int32_t startX = 0, startY = 0;
  std::int32_t startSubX = 0, startSubY = 0;  // 0 to 15; 8 is the cell centre
  std::int32_t destX = 0, destY = 0;
};

// Messages 3, 4, 121 and 124: an actor standing at a cell.
struct ActorStandRecord {
  std::int32_t actorId = 0;
  std::int32_t job = 0;
  std::int32_t sex = 0;
  std::int32_t cellX = 0, cellY = 0;
  std::int32_t direction = 0;  // 0 to 7
  std::int32_t speed = 0;      // ms per cell
  std::int32_t areaX = 0, areaY = 0;
  std::int32_t kind = 0;    // the actor kind value; the hair style of a player character
  std::int32_t weapon = 0;  // player characters only
  std::int32_t headBottom = 0;
  std::int32_t stance = 0;  // 1 dead, 2 sitting (read by the actors only while a replay plays back)
  std::int32_t bodyState = 0;
  std::int32_t healthState = 0;
  std::int32_t option = 0;
  std::int32_t pickTag = 0;
  std::int32_t shield = 0;      // job 722: the emblem version
  std::int32_t headTop = 0;     // job 722: the high 16 bits of the guild id
  std::int32_t headMid = 0;     // job 722: the low 16 bits of the guild id
  std::int32_t appearType = 0;  // 7: a monster kind
  std::int32_t bodyPalette = 0;
  std::int32_t headDir = 0;
  std::int32_t guildId = 0, emblemVersion = 0;
  std::int32_t markValue = 0;
  const void* markRecord = nullptr;  // an address: full width
  std::int32_t garment = 0;
  std::int32_t ownerValue = 0;  // kept by object types 8 to 10; the character id of a player character
};

// Messages 5, 6, 122 and 123: an actor appearing on its way from a cell to another.
struct ActorMoveAppearRecord {
  std::int32_t actorId = 0;
  std::int32_t job = 0;
  std::int32_t sex = 0;
  std::int32_t startTick = 0;
  std::int32_t startX = 0, startY = 0;
  std::int32_t startSubX = 0, startSubY = 0;
  std::int32_t destX = 0, destY = 0;
  std::int32_t speed = 0;
  std::int32_t kind = 0;
  std::int32_t weapon = 0;
  std::int32_t headBottom = 0;
  std::int32_t bodyState = 0;
  std::int32_t healthState = 0;
  std::int32_t option = 0;
  std::int32_t pickTag = 0;
  std::int32_t shield = 0;
  std::int32_t headTop = 0, headMid = 0;
  std::int32_t appearType = 0;
  std::int32_t bodyPalette = 0;
  std::int32_t spare = 0;
  std::int32_t guildId = 0, emblemVersion = 0;
  std::int32_t markValue = 0;
  const void* markRecord = nullptr;
  std::int32_t garment = 0;
  std::int32_t ownerValue = 0;
};

// Message 43: the three status words change.
struct StatusWordsRecord {
  std::int32_t bodyState = 0;
  std::int32_t option = 0;
  std::int32_t healthState = 0;
  std::int32_t pickTag = 0;
};

// Message 11: the actor attacks.
struct AttackRecord {
  std::int32_t damage = 0;
  std::int32_t secondDamage = 0;
  std::int32_t actionType = 0;
  std::int32_t targetId = 0;
  std::int32_t spare = 0;
  std::int32_t hitCount = 0;
  std::int32_t slideX = -1, slideY = -1;
  std::int32_t attackMs = 0;
  std::int32_t damageMs = 0;
  std::uint8_t blueNumber = 0;
};

// Message 37: the actor's skill hits.
struct SkillHitRecord {
  std::int32_t skillId = 0;
  std::int32_t damage = 0;
  std::int32_t actionType = 0;
  std::int32_t targetId = 0;
  std::int32_t spare = 0;
  std::int32_t level = 0;
  std::int32_t hitCount = 0;
  std::int32_t slideX = -1, slideY = -1;
  std::int32_t attackMs = 0;
  std::int32_t damageMs = 0;
};

// Message 38: the actor casts on the ground.
struct GroundSkillRecord {
  std::int32_t skillId = 0;
  std::int32_t spare = 0;
  std::int32_t cellX = 0, cellY = 0;
  std::int32_t level = 0;
};

// A hit shown later: queued by messages 27, 130 and 133 and delivered, when due, as its own message.
struct DamageRecord {
  std::int32_t targetId = 0;
  std::int32_t message = 0;
  std::int32_t damage = 0;
  std::uint32_t dueTime = 0;  // clock ms
  std::int32_t attackerId = 0;
  std::int32_t slideX = -1, slideY = -1;
  std::int32_t hitEffect = -1;
  std::int32_t hitEffect2 = 0;
  std::int32_t total = 0;
  float motionFactor = 0.0f;
  std::uint8_t blueNumber = 0;
};

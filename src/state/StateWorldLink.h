#pragma once
// What the client state asks of the world, which sits above it: the actors of the current world, the
// per-map property table (map type, property number -> value) and the two flags the world keeps from
// properties 9 and 19 at map entry. The world installs its link at start-up; until then there is no
// world, no actor and every property reads 0.
#include "math/Vector3.h"

class IStateEffect;

// Something in the world that effects can be started on and asked about (an actor, or an invisible
// effect owner of the game mode or the map): what the client state's skill presentation uses of it.
class IStateEffectActor {
 public:
  virtual ~IStateEffectActor() = default;
  // Its place in the world.
  virtual Vector3 Position() const;
  // Whether an effect of that id runs on it.
  virtual bool HasEffect(int effectId) const;
  // Starts a skill effect of that id attached to it (zero offset); the new effect, or none (effects
  // switched off, no effect of that id).
  virtual IStateEffect* LaunchEffect(int effectId);
  // Whether its colour is held by a colour override (a status tint), which the effects that tint it
  // mix with their own colour instead of replacing it; none by default.
  virtual bool HasColourOverride() const;
  // The kind of the action it shows (its action group, kept when its action changes); 0 by default.
  virtual int ActionKind() const;
};

// An actor of the current world (a game object that makes effects), as far as the client state looks
// at it: the one view of an actor that the layers below the actors have.
class IStateActor : public virtual IStateEffectActor {
 public:
  // Its object id (the server's id of the actor).
  virtual int Id() const = 0;
  // The id its appear record carried first (the chat-ban log keys on it); its id by default.
  virtual int AppearId() const;
  // The job it is drawn as (its base job turned by its option bits).
  virtual int DisplayJob() const;
  // The guild id it was given when it appeared; 0 when none.
  virtual int GuildId() const;
};

class IStateWorldLink {
 public:
  // The map properties the world keeps as flags at map entry.
  enum : int { kPropertyGuildWar = 9, kPropertyFlag19 = 19 };

  virtual ~IStateWorldLink() = default;

  // The actor of the current world with that id, or none (also outside the game).
  virtual IStateActor* GetActor(int actorId);
  // The player's own actor, or none.
  virtual IStateActor* GetPlayerActor();
  // Empties the whole per-map property table.
  virtual void ClearMapProperties();
  // The value of a property of a map type; 0 when never set.
  virtual int GetMapProperty(int mapType, int property);
  virtual void SetMapProperty(int mapType, int property, int value);
  // The flag the current world took from property 9 or 19 at map entry (0 for any other property).
  virtual int MapFlag(int property);
};

// The link in use; SetStateWorldLink(nullptr) restores the default (no world). The caller keeps
// ownership.
IStateWorldLink& StateWorldLink();
void SetStateWorldLink(IStateWorldLink* link);

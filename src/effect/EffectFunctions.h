#pragma once
// The functions the effect manager and the effect classes share: the running game's world and view, the
// owner of an effect by game-object id, the listener position that effects are culled and heard from,
// the random range of the effect classes, the planar angle, and the names of the map effect scripts.
// They run on the main thread while the game mode runs; without a game they answer nothing (null, the
// origin, empty names).
#include <string>

#include "math/Vector3.h"

class CGameObject;
class CView;
class CWorld;

// The running game's world and view, or null.
CWorld* EffectWorld();
CView* EffectView();

// The game object with that id: the world's player for the player's own id, else the actor, else the
// ground skill object; null for id 0 or when nothing has that id.
CGameObject* ResolveEffectOwner(int objectId);
// The player's position; without a player the centre of the start cell on the ground.
Vector3 GetEffectListenerPosition();
// A random value from the first bound in steps of 0.1 (rand): between the bounds when the first is the
// smaller, from the first upward by the same width otherwise; the first bound when they are equal.
float RandomInRange(float first, float second);
// The angle of (x, z) in degrees, 0 up to 360; 0 for (0, 0).
float GetPlanarAngle(float x, float z);

// The current world file name without its extension; when its last "@" stands at position 4 or later,
// the 3 characters that begin 4 places before it are dropped.
std::string GetCurrentMapBaseName();
std::string MapBaseNameOf(const std::string& worldFileName);
// "_" + name + "_Effect" and "_" + name + "_emitterInfo", each without its first "@".
std::string MakeMapEffectTableName(const std::string& baseName);
std::string MakeMapEmitterTableName(const std::string& baseName);
